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
    FIELD(_noEventsRoot, OptionalReference());
    FIELD(_renderCamera, OptionalReference());
    FIELD(_renderModelsRoot, OptionalReference());
}

namespace {

LiveEventsManager& Events() {
    return AppManagers::LiveEvents();
}

const DailyEventPanelMapping* FindMapping(const std::vector<DailyEventPanelMapping>& mappings,
                                          std::string_view eventId) {
    for (const DailyEventPanelMapping& mapping : mappings) {
        if (mapping.EventId == eventId) return &mapping;
    }
    return nullptr;
}

}  // namespace

// The popup.

void DailyEventPopUpSlice::OnPrepare() {
    const LiveEventInstance* active = Events().GetActiveDailyEvent();
    _eventId = active ? active->EventId : std::string();
    _eventEndTime = active ? active->TimeSlot.EndTime : DateTime();
    if (_noEventsRoot) _noEventsRoot->SetActive(active == nullptr);
    if (active) ShowPanel(_eventId);
}

void DailyEventPopUpSlice::ShowPanel(const std::string& eventId) {
    const DailyEventPanelMapping* mapping = FindMapping(_panelMappings, eventId);
    if (!mapping || !mapping->Panel) return;
    _eventPanel = Instantiate(mapping->Panel, &_panelRoot->GetObject());
    _eventPanel->GetObject().SetActive(true);
    _eventPanel->SetRenderElements(_renderCamera, _renderModelsRoot);
    _eventPanel->SetData(eventId);
    if (const Ref<UITimeUpdater>& timer = _eventPanel->TimeIndicator()) timer->Init(_eventEndTime);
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
