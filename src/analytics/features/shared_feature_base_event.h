#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "analytics/analytics_data_event.h"
#include "analytics/analytics_data_event_validator.h"

namespace Brantel::Vovezur {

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
    /// A size as an event counts it: at most the largest 32-bit value.
    static int32_t Count(std::size_t size);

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
    template <class Event>
    static std::unique_ptr<Event> Make(const char* name) {
        return std::make_unique<Event>(name);
    }
    bool IsOptIn() const { return Name == FeatureOptIn; }
    /// Default, run, claim and requirements; the opt-in piece alone for an opt-in.
    void ConfigureFeatureValidator(AnalyticsDataEventValidator& validator) const;
};

}  // namespace Brantel::Vovezur
