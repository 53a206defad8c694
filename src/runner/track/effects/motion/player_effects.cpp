/*
 * Ties objects to the runner in every update, either by turning one towards the runner or by
 * moving several to the runner's position. The motor is looked up anew each time and not kept, so
 * while there is none the objects that depend on it are left as they are.
 */
#include "runner/track/effects/motion/player_effects.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"

namespace Brantel::Vovezur {

DESCRIBE(LookAtPlayerEffect) {
    FIELD(_subject, OptionalReference());
    FIELD(_target, OptionalReference());
}

void LookAtPlayerEffect::OnUpdate() {
    Transform& subject = _subject ? *_subject : GetTransform();
    if (_target) {
        subject.LookAt(_target->Position());
    } else if (const Ref<CharacterMotor> motor = MainCharacterMotor()) {
        subject.LookAt(motor->GetTransform().Position());
    }
}

DESCRIBE(EffectFollowPlayerAxis) {
    FIELD(_effectRoots);
}

void EffectFollowPlayerAxis::OnCreated() {
    for (const Ref<Transform>& root : _effectRoots) {
        // Entry i belongs to root i, so the two lists must keep the same order and length.
        _effectRotation.push_back(root->Rotation());
    }
}

void EffectFollowPlayerAxis::OnUpdate() {
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    if (!motor) return;
    for (size_t i = 0; i < _effectRoots.size(); ++i) {
        // Writing the recorded rotation each time undoes any turn a root has taken since the last
        // update.
        _effectRoots[i]->SetPositionAndRotation(motor->GetTransform().Position(), _effectRotation[i]);
    }
}

}  // namespace Brantel::Vovezur
