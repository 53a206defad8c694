#pragma once

#include <cstdint>

namespace Brantel::Vovezur {

/// Progress towards a feature's next reward, counted from the start of the whole track.
class IRewardProgress {
public:
    virtual ~IRewardProgress() = default;
    virtual int64_t AbsoluteProgress() const = 0;
    /// Where the current step began; below `NextRewardTarget`.
    virtual int PreviousRewardTarget() const = 0;
    virtual int NextRewardTarget() const = 0;
    virtual bool HasUnclaimedReward() const = 0;
};

}  // namespace Brantel::Vovezur
