/*
 * Dresses a character's graphics from a config, with one way of applying per visual mode. The run
 * look uses the base steps of visuals, eyes and optional props, and the photo look adds a
 * controller to them. The idle look brings its own controller and outfit index, while the menu
 * look does so only when asked to use the outfit animator. The same code builds the ids by which
 * configs are loaded.
 */
#include "presentation/character/outfit_configs.h"

#include <fmt/core.h>

#include "meta/inventory/characters/character_data.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_controller.h"
#include "platform/base/describe.h"
#include "platform/base/type.h"
#include "platform/render/mesh.h"
#include "platform/scene/transform.h"
#include "presentation/character/character_eyes.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/menu_idle_animation.h"
#include "presentation/character/model_attach_points.h"
#include "runner/character/chaser/chaser_behaviour.h"
#include "runner/character/chaser/chaser_graphics.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(OutfitVisualMode, Run, Menu, Idle, Photo);

DESCRIBE(OutfitBaseConfig) {
    FIELD(_visuals);
    FIELD(_eyeConfig);
    FIELD(_props);
}

DESCRIBE(OutfitRunConfig) {
    FIELD(_sprayCanAttachPoint);
    FIELD(_menuIdleAnimations);
    FIELD(_sprayCanPrefab);
}

DESCRIBE(OutfitIdleConfig) {
    FIELD(_animatorIndexParameter);
    FIELD(_idleAnimator);
}

DESCRIBE(OutfitMenuConfig) {
    FIELD(_animatorIndexParameter);
    FIELD(_poseAnimator);
    FIELD(_customizePoseVisuals);
    FIELD(_visualsForPoseAnimator);
    FIELD(_menuAnimator);
    FIELD(_showPropsForMenuAnimator);
    FIELD(_screenOffsets);
}

DESCRIBE(OutfitPhotoConfig) {
    FIELD(_poseAnimator);
    FIELD(_animations);
}

std::string OutfitBaseConfig::IdToOutfitConfig(std::string_view characterId, std::string_view outfitId,
                                               OutfitVisualMode mode) {
    // With character "a", outfit "b" and mode Menu the parts join as a, b and the mode's name;
    // with an empty outfit the middle part is "default".
    return fmt::format("{}_{}_{}", characterId, outfitId.empty() ? std::string_view("default") : outfitId,
                       EnumName(mode));
}

std::string OutfitBaseConfig::FallbackId(OutfitVisualMode mode) {
    return fmt::format("silhouette_default_{}", EnumName(mode));
}

void OutfitBaseConfig::ApplyBase(ICharacterGraphics& graphics, bool spawnProps) const {
    graphics.ApplyVisuals(_visuals);
    graphics.ConfigureEyes(_eyeConfig);
    if (spawnProps) graphics.AddProps(_props);
}

// The animator flag has no effect here, because the base config holds no controller.
void OutfitBaseConfig::ApplyToCharacter(ICharacterGraphics& graphics, bool /*useOutfitAnimator*/,
                                        bool spawnProps) const {
    ApplyBase(graphics, spawnProps);
}

void OutfitIdleConfig::ApplyToCharacter(ICharacterGraphics& graphics, bool /*useOutfitAnimator*/,
                                        bool spawnProps) const {
    graphics.ApplyVisuals(_visuals);
    // The controller goes on before the index, so that the index is set with the idle controller
    // already in place.
    graphics.ApplyAnimatorController(_idleAnimator);
    if (spawnProps) graphics.AddProps(_props);
    graphics.SetOutfitIndex(_animatorIndexParameter);
    graphics.ConfigureEyes(_eyeConfig);
}

// Without the outfit animator this sets neither a controller nor an index; the caller takes
// MenuAnimator() and applies it itself.
void OutfitMenuConfig::ApplyToCharacter(ICharacterGraphics& graphics, bool useOutfitAnimator, bool spawnProps) const {
    graphics.ApplyVisuals(_visuals);
    graphics.ConfigureEyes(_eyeConfig);
    if (useOutfitAnimator) {
        // These visuals go on after the base ones, so they have the last word for the pose.
        if (_customizePoseVisuals) graphics.ApplyVisuals(_visualsForPoseAnimator);
        if (spawnProps) graphics.AddProps(_props);
        graphics.ApplyAnimatorController(_poseAnimator);
        graphics.SetOutfitIndex(_animatorIndexParameter);
    } else if (_showPropsForMenuAnimator && spawnProps) {
        // Props need both flags here, whereas the pose branch above asks only for spawnProps.
        graphics.AddProps(_props);
    }
}

void OutfitMenuConfig::ApplyModelOffsetForScreen(MenuModelPlacement placement, Transform& root) const {
    MenuModelTransformOffset::TryToApplyOffset(_screenOffsets, placement, root);
}

void OutfitPhotoConfig::ApplyToCharacter(ICharacterGraphics& graphics, bool /*useOutfitAnimator*/,
                                         bool spawnProps) const {
    ApplyBase(graphics, spawnProps);
    // With no pose animator set, the graphics keep the controller they already had.
    if (_poseAnimator) graphics.ApplyAnimatorController(_poseAnimator);
}

}  // namespace Brantel::Vovezur
