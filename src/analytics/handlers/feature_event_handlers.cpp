// The controller's handlers of the meta features' rewards: each becoming available (unlock), being taken (claim) and
// the player joining a feature (opt-in). Every handler posts the mobile SDK's record first and then, under the toggle
// "analytics_feature_events", the own pipeline's event, filled block by block in the same order by all features.

#include "analytics/analytics_event_controller.h"
#include "analytics/analytics_manager.h"
#include "analytics/analytics_values.h"
#include "analytics/features/challenges_shared_event.h"
#include "analytics/features/collections_shared_event.h"
#include "analytics/features/feature_event_extensions.h"
#include "analytics/features/missions_shared_event.h"
#include "analytics/features/season_hunt_shared_event.h"
#include "analytics/features/shared_feature_base_event.h"
#include "analytics/run/analytics_helper.h"
#include "app/app_managers.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "libs/analytics/generated/app_events.h"
#include "libs/analytics/generated/feature_events.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/elite_challenge_instance_data.h"
#include "meta/challenges/model/reward_tier_data.h"
#include "meta/collections/collection_data.h"
#include "meta/collections/collection_model.h"
#include "meta/collections/collections_manager.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/progress/achievements/achievement.h"
#include "meta/progress/missions/missions_model.h"
#include "meta/progress/quests/quest_model.h"
#include "platform/base/type.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/tooltips/tooltip_hints.h"

namespace Brantel::Vovezur::Analytics {
namespace {

namespace Generated = Brantel::Analytics::Generated;
namespace Blocks = AnalyticsFeatureEventExtensions;

// The two switches are independent: the first governs the reward and opt-in events, the second
// only the tooltip event at the end.
constexpr auto kFeatureToggle = "analytics_feature_events";
constexpr auto kUiToggle = "analytics_ui_events";

// Asked again for each event instead of being remembered here, so handlers follow the toggle's
// current state.
bool FeatureEventsOn() {
    return FeaturesToggleManager::IsFeatureOn(kFeatureToggle);
}

// The events carry 32-bit numbers, so a size is capped before it is narrowed: 3 stays 3, and a
// size above INT32_MAX becomes INT32_MAX rather than wrapping to a negative number.
int32_t Count(std::size_t size) {
    return static_cast<int32_t>(std::min<std::size_t>(size, INT32_MAX));
}

// The instance holds the player's state, so the number of upgrades is looked up by id in the
// collection data. Missing data or an unknown id gives 0, and the handlers still send their events
// with that total.
int32_t UpgradeCount(const CollectionInstanceData& instance) {
    const Shared<CollectionData> data = AppManagers::Collections().Data();
    const Shared<CollectionDataEntry> entry = data ? data->GetById(instance.Id) : nullptr;
    return entry ? Count(entry->Upgrades.size()) : 0;
}

int32_t CollectionPoints() {
    return AppManagers::Collections().CollectionPoints();
}

/// The set as players count it, from 1.
int32_t MissionSet() {
    // The stored set counts from 0, so set 0 is reported as 1 and set 4 as 5. The value 0 is left
    // to mean that there is no profile or no mission data.
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile && profile->Missions ? profile->Missions->CurrentMissionSet + 1 : 0;
}

// The total that goes with a mission's index. It is 0 without a profile or mission data, which
// does not hold back the event.
int32_t MissionCount() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile && profile->Missions ? Count(profile->Missions->ActiveMissions.size()) : 0;
}

// The number of rewards on the quest meter, used as the total beside a reward's index; 0 when the
// profile or its quests are absent.
int32_t QuestRewardCount() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile && profile->Quests ? Count(profile->Quests->ProgressRewards.size()) : 0;
}

// The points the player has now, not the points a reward needs; the latter come from the reward
// entry itself.
int32_t QuestMeterPoints() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile && profile->Quests ? profile->Quests->ProgressPoints : 0;
}

