/*
 * Numbers the float, int and bool variables that VariableProvider looks up. Renumbering an entry
 * would make stored content select another variable or none.
 */
#pragma once

namespace Brantel {

// Content may store these numbers. `None` chooses no variable.

enum class FloatVariableId { None = 0, HeadStartDuration = 1, HoverboardCooldown = 2, RandomBoardCooldown = 3 };

// Starting at 101 here and 201 for bools means that no number but 0 is shared between the enums.
enum class IntVariableId {
    None = 0,
    SuperSneakerLevel = 101,
    JetpackLevel = 102,
    CurrentReviveCost = 103,
    PauseCountdown = 104,
    ReviveWithAdsCount = 105,
    Boards = 106,
    ScoreBoosterTier = 107,
    HeadstartTier = 108,
};

enum class BoolVariableId {
    None = 0,
    IsSoundEffectMuted = 201,
    IsMusicMuted = 202,
    MuteSpraycan = 203,
    IsAlive = 204,
    IsInPlayState = 205,
    RunStarted = 206,
    RunPaused = 207,
    InputActive = 208,
    DoubleCoinPowerupActive = 209,
    CountdownActive = 210,
    CameraGameplay = 211,
    EndRunSliceDisplayed = 212,
};

}  // namespace Brantel
