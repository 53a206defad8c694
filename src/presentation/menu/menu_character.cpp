/*
 * Drives one displayed character from a load request to a posed and placed model. A load stores
 * its listeners and pose choice, the base class fetches the configs, and the result comes back
 * through OnAssetsLoaded, which shows the first config before it reports success. Showing branches
 * on the visual mode and, for menu and idle looks, ends in Initialize, which gathers the animation
 * selectors and hands out the attach points. Boards take a parallel path through the props
 * controller: spawn the board, collect its controllers, prepare the animator layer, then play a
 * preview or an unlock.
 */
#include "presentation/menu/menu_character.h"

#include <algorithm>

#include "app/app_managers.h"
#include "meta/inventory/characters/characters_manager.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/transform.h"
#include "presentation/boards/board_controller.h"
#include "presentation/boards/hoverboard_loader.h"
#include "presentation/boards/menu_board_controller.h"
#include "presentation/character/character_animator_constants.h"
#include "presentation/character/character_effects_controller.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/character_props_controller.h"
#include "presentation/character/constrained_animation_selector.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(MenuCharacter::PoseType, None, Scroll, Event, EventBreath);

// The METHOD entries take no arguments. The two PlayDefault names stand for overloaded methods,
// which a bare name could not tell apart.
DESCRIBE(MenuCharacter) {
    FIELD(_starParticles, OptionalReference());
    FIELD(_characterGraphics);
    FIELD(_propsController);
    FIELD(_effectController, OptionalReference());
    FIELD(_eyeFocusPoint, OptionalReference());
    FIELD(_initializeOnStart);
    FIELD(_characterBundle);
    FIELD(_outfitId);
    FIELD(_customController);
    FIELD(_defaultPose);
    FIELD(_screenPlacement);
    FIELD(_useUnlockIdles);
    FIELD(OnInitializeComplete);
    FIELD(OnCharacterLoaded);
    METHOD(TriggerHighScoreAnimation);
    METHOD(TriggerUnlockOutfitIdles);
    METHOD(PlayDefaultHoverboardPreview);
    METHOD(PlayDefaultHoverboardUnlock);
}

using Constants = CharacterAnimatorConstants;

// Animation events come from the graphics and are passed on to the boards. OnDestroyed removes
// this subscription again.
void MenuCharacter::OnCreated() {
    if (_characterGraphics) {
        _characterGraphics->OnAnimationEventTriggered.Add(this, &MenuCharacter::ForwardAnimationEvent);
    }
}

void MenuCharacter::OnStart() {
    // Without a character id there is nothing to load, even when the flag is set.
    // OnCharacterLoaded is called from this request's success listener, so loads that other code
    // starts do not raise it.
    if (_initializeOnStart && !_characterBundle.empty()) {
        LoadAndShowCharacter(_characterBundle, _outfitId, _purpose, true,
                             Listener<>(this, [this] { OnCharacterLoaded(); }));
    }
}

void MenuCharacter::OnDestroyed() {
    if (_characterGraphics) _characterGraphics->OnAnimationEventTriggered.RemoveAll(this);
    CleanLoadRequest();
}

// Asks the characters manager first, and falls back to a constant when there are no managers or
// when the manager has no outfit for this character.
std::string MenuCharacter::DefaultOutfitOf(const std::string& characterId) {
    if (AppManagers::HasInstance()) {
        const std::string outfit = AppManagers::Characters().GetDefaultOutfit(characterId);
        if (!outfit.empty()) return outfit;
    }
    return CharacterOutfitIdentifier::DefaultCharacterOutfit;
}

void MenuCharacter::LoadAndShowCharacter(std::string characterId, std::string outfitId, OutfitVisualMode purpose,
                                         bool useOutfitAnimator, Listener<> success, Listener<> error) {
    // The choice and the listeners are stored before Load, so they are in place whenever the
    // result arrives. They replace those of an earlier request.
    _usePoseAnimatorOnLoad = useOutfitAnimator;
    _successCallbackOnLoad = std::move(success);
    _errorCallbackOnLoad = std::move(error);
    if (outfitId.empty()) outfitId = DefaultOutfitOf(characterId);
    // Hides the old look while the new one loads; ShowOutfit turns the renderers on again.
    if (_characterGraphics) _characterGraphics->SetRenderersEnabled(false);
    SetLoadingPurpose(purpose);
    Load(characterId, outfitId);
}

