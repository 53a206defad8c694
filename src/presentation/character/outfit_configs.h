/*
 * Declares the configs that describe how one outfit looks in a run, in menus, when idle and in
 * photos. Callers hold a config by its base type and call one virtual method to dress a character,
 * and each mode's class overrides it where the base steps are not enough. Data that only one mode
 * needs is read through that mode's class, so a caller must cast to it first.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/scene/component.h"
#include "presentation/character/character_outfit_visuals.h"
#include "presentation/character/menu_model_offsets.h"
#include "runner/track/effects/theme/theme_effect_attach_to_player.h"

namespace Brantel {

class AnimatorController;

}  // namespace Brantel

namespace Brantel::Vovezur {

class CharacterEyesConfig;
class ICharacterGraphics;
class MenuIdleAnimationSequence;
class ModelAttachPointType;

/// The looks of an outfit, in the places where a character is shown.
enum class OutfitVisualMode { Run, Menu, Idle, Photo };

// Lets a caller dress a character without knowing the mode of the config. Applying is const, so
// one config can dress several characters in turn.
class ICharacterOutfitConfig {
public:
    virtual ~ICharacterOutfitConfig() = default;
    virtual void ApplyToCharacter(ICharacterGraphics& graphics, bool useOutfitAnimator, bool spawnProps) const = 0;
};

// Kept apart from the apply interface, so that code which only needs the spray can does not depend
// on the whole run config.
class ICharacterOutfitRunConfig {
public:
    virtual ~ICharacterOutfitRunConfig() = default;
    virtual const Shared<ModelAttachPointType>& SprayCanAttachPoint() const = 0;
    virtual const Ref<SceneObject>& SprayCanPrefab() const = 0;
};

/// One look of one outfit, loaded by the id that `IdToOutfitConfig` makes.
class OutfitBaseConfig : public ConfigAsset, public ICharacterOutfitConfig {
public:
    static constexpr std::string_view MenuName = "Outfit Base Config";

    /// "{character}_{outfit}_{mode}", with "default" for an empty outfit.
    static std::string IdToOutfitConfig(std::string_view characterId, std::string_view outfitId, OutfitVisualMode mode);
    /// The silhouette shown where a character's own look cannot be loaded.
    static std::string FallbackId(OutfitVisualMode mode);

    void ApplyToCharacter(ICharacterGraphics& graphics, bool useOutfitAnimator, bool spawnProps) const override;

    const CharacterOutfitVisuals& Visuals() const { return _visuals; }
    const Ref<SceneObject>& Props() const { return _props; }

protected:
    DESCRIBED(OutfitBaseConfig);

    // The steps shared by the modes: visuals, then eyes, then props if wanted. It is not virtual;
    // the overrides decide whether to call it.
    void ApplyBase(ICharacterGraphics& graphics, bool spawnProps) const;

    CharacterOutfitVisuals _visuals;
    Shared<CharacterEyesConfig> _eyeConfig;
    Ref<SceneObject> _props;
};

// It does not override ApplyToCharacter, so a run look is applied with the base steps alone. The
// spray can and the menu idles are only handed out, and whoever asks for them must put them to
// use.
class OutfitRunConfig : public OutfitBaseConfig, public ICharacterOutfitRunConfig {
public:
    static constexpr std::string_view MenuName = "Outfit Run Config";

    const Shared<ModelAttachPointType>& SprayCanAttachPoint() const override { return _sprayCanAttachPoint; }
    const Ref<SceneObject>& SprayCanPrefab() const override { return _sprayCanPrefab; }
    const Shared<MenuIdleAnimationSequence>& MenuIdleAnimations() const { return _menuIdleAnimations; }

private:
    DESCRIBED(OutfitRunConfig);

    Shared<ModelAttachPointType> _sprayCanAttachPoint;
    Shared<MenuIdleAnimationSequence> _menuIdleAnimations;
    Ref<SceneObject> _sprayCanPrefab;
};

// Applies its controller whatever useOutfitAnimator says, as an idle look has no second controller
// to choose from.
class OutfitIdleConfig : public OutfitBaseConfig {
public:
    static constexpr std::string_view MenuName = "Outfit Idle Config";

    void ApplyToCharacter(ICharacterGraphics& graphics, bool useOutfitAnimator, bool spawnProps) const override;

    const Shared<AnimatorController>& IdleAnimator() const { return _idleAnimator; }
    // Only replaces the stored controller. A character that is already dressed keeps its old one
    // until the config is applied again.
    void SetIdleAnimator(Shared<AnimatorController> controller) { _idleAnimator = std::move(controller); }

private:
    DESCRIBED(OutfitIdleConfig);

    // Passed to SetOutfitIndex. Outfits can share one controller and differ in this number, which
    // is how MenuCharacter notices a change of outfit.
    int _animatorIndexParameter = 0;
    Shared<AnimatorController> _idleAnimator;
};

// Holds two controllers: the pose animator, which ApplyToCharacter puts on, and the menu animator,
// which it leaves to the caller.
class OutfitMenuConfig : public OutfitBaseConfig {
public:
    static constexpr std::string_view MenuName = "Outfit Menu Config";

    void ApplyToCharacter(ICharacterGraphics& graphics, bool useOutfitAnimator, bool spawnProps) const override;
    // Changes root only when the screen offsets have an entry for that placement; otherwise root
    // stays as it was.
    void ApplyModelOffsetForScreen(MenuModelPlacement placement, Transform& root) const;

    const Shared<AnimatorController>& PoseAnimator() const { return _poseAnimator; }
    void SetPoseAnimator(Shared<AnimatorController> controller) { _poseAnimator = std::move(controller); }
    const Shared<AnimatorController>& MenuAnimator() const { return _menuAnimator; }
    const std::vector<MenuModelTransformOffset>& Offsets() const { return _screenOffsets; }

private:
    DESCRIBED(OutfitMenuConfig);

    int _animatorIndexParameter = 0;
    Shared<AnimatorController> _poseAnimator;
    // Guards _visualsForPoseAnimator, which is ignored while this is false.
    bool _customizePoseVisuals = false;
    CharacterOutfitVisuals _visualsForPoseAnimator;
    Shared<AnimatorController> _menuAnimator;
    // Read only when the outfit animator is not used; posed outfits show their props without it.
    bool _showPropsForMenuAnimator = false;
    // The first entry for a placement wins, so a later duplicate has no effect.
    std::vector<MenuModelTransformOffset> _screenOffsets;
};

class OutfitPhotoConfig : public OutfitBaseConfig {
public:
    static constexpr std::string_view MenuName = "Outfit Photo Config";

    void ApplyToCharacter(ICharacterGraphics& graphics, bool useOutfitAnimator, bool spawnProps) const override;
    const std::vector<PhotoModeAnimation>& Animations() const { return _animations; }

private:
    DESCRIBED(OutfitPhotoConfig);

    // May be null, and then applying the config leaves the current controller alone.
    Shared<AnimatorController> _poseAnimator;
    std::vector<PhotoModeAnimation> _animations;
};

}  // namespace Brantel::Vovezur
