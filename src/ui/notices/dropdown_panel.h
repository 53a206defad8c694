#pragma once

#include <algorithm>
#include <deque>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "ui/notices/dropdown.h"
#include "ui/notices/user_warning.h"

namespace Brantel::Vovezur {

/// Turns what happens in the game into short notices, and shows them one at a time above every view.
class DropdownPanel : public Component {
public:
    static constexpr auto ConnectedToKey = "ui.dropdown.connectedTo";
    static constexpr auto DisconnectedFromKey = "ui.dropdown.disconnectedFrom";

    /// One template for each kind of notice.
    void InitializeWidgets(std::span<const Ref<BaseDropdown>> widgetTemplates);

    /// Dropped while notices are not allowed, for a kind with no widget, and over a view that excludes the kind.
    void QueueDropdown(Shared<DropdownData> data);
    /// At once, whether or not notices are allowed.
    void Show(const DropdownData& data);
    /// Ignores the warning that is on screen.
    void HandleUserWarning(const UserWarning& warning);
    template <class T>
    bool ContainesQueuedData() const {
        return std::ranges::any_of(_dropdownQueue, [](const auto& data) { return data->DropdownType() == typeid(T); });
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DESCRIBED(DropdownPanel);

    void OnUpdate() override;

    void OnDropdownAllowed(bool allowed);
    void SubscribeToSources();
    void QueueText(std::string text);
    /// The widget for the data, if it may show now.
    Ref<BaseDropdown> FindShowableWidget(const DropdownData& data) const;
    void HandleDropdownHidden() { _activeDropdown = nullptr; }

    Ref<SceneObject> _dropdownRoot;

    bool _areDropdownsAllowed = false;
    bool _isInitialized = false;
    std::deque<Shared<DropdownData>> _dropdownQueue;
    Ref<BaseDropdown> _activeDropdown;
    std::unordered_map<std::type_index, Ref<BaseDropdown>> _dropdownInstances;
};

}  // namespace Brantel::Vovezur
