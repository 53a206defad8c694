/*
 * Moves props from a theme effect onto named bones of the runner or of a chaser, and hides those
 * that find no bone. Initialisation makes the first attempt; the variant with exceptions tries
 * again at each change of character. Both go through TryAttach, which asks the virtual
 * ShouldAttach first and then looks for the skeleton.
 */
#include "runner/track/effects/theme/theme_effect_attach_to_player.h"

#include "app/app_managers.h"
#include "meta/inventory/characters/characters_manager.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"
#include "runner/character/chaser/chaser_behaviour.h"
#include "runner/character/chaser/chaser_graphics.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/enemy_system.h"
#include "runner/character/scene/main_character_system.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(ThemeEffectAttachToPlayer::TargetType, Character, PrimaryChaser, SecondaryChaser);

DESCRIBE(JointMapping) {
    FIELD(JointName);
    FIELD(Instance);
}

DESCRIBE(ThemeEffectAttachToPlayer) {
    FIELD(_mappings);
    FIELD(_target);
}

void ThemeEffectAttachToPlayer::TryAttach() {
    // Without a skeleton each joint below is null, so a refusal by ShouldAttach and an absent
    // chaser both end in hidden props.
    const Ref<SceneObject> skeleton = ShouldAttach() ? Skeleton() : nullptr;
    for (const JointMapping& mapping : _mappings) {
        const Ref<SceneObject> joint = skeleton ? skeleton->FindDescendant(mapping.JointName) : nullptr;
        // Shown only on its bone: a prop whose bone this courier's model lacks would otherwise hang in the air
        // where the effect stands, beside the runner.
        mapping.Instance->SetActive(static_cast<bool>(joint));
        // The pose relative to the parent is kept, so the placing authored under the effect
        // becomes the placing on the bone. A hidden prop stays under its last parent.
        if (joint) mapping.Instance->SetParent(joint, Keep::LocalPose);
    }
}

// Null when the chaser has no graphics or lacks the wanted transform. For the runner the search
// starts at the motor's object.
Ref<SceneObject> ThemeEffectAttachToPlayer::Skeleton() const {
    if (_target == TargetType::Character) return MainCharacterMotor()->GetObject().FindDescendant("Root_jnt");
    const Ref<ChaserGraphics> chaser = GetSystem<EnemySystem>()->ChaserBehaviour()->Graphics();
    if (!chaser) return nullptr;
    const Ref<Transform> root =
        _target == TargetType::PrimaryChaser ? chaser->PrimaryTransform() : chaser->SecondaryTransform();
    return root ? &root->GetObject() : nullptr;
}

// A prop hung on a bone is no longer under the effect and has to be destroyed by itself. It may
// already be gone, hence the check.
void ThemeEffectAttachToPlayer::OnDestroyed() {
    for (const JointMapping& mapping : _mappings) {
        if (mapping.Instance) mapping.Instance->Destroy();
    }
}

DESCRIBE(ThemeEffectAttachToPlayerExcept) {
    FIELD(_characterIdExceptions);
}

// The base call already heeds the exceptions, since ShouldAttach is virtual. The listener then
// repeats the attempt for each newly selected character.
void ThemeEffectAttachToPlayerExcept::Initialize(Ref<Transform> root) {
    ThemeEffectAttachToPlayer::Initialize(root);
    AppManagers::Characters().OnSelectedCharacterChanged.Add(this,
                                                             [this](const CharacterOutfitIdentifier&) { TryAttach(); });
}

// Compares the character's id only, so an exception holds for all of its outfits. An empty list
// excludes nobody.
bool ThemeEffectAttachToPlayerExcept::ShouldAttach() const {
    const std::string selected = AppManagers::Characters().SelectedCharacter().Character;
    return std::ranges::find(_characterIdExceptions, selected) == _characterIdExceptions.end();
}

}  // namespace Brantel::Vovezur
