#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/assets/asset_loaders.h"
#include "meta/inventory/item_identifiers.h"
#include "platform/base/listener.h"
#include "platform/scene/component.h"
#include "presentation/character/character_outfit_visuals.h"

namespace Brantel {
class SceneObject;
class SceneTemplate;
}  // namespace Brantel

namespace Brantel::Vovezur {

class InputConfig;
class InputStrategyHandler;
class MenuCharacter;
class PhotoModeAnimationPlayer;
class PlayerVisualInfo;

/// A prop that shows only with one pose.
struct PropVisibilityEntry {
    PhotoModeAnimationKey Key{};
    Ref<SceneObject> Target;

    void SetVisible(PhotoModeAnimationKey key) const;
};

/// The posed courier. It keeps two copies: one dressed for photos, which strikes the outfit's own poses, and one
/// dressed for the run, which strikes the shared poses and stands on the board for `Surf`. One copy shows at a time.
/// A pose asked for while the copies load plays once both have loaded.
class PhotoModeCharacter final : public Component {
public:
    /// Either callback may be null; the error one runs for each copy that fails.
    void LoadCharacter(CharacterOutfitIdentifier identifier, Listener<> loadSuccess, Listener<> loadError);
    void PlayAnimationID(PhotoModeAnimationKey animation);
    void SetInputActive(bool enabled);
    void SetInputStrategy(const InputConfig& config);

    bool IsLoaded() const { return _photoLoaded && _sharedLoaded; }
    PhotoModeAnimationKey RequestedAnimation() const { return _requestedAnimation; }
    const CharacterOutfitIdentifier& Outfit() const { return _outfit; }
    Ref<MenuCharacter> PhotoCopy() const { return _photoCharacter; }
    Ref<MenuCharacter> SharedCopy() const { return _sharedCharacter; }
    Ref<InputStrategyHandler> InputHandler() const { return _inputHandler; }
    /// The index of the clip that the pose plays, or -1.
    int PlayingClipIndex() const;

private:
    DESCRIBED(PhotoModeCharacter);

    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;
    void OnPhotoLoadDone();
    void OnRunLoadDone();
    void OnLoadedBoard();
    void OnLoadFailed();
    void TryInitialize();
    void StopSequence();

    Ref<MenuCharacter> _photoCharacter;
    Ref<MenuCharacter> _sharedCharacter;
    std::vector<PropVisibilityEntry> _propVisibility;
    Ref<InputStrategyHandler> _inputHandler;
    bool _photoLoaded = false;
    bool _sharedLoaded = false;
    Shared<PlayerVisualInfo> _currentVisualInfo;
    std::unique_ptr<PhotoModeAnimationPlayer> _currentPlayer;
    PhotoModeAnimationKey _requestedAnimation;
    std::vector<PhotoModeAnimation> _sharedAnimations;
    CharacterOutfitIdentifier _outfit;
    Listener<> _loadSuccess;
    Listener<> _loadError;
};

/// One courier of a crew.
struct CrewSetup {
    std::string Id;
    Ref<MenuCharacter> Character;

    void Load() const;
};

/// An arrangement of a crew of one size.
struct CrewComposition {
    Ref<SceneObject> Container;
    std::vector<Ref<Transform>> Positions;

    void Setup(const std::vector<const CrewSetup*>& crew) const;
};

/// The other couriers standing around the posed one, in the arrangement that fits their number. The posed courier
/// is left out of its own crew.
class PhotoModeCrewProp final : public Component {
public:
    void SetupAs(const std::string& currentCharacterID);

private:
    DESCRIBED(PhotoModeCrewProp);

    void OnCreated() override;
    void OnEnabled() override;

    Ref<Transform> _disabledContainer;
    std::vector<CrewSetup> _crew;
    std::vector<CrewComposition> _compositions;
    bool _removeDuplicates = true;
};

/// Puts one prop under itself: its template, or else the content of its key.
class PhotoModePropSpawner final : public Component {
public:
    /// The prop, once it is there.
    const Ref<SceneObject>& Prop() const { return _object; }

private:
    DESCRIBED(PhotoModePropSpawner);

    void OnCreated() override;
    void OnDestroyed() override;
    void Spawn(const SceneObject& prefab);

    Ref<SceneObject> _prefab;
    std::string _addressableKey;
    std::unique_ptr<AbstractAssetLoader<SceneTemplate>> _loader;
    Ref<SceneObject> _object;
};

/// Shows the drop shadows while the photo-mode system wants them.
class PhotoModeShadowController final : public Component {
public:
    void ToggleShadowVisibilty(bool active);

private:
    DESCRIBED(PhotoModeShadowController);

    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<Ref<SceneObject>> _shadowObjects;
};

}  // namespace Brantel::Vovezur
