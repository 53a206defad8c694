#pragma once

#include "platform/base/date_time.h"

namespace Brantel::Vovezur {

/// The game's clocks as the layers below the game read them: the device's time, cached and replaceable as the game
/// keeps it. Found as `Provided<GameClock>::Current()`, which the game fills from its clocks. Main thread only.
class GameClock {
public:
    virtual ~GameClock() = default;

    /// What rules use.
    virtual DateTime UTCTime() = 0;
    virtual DateTime ClientLocalTime() = 0;
};

}  // namespace Brantel::Vovezur
