/*
 * Shows the active daily event in a tab by building a fresh panel from a mapping of event ids to
 * panel templates. Enabling the tab, and the running out of the panel's countdown, both ask the
 * live events manager for the active event and hand it to ShowEvent, which goes through ShowPanel
 * to MakePanel. Without an event the tab falls back to its no-events object. Showing an event also
 * marks it as seen and then refreshes the tab's badge. DailyEventPanelMapping holds the lookup and
 * the building, neither of which needs the tab's state.
 */
#include "meta/events/live/screens/daily_event_tab.h"

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/events/live/live_events_manager.h"
#include "meta/events/live/screens/daily_event_panel.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice_manager.h"
#include "ui/navigation/view_config_id.h"
#include "ui/seen/ui_seen_model.h"
#include "ui/tabs/tab_navigation.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

// The described names are given by hand and differ from the members in their first letter, so
// renaming a member leaves the described name alone.
DESCRIBE(DailyEventPanelMapping) {
    FIELD(EventId, "eventId");
    FIELD(AnalyticsName, "analyticsName");
    FIELD(Panel, "panel");
}

DESCRIBE(DailyEventTab) {
    FIELD(_panelMappings);
    FIELD(_panelRoot);
    // This object, the camera and the models root may stay unset. _panelRoot may not: ShowPanel
    // dereferences it without a check.
    FIELD(_noEventsRoot, OptionalReference());
    FIELD(_referenceViewConfigId);
    FIELD(_renderCamera, OptionalReference());
    FIELD(_renderModelsRoot, OptionalReference());
}

namespace {

LiveEventsManager& Events() {
    return AppManagers::LiveEvents();
}

}  // namespace

const DailyEventPanelMapping* DailyEventPanelMapping::Find(const std::vector<DailyEventPanelMapping>& mappings,
                                                           std::string_view eventId) {
    for (const DailyEventPanelMapping& mapping : mappings) {
        if (mapping.EventId == eventId) return &mapping;
    }
    return nullptr;
}

// The panel is active and has its camera and models root before SetData runs, so an override of
// SetData can already use them. The timer comes last and is optional.
Ref<DailyEventPanel> DailyEventPanelMapping::MakePanel(Transform& root, const std::string& eventId, DateTime endTime,
                                                       Ref<Camera> camera, Ref<Transform> modelsRoot) const {
    if (!Panel) return nullptr;
    const Ref<DailyEventPanel> panel = Instantiate(Panel, &root.GetObject());
    panel->GetObject().SetActive(true);
    panel->SetRenderElements(std::move(camera), std::move(modelsRoot));
    panel->SetData(eventId);
    if (const Ref<UITimeUpdater>& timer = panel->TimeIndicator()) timer->Init(endTime);
    return panel;
}

// The tab.

void DailyEventTab::OnEnabled() {
    TabbedPanel::OnEnabled();
    // Asking again on each enabling replaces the inactive panel that OnDisabled left behind.
    ShowEvent(Events().GetActiveDailyEvent());
}

void DailyEventTab::OnDisabled() {
    TabbedPanel::OnDisabled();
    if (!_eventPanel) return;
    // Without this an expiring countdown could make a disabled tab build a new panel.
    if (_eventPanel->TimeIndicator()) _eventPanel->TimeIndicator()->OnTimeExpired.RemoveAll(this);
    // DestroyPanel calls Cleanup again on this same panel later, so every override of Cleanup has
    // to bear a second call.
    _eventPanel->Cleanup();
    // The day's event may have changed by the next enabling, which builds its panel anew; this one must not wake with
    // the tab and name an event that is over.
    _eventPanel->GetObject().SetActive(false);
}

// Only the next panel to be built gets these; one that is already showing keeps what it was made
// with.
void DailyEventTab::SetRenderElements(Ref<Camera> camera, Ref<Transform> modelsRoot) {
    _renderCamera = std::move(camera);
    _renderModelsRoot = std::move(modelsRoot);
}

void DailyEventTab::DestroyPanel() {
    if (!_eventPanel) return;
    if (_eventPanel->TimeIndicator()) _eventPanel->TimeIndicator()->OnTimeExpired.RemoveAll(this);
    _eventPanel->Cleanup();
    _eventPanel->GetObject().Destroy();
    _eventPanel = nullptr;
}

void DailyEventTab::ShowEvent(const LiveEventInstance* instance) {
    // The panels draw their models inline, so a host that hands over no render camera still shows the event. The
    // hosts here hand over none: waiting for one would show "no event" for as long as a daily event runs.
    if (instance) {
        _eventId = instance->EventId;
        // The end time has to be stored before ShowPanel, which reads it for the countdown.
        _eventEndTime = instance->TimeSlot.EndTime;
        ShowPanel(_eventId);
        AppManagers::InGameNotifications().RemoveNotification(InGameNotificationsHelper::NewDailyEventNotification(),
                                                              UINotificationType::Generic);
        CurrentUISeen().SetLastSeenDailyEvent(_eventId);
    } else {
        DestroyPanel();
        if (_noEventsRoot) _noEventsRoot->SetActive(true);
    }
    // This comes after the notification is removed, so that the badge is checked against the new
    // state.
    RefreshNotifications();
}

void DailyEventTab::SetNotification(Ref<NotificationBadge> node) {
    TabbedPanel::SetNotification(std::move(node));
    RefreshNotifications();
}

void DailyEventTab::RefreshNotifications() {
    // The cast gives null for a missing badge and for one of another kind, and both are passed
    // over.
    const Ref<BreadcrumbNotificationNode> node = NotificationNode().As<BreadcrumbNotificationNode>();
    if (!node) return;
    node->SetPath(InGameNotificationsHelper::NewDailyEventNotification());
    node->CheckForNotifications();
}

void DailyEventTab::ShowPanel(const std::string& eventId) {
    if (_noEventsRoot) _noEventsRoot->SetActive(false);
    DestroyPanel();
    const DailyEventPanelMapping* mapping = DailyEventPanelMapping::Find(_panelMappings, eventId);
    AnalyticsName = mapping ? mapping->AnalyticsName : std::string();
    // An event without a mapping or a panel stops here: the old panel is gone, and no tab
    // navigation is dispatched.
    if (!mapping || !mapping->Panel) return;
    _eventPanel = mapping->MakePanel(*_panelRoot, eventId, _eventEndTime, _renderCamera, _renderModelsRoot);
    if (const Ref<UITimeUpdater>& timer = _eventPanel->TimeIndicator()) {
        timer->OnTimeExpired.Add(this, &DailyEventTab::HandleTimeExpired);
    }
    // The event names the slice and the panel together: slice "Hunt" with analytics name "Jackpot"
    // gives "Hunt.Jackpot".
    if (const Ref<Slice> active = NavigationManager::Instance().GetSliceManager().TryGetActiveSlice()) {
        EventProvider::Ui_ChannelTabNavigation.DispatchEvent(
            {Format("{0}.{1}", active->SliceName(), AnalyticsName), ViewConfigId(_referenceViewConfigId)});
    }
}

// While the manager still names the same event, the panel stays. Otherwise ShowEvent swaps in the
// new event's panel, or shows the no-events object when there is none.
void DailyEventTab::HandleTimeExpired() {
    const LiveEventInstance* active = Events().GetActiveDailyEvent();
    if (active && active->EventId == _eventId) return;
    if (_eventPanel && _eventPanel->TimeIndicator()) _eventPanel->TimeIndicator()->OnTimeExpired.RemoveAll(this);
    ShowEvent(active);
}

}  // namespace Brantel::Vovezur
