/*
 * Keeps an effect at the runner's body centre plus an offset, setting its world position anew at
 * each update. The derived class replaces only the anchor, so that x and y stay where the effect
 * was created.
 */
#include "runner/track/effects/theme/theme_effect_follow_player.h"

#include "platform/base/describe.h"
#include "platform/scene/transform.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"

namespace Brantel::Vovezur {

DESCRIBE(ThemeEffectFollowPlayer) {
    FIELD(_offset);
    FIELD(_playEffect);
    FIELD(_stopEffect);
}

void ThemeEffectFollowPlayer::Initialize(Ref<Transform> root) {
    GetObject().SetParent(root);
    UpdateEffect();
}

void ThemeEffectFollowPlayer::UpdateEffect() {
    GetTransform().SetPosition(Anchor(MainCharacterMotor()->WorldBodyCenterPosition()) + _offset);
}

DESCRIBE(ThemeEffectFollowPlayerZOnly) {}

void ThemeEffectFollowPlayerZOnly::Initialize(Ref<Transform> root) {
    // Must be read before the base call, which changes the parent and at once places the effect
    // through Anchor. From (2, 1, 0), a body at z = 50 gives (2, 1, 50) before the offset.
    _originalPosition = GetTransform().Position();
    ThemeEffectFollowPlayer::Initialize(root);
}

}  // namespace Brantel::Vovezur
