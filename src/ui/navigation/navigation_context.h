#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "platform/assets/asset.h"
#include "ui/navigation/state_info.h"

namespace Brantel::Vovezur {

class ViewConfig;

/// A request to open a view: its id, and state infos under their exact classes. One stored as a subclass is not found
/// by its base.
class NavigationContext {
public:
    explicit NavigationContext(std::string_view viewConfigId);
    explicit NavigationContext(Shared<ViewConfig> viewConfig);
    virtual ~NavigationContext() = default;

    /// Unlike the constructors, these ask for the view's default state infos.
    static Shared<NavigationContext> Build(std::string_view viewConfigId, Shared<StateInfo> stateInfo = nullptr);
    static Shared<NavigationContext> Build(Shared<ViewConfig> viewConfig, Shared<StateInfo> stateInfo = nullptr);

    const std::string& ViewConfigId() const { return _viewConfigId; }
    /// Null until the configuration has loaded.
    const Shared<ViewConfig>& GetViewConfig() const { return _viewConfig; }
    void SetViewConfig(Shared<ViewConfig> viewConfig) { _viewConfig = std::move(viewConfig); }

    bool ShouldApplyDefaults() const { return _applyDefaults; }
    void ApplyDefaults() { _applyDefaults = true; }
    /// Never replaces what is already stored.
    void ApplyDefaultContextsFrom(const Shared<ViewConfig>& viewConfig);

    /// Stores it under its own class. Null is ignored.
    void Set(Shared<StateInfo> stateInfo);
    /// Stores it under `T`, which must be named.
    template <class T>
    void Set(std::type_identity_t<Shared<T>> stateInfo) {
        _storage[typeid(T)] = stateInfo;
    }
    /// Removes what is stored under the class of `stateInfo`.
    void Clear(const Shared<StateInfo>& stateInfo);

    /// Null if there is none.
    template <class T>
    Shared<T> TryGet() const {
        return Find(typeid(T)).template As<T>();
    }
    /// Throws if there is none.
    template <class T>
    Shared<T> Get() const {
        return Require(typeid(T)).template As<T>();
    }

private:
    Shared<StateInfo> Find(std::type_index type) const;
    Shared<StateInfo> Require(std::type_index type) const;

    Shared<ViewConfig> _viewConfig;
    std::string _viewConfigId;
    bool _applyDefaults = false;
    std::unordered_map<std::type_index, Shared<StateInfo>> _storage;
};

/// Asks for a go-back at its place in the navigation queue.
class GoBackNavigationContext final : public NavigationContext {
public:
    GoBackNavigationContext() : NavigationContext(std::string_view()) {}
};

/// Supplies a state info that a view gets when its opener gave none of that class.
class DefaultNavigationContextBase : public ConfigAsset {
public:
    virtual Shared<StateInfo> GetStateInfo() const = 0;
};

}  // namespace Brantel::Vovezur
