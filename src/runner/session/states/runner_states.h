#pragma once

namespace Brantel::Vovezur {

/// The states of the runner scene. `Default` is no state: it is the machine's answer for "stay". The last two exist
/// only when the time-limited mode adds them.
enum class RunnerStates {
    Default = 0,
    MainMenu = 1,
    EnterRun = 2,
    Playing = 3,
    BeingMoved = 4,
    DefaultPauseCountdown = 5,
    MiniShopPause = 6,
    DefaultPause = 7,
    Dead = 8,
    Revive = 9,
    ReviveCountdown = 10,
    RevivePause = 11,
    ReviveAd = 12,
    EndRun = 13,
    RoutePreparing = 14,
    MiniShopPauseCountdown = 15,
    GameModeIntroduction = 16,
    OutOfTime = 30,
    ExtraTimeCountdown = 31,
};

}  // namespace Brantel::Vovezur
