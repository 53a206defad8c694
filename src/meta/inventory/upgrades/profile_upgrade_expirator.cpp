/*
 * Adds up frame times and, about once a second, has the profile's upgrades drop whatever has run
 * out by the client's clock.
 */
#include "meta/inventory/upgrades/profile_upgrade_expirator.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/time/vovezur_time.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {

namespace {

constexpr float kSecondsBetweenChecks = 1;

}  // namespace

ProfileUpgradeExpirator::ProfileUpgradeExpirator() : _profile(AppManagers::Profiles().Current()) {}

void ProfileUpgradeExpirator::Update() {
    _elapsedSeconds += VovezurTime::deltaTime;
    if (_elapsedSeconds < kSecondsBetweenChecks) return;
    // Starts again from zero instead of subtracting a second, so one long frame leads to one
    // check.
    _elapsedSeconds = 0;
    if (_profile) _profile->Upgrades->CheckExpired(AppCore::Time().ClientUTCUnixTime());
}

}  // namespace Brantel::Vovezur