int32_t Reached(int64_t score) {
    return static_cast<int32_t>(score);
}

// The record is followed without a check, so it must not be null. Handlers pass a temporary that
// is destroyed once the call is over, so the reference given to LogEvent is good only for that
// call.
template <class Record>
void Log(const std::unique_ptr<Record>& record) {
    AppManagers::Analytics().LogEvent(*record);
}

}  // namespace

// Collections.

void AnalyticsEventController::HandleCollectionMeterUnlocked(int tierIndex, int tiers, int requiredPoints) {
    // Read once and used for both pipelines, so that the two reports of one unlock name the same
    // run. The other handlers in these sections do the same.
    const int32_t run = RunNumber();
    Log(CollectionsMeterSharedEvent::AsUnlocked(tierIndex, tiers, CollectionPoints(), requiredPoints, run));
    // The toggle holds back only the own pipeline's event; the SDK's record has already gone out
    // by now. Moving this test above the Log call would silence both.
    if (!FeatureEventsOn()) return;
    Generated::FeatureRwUnlockParameters set;
    // The meter is a single thing without parts, so the sub id is the default one. The collection
    // upgrades put their collection's id in this place.
    Blocks::AddDefaultInfo(set, CollectionsMeterSharedEvent::FeatureName, DefaultId, AnalyticsValues::Location());
    Blocks::AddRunInfo(set, run);
    // The block takes the total first and the index second, whereas the record's factory above
    // takes the index first. Both are integers, so the compiler would not notice a swap.
    Blocks::AddUnlockInfo(set, tiers, tierIndex);
    Blocks::AddRequirementsInfo(set, SharedFeatureRequirementType::CollectionPoints, CollectionPoints(),
                                requiredPoints);
    Generated::AnalyticsPostEventHelper::PostFeatureRwUnlockEvent(set);
}

// Mirrors the unlock with the claim's own parameter type and post call. The claim block takes a
// claim type before the total and index, and the requirement block is the same as for the unlock.
void AnalyticsEventController::HandleCollectionMeterClaimed(int tierIndex, int tiers, int requiredPoints) {
    const int32_t run = RunNumber();
    Log(CollectionsMeterSharedEvent::AsClaim(tierIndex, tiers, CollectionPoints(), requiredPoints, run));
    if (!FeatureEventsOn()) return;
    Generated::FeatureRwClaimParameters set;
    Blocks::AddDefaultInfo(set, CollectionsMeterSharedEvent::FeatureName, DefaultId, AnalyticsValues::Location());
    Blocks::AddRunInfo(set, run);
    Blocks::AddClaimInfo(set, SharedFeatureClaimType::Default, tiers, tierIndex);
    Blocks::AddRequirementsInfo(set, SharedFeatureRequirementType::CollectionPoints, CollectionPoints(),
                                requiredPoints);
    Generated::AnalyticsPostEventHelper::PostFeatureRwClaimEvent(set);
}

void AnalyticsEventController::HandleCollectionUpgradeUnlocked(const CollectionInstanceData& instance,
                                                               int upgradeIndex) {
    const int32_t run = RunNumber();
    // Taken once so that the SDK's record and the own event give the same total, even when that is
    // the 0 of an unknown collection.
    const int32_t upgrades = UpgradeCount(instance);
    Log(CollectionsSharedEvent::AsUnlocked(instance, upgradeIndex, upgrades, run));
    if (!FeatureEventsOn()) return;
    Generated::FeatureRwUnlockParameters set;
    Blocks::AddDefaultInfo(set, CollectionsSharedEvent::FeatureName, instance.Id, AnalyticsValues::Location());
    Blocks::AddRunInfo(set, run);
    Blocks::AddUnlockInfo(set, upgrades, upgradeIndex);
    // This handler has no point figures for an upgrade, so both are sent as 0. The block is still
    // filled, which keeps the requirement type in the event.
    Blocks::AddRequirementsInfo(set, SharedFeatureRequirementType::CollectionPoints, 0, 0);
    Generated::AnalyticsPostEventHelper::PostFeatureRwUnlockEvent(set);
}

