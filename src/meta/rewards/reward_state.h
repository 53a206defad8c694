#pragma once

namespace Brantel::Vovezur {

/// The claim state of a tier of rewards, such as a challenge's or the quest ladder's. The numbers are stored, and a
/// merge keeps the larger; `Claimed` is final.
enum class RewardState { Locked = 0, Unclaimed = 1, Unclaimed_AdSeen = 2, Claimed = 10 };

}  // namespace Brantel::Vovezur
