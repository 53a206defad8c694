#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analytics/features/shared_feature_base_event.h"

namespace Brantel::Analytics::Generated {
class FeatureOptinParameters;
class FeatureRwClaimParameters;
class FeatureRwUnlockParameters;
}  // namespace Brantel::Analytics::Generated

namespace Brantel::Vovezur {

/// The blocks in which every meta feature fills its "feature_rw_unlock", "feature_rw_claim" and "feature_optin"
/// events of the own pipeline, so that all features agree on where their values come from. A handler applies them in
/// the order default, run, unlock or claim or opt-in, requirements; a later block replaces a key that an earlier one
/// set. "tiers" always carries the index of the last tier (the count minus one), "tier_no" the caller's zero-based
/// tier. Main thread.
namespace AnalyticsFeatureEventExtensions {

using Unlock = Brantel::Analytics::Generated::FeatureRwUnlockParameters;
using Claim = Brantel::Analytics::Generated::FeatureRwClaimParameters;
using Optin = Brantel::Analytics::Generated::FeatureOptinParameters;

/// The feature, sub id and location, the running season hunt's id (null without one) and the game counter.
void AddDefaultInfo(Unlock& set, const std::string& featureId, const std::string& featureSubId,
                    const std::string& location);
void AddDefaultInfo(Claim& set, const std::string& featureId, const std::string& featureSubId,
                    const std::string& location);
/// The permanent score multiplier as "level", and the run number.
void AddRunInfo(Unlock& set, int32_t runNumber);
void AddRunInfo(Claim& set, int32_t runNumber);
void AddUnlockInfo(Unlock& set, int32_t tiers, int32_t tier);
void AddUnlockInfo(Unlock& set, const std::string& unlockType, int32_t tiers, int32_t tier);
void AddClaimInfo(Claim& set, SharedFeatureClaimType claimType, int32_t tiers, int32_t tier);
void AddClaimInfo(Claim& set, SharedFeatureClaimType claimType);
void AddRequirementsInfo(Unlock& set, SharedFeatureRequirementType type, int32_t reachedValue,
                         int32_t requirementValue);
void AddRequirementsInfo(Claim& set, SharedFeatureRequirementType type, int32_t reachedValue, int32_t requirementValue);
/// A reached value beyond 32 bits keeps its low bits.
void AddRequirementsInfo(Unlock& set, const std::string& requirementType, int64_t reachedValue,
                         int32_t requirementValue, const std::string& requirementCondition);
void AddRequirementsInfo(Claim& set, const std::string& requirementType, int64_t reachedValue, int32_t requirementValue,
                         const std::string& requirementCondition);
/// "req_val" alone.
void AddRequirementsInfo(Unlock& set, int32_t goal);
void AddRequirementsInfo(Claim& set, int32_t goal);
void AddOptinInfo(Optin& set, const std::string& featureId, const std::string& subFeatureId,
                  const std::string& location, const std::optional<std::string>& seasonId, int32_t tiers,
                  int32_t level);

}  // namespace AnalyticsFeatureEventExtensions

}  // namespace Brantel::Vovezur
