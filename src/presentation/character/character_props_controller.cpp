/*
 * Creates a runner's props below its attach points and then switches them on and off, with
 * InstantiateProp as the one way new instances are made. Flight props, pogo stick, magnet and
 * spray can are made at first need and kept, while the sneakers are a model assigned beforehand
 * and shown as long as somebody owns them. Boards come from the loader in _boardLoader: a new
 * request replaces the one before, and SpawnBoard turns a loaded board into an instance.
 * CharacterAttachPoints must be set before the first prop is made.
 */
#include "presentation/character/character_props_controller.h"

#include <algorithm>

#include "core/vovezur_exception.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/renderer.h"
#include "platform/scene/transform.h"
#include "presentation/boards/board_controller.h"
#include "presentation/boards/hoverboard_loader.h"
#include "presentation/character/character_effects_controller.h"
#include "presentation/character/model_attach_points.h"
#include "runner/character/motor/motor_types.h"

namespace Brantel::Vovezur {

// Only configured fields are described here; instances, owners and listeners are run-time state
// that starts out empty. The sneakers model is the one field marked optional, and ShowSneakers
// allows for its absence.
DESCRIBE(CharacterPropsController) {
    FIELD(_effectsController);
    FIELD(_jetpackAttachPoint);
    FIELD(_pogostickAttachPoint);
    FIELD(_attacheablePogostickPrefab);
    FIELD(_hoverboardAttachPoint);
    FIELD(_magnetAttachPoint);
    FIELD(_attacheableMagnetPrefab);
    FIELD(_sprayCanAttachPoint);
    FIELD(_sprayCanPrefab);
    FIELD(_sneakersModel, OptionalReference());
}

// The callback that LoadAndSpawnHoverboard gives to the loader captures this component, so the
// request has to be released before the component goes away.
void CharacterPropsController::OnDestroyed() {
    CleanLoadRequest();
}

// An owner is held once however often it is added, so a single removal is enough to let go of it.
void CharacterPropsController::AddSneakerOwner(const Object* owner) {
    if (!HasSneakerOwner(owner)) _sneakerOwners.push_back(owner);
    if (!_sneakerOwners.empty()) ShowSneakers(true);
}

// With owners A and B, removing A keeps the sneakers visible and removing B then hides them.
// Removing an owner that was never added only applies the present state again.
void CharacterPropsController::RemoveSneakerOwner(const Object* owner) {
    std::erase(_sneakerOwners, owner);
    ShowSneakers(!_sneakerOwners.empty());
}

bool CharacterPropsController::HasSneakerOwner(const Object* owner) const {
    return std::ranges::find(_sneakerOwners, owner) != _sneakerOwners.end();
}

// Sets visibility without looking at the owners, so the next add or remove can overturn a direct
// call.
void CharacterPropsController::ShowSneakers(bool show) {
    if (!_sneakersModel) {
        AppLegacyLoggers::Instance().AnimationEvents.Error(
            "Trying to set sneakers visibility, but they have not been assigned to the CharacterPropsController");
        return;
    }
    _sneakersModel->SetActive(show);
}

Ref<SceneObject> CharacterPropsController::InstantiateProp(const Ref<SceneObject>& prefab,
                                                           const Shared<ModelAttachPointType>& point) {
    if (!prefab) {
        // The point may be null too, so its name goes into the message only when there is one.
        throw VovezurException("Unable to instantiate prop: `prefab` argument is null. AttachpointType is " +
                               (point ? point->Name() : std::string()));
    }
    if (!point) {
        throw VovezurException("Unable to instantiate prop: `attachPointType` argument is null. Prefab is " +
                               prefab->Name());
    }
    if (!CharacterAttachPoints) {
        throw VovezurException(
            "Unable to instantiate prop: CharacterAttachPoints is null. It seems we're trying to instantiate a prop "
            "before CharacterPropsController was initialized.");
    }
    const Ref<Transform> parent = CharacterAttachPoints->GetAttachPoint(point);
    // A model that lacks the point (already warned of) still carries the prop, rather than leaving it at the world's
    // origin far from the runner.
    const Ref<SceneObject> instance = Instantiate(prefab, parent ? ObjectArgument(&parent->GetObject()) : GetObject());
    // The whole instance takes the layer of the object it hangs on, and its local position is
    // cleared so that any offset saved in the template does not shift it from the point. Rotation
    // and scale are not touched here.
    instance->SetLayerRecursively((parent ? parent->GetObject() : GetObject()).Layer());
    instance->GetTransform().SetLocalPosition(Math::kZero);
    return instance;
}

Ref<SceneObject> CharacterPropsController::FlightProp(FlightMode mode) const {
    const auto found = _flightProps.find(mode);
    return found == _flightProps.end() ? nullptr : found->second;
}

// Keeps one instance for each mode, all on the jetpack attach point. Without an effects controller
// no new prop can be found, so showing does nothing unless that mode already has one; hiding a
// mode that was never shown does nothing either.
void CharacterPropsController::ShowFlight(bool show, FlightMode mode) {
    Ref<SceneObject> prop = FlightProp(mode);
    if (show) {
        if (!prop && _effectsController) {
            // InstantiateProp throws when the controller has no template for the mode, and as the
            // map is written only afterwards, a failed attempt leaves no entry behind.
            prop = InstantiateProp(_effectsController->GetFlightProp(mode), _jetpackAttachPoint);
            _flightProps[mode] = prop;
        }
        if (!prop) return;
        prop->SetActive(true);
        if (_effectsController)
            _effectsController->ShowFlightEffects(true, mode, prop->GetComponent<ModelAttachPoints>());
    } else if (prop) {
        if (_effectsController) _effectsController->ShowFlightEffects(false, FlightMode::None, nullptr);
        prop->SetActive(false);
    }
}

void CharacterPropsController::ShowPogostick(bool show) {
    if (show) {
        // InstantiateProp either returns an instance or throws, which is why the pointer is used
        // below without another check.
        if (!_pogostick) _pogostick = InstantiateProp(_attacheablePogostickPrefab, _pogostickAttachPoint);
        _pogostick->SetActive(true);
        if (_effectsController) {
            _effectsController->ShowPogostickEffects(true, _pogostick->GetComponent<ModelAttachPoints>());
        }
    } else if (_pogostick) {
        _pogostick->SetActive(false);
    }
}

void CharacterPropsController::ShowMagnet(bool show) {
    // Hiding a magnet that was never shown must not create one, hence the test of show before
    // instantiating.
    if (show && !_magnet) _magnet = InstantiateProp(_attacheableMagnetPrefab, _magnetAttachPoint);
    if (_magnet) _magnet->SetActive(show);
}

// The template and point count only while no can exists. Once one is there, later calls show that
// same instance whatever they pass, until CleanupCustomProps destroys it.
void CharacterPropsController::ShowSprayCan(bool show, const Ref<SceneObject>& prefab,
                                            const Shared<ModelAttachPointType>& point) {
    if (!show) {
        if (_sprayCan) _sprayCan->SetActive(false);
        return;
    }
    if (!_sprayCan) {
        const Ref<SceneObject>& used = prefab ? prefab : _sprayCanPrefab;
        // A character without a spray can shows none: the missing-template exception would cut short the reset that
        // asks for it, leaving the eyes, effects, powers and animator as the run left them.
        if (!used) return;
        _sprayCan = InstantiateProp(used, point ? point : _sprayCanAttachPoint);
        // Only the first component that listens is registered, so a can adds at most one entry.
        // The raw pointer and its Ref are pushed together because both lists are read by the same
        // index.
        for (const Ref<Component>& component : _sprayCan->GetComponents<Component>()) {
            if (auto* listener = dynamic_cast<ICharacterAnimationEventListener*>(component.Get())) {
                _eventListeners.push_back(listener);
                _eventListenerComponents.push_back(component);
                break;
            }
        }
    }
    _sprayCan->SetActive(true);
}

void CharacterPropsController::CleanupCustomProps() {
    if (!_sprayCan) return;
    // Runs before the can is destroyed, since the descendant test needs it. The index stays put
    // after an erase because the next entry moves into its place: if entries 0 and 1 both go, the
    // former 1 is examined at index 0. Entries whose component is already gone are dropped as
    // well.
    for (std::size_t i = 0; i < _eventListenerComponents.size();) {
        if (!_eventListenerComponents[i] || _eventListenerComponents[i]->GetObject().IsDescendantOf(_sprayCan)) {
            _eventListeners.erase(_eventListeners.begin() + static_cast<std::ptrdiff_t>(i));
            _eventListenerComponents.erase(_eventListenerComponents.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    _sprayCan->Destroy();
    _sprayCan = nullptr;
}

void CharacterPropsController::OnAnimationEventTriggered(const Shared<CharacterAnimationEventType>& type) {
    for (std::size_t i = 0; i < _eventListeners.size(); ++i) {
        // The raw listener pointer cannot tell whether its component still exists, so the Ref at
        // the same index is asked first.
        if (_eventListenerComponents[i]) _eventListeners[i]->OnEventTriggered(type);
    }
}

void CharacterPropsController::LoadHoverboard(std::string boardId, BoardPurpose purpose,
                                              std::vector<std::string> upgrades, Listener<> success,
                                              Listener<> failed) {
    CleanLoadRequest();
    // The loader is stored before Load is called, so a callback that runs during Load already
    // finds it in _boardLoader.
    _boardLoader = MakeShared<HoverboardLoader>(std::move(boardId), purpose, std::move(upgrades), std::move(success),
                                                std::move(failed));
    _boardLoader->Load();
}

void CharacterPropsController::LoadAndSpawnHoverboard(std::string boardId, BoardPurpose purpose,
                                                      std::vector<std::string> upgrades, Listener<> success) {
    // The caller's listener is kept aside so that it runs after the board has been spawned. It
    // also runs when the loader has no board controller and SpawnBoard therefore makes nothing.
    _callback = std::move(success);
    LoadHoverboard(std::move(boardId), purpose, std::move(upgrades),
                   Listener<>(this,
                              [this] {
                                  if (_boardLoader) SpawnBoard(*_boardLoader, nullptr, false);
                                  _callback();
                              }),
                   nullptr);
}

void CharacterPropsController::CleanLoadRequest() {
    // BoardLoader() hands out the shared pointer, so others may still hold the loader; dropping
    // our share would not be enough to end the request, and Release is called first.
    if (_boardLoader) _boardLoader->Release();
    _boardLoader = nullptr;
}

// Null configs stand for the loader's own upgrade configs. The present boards are hidden first, so
// a loader without a board controller leaves none visible.
void CharacterPropsController::SpawnBoard(HoverboardLoader& loader,
                                          const std::vector<Shared<BoardUpgradeConfig>>* configs, bool random) {
    HideHoverboard();
    if (!loader.BoardController()) return;
    const Ref<SceneObject> instance = InstantiateProp(&loader.BoardController()->GetObject(), _hoverboardAttachPoint);
    BoardController = instance->GetComponent<Vovezur::BoardController>();
    if (BoardController) BoardController->Initialize(configs ? *configs : loader.BoardUpgradeConfigs());
    // A random board replaces only the previous random one and keeps the regular board hidden
    // underneath, ready to come back. A regular board replaces both.
    if (random) {
        if (_randomHoverboard) _randomHoverboard->Destroy();
        _randomHoverboard = instance;
    } else {
        if (_hoverboard) _hoverboard->Destroy();
        if (_randomHoverboard) _randomHoverboard->Destroy();
        _randomHoverboard = nullptr;
        _hoverboard = instance;
    }
    // InstantiateProp has set the layer already; doing it again after Initialize also covers any
    // object added below the board in the meantime.
    instance->SetLayerRecursively(instance->Layer());
}

// Spawns again only when there is no board controller or it reports that these configs need a
// refresh; otherwise the present instance stays. Nothing happens until the loader has both the
// board and the configs.
void CharacterPropsController::SpawnBoardWithUpgrades(const std::vector<std::string>& upgrades) {
    if (!_boardLoader || !_boardLoader->BoardController()) return;
    const auto configs = _boardLoader->GetLoadedUpgradeConfigs(upgrades);
    if (!configs) return;
    if (!BoardController || BoardController->NeedsRefresh(*configs)) {
        SpawnBoard(*_boardLoader, &*configs, false);
    }
}

void CharacterPropsController::SpawnRandomHoverboard(HoverboardLoader& loader) {
    SpawnBoard(loader, nullptr, true);
}

void CharacterPropsController::HideHoverboard() {
    if (_randomHoverboard) _randomHoverboard->SetActive(false);
    if (_hoverboard) _hoverboard->SetActive(false);
}

// Asking for the regular board destroys the random one, since CurrentHoverboard prefers a random
// board whenever one exists. With randomBoard true and no random board present, the regular one is
// shown.
void CharacterPropsController::ShowHoverboard(bool randomBoard) {
    if (!randomBoard && _randomHoverboard) {
        _randomHoverboard->Destroy();
        _randomHoverboard = nullptr;
    }
    if (const Ref<SceneObject> board = CurrentHoverboard()) board->SetActive(true);
}

std::vector<Ref<Renderer>> CharacterPropsController::GetCurrentHoverboardRenderers() const {
    const Ref<SceneObject> board = CurrentHoverboard();
    if (!board) return {};
    return board->GetComponentsInChildren<Renderer>();
}

}  // namespace Brantel::Vovezur
