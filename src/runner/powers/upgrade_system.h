#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/systems/scene_systems.h"

namespace Brantel::Vovezur {

class PowerConfig;
class PowerConfigSet;

/// The power-ups that the player can upgrade.
enum class PowerConfigType { Jetpack, SuperSneakers, Magnet, DoubleScore };

/// The configs of one power-up by upgrade level, and its id in the profile.
struct PowerUpUpgradeSet {
    std::string PowerupId;
    Shared<Vovezur::PowerConfigSet> PowerConfigSet;
};

class MainUpgradeSystemData : public Component {
public:
    /// In the order of `PowerConfigType`.
    std::array<const PowerUpUpgradeSet*, 4> AllUpgradeSets() const {
        return {&JetpackUpgradeSet, &SuperSneakersUpgradeSet, &MagnetUpgradeSet, &DoubleScoreUpgradeSet};
    }

    PowerUpUpgradeSet JetpackUpgradeSet;
    PowerUpUpgradeSet SuperSneakersUpgradeSet;
    PowerUpUpgradeSet MagnetUpgradeSet;
    PowerUpUpgradeSet DoubleScoreUpgradeSet;
};

/// Turns the player's upgrade levels into the configs of the powers that pickups start.
class UpgradeSystem {
public:
    virtual ~UpgradeSystem() = default;

    /// The config of the player's level; null for a type that has no set.
    virtual Shared<PowerConfig> GetPower(PowerConfigType type) const = 0;
    /// Null if no set has that id.
    virtual Shared<PowerConfigSet> GetPowerConfigSet(std::string_view powerupId) const = 0;
    /// 0 for a power-up that was never upgraded.
    virtual int GetPowerLevel(std::string_view powerupId) const = 0;
};

class MainUpgradeSystem final : public DataThemeSystem<MainUpgradeSystemData, UpgradeSystem>, public UpgradeSystem {
public:
    Shared<PowerConfig> GetPower(PowerConfigType type) const override;
    Shared<PowerConfigSet> GetPowerConfigSet(std::string_view powerupId) const override;
    int GetPowerLevel(std::string_view powerupId) const override;
};

}  // namespace Brantel::Vovezur
