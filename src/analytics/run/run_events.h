#pragma once

#include "analytics/analytics_data_event.h"
#include "analytics/analytics_data_event_validator.h"
#include "analytics/run/run_stats.h"

namespace Brantel::Vovezur {
class HoverboardSystem;
}  // namespace Brantel::Vovezur

namespace Brantel::Vovezur::Analytics {

/// Which hint a revive offer showed. Every offer is reported with `HighScore`.
enum class ReviveHintType { None, HighScore, DailyChallenge, CoinMeter, CityChallege };

/// "game_started": who plays where, with which board and multipliers. One instance is configured again before each
/// post.
class GameStartedEvent final : public AnalyticsDataEvent {
public:
    GameStartedEvent() : AnalyticsDataEvent("game_started") {}

    /// The hoverboard system may be null.
    GameStartedEvent& Configure(const HoverboardSystem* hoverboards, const RunStats& stats);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

/// "run_finished": the counters of the run that ended, which a revive starts anew.
class RunFinishedEvent final : public AnalyticsDataEvent {
public:
    RunFinishedEvent() : AnalyticsDataEvent("run_finished") {}

    RunFinishedEvent& Configure(RunEndedReason endedReason, const RunStats& stats);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

}  // namespace Brantel::Vovezur::Analytics
