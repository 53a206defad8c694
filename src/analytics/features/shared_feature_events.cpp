/*
 * Turns the state of calendars, challenges, collections, ad meters, season hunts, missions, quests
 * and achievements into unlock, claim and opt-in records for analytics. Steps on the base class
 * append groups of keys and return the record; each feature's static factories chain them, taking
 * tiers and progress from their arguments or from the current profile, and give the finished
 * record to the caller. ConfigureValidator names the schema groups those records must meet, so
 * steps and schema have to change together. The ad meter's Report also sends what it builds, with
 * a feature toggle guarding its second send.
 */
#include "analytics/features/shared_feature_events.h"

#include <fmt/core.h>

#include "analytics/analytics_manager.h"
#include "analytics/analytics_values.h"
#include "analytics/features/feature_event_extensions.h"
#include "app/app_managers.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "libs/analytics/generated_events.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/collections/collection_model.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/events/calendars/calendar_model.h"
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

// Bounds given to PropertyValidatorBetween for score_multiplier. They must cover what
// AnalyticsValues::Level() can return, since both the run step and the opt-in step send that
// value.
constexpr int32_t kMinScoreMultiplier = 1;
constexpr int32_t kMaxScoreMultiplier = 39;

AnalyticsDataEventValidator::Validators MultiplierRange() {
    return {std::make_shared<PropertyValidatorBetween>(kMinScoreMultiplier, kMaxScoreMultiplier)};
}

template <class Event>
std::unique_ptr<Event> Make(const char* name) {
    return std::make_unique<Event>(name);
}

// Caps the size before narrowing it, so 3,000,000,000 comes out as 2,147,483,647 instead of
// turning negative. QuestMeterTiers uses this one; inside a class derived from
// SharedFeatureBaseEvent the name Count finds the static member first.
int32_t Count(std::size_t size) {
    return static_cast<int32_t>(std::min<std::size_t>(size, INT32_MAX));
}

// Counts the rewards of the current profile's quest meter when an event is built. Without a
// profile or without quests it gives 0, which the tier steps then send as -1.
int32_t QuestMeterTiers() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile && profile->Quests ? Count(profile->Quests->ProgressRewards.size()) : 0;
}

// Reads the points of the current profile at the moment of the call, so the reward entry passed to
// a meter factory has to belong to that profile.
int32_t QuestMeterPoints() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile && profile->Quests ? profile->Quests->ProgressPoints : 0;
}

// Finds the goal that is sent as req_val. An index outside the list or an empty slot gives 0: with
// three tiers, 0 to 2 reach a goal, while 3 and -1 do not. The achievement's Definition must be
// set, as it is read before any check.
int32_t AchievementGoal(const Achievement& achievement, int32_t tier) {
    const auto& tiers = achievement.Definition->Tiers;
    // The negative test precedes the conversion to an unsigned size, and the range test precedes
    // the element access, which would otherwise read past the end.
    if (tier < 0 || static_cast<std::size_t>(tier) >= tiers.size() || !tiers[tier]) return 0;
    return tiers[tier]->Goal;
}

}  // namespace

DESCRIBE_ENUM(SharedFeatureClaimType, Default, ForcedAd, AdOptional_Accepted, AdOptional_Declined, ForcePaid);
// EnumName turns these into the req_type text, so renaming an enumerator changes what is sent.
DESCRIBE_ENUM(SharedFeatureRequirementType, Coins, Points, Tokens, Percent, Sneakers, CollectionPoints);
DESCRIBE_ENUM(SharedUnlockType, TokenPickups, Keys);

// Building steps.

SharedFeatureBaseEvent& SharedFeatureBaseEvent::WithDefaultParameters(const std::string& featureId,
                                                                      const std::string& subFeatureId,
                                                                      const std::string& location) {
    // The caller chooses the ids and the location, while season id and game number are read here,
    // so a record describes the moment it is built.
    AddParameter(FeatureIdKey, featureId);
    AddParameter(FeatureSubIdKey, subFeatureId);
    AddParameter(Location, location);
    AddParameter(SeasonId, AnalyticsValues::SeasonId());
    AddParameter(GameNumber, AnalyticsValues::GameNumber());
    return *this;
}

// Chained by each event whose schema has the run piece, which makes both keys mandatory. Only the
// run number is the caller's; the multiplier is read here.
SharedFeatureBaseEvent& SharedFeatureBaseEvent::WithRunInfo(int32_t runNumber) {
    AddParameter(ScoreMultiplier, AnalyticsValues::Level());
    AddParameter(RunNumber, runNumber);
    return *this;
}

