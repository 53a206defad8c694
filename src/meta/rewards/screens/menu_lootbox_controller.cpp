/*
 * Passes squeeze, open and speed-up requests to the box model's animator as two triggers and a
 * playback speed; without an animator each request does nothing, so callers need not test for one.
 */
#include "meta/rewards/screens/menu_lootbox_controller.h"

#include "platform/animation/animator.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(MenuLootboxController) {
    FIELD(_animator);
    FIELD(_animatorBoostSpeed);
    FIELD(_hasStars);
    METHOD(OverrideOnSpeedup);
}

void MenuLootboxController::SqueezeBox() {
    if (_animator) _animator->SetTrigger(kSqueezeTrigger);
}

void MenuLootboxController::OpenBox() {
    if (_animator) _animator->SetTrigger(kOpenTrigger);
}

void MenuLootboxController::OverrideOnSpeedup() {
    if (_animator) _animator->SetSpeed(_animatorBoostSpeed);
}

}  // namespace Brantel::Vovezur
