#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/listener.h"
#include "platform/scene/component.h"
#include "presentation/character/character_animation_events.h"

namespace Brantel {
class Renderer;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BoardController;
class BoardUpgradeConfig;
class CharacterEffectsController;
class HoverboardLoader;
class ModelAttachPointType;
class ModelAttachPoints;
enum class BoardPurpose;
enum class FlightMode;

/// Puts props on a character's attach points: the flight props, pogo stick, magnet, spray can, super sneakers and the
/// board. Each is made at its first show and afterwards only shown and hidden; boards are loaded and spawned anew.
class CharacterPropsController : public Component {
public:
    void AddSneakerOwner(const Object* owner);
    void RemoveSneakerOwner(const Object* owner);
    bool HasSneakerOwner(const Object* owner) const;
    void ShowSneakers(bool show);

    void ShowFlight(bool show, FlightMode mode);
    void ShowPogostick(bool show);
    void ShowMagnet(bool show);
    /// Null template and point: the defaults. Another template waits for `CleanupCustomProps`.
    void ShowSprayCan(bool show, const Ref<SceneObject>& prefab, const Shared<ModelAttachPointType>& point);
    void CleanupCustomProps();
    void OnAnimationEventTriggered(const Shared<CharacterAnimationEventType>& type);

    /// Lets go of the previous load, whose callbacks then never run.
    void LoadHoverboard(std::string boardId, BoardPurpose purpose, std::vector<std::string> upgrades,
                        Listener<> success, Listener<> failed);
    void LoadAndSpawnHoverboard(std::string boardId, BoardPurpose purpose, std::vector<std::string> upgrades,
                                Listener<> success);
    void CleanLoadRequest();
    void SpawnBoardWithUpgrades(const std::vector<std::string>& upgrades);
    void SpawnRandomHoverboard(HoverboardLoader& loader);
    void HideHoverboard();
    void ShowHoverboard(bool randomBoard);
    Ref<SceneObject> CurrentHoverboard() const { return _randomHoverboard ? _randomHoverboard : _hoverboard; }
    std::vector<Ref<Renderer>> GetCurrentHoverboardRenderers() const;
    /// Throws `VovezurException` for a missing template, point type or attach points.
    Ref<SceneObject> InstantiateProp(const Ref<SceneObject>& prefab, const Shared<ModelAttachPointType>& point);

    const Shared<HoverboardLoader>& BoardLoader() const { return _boardLoader; }
    Ref<SceneObject> SprayCan() const { return _sprayCan; }
    Ref<SceneObject> Magnet() const { return _magnet; }
    Ref<SceneObject> Pogostick() const { return _pogostick; }
    Ref<SceneObject> FlightProp(FlightMode mode) const;

    /// Set by the owner before any prop is shown.
    Ref<ModelAttachPoints> CharacterAttachPoints;
    /// The last spawned board's.
    Ref<Vovezur::BoardController> BoardController;

private:
    DESCRIBED(CharacterPropsController);

    void OnDestroyed() override;
    void SpawnBoard(HoverboardLoader& loader, const std::vector<Shared<BoardUpgradeConfig>>* configs, bool random);

    Ref<CharacterEffectsController> _effectsController;
    Shared<ModelAttachPointType> _jetpackAttachPoint;
    Shared<ModelAttachPointType> _pogostickAttachPoint;
    Ref<SceneObject> _attacheablePogostickPrefab;
    Shared<ModelAttachPointType> _hoverboardAttachPoint;
    Shared<ModelAttachPointType> _magnetAttachPoint;
    Ref<SceneObject> _attacheableMagnetPrefab;
    Shared<ModelAttachPointType> _sprayCanAttachPoint;
    Ref<SceneObject> _sprayCanPrefab;
    Ref<SceneObject> _sneakersModel;

    Ref<SceneObject> _hoverboard;
    Ref<SceneObject> _randomHoverboard;
    Ref<SceneObject> _pogostick;
    Ref<SceneObject> _magnet;
    Ref<SceneObject> _sprayCan;
    Ref<SceneObject> _sprayCanTemplate;
    std::vector<const Object*> _sneakerOwners;
    std::map<FlightMode, Ref<SceneObject>> _flightProps;
    std::vector<ICharacterAnimationEventListener*> _eventListeners;
    std::vector<Ref<Component>> _eventListenerComponents;
    Listener<> _callback;
    Shared<HoverboardLoader> _boardLoader;
};

}  // namespace Brantel::Vovezur
