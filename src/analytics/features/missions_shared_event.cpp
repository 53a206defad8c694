/*
 * Builds the analytics events of missions, quest objectives, the quest meter and achievements. The
 * factories take the caller's model entry, copy its progress into a new event and return it
 * unsent. The quest meter also reads the current profile for its tier count and points, which its
 * entry does not supply here. Achievements differ most: they use the game number as run number and
 * add a single requirement value in place of the requirement block. The validators follow these
 * differences.
 */
#include "analytics/features/missions_shared_event.h"

#include <fmt/core.h>

#include "analytics/analytics_values.h"
#include "analytics/features/shared_feature_base_event.h"
#include "app/app_managers.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/progress/achievements/achievement.h"
#include "meta/progress/missions/missions_model.h"
#include "meta/progress/quests/quest_model.h"
#include "platform/base/describe.h"
#include "platform/base/type.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {
namespace {

// Returns 0 when there is no current profile or it has no quests, so a meter event can still be
// built then.
int32_t QuestMeterTiers() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile && profile->Quests ? SharedFeatureBaseEvent::Count(profile->Quests->ProgressRewards.size()) : 0;
}

// Reads the points live, so a meter event shows the total at the time it is built, not when the
// reward was reached.
int32_t QuestMeterPoints() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile && profile->Quests ? profile->Quests->ProgressPoints : 0;
}

// Gives the goal of a zero-based tier, or 0 if there is none. With three tiers, 2 yields the third
// goal, while -1 and 3 yield 0. Definition itself is not tested and must be set.
int32_t AchievementGoal(const Achievement& achievement, int32_t tier) {
    const auto& tiers = achievement.Definition->Tiers;
    // The range tests must stay before the null test, as that one already indexes the list.
    if (tier < 0 || static_cast<std::size_t>(tier) >= tiers.size() || !tiers[tier]) return 0;
    return tiers[tier]->Goal;
}

}  // namespace

void MissionsSharedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    AddDefaultParametersValidators(validator);
    AddRunParametersValidators(validator);
    AddClaimParametersValidators(validator);
    AddRequirementsParametersValidators(validator);
}

