/*
 * Fits boards out for menus and thumbnails and shows single boards by id. When
 * BoardController::Initialize reaches its hook, the menu board looks for the character above it,
 * adds the menu effects and passes the character to their MenuHoverboardController parts, which
 * switch effects, sneakers and teleport on. The animation getters then choose between the board's
 * own constraints and those of the active upgrades. MenuHoverboardContainer drives the whole path
 * by itself: it loads a board, instantiates it on success and releases the loader when it is
 * destroyed.
 */
#include "presentation/boards/menu_board_controller.h"

#include "core/gamedata/game_data_manager.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/inventory/boards/board_data.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/scene/transform.h"
#include "presentation/boards/hoverboard_loader.h"
#include "presentation/character/character_props_controller.h"
#include "presentation/menu/menu_character.h"
#include "runner/powers/boards/menu_teleport_effect_controller.h"

namespace Brantel::Vovezur {

DESCRIBE(MenuBoardController) {
    FIELD(_menuIntroAnimations);
    FIELD(_menuIdleAnimations);
    FIELD(_menuUnlockAnimations);
    FIELD(_screenOffsets);
    FIELD(_menuHoverboardController, OptionalReference());
}

DESCRIBE(ThumbnailBoardController) {
    FIELD(_screenOffsets);
}

DESCRIBE(MenuHoverboardController) {
    FIELD(_eventHandlers);
    FIELD(_showSneakers);
    FIELD(_effects);
    FIELD(_teleportEffect, OptionalReference());
}

DESCRIBE(MenuHoverboardContainer) {
    FIELD(_modelRoot, OptionalReference());
    FIELD(_boardOnStart);
    FIELD(_upgradeOnStart);
}

void ThumbnailBoardController::RefreshPurposeSpecificAdditions() {
    for (const Shared<BoardUpgradeConfig>& config : _activeConfigs) {
        if (!config) continue;
        for (const BoardAddition& addition : config->ThumbnailAdditions) {
            // Going through AddFromAddition puts the part in _currentAdditions, so the next
            // Initialize removes it.
            AddFromAddition(addition);
        }
    }
}

Ref<MenuCharacter> MenuBoardController::FindCharacter() {
    // The search runs once and a miss is remembered too, so the board must hang under its
    // character before the first call. It starts at the parent and stops at the nearest
    // MenuCharacter.
    if (!_searchedCharacter) {
        _searchedCharacter = true;
        for (SceneObject* object = GetObject().ParentPointer(); object && !_menuCharacter;
             object = object->ParentPointer()) {
            _menuCharacter = object->GetComponent<MenuCharacter>();
        }
    }
    return _menuCharacter;
}

void MenuBoardController::RefreshPurposeSpecificAdditions() {
    // With neither an own part nor upgrades there is nobody to hand the character to. Leaving here
    // also keeps the single search of FindCharacter unspent.
    if (!_menuHoverboardController && _activeConfigs.empty()) return;
    const Ref<MenuCharacter> character = FindCharacter();
    if (_menuHoverboardController && character) _menuHoverboardController->Initialize(character, true);
    for (const Shared<BoardUpgradeConfig>& config : _activeConfigs) {
        if (!config) continue;
        for (const BoardAddition& addition : config->MenuVfx) {
            const Ref<SceneObject> added = AddFromAddition(addition);
            // An addition without a template yields null, and there is nothing to look for a
            // component on.
            if (!added) continue;
            if (const Ref<MenuHoverboardController> menu = added->GetComponent<MenuHoverboardController>()) {
                if (character) {
                    menu->Initialize(character, true);
                } else {
                    // Without a character the effects are still shown; sneakers and teleport need
                    // one and are left out.
                    menu->Initialize(true);
                }
            }
        }
    }
}

// The member pointer lets the intro, idle and unlock getters share one loop. The result points
// into this board or into an active config, so it must not be kept beyond the next Initialize.
const AnimatorStateConstraints* MenuBoardController::Pick(
    const std::optional<AnimatorStateConstraints>& own,
    std::optional<AnimatorStateConstraints> BoardUpgradeConfig::* kind) const {
    const AnimatorStateConstraints* chosen = own ? &*own : nullptr;
    // Starting at -1 lets an upgrade of the default priority 0 replace the board's own animations,
    // while one of -1 or lower never does.
    int best = -1;
    for (const Shared<BoardUpgradeConfig>& config : _activeConfigs) {
        if (!config) continue;
        const std::optional<AnimatorStateConstraints>& constraints = (*config).*kind;
        // A config without this kind of animation does not raise the bar, and on a tie the earlier
        // one stays. With priorities 0, 2, 2, where the first 2 has no constraints, the choice
        // goes from the 0 to the last 2.
        if (config->AnimationPriority > best && constraints) {
            chosen = &*constraints;
            best = config->AnimationPriority;
        }
    }
    return chosen;
}

const AnimatorStateConstraints* MenuBoardController::GetMenuIntroAnimation() const {
    return Pick(_menuIntroAnimations, &BoardUpgradeConfig::MenuIntroAnimations);
}

const AnimatorStateConstraints* MenuBoardController::GetMenuIdleAnimation() const {
    return Pick(_menuIdleAnimations, &BoardUpgradeConfig::MenuIdleAnimations);
}

const AnimatorStateConstraints* MenuBoardController::GetMenuUnlockAnimation() const {
    return Pick(_menuUnlockAnimations, &BoardUpgradeConfig::MenuUnlockAnimations);
}

// The first config whose name ends with the id decides, whatever its priority. If it has no intro
// the answer is null; the board's own intro is used only when no config matches.
const AnimatorStateConstraints* MenuBoardController::GetMenuIntroAnimation(const std::string& upgradeId) const {
    for (const Shared<BoardUpgradeConfig>& config : _activeConfigs) {
        if (config && Strings::EndsWithIgnoreCase(config->Name(), upgradeId)) {
            return config->MenuIntroAnimations ? &*config->MenuIntroAnimations : nullptr;
        }
    }
    return _menuIntroAnimations ? &*_menuIntroAnimations : nullptr;
}

const AnimatorStateConstraints* MenuBoardController::GetSpecificMenuIntroAnimation(const std::string& id) const {
    // Every string ends with the empty one, so without this branch the last config would win and
    // priorities would be ignored.
    if (id.empty()) return GetMenuIntroAnimation();
    // Searched from the back, so of several matches the one activated last decides, unlike in the
    // overload that takes an upgrade id.
    for (auto config = _activeConfigs.rbegin(); config != _activeConfigs.rend(); ++config) {
        if (*config && (*config)->Name().ends_with(id)) {
            return (*config)->MenuIntroAnimations ? &*(*config)->MenuIntroAnimations : nullptr;
        }
    }
    return _menuIntroAnimations ? &*_menuIntroAnimations : nullptr;
}

// --- Menu parts ---

void MenuHoverboardController::Initialize(Ref<MenuCharacter> character, bool showEffects) {
    // Stored first, because the overload called below reads _character for the teleport effect.
    _character = character;
    if (_showSneakers && character && character->PropsController()) {
        character->PropsController()->AddSneakerOwner(this);
    }
    Initialize(showEffects);
}

// False hides the effects but leaves the teleport effect as it is.
void MenuHoverboardController::Initialize(bool showEffects) {
    for (const Ref<SceneObject>& effect : _effects) {
        if (effect) effect->SetActive(showEffects);
    }
    if (showEffects && _teleportEffect && _character) _teleportEffect->Initialize(_character);
}

void MenuHoverboardController::OnEnabled() {
    // Before the first Initialize there is no character and nothing happens here; Initialize then
    // registers the owner. Later this restores what OnDisabled took away.
    if (_showSneakers && _character && _character->PropsController()) {
        _character->PropsController()->AddSneakerOwner(this);
    }
}

void MenuHoverboardController::OnDisabled() {
    if (_teleportEffect) _teleportEffect->Cleanup();
    // The character itself is kept, so that OnEnabled can register with it again.
    if (_character && _character->PropsController()) _character->PropsController()->RemoveSneakerOwner(this);
}

void MenuHoverboardController::OnEventTriggered(const Shared<CharacterAnimationEventType>& type) {
    // Each handler compares the type itself, so several handlers for one event all fire, in list
    // order.
    for (const CharacterAnimationEventHandler& handler : _eventHandlers) {
        handler.OnEventTriggered(type);
    }
}

void MenuHoverboardContainer::ShowHoverboard(const std::string& boardId, const std::string& upgradeId) {
    _upgradeId = upgradeId;
    const Shared<BoardDataCollection> boards = GameDataManager::Instance().Boards();
    const Shared<BoardData> board = boards ? boards->GetBoard(boardId) : nullptr;
    // An unknown board returns before the loader is touched, so what is shown or loading goes on.
    if (!board) {
        AppLegacyLoggers::Instance().Meta.Warning(
            "[MenuHoverboardContainer]::Avoiding load of board because it doesn't exist in the game data");
        return;
    }
    // Unhooks a load still under way; otherwise an earlier request could finish late and call
    // OnLoaded for the wrong board.
    if (_loader) _loader->Release();
    std::vector<std::string> upgrades;
    // With an empty id only the template is loaded, and the board appears without upgrades.
    if (!upgradeId.empty()) upgrades.push_back(upgradeId);
    _loader = MakeShared<HoverboardLoader>(board->ID, BoardPurpose::Menu, std::move(upgrades),
                                           Listener<>(this, &MenuHoverboardContainer::OnLoaded));
    _loader->Load();
}

void MenuHoverboardContainer::OnStart() {
    if (!_boardOnStart.empty()) ShowHoverboard(_boardOnStart, _upgradeOnStart);
}

void MenuHoverboardContainer::OnLoaded() {
    // A display shown again would otherwise keep its earlier board beside the new one.
    if (_boardController) _boardController->GetObject().Destroy();
    Transform& root = _modelRoot ? *_modelRoot : GetTransform();
    _boardController = _loader->InstantiateAt(root);
    // Done after InstantiateAt, whose Initialize has already made the additions, so they take the
    // parent's layer too. Without a parent the layers stay as they are.
    if (_boardController && GetObject().ParentPointer()) {
        _boardController->GetObject().SetLayerRecursively(GetObject().ParentPointer()->Layer());
    }
}

void MenuHoverboardContainer::HandleHoverboardSetFailed(const std::string& boardId) {
    AppLegacyLoggers::Instance().Meta.Warning("Failed to load hoverboard with id " + boardId);
}

void MenuHoverboardContainer::OnDestroyed() {
    // A load that ends later must not call OnLoaded on a destroyed component.
    if (_loader) _loader->Release();
}

}  // namespace Brantel::Vovezur