// Keeps the pose choice and the purpose of earlier calls, and leaves the present look visible
// until the new one is ready.
void MenuCharacter::LoadCharacterOutfit(std::string characterId, std::string outfitId, Listener<> success,
                                        Listener<> error) {
    _successCallbackOnLoad = std::move(success);
    _errorCallbackOnLoad = std::move(error);
    // An empty id becomes the character's default outfit, as for the other loads: the config id would otherwise read
    // "default", which a character whose first outfit has another id does not have, so the load would fail.
    Load(characterId, outfitId.empty() ? DefaultOutfitOf(characterId) : outfitId);
}

// Loads several outfits in one request. Only the first is shown on arrival; the others wait for
// ShowLoadedOutfit, which can switch between them without another load.
void MenuCharacter::LoadCharacterOutfits(std::string characterId, std::vector<std::string> outfitIds,
                                         Listener<> success, Listener<> error) {
    _successCallbackOnLoad = std::move(success);
    _errorCallbackOnLoad = std::move(error);
    Load(characterId, outfitIds);
}

// Shows the outfit before reporting, so a success listener can already work with the dressed
// character. An empty list shows nothing but still reports success.
void MenuCharacter::OnAssetsLoaded(const std::vector<Shared<OutfitBaseConfig>>& configs) {
    if (!configs.empty()) ShowOutfit(configs.front());
    _successCallbackOnLoad();
}

void MenuCharacter::OnAssetsFailed() {
    _errorCallbackOnLoad();
}

// The lookup comes first, so a miss leaves both the pose choice and the present look untouched.
bool MenuCharacter::ShowLoadedOutfit(const std::string& outfitId, bool useOutfitAnimator) {
    const Shared<OutfitBaseConfig> config = GetLoadedOutfit(outfitId);
    if (!config) return false;
    _usePoseAnimatorOnLoad = useOutfitAnimator;
    ShowOutfit(config);
    return true;
}

