#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/maths.h"
#include "platform/scene/component.h"
#include "presentation/character/animator_behaviours.h"
#include "presentation/character/character_animation_events.h"
#include "presentation/character/menu_model_offsets.h"

namespace Brantel::Vovezur {

class MenuCharacter;
class MenuTeleportEffectController;

/// An object that an upgrade adds to a board.
struct BoardAddition {
    Ref<SceneObject> Prefab;
    Vector3 Position{0};
    /// Euler angles in degrees.
    Vector3 Rotation{0};
};

/// The character's run animations on a board, by animator state.
class HoverboardAnimationData : public ConfigAsset {
public:
    /// Null where the board changes nothing for that state.
    const AnimatorStateConstraints* GetAnimationsForState(const std::string& state) const;
    void UpdateAnimationConstraints(const std::vector<Ref<ConstrainedAnimationSelector>>& selectors) const;
    void UpdateAnimationConstraints(ConstrainedAnimationSelector& selector) const;
    void RemoveState(const std::string& state);

    std::vector<AnimatorStateConstraints> States;
};

/// One upgrade of a board: a skin or an add-on. Its asset name ends with the upgrade id.
class BoardUpgradeConfig : public ConfigAsset {
public:
    bool DisableOptionalBaseModel = false;
    std::vector<BoardAddition> ModelAdditions;
    std::vector<BoardAddition> MenuVfx;
    std::vector<BoardAddition> RunVfx;
    std::vector<BoardAddition> ThumbnailAdditions;
    /// Ranks it among the active configs when the board's animations are picked.
    int AnimationPriority = 0;
    Shared<HoverboardAnimationData> RunAnimationData;
    std::optional<AnimatorStateConstraints> MenuIntroAnimations;
    std::optional<AnimatorStateConstraints> MenuIdleAnimations;
    std::optional<AnimatorStateConstraints> MenuUnlockAnimations;
};

/// The root of every board template: builds the shown board from its active upgrades.
class BoardController : public Component, public IModelOffsetProvider {
public:
    const std::vector<MenuModelTransformOffset>& Offsets() const override;
    /// Rebuilds only when the configs differ from those shown; an empty list always rebuilds.
    virtual void Initialize(std::vector<Shared<BoardUpgradeConfig>> newConfigs);
    bool NeedsRefresh(const std::vector<Shared<BoardUpgradeConfig>>& newConfigs) const;
    void ApplyModelOffsetForScreen(MenuModelPlacement placement);
    Ref<SceneObject> AddFromAddition(const BoardAddition& addition);

    const std::vector<Shared<BoardUpgradeConfig>>& ActiveConfigs() const { return _activeConfigs; }
    const std::vector<Ref<SceneObject>>& CurrentAdditions() const { return _currentAdditions; }
    Ref<SceneObject> OptionalBaseModel() const { return _optionalBaseModel; }

protected:
    DESCRIBED(BoardController);

    virtual void RefreshPurposeSpecificAdditions() {}
    virtual void RefreshLogic() {}
    Ref<Transform> Root() const { return _root ? _root : Ref<Transform>(&GetTransform()); }

    Ref<SceneObject> _optionalBaseModel;
    Ref<Transform> _root;
    std::vector<Shared<BoardUpgradeConfig>> _activeConfigs;
    std::vector<Ref<SceneObject>> _currentAdditions;
};

/// A board as the menus show it, on a character or alone: it picks the character's board animations.
class MenuBoardController : public BoardController {
public:
    const std::vector<MenuModelTransformOffset>& Offsets() const override { return _screenOffsets; }
    const AnimatorStateConstraints* GetMenuIntroAnimation() const;
    const AnimatorStateConstraints* GetMenuIntroAnimation(const std::string& upgradeId) const;
    const AnimatorStateConstraints* GetSpecificMenuIntroAnimation(const std::string& id) const;
    const AnimatorStateConstraints* GetMenuIdleAnimation() const;
    const AnimatorStateConstraints* GetMenuUnlockAnimation() const;

private:
    DESCRIBED(MenuBoardController);

    void RefreshPurposeSpecificAdditions() override;
    const AnimatorStateConstraints* Pick(const std::optional<AnimatorStateConstraints>& own,
                                         std::optional<AnimatorStateConstraints> BoardUpgradeConfig::* kind) const;
    Ref<MenuCharacter> FindCharacter();

    std::optional<AnimatorStateConstraints> _menuIntroAnimations;
    std::optional<AnimatorStateConstraints> _menuIdleAnimations;
    std::optional<AnimatorStateConstraints> _menuUnlockAnimations;
    std::vector<MenuModelTransformOffset> _screenOffsets;
    Ref<class MenuHoverboardController> _menuHoverboardController;
    Ref<MenuCharacter> _menuCharacter;
    bool _searchedCharacter = false;
};

/// A board as a thumbnail shows it.
class ThumbnailBoardController : public BoardController {
public:
    const std::vector<MenuModelTransformOffset>& Offsets() const override { return _screenOffsets; }

private:
    DESCRIBED(ThumbnailBoardController);

    void RefreshPurposeSpecificAdditions() override;

    std::vector<MenuModelTransformOffset> _screenOffsets;
};

/// The part of a menu board, or of an upgrade's addition, that reacts to the character's animation events.
class MenuHoverboardController : public Component {
public:
    void Initialize(Ref<MenuCharacter> character, bool showEffects);
    void Initialize(bool showEffects);
    void OnEventTriggered(const Shared<CharacterAnimationEventType>& type);

private:
    DESCRIBED(MenuHoverboardController);

    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<CharacterAnimationEventHandler> _eventHandlers;
    bool _showSneakers = false;
    std::vector<Ref<SceneObject>> _effects;
    /// May be null.
    Ref<MenuTeleportEffectController> _teleportEffect;
    Ref<MenuCharacter> _character;
};

class HoverboardLoader;

/// Shows a board alone, without a character, in a reward display.
class MenuHoverboardContainer : public Component {
public:
    void ShowHoverboard(const std::string& boardId, const std::string& upgradeId);
    void HandleHoverboardSetFailed(const std::string& boardId);
    Ref<BoardController> Shown() const { return _boardController; }

private:
    DESCRIBED(MenuHoverboardContainer);

    void OnStart() override;
    void OnDestroyed() override;
    void OnLoaded();

    Ref<Transform> _modelRoot;
    /// Shown when the object starts, unless empty.
    std::string _boardOnStart;
    std::string _upgradeOnStart;
    Shared<HoverboardLoader> _loader;
    Ref<BoardController> _boardController;
    std::string _upgradeId;
};

}  // namespace Brantel::Vovezur
