#pragma once

#include <span>
#include <utility>

#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/buttons/toggle_button.h"

namespace Brantel::Vovezur {

/// The objects of one state of a `MultiStateButton`. The button and the toggle may be null.
struct MultiButtonVisuals {
    Ref<SceneObject> RootVisuals;
    Ref<SimpleButton> Button;
    Ref<ToggleButton> Toggle;
    Listener<> OnShow;
};

/// A state and its key. A subclass describes `StateType`, and may hide either method to match keys its own way.
template <class T>
struct MultiButtonState : MultiButtonVisuals {
    T GetStateType() const { return StateType; }
    bool IsStateEqual(const T& state) const { return StateType == state; }

    T StateType{};
};

/// Shows exactly one of several buttons. `State` is a `MultiButtonState<T>`.
template <class T, class State>
class MultiStateButton : public UiComponent {
public:
    const T& ButtonType() const { return _buttonType; }
    void SetButtonType(T type) { _buttonType = std::move(type); }
    bool IsCurrentType(const T& type) const { return _buttonType == type; }

    void RefreshButton() {
        _buttonType = GetButtonType();
        UpdateButton(_buttonType);
    }

    /// Shows the first state that matches, or none.
    virtual void UpdateButton(T type) {
        for (State& state : GetButtonStates()) {
            state.RootVisuals->SetActive(false);
        }
        for (State& state : GetButtonStates()) {
            if (!state.IsStateEqual(type)) continue;
            state.RootVisuals->SetActive(true);
            return state.OnShow();
        }
    }

    void HookOnShowCallback(const T& type, const Listener<>& onShow) {
        for (State& state : GetButtonStates()) {
            if (state.IsStateEqual(type)) state.OnShow = onShow;
        }
    }

protected:
    /// The states must stay where they are once the button has been created.
    virtual std::span<State> GetButtonStates() = 0;
    virtual T GetButtonType() = 0;
    virtual void OnButtonClicked(T /*type*/) {}
    virtual void OnToggleClicked(T /*type*/, bool /*isOn*/) {}

    void OnCreated() override {
        for (State& state : GetButtonStates()) {
            if (state.Button) {
                state.Button->OnClick.Add(this, [this, &state] { OnButtonClicked(state.GetStateType()); });
            }
            if (state.Toggle) {
                state.Toggle->OnToggle.Add(this,
                                           [this, &state](bool on) { OnToggleClicked(state.GetStateType(), on); });
            }
        }
    }

private:
    T _buttonType{};
};

}  // namespace Brantel::Vovezur
