/*
 * Keeps the menu's calendar entry in step with the active calendar and opens the popup from it.
 * OnCreated hides the visuals, subscribes UpdateState to claims, profile merges and processed game
 * data, then runs it once for the present state. UpdateState asks for the active calendar anew
 * each time, so the entry appears or vanishes on those same events. OnDestroyed takes the
 * subscriptions back.
 */
#include "meta/events/calendars/screens/calendar_access_widget.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/gamedata/game_data_manager.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/events/calendars/screens/calendar_popup_slice.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/sprite.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(CalendarAccessWidget) {
    FIELD(_visualsRoot);
    FIELD(_iconLoader);
    FIELD(_defaultIcon);
    FIELD(_defaultBackground);
    FIELD(_goldBackground);
    FIELD(_notification, OptionalReference());
    FIELD(_button);
    METHOD(Open);
}

namespace {

CalendarManager& Calendars() {
    return AppManagers::Calendars();
}

}  // namespace

// The menu's entry.

void CalendarAccessWidget::OnCreated() {
    _visualsRoot->SetActive(false);
    CalendarManager& calendars = Calendars();
    calendars.OnRegularRewardClaimed.Add(this, &CalendarAccessWidget::UpdateState);
    calendars.OnMegaRewardClaimed.Add(this, &CalendarAccessWidget::UpdateState);
    // The lambda drops the merged profile, which UpdateState has no parameter for.
    AppManagers::Profiles().OnProfileMerged.Add(this, [this](const Shared<ProfileModel>&) { UpdateState(); });
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &CalendarAccessWidget::UpdateState);
    UpdateState();
}

void CalendarAccessWidget::OnDestroyed() {
    // Calendars and profiles are reached through AppManagers, so nothing is unsubscribed once it
    // has no instance.
    if (!AppManagers::HasInstance()) return;
    Calendars().OnRegularRewardClaimed.RemoveAll(this);
    Calendars().OnMegaRewardClaimed.RemoveAll(this);
    AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
}

void CalendarAccessWidget::UpdateState() {
    _calendarInstance = Calendars().GetActiveCalendar();
    _visualsRoot->SetActive(_calendarInstance != nullptr);
    if (!_calendarInstance) return;
    const std::string icon = _calendarInstance->UIData ? _calendarInstance->UIData->AccesPointIcon : std::string();
    // A calendar without an icon asks for the default by its own key: an empty request loads nothing and would leave
    // the last calendar's icon in place.
    _iconLoader->Request(icon.empty() && _defaultIcon ? _defaultIcon->AssetKey() : icon, _defaultIcon);
    // Gold stands for a mega reward ready to be taken; a locked one and a claimed one both give
    // the default background.
    const bool gold = _calendarInstance->MegaRewardStatus == CalendarRewardStatus::Unclaimed;
    _goldBackground->SetActive(gold);
    _defaultBackground->SetActive(!gold);
    if (_notification) _notification->CheckForNotifications();
}

void CalendarAccessWidget::Open() {
    // Asked for again instead of using _calendarInstance, which is only as fresh as the last
    // event. If no calendar is active by now, the tap does nothing.
    const Shared<CalendarInstanceData> instance = Calendars().GetActiveCalendar();
    if (!instance) return;
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiCalendarPopupView,
                                                  MakeShared<CalendarStateInfo>(instance));
}

}  // namespace Brantel::Vovezur
