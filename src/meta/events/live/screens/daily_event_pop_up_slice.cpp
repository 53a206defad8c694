/*
 * Shows the active daily event in a popup. OnPrepare reads the event from the live events manager
 * and stores its id and end time before calling ShowPanel, which hands the end time on to
 * MakePanel. UpdateSlice then refreshes the panel's countdown, and PrepareHide cleans the panel
 * up. An opening without an event or a mapped panel builds nothing, so the later steps test
 * _eventPanel first.
 */
#include "meta/events/live/screens/daily_event_pop_up_slice.h"

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "meta/events/live/live_events_manager.h"
#include "meta/events/live/screens/daily_event_panel.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_id.h"
#include "ui/tabs/tab_navigation.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(DailyEventPopUpSlice) {
    FIELD(_panelMappings);
    FIELD(_panelRoot);
    FIELD(_renderCamera, OptionalReference());
    FIELD(_renderModelsRoot, OptionalReference());
}

namespace {

LiveEventsManager& Events() {
    return AppManagers::LiveEvents();
}

}  // namespace

// The popup.

void DailyEventPopUpSlice::OnPrepare() {
    const LiveEventInstance* active = Events().GetActiveDailyEvent();
    // With no active event both fields go back to their defaults, so a second opening keeps no id
    // or end time from the first.
    _eventId = active ? active->EventId : std::string();
    _eventEndTime = active ? active->TimeSlot.EndTime : DateTime();
    if (active) ShowPanel(_eventId);
}

void DailyEventPopUpSlice::ShowPanel(const std::string& eventId) {
    const DailyEventPanelMapping* mapping = DailyEventPanelMapping::Find(_panelMappings, eventId);
    // An event without a mapping, or a mapping without a panel, builds nothing and sends no
    // navigation event.
    if (!mapping || !mapping->Panel) return;
    _eventPanel = mapping->MakePanel(*_panelRoot, eventId, _eventEndTime, _renderCamera, _renderModelsRoot);
    EventProvider::Ui_ChannelTabNavigation.DispatchEvent(
        {std::string(), ViewConfigId(NavigationManager::Instance().CurrentViewId())});
}

void DailyEventPopUpSlice::UpdateSlice() {
    ComposedPopupSlice::UpdateSlice();
    // The countdown follows the clock every frame; it is drawn anew only when its numbers change.
    if (_eventPanel && _eventPanel->TimeIndicator()) _eventPanel->TimeIndicator()->Refresh();
}

void DailyEventPopUpSlice::PrepareHide() {
    ComposedPopupSlice::PrepareHide();
    if (_eventPanel) _eventPanel->Cleanup();
}

}  // namespace Brantel::Vovezur
