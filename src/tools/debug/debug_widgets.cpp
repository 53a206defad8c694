/*
 * Backs three debug-screen components: a switch stored in `Preferences`, a button that credits the
 * current profile's wallet, and a dropdown narrowed by typed text. The dropdown works on two
 * lists: `_allOptions`, the full set that filtering reads, and `_currentOptions`, what is shown
 * and what the selection index counts in. `Setup` comes first, since it fills both lists and hooks
 * up the widgets' events. From then on, typing and picking change the index and the text together
 * and report through `OnSelectionChanged`.
 */
#include "tools/debug/debug_widgets.h"

#include <algorithm>

#include "app/app_managers.h"
#include "meta/rewards/reward_origin.h"
#include "meta/shop/wallet/currency_type.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/assets/content_attributes.h"
#include "platform/assets/preferences.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/canvas/input/dropdown.h"
#include "platform/canvas/input/text_input.h"
#include "platform/canvas/text/text_label.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/widgets/buttons/toggle_button.h"

namespace Brantel::Vovezur {

DESCRIBE(DebugItemSettingsToggle) {
    FIELD(_nameText);
    FIELD(_toggleButton);
    FIELD(ID);
    FIELD(Enabled);
    FIELD(_contextId);
    METHOD(Toggle);
    METHOD(Save);
}

DESCRIBE(AddCurrencyButton) {
    FIELD(_currencyType);
    FIELD(_addedAmount);
    METHOD(AddCurrency);
}

DESCRIBE(FilteredDropdown) {
    FIELD(_headline, OptionalReference());
    FIELD(_dropdown, OptionalReference());
    FIELD(_filterInput, OptionalReference());
    FIELD(_initialText);
    FIELD(_defaultOption);
}

void DebugItemSettingsToggle::Initialize(std::string id, std::string labelText, std::string contextId) {
    // Both parts of the key have to be in place before `StorageKey` is used below: context "shop_"
    // and id "ads" give "shop_ads".
    _contextId = std::move(contextId);
    ID = std::move(id);
    // A key that was never saved reads as 0, so the switch starts off.
    Enabled = Preferences::GetInt(StorageKey(), 0) == 1;
    if (_nameText) _nameText->SetText(labelText.empty() ? ID : labelText);
    if (_toggleButton) _toggleButton->SilentToggle(Enabled);
}

void DebugItemSettingsToggle::ForceToggle(bool state) {
    Enabled = state;
    if (_toggleButton) _toggleButton->SilentToggle(Enabled);
}

void DebugItemSettingsToggle::Save() const {
    Preferences::SetInt(StorageKey(), Enabled ? 1 : 0);
}

void AddCurrencyButton::AddCurrency() {
    AppManagers::Profiles().Current()->Wallet->AddCurrency(_currencyType, _addedAmount,
                                                           DetailedRewardOrigin(RewardOrigin::Default), 0);
}

// The default goes in at position 0, which `IsDefaultSelected` relies on: default "None" with "A"
// and "B" gives None, A, B, so "A" has index 1.
std::vector<std::string> FilteredDropdown::WithDefault(const std::vector<std::string>& options) const {
    std::vector<std::string> shown;
    if (!_defaultOption.empty()) shown.push_back(_defaultOption);
    shown.insert(shown.end(), options.begin(), options.end());
    return shown;
}

void FilteredDropdown::Setup(std::vector<std::string> options, std::string preSelection) {
    if (_headline) _headline->SetText(_initialText);
    _allOptions = std::move(options);
    _currentOptions = WithDefault(_allOptions);
    // `front` on an empty list is undefined behaviour, so this check has to come before it.
    if (_currentOptions.empty()) throw ArgumentException("A dropdown needs an option or a default option");
    CurrentSelectionIndex = 0;
    CurrentSelection = _currentOptions.front();
    Show();
    if (_filterInput) {
        // Removing first keeps a repeated `Setup` from hooking the same handler twice.
        _filterInput->Changed.RemoveAll(this);
        _filterInput->Changed.Add(this, &FilteredDropdown::OnFilterChanged);
    }
    if (_dropdown) {
        _dropdown->ValueChanged.RemoveAll(this);
        _dropdown->ValueChanged.Add(this, &FilteredDropdown::OnDropdownValueChanged);
    }
    if (!preSelection.empty()) {
        // A pre-selection that is not in the list is ignored: the first entry stays selected and
        // no event is raised.
        if (const auto found = std::ranges::find(_currentOptions, preSelection); found != _currentOptions.end()) {
            CurrentSelectionIndex = static_cast<int>(found - _currentOptions.begin());
            CurrentSelection = preSelection;
            OnSelectionChanged(CurrentSelection);
        }
    }
    Show();
}

// Searches `_allOptions`, not the shown list, so deleting typed characters brings options back.
// The match is case-sensitive, and an empty filter matches every option.
void FilteredDropdown::OnFilterChanged(std::string filter) {
    std::vector<std::string> matching;
    for (const std::string& option : _allOptions) {
        if (option.find(filter) != std::string::npos) matching.push_back(option);
    }
    std::vector<std::string> shown = WithDefault(matching);
    // Nothing but the default would leave nothing to choose: the list stays as it was.
    if (shown.empty() || (shown.size() == 1 && !_defaultOption.empty())) return;
    _currentOptions = std::move(shown);
    // The same text may now sit elsewhere, so its index is looked up anew. With None, Red, Green
    // and "Green" selected at 2, the filter "re" leaves None, Green: the index becomes 1 and, the
    // text being the same, no event is raised.
    if (const auto found = std::ranges::find(_currentOptions, CurrentSelection); found != _currentOptions.end()) {
        CurrentSelectionIndex = static_cast<int>(found - _currentOptions.begin());
    } else {
        CurrentSelectionIndex = 0;
        CurrentSelection = _currentOptions.front();
        OnSelectionChanged(CurrentSelection);
    }
    Show();
}

void FilteredDropdown::OnDropdownValueChanged(int index) {
    // A value outside the list, from a dropdown that was given other options, would be read out of range.
    if (index < 0 || index >= static_cast<int>(_currentOptions.size())) return;
    CurrentSelectionIndex = index;
    CurrentSelection = _currentOptions[static_cast<std::size_t>(index)];
    OnSelectionChanged(CurrentSelection);
}

void FilteredDropdown::Show() {
    if (!_dropdown) return;
    // The options go in before the value, because the index counts in the new list.
    _dropdown->SetOptions(_currentOptions);
    // The choice is told through `OnSelectionChanged` alone, once, so the dropdown is set without its own event.
    _dropdown->SetValueWithoutNotify(CurrentSelectionIndex);
}

void FilteredDropdown::OnDestroyed() {
    if (_filterInput) _filterInput->Changed.RemoveAll(this);
    if (_dropdown) _dropdown->ValueChanged.RemoveAll(this);
}

}  // namespace Brantel::Vovezur
