#pragma once

#include <concepts>
#include <string>
#include <type_traits>

#include "platform/assets/asset.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "platform/base/type.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "runner/track/chunks/chunk.h"
#include "runner/track/sections/section_config.h"

namespace Brantel::Vovezur {

/// What an authoring tool may hand a quick-play manager: a scene object, a live component, or a loaded asset.
class QuickPlaySource {
public:
    QuickPlaySource(const SceneObject& object) : _object(const_cast<SceneObject*>(&object)) {}
    QuickPlaySource(const Ref<SceneObject>& object) : _object(object) {}
    template <class U>
        requires std::derived_from<U, Component>
    QuickPlaySource(const Ref<U>& component) : _component(component) {}
    template <class U>
        requires std::derived_from<U, Asset>
    QuickPlaySource(const Shared<U>& asset) : _asset(asset) {}

    Ref<SceneObject> Object() const { return _object; }
    Ref<Component> LiveComponent() const { return _component; }
    const Shared<Asset>& LoadedAsset() const { return _asset; }

private:
    Ref<SceneObject> _object;
    Ref<Component> _component;
    Shared<Asset> _asset;
};

/// Remembers one chunk or section that an authoring tool is to play directly. Nothing in the game reads it.
class QuickPlayManager : public Component {
public:
    /// Whether the source is or carries what the manager remembers.
    virtual bool IsAssignaleFromObject(const QuickPlaySource& asset) const = 0;
    /// Remembers what the source is or carries; whether the remembered one changed.
    virtual bool TryAssignFromObject(const QuickPlaySource& asset) = 0;
};

/// The quick-play manager of `T`, a track component or an asset; `TSelf` is the concrete manager. One lives in the
/// loaded scenes at a time, and it keeps its object across scene loads once it has started.
template <class T, class TSelf>
class QuickPlayManagerOf : public QuickPlayManager {
public:
    static constexpr bool kIsComponent = std::is_base_of_v<Component, T>;
    using Handle = std::conditional_t<kIsComponent, Ref<T>, Shared<T>>;

    static Ref<TSelf> GetAsset() { return World::FindFirst<TSelf>(); }
    static bool HasAsset() { return GetAsset() != nullptr; }
    /// The first in the loaded scenes, or a new one on an object "Debug_QuickPlay_" and T's type name.
    static Ref<TSelf> GetOrCreateAsset() {
        if (const Ref<TSelf> found = GetAsset()) return found;
        return SceneObject::Create("Debug_QuickPlay_" + TypeOf<T>().Name())->template AddComponent<TSelf>();
    }
    static void SetAsset(Handle asset) { GetOrCreateAsset()->_asset = std::move(asset); }
    static Ref<TSelf> CreateInstance() { return GetOrCreateAsset(); }
    static const TypeInfo& GetAssetType() { return TypeOf<T>(); }

    const Handle& QuickPlayAsset() const { return _asset; }

    bool IsAssignaleFromObject(const QuickPlaySource& asset) const override {
        if (const Ref<SceneObject> object = asset.Object()) {
            if constexpr (kIsComponent) return object->GetComponent<T>() != nullptr;
            return false;
        }
        return Live(asset) != nullptr;
    }

    bool TryAssignFromObject(const QuickPlaySource& asset) override {
        const Handle before = _asset;
        if (const Ref<SceneObject> object = asset.Object()) {
            if constexpr (kIsComponent) _asset = object->GetComponent<T>();
        } else if (Handle live = Live(asset)) {
            _asset = std::move(live);
        }
        return _asset != before;
    }

protected:
    void OnStart() override { GetObject().KeepAcrossScenes(); }

    Handle _asset;

private:
    /// The source itself, when it is a live T.
    static Handle Live(const QuickPlaySource& asset) {
        if constexpr (kIsComponent) {
            const Ref<Component> component = asset.LiveComponent();
            return component ? Ref<T>(dynamic_cast<T*>(component.Get())) : nullptr;
        } else {
            return asset.LoadedAsset().template As<T>();
        }
    }
};

/// Remembers one chunk to play directly: given as the chunk itself, or as the scene object that carries it.
class QuickPlayChunkManager final : public QuickPlayManagerOf<Chunk, QuickPlayChunkManager> {
    DESCRIBED(QuickPlayChunkManager);
};

/// Remembers one section configuration to play directly. A section is an asset, so a scene object never carries one.
class QuickPlaySectionConfigManager final : public QuickPlayManagerOf<SectionConfig, QuickPlaySectionConfigManager> {
    DESCRIBED(QuickPlaySectionConfigManager);
};

}  // namespace Brantel::Vovezur
