#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "analytics/analytics_data_event.h"

namespace Brantel::Vovezur {

struct Achievement;
struct CalendarInstanceData;
struct ChallengeInstanceData;
struct CollectionInstanceData;
struct CollectionItemInstance;
struct MissionEntry;
struct ProgressRewardInstanceData;
struct QuestObjectiveEntry;
struct RewardTierData;
class SeasonHunt;
enum class CalendarClaimMethod;
enum class SharedFeaturePlacementType;

/// How a reward was taken: as it stood, with an ad that was required, with an optional ad accepted or declined, or
/// paid. Sent as its number.
enum class SharedFeatureClaimType { Default, ForcedAd, AdOptional_Accepted, AdOptional_Declined, ForcePaid };
/// What a feature's requirement counts. Sent as its name.
enum class SharedFeatureRequirementType { Coins, Points, Tokens, Percent, Sneakers, CollectionPoints };
/// How a season hunt tier became available.
enum class SharedUnlockType { TokenPickups, Keys };

/// The mobile SDK's events of every meta feature that unlocks or hands out rewards: "feature_rw_unlock" when a reward
/// becomes available, "feature_rw_claim" when it is taken and "feature_optin" when the player joins. Each feature's
/// subclass has static factories that build a new record for each send from small chainable steps, so that all
/// features agree on key order and on where their values come from. Every step that takes a tier count sends it minus
/// one: "tiers" is the index of the last tier. Main thread.
class SharedFeatureBaseEvent : public AnalyticsDataEvent {
public:
    static constexpr auto NameUnlocked = "feature_rw_unlock";
    static constexpr auto NameClaimed = "feature_rw_claim";
    static constexpr auto FeatureOptIn = "feature_optin";
    static constexpr auto FeatureIdKey = "feature_id";
    static constexpr auto FeatureSubIdKey = "feature_sub_id";
    static constexpr auto Location = "location";
    static constexpr auto RequirementType = "req_type";
    static constexpr auto RequirementReachValue = "req_reach_val";
    static constexpr auto RequirementValue = "req_val";
    static constexpr auto RequirementCondition = "req_condition";
    static constexpr auto ScoreMultiplier = "score_multiplier";
    static constexpr auto ClaimType = "claim_type";
    static constexpr auto UnlockType = "unlock_type";
    static constexpr auto Tiers = "tiers";
    static constexpr auto TierNo = "tier_no";

    using AnalyticsDataEvent::AnalyticsDataEvent;

    /// The feature, its sub id and the location, then the current season hunt's id (null without one) and the
    /// player's game counter.
    SharedFeatureBaseEvent& WithDefaultParameters(const std::string& featureId, const std::string& subFeatureId,
                                                  const std::string& location);
    /// The permanent score multiplier and the run number.
    SharedFeatureBaseEvent& WithRunInfo(int32_t runNumber);
    SharedFeatureBaseEvent& WithClaimInfo(SharedFeatureClaimType claimType, int32_t tiers, int32_t tier,
                                          SharedFeaturePlacementType placement);
    SharedFeatureBaseEvent& WithClaimInfo(SharedFeatureClaimType claimType, SharedFeaturePlacementType placement);
    SharedFeatureBaseEvent& WithUnlockInfo(const std::string& unlockType, int32_t tiers, int32_t tier,
                                           SharedFeaturePlacementType placement);
    SharedFeatureBaseEvent& WithUnlockInfo(int32_t tiers, int32_t tier, SharedFeaturePlacementType placement);
    SharedFeatureBaseEvent& WithUnlockInfo(const std::string& unlockType, int32_t tiers, int32_t tier);
    SharedFeatureBaseEvent& WithUnlockInfo(SharedFeaturePlacementType placement);
    SharedFeatureBaseEvent& WithRequirements(SharedFeatureRequirementType type, int64_t reachedValue,
                                             int32_t requirementValue);
    SharedFeatureBaseEvent& WithRequirements(SharedFeatureRequirementType type, int64_t reachedValue,
                                             int32_t requirementValue, const std::string& requirementCondition);
    SharedFeatureBaseEvent& WithRequirements(const std::string& type, int64_t reachedValue, int32_t requirementValue,
                                             const std::string& requirementCondition);
    SharedFeatureBaseEvent& WithOptinInfo(const std::string& featureId, const std::string& subFeatureId,
                                          const std::string& location, int32_t tiers);

    // Schema pieces for the subclasses.
    static void AddDefaultParametersValidators(AnalyticsDataEventValidator& validator);
    static void AddRunParametersValidators(AnalyticsDataEventValidator& validator);
    static void AddClaimParametersValidators(AnalyticsDataEventValidator& validator);
    static void AddRequirementsParametersValidators(AnalyticsDataEventValidator& validator);
    static void AddOptInParametersValidators(AnalyticsDataEventValidator& validator);

protected:
    bool IsOptIn() const { return Name == FeatureOptIn; }
    /// Default, run, claim and requirements; the opt-in piece alone for an opt-in.
    void ConfigureFeatureValidator(AnalyticsDataEventValidator& validator) const;
};

/// "dailyLogin": a calendar's day or mega reward claimed.
class CalendarSharedEvent final : public SharedFeatureBaseEvent {
public:
    static constexpr auto FeatureId = "dailyLogin";
    static constexpr int32_t MegaRewardTier = 999;

    using SharedFeatureBaseEvent::SharedFeatureBaseEvent;
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

