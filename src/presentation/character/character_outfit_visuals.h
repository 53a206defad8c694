#pragma once

#include <vector>

#include "core/variables/toggle_value.h"

namespace Brantel {

class AnimationClip;
class Material;
class Mesh;

}  // namespace Brantel

namespace Brantel::Vovezur {

enum class PhotoModeAnimationKey;

/// Meshes and material of an outfit. A null material keeps each mesh's own.
struct CharacterOutfitVisuals {
    Shared<Brantel::Material> Material;
    Shared<Mesh> HeadMesh;
    Shared<Mesh> MainMesh;
    ToggleMesh ExtraMesh;

    /// What the overrides set, over the base.
    static CharacterOutfitVisuals GetOverriddenVisuals(const CharacterOutfitVisuals& base,
                                                       const CharacterOutfitVisuals& overrides);
};

/// One pose that photo mode offers for an outfit: its clips, played in order and again from the first.
struct PhotoModeAnimation {
    PhotoModeAnimationKey Key{};
    /// Whether the props that belong to a pose may show while it plays.
    bool PropsVisible = true;
    std::vector<Shared<AnimationClip>> Sequence;
};

}  // namespace Brantel::Vovezur
