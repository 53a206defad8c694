/*
 * Letters on the track follow the progress of one of two hunts, chosen by their type. The spawner
 * asks the hunt for its current letter, spawns a pickup and gives it the matching mesh. While
 * enabled, the pickup listens for progress and then either changes its mesh or despawns, until it
 * is picked up itself.
 */
#include "runner/powers/pickups/letter_pickup.h"

#include "app/app_managers.h"
#include "meta/events/hunts/character_hunt_manager.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"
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

std::optional<char16_t> LetterPickup::CurrentLetter(LetterType type) {
    if (!AppManagers::HasInstance()) return std::nullopt;
    return type == LetterType::WordHunt ? AppManagers::WordHunt().WordHuntInstance.GetCurrentLetter()
                                        : AppManagers::CharacterHunt().CharacterHuntInstance.GetCurrentLetter();
}

void LetterPickup::OnEnabled() {
    if (!AppManagers::HasInstance()) return;
    // Every letter on the track shows the next one to collect, and goes once the word is complete.
    if (_letterType == LetterType::WordHunt) {
        AppManagers::WordHunt().OnWordHuntProgress.Add(this, &LetterPickup::OnHuntProgress);
    } else {
        AppManagers::CharacterHunt().OnCharacterHuntProgress.Add(this, &LetterPickup::OnHuntProgress);
    }
}

void LetterPickup::OnDisabled() {
    if (!AppManagers::HasInstance()) return;
    // Removing from both hunts needs no look at the type, whichever one OnEnabled chose.
    AppManagers::WordHunt().OnWordHuntProgress.RemoveAll(this);
    AppManagers::CharacterHunt().OnCharacterHuntProgress.RemoveAll(this);
}

void LetterPickup::PickUp(Ref<CharacterMotor> motor) {
    // The flag is set before the base call raises the pickup event: progress reported during that
    // call must not change or despawn this letter.
    _pickedUp = true;
    Pickup::PickUp(motor);
}

void LetterPickup::ResetPickup() {
    // A pooled letter keeps its state between uses. With the flag still set, it would ignore all
    // progress in its next use.
    _pickedUp = false;
    _animationRoot->SetRotation(Math::kNoRotation);
    _animationRoot->SetLocalPosition(Math::kZero);
}

int LetterPickup::GetMeshIndex(char16_t letter) {
    // The subtraction is done in int, so "a" gives 0, "c" gives 2, and a capital "A" gives -32,
    // which UpdateLetterModel rejects.
    return letter - u'a';
}

void LetterPickup::UpdateLetterModel(char16_t letter) {
    const int index = GetMeshIndex(letter);
    if (index < 0 || index >= std::ssize(_letterMeshes)) {
        Diagnostics::Error("Couldn't find mesh for letter " + Strings::FromUtf16(std::u16string_view(&letter, 1)));
        // The mesh shown before stays in place.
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
    // The letter is read before spawning, so a finished hunt takes no object from the spawner.
    const std::optional<char16_t> letter = LetterPickup::CurrentLetter(_letterType);
    if (!letter) return;
    SingleSpawner::Spawn(position, parent, motor);
    const Ref<LetterPickup> pickup = SpawnedTransform->GetComponentInChildren<LetterPickup>();
    // A pickup of the other type would show this hunt's letter but follow the other hunt's
    // progress.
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