    static std::unique_ptr<CalendarSharedEvent> AsClaim(const CalendarInstanceData& calendar,
                                                        CalendarClaimMethod claimMethod, int32_t tierIndex);
    /// Its tier is always `MegaRewardTier`.
    static std::unique_ptr<CalendarSharedEvent> AsMegaRewardClaim(const CalendarInstanceData& calendar,
                                                                  CalendarClaimMethod claimMethod);
    static SharedFeatureClaimType GetClaimType(CalendarClaimMethod claimMethod);
};

class ChallengesSharedEvent : public SharedFeatureBaseEvent {
public:
    using SharedFeatureBaseEvent::SharedFeatureBaseEvent;
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

    static std::unique_ptr<ChallengesSharedEvent> AsClaim(const ChallengeInstanceData& challenge,
                                                          const RewardTierData& tier, int32_t tierIndex,
                                                          int32_t runNumber);
    static std::unique_ptr<ChallengesSharedEvent> AsUnlock(const ChallengeInstanceData& challenge,
                                                           const RewardTierData& tier, int32_t tierIndex,
                                                           int32_t runNumber);
    static std::unique_ptr<ChallengesSharedEvent> AsOptin(const ChallengeInstanceData& challenge);
    /// A tier that must be claimed with an ad is `ForcedAd`; one with an optional ad says whether the player took it.
    static SharedFeatureClaimType GetClaimType(const RewardTierData& tier);
    /// Coins for the coin challenges, points for every other.
    static SharedFeatureRequirementType GetRequirementType(const ChallengeInstanceData& challenge);

protected:
    void AddChallengeRequirements(const ChallengeInstanceData& challenge, const RewardTierData& tier);
};

/// The elite part of a challenge, under its own id.
class EliteChallengesSharedEvent final : public ChallengesSharedEvent {
public:
    using ChallengesSharedEvent::ChallengesSharedEvent;

    /// The challenge must have joined its elite part.
    static std::unique_ptr<EliteChallengesSharedEvent> AsClaim(const ChallengeInstanceData& challenge,
                                                               const RewardTierData& tier, int32_t tierIndex,
                                                               int32_t runNumber);
    /// No tiers: joining is the unlock.
    static std::unique_ptr<EliteChallengesSharedEvent> AsUnlock(const ChallengeInstanceData& challenge,
                                                                const RewardTierData& tier, int32_t runNumber);
};

class CollectionsSharedEvent final : public SharedFeatureBaseEvent {
public:
    static constexpr auto FeatureName = "collection";

    using SharedFeatureBaseEvent::SharedFeatureBaseEvent;
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

    static std::unique_ptr<CollectionsSharedEvent> AsClaim(const CollectionInstanceData& collection,
                                                           int32_t upgradeIndex, int32_t upgradeCount,
                                                           int32_t runNumber);
    static std::unique_ptr<CollectionsSharedEvent> AsUnlocked(const CollectionInstanceData& collection,
                                                              int32_t upgradeIndex, int32_t upgradeCount,
                                                              int32_t runNumber);
    static std::unique_ptr<CollectionsSharedEvent> AsItemClaim(const std::string& collectionId,
                                                               const CollectionItemInstance& item, int32_t runNumber);
    static std::unique_ptr<CollectionsSharedEvent> AsItemUnlocked(const std::string& collectionId,
                                                                  const std::string& outfitId, int32_t runNumber);
};

class CollectionsMeterSharedEvent final : public SharedFeatureBaseEvent {
public:
    static constexpr auto FeatureName = "collectionMeter";
    static constexpr auto SubFeatureId = "default";

    using SharedFeatureBaseEvent::SharedFeatureBaseEvent;
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

    static std::unique_ptr<CollectionsMeterSharedEvent> AsClaim(int32_t tierIndex, int32_t tiers, int32_t points,
                                                                int32_t requiredPoints, int32_t runNumber);
    static std::unique_ptr<CollectionsMeterSharedEvent> AsUnlocked(int32_t tierIndex, int32_t tiers, int32_t points,
                                                                   int32_t requiredPoints, int32_t runNumber);
};

/// An ad meter filled, or its reward taken.
class AdMeterSharedEvent final : public SharedFeatureBaseEvent {
public:
    static constexpr auto AdMeterFeatureID = "ad_meter";

    using SharedFeatureBaseEvent::SharedFeatureBaseEvent;
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

    static std::unique_ptr<AdMeterSharedEvent> AsUnlock(const std::string& meterId);
    static std::unique_ptr<AdMeterSharedEvent> AsClaim(const std::string& meterId);
    /// Logs the unlock or the claim for the mobile SDK and, under "analytics_feature_events", posts the own
    /// pipeline's event with the same default information.
    static void Report(const std::string& meterId, bool claimed);
};

class SeasonHuntSharedEvent final : public SharedFeatureBaseEvent {
public:
    static constexpr auto FeatureId = "seasonHunt";

    using SharedFeatureBaseEvent::SharedFeatureBaseEvent;
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

    static std::unique_ptr<SeasonHuntSharedEvent> AsUnlock(const SeasonHunt& hunt, int32_t tierIndex, int32_t runNumber,
                                                           bool unlockedWithKeys);
    static std::unique_ptr<SeasonHuntSharedEvent> AsClaim(const SeasonHunt& hunt, int32_t tierIndex, int32_t runNumber);
    /// "Keys" for a skipped tier, "TokenPickups" for one reached by tokens.
    static std::string GetUnlockType(bool unlockedWithKeys);
};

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