SharedFeatureBaseEvent& SharedFeatureBaseEvent::WithClaimInfo(SharedFeatureClaimType claimType, int32_t tiers,
                                                              int32_t tier, SharedFeaturePlacementType placement) {
    // The number is the enumerator's position: Default 0, ForcedAd 1, AdOptional_Accepted 2,
    // AdOptional_Declined 3, ForcePaid 4. Inserting one in the middle would shift those after it.
    AddParameter(ClaimType, static_cast<int32_t>(claimType));
    // Turns a count into the last index, so five tiers go out as 4 and the last tier has tier_no
    // equal to tiers.
    AddParameter(Tiers, tiers - 1);
    AddParameter(TierNo, tier);
    AddParameter(Placement, static_cast<int32_t>(placement));
    return *this;
}

SharedFeatureBaseEvent& SharedFeatureBaseEvent::WithClaimInfo(SharedFeatureClaimType claimType,
                                                              SharedFeaturePlacementType placement) {
    AddParameter(ClaimType, static_cast<int32_t>(claimType));
    AddParameter(Placement, static_cast<int32_t>(placement));
    return *this;
}

SharedFeatureBaseEvent& SharedFeatureBaseEvent::WithUnlockInfo(const std::string& unlockType, int32_t tiers,
                                                               int32_t tier, SharedFeaturePlacementType placement) {
    AddParameter(UnlockType, unlockType);
    return WithUnlockInfo(tiers, tier, placement);
}

// Used where the way of unlocking is not reported, as for challenge and collection tiers;
// unlock_type then stays out of the record.
SharedFeatureBaseEvent& SharedFeatureBaseEvent::WithUnlockInfo(int32_t tiers, int32_t tier,
                                                               SharedFeaturePlacementType placement) {
    AddParameter(Tiers, tiers - 1);
    AddParameter(TierNo, tier);
    AddParameter(Placement, static_cast<int32_t>(placement));
    return *this;
}

SharedFeatureBaseEvent& SharedFeatureBaseEvent::WithUnlockInfo(const std::string& unlockType, int32_t tiers,
                                                               int32_t tier) {
    AddParameter(UnlockType, unlockType);
    AddParameter(Tiers, tiers - 1);
    AddParameter(TierNo, tier);
    return *this;
}

SharedFeatureBaseEvent& SharedFeatureBaseEvent::WithUnlockInfo(SharedFeaturePlacementType placement) {
    AddParameter(Placement, static_cast<int32_t>(placement));
    return *this;
}

// reachedValue is 64 bits wide to match the Long kind declared for req_reach_val, while req_val is
// a 32-bit Int. An int32_t progress widens on the way in.
SharedFeatureBaseEvent& SharedFeatureBaseEvent::WithRequirements(SharedFeatureRequirementType type,
                                                                 int64_t reachedValue, int32_t requirementValue) {
    AddParameter(RequirementType, EnumName(type));
    AddParameter(RequirementReachValue, reachedValue);
    AddParameter(RequirementValue, requirementValue);
    return *this;
}

SharedFeatureBaseEvent& SharedFeatureBaseEvent::WithRequirements(SharedFeatureRequirementType type,
                                                                 int64_t reachedValue, int32_t requirementValue,
                                                                 const std::string& requirementCondition) {
    WithRequirements(type, reachedValue, requirementValue);
    AddParameter(RequirementCondition, requirementCondition);
    return *this;
}

// Takes the requirement's name ready-made, for missions, which send the name of their own target.
SharedFeatureBaseEvent& SharedFeatureBaseEvent::WithRequirements(const std::string& type, int64_t reachedValue,
                                                                 int32_t requirementValue,
                                                                 const std::string& requirementCondition) {
    AddParameter(RequirementType, type);
    AddParameter(RequirementReachValue, reachedValue);
    AddParameter(RequirementValue, requirementValue);
    AddParameter(RequirementCondition, requirementCondition);
    return *this;
}