// Pairs with the upgrade's unlock: same feature, collection id, total and index, with the claim
// type added. A change to one of these fields has to be made in both for unlocks and claims to be
// matched up.
void AnalyticsEventController::HandleCollectionUpgradeClaimed(const CollectionInstanceData& instance,
                                                              int upgradeIndex) {
    const int32_t run = RunNumber();
    const int32_t upgrades = UpgradeCount(instance);
    Log(CollectionsSharedEvent::AsClaim(instance, upgradeIndex, upgrades, run));
    if (!FeatureEventsOn()) return;
    Generated::FeatureRwClaimParameters set;
    Blocks::AddDefaultInfo(set, CollectionsSharedEvent::FeatureName, instance.Id, AnalyticsValues::Location());
    Blocks::AddRunInfo(set, run);
    Blocks::AddClaimInfo(set, SharedFeatureClaimType::Default, upgrades, upgradeIndex);
    Blocks::AddRequirementsInfo(set, SharedFeatureRequirementType::CollectionPoints, 0, 0);
    Generated::AnalyticsPostEventHelper::PostFeatureRwClaimEvent(set);
}

void AnalyticsEventController::HandleCollectionItemClaimed(const std::string& collectionId,
                                                           const CollectionItemInstance& item) {
    const int32_t run = RunNumber();
    Log(CollectionsSharedEvent::AsItemClaim(collectionId, item, run));
    if (!FeatureEventsOn()) return;
    Generated::FeatureRwClaimParameters set;
    // For an item the collection's id takes the feature's place and the item is the sub id. For an
    // upgrade it is the fixed feature name with the collection's id as the sub id, so the two
    // kinds cannot be grouped by the same field.
    Blocks::AddDefaultInfo(set, collectionId, item.Id, AnalyticsValues::Location());
    Blocks::AddRunInfo(set, run);
    // No claim block is added before this one, so the own event has neither claim type, total nor
    // index for a single item.
    Blocks::AddRequirementsInfo(set, SharedFeatureRequirementType::CollectionPoints, 0, 0);
    Generated::AnalyticsPostEventHelper::PostFeatureRwClaimEvent(set);
}

// The unlock is told by an outfit id, where the claim receives the item instance. Both land in the
// sub id under the collection's id, and here too no total or index is filled.
void AnalyticsEventController::HandleCollectionItemUnlocked(const std::string& collectionId,
                                                            const std::string& outfitId) {
    const int32_t run = RunNumber();
    Log(CollectionsSharedEvent::AsItemUnlocked(collectionId, outfitId, run));
    if (!FeatureEventsOn()) return;
    Generated::FeatureRwUnlockParameters set;
    Blocks::AddDefaultInfo(set, collectionId, outfitId, AnalyticsValues::Location());
    Blocks::AddRunInfo(set, run);
    Blocks::AddRequirementsInfo(set, SharedFeatureRequirementType::CollectionPoints, 0, 0);
    Generated::AnalyticsPostEventHelper::PostFeatureRwUnlockEvent(set);
}

// Season hunt.

void AnalyticsEventController::HandleSeasonHuntRewardUnlocked(const SeasonHuntTier& tier) {
    LogSeasonHuntTierUnlocked(tier, false);
}

// Also called at the end of HandleSeasonHuntTierSkipped, which has reported the payment by then.
// This adds only the unlock, marked as made with keys.
void AnalyticsEventController::HandleSeasonHuntTierUnlockedWithKeys(const SeasonHuntTier& tier) {
    LogSeasonHuntTierUnlocked(tier, true);
}

