/*
 * Puts the parameters that reward features share into an event record, one group of keys per
 * chained step, and declares matching schema groups for checking it. A subclass factory makes a
 * record under one of the three event names and calls the steps it needs; each step appends to
 * that record and returns it. The subclass's ConfigureValidator then picks the schema groups for
 * the same keys. The two halves must change together: a key made mandatory in a group has to be
 * added by the steps of the events that use that group.
 */
#include "analytics/features/shared_feature_base_event.h"

#include <fmt/core.h>

#include "analytics/analytics_manager.h"
#include "analytics/analytics_values.h"
#include "app/app_managers.h"
#include "meta/progress/missions/missions_model.h"
#include "platform/base/describe.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {
namespace {

// Bounds for score_multiplier, checked by both the run and the opt-in schema. The value comes from
// AnalyticsValues::Level(), so they must cover its range.
constexpr int32_t kMinScoreMultiplier = 1;

constexpr int32_t kMaxScoreMultiplier = 39;

AnalyticsDataEventValidator::Validators MultiplierRange() {
    return {std::make_shared<PropertyValidatorBetween>(kMinScoreMultiplier, kMaxScoreMultiplier)};
}

}  // namespace

DESCRIBE_ENUM(SharedFeatureClaimType, Default, ForcedAd, AdOptional_Accepted, AdOptional_Declined, ForcePaid);

// Requirement types are sent by name through EnumName, so renaming an enumerator changes the
// req_type text.
DESCRIBE_ENUM(SharedFeatureRequirementType, Coins, Points, Tokens, Percent, Sneakers, CollectionPoints);

DESCRIBE_ENUM(SharedUnlockType, TokenPickups, Keys);

// Caps the size before the cast, so 3,000,000,000 becomes 2,147,483,647 and not a negative count.
int32_t SharedFeatureBaseEvent::Count(std::size_t size) {
    return static_cast<int32_t>(std::min<std::size_t>(size, INT32_MAX));
}

// Building steps.

SharedFeatureBaseEvent& SharedFeatureBaseEvent::WithDefaultParameters(const std::string& featureId,
                                                                      const std::string& subFeatureId,
                                                                      const std::string& location) {
    AddParameter(FeatureIdKey, featureId);
    AddParameter(FeatureSubIdKey, subFeatureId);
    AddParameter(Location, location);
    // The key is added even when there is no season hunt and the value is null, since the schema
    // requires its presence but accepts null.
    AddParameter(SeasonId, AnalyticsValues::SeasonId());
    AddParameter(GameNumber, AnalyticsValues::GameNumber());
    return *this;
}

SharedFeatureBaseEvent& SharedFeatureBaseEvent::WithRunInfo(int32_t runNumber) {
    AddParameter(ScoreMultiplier, AnalyticsValues::Level());
    AddParameter(RunNumber, runNumber);
    return *this;
}

SharedFeatureBaseEvent& SharedFeatureBaseEvent::WithClaimInfo(SharedFeatureClaimType claimType, int32_t tiers,
                                                              int32_t tier, SharedFeaturePlacementType placement) {
    // Sent as the enumerator's position, from Default as 0 to ForcePaid as 4, so reordering the
    // enum would change the meaning of the numbers.
    AddParameter(ClaimType, static_cast<int32_t>(claimType));
    // Turns a count into the index of the last tier: 5 sends 4, and 0 sends -1.
    AddParameter(Tiers, tiers - 1);
    AddParameter(TierNo, tier);
    AddParameter(Placement, static_cast<int32_t>(placement));
    return *this;
}

// Adds neither tiers nor tier_no, for rewards without tiers; the claim schema lets both be absent.
SharedFeatureBaseEvent& SharedFeatureBaseEvent::WithClaimInfo(SharedFeatureClaimType claimType,
                                                              SharedFeaturePlacementType placement) {
    AddParameter(ClaimType, static_cast<int32_t>(claimType));
    AddParameter(Placement, static_cast<int32_t>(placement));
    return *this;
}

SharedFeatureBaseEvent& SharedFeatureBaseEvent::WithUnlockInfo(const std::string& unlockType, int32_t tiers,
                                                               int32_t tier, SharedFeaturePlacementType placement) {
    // unlock_type goes in ahead of the tier keys, which the overload without a type then adds.
    AddParameter(UnlockType, unlockType);
    return WithUnlockInfo(tiers, tier, placement);
}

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

// The reached value is 64 bits wide and declared Long in the schema, while the goal is 32 bits and
// declared Int; argument types and schema kinds have to stay paired.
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
    // The id keys are added here instead of through WithDefaultParameters because an opt-in
    // carries neither a game number nor a run number.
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
    // Of the two flags of Add, the first makes the key mandatory and the second lets its value be
    // null.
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

void SharedFeatureBaseEvent::AddClaimParametersValidators(AnalyticsDataEventValidator& validator) {
    // This piece serves unlocks as well as claims, so none of its keys is mandatory: a claim lacks
    // unlock_type and an unlock lacks claim_type.
    validator.Add(ClaimType, PropertyKind::Int, false, false)
        .Add(UnlockType, PropertyKind::Text, false, false)
        .Add(Tiers, PropertyKind::Int, false, true)
        .Add(TierNo, PropertyKind::Int, false, true)
        .Add(Placement, PropertyKind::Int, false, false);
}

void SharedFeatureBaseEvent::AddRequirementsParametersValidators(AnalyticsDataEventValidator& validator) {
    validator.AddMandatoryNonNull(RequirementType, PropertyKind::Text)
        .AddMandatoryNonNull(RequirementReachValue, PropertyKind::Long)
        .AddMandatoryNonNull(RequirementValue, PropertyKind::Int)
        .Add(RequirementCondition, PropertyKind::Text, false, false);
}

void SharedFeatureBaseEvent::AddOptInParametersValidators(AnalyticsDataEventValidator& validator) {
    validator.AddMandatoryNonNull(FeatureIdKey, PropertyKind::Text)
        .AddMandatoryNonNull(FeatureSubIdKey, PropertyKind::Text)
        .AddMandatoryNonNull(Location, PropertyKind::Text)
        .Add(SeasonId, PropertyKind::Text, true, true)
        .AddMandatoryNonNull(Tiers, PropertyKind::Int)
        .AddMandatoryNonNull(ScoreMultiplier, PropertyKind::Int, MultiplierRange());
}

void SharedFeatureBaseEvent::ConfigureFeatureValidator(AnalyticsDataEventValidator& validator) const {
    // Opt-in records lack the game number, the run number and the requirements, all mandatory in
    // the pieces below, so they must leave before those are added.
    if (IsOptIn()) {
        AddOptInParametersValidators(validator);
        return;
    }
    AddDefaultParametersValidators(validator);
    AddRunParametersValidators(validator);
    AddClaimParametersValidators(validator);
    AddRequirementsParametersValidators(validator);
}

}  // namespace Brantel::Vovezur
