/*
 * Drives a state's entry, update, exit and destruction, with the state's own hooks set among those
 * of its extensions. The passes share CallExtensions, which is built to withstand hooks that
 * change the list while it runs.
 */
#include "core/state/state_machine_state.h"

#include <cxxabi.h>

#include <algorithm>
#include <utility>

#include "core/collections/list_extensions.h"
#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(StateMachineVariablesContainer) {}

void StateMachineStateBase::EnterState() {
    // Taken once for both passes: with two extensions at the start, one that a hook appends sits
    // at index 2 and gets neither EnterState nor PostEnterState this time.
    const size_t count = _stateExtensions.size();
    CallExtensions(&StateExtension::EnterState, count);
    OnInitSystems();
    OnEnterState();
    CallExtensions(&StateExtension::PostEnterState, count);
}

void StateMachineStateBase::StateUpdate() {
    CallExtensions(&StateExtension::UpdateState, _stateExtensions.size());
    OnStateUpdate();
}

void StateMachineStateBase::ExitState() {
    CallExtensions(&StateExtension::ExitState, _stateExtensions.size());
    OnExitState();
}

void StateMachineStateBase::Destroy() {
    CallExtensions(&StateExtension::Destroy, _stateExtensions.size());
    _stateExtensions.clear();
}

void StateMachineStateBase::AddExtension(Shared<StateExtension> extension) {
    _stateExtensions.push_back(std::move(extension));
}

void StateMachineStateBase::RemoveExtensionByType(const Shared<StateExtension>& extension, bool destroy) {
    const StateExtension& given = *extension;
    // The C++ ABI names the base of a singly inheriting class, so extensions need no descriptor for this.
    const auto* derived = dynamic_cast<const abi::__si_class_type_info*>(&typeid(given));
    // If the given class is B, derived from A, the first attached A or B matches, but a class
    // derived from B does not.
    const auto match = Lists::FirstOrDefault(_stateExtensions, [&](const Shared<StateExtension>& candidate) {
        const StateExtension& attached = *candidate;
        return typeid(attached) == typeid(given) || (derived != nullptr && typeid(attached) == *derived->__base_type);
    });
    if (match) RemoveExtension(match, destroy);
}

void StateMachineStateBase::RemoveExtension(Shared<StateExtension> extension, bool destroy) {
    Lists::Remove(_stateExtensions, extension);
    // The by-value parameter still holds a reference here, after the list has dropped its own.
    if (destroy) extension->Destroy();
}

void StateMachineStateBase::CallExtensions(void (StateExtension::*hook)(), size_t count) {
    // The size is read again at each step because a hook may shorten the list.
    for (size_t i = 0; i < std::min(count, _stateExtensions.size()); ++i) {
        const Shared<StateExtension> extension = _stateExtensions[i];  // It may remove itself.
        (extension.Get()->*hook)();
    }
}

}  // namespace Brantel
