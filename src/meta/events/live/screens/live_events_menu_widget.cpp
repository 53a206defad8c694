/*
 * Fills the menu's daily and festival entries from the live events that are happening, and opens
 * the matching screen for each. Refresh runs once on creation and again whenever game data has
 * been processed, so the entries follow the schedule without polling. It stores the festival's id,
 * which OpenFestival later uses to find the courier. The name labels get functions instead of
 * finished texts, and those look the event up again through HappeningEventName.
 */
#include "meta/events/live/screens/live_events_menu_widget.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "meta/events/live/live_events_manager.h"
#include "meta/events/live/screens/daily_event_pop_up_slice.h"
#include "meta/inventory/screens/item_panel_state_info.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(LiveEventsMenuWidget) {
    FIELD(_dailyRoot);
    FIELD(_dailyIcon);
    FIELD(_dailyName);
    FIELD(_dailyCountdown);
    FIELD(_festivalRoot);
    FIELD(_festivalIcon);
    FIELD(_festivalName);
    FIELD(_festivalCountdown);
    FIELD(_festivalGroup);
    METHOD(OpenDailyEvent);
    METHOD(OpenFestival);
}

namespace {

LiveEventsManager& Events() {
    return AppManagers::LiveEvents();
}

}  // namespace

// The menu.

void LiveEventsMenuWidget::OnCreated() {
    _dailyCountdown->SetUseLocalTime(true);
    _festivalCountdown->SetUseLocalTime(true);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &LiveEventsMenuWidget::Refresh);
    // The first fill can't wait for the event above, which tells only of later processing.
    Refresh();
}

void LiveEventsMenuWidget::OnDestroyed() {
    // Keeps the game data manager from calling Refresh on a destroyed widget.
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
}

std::string LiveEventsMenuWidget::HappeningEventName(bool daily, const std::string& group) {
    LiveEventsManager& events = Events();
    for (const auto& [id, instance] : events.GetEventsHappening()) {
        // The flag picks one test alone: with `daily` set the group is ignored, and without it a
        // daily event counts only if its group matches.
        if (daily ? events.IsDailyEvent(id) : instance.Data->EventGroupId == group) {
            return events.GetEventDisplayName(id);
        }
    }
    return {};
}

void LiveEventsMenuWidget::Refresh() {
    LiveEventsManager& events = Events();
    const LiveEventInstance* daily = nullptr;
    const LiveEventInstance* festival = nullptr;
    for (const auto& [id, instance] : events.GetEventsHappening()) {
        // The first match in the collection's order wins, and one event may fill both entries. The
        // pointers are used after the loop, so the collection has to outlive it.
        if (!daily && events.IsDailyEvent(id)) daily = &instance;
        if (!festival && instance.Data->EventGroupId == _festivalGroup) festival = &instance;
    }
    _dailyRoot->SetActive(daily != nullptr);
    if (daily) {
        _dailyIcon->Request(daily->Data->Icon);
        // The names follow the events as they stand when the text is made: a label that outlives a day, or that a
        // copy of this menu brings along before its own refresh, names no event that is over.
        _dailyName->SetText([] { return HappeningEventName(true, {}); });
        _dailyCountdown->Init(daily->TimeSlot.EndTime);
    }
    _festivalRoot->SetActive(festival != nullptr);
    // Emptied when no festival is on, so that OpenFestival doesn't keep the id of one that is
    // over.
    _festivalId = festival ? festival->EventId : std::string();
    if (festival) {
        _festivalIcon->Request(festival->Data->Icon);
        // The group is copied into the function, which therefore doesn't depend on this widget
        // still being there.
        _festivalName->SetText([group = _festivalGroup] { return HappeningEventName(false, group); });
        _festivalCountdown->Init(festival->TimeSlot.EndTime);
    }
}

void LiveEventsMenuWidget::OpenDailyEvent() {
    // The event may have ended since the last Refresh, so it is checked again before the popup is
    // queued.
    if (!Events().GetActiveDailyEvent()) return;
    NavigationManager::Instance().QueueNavigation(DailyEventPopUpSlice::ViewId);
}

void LiveEventsMenuWidget::OpenFestival() {
    const Shared<RecurringLiveEventData> occurrence = Events().GetCurrentOccurrenceData(_festivalId);
    if (!occurrence) return;
    // Only the first character multiplier counts: with a multiplier of another type, then
    // characters A and B, the popup opens for A. A festival without a character opens nothing.
    for (const TemporaryMultiplierData& multiplier : occurrence->Multipliers) {
        if (multiplier.Type != TemporaryMultiplierType::Character) continue;
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiCharactersPopupView,
                                                      ItemPanelStateInfo::ForCharacter(multiplier.Id));
        return;
    }
}

}  // namespace Brantel::Vovezur
