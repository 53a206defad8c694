#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class Power;
class PowerConfig;

/// Owns the powers of a run, and the rules by which they pause one another.
class PowerSystem {
public:
    using PowerCallback = std::function<void(Power&)>;

    virtual ~PowerSystem() = default;

    /// Replaces any power of the same id. It starts at once, unless it is one that waits for a double tap.
    virtual void AddPower(const Shared<PowerConfig>& config, const PowerCallback& afterInitialize = {}) = 0;
    /// Starts, or restarts, the power of that id if there is one. The tier is taken for callers that know it; the
    /// config already is the power at its tier, so it changes nothing.
    virtual void ActivateOrAddPower(const Shared<PowerConfig>& config, const PowerCallback& afterInitialize = {},
                                    int tierIndex = 0) = 0;
    /// Whatever its status; null if there is none.
    virtual Ref<Power> GetPower(std::string_view id) const = 0;
    /// All that have not expired, oldest first.
    virtual std::span<const Ref<Power>> Powers() const = 0;

    virtual bool IsRegularBoardActive() const = 0;
    virtual bool IsFlightPowerActive() const = 0;
    /// Whatever its status.
    virtual bool IsJetpackPowerActive() const = 0;
    virtual bool IsUsingHeadStart() const = 0;

    virtual void SetDisabledDoubleTap(bool isDisabled) = 0;
    virtual bool CanActivateDoubleTap() const = 0;
    virtual void TriggerDoubleTap() = 0;
    virtual void SetPowerOffCooldown(const Shared<PowerConfig>& config) = 0;

    /// Once in each frame of play, before the boosters.
    virtual void UpdatePowers() = 0;
    /// The boards stay, ready for use.
    virtual void DeactivateAndRemoveAllPowers() = 0;

    /// A power has started or restarted.
    Event<Ref<Power>> OnPowerActivated;
};

}  // namespace Brantel::Vovezur
