#pragma once

#include <optional>

#include "runner/powers/pickups/pickup.h"
#include "runner/track/spawning/spawner.h"

namespace Brantel::Vovezur {

/// The next letter of a hunt's word.
class LetterPickup : public Pickup {
public:
    enum class LetterType { WordHunt, CharacterHunt };

    /// In lower case; nothing when the hunt has no word, or its word is complete.
    static std::optional<char16_t> CurrentLetter(LetterType type);

    LetterType Type() const { return _letterType; }
    void PickUp(Ref<CharacterMotor> motor) override;
    void ResetPickup();
    void UpdateLetterModel(char16_t letter);
    /// Of the letter's model among the meshes, from "a" on.
    static int GetMeshIndex(char16_t letter);
    void OnHuntProgress();

private:
    DESCRIBED(LetterPickup);

    void OnEnabled() override;
    void OnDisabled() override;

    LetterType _letterType = LetterType::WordHunt;
    /// From "a" on.
    std::vector<Shared<Mesh>> _letterMeshes;
    Ref<MeshRenderer> _letterMeshFilter;
    Ref<Transform> _animationRoot;
    bool _pickedUp = false;
};

/// Spawns nothing while its hunt needs no letter.
class LetterSpawner : public SingleSpawner {
public:
    void Spawn(Vector3 position, ObjectArgument parent, Ref<CharacterMotor> motor) override;

private:
    DESCRIBED(LetterSpawner);

    LetterPickup::LetterType _letterType = LetterPickup::LetterType::WordHunt;
};

}  // namespace Brantel::Vovezur
