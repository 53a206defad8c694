/*
 * Declares the menu and thumbnail kinds of BoardController, the component that ties a board's
 * effects to a character, and a container that shows a board by id. Both board kinds override the
 * same hook and differ in which additions of the configs they take; the menu kind also finds the
 * character and passes it to each MenuHoverboardController. The container works from outside,
 * through a HoverboardLoader, and holds the instance it made.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/maths.h"
#include "platform/scene/component.h"
#include "presentation/boards/board_controller.h"
#include "presentation/character/animation_event_bridge.h"
#include "presentation/character/character_animation_events.h"
#include "presentation/character/constrained_animation_selector.h"
#include "presentation/character/menu_model_offsets.h"

namespace Brantel::Vovezur {

class MenuCharacter;
class MenuTeleportEffectController;

/// A board as the menus show it, on a character or alone: it picks the character's board animations.
class MenuBoardController : public BoardController {
public:
    const std::vector<MenuModelTransformOffset>& Offsets() const override { return _screenOffsets; }
    const AnimatorStateConstraints* GetMenuIntroAnimation() const;
    const AnimatorStateConstraints* GetMenuIntroAnimation(const std::string& upgradeId) const;
    // An empty id gives the choice by priority, the same as the overload without arguments.
    const AnimatorStateConstraints* GetSpecificMenuIntroAnimation(const std::string& id) const;
    const AnimatorStateConstraints* GetMenuIdleAnimation() const;
    const AnimatorStateConstraints* GetMenuUnlockAnimation() const;

private:
    DESCRIBED(MenuBoardController);

    // Called from Initialize after the shared model additions are in place and _activeConfigs is
    // set.
    void RefreshPurposeSpecificAdditions() override;
    const AnimatorStateConstraints* Pick(const std::optional<AnimatorStateConstraints>& own,
                                         std::optional<AnimatorStateConstraints> BoardUpgradeConfig::* kind) const;
    Ref<MenuCharacter> FindCharacter();

    std::optional<AnimatorStateConstraints> _menuIntroAnimations;
    std::optional<AnimatorStateConstraints> _menuIdleAnimations;
    std::optional<AnimatorStateConstraints> _menuUnlockAnimations;
    std::vector<MenuModelTransformOffset> _screenOffsets;
    // The word class declares the type on the spot, since its definition comes further down.
    Ref<class MenuHoverboardController> _menuHoverboardController;
    Ref<MenuCharacter> _menuCharacter;
    // True once the search has run, even if it found nothing; it tells "not searched" from "no
    // character".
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
    // Remembers the character, which the shorter overload and the enable and disable handlers then
    // use.
    void Initialize(Ref<MenuCharacter> character, bool showEffects);
    void Initialize(bool showEffects);
    void OnEventTriggered(const Shared<CharacterAnimationEventType>& type);

private:
    DESCRIBED(MenuHoverboardController);

    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<CharacterAnimationEventHandler> _eventHandlers;
    // When set, this part registers as a sneaker owner with the character's props controller.
    bool _showSneakers = false;
    std::vector<Ref<SceneObject>> _effects;
    /// May be null.
    Ref<MenuTeleportEffectController> _teleportEffect;
    // Null until an Initialize with a character; the methods check it before use.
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

    // Parent for the shown board; when null, the container's own transform is used.
    Ref<Transform> _modelRoot;
    /// Shown when the object starts, unless empty.
    std::string _boardOnStart;
    std::string _upgradeOnStart;
    // Replaced by each ShowHoverboard that finds its board, after the earlier one is released.
    Shared<HoverboardLoader> _loader;
    // The instance in the scene; it stays until the next load succeeds and OnLoaded destroys it.
    Ref<BoardController> _boardController;
    std::string _upgradeId;
};

}  // namespace Brantel::Vovezur