std::unique_ptr<MissionsSharedEvent> MissionsSharedEvent::AsUnlock(const MissionEntry& mission, int32_t set,
                                                                   int32_t tiers, int32_t runNumber) {
    auto event = Make<MissionsSharedEvent>(NameUnlocked);
    // The mission set's number, as text, is the sub id, and the mission's index within it serves
    // as the tier. The requirement type is the name of the mission's target, with the condition's
    // name added.
    event->WithDefaultParameters(FeatureId, std::to_string(set), AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithUnlockInfo(EnumName(mission.CompletionType), tiers, mission.Index)
        .WithRequirements(EnumName(mission.Target), mission.Progress, mission.Goal, EnumName(mission.Condition));
    return event;
}

// Unlike the unlock, it lets the caller say where the claim was made and carries a claim type
// instead of the completion type. The ids and requirements are filled the same way, so both events
// of a mission line up.
std::unique_ptr<MissionsSharedEvent> MissionsSharedEvent::AsClaim(const MissionEntry& mission, int32_t set,
                                                                  int32_t tiers, SharedFeaturePlacementType placement,
                                                                  int32_t runNumber) {
    auto event = Make<MissionsSharedEvent>(NameClaimed);
    event->WithDefaultParameters(FeatureId, std::to_string(set), AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithClaimInfo(SharedFeatureClaimType::Default, tiers, mission.Index, placement)
        .WithRequirements(EnumName(mission.Target), mission.Progress, mission.Goal, EnumName(mission.Condition));
    return event;
}

void QuestsSharedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    ConfigureFeatureValidator(validator);
}

// Builds an id from the objective's content. Key k1, a target named T and goal 50 give k1_T_50,
// and a condition named C makes it k1_T_50_C. Objectives equal in all four parts share an id, and
// renaming an enumerator would change the ids reported from then on.
std::string QuestsSharedEvent::GetSubId(const QuestObjectiveEntry& entry) {
    std::string id = fmt::format("{}_{}_{}", entry.CompletionKey, EnumName(entry.Target), entry.Goal);
    // MissionCondition::None adds no suffix, so unconditional objectives keep the three-part form.
    if (entry.Condition != MissionCondition::None) id += "_" + EnumName(entry.Condition);
    return id;
}

std::unique_ptr<QuestsSharedEvent> QuestsSharedEvent::AsUnlock(const QuestObjectiveEntry& entry, int32_t runNumber) {
    auto event = Make<QuestsSharedEvent>(NameUnlocked);
    // An objective has no tiers, so the unlock block gets a placement alone. Progress and goal are
    // reported as Points whatever the objective's target is; the target shows just in the sub id.
    event->WithDefaultParameters(FeatureId, GetSubId(entry), AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithUnlockInfo(SharedFeaturePlacementType::Default)
        .WithRequirements(SharedFeatureRequirementType::Points, entry.CurrentProgress, entry.Goal);
    return event;
}

std::unique_ptr<QuestsSharedEvent> QuestsSharedEvent::AsClaim(const QuestObjectiveEntry& entry, int32_t runNumber) {
    auto event = Make<QuestsSharedEvent>(NameClaimed);
    // The placement is fixed to MissionMenu, where the unlock uses Default.
    event->WithDefaultParameters(FeatureId, GetSubId(entry), AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithClaimInfo(SharedFeatureClaimType::Default, SharedFeaturePlacementType::MissionMenu)
        .WithRequirements(SharedFeatureRequirementType::Points, entry.CurrentProgress, entry.Goal);
    return event;
}

std::unique_ptr<QuestsSharedEvent> QuestsSharedEvent::AsOptin(const QuestObjectiveEntry& entry) {
    auto event = Make<QuestsSharedEvent>(FeatureOptIn);
    // The tier count is 0, as a quest objective has no tiers.
    event->WithOptinInfo(FeatureId, GetSubId(entry), AnalyticsValues::Location(), 0);
    return event;
}

void QuestsMeterSharedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    AddDefaultParametersValidators(validator);
    AddRunParametersValidators(validator);
    AddClaimParametersValidators(validator);
    AddRequirementsParametersValidators(validator);
}

// The entry comes from the caller but tier count and points from the current profile, so the entry
// must belong to that profile for the numbers to agree. PointsToUnlock is the required value and
// the profile's points the reached one.
std::unique_ptr<QuestsMeterSharedEvent> QuestsMeterSharedEvent::AsUnlock(const ProgressRewardInstanceData& entry,
                                                                         int32_t runNumber) {
    auto event = Make<QuestsMeterSharedEvent>(NameUnlocked);
    event->WithDefaultParameters(FeatureId, SubFeatureId, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithUnlockInfo(QuestMeterTiers(), entry.Index, SharedFeaturePlacementType::Default)
        .WithRequirements(SharedFeatureRequirementType::Sneakers, QuestMeterPoints(), entry.PointsToUnlock);
    return event;
}

std::unique_ptr<QuestsMeterSharedEvent> QuestsMeterSharedEvent::AsClaim(const ProgressRewardInstanceData& entry,
                                                                        int32_t runNumber) {
    auto event = Make<QuestsMeterSharedEvent>(NameClaimed);
    // Filled like the unlock, so the two differ in name and claim type. If points are spent or
    // reset before this call, the claim shows the lower total.
    event->WithDefaultParameters(FeatureId, SubFeatureId, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithClaimInfo(SharedFeatureClaimType::Default, QuestMeterTiers(), entry.Index,
                       SharedFeaturePlacementType::Default)
        .WithRequirements(SharedFeatureRequirementType::Sneakers, QuestMeterPoints(), entry.PointsToUnlock);
    return event;
}

void AchievementSharedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    AddDefaultParametersValidators(validator);
    AddClaimParametersValidators(validator);
    AddRunParametersValidators(validator);
    // Requires the one requirement value that both factories add by hand; they never call
    // WithRequirements, so the full requirement validators are not used.
    validator.AddMandatoryNonNull(RequirementValue, PropertyKind::Int);
}

// The tier is zero-based and supplied by the caller. One outside the definition's list is still
// passed on as given, with a goal of 0.
std::unique_ptr<AchievementSharedEvent> AchievementSharedEvent::AsUnlock(const Achievement& achievement, int32_t tier) {
    auto event = Make<AchievementSharedEvent>(NameUnlocked);
    event->WithDefaultParameters(FeatureId, achievement.Type(), AnalyticsValues::Location())
        .WithUnlockInfo(ObjectiveUnlock, Count(achievement.Definition->Tiers.size()), tier,
                        SharedFeaturePlacementType::Default)
        .WithRunInfo(AnalyticsValues::GameNumber());
    event->AddParameter(RequirementValue, AchievementGoal(achievement, tier));
    return event;
}

std::unique_ptr<AchievementSharedEvent> AchievementSharedEvent::AsClaim(const Achievement& achievement) {
    // The claimed tier is the one just below CurrentTier: a CurrentTier of 1 reports tier 0 and
    // the first goal. A CurrentTier of 0 gives -1 and a goal of 0. The caller must therefore build
    // the event when CurrentTier stands one above the claimed tier.
    const int32_t tier = achievement.CurrentTier - 1;
    auto event = Make<AchievementSharedEvent>(NameClaimed);
    event->WithDefaultParameters(FeatureId, achievement.Type(), AnalyticsValues::Location())
        .WithClaimInfo(SharedFeatureClaimType::Default, Count(achievement.Definition->Tiers.size()), tier,
                       SharedFeaturePlacementType::Default)
        .WithRunInfo(AnalyticsValues::GameNumber());
    event->AddParameter(RequirementValue, AchievementGoal(achievement, tier));
    return event;
}

}  // namespace Brantel::Vovezur
