#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/ordered_map.h"
#include "runner/modes/game_mode_data.h"

namespace Brantel::Vovezur::Analytics {

enum class RunEndedReason { None, Hit, Stumble, Leave, Quit, OutOfTime };

/// What happened in one run, or in a whole game.
struct RunStatsGroup {
    /// Only the counts above 0: "hoverboard", "headstart", "score_booster".
    OrderedMap<std::string, int> CreateItemUsedAnalyticsDict() const;
    /// Only the counts above 0: "token", "box", "coin", "key", "letter".
    OrderedMap<std::string, int> CreateItemCollectedAnalyticsDict() const;
    static void AddToAnalyticsDict(OrderedMap<std::string, int>& dict, int count, const std::string& name);

    int HoverboardsUsed = 0;
    int HoverboardHits = 0;
    int HeadstartsUsed = 0;
    int ScoreBoostersUsed = 0;
    int TokensCollected = 0;
    int KeysCollected = 0;
    int CoinsCollected = 0;
    int BoxesCollected = 0;
    int64_t Points = 0;
    float RunTime = 0;
    int StumbleCount = 0;
    int LettersCollected = 0;
    /// The runner's forward speed at the end.
    int RunSpeed = 0;
    float AvgFps = 0;
    int TimeBoostersCollected = 0;
    std::string CurrentChunk;
    GameModeDifficultyLevel Difficulty = GameModeDifficultyLevel::None;
    /// The analytics id of what ended the run; absent when it hit nothing.
    std::optional<std::string> EndObstacle;
};

/// A game lasts from the start of a run to its final end; each revive starts a new run within it.
struct RunStats {
    RunStats() { Reset(); }

    void Reset();
    /// A fresh group for the current run; the totals carry on.
    void StartNewRun();
    int TotalRevives() const { return TotalKeyRevives + TotalAdRevives; }

    /// From 1.
    int RunNumber = 1;
    int TotalKeyRevives = 0;
    int TotalAdRevives = 0;
    std::string ChallengeSetsActive;
    RunStatsGroup CurrentRunStats;
    RunStatsGroup TotalRunStats;
};

}  // namespace Brantel::Vovezur::Analytics
