#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "analytics/analytics_data_event_validator.h"
#include "analytics/features/shared_feature_base_event.h"

namespace Brantel::Vovezur {

struct Achievement;

struct MissionEntry;

struct ProgressRewardInstanceData;

struct QuestObjectiveEntry;

enum class SharedFeaturePlacementType;

/// "mission": a mission of the active set completed or claimed; the set's number is its sub id.
class MissionsSharedEvent final : public SharedFeatureBaseEvent {
public:
    static constexpr auto FeatureId = "mission";

    using SharedFeatureBaseEvent::SharedFeatureBaseEvent;
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

    static std::unique_ptr<MissionsSharedEvent> AsUnlock(const MissionEntry& mission, int32_t set, int32_t tiers,
                                                         int32_t runNumber);
    static std::unique_ptr<MissionsSharedEvent> AsClaim(const MissionEntry& mission, int32_t set, int32_t tiers,
                                                        SharedFeaturePlacementType placement, int32_t runNumber);
};

/// "SeasonObjectives": one quest objective.
class QuestsSharedEvent final : public SharedFeatureBaseEvent {
public:
    static constexpr auto FeatureId = "SeasonObjectives";

    using SharedFeatureBaseEvent::SharedFeatureBaseEvent;
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

    /// Reached is the objective's progress, required its goal.
    static std::unique_ptr<QuestsSharedEvent> AsUnlock(const QuestObjectiveEntry& entry, int32_t runNumber);
    static std::unique_ptr<QuestsSharedEvent> AsClaim(const QuestObjectiveEntry& entry, int32_t runNumber);
    /// The player follows the objective's shortcut.
    static std::unique_ptr<QuestsSharedEvent> AsOptin(const QuestObjectiveEntry& entry);
    /// "<completion key>_<target>_<goal>", and "_<condition>" unless it has none.
    static std::string GetSubId(const QuestObjectiveEntry& entry);
};

/// "QuestMeter": a tier of the quests' points meter.
class QuestsMeterSharedEvent final : public SharedFeatureBaseEvent {
public:
    static constexpr auto FeatureId = "QuestMeter";
    static constexpr auto SubFeatureId = "default";

    using SharedFeatureBaseEvent::SharedFeatureBaseEvent;
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

    static std::unique_ptr<QuestsMeterSharedEvent> AsUnlock(const ProgressRewardInstanceData& entry, int32_t runNumber);
    static std::unique_ptr<QuestsMeterSharedEvent> AsClaim(const ProgressRewardInstanceData& entry, int32_t runNumber);
};

/// "Achievement": a tier of an achievement reached or claimed; the run number is the player's game counter.
class AchievementSharedEvent final : public SharedFeatureBaseEvent {
public:
    static constexpr auto FeatureId = "Achievement";
    static constexpr auto ObjectiveUnlock = "Objective";

    using SharedFeatureBaseEvent::SharedFeatureBaseEvent;
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

    /// The tier must be one of the achievement's.
    static std::unique_ptr<AchievementSharedEvent> AsUnlock(const Achievement& achievement, int32_t tier);
    /// Built after the claim has moved `CurrentTier` past the tier that was claimed.
    static std::unique_ptr<AchievementSharedEvent> AsClaim(const Achievement& achievement);
};

}  // namespace Brantel::Vovezur
