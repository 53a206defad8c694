#include "ui/notices/dropdown_panel.h"

#include "core/events/event_provider.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/scene/component.h"
#include "platform/sdk/local_notification_service.h"
#include "ui/navigation/interaction_blocker.h"
#include "ui/notices/dropdown_source.h"
#include "ui/notices/text_dropdowns.h"

namespace Brantel::Vovezur {

namespace {

// Any text raised on the bus, heard after the characters' first-purchase notice and before the failed language's.
const DropdownSource kTextNotices("Texts", 120, [](DropdownPanel& panel) {
    EventProvider::Ui_DropdownShown.AddListener(
        &panel, [&panel](const std::string& text) { panel.QueueDropdown(GenericDropdownData::From(text)); });
});

// Beside the reward view's hold: a notice also waits while the screen is blocked, as it is while a purchase runs.
// Shown at once, the notice of an achievement that the purchase earned, such as a courier's, came over the screen
// before the reward view that then opened to show the purchase and the courier, announcing what the player had not seen
// yet.
const DropdownHold kBlockedScreenHoldsNotices([] { return InteractionBlocker::IsBlocking(); });

}  // namespace

DESCRIBE(DropdownPanel) {
    FIELD(_dropdownRoot);
}

void DropdownPanel::InitializeWidgets(std::span<const Ref<BaseDropdown>> widgetTemplates) {
    for (const Ref<BaseDropdown>& widgetTemplate : widgetTemplates) {
        if (_dropdownInstances.contains(widgetTemplate->DropDownType())) {
            throw ArgumentException("A second widget for one kind of notice: " + widgetTemplate->ObjectName());
        }
        const Ref<BaseDropdown> widget = Instantiate(widgetTemplate, _dropdownRoot);
        widget->Configure({this, &DropdownPanel::HandleDropdownHidden});
        _dropdownInstances.emplace(widget->DropDownType(), widget);
    }
}

void DropdownPanel::QueueDropdown(Shared<DropdownData> data) {
    if (_areDropdownsAllowed && FindShowableWidget(*data)) _dropdownQueue.push_back(std::move(data));
}

void DropdownPanel::Show(const DropdownData& data) {
    const Ref<BaseDropdown> widget = FindShowableWidget(data);
    if (!widget) return;
    widget->InitializeWith(data);
    (widget->UsesSpecialSound() ? EventProvider::Audio_SpecialDropdown : EventProvider::Audio_NormalDropdown)
        .DispatchEvent();
    _activeDropdown = widget;
    widget->Show();
}

void DropdownPanel::HandleUserWarning(const UserWarning& warning) {
    const auto shown = _activeDropdown ? _activeDropdown->TryGetVisuals<UserWarningDropdownVisuals>() : nullptr;
    if (!shown || !shown->Equals(warning)) QueueDropdown(UserWarningDropdownData::From(warning));
}

void DropdownPanel::OnEnabled() {
    EventProvider::Ui_DropdownAllowed.AddListener(this, &DropdownPanel::OnDropdownAllowed);
}

void DropdownPanel::OnDisabled() {
    EventProvider::Ui_DropdownAllowed.RemoveListeners(this);
}

void DropdownPanel::OnUpdate() {
    // The view under the notice may open, move or change while it shows; see FollowView for what it keeps in sight.
    if (_activeDropdown) _activeDropdown->FollowView();
    if (_dropdownQueue.empty() || _activeDropdown) return;
    if (DropdownHold::AnyHolds()) return;
    const Shared<DropdownData> data = _dropdownQueue.front();
    _dropdownQueue.pop_front();
    Show(*data);
}

void DropdownPanel::OnDropdownAllowed(bool allowed) {
    if (!std::exchange(_isInitialized, true)) SubscribeToSources();
    _areDropdownsAllowed = allowed;
}

void DropdownPanel::SubscribeToSources() {
    EventProvider::Ui_UserWarning.AddListener(this, &DropdownPanel::HandleUserWarning);
    // This machine has no tray of its own, so a device notification that comes due while the game runs would reach
    // nobody: it shows here, as the game's own notice.
    LocalNotificationService::OnNotificationReceived.Add(
        this, [this](const LocalNotificationRecord& record) { QueueText(record.Text); });
    // The features' own notices, each declared beside the feature, and the bus's texts in their place among them.
    for (const DropdownSource::Declared& source : DropdownSource::All())
        source.Subscribe(*this);
}

void DropdownPanel::QueueText(std::string text) {
    QueueDropdown(GenericDropdownData::From(std::move(text)));
}

Ref<BaseDropdown> DropdownPanel::FindShowableWidget(const DropdownData& data) const {
    const auto found = _dropdownInstances.find(data.DropdownType());
    return found != _dropdownInstances.end() && found->second->ShouldShow() ? found->second : nullptr;
}

}  // namespace Brantel::Vovezur
