/*
 * Gives the claim states names, in rising order of their numbers.
 */
#include "meta/rewards/reward_state.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(RewardState, Locked, Unclaimed, Unclaimed_AdSeen, Claimed);

}  // namespace Brantel::Vovezur
