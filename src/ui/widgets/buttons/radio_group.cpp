/*
 * Makes toggles exclusive: when one is switched on, the others go off and its index is reported. A
 * container per toggle listens to OnToggle and passes index and state to the group's
 * OnToggleChanged, which does both steps. RadioGroup finds its toggles among its children, while
 * SimpleRadioGroup gets them through AddToggleButton, so they must be added before Initialize. A
 * silent start raises no event and so bypasses OnToggleChanged.
 */
#include "ui/widgets/buttons/radio_group.h"

#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/base/describe.h"
#include "ui/widgets/buttons/simple_toggle_button.h"
#include "ui/widgets/buttons/toggle_button.h"

namespace Brantel::Vovezur {
namespace {

// RadioGroup attaches nothing when this is false; SimpleRadioGroup ignores the result and carries
// on.
bool CheckHasChoice(size_t toggleCount) {
    if (toggleCount >= 2) return true;
    AppLegacyLoggers::Instance().UI.Error(
        "RadioGroup component should reference at least two ToggleButtons to be meaningful. This must be resolved.");
    return false;
}

template <class Toggle>
void SwitchOthersOff(const std::vector<Ref<Toggle>>& toggles, int chosen) {
    for (int i = 0; i < std::ssize(toggles); ++i) {
        // Toggles already off raise no event, and the off events of the rest end at the first
        // check in OnToggleChanged, so this does not recurse. With 0 on and 2 chosen of three,
        // only 0 reports.
        if (i != chosen && toggles[i]) toggles[i]->SetToggleState(false);
    }
}

}  // namespace

DESCRIBE(RadioGroup) {
    FIELD(OnIndexChosen);
    FIELD(_initializeOnAwake);
    FIELD(_silentInitialize);
    FIELD(_activeStartIndex);
}

DESCRIBE(SimpleRadioGroup) {
    FIELD(_initializeOnAwake);
    FIELD(_silentInitialize);
    FIELD(_activeStartIndex);
}

void RadioGroup::OnStart() {
    // An owner must make the first Initialize call itself, because a start from here would make
    // its index count for nothing.
    if (_initializeOnAwake && !GetComponent<IRadioGroupOwner>()) Initialize(_silentInitialize, _activeStartIndex);
}

RadioGroup::ToggleButtonContainer::ToggleButtonContainer(int index, Ref<Vovezur::ToggleButton> toggle)
    : Index(index), ToggleButton(toggle) {
    // The listener captures the container's address, so containers are held by Shared and do not
    // move when the list grows.
    toggle->OnToggle.Add(this, [this](bool isOn) {
        if (OnToggle) OnToggle(Index, isOn);
    });
}

void RadioGroup::InitializeToggles(bool force) {
    if (IsTogglesInitialized && !force) return;
    IsTogglesInitialized = true;
    _toggleButtons = GetComponentsInChildren<ToggleButton>();
    if (!CheckHasChoice(_toggleButtons.size())) return;  // The toggles attached before stay attached.

    // Old containers are silenced before new ones are made, so that a forced collection does not
    // have a toggle report twice, once with an outdated index.
    for (const Shared<ToggleButtonContainer>& container : std::exchange(_toggleButtonContainers, {})) {
        container->OnToggle = nullptr;
    }
    for (int index = 0; index < std::ssize(_toggleButtons); ++index) {
        // Gives the toggle its group, so that a click cannot switch it off. Unforced, this has no
        // effect on a toggle that is already initialised.
        _toggleButtons[index]->Initialize(this, false);
        const auto container = MakeShared<ToggleButtonContainer>(index, _toggleButtons[index]);
        container->OnToggle = [this](int chosen, bool isOn) { OnToggleChanged(chosen, isOn); };
        _toggleButtonContainers.push_back(container);
    }
}

void RadioGroup::Initialize(bool silentInitialize, int activeStartIndex) {
    if (IsInitialized) return;
    InitializeToggles(false);
    _silentInitialize = silentInitialize;
    _activeStartIndex = activeStartIndex;
    // With three toggles, 0 to 2 are accepted; -1 and 3 are logged and become 0.
    if (activeStartIndex < 0 || activeStartIndex >= std::ssize(_toggleButtons)) {
        AppLegacyLoggers::Instance().UI.Error(
            "RadioGroup has Active Start Index set to a value that does not match it's amount of buttons. Make sure "
            "the value is non-negative and no larger than the amount of buttons - 1. Enabling first as fallback.");
        _activeStartIndex = 0;
    }
    // IsInitialized stays false here, so a later call can still succeed once a forced collection
    // has found toggles.
    if (_toggleButtons.empty()) return;

    ToggleButton& first = *_toggleButtons[_activeStartIndex];
    if (silentInitialize) {
        first.SilentToggle(true);
    } else {
        // Runs OnToggleChanged, so OnIndexChosen fires while IsInitialized is still false.
        first.SetToggleState(true);
    }
    IsInitialized = true;
}

void RadioGroup::OnToggleChanged(int index, bool isOn) {
    if (!isOn) return;
    SwitchOthersOff(_toggleButtons, index);
    OnIndexChosen(index);
}

void SimpleRadioGroup::OnStart() {
    if (_initializeOnAwake) Initialize(_silentInitialize, _activeStartIndex);
}

SimpleRadioGroup::SimpleToggleButtonContainer::SimpleToggleButtonContainer(int index, Ref<SimpleToggleButton> toggle)
    : ToggleButton(toggle), _index(index) {
    toggle->OnToggle.Add(this, [this](bool isOn) {
        if (OnToggle) OnToggle(_index, isOn);
    });
}

void SimpleRadioGroup::SimpleToggleButtonContainer::Release() {
    // The container is the key its listener was added under, so other listeners on the button
    // remain.
    if (ToggleButton) ToggleButton->OnToggle.RemoveAll(this);
}

void SimpleRadioGroup::AddToggleButton(Ref<SimpleToggleButton> button) {
    _toggleButtons.push_back(button);
    // The button is already in the list, so size minus one is its own place: the first gets 0.
    const auto container = MakeShared<SimpleToggleButtonContainer>(static_cast<int>(_toggleButtons.size()) - 1, button);
    container->OnToggle = [this](int chosen, bool isOn) { OnToggleChanged(chosen, isOn); };
    _toggleButtonContainers.push_back(container);
}

void SimpleRadioGroup::Initialize(bool silentInitialize, int activeStartIndex) {
    if (_isInitialized) return;
    ResetToggles();
    // Silence asked for by either the field or the argument wins: a true field stays silent even
    // after Initialize(false, 1).
    _silentInitialize |= silentInitialize;
    _activeStartIndex = activeStartIndex >= 0 && activeStartIndex < std::ssize(_toggleButtons) ? activeStartIndex : 0;
    SetInitialToggle(_activeStartIndex);
    _isInitialized = true;
}

void SimpleRadioGroup::ResetToggles() {
    if (std::exchange(_isTogglesInitialized, true)) return;
    CheckHasChoice(_toggleButtons.size());
}

void SimpleRadioGroup::CleanToggleContainers() {
    for (const Shared<SimpleToggleButtonContainer>& container : std::exchange(_toggleButtonContainers, {})) {
        // The callback captures the group, so it is cut before the group goes, even if something
        // else still holds the container.
        container->OnToggle = nullptr;
        container->Release();
    }
}

void SimpleRadioGroup::SetInitialToggle(int index) {
    for (int i = 0; i < std::ssize(_toggleButtons); ++i) {
        if (_silentInitialize) {
            // No event will switch the others off here, so each button is set explicitly.
            _toggleButtons[i]->SilentToggle(i == index);
        } else if (i == index) {
            _toggleButtons[i]->SetToggleState(true);
        }
    }
}

void SimpleRadioGroup::OnToggleChanged(int index, bool isOn) {
    if (!isOn) return;
    SwitchOthersOff(_toggleButtons, index);
    OnIndexChosen(index);
}

}  // namespace Brantel::Vovezur
