/*
 * Describes rewards with fallbacks, and the global fallbacks by type, for the JSON data, and
 * prints a reward together with its own fallback.
 */
#include "meta/rewards/reward_with_fallback.h"

#include "json/field_flag_attributes.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(GlobalFallbackRewardType, Flat, Ratio);

DESCRIBE(RewardWithFallback) {
    FIELD(Reward, "reward", kRequired, kForceSerialize);
    FIELD(FallbackReward, "fallbackReward");
    FIELD(TimeSlot, "timeslot", TypedKeyReferenceAttribute(TypeOf<TimeSlotData>()));
}

DESCRIBE(GlobalFallbackReward) {
    FIELD(Type, "type", kEnumAsString, kRequired);
    FIELD(Amount, "amount", kRequired);
    FIELD(Reward, "reward", kRequired);
}

DESCRIBE(GlobalFallbackEntry) {
    FIELD(Default, "default", kRequired, kForceSerialize);
    FIELD(CustomIds, "customIds", kForceSerialize);
}

// Without a fallback, the reward's text stands alone. A missing reward prints as empty text, so
// with a fallback the result starts with " - ". Each part already contains that separator, so the
// text is for reading and not for parsing.
std::string RewardWithFallback::ToString() const {
    const std::string reward = Reward ? Reward->ToString() : std::string();
    return FallbackReward ? Format("{0} - {1}", reward, FallbackReward->ToString()) : reward;
}

}  // namespace Brantel::Vovezur
