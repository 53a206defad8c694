#pragma once

#include <functional>
#include <vector>

#include "platform/base/shared.h"
#include "platform/canvas/ui_component.h"
#include "platform/scene/callback_list.h"

namespace Brantel::Vovezur {

class SimpleToggleButton;
class ToggleButton;

/// A component, such as a tab controller, that initialises the radio group on its object itself.
class IRadioGroupOwner {
protected:
    virtual ~IRadioGroupOwner() = default;
};

/// Keeps one of the active `ToggleButton`s below it on. They must not initialise themselves.
class RadioGroup : public UiComponent {
public:
    using RadioEvent = CallbackList<int>;

    /// Hears one toggle, and tells whoever it is attached to the toggle's place with its new state. Its listener on
    /// the toggle goes with it.
    struct ToggleButtonContainer final : Object {
        ToggleButtonContainer(int index, Ref<Vovezur::ToggleButton> toggle);

        std::function<void(int, bool)> OnToggle;
        int Index;
        Ref<Vovezur::ToggleButton> ToggleButton;
    };

    /// Switches the first toggle on; when silent, without events. Only the first call counts.
    void Initialize(bool silentInitialize, int activeStartIndex);
    /// Collects the toggles in hierarchy order: once, unless forced.
    void InitializeToggles(bool force);

    RadioEvent OnIndexChosen;
    bool IsInitialized = false;
    bool IsTogglesInitialized = false;

protected:
    void OnStart() override;

private:
    DESCRIBED(RadioGroup);

    void OnToggleChanged(int index, bool isOn);

    bool _initializeOnAwake = false;
    bool _silentInitialize = false;
    int _activeStartIndex = 0;
    std::vector<Ref<ToggleButton>> _toggleButtons;
    /// Those that report to this group, which a collection of fewer than two leaves as they are.
    std::vector<Shared<ToggleButtonContainer>> _toggleButtonContainers;
};

/// Keeps one of the `SimpleToggleButton`s that code adds to it on.
class SimpleRadioGroup : public UiComponent {
public:
    /// Hears one button for the group, until it is released.
    struct SimpleToggleButtonContainer final : Object {
        SimpleToggleButtonContainer(int index, Ref<SimpleToggleButton> toggle);
        /// Removes the listener from the button.
        void Release();

        std::function<void(int, bool)> OnToggle;
        Ref<SimpleToggleButton> ToggleButton;

    private:
        int _index;
    };

    void AddToggleButton(Ref<SimpleToggleButton> button);
    /// An index out of range means the first. Only the first call counts.
    void Initialize(bool silentInitialize, int activeStartIndex);

    Event<int> OnIndexChosen;

protected:
    void OnStart() override;
    void OnDestroyed() override { CleanToggleContainers(); }

private:
    DESCRIBED(SimpleRadioGroup);

    /// Checks, once, that there is a choice to keep; the buttons stay linked to the group.
    void ResetToggles();
    void SetInitialToggle(int index);
    /// Stops hearing of every button.
    void CleanToggleContainers();
    void OnToggleChanged(int index, bool isOn);

    bool _initializeOnAwake = false;
    bool _silentInitialize = false;
    int _activeStartIndex = 0;
    bool _isInitialized = false;
    bool _isTogglesInitialized = false;
    std::vector<Ref<SimpleToggleButton>> _toggleButtons;
    std::vector<Shared<SimpleToggleButtonContainer>> _toggleButtonContainers;
};

}  // namespace Brantel::Vovezur