SharedFeatureBaseEvent& SharedFeatureBaseEvent::WithOptinInfo(const std::string& featureId,
                                                              const std::string& subFeatureId,
                                                              const std::string& location, int32_t tiers) {
    // Adds the id keys itself instead of chaining WithDefaultParameters and WithRunInfo, because
    // an opt-in carries no game number and no run number. The keys match
    // AddOptInParametersValidators one for one.
    AddParameter(FeatureIdKey, featureId);
    AddParameter(FeatureSubIdKey, subFeatureId);
    AddParameter(Location, location);
    AddParameter(SeasonId, AnalyticsValues::SeasonId());
    AddParameter(Tiers, tiers - 1);
    AddParameter(ScoreMultiplier, AnalyticsValues::Level());
    return *this;
}

// Schema pieces.

void SharedFeatureBaseEvent::AddDefaultParametersValidators(AnalyticsDataEventValidator& validator) {
    // Of the two flags of Add, the first makes a key mandatory and the second lets it be null. The
    // season id has both: the key must be there, but it is null without a season hunt.
    validator.AddMandatoryNonNull(FeatureIdKey, PropertyKind::Text)
        .AddMandatoryNonNull(FeatureSubIdKey, PropertyKind::Text)
        .AddMandatoryNonNull(Location, PropertyKind::Text)
        .Add(SeasonId, PropertyKind::Text, true, true)
        .AddMandatoryNonNull(GameNumber, PropertyKind::Int);
}

void SharedFeatureBaseEvent::AddRunParametersValidators(AnalyticsDataEventValidator& validator) {
    validator.AddMandatoryNonNull(ScoreMultiplier, PropertyKind::Int, MultiplierRange())
        .AddMandatoryNonNull(RunNumber, PropertyKind::Int);
}

// One piece covers unlocks as well as claims, so all five keys are optional. Item events of
// collections, for instance, send none of them.
void SharedFeatureBaseEvent::AddClaimParametersValidators(AnalyticsDataEventValidator& validator) {
    validator.Add(ClaimType, PropertyKind::Int, false, false)
        .Add(UnlockType, PropertyKind::Text, false, false)
        .Add(Tiers, PropertyKind::Int, false, true)
        .Add(TierNo, PropertyKind::Int, false, true)
        .Add(Placement, PropertyKind::Int, false, false);
}

// Only the condition may be absent; in these events just the missions send one.
void SharedFeatureBaseEvent::AddRequirementsParametersValidators(AnalyticsDataEventValidator& validator) {
    validator.AddMandatoryNonNull(RequirementType, PropertyKind::Text)
        .AddMandatoryNonNull(RequirementReachValue, PropertyKind::Long)
        .AddMandatoryNonNull(RequirementValue, PropertyKind::Int)
        .Add(RequirementCondition, PropertyKind::Text, false, false);
}

// The tier count is mandatory here although the claim piece makes it optional, so an opt-in
// without tiers still has to pass a count.
void SharedFeatureBaseEvent::AddOptInParametersValidators(AnalyticsDataEventValidator& validator) {
    validator.AddMandatoryNonNull(FeatureIdKey, PropertyKind::Text)
        .AddMandatoryNonNull(FeatureSubIdKey, PropertyKind::Text)
        .AddMandatoryNonNull(Location, PropertyKind::Text)
        .Add(SeasonId, PropertyKind::Text, true, true)
        .AddMandatoryNonNull(Tiers, PropertyKind::Int)
        .AddMandatoryNonNull(ScoreMultiplier, PropertyKind::Int, MultiplierRange());
}

void SharedFeatureBaseEvent::ConfigureFeatureValidator(AnalyticsDataEventValidator& validator) const {
    // Opt-ins leave first because their records lack the game number, run number and requirements.
    // Those are mandatory in the pieces below and would make a complete opt-in fail.
    if (IsOptIn()) {
        AddOptInParametersValidators(validator);
        return;
    }
    AddDefaultParametersValidators(validator);
    AddRunParametersValidators(validator);
    AddClaimParametersValidators(validator);
    AddRequirementsParametersValidators(validator);
}

// Calendars.

void CalendarSharedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    // Calendar records carry no run info and no requirements; both of those pieces hold mandatory
    // keys and so stay out.
    AddDefaultParametersValidators(validator);
    AddClaimParametersValidators(validator);
}

// Maps the calendar's claim method to the shared scale: LateAds is sent as ForcedAd (1),
// LateCurrency as ForcePaid (4), and any other method, including one added later, as Default (0).
SharedFeatureClaimType CalendarSharedEvent::GetClaimType(CalendarClaimMethod claimMethod) {
    switch (claimMethod) {
        case CalendarClaimMethod::LateAds:
            return SharedFeatureClaimType::ForcedAd;
        case CalendarClaimMethod::LateCurrency:
            return SharedFeatureClaimType::ForcePaid;
        default:
            return SharedFeatureClaimType::Default;
    }
}

