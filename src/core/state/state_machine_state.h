#pragma once

#include <vector>

#include "core/systems/system_provider.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {

/// Holds the references that a machine's states share. Each machine has a subclass.
class StateMachineVariablesContainer : public Component {};

/// Runs beside a state's own hooks; game modes add theirs to the runner's states. One that sits in several states gets
/// `Destroy` from each.
class StateExtension : public Object {
public:
    virtual void EnterState() {}
    /// After the state's own `OnEnterState`.
    virtual void PostEnterState() {}
    virtual void ExitState() {}
    virtual void UpdateState() {}
    virtual void Destroy() {}
};

/// A state and its extensions. Each pass calls the extensions that were there when it began, then the state's hook.
class StateMachineStateBase : public Object {
public:
    void EnterState();
    void StateUpdate();
    void ExitState();
    /// An override calls this one, which destroys the extensions.
    virtual void Destroy();

    void AddExtension(Shared<StateExtension> extension);
    /// Removes the first extension that is of the given one's class, or of its direct base class.
    void RemoveExtensionByType(const Shared<StateExtension>& extension, bool destroy);
    /// With `destroy`, the extension is destroyed whether or not it was here.
    void RemoveExtension(Shared<StateExtension> extension, bool destroy);

protected:
    /// Once, when the state has its variables.
    virtual void SetupVariables() {}
    /// On every entry, ahead of `OnEnterState`.
    virtual void OnInitSystems() {}
    virtual void OnEnterState() {}
    virtual void OnStateUpdate() {}
    virtual void OnExitState() {}

private:
    void CallExtensions(void (StateExtension::*hook)(), size_t count);

    std::vector<Shared<StateExtension>> _stateExtensions;
};

/// The base of a machine's states, given the class of its variables container.
template <class Container>
class StateMachineState : public StateMachineStateBase {
public:
    void InternalSetup(Ref<Container> variables) {
        _variables = variables;
        SetupVariables();
    }

protected:
    Ref<Container> _variables;
};

}  // namespace Brantel