// Puts a loaded config on the character in the way its visual mode needs. It also runs when an
// outfit is switched without a load, so it must cope with a character that is already dressed and
// moved.
void MenuCharacter::ShowOutfit(const Shared<OutfitBaseConfig>& config) {
    if (!_characterGraphics || !config) return;
    GetObject().SetActive(true);
    _characterGraphics->SetRenderersEnabled(true);
    // Set before the config is applied, so that GetCurrentOutfitAs gives the new outfit to code
    // that runs during the steps below, such as OnInitializeComplete listeners.
    _currentOutfit = config;
    const Ref<Animator> animator = _characterGraphics->Animator();
    switch (_purpose) {
        case OutfitVisualMode::Menu: {
            config->ApplyToCharacter(*_characterGraphics, _usePoseAnimatorOnLoad, true);
            if (_usePoseAnimatorOnLoad) {
                switch (_defaultPose) {
                    case PoseType::Scroll:
                        SetTrigger(Constants::ParamTrigger_ScrollPose);
                        break;
                    case PoseType::Event:
                        SetTrigger(Constants::ParamTrigger_EventScreenPose);
                        break;
                    // None has no case of its own, so a character with no chosen pose gets the
                    // same trigger as EventBreath.
                    default:
                        SetTrigger(Constants::ParamTrigger_EventBreath);
                        break;
                }
            } else {
                // The config left the controller alone in this case, so it is set here. A config
                // that is not a menu config, such as a silhouette of another type, passes null.
                const auto* menu = dynamic_cast<const OutfitMenuConfig*>(config.Get());
                _characterGraphics->UseMenuAnimations(menu ? menu->MenuAnimator() : nullptr);
            }
            if (_screenPlacement != MenuModelPlacement::None) {
                Transform& transform = GetTransform();
                // The resting position and rotation are taken once, before the first offset moves
                // the model. Taking them again later would record a moved model as the resting
                // one.
                if (!_hasCachedPosition) {
                    _defaultPosition = transform.LocalPosition();
                    _defaultRotation = transform.LocalRotation();
                    _hasCachedPosition = true;
                }
                // Back to rest before each offset, so that the offset of an earlier outfit does
                // not carry over. If the model rests at x = 2 and one outfit moves it, a next
                // outfit without an offset for this screen stands at x = 2 again.
                transform.SetLocalPosition(_defaultPosition);
                transform.SetLocalRotation(_defaultRotation);
                if (const auto* menu = dynamic_cast<const OutfitMenuConfig*>(config.Get())) {
                    menu->ApplyModelOffsetForScreen(_screenPlacement, transform);
                }
            }
            Initialize();
            break;
        }
        case OutfitVisualMode::Idle: {
            // Both values are read before the config is applied, because applying it overwrites
            // them.
            const Shared<AnimatorController> before = animator ? animator->Controller() : nullptr;
            const int outfitIndex = _characterGraphics->OutfitIndex();
            config->ApplyToCharacter(*_characterGraphics, true, true);
            // The change is played only when the controller stayed the same and the index moved.
            // Going from index 1 to 3 on one controller sends the trigger; index 1 to 1, or a
            // different controller, does not.
            if (animator && animator->Controller() == before && _characterGraphics->OutfitIndex() != outfitIndex) {
                SetTrigger(Constants::ParamTrigger_OutfitChanged);
            }
            Initialize();
            if (_useUnlockIdles) SetTrigger(Constants::ParamTrigger_UnlockOutfit);
            break;
        }
        // Run and Photo looks are only dressed; Initialize does not run for them unless a custom
        // controller is set below.
        default:
            config->ApplyToCharacter(*_characterGraphics, true, true);
            break;
    }
    // Comes last so that it replaces whatever controller the mode chose. The selectors belong to a
    // controller, so Initialize must gather them anew, and for menu and idle looks
    // OnInitializeComplete is then raised a second time.
    if (_customController) {
        _characterGraphics->ApplyAnimatorController(_customController);
        Initialize();
    }
}

// A passing change: the controller is not stored, so the next ShowOutfit may replace it. The
// selectors are not gathered again either; call Initialize when constraints must reach the new
// controller.
void MenuCharacter::ShowCustomAnimator(const Shared<AnimatorController>& controller) {
    if (_characterGraphics) _characterGraphics->ApplyAnimatorController(controller);
}

// Connects the parts that depend on the current model and controller, so it has to run again after
// either changes. Listeners of OnInitializeComplete are called last, when the attach points and
// the eye focus are set.
void MenuCharacter::Initialize() {
    if (!_characterGraphics) return;
    const Ref<Animator> animator = _characterGraphics->Animator();
    _hoverboardAnimationSelectors = animator ? animator->GetBehaviours<ConstrainedAnimationSelector>()
                                             : std::vector<Ref<ConstrainedAnimationSelector>>{};
    _characterGraphics->InitializeAnimator();
    if (_propsController) _propsController->CharacterAttachPoints = _characterGraphics->AttachPoints();
    if (_effectController) {
        _effectController->CharacterAttachPoints = _characterGraphics->AttachPoints();
        if (const Ref<Transform> shadow = _effectController->ShowShadow()) {
            // The shadow takes the layer of the character's renderers, so that a camera which
            // draws by layer shows or skips both together.
            shadow->GetObject().SetLayerRecursively(_characterGraphics->RendererLayer());
        }
    }
    if (_eyeFocusPoint) _characterGraphics->AssignEyeFocusPoint(_eyeFocusPoint);
    OnInitializeComplete();
}

// Switches the object of the graphics, not this component's own, so the component can still
// receive load results. The shadow is handled separately through the effect controller.
void MenuCharacter::SetVisible(bool visible) {
    if (_characterGraphics) _characterGraphics->GetObject().SetActive(visible);
    if (!_effectController) return;
    if (visible) {
        _effectController->ShowShadow();
    } else {
        _effectController->HideShadow();
    }
}

