#pragma once

#include <cstdint>
#include <string>

#include "analytics/analytics_data_event.h"
#include "analytics/analytics_data_event_validator.h"

namespace Brantel::Vovezur {

struct TopRunResult;
struct TournamentMetaPlayer;

/// The steps of the first run's tutorial, in the order a new player meets them.
enum class FTUEStep { None, TapToPlay, Jump1, Jump2, Roll1, Roll2, Left1, Right1, Right2, Left2 };

/// "ftue_step": one step of the first run's tutorial.
class FTUEStepEvent final : public AnalyticsDataEvent {
public:
    FTUEStepEvent() : AnalyticsDataEvent("ftue_step") {}

    FTUEStepEvent& Configure(FTUEStep step);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

/// "achievement_claimed": a tier of an achievement collected, with the value of the reward it gave.
class AchievementCollectedEvent final : public AnalyticsDataEvent {
public:
    AchievementCollectedEvent() : AnalyticsDataEvent("achievement_claimed") {}

    AchievementCollectedEvent& Configure(const std::string& type, int32_t goal, int32_t currentTier, int32_t nextValue);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

/// "toprun_claimed": the week's top-run result collected, with what the player's best score was made with.
class TopRunClaimedEvent final : public AnalyticsDataEvent {
public:
    TopRunClaimedEvent() : AnalyticsDataEvent("toprun_claimed") {}

    /// The medal is the bracket's id with its first character in upper case.
    TopRunClaimedEvent& Configure(const TopRunResult& result, const TournamentMetaPlayer& myPlayerData);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

}  // namespace Brantel::Vovezur
