/*
 * Fills, empties and exports the counters of a game. `Reset` begins a game with both groups empty;
 * `StartNewRun` then empties just the current group for each further run, so its values have to be
 * reported first.
 */
#include "analytics/run/run_stats.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur::Analytics {

DESCRIBE_ENUM(RunEndedReason, None, Hit, Stumble, Leave, Quit, OutOfTime);

// Counts of 0 or less leave no entry, so a missing name means none.
void RunStatsGroup::AddToAnalyticsDict(OrderedMap<std::string, int>& dict, int count, const std::string& name) {
    if (count > 0) dict.Set(name, count);
}

OrderedMap<std::string, int> RunStatsGroup::CreateItemUsedAnalyticsDict() const {
    OrderedMap<std::string, int> dict;
    AddToAnalyticsDict(dict, HoverboardsUsed, "hoverboard");
    AddToAnalyticsDict(dict, HeadstartsUsed, "headstart");
    AddToAnalyticsDict(dict, ScoreBoostersUsed, "score_booster");
    return dict;
}

OrderedMap<std::string, int> RunStatsGroup::CreateItemCollectedAnalyticsDict() const {
    OrderedMap<std::string, int> dict;
    AddToAnalyticsDict(dict, TokensCollected, "token");
    AddToAnalyticsDict(dict, BoxesCollected, "box");
    AddToAnalyticsDict(dict, CoinsCollected, "coin");
    AddToAnalyticsDict(dict, KeysCollected, "key");
    AddToAnalyticsDict(dict, LettersCollected, "letter");
    return dict;
}

// `ChallengeSetsActive` is left as it is, here and in `StartNewRun`.
void RunStats::Reset() {
    RunNumber = 1;
    TotalKeyRevives = 0;
    TotalAdRevives = 0;
    CurrentRunStats = {};
    TotalRunStats = {};
}

void RunStats::StartNewRun() {
    ++RunNumber;
    CurrentRunStats = {};
}

}  // namespace Brantel::Vovezur::Analytics