std::unique_ptr<CalendarSharedEvent> CalendarSharedEvent::AsClaim(const CalendarInstanceData& calendar,
                                                                  CalendarClaimMethod claimMethod, int32_t tierIndex) {
    auto event = Make<CalendarSharedEvent>(NameClaimed);
    // With 7 daily states, tiers is 6. tierIndex passes through without a range check, which lets
    // the mega reward use an index of its own.
    event->WithDefaultParameters(FeatureId, calendar.CalendarID, AnalyticsValues::Location())
        .WithClaimInfo(GetClaimType(claimMethod), Count(calendar.DailyRewardStates.size()), tierIndex,
                       SharedFeaturePlacementType::Default);
    return event;
}

std::unique_ptr<CalendarSharedEvent> CalendarSharedEvent::AsMegaRewardClaim(const CalendarInstanceData& calendar,
                                                                            CalendarClaimMethod claimMethod) {
    // The mega reward goes out as an ordinary claim with the fixed MegaRewardTier as tier_no;
    // tiers still comes from the daily states.
    return AsClaim(calendar, claimMethod, MegaRewardTier);
}

// Challenges.

void ChallengesSharedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    // Picks the schema by event name, since challenges also have an opt-in record.
    ConfigureFeatureValidator(validator);
}

// Call it once the claim has been recorded on the tier: while ClaimedWithOptionalMultiplier is
// unset, a tier with an optional ad reads as declined.
SharedFeatureClaimType ChallengesSharedEvent::GetClaimType(const RewardTierData& tier) {
    // A required ad wins over an optional one, so a tier that has both is reported as ForcedAd.
    if (tier.MustWatchAdToClaim()) return SharedFeatureClaimType::ForcedAd;
    if (tier.HasOptionalAd()) {
        return tier.ClaimedWithOptionalMultiplier ? SharedFeatureClaimType::AdOptional_Accepted
                                                  : SharedFeatureClaimType::AdOptional_Declined;
    }
    return SharedFeatureClaimType::Default;
}

SharedFeatureRequirementType ChallengesSharedEvent::GetRequirementType(const ChallengeInstanceData& challenge) {
    // The three coin measures share the type Coins; any other success parameter, including one
    // added later, is reported as Points.
    switch (challenge.SuccessParameter) {
        case ChallengeSuccessParameter::Coins:
        case ChallengeSuccessParameter::CoinsOnBoard:
        case ChallengeSuccessParameter::CoinsRunning:
            return SharedFeatureRequirementType::Coins;
        default:
            return SharedFeatureRequirementType::Points;
    }
}

// Pairs the challenge's current score with the given tier's threshold, for regular and elite
// events alike. A score of 1,200 against 1,000 gives req_reach_val 1200 and req_val 1000.
void ChallengesSharedEvent::AddChallengeRequirements(const ChallengeInstanceData& challenge,
                                                     const RewardTierData& tier) {
    WithRequirements(GetRequirementType(challenge), challenge.CurrentScore, tier.RequiredScore);
}

