/*
 * Copies feature data into the generated parameter sets for unlock, claim and opt-in events. The
 * public overloads for unlock and claim forward to shared templates, so the two sets are filled
 * alike, while season, game number and level of those sets are read from AnalyticsValues at the
 * moment of the call. Tier counts are turned into the index of the last tier on the way. Nothing
 * is posted here; the caller does that once its blocks are filled.
 */
#include "analytics/features/feature_event_extensions.h"

#include "analytics/analytics_values.h"
#include "libs/analytics/generated/feature_events.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur::AnalyticsFeatureEventExtensions {
namespace {

// A template because the unlock and claim sets are separate types that offer the same setters. The
// opt-in set is filled separately by AddOptinInfo.
template <class Set>
void Default(Set& set, const std::string& featureId, const std::string& featureSubId, const std::string& location) {
    set.SetFeatureId(featureId);
    set.SetFeatureSubId(featureSubId);
    set.SetLocation(location);
    set.SetSeasonId(AnalyticsValues::SeasonId());
    set.SetGameNo(AnalyticsValues::GameNumber());
}

template <class Set>
void Run(Set& set, int32_t runNumber) {
    set.SetLevel(AnalyticsValues::Level());
    set.SetRunNo(runNumber);
}

template <class Set>
void Requirements(Set& set, const std::string& type, int32_t reachedValue, int32_t requirementValue) {
    set.SetReqType(type);
    set.SetReqReachVal(reachedValue);
    set.SetReqVal(requirementValue);
}

}  // namespace

void AddDefaultInfo(Unlock& set, const std::string& featureId, const std::string& featureSubId,
                    const std::string& location) {
    Default(set, featureId, featureSubId, location);
}

void AddDefaultInfo(Claim& set, const std::string& featureId, const std::string& featureSubId,
                    const std::string& location) {
    Default(set, featureId, featureSubId, location);
}

void AddRunInfo(Unlock& set, int32_t runNumber) {
    Run(set, runNumber);
}

void AddRunInfo(Claim& set, int32_t runNumber) {
    Run(set, runNumber);
}

void AddUnlockInfo(Unlock& set, int32_t tiers, int32_t tier) {
    // Five tiers are sent as 4, so the last tier's number equals this value. A count of zero is
    // sent as -1.
    set.SetTiers(tiers - 1);
    set.SetTierNo(tier);
}

void AddUnlockInfo(Unlock& set, const std::string& unlockType, int32_t tiers, int32_t tier) {
    set.SetUnlockType(unlockType);
    AddUnlockInfo(set, tiers, tier);
}

// Subtracts one from the count just as AddUnlockInfo does, and both must change together to keep
// unlock and claim comparable.
void AddClaimInfo(Claim& set, SharedFeatureClaimType claimType, int32_t tiers, int32_t tier) {
    AddClaimInfo(set, claimType);
    set.SetTiers(tiers - 1);
    set.SetTierNo(tier);
}

void AddClaimInfo(Claim& set, SharedFeatureClaimType claimType) {
    // Sent as the enum's number, so reordering the enumerators changes the meaning of the reported
    // values. Requirement types go out as text from EnumName instead.
    set.SetClaimType(static_cast<int32_t>(claimType));
}

void AddRequirementsInfo(Unlock& set, SharedFeatureRequirementType type, int32_t reachedValue,
                         int32_t requirementValue) {
    Requirements(set, EnumName(type), reachedValue, requirementValue);
}

void AddRequirementsInfo(Claim& set, SharedFeatureRequirementType type, int32_t reachedValue,
                         int32_t requirementValue) {
    Requirements(set, EnumName(type), reachedValue, requirementValue);
}

void AddRequirementsInfo(Unlock& set, const std::string& requirementType, int64_t reachedValue,
                         int32_t requirementValue, const std::string& requirementCondition) {
    // Narrowed to fit the setter: 4294967301, which is 2^32 + 5, arrives as 5.
    Requirements(set, requirementType, static_cast<int32_t>(reachedValue), requirementValue);
    set.SetReqCondition(requirementCondition);
}

void AddRequirementsInfo(Claim& set, const std::string& requirementType, int64_t reachedValue, int32_t requirementValue,
                         const std::string& requirementCondition) {
    Requirements(set, requirementType, static_cast<int32_t>(reachedValue), requirementValue);
    set.SetReqCondition(requirementCondition);
}

// Leaves type, reached value and condition untouched, so values from an earlier requirements call
// stay in the set.
void AddRequirementsInfo(Unlock& set, int32_t goal) {
    set.SetReqVal(goal);
}

void AddRequirementsInfo(Claim& set, int32_t goal) {
    set.SetReqVal(goal);
}

// Takes season and level from the caller rather than from AnalyticsValues, and sets no game
// number. An empty seasonId is handed on as an empty optional.
void AddOptinInfo(Optin& set, const std::string& featureId, const std::string& subFeatureId,
                  const std::string& location, const std::optional<std::string>& seasonId, int32_t tiers,
                  int32_t level) {
    set.SetFeatureId(featureId);
    set.SetFeatureSubId(subFeatureId);
    set.SetLocation(location);
    set.SetSeasonId(seasonId);
    set.SetTiers(tiers - 1);
    set.SetLevel(level);
}

}  // namespace Brantel::Vovezur::AnalyticsFeatureEventExtensions