// Both ways of unlocking a tier meet here, and the flag is the only difference between them. It
// goes into the SDK's record and, through GetUnlockType, into the own event's unlock type.
void AnalyticsEventController::LogSeasonHuntTierUnlocked(const SeasonHuntTier& tier, bool withKeys) {
    const int32_t run = RunNumber();
    const Shared<SeasonHunt>& hunt = AppManagers::SeasonHunt().CurrentSeasonHunt();
    // The hunt raises its events only while it runs; without one the report would follow a null and throw.
    if (!hunt) return;
    Log(SeasonHuntSharedEvent::AsUnlock(*hunt, tier.TierIndex, run, withKeys));
    if (!FeatureEventsOn()) return;
    Generated::FeatureRwUnlockParameters set;
    Blocks::AddDefaultInfo(set, SeasonHuntSharedEvent::FeatureId, hunt->ID(), AnalyticsValues::Location());
    Blocks::AddRunInfo(set, run);
    // The total comes from the hunt's non-repeating tiers, not from the full list, so it should
    // not be read as the number of tiers that can be unlocked.
    Blocks::AddUnlockInfo(set, SeasonHuntSharedEvent::GetUnlockType(withKeys), hunt->NumberOfNonRepeatingTiers,
                          tier.TierIndex);
    Generated::AnalyticsPostEventHelper::PostFeatureRwUnlockEvent(set);
}

// A claim does not tell whether its tier was unlocked by play or with keys; that stays with the
// unlock event. Neither of the hunt's events has a requirement block.
void AnalyticsEventController::HandleSeasonHuntRewardClaimed(const SeasonHuntTier& tier) {
    const int32_t run = RunNumber();
    const Shared<SeasonHunt>& hunt = AppManagers::SeasonHunt().CurrentSeasonHunt();
    // As for an unlock: no hunt, nothing to follow.
    if (!hunt) return;
    Log(SeasonHuntSharedEvent::AsClaim(*hunt, tier.TierIndex, run));
    if (!FeatureEventsOn()) return;
    Generated::FeatureRwClaimParameters set;
    Blocks::AddDefaultInfo(set, SeasonHuntSharedEvent::FeatureId, hunt->ID(), AnalyticsValues::Location());
    Blocks::AddRunInfo(set, run);
    Blocks::AddClaimInfo(set, SharedFeatureClaimType::Default, hunt->NumberOfNonRepeatingTiers, tier.TierIndex);
    Generated::AnalyticsPostEventHelper::PostFeatureRwClaimEvent(set);
}

// Challenges.

void AnalyticsEventController::HandleChallengeRewardUnlocked(const ChallengeInstanceData& challenge,
                                                             const RewardTierData& tier, int tierIndex) {
    const int32_t run = RunNumber();
    Log(ChallengesSharedEvent::AsUnlock(challenge, tier, tierIndex, run));
    if (!FeatureEventsOn()) return;
    Generated::FeatureRwUnlockParameters set;
    // The challenge's own id serves as the feature, and its current set entry as the sub id, so
    // events can be told apart by challenge without a fixed feature name.
    Blocks::AddDefaultInfo(set, challenge.ChallengeID, challenge.CurrentSetEntryID, AnalyticsValues::Location());
    Blocks::AddRunInfo(set, run);
    Blocks::AddUnlockInfo(set, Count(challenge.RewardTiers.size()), tierIndex);
    // Reached comes before required. With a current score of 120 and a tier that needs 100, the
    // event says 120 reached and 100 required, so the first may exceed the second.
    Blocks::AddRequirementsInfo(set, ChallengesSharedEvent::GetRequirementType(challenge),
                                Reached(challenge.CurrentScore), tier.RequiredScore);
    Generated::AnalyticsPostEventHelper::PostFeatureRwUnlockEvent(set);
}

