#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>
#include "core/systems/system_provider.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// Lists the components that hold the data of a scene's systems, one of each class. With no list in the content, they
/// are the other components of its own object.
class SystemDataContainer : public Component {
public:
    /// The component whose class is exactly `T`, or null.
    template <class T>
    Ref<T> GetData() {
        return Find(typeid(T)).template As<T>();
    }
    /// Lists data that was placed after the scene was made, as the debug tools place theirs: the scene's content is
    /// the same in every build and cannot name a class that a release build lacks. Throws when its class is listed.
    void AddData(const Ref<Component>& data);

private:
    DESCRIBED(SystemDataContainer);

    void OnCreated() override { GenerateCache(); }
    void GenerateCache();
    Ref<Component> Find(std::type_index type);

    std::vector<Ref<Component>> _DataBehaviours;
    std::unordered_map<std::type_index, Ref<Component>> _cache;
};

/// The base of a scene's system that is looked up as `T`. The system itself is, or also derives from, `T`.
template <class T>
class BaseThemeSystem : public Object, public IGenericSystem {
public:
    void InitializeData(Ref<SystemDataContainer> /*data*/) override {}
    void Setup() override {}
    std::type_index Interface() const override { return typeid(T); }
    void Destroy() override {}
};

/// A system with a data component in its scene.
template <class TData, class TInterface>
class DataThemeSystem : public BaseThemeSystem<TInterface> {
public:
    void InitializeData(Ref<SystemDataContainer> data) override {
        _data = data ? data->template GetData<TData>() : nullptr;
    }

protected:
    /// Null if the scene has none.
    Ref<TData> _data;
};

}  // namespace Brantel::Vovezur
