/*
 * Binds an elite challenge to its JSON record, with its unlock rule, its score scaling and its own
 * reward tiers. The unlock type and value are both required because the value has no meaning
 * without the type.
 */
#include "meta/challenges/data/elite_challenge.h"

#include "json/field_flag_attributes.h"
#include "json/validation/required_attribute.h"
#include "meta/challenges/data/reward_tier.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(EliteChallengeUnlockType, Tier, Score, MultipliedScore);

DESCRIBE(EliteChallenge) {
    FIELD(Id, "id", kJsonKey, kRequired, kForceSerialize);
    FIELD(ReviveHint, "reviveHint", kRequired, kForceSerialize);
    // The only optional field here: without it the pointer stays null.
    FIELD(MilestoneDisplayData, "milestone");
    FIELD(UnlockingType, "unlockingType", kEnumAsString, kRequired, kForceSerialize);
    FIELD(UnlockingValue, "unlockingValue", kRequired, kForceSerialize);
    FIELD(RequiredScoreRounding, "requiredScoreRounding", kRequired, kForceSerialize);
    FIELD(RequiredScoreMultiplierMin, "requiredScoreMultiplierMin", kRequired, kForceSerialize);
    FIELD(RequiredScoreMultiplierMax, "requiredScoreMultiplierMax", kRequired, kForceSerialize);
    FIELD(Tiers, "tiers", kRequired, kForceSerialize);
}

}  // namespace Brantel::Vovezur
