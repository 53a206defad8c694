#pragma once

namespace Brantel {

/// Tells library code whether it runs under unit tests. It is false in the game.
struct BaseEnvironment {
    static inline bool IsRunningUnitTests = false;
};

}  // namespace Brantel
