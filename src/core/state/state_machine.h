#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "core/events/event_provider.h"
#include "core/state/state_machine_event_container.h"
#include "core/state/state_machine_state.h"
#include "platform/base/hold.h"
#include "platform/base/ordered_map.h"
#include "platform/base/type.h"

namespace Brantel {

/// Any state machine, as `EventProvider::OnStateMachineInitialized` announces it.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;
};

template <class StateId>
class StateMachineConnection : public IStateMachineConnection {
public:
    StateMachineConnection(EventId eventId, StateId fromType, StateId toType)
        : _eventId(eventId), FromType(fromType), ToType(toType) {}

    EventId GetEventId() const override { return _eventId; }

private:
    EventId _eventId;

public:
    StateId FromType;
    StateId ToType;
};

/// Runs one state at a time and moves between them on bus events. Each frame it updates the state, then follows the
/// first connection whose event has fired, as often as there is one. An event stays fired until the machine leaves a
/// state that has a connection on it, so one raised early takes effect later.
///
/// A subclass describes the four protected fields, which content sets.
template <class StateId, class State, class Variables>
class StateMachine : public Component, public IStateMachine {
public:
    /// Replaces a state that is already registered under the id.
    template <class T>
    void AddState(StateId id) {
        const Shared<T> state = MakeShared<T>();
        state->InternalSetup(_variablesContainer);
        _stateMap.Set(id, state);
    }

    void AddConnection(EventId trigger, StateId from, StateId to) {
        _connections[from].emplace_back(trigger, from, to);
    }

    /// These three throw for a state that is not registered.
    void AddStateExtension(StateId id, Shared<StateExtension> extension) {
        _stateMap.At(id)->AddExtension(std::move(extension));
    }
    void ReplaceStateExtension(StateId id, Shared<StateExtension> extension) {
        _stateMap.At(id)->RemoveExtensionByType(extension, true);
        AddStateExtension(id, std::move(extension));
    }
    void RemoveStateExtension(StateId id, Shared<StateExtension> extension, bool destroy) {
        _stateMap.At(id)->RemoveExtension(std::move(extension), destroy);
    }

    /// The registered state, or null.
    Shared<State> GetStateStation(StateId id) const { return _stateMap.GetOrDefault(id); }
    /// While a state is being entered, this is still the one that was left.
    StateId CurrentStateType() const { return _currentStateType; }

protected:
    /// Registers the machine's own states and connections.
    virtual void AddStates() = 0;

    void OnCreated() override {
        AddStates();
        EventProvider::OnStateMachineInitialized.DispatchEvent(this);
    }

    void OnStart() override {
        _currentStateType = _startState;
        _currentState = _stateMap.At(_startState);
        _currentState->EnterState();
    }

    void OnUpdate() override {
        if (_currentState) _currentState->StateUpdate();
        for (StateId next = RequestedState(); next != _noChangeState; next = RequestedState()) {
            MoveTo(next);
        }
    }

    void OnDestroyed() override {
        for (const Shared<State>& state : _stateMap.Values()) {
            state->Destroy();
        }
        _currentState.Reset();
        _stateMap.Clear();
        _connections.clear();
    }

    StateId _startState{};
    /// Stands for "stay", so it can never be entered.
    StateId _noChangeState{};
    Ref<StateMachineEventContainer> _eventContainer;
    Ref<Variables> _variablesContainer;

private:
    StateId RequestedState() const {
        const auto outgoing = _connections.find(_currentStateType);
        if (outgoing == _connections.end()) return _noChangeState;
        for (const auto& connection : outgoing->second) {
            if (connection.FromType != _currentStateType) continue;
            if (_eventContainer->HasTriggered(connection.GetEventId())) return connection.ToType;
        }
        return _noChangeState;
    }

    void MoveTo(StateId next) {
        if (_currentState) _currentState->ExitState();
        _currentState = GetStateStation(next);
        if (!_currentState) throw InvalidOperationException("Invalid state requested: " + EnumName(next));

        // Also when entering throws, or the same transition would be tried again in every frame.
        const ScopeExit finish([&] {
            const StateId left = std::exchange(_currentStateType, next);
            const auto outgoing = _connections.find(left);
            if (outgoing != _connections.end()) _eventContainer->ResetFrom(outgoing->second);
        });
        _currentState->EnterState();
    }

    Shared<State> _currentState;
    StateId _currentStateType{};
    OrderedMap<StateId, Shared<State>> _stateMap;
    /// The connections out of each state, in the order added.
    std::unordered_map<StateId, std::vector<StateMachineConnection<StateId>>> _connections;
};

}  // namespace Brantel
