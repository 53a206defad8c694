#include "runner/powers/pickups/letter_pickup.h"

#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(LetterPickup::LetterType, WordHunt, CharacterHunt);

DESCRIBE(LetterPickup) {
    FIELD(_letterType);
    FIELD(_letterMeshes);
    FIELD(_letterMeshFilter);
    FIELD(_animationRoot);
}

DESCRIBE(LetterSpawner) {
    FIELD(_letterType);
}

std::optional<char16_t> LetterPickup::CurrentLetter(LetterType /*type*/) {
    // TODO(WordHuntManager): GetCurrentLetter of its instance; while enabled, a pickup hears its OnWordHuntProgress.
    // TODO(CharacterHuntManager): the same for the character hunt.
    return std::nullopt;
}

void LetterPickup::PickUp(Ref<CharacterMotor> motor) {
    _pickedUp = true;
    Pickup::PickUp(motor);
}

void LetterPickup::ResetPickup() {
    _pickedUp = false;
    _animationRoot->SetRotation(Math::kNoRotation);
    _animationRoot->SetLocalPosition(Math::kZero);
}

void LetterPickup::UpdateLetterModel(char16_t letter) {
    const int index = letter - u'a';
    if (index < 0 || index >= std::ssize(_letterMeshes)) {
        Diagnostics::Error(fmt::format("Couldn't find mesh for letter U+{:04X}", static_cast<int>(letter)));
        return;
    }
    _letterMeshFilter->SetSharedMesh(_letterMeshes[index]);
}

void LetterPickup::OnHuntProgress() {
    if (_pickedUp) return;
    if (const std::optional<char16_t> letter = CurrentLetter(_letterType)) {
        UpdateLetterModel(*letter);
    } else {
        Despawn();
    }
}

void LetterSpawner::Spawn(Vector3 position, ObjectArgument parent, Ref<CharacterMotor> motor) {
    const std::optional<char16_t> letter = LetterPickup::CurrentLetter(_letterType);
    if (!letter) return;
    SingleSpawner::Spawn(position, parent, motor);
    const Ref<LetterPickup> pickup = SpawnedTransform->GetComponentInChildren<LetterPickup>();
    if (pickup->Type() != _letterType) {
        Diagnostics::Error(
            fmt::format("The letter type on the pickup: {0} is not the same as the type set on the spawner: {1}",
                        EnumName(pickup->Type()), EnumName(_letterType)));
        return;
    }
    pickup->ResetPickup();
    pickup->UpdateLetterModel(*letter);
}

}  // namespace Brantel::Vovezur