void AnalyticsEventController::HandleChallengeRewardClaimed(const ChallengeInstanceData& challenge,
                                                            const RewardTierData& tier, int tierIndex) {
    const int32_t run = RunNumber();
    Log(ChallengesSharedEvent::AsClaim(challenge, tier, tierIndex, run));
    if (!FeatureEventsOn()) return;
    Generated::FeatureRwClaimParameters set;
    Blocks::AddDefaultInfo(set, challenge.ChallengeID, challenge.CurrentSetEntryID, AnalyticsValues::Location());
    Blocks::AddRunInfo(set, run);
    // The claim type depends on the tier, while the collection, hunt, mission and quest claims use
    // the default one. The total and index follow in the same order as in the unlock.
    Blocks::AddClaimInfo(set, ChallengesSharedEvent::GetClaimType(tier), Count(challenge.RewardTiers.size()),
                         tierIndex);
    Blocks::AddRequirementsInfo(set, ChallengesSharedEvent::GetRequirementType(challenge),
                                Reached(challenge.CurrentScore), tier.RequiredScore);
    Generated::AnalyticsPostEventHelper::PostFeatureRwClaimEvent(set);
}

void AnalyticsEventController::HandleEliteChallengeRewardUnlocked(const ChallengeInstanceData& challenge) {
    // Joining needs a first tier and the elite part, and the manager raises the event only then; a challenge without
    // them would be followed through a null and throw into the manager's dispatch.
    if (challenge.RewardTiers.empty() || !challenge.RewardTiers.front() || !challenge.EliteChallenge) return;
    const int32_t run = RunNumber();
    // Joining the elite part is measured against the ordinary challenge's first tier, so its
    // required score is what both reports give. The reference is sound only because the test above
    // has ruled out an empty list and a null first tier.
    const RewardTierData& first = *challenge.RewardTiers.front();
    Log(EliteChallengesSharedEvent::AsUnlock(challenge, first, run));
    if (!FeatureEventsOn()) return;
    Generated::FeatureRwUnlockParameters set;
    Blocks::AddDefaultInfo(set, challenge.EliteChallenge->Id, challenge.CurrentSetEntryID, AnalyticsValues::Location());
    Blocks::AddRunInfo(set, run);
    // No unlock block comes before this, since joining is one step and has no tier index or total
    // to give.
    Blocks::AddRequirementsInfo(set, ChallengesSharedEvent::GetRequirementType(challenge),
                                Reached(challenge.CurrentScore), first.RequiredScore);
    Generated::AnalyticsPostEventHelper::PostFeatureRwUnlockEvent(set);
}

void AnalyticsEventController::HandleEliteChallengeRewardClaimed(const ChallengeInstanceData& challenge,
                                                                 const EliteRewardTierData& tier, int tierIndex) {
    // The elite part supplies the feature id and the tier list further down, so the test has to
    // come first. Without it neither pipeline gets a claim.
    if (!challenge.EliteChallenge) return;
    const int32_t run = RunNumber();
    Log(EliteChallengesSharedEvent::AsClaim(challenge, tier, tierIndex, run));
    if (!FeatureEventsOn()) return;
    Generated::FeatureRwClaimParameters set;
    Blocks::AddDefaultInfo(set, challenge.EliteChallenge->Id, challenge.CurrentSetEntryID, AnalyticsValues::Location());
    Blocks::AddRunInfo(set, run);
    // The total is the number of elite tiers, because the index points into that list and not into
    // the challenge's ordinary tiers.
    Blocks::AddClaimInfo(set, ChallengesSharedEvent::GetClaimType(tier),
                         Count(challenge.EliteChallenge->RewardTiers.size()), tierIndex);
    // The requirement type and the score belong to the challenge as a whole; only the required
    // score is the elite tier's.
    Blocks::AddRequirementsInfo(set, ChallengesSharedEvent::GetRequirementType(challenge),
                                Reached(challenge.CurrentScore), tier.RequiredScore);
    Generated::AnalyticsPostEventHelper::PostFeatureRwClaimEvent(set);
}

