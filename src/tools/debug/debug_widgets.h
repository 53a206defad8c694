#pragma once

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace Brantel {
class Dropdown;
class TextInput;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ToggleButton;
enum class CurrencyType;

/// A switch of a debug screen that keeps its state in the stored key-value settings, under its context and its id.
class DebugItemSettingsToggle final : public Component {
public:
    /// Reads the stored state, 1 meaning on; shows the label, or the id when the label is empty.
    void Initialize(std::string id, std::string labelText, std::string contextId);
    /// Flips the state alone; the button and the stored value stay as they are until `ForceToggle` and `Save`.
    void Toggle() { Enabled = !Enabled; }
    void ForceToggle(bool state);
    void Save() const;
    std::string StorageKey() const { return _contextId + ID; }

    std::string ID;
    bool Enabled = false;

private:
    DESCRIBED(DebugItemSettingsToggle);

    Ref<TextLabel> _nameText;
    Ref<ToggleButton> _toggleButton;
    std::string _contextId;
};

/// A debug button that puts an amount of one currency into the player's wallet.
class AddCurrencyButton final : public Component {
public:
    void AddCurrency();

private:
    DESCRIBED(AddCurrencyButton);

    CurrencyType _currencyType{};
    int _addedAmount = 1;
};

/// A choice among texts that typing narrows down: the filter keeps the options that contain it, after an optional
/// default option that always stays first.
class FilteredDropdown final : public Component {
public:
    /// Needs at least one option or a default option. Selects the pre-selection when it is among the options.
    void Setup(std::vector<std::string> options, std::string preSelection = {});
    /// Counts from the next `Setup` or change of the filter.
    void SetDefaultOption(std::string text) { _defaultOption = std::move(text); }
    bool IsDefaultSelected() const { return !_defaultOption.empty() && CurrentSelectionIndex == 0; }
    /// What the list shows now.
    const std::vector<std::string>& Options() const { return _currentOptions; }
    void OnFilterChanged(std::string filter);
    /// The dropdown's own choice: the entry at that position.
    void OnDropdownValueChanged(int index);

    Event<std::string> OnSelectionChanged;
    std::string CurrentSelection;
    int CurrentSelectionIndex = 0;

private:
    DESCRIBED(FilteredDropdown);

    void OnDestroyed() override;
    void Show();
    std::vector<std::string> WithDefault(const std::vector<std::string>& options) const;

    Ref<TextLabel> _headline;
    Ref<Dropdown> _dropdown;
    Ref<TextInput> _filterInput;
    std::string _initialText = "Select something";
    std::string _defaultOption;
    std::vector<std::string> _allOptions;
    std::vector<std::string> _currentOptions;
};

}  // namespace Brantel::Vovezur