// Drops both requests, the board's in the props controller and the outfit's in the base class.
void MenuCharacter::CleanLoadRequest() {
    if (_propsController) _propsController->CleanLoadRequest();
    Clean();
}

void MenuCharacter::ForwardAnimationEvent(const Shared<CharacterAnimationEventType>& type) {
    for (const Ref<MenuHoverboardController>& controller : _menuHoverboardControllers) {
        // The list is filled when a board is spawned, so an entry may have gone since then.
        if (controller) controller->OnEventTriggered(type);
    }
}

void MenuCharacter::SetTrigger(AnimatorId trigger) {
    if (_characterGraphics && _characterGraphics->Animator()) _characterGraphics->Animator()->SetTrigger(trigger);
}

// --- Boards ---

void MenuCharacter::LoadHoverboard(std::string boardId, std::vector<std::string> upgradeIds, Listener<> success,
                                   Listener<> failed) {
    if (_propsController) {
        _propsController->LoadHoverboard(std::move(boardId), BoardPurpose::Menu, std::move(upgradeIds),
                                         std::move(success), std::move(failed));
    }
}

// Clears first, so that with no board the list ends up empty and does not keep the controllers of
// the previous one. Inactive children count too, since parts of a board may be switched off at
// this moment.
void MenuCharacter::CollectBoardControllers() {
    _menuHoverboardControllers.clear();
    const Ref<SceneObject> board = _propsController ? _propsController->CurrentHoverboard() : nullptr;
    if (board) _menuHoverboardControllers = board->GetComponentsInChildren<MenuHoverboardController>(Inactive::Include);
}

// The second half of a split load: LoadHoverboard fetches the board without showing it, and this
// call spawns it.
void MenuCharacter::ShowHoverboardWithUpgrades(const std::vector<std::string>& upgradeIds) {
    if (!_propsController) return;
    _propsController->SpawnBoardWithUpgrades(upgradeIds);
    CollectBoardControllers();
}

void MenuCharacter::LoadAndShowHoverboard(std::string boardId, std::vector<std::string> upgradeIds,
                                          Listener<> callback) {
    if (!_propsController) return;
    _propsController->LoadAndSpawnHoverboard(std::move(boardId), BoardPurpose::Menu, std::move(upgradeIds),
                                             Listener<>(this, [this, callback] {
                                                 // Collecting comes before the callback, so the
                                                 // caller already finds the new board's controllers.
                                                 CollectBoardControllers();
                                                 callback();
                                             }));
}

// Null unless a board is present and its controller is of the menu kind. The preview and unlock
// methods below rely on this and do nothing without one.
Ref<MenuBoardController> MenuCharacter::BoardController() const {
    if (!_propsController || !_propsController->BoardController) return nullptr;
    if (!_propsController->CurrentHoverboard()) return nullptr;
    return Ref<MenuBoardController>(dynamic_cast<MenuBoardController*>(_propsController->BoardController.Get()));
}

// Call this before a board animation. It gathers the selectors as Initialize does, but raises no
// OnInitializeComplete, and it gives the board layer full weight so that its animations show.
void MenuCharacter::PrepareForHoverboardPreview() {
    if (!_characterGraphics) return;
    const Ref<Animator> animator = _characterGraphics->Animator();
    _hoverboardAnimationSelectors = animator ? animator->GetBehaviours<ConstrainedAnimationSelector>()
                                             : std::vector<Ref<ConstrainedAnimationSelector>>{};
    _characterGraphics->InitializeAnimator();
    if (!animator) return;
    const int layer = animator->LayerIndex(Constants::Layer_Hoverboard);
    // A controller without a board layer gives a negative index, which must not reach
    // SetLayerWeight.
    if (layer >= 0) animator->SetLayerWeight(layer, 1.0f);
}