// An opt-in names no run, so no run number is read. It has its own parameter type, and a single
// block fills it all, in place of the default, run, claim and requirement blocks.
void AnalyticsEventController::HandleChallengeStartedFirstTime(const ChallengeInstanceData& challenge) {
    Log(ChallengesSharedEvent::AsOptin(challenge));
    if (!FeatureEventsOn()) return;
    Generated::FeatureOptinParameters set;
    // The number of reward tiers is sent next to the player's level, and both are plain integers
    // in the argument list, so their order matters.
    Blocks::AddOptinInfo(set, challenge.ChallengeID, challenge.CurrentSetEntryID, challenge.TargetCity,
                         AnalyticsValues::SeasonId(), Count(challenge.RewardTiers.size()), AnalyticsValues::Level());
    Generated::AnalyticsPostEventHelper::PostFeatureOptinEvent(set);
}

// Missions.

void AnalyticsEventController::HandleMissionUnlocked(const MissionEntry& mission) {
    const int32_t run = RunNumber();
    // Here "set" is the mission set's number, which is why the parameter object has a longer name
    // than in the other handlers.
    const int32_t set = MissionSet();
    const int32_t count = MissionCount();
    Log(MissionsSharedEvent::AsUnlock(mission, set, count, run));
    if (!FeatureEventsOn()) return;
    Generated::FeatureRwUnlockParameters parameters;
    // The set's number becomes the sub id as text: a stored set of 4 is counted as 5 and sent as
    // "5". Missions of one set therefore share a sub id and are told apart by the index in the
    // unlock block.
    Blocks::AddDefaultInfo(parameters, MissionsSharedEvent::FeatureId, std::to_string(set),
                           AnalyticsValues::Location());
    Blocks::AddRunInfo(parameters, run);
    // The unlock type is the way the mission was completed, sent by name, with the number of
    // active missions as the total.
    Blocks::AddUnlockInfo(parameters, EnumName(mission.CompletionType), count, mission.Index);
    // What had to be done is spread over two texts, the target and the condition, with progress
    // and goal between them. A mission at 50 of 50 sends 50 as reached and 50 as required.
    Blocks::AddRequirementsInfo(parameters, EnumName(mission.Target), mission.Progress, mission.Goal,
                                EnumName(mission.Condition));
    Generated::AnalyticsPostEventHelper::PostFeatureRwUnlockEvent(parameters);
}

// The placement reaches only the SDK's record. The own event gets the general location instead, so
// a new placement value does not change what that pipeline receives.
void AnalyticsEventController::HandleMissionClaimed(const MissionEntry& mission, SharedFeaturePlacementType placement) {
    const int32_t run = RunNumber();
    const int32_t set = MissionSet();
    const int32_t count = MissionCount();
    Log(MissionsSharedEvent::AsClaim(mission, set, count, placement, run));
    if (!FeatureEventsOn()) return;
    Generated::FeatureRwClaimParameters parameters;
    Blocks::AddDefaultInfo(parameters, MissionsSharedEvent::FeatureId, std::to_string(set),
                           AnalyticsValues::Location());
    Blocks::AddRunInfo(parameters, run);
    // The claim has the default type, so how the mission was completed is told by the unlock event
    // alone.
    Blocks::AddClaimInfo(parameters, SharedFeatureClaimType::Default, count, mission.Index);
    Blocks::AddRequirementsInfo(parameters, EnumName(mission.Target), mission.Progress, mission.Goal,
                                EnumName(mission.Condition));
    Generated::AnalyticsPostEventHelper::PostFeatureRwClaimEvent(parameters);
}

// Quests.

