/*
 * Layers one set of outfit visuals over another and describes the fields of the visuals and the
 * photo mode poses.
 */
#include "presentation/character/character_outfit_visuals.h"

#include <fmt/core.h>

#include "meta/inventory/characters/character_data.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_controller.h"
#include "platform/base/describe.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "presentation/character/character_eyes.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/menu_idle_animation.h"

namespace Brantel::Vovezur {

DESCRIBE(CharacterOutfitVisuals) {
    FIELD(Material);
    FIELD(HeadMesh);
    FIELD(MainMesh);
    FIELD(ExtraMesh);
}

DESCRIBE(PhotoModeAnimation) {
    FIELD(Key);
    FIELD(PropsVisible);
    FIELD(Sequence);
}

// Each slot is decided on its own: overrides that set just HeadMesh give the new head with the
// base's material and other meshes.
CharacterOutfitVisuals CharacterOutfitVisuals::GetOverriddenVisuals(const CharacterOutfitVisuals& base,
                                                                    const CharacterOutfitVisuals& overrides) {
    CharacterOutfitVisuals result;
    result.Material = overrides.Material ? overrides.Material : base.Material;
    result.MainMesh = overrides.MainMesh ? overrides.MainMesh : base.MainMesh;
    result.HeadMesh = overrides.HeadMesh ? overrides.HeadMesh : base.HeadMesh;
    // The On flag decides here, not a null test. Overrides with On false keep the base's extra
    // mesh, so they cannot be used to remove it.
    result.ExtraMesh = overrides.ExtraMesh.On ? overrides.ExtraMesh : base.ExtraMesh;
    return result;
}

}  // namespace Brantel::Vovezur
