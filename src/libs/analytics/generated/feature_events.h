/*
 * Types the events around features, their tiers and rewards, and the player's level. The three
 * feature classes share feature_id, feature_sub_id and season_id, which lets an opt-in, an unlock
 * and a claim for one feature be matched. Each filled object goes to its own post, which adds the
 * event name.
 */
#pragma once

#include "libs/analytics/event_parameters.h"
#include "libs/analytics/parameter_accessors.h"

/// Features and levels: opting in, rewards unlocked and claimed, and the player's level. A parameter that is not set is
/// absent from the event.
namespace Brantel::Analytics::Generated {

namespace AnalyticsGeneratedConstants {

inline constexpr auto FeatureOptin = "feature_optin";
inline constexpr auto FeatureRwClaim = "feature_rw_claim";
inline constexpr auto FeatureRwUnlock = "feature_rw_unlock";
inline constexpr auto LevelUp = "level_up";

}  // namespace AnalyticsGeneratedConstants

// Has the tiers count but no tier_no, as opting in concerns the whole feature and not one tier.
class FeatureOptinParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(FeatureId, "feature_id")
    BRANTEL_TEXT_PARAMETER(FeatureSubId, "feature_sub_id")
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_INT_PARAMETER(Tiers, "tiers")
    BRANTEL_INT_PARAMETER(Level, "level")
    BRANTEL_TEXT_PARAMETER(SeasonId, "season_id")
};

// Shares thirteen of its fourteen keys with FeatureRwUnlockParameters; the odd one is claim_type,
// an integer.
class FeatureRwClaimParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(FeatureId, "feature_id")
    BRANTEL_TEXT_PARAMETER(FeatureSubId, "feature_sub_id")
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_INT_PARAMETER(TierNo, "tier_no")
    BRANTEL_INT_PARAMETER(Tiers, "tiers")
    BRANTEL_TEXT_PARAMETER(ReqType, "req_type")
    BRANTEL_TEXT_PARAMETER(ReqCondition, "req_condition")
    BRANTEL_INT_PARAMETER(ReqVal, "req_val")
    BRANTEL_INT_PARAMETER(ReqReachVal, "req_reach_val")
    BRANTEL_INT_PARAMETER(ClaimType, "claim_type")
    BRANTEL_INT_PARAMETER(Level, "level")
    BRANTEL_INT_PARAMETER(GameNo, "game_no")
    BRANTEL_INT_PARAMETER(RunNo, "run_no")
    BRANTEL_TEXT_PARAMETER(SeasonId, "season_id")
};

// Mirrors the claim class, but its own key, unlock_type, is text where claim_type is an integer. A
// key added to one class is not added to the other.
class FeatureRwUnlockParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(FeatureId, "feature_id")
    BRANTEL_TEXT_PARAMETER(FeatureSubId, "feature_sub_id")
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_INT_PARAMETER(TierNo, "tier_no")
    BRANTEL_INT_PARAMETER(Tiers, "tiers")
    BRANTEL_TEXT_PARAMETER(ReqType, "req_type")
    BRANTEL_TEXT_PARAMETER(ReqCondition, "req_condition")
    BRANTEL_INT_PARAMETER(ReqVal, "req_val")
    BRANTEL_INT_PARAMETER(ReqReachVal, "req_reach_val")
    BRANTEL_TEXT_PARAMETER(UnlockType, "unlock_type")
    BRANTEL_INT_PARAMETER(Level, "level")
    BRANTEL_INT_PARAMETER(GameNo, "game_no")
    BRANTEL_INT_PARAMETER(RunNo, "run_no")
    BRANTEL_TEXT_PARAMETER(SeasonId, "season_id")
};

// With level set to 7 and location left unset, the event is level_up with level 7 and no location
// key.
class LevelUpParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_INT_PARAMETER(Level, "level")
};

namespace AnalyticsPostEventHelper {

void PostFeatureOptinEvent(const FeatureOptinParameters& parameters);
void PostFeatureRwClaimEvent(const FeatureRwClaimParameters& parameters);
void PostFeatureRwUnlockEvent(const FeatureRwUnlockParameters& parameters);
void PostLevelUpEvent(const LevelUpParameters& parameters);

}  // namespace AnalyticsPostEventHelper

}  // namespace Brantel::Analytics::Generated
