/*
 * Loads two copies of one courier side by side and lets each requested pose decide how they
 * perform. `LoadCharacter` clears both loaded flags and starts both loads; the photo copy is ready
 * once its outfit arrives, the run copy only after its board has followed. `TryInitialize` runs at
 * the end of both branches and goes on when both flags are set, reporting success and playing the
 * last requested pose. Poses start in `PlayAnimationID` alone, which therefore also switches the
 * board and the props. The crew, prop and shadow components work apart from this, each driven by
 * its own lifecycle calls.
 */
#include "meta/photo_mode/photo_mode_character.h"

#include "app/scenes/player_visual_info.h"
#include "core/systems/system_provider.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/photo_mode/gesture_input_handler.h"
#include "meta/photo_mode/input_config.h"
#include "meta/photo_mode/photo_mode_animations.h"
#include "meta/photo_mode/photo_mode_scene_info.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/transform.h"
#include "presentation/character/character_props_controller.h"
#include "presentation/menu/menu_character.h"

namespace Brantel::Vovezur {
namespace {

constexpr auto kDefaultBoard = "default";

}  // namespace

DESCRIBE(PropVisibilityEntry) {
    FIELD(Key);
    FIELD(Target);
}

DESCRIBE(CrewSetup) {
    FIELD(Id);
    FIELD(Character);
}

DESCRIBE(CrewComposition) {
    FIELD(Container);
    FIELD(Positions);
}

DESCRIBE(PhotoModeCharacter) {
    FIELD(_photoCharacter);
    FIELD(_sharedCharacter);
    FIELD(_propVisibility);
    FIELD(_inputHandler);
}

DESCRIBE(PhotoModeCrewProp) {
    FIELD(_disabledContainer);
    FIELD(_crew);
    FIELD(_compositions);
    FIELD(_removeDuplicates);
}

DESCRIBE(PhotoModePropSpawner) {
    // May stay unset: `OnCreated` then requests `_addressableKey` instead.
    FIELD(_prefab, OptionalReference());
    FIELD(_addressableKey);
}

DESCRIBE(PhotoModeShadowController) {
    FIELD(_shadowObjects);
}

void PropVisibilityEntry::SetVisible(PhotoModeAnimationKey key) const {
    if (Target) Target->SetActive(key == Key);
}

void PhotoModeCharacter::OnCreated() {
    // Set here because the field has no initialiser, and without a courier to load `LoadCharacter`
    // would not set it either.
    _requestedAnimation = PhotoModeAnimationKey::Breathe;
    if (const Ref<IPhotomodeSystem> system = GetSystem<IPhotomodeSystem>())
        _sharedAnimations = system->SharedAnimations();
    _currentVisualInfo = PhotoModePlayerInfo();
    if (_currentVisualInfo && _currentVisualInfo->HasCharacter()) {
        LoadCharacter(_currentVisualInfo->Character(), nullptr, nullptr);
    }
}

void PhotoModeCharacter::OnUpdate() {
    if (_currentPlayer) _currentPlayer->Update();
}

void PhotoModeCharacter::OnDestroyed() {
    StopSequence();
}

int PhotoModeCharacter::PlayingClipIndex() const {
    return _currentPlayer ? _currentPlayer->PlayingIndex() : -1;
}

// Runs before each new pose, at each new load and on destruction. With no player it does nothing,
// so repeated calls do no harm.
void PhotoModeCharacter::StopSequence() {
    if (_currentPlayer) _currentPlayer->Destroy();
    _currentPlayer.reset();
}

void PhotoModeCharacter::LoadCharacter(CharacterOutfitIdentifier identifier, Listener<> loadSuccess,
                                       Listener<> loadError) {
    // The flags fall before anything else, so a pose asked for from here on is only remembered
    // until both copies have reported again.
    _photoLoaded = false;
    _sharedLoaded = false;
    _loadSuccess = std::move(loadSuccess);
    _loadError = std::move(loadError);
    StopSequence();
    _requestedAnimation = PhotoModeAnimationKey::Breathe;
    _outfit = identifier;
    // The run copy may still be standing on its board from a `Surf` pose.
    if (const Ref<CharacterPropsController> props = _sharedCharacter->PropsController()) props->HideHoverboard();
    _photoCharacter->CleanLoadRequest();
    _sharedCharacter->CleanLoadRequest();
    _photoCharacter->LoadAndShowCharacter(identifier.Character, identifier.Outfit, OutfitVisualMode::Photo,
                                          /*useOutfitAnimator=*/false, {this, &PhotoModeCharacter::OnPhotoLoadDone},
                                          {this, &PhotoModeCharacter::OnLoadFailed});
    _sharedCharacter->LoadAndShowCharacter(identifier.Character, identifier.Outfit, OutfitVisualMode::Run,
                                           /*useOutfitAnimator=*/false, {this, &PhotoModeCharacter::OnRunLoadDone},
                                           {this, &PhotoModeCharacter::OnLoadFailed});
}

void PhotoModeCharacter::OnPhotoLoadDone() {
    // The load also shows the copy, so it is hidden again until `PlayAnimationID` has chosen how
    // the pose is played.
    _photoCharacter->GetObject().SetActive(false);
    _photoCharacter->Initialize();
    _photoLoaded = true;
    TryInitialize();
}

void PhotoModeCharacter::OnRunLoadDone() {
    _sharedCharacter->GetObject().SetActive(false);
    _sharedCharacter->Initialize();
    std::string board = kDefaultBoard;
    std::vector<std::string> upgrades;
    // The board comes from the visual info taken in `OnCreated`, so loading another courier later
    // changes the outfit and keeps the board. Without a chosen board the default one is used, with
    // no upgrades.
    if (_currentVisualInfo && _currentVisualInfo->HasBoard()) {
        board = _currentVisualInfo->Board().Board;
        if (_currentVisualInfo->BoardUpgrades()) upgrades = *_currentVisualInfo->BoardUpgrades();
    }
    // `_sharedLoaded` is not set yet: the run copy counts as loaded only in `OnLoadedBoard`, so
    // `Surf` cannot play before its board is there.
    _sharedCharacter->LoadAndShowHoverboard(board, upgrades, {this, &PhotoModeCharacter::OnLoadedBoard});
}

void PhotoModeCharacter::OnLoadedBoard() {
    _sharedLoaded = true;
    TryInitialize();
}

void PhotoModeCharacter::OnLoadFailed() {
    if (_loadError) _loadError();
}

// Called once by each branch of the load, in whichever order they finish; the first call returns
// at the check and the second goes on. The success callback runs before the pose, so a pose
// requested inside it is the one that plays.
void PhotoModeCharacter::TryInitialize() {
    if (!IsLoaded()) return;
    if (_loadSuccess) _loadSuccess();
    PlayAnimationID(_requestedAnimation);
}

void PhotoModeCharacter::PlayAnimationID(PhotoModeAnimationKey animation) {
    // Remembered before the check below, so that a request made during a load is not lost:
    // `TryInitialize` passes it in again once both copies are there.
    _requestedAnimation = animation;
    StopSequence();
    if (!IsLoaded()) return;
    if (const Ref<CharacterPropsController> props = _sharedCharacter->PropsController()) {
        if (animation == PhotoModeAnimationKey::Surf) {
            props->ShowHoverboard(/*randomBoard=*/false);
        } else {
            props->HideHoverboard();
        }
    }
    static const std::vector<PhotoModeAnimation> kNone;
    const OutfitPhotoConfig* outfit = _photoCharacter->GetCurrentOutfitAs<OutfitPhotoConfig>();
    const PhotoModeAnimator chosen =
        PhotoModeAnimationUtils::GetAnimationType(animation, outfit ? outfit->Animations() : kNone, _sharedAnimations);
    _currentPlayer = chosen.TryPlayOn(*_photoCharacter, *_sharedCharacter);
    // When the chosen animation wants no props, the entries are given `None` in place of the pose,
    // which hides those tied to it.
    const PhotoModeAnimationKey shown = chosen.PropsVisible() ? animation : PhotoModeAnimationKey::None;
    for (const PropVisibilityEntry& entry : _propVisibility)
        entry.SetVisible(shown);
}

void PhotoModeCharacter::SetInputActive(bool enabled) {
    if (_inputHandler) _inputHandler->SetEnabled(enabled);
}

void PhotoModeCharacter::SetInputStrategy(const InputConfig& config) {
    if (_inputHandler) _inputHandler->SetStrategy(config);
}

void CrewSetup::Load() const {
    if (Character) {
        Character->LoadAndShowCharacter(Id, CharacterOutfitIdentifier::DefaultCharacterOutfit, OutfitVisualMode::Idle,
                                        /*useOutfitAnimator=*/true);
    }
}

void CrewComposition::Setup(const std::vector<const CrewSetup*>& crew) const {
    // Stops at the shorter of the two lists, and skips a place whose courier or position is unset.
    for (size_t index = 0; index < Positions.size() && index < crew.size(); ++index) {
        if (crew[index]->Character && Positions[index]) {
            crew[index]->Character->GetTransform().SetParent(Positions[index]->GetObject(), Keep::LocalPose);
        }
    }
}

void PhotoModeCrewProp::OnCreated() {
    for (const CrewSetup& member : _crew)
        member.Load();
}

// Runs at each enabling, so the arrangement follows a courier changed in the meantime. With no
// courier chosen the ID is empty.
void PhotoModeCrewProp::OnEnabled() {
    const Shared<PlayerVisualInfo> info = PhotoModePlayerInfo();
    SetupAs(info && info->HasCharacter() ? info->Character().Character : std::string());
}

// Example: with a crew of four that includes the posed courier, that member goes to the disabled
// container and three remain. A composition with three positions then takes them and shows its
// container, while one with four positions is hidden. If no size matches, all containers are
// hidden.
void PhotoModeCrewProp::SetupAs(const std::string& currentCharacterID) {
    std::vector<const CrewSetup*> crew;
    for (const CrewSetup& member : _crew) {
        if (_removeDuplicates && member.Id == currentCharacterID) {
            // Moved rather than destroyed, so a later call with another ID can put the same
            // courier back in a position.
            if (member.Character && _disabledContainer) {
                member.Character->GetTransform().SetParent(_disabledContainer->GetObject(), Keep::LocalPose);
            }
            continue;
        }
        crew.push_back(&member);
    }
    for (const CrewComposition& composition : _compositions) {
        const bool fits = composition.Positions.size() == crew.size();
        if (fits) composition.Setup(crew);
        if (composition.Container) composition.Container->SetActive(fits);
    }
}

void PhotoModePropSpawner::OnCreated() {
    // The template wins over the key, and no loader is made for it.
    if (_prefab) return Spawn(*_prefab);
    _loader = std::make_unique<AbstractAssetLoader<SceneTemplate>>(this, /*isReady=*/true);
    _loader->OnRequestSuccess.Add(this, [this](Shared<SceneTemplate> prefab) {
        // A failed or repeated result leaves the prop as it is: an empty template is ignored, and
        // so is one that arrives when a prop already stands.
        if (prefab && !_object) _object = prefab->Instantiate(GetObject());
    });
    _loader->Request(_addressableKey);
}

void PhotoModePropSpawner::Spawn(const SceneObject& prefab) {
    if (!_object) _object = Instantiate(prefab, {.Parent = GetObject()});
}

void PhotoModePropSpawner::OnDestroyed() {
    if (_object) _object->Destroy();
    _object = nullptr;
    // The loader's callback uses this component, so the request is cleared before the loader goes.
    if (_loader) _loader->ClearRequest();
    _loader.reset();
}

void PhotoModeShadowController::OnEnabled() {
    const Ref<IPhotomodeSystem> system = GetSystem<IPhotomodeSystem>();
    if (!system) return;
    // The event reports changes, so the state at the time of enabling is applied by hand first.
    ToggleShadowVisibilty(system->ShadowsActive());
    system->OnShadowStateChanged.Add(this, &PhotoModeShadowController::ToggleShadowVisibilty);
}

// Undoes the subscription of `OnEnabled`, so that enabling again does not add a second one. The
// system may be gone by then.
void PhotoModeShadowController::OnDisabled() {
    if (const Ref<IPhotomodeSystem> system = GetSystem<IPhotomodeSystem>())
        system->OnShadowStateChanged.RemoveAll(this);
}

void PhotoModeShadowController::ToggleShadowVisibilty(bool active) {
    for (const Ref<SceneObject>& shadow : _shadowObjects) {
        if (shadow) shadow->SetActive(active);
    }
}

}  // namespace Brantel::Vovezur
