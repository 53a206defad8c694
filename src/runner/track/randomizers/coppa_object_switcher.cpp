/*
 * Shows or hides objects by the player's age status, which is asked for anew at each
 * ApplyRandomizer. The generator is left unused, so the route's draws are the same for all
 * players.
 */
#include "runner/track/randomizers/coppa_object_switcher.h"

#include "app/app_managers.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "runner/track/randomizers/scene_object_activation.h"

namespace Brantel::Vovezur {

using namespace SceneObjectActivation;

namespace {

// Without an AppManagers instance the player counts as not of safe age, so the restricted choice
// is the default.
bool IsPlayerOfSafeAge() {
    return AppManagers::HasInstance() && AppManagers::DataProtection().IsOfSafeAge();
}

}  // namespace

DESCRIBE(NonCoppaOnlyChildRandomizer) {}

DESCRIBE(CoppaObjectSwitcher) {
    FIELD(_aboveAge, OptionalReference());
    FIELD(_underAge, OptionalReference());
}

void NonCoppaOnlyChildRandomizer::Initialize() {
    _children = GetObject().Children();
    SetAllActive(_children, false);
}

void NonCoppaOnlyChildRandomizer::ApplyRandomizer(BrantelRandom& /*random*/) {
    // Works on the list cached by Initialize, which must have run before.
    SetAllActive(_children, IsPlayerOfSafeAge());
}

void CoppaObjectSwitcher::ApplyRandomizer(BrantelRandom& /*random*/) {
    const bool safe = IsPlayerOfSafeAge();
    SetActive(_aboveAge, safe);
    SetActive(_underAge, !safe);
}

}  // namespace Brantel::Vovezur