void AnalyticsEventController::HandleQuestCompleted(const QuestObjectiveEntry& entry) {
    const int32_t run = RunNumber();
    Log(QuestsSharedEvent::AsUnlock(entry, run));
    if (!FeatureEventsOn()) return;
    Generated::FeatureRwUnlockParameters set;
    // The sub id is worked out from the entry by the shared event class, and the claim uses the
    // same call, so both events of one quest can be joined on it.
    Blocks::AddDefaultInfo(set, QuestsSharedEvent::FeatureId, QuestsSharedEvent::GetSubId(entry),
                           AnalyticsValues::Location());
    Blocks::AddRunInfo(set, run);
    // Reached is the progress and required the goal, as in the claim and the SDK's record: the other way round, a
    // quest whose progress passed its goal would report the goal as reached and the progress as what it required.
    Blocks::AddRequirementsInfo(set, SharedFeatureRequirementType::Points, entry.CurrentProgress, entry.Goal);
    Generated::AnalyticsPostEventHelper::PostFeatureRwUnlockEvent(set);
}

void AnalyticsEventController::HandleQuestClaimed(const QuestObjectiveEntry& entry) {
    const int32_t run = RunNumber();
    Log(QuestsSharedEvent::AsClaim(entry, run));
    if (!FeatureEventsOn()) return;
    Generated::FeatureRwClaimParameters set;
    Blocks::AddDefaultInfo(set, QuestsSharedEvent::FeatureId, QuestsSharedEvent::GetSubId(entry),
                           AnalyticsValues::Location());
    Blocks::AddRunInfo(set, run);
    // A quest is claimed as a whole, so this form of the block gets just the type, with no total
    // or index.
    Blocks::AddClaimInfo(set, SharedFeatureClaimType::Default);
    Blocks::AddRequirementsInfo(set, SharedFeatureRequirementType::Points, entry.CurrentProgress, entry.Goal);
    Generated::AnalyticsPostEventHelper::PostFeatureRwClaimEvent(set);
}

void AnalyticsEventController::HandleProgressRewardCompleted(const ProgressRewardInstanceData& entry) {
    const int32_t run = RunNumber();
    Log(QuestsMeterSharedEvent::AsUnlock(entry, run));
    if (!FeatureEventsOn()) return;
    Generated::FeatureRwUnlockParameters set;
    Blocks::AddDefaultInfo(set, QuestsMeterSharedEvent::FeatureId, DefaultId, AnalyticsValues::Location());
    Blocks::AddRunInfo(set, run);
    // The total is the number of rewards on the meter and the index is this reward's place among
    // them, in that order.
    Blocks::AddUnlockInfo(set, QuestRewardCount(), entry.Index);
    // Reached is the player's present meter total and required is this reward's threshold. With 25
    // points and a reward at 20, the event says 25 and 20.
    Blocks::AddRequirementsInfo(set, SharedFeatureRequirementType::Sneakers, QuestMeterPoints(), entry.PointsToUnlock);
    Generated::AnalyticsPostEventHelper::PostFeatureRwUnlockEvent(set);
}

// Follows the unlock field for field, adding the claim type. The meter points are read again at
// this time, so a reward claimed later may show a higher figure than its unlock did.
void AnalyticsEventController::HandleProgressRewardClaimed(const ProgressRewardInstanceData& entry) {
    const int32_t run = RunNumber();
    Log(QuestsMeterSharedEvent::AsClaim(entry, run));
    if (!FeatureEventsOn()) return;
    Generated::FeatureRwClaimParameters set;
    Blocks::AddDefaultInfo(set, QuestsMeterSharedEvent::FeatureId, DefaultId, AnalyticsValues::Location());
    Blocks::AddRunInfo(set, run);
    Blocks::AddClaimInfo(set, SharedFeatureClaimType::Default, QuestRewardCount(), entry.Index);
    Blocks::AddRequirementsInfo(set, SharedFeatureRequirementType::Sneakers, QuestMeterPoints(), entry.PointsToUnlock);
    Generated::AnalyticsPostEventHelper::PostFeatureRwClaimEvent(set);
}

// Achievements.

