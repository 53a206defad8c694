#pragma once

#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "runner/powers/power.h"
#include "runner/powers/power_type.h"

namespace Brantel::Vovezur {

class PowerConfigSet;

/// Flags by which a board's own powers hold the power-ups that do the same.
enum class RuntimePowerPauseFlags { None = 0, SuperJump = 2, DoubleJump = 4 };

/// A power at one level: its times and effects, which content sets, and the fixed facts of its kind.
class PowerConfig : public ConfigAsset {
public:
    Vovezur::PowerType PowerType() const { return _kind.Type; }
    /// The power system holds at most one power of each id.
    std::string_view PowerId() const { return _kind.Id; }
    Power::DurationType DurationType() const { return _kind.Duration; }
    Power::ActivationType ActivationType() const { return _kind.Activation; }
    bool PausedByHeadstart() const { return _kind.PausedByHeadstart; }
    RuntimePowerPauseFlags RuntimePausedBy() const { return _kind.RuntimePausedBy; }
    virtual RuntimePowerPauseFlags RuntimePausing() const { return RuntimePowerPauseFlags::None; }
    bool PausesEffectWhenTimerIsPaused() const { return _kind.PausesEffects; }
    /// By the list or by the flags.
    bool IsPausedBy(const PowerConfig& other) const;

    void DispatchOnActivated() const;
    void DispatchOnRestarted() const;
    void DispatchOnDeactivated() const;
    virtual void DispatchOnExpired() const;

    /// In seconds.
    float BaseDuration = 10;
    float BaseCooldown = 10;
    std::vector<Ref<PowerEffect>> EffectPrefabs;
    Shared<PowerConfigSet> PausedBySet;
    /// Built when the asset is loaded.
    std::vector<Shared<PowerConfig>> PausedBy;

protected:
    struct Kind {
        Vovezur::PowerType Type;
        std::string_view Id;
        Power::DurationType Duration = Power::DurationType::ExpireAfterDuration;
        Power::ActivationType Activation = Power::ActivationType::Immediate;
        bool PausedByHeadstart = false;
        RuntimePowerPauseFlags RuntimePausedBy = RuntimePowerPauseFlags::None;
        bool PausesEffects = true;
    };

    explicit PowerConfig(Kind kind) : _kind(kind) {}

    virtual std::vector<Shared<PowerConfig>> BuildPausedBy() const;

private:
    void OnLoaded() override { PausedBy = BuildPausedBy(); }

    Kind _kind;
};

/// The configs of one power by upgrade level, or any list of configs.
class PowerConfigSet : public ConfigAsset {
public:
    const std::vector<Shared<PowerConfig>>& Powers() const { return _powerLevels; }
    /// A level out of range gets the nearest. Throws if the set is empty.
    const Shared<PowerConfig>& GetPowerAtLevel(int level) const;

private:
    DESCRIBED(PowerConfigSet);

    std::vector<Shared<PowerConfig>> _powerLevels;
};

struct WeightedPowerConfig {
    Shared<Vovezur::PowerConfig> PowerConfig;
    int Weight = 0;
};

}  // namespace Brantel::Vovezur
