#pragma once

#include "platform/base/shared.h"
#include "ui/navigation/state_info.h"

namespace Brantel::Vovezur {

class ActiveReviveBonus;

/// The revive offer that the revive screen shows.
class RunReviveStateInfo : public StateInfo {
public:
    explicit RunReviveStateInfo(Shared<ActiveReviveBonus> bonus = nullptr) : Bonus(std::move(bonus)) {}

    bool ReviveForKeys = false;
    bool ReviveForAds = false;
    /// The run's keys and the wallet's.
    int CurrentKeys = 0;
    int KeyCost = 0;
    /// May be null.
    Shared<ActiveReviveBonus> Bonus;
};

}  // namespace Brantel::Vovezur