void AnalyticsEventController::HandleAchievementClaimed(const Achievement& achievement) {
    const auto& tiers = achievement.Definition->Tiers;
    // The claim has already moved the tier on, so the claimed one lies just behind it: a current
    // tier of 3 means index 2. A current tier of 0 gives -1 and is turned away below, before
    // either pipeline is told.
    const int32_t tier = achievement.CurrentTier - 1;
    // A claim moves the tier on, so its tier is at least 1; a tier outside the list would be read past its end.
    if (tier < 0 || static_cast<std::size_t>(tier) >= tiers.size() || !tiers[tier]) return;
    Log(AchievementSharedEvent::AsClaim(achievement));
    if (!FeatureEventsOn()) return;
    Generated::FeatureRwClaimParameters set;
    Blocks::AddDefaultInfo(set, AchievementSharedEvent::FeatureId, achievement.Type(), AnalyticsValues::Location());
    // The index is the one checked above, so the tier reported is the claimed one and not the tier
    // the achievement now stands at.
    Blocks::AddClaimInfo(set, SharedFeatureClaimType::Default, Count(tiers.size()), tier);
    // Achievements take the run from AnalyticsValues::GameNumber, not from the controller's
    // RunNumber as the handlers above do.
    Blocks::AddRunInfo(set, AnalyticsValues::GameNumber());
    // Achievements give the goal alone; this form of the block has no requirement type and no
    // reached figure.
    Blocks::AddRequirementsInfo(set, tiers[tier]->Goal);
    Generated::AnalyticsPostEventHelper::PostFeatureRwClaimEvent(set);
}

// One call can cover several tiers passed at once, and each gets its own pair of events. The range
// includes both ends, so equal bounds report a single tier.
void AnalyticsEventController::HandleAchievementTiersUnlocked(const Achievement& achievement, int firstTier,
                                                              int lastTier) {
    const auto& tiers = achievement.Definition->Tiers;
    const int32_t run = AnalyticsValues::GameNumber();
    // The bounds are cut to the list instead of being rejected: from -1 to 5 with three tiers, the
    // loop visits 0, 1 and 2. A first tier above the last reports nothing.
    for (int tier = std::max(firstTier, 0); tier <= lastTier && static_cast<std::size_t>(tier) < tiers.size(); ++tier) {
        // An empty slot is passed over without ending the loop, so the tiers after it are still
        // reported.
        if (!tiers[tier]) continue;
        Log(AchievementSharedEvent::AsUnlock(achievement, tier));
        // It must go on to the next tier and not return, or with the toggle off only the first
        // tier would reach the SDK.
        if (!FeatureEventsOn()) continue;
        Generated::FeatureRwUnlockParameters set;
        Blocks::AddDefaultInfo(set, AchievementSharedEvent::FeatureId, achievement.Type(), AnalyticsValues::Location());
        Blocks::AddUnlockInfo(set, AchievementSharedEvent::ObjectiveUnlock, Count(tiers.size()), tier);
        Blocks::AddRunInfo(set, run);
        Blocks::AddRequirementsInfo(set, tiers[tier]->Goal);
        Generated::AnalyticsPostEventHelper::PostFeatureRwUnlockEvent(set);
    }
}

// Interface.

void AnalyticsEventController::HandleTooltipShown(const TooltipEntry& entry) {
    // A tooltip that is not tracked is kept out of both pipelines, which is why this comes before
    // the toggle.
    if (!entry.Tracked) return;
    // Here the own pipeline comes first, so the toggle wraps its block instead of returning early;
    // a return would also drop the SDK's record below.
    if (FeaturesToggleManager::IsFeatureOn(kUiToggle)) {
        Generated::UiTooltipParameters parameters;
        parameters.SetName(entry.Id);
        Generated::AnalyticsPostEventHelper::PostUiTooltipEvent(parameters);
    }
    // The event is a member of the controller, refilled for each tooltip, so it is configured
    // right before it is logged.
    _tooltipShownAnalyticsEvent.Configure(entry.Id);
    AppManagers::Analytics().LogEvent(_tooltipShownAnalyticsEvent);
}

}  // namespace Brantel::Vovezur::Analytics
