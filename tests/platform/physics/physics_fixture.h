/*
 * Spawns a runner's capsule in a test scene and gathers the contacts that it reports while it
 * moves. The members are set up before the constructor's body, which sizes the capsule and
 * subscribes to its contacts. Tests then add boxes, call Move and read Feet and contacts.
 */
#pragma once

#include <vector>

#include "platform/physics/character_capsule.h"
#include "platform/scene/transform.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {

/// A capsule of the runner's size, with its feet at its transform, and boxes for it to meet.
class PhysicsFixture : public SceneFixture {
protected:
    static constexpr float kRadius = 1.5f;
    static constexpr float kHeight = 9.0f;
    static constexpr float kSkin = 0.08f;

    PhysicsFixture() {
        capsule->SetRadius(kRadius);
        capsule->SetHeight(kHeight);
        capsule->SetCenter({0, kHeight / 2, 0});
        capsule->Contacted.Add(capsule.Get(), [this](const CapsuleContact& contact) { contacts.push_back(contact); });
    }

    // Takes opposite corners and puts the transform in the middle, so a later rotation turns the
    // box about its centre.
    static Ref<BoxCollider> AddBox(Vector3 min, Vector3 max) {
        const Ref<BoxCollider> box = Spawn<BoxCollider>("box");
        box->GetTransform().SetPosition((min + max) * 0.5f);
        box->SetSize(max - min);
        return box;
    }

    Vector3 Feet() const { return capsule->GetTransform().Position(); }
    void PlaceFeet(Vector3 position) { capsule->GetTransform().SetPosition(position); }
    void Move(Vector3 motion) {
        // Contacts arrive during the move, so the old ones must go first.
        contacts.clear();
        capsule->Move(motion);
    }

    Ref<CharacterCapsule> capsule = Spawn<CharacterCapsule>("runner");
    /// Of the last move.
    std::vector<CapsuleContact> contacts;
};

}  // namespace Brantel::Testing
