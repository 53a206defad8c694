/*
 * Keeps the state infos that accompany a view, at most one for each concrete class. Build applies
 * the defaults first and then sets the caller's info, which replaces a default of the same class.
 * Find and Require look up by exact class.
 */
#include "ui/navigation/navigation_context.h"

#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "ui/navigation/view_config.h"

namespace Brantel::Vovezur {

namespace {

Shared<NavigationContext> WithDefaults(Shared<NavigationContext> context, Shared<StateInfo> stateInfo) {
    context->ApplyDefaults();
    context->Set(std::move(stateInfo));
    return context;
}

std::type_index ClassOf(const StateInfo& stateInfo) {
    // Taken through a reference, typeid gives the runtime class of a polymorphic object, so an
    // AnalyticsStateInfo passed as a StateInfo is keyed as AnalyticsStateInfo.
    return typeid(stateInfo);
}

}  // namespace

DESCRIBE(DefaultNavigationContextBase) {}

NavigationContext::NavigationContext(std::string_view viewConfigId) : _viewConfigId(viewConfigId) {}

NavigationContext::NavigationContext(Shared<ViewConfig> viewConfig)
    : _viewConfig(std::move(viewConfig)), _viewConfigId(_viewConfig->Name()) {}

Shared<NavigationContext> NavigationContext::Build(std::string_view viewConfigId, Shared<StateInfo> stateInfo) {
    return WithDefaults(MakeShared<NavigationContext>(viewConfigId), std::move(stateInfo));
}

Shared<NavigationContext> NavigationContext::Build(Shared<ViewConfig> viewConfig, Shared<StateInfo> stateInfo) {
    return WithDefaults(MakeShared<NavigationContext>(std::move(viewConfig)), std::move(stateInfo));
}

void NavigationContext::ApplyDefaultContextsFrom(const Shared<ViewConfig>& viewConfig) {
    if (!viewConfig) return;
    for (const Shared<DefaultNavigationContextBase>& source : viewConfig->DefaultContexts()) {
        const Shared<StateInfo> stateInfo = source ? source->GetStateInfo() : nullptr;
        // try_emplace never overwrites: of two defaults of one class the first stays, and an info
        // already set by a caller survives.
        if (stateInfo) _storage.try_emplace(ClassOf(*stateInfo), stateInfo);
    }
}

void NavigationContext::Set(Shared<StateInfo> stateInfo) {
    // A null has no class to key by; the openers that pass one on (Build, QueueNavigation with no info) would throw.
    if (stateInfo) _storage[ClassOf(*stateInfo)] = stateInfo;
}

void NavigationContext::Clear(const Shared<StateInfo>& stateInfo) {
    // Erases by class and not by identity, so a different object of the same class is removed too.
    if (stateInfo) _storage.erase(ClassOf(*stateInfo));
}

Shared<StateInfo> NavigationContext::Find(std::type_index type) const {
    const auto found = _storage.find(type);
    return found == _storage.end() ? nullptr : found->second;
}

Shared<StateInfo> NavigationContext::Require(std::type_index type) const {
    // Set and the defaults never store null, so a missing key is the one case to reject; Find
    // returns null for it instead.
    if (!_storage.contains(type)) {
        throw KeyNotFoundException(Format("The context of {0} holds no {1}.", _viewConfigId, type.name()));
    }
    return Find(type);
}

}  // namespace Brantel::Vovezur