// Hands the constraints to the first selector with the same State and stops there. Null or empty
// constraints return early, so the selector keeps what it was given before.
void MenuCharacter::ApplyConstraints(const AnimatorStateConstraints* constraints) {
    if (!constraints || constraints->Constraints().empty()) return;
    for (const Ref<ConstrainedAnimationSelector>& selector : _hoverboardAnimationSelectors) {
        if (selector && selector->State() == constraints->State) {
            selector->UpdateAnimationConstraints(constraints);
            return;
        }
    }
}

void MenuCharacter::PlayHoverboardPreviewAnimation() {
    const Ref<MenuBoardController> board = BoardController();
    if (!board) return;
    PlayHoverboardPreviewAnimation(board->GetMenuIntroAnimation(), board->GetMenuIdleAnimation(), false);
}

// Only the intro depends on the upgrade; the idle that follows is the board's usual one.
void MenuCharacter::PlayHoverboardPreviewAnimation(const std::string& upgradeForAnimation) {
    const Ref<MenuBoardController> board = BoardController();
    if (!board) return;
    PlayHoverboardPreviewAnimation(board->GetMenuIntroAnimation(upgradeForAnimation), board->GetMenuIdleAnimation(),
                                   false);
}

void MenuCharacter::PlayHoverboardPreviewAnimation(const AnimatorStateConstraints* intro,
                                                   const AnimatorStateConstraints* idle, bool forceTrigger) {
    // Both sets go in before the trigger, so the selectors know their clips when the state starts.
    // The intro goes second, so if both name the same State, it is the last update that selector
    // gets.
    ApplyConstraints(idle);
    ApplyConstraints(intro);
    const Ref<Animator> animator = _characterGraphics ? _characterGraphics->Animator() : nullptr;
    if (!animator) return;
    // Avoids restarting an intro that is already running. If the only allowed clip is "Spin" and
    // "Spin" plays on the board layer with weight 0.4, nothing is sent; with weight 0 the trigger
    // goes out. With two or more allowed clips the check is skipped, and forceTrigger bypasses it
    // altogether.
    if (!forceTrigger && intro) {
        const std::vector<AnimationConstraint> entries = intro->Constraints();
        const int layer = animator->LayerIndex(Constants::Layer_Hoverboard);
        if (entries.size() == 1 && layer >= 0) {
            animator->GetCurrentClips(layer, _animationClipInfoData);
            const bool already = std::ranges::any_of(_animationClipInfoData, [&entries](const WeightedClip& clip) {
                return clip.Clip && clip.Weight > 0.0f && clip.Clip->Name() == entries.front().Clip;
            });
            if (already) return;
        }
    }
    animator->SetTrigger(Constants::ParamTrigger_PlayHoverboardPreview);
}

void MenuCharacter::PlayHoverboardUnlockAnimation() {
    const Ref<MenuBoardController> board = BoardController();
    if (!board) return;
    PlayHoverboardUnlockAnimation(board->GetMenuUnlockAnimation(), board->GetMenuIdleAnimation());
}

// The constraints are applied at once, while the trigger waits for the end of the frame, so the
// animator receives it after the selectors have been updated.
void MenuCharacter::PlayHoverboardUnlockAnimation(const AnimatorStateConstraints* unlock,
                                                  const AnimatorStateConstraints* idle) {
    ApplyConstraints(idle);
    ApplyConstraints(unlock);
    StartRoutine(TriggerUnlockAtEndOfFrame());
}

Routine MenuCharacter::TriggerUnlockAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    SetTrigger(Constants::ParamTrigger_PlayHoverboardUnlock);
}

void MenuCharacter::TriggerHighScoreAnimation() {
    SetTrigger(Constants::ParamTrigger_HighscoreRunMain);
}

// Sends by hand the trigger that ShowOutfit sends for idle looks when _useUnlockIdles is set.
void MenuCharacter::TriggerUnlockOutfitIdles() {
    SetTrigger(Constants::ParamTrigger_UnlockOutfit);
}

void MenuCharacter::SetStarParticlesActive(bool active) {
    if (!_starParticles) return;
    if (active) {
        _starParticles->Play();
    } else {
        _starParticles->Stop();
    }
}

}  // namespace Brantel::Vovezur
