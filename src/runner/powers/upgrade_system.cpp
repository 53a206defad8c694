/*
 * Looks up the config of a power-up at the level stored in the player's profile. `GetPower` finds
 * the upgrade set by type, asks `GetPowerLevel` for the level under the set's id, and takes that
 * level's config from the set.
 */
#include "runner/powers/upgrade_system.h"

#include "app/app_managers.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "platform/base/describe.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/powers/power_config.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(PowerConfigType, Jetpack, SuperSneakers, Magnet, DoubleScore);

DESCRIBE(PowerUpUpgradeSet) {
    FIELD(PowerupId);
    FIELD(PowerConfigSet);
}

DESCRIBE(MainUpgradeSystemData) {
    FIELD(JetpackUpgradeSet);
    FIELD(SuperSneakersUpgradeSet);
    FIELD(MagnetUpgradeSet);
    FIELD(DoubleScoreUpgradeSet);
}

Shared<PowerConfig> MainUpgradeSystem::GetPower(PowerConfigType type) const {
    const auto sets = _data->AllUpgradeSets();
    // The enum value is the position in `AllUpgradeSets`: `Magnet` is 2 and so finds the third
    // set. Reordering either one alone would hand out another power's config.
    const auto index = static_cast<size_t>(type);
    if (index >= sets.size() || !sets[index]->PowerConfigSet) return nullptr;
    const PowerUpUpgradeSet& set = *sets[index];
    return set.PowerConfigSet->GetPowerAtLevel(GetPowerLevel(set.PowerupId));
}

Shared<PowerConfigSet> MainUpgradeSystem::GetPowerConfigSet(std::string_view powerupId) const {
    for (const PowerUpUpgradeSet* set : _data->AllUpgradeSets()) {
        if (set->PowerupId == powerupId) return set->PowerConfigSet;
    }
    return nullptr;
}

// Without a profile or its upgrades the level is 0, so pickups still get a config lookup.
int MainUpgradeSystem::GetPowerLevel(std::string_view powerupId) const {
    const Shared<ProfileModel> profile = AppManagers::Profiles().Current();
    return profile && profile->Upgrades ? profile->Upgrades->GetPowerupLevel(powerupId) : 0;
}

}  // namespace Brantel::Vovezur