std::unique_ptr<ChallengesSharedEvent> ChallengesSharedEvent::AsClaim(const ChallengeInstanceData& challenge,
                                                                      const RewardTierData& tier, int32_t tierIndex,
                                                                      int32_t runNumber) {
    auto event = Make<ChallengesSharedEvent>(NameClaimed);
    event->WithDefaultParameters(challenge.ChallengeID, challenge.CurrentSetEntryID, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithClaimInfo(GetClaimType(tier), Count(challenge.RewardTiers.size()), tierIndex,
                       SharedFeaturePlacementType::Default);
    // Called on event and not chained, because the steps return SharedFeatureBaseEvent&, which
    // does not have this method.
    event->AddChallengeRequirements(challenge, tier);
    return event;
}

std::unique_ptr<ChallengesSharedEvent> ChallengesSharedEvent::AsUnlock(const ChallengeInstanceData& challenge,
                                                                       const RewardTierData& tier, int32_t tierIndex,
                                                                       int32_t runNumber) {
    auto event = Make<ChallengesSharedEvent>(NameUnlocked);
    event->WithDefaultParameters(challenge.ChallengeID, challenge.CurrentSetEntryID, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithUnlockInfo(Count(challenge.RewardTiers.size()), tierIndex, SharedFeaturePlacementType::Default);
    event->AddChallengeRequirements(challenge, tier);
    return event;
}

std::unique_ptr<ChallengesSharedEvent> ChallengesSharedEvent::AsOptin(const ChallengeInstanceData& challenge) {
    auto event = Make<ChallengesSharedEvent>(FeatureOptIn);
    // The location is the challenge's target city, not AnalyticsValues::Location() as in the claim
    // and unlock records.
    event->WithOptinInfo(challenge.ChallengeID, challenge.CurrentSetEntryID, challenge.TargetCity,
                         Count(challenge.RewardTiers.size()));
    return event;
}

// Takes the feature id and the tier count from EliteChallenge, which must be set because it is
// dereferenced directly. The set entry and the score still come from the enclosing challenge.
std::unique_ptr<EliteChallengesSharedEvent> EliteChallengesSharedEvent::AsClaim(const ChallengeInstanceData& challenge,
                                                                                const RewardTierData& tier,
                                                                                int32_t tierIndex, int32_t runNumber) {
    auto event = Make<EliteChallengesSharedEvent>(NameClaimed);
    event->WithDefaultParameters(challenge.EliteChallenge->Id, challenge.CurrentSetEntryID, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithClaimInfo(GetClaimType(tier), Count(challenge.EliteChallenge->RewardTiers.size()), tierIndex,
                       SharedFeaturePlacementType::Default);
    event->AddChallengeRequirements(challenge, tier);
    return event;
}

std::unique_ptr<EliteChallengesSharedEvent> EliteChallengesSharedEvent::AsUnlock(const ChallengeInstanceData& challenge,
                                                                                 const RewardTierData& tier,
                                                                                 int32_t runNumber) {
    auto event = Make<EliteChallengesSharedEvent>(NameUnlocked);
    // No unlock step is chained, so tiers, tier number and placement are absent, which the schema
    // permits. The tier shows only through its required score in req_val.
    event->WithDefaultParameters(challenge.EliteChallenge->Id, challenge.CurrentSetEntryID, AnalyticsValues::Location())
        .WithRunInfo(runNumber);
    event->AddChallengeRequirements(challenge, tier);
    return event;
}

// Collections.

void CollectionsSharedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    // This schema makes the requirement keys mandatory, so each factory below chains
    // WithRequirements even where it has no points to give.
    ConfigureFeatureValidator(validator);
}

std::unique_ptr<CollectionsSharedEvent> CollectionsSharedEvent::AsClaim(const CollectionInstanceData& collection,
                                                                        int32_t upgradeIndex, int32_t upgradeCount,
                                                                        int32_t runNumber) {
    auto event = Make<CollectionsSharedEvent>(NameClaimed);
    // upgradeCount goes out minus one: with 4 upgrades, the last one sends tier_no 3 and tiers 3.
    // The two zeros only fill the mandatory requirement keys and are not the player's progress.
    event->WithDefaultParameters(FeatureName, collection.Id, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithClaimInfo(SharedFeatureClaimType::Default, upgradeCount, upgradeIndex, SharedFeaturePlacementType::Default)
        .WithRequirements(SharedFeatureRequirementType::CollectionPoints, 0, 0);
    return event;
}

std::unique_ptr<CollectionsSharedEvent> CollectionsSharedEvent::AsUnlocked(const CollectionInstanceData& collection,
                                                                           int32_t upgradeIndex, int32_t upgradeCount,
                                                                           int32_t runNumber) {
    auto event = Make<CollectionsSharedEvent>(NameUnlocked);
    event->WithDefaultParameters(FeatureName, collection.Id, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithUnlockInfo(upgradeCount, upgradeIndex, SharedFeaturePlacementType::Default)
        .WithRequirements(SharedFeatureRequirementType::CollectionPoints, 0, 0);
    return event;
}

// For a single item the ids move down one level: the collection becomes the feature id and the
// item the sub id. No claim step is chained, so the record has neither a claim type nor tiers.
std::unique_ptr<CollectionsSharedEvent> CollectionsSharedEvent::AsItemClaim(const std::string& collectionId,
                                                                            const CollectionItemInstance& item,
                                                                            int32_t runNumber) {
    auto event = Make<CollectionsSharedEvent>(NameClaimed);
    event->WithDefaultParameters(collectionId, item.Id, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithRequirements(SharedFeatureRequirementType::CollectionPoints, 0, 0);
    return event;
}

// The outfit's id stands where the claim sends item.Id, so the two must be equal for an unlock to
// match its claim.
std::unique_ptr<CollectionsSharedEvent> CollectionsSharedEvent::AsItemUnlocked(const std::string& collectionId,
                                                                               const std::string& outfitId,
                                                                               int32_t runNumber) {
    auto event = Make<CollectionsSharedEvent>(NameUnlocked);
    event->WithDefaultParameters(collectionId, outfitId, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithRequirements(SharedFeatureRequirementType::CollectionPoints, 0, 0);
    return event;
}

void CollectionsMeterSharedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    ConfigureFeatureValidator(validator);
}

std::unique_ptr<CollectionsMeterSharedEvent> CollectionsMeterSharedEvent::AsClaim(int32_t tierIndex, int32_t tiers,
                                                                                  int32_t points,
                                                                                  int32_t requiredPoints,
                                                                                  int32_t runNumber) {
    auto event = Make<CollectionsMeterSharedEvent>(NameClaimed);
    // The sub id is a constant, so the tier number tells these records apart. Real points are sent
    // here: 120 toward a tier of 100 gives req_reach_val 120 and req_val 100.
    event->WithDefaultParameters(FeatureName, SubFeatureId, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithClaimInfo(SharedFeatureClaimType::Default, tiers, tierIndex, SharedFeaturePlacementType::Default)
        .WithRequirements(SharedFeatureRequirementType::CollectionPoints, points, requiredPoints);
    return event;
}

std::unique_ptr<CollectionsMeterSharedEvent> CollectionsMeterSharedEvent::AsUnlocked(int32_t tierIndex, int32_t tiers,
                                                                                     int32_t points,
                                                                                     int32_t requiredPoints,
                                                                                     int32_t runNumber) {
    auto event = Make<CollectionsMeterSharedEvent>(NameUnlocked);
    event->WithDefaultParameters(FeatureName, SubFeatureId, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithUnlockInfo(tiers, tierIndex, SharedFeaturePlacementType::Default)
        .WithRequirements(SharedFeatureRequirementType::CollectionPoints, points, requiredPoints);
    return event;
}

// Ad meters.

void AdMeterSharedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    // Ad meter records hold the default keys only, so a further piece with mandatory keys would
    // reject them.
    AddDefaultParametersValidators(validator);
}

std::unique_ptr<AdMeterSharedEvent> AdMeterSharedEvent::AsUnlock(const std::string& meterId) {
    auto event = Make<AdMeterSharedEvent>(NameUnlocked);
    event->WithDefaultParameters(AdMeterFeatureID, meterId, AnalyticsValues::Location());
    return event;
}

std::unique_ptr<AdMeterSharedEvent> AdMeterSharedEvent::AsClaim(const std::string& meterId) {
    auto event = Make<AdMeterSharedEvent>(NameClaimed);
    event->WithDefaultParameters(AdMeterFeatureID, meterId, AnalyticsValues::Location());
    return event;
}

void AdMeterSharedEvent::Report(const std::string& meterId, bool claimed) {
    // The factory's unique_ptr is a temporary that lives until the end of this statement, so the
    // reference handed to LogEvent is valid during the call only.
    AppManagers::Analytics().LogEvent(claimed ? *AsClaim(meterId) : *AsUnlock(meterId));
    // Checked after the first send, so turning the toggle off stops only the generated events
    // below, not the record above.
    if (!FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::AnalyticsFeatureEvents)) return;
    const std::string location = AnalyticsValues::Location();
    if (claimed) {
        Brantel::Analytics::Generated::FeatureRwClaimParameters set;
        AnalyticsFeatureEventExtensions::AddDefaultInfo(set, AdMeterFeatureID, meterId, location);
        Brantel::Analytics::Generated::AnalyticsPostEventHelper::PostFeatureRwClaimEvent(set);
    } else {
        Brantel::Analytics::Generated::FeatureRwUnlockParameters set;
        AnalyticsFeatureEventExtensions::AddDefaultInfo(set, AdMeterFeatureID, meterId, location);
        Brantel::Analytics::Generated::AnalyticsPostEventHelper::PostFeatureRwUnlockEvent(set);
    }
}

// Season hunt.

void SeasonHuntSharedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    AddDefaultParametersValidators(validator);
    AddRunParametersValidators(validator);
    AddClaimParametersValidators(validator);
}

std::string SeasonHuntSharedEvent::GetUnlockType(bool unlockedWithKeys) {
    return EnumName(unlockedWithKeys ? SharedUnlockType::Keys : SharedUnlockType::TokenPickups);
}

std::unique_ptr<SeasonHuntSharedEvent> SeasonHuntSharedEvent::AsUnlock(const SeasonHunt& hunt, int32_t tierIndex,
                                                                       int32_t runNumber, bool unlockedWithKeys) {
    auto event = Make<SeasonHuntSharedEvent>(NameUnlocked);
    // Only non-repeating tiers are counted, so 30 of them give tiers 29. The index is not capped,
    // and a larger one goes out as given.
    event->WithDefaultParameters(FeatureId, hunt.ID(), AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithUnlockInfo(GetUnlockType(unlockedWithKeys), hunt.NumberOfNonRepeatingTiers, tierIndex,
                        SharedFeaturePlacementType::Default);
    return event;
}

std::unique_ptr<SeasonHuntSharedEvent> SeasonHuntSharedEvent::AsClaim(const SeasonHunt& hunt, int32_t tierIndex,
                                                                      int32_t runNumber) {
    auto event = Make<SeasonHuntSharedEvent>(NameClaimed);
    event->WithDefaultParameters(FeatureId, hunt.ID(), AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithClaimInfo(SharedFeatureClaimType::Default, hunt.NumberOfNonRepeatingTiers, tierIndex,
                       SharedFeaturePlacementType::Default);
    return event;
}

// Missions.

void MissionsSharedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    AddDefaultParametersValidators(validator);
    AddRunParametersValidators(validator);
    AddClaimParametersValidators(validator);
    AddRequirementsParametersValidators(validator);
}

std::unique_ptr<MissionsSharedEvent> MissionsSharedEvent::AsUnlock(const MissionEntry& mission, int32_t set,
                                                                   int32_t tiers, int32_t runNumber) {
    auto event = Make<MissionsSharedEvent>(NameUnlocked);
    // The set number becomes text because feature_sub_id has the Text kind. The progress sent is
    // whatever the entry holds now.
    event->WithDefaultParameters(FeatureId, std::to_string(set), AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithUnlockInfo(EnumName(mission.CompletionType), tiers, mission.Index)
        .WithRequirements(EnumName(mission.Target), mission.Progress, mission.Goal, EnumName(mission.Condition));
    return event;
}

std::unique_ptr<MissionsSharedEvent> MissionsSharedEvent::AsClaim(const MissionEntry& mission, int32_t set,
                                                                  int32_t tiers, SharedFeaturePlacementType placement,
                                                                  int32_t runNumber) {
    auto event = Make<MissionsSharedEvent>(NameClaimed);
    // The caller says where the claim was made, while a mission unlock sends no placement at all.
    // The condition's name is sent even when there is none.
    event->WithDefaultParameters(FeatureId, std::to_string(set), AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithClaimInfo(SharedFeatureClaimType::Default, tiers, mission.Index, placement)
        .WithRequirements(EnumName(mission.Target), mission.Progress, mission.Goal, EnumName(mission.Condition));
    return event;
}

// Quests.

void QuestsSharedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    ConfigureFeatureValidator(validator);
}

// Unlock, claim and opt-in all take their sub id from here, so records of one objective can be
// matched. With key A, target T and goal 50 the id is A_T_50, and a condition C makes it A_T_50_C.
// Changing the format would break the match with records sent earlier.
std::string QuestsSharedEvent::GetSubId(const QuestObjectiveEntry& entry) {
    std::string id = fmt::format("{}_{}_{}", entry.CompletionKey, EnumName(entry.Target), entry.Goal);
    if (entry.Condition != MissionCondition::None) id += "_" + EnumName(entry.Condition);
    return id;
}

std::unique_ptr<QuestsSharedEvent> QuestsSharedEvent::AsUnlock(const QuestObjectiveEntry& entry, int32_t runNumber) {
    auto event = Make<QuestsSharedEvent>(NameUnlocked);
    // An objective has no tiers, so the step that takes only a placement is used. Progress goes
    // out under the type Points whatever the target is; the target itself appears in the sub id.
    event->WithDefaultParameters(FeatureId, GetSubId(entry), AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithUnlockInfo(SharedFeaturePlacementType::Default)
        .WithRequirements(SharedFeatureRequirementType::Points, entry.CurrentProgress, entry.Goal);
    return event;
}

std::unique_ptr<QuestsSharedEvent> QuestsSharedEvent::AsClaim(const QuestObjectiveEntry& entry, int32_t runNumber) {
    auto event = Make<QuestsSharedEvent>(NameClaimed);
    // Placement is fixed to MissionMenu, unlike the unlock, which sends Default.
    event->WithDefaultParameters(FeatureId, GetSubId(entry), AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithClaimInfo(SharedFeatureClaimType::Default, SharedFeaturePlacementType::MissionMenu)
        .WithRequirements(SharedFeatureRequirementType::Points, entry.CurrentProgress, entry.Goal);
    return event;
}

std::unique_ptr<QuestsSharedEvent> QuestsSharedEvent::AsOptin(const QuestObjectiveEntry& entry) {
    auto event = Make<QuestsSharedEvent>(FeatureOptIn);
    // The opt-in schema demands a tiers value and an objective has none, so the count 0 is passed
    // and the record carries -1.
    event->WithOptinInfo(FeatureId, GetSubId(entry), AnalyticsValues::Location(), 0);
    return event;
}

void QuestsMeterSharedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    AddDefaultParametersValidators(validator);
    AddRunParametersValidators(validator);
    AddClaimParametersValidators(validator);
    AddRequirementsParametersValidators(validator);
}

std::unique_ptr<QuestsMeterSharedEvent> QuestsMeterSharedEvent::AsUnlock(const ProgressRewardInstanceData& entry,
                                                                         int32_t runNumber) {
    auto event = Make<QuestsMeterSharedEvent>(NameUnlocked);
    // The entry gives its index and threshold, the current profile the rest. With 10 rewards,
    // index 3 and 250 points against 200, this sends tiers 9, tier_no 3, req_reach_val 250 and
    // req_val 200.
    event->WithDefaultParameters(FeatureId, SubFeatureId, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithUnlockInfo(QuestMeterTiers(), entry.Index, SharedFeaturePlacementType::Default)
        .WithRequirements(SharedFeatureRequirementType::Sneakers, QuestMeterPoints(), entry.PointsToUnlock);
    return event;
}

std::unique_ptr<QuestsMeterSharedEvent> QuestsMeterSharedEvent::AsClaim(const ProgressRewardInstanceData& entry,
                                                                        int32_t runNumber) {
    auto event = Make<QuestsMeterSharedEvent>(NameClaimed);
    // The points are those at claim time, so a reward claimed late can show far more than its
    // threshold.
    event->WithDefaultParameters(FeatureId, SubFeatureId, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithClaimInfo(SharedFeatureClaimType::Default, QuestMeterTiers(), entry.Index,
                       SharedFeaturePlacementType::Default)
        .WithRequirements(SharedFeatureRequirementType::Sneakers, QuestMeterPoints(), entry.PointsToUnlock);
    return event;
}

// Achievements.

void AchievementSharedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    // The run piece is met with the game counter, as the factories take no run number. Of the
    // requirement keys only req_val is sent, so it is declared singly instead of through the
    // requirements piece.
    AddDefaultParametersValidators(validator);
    AddClaimParametersValidators(validator);
    AddRunParametersValidators(validator);
    validator.AddMandatoryNonNull(RequirementValue, PropertyKind::Int);
}

std::unique_ptr<AchievementSharedEvent> AchievementSharedEvent::AsUnlock(const Achievement& achievement, int32_t tier) {
    auto event = Make<AchievementSharedEvent>(NameUnlocked);
    event->WithDefaultParameters(FeatureId, achievement.Type(), AnalyticsValues::Location())
        .WithUnlockInfo(ObjectiveUnlock, Count(achievement.Definition->Tiers.size()), tier,
                        SharedFeaturePlacementType::Default)
        .WithRunInfo(AnalyticsValues::GameNumber());
    // Added directly, as WithRequirements would also bring a type and a reached value that this
    // schema does not declare.
    event->AddParameter(RequirementValue, AchievementGoal(achievement, tier));
    return event;
}

std::unique_ptr<AchievementSharedEvent> AchievementSharedEvent::AsClaim(const Achievement& achievement) {
    // The claim has already advanced CurrentTier, so the claimed tier is one below it: 3 means
    // tier 2 was claimed. Built before that advance, the event would name the previous tier, and a
    // CurrentTier of 0 would give index -1 with goal 0.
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
