/*
 * Opens the calendar's screen through a shortcut when the popup rules ask for it. Both openings
 * end in ShowCalendar, which takes an empty id as the active calendar and looks up a filled one.
 * The constants at the end tie each opening to its popup type, and the second also to a request
 * id.
 */
#include "meta/events/calendars/screens/base_popup_opening_calendar.h"

#include <string>

#include "app/app_managers.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/events/calendars/calendar_model.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/popups/automatic/external_popups.h"
#include "ui/popups/automatic/popup_data.h"
#include "ui/popups/automatic/popup_kind.h"

namespace Brantel::Vovezur {

namespace {

CalendarManager& Calendars() {
    return AppManagers::Calendars();
}

}  // namespace

// The popup rules.

void BasePopupOpeningCalendar::Open(const PopupEntry& entry) {
    ShowCalendar(entry, {});
}

void BasePopupOpeningCalendar::ShowCalendar(const PopupEntry&, std::string_view calendarId) {
    // An external request without data arrives here as an empty id and so opens the active
    // calendar.
    const Shared<CalendarInstanceData> instance =
        calendarId.empty() ? Calendars().GetActiveCalendar() : Calendars().GetCalendar(calendarId);
    if (!instance) return;
    OpenShortcut(ShortcutLocation::Calendar, instance->CalendarID);
}

void PopupOpeningExternalCalendar::Open(const PopupEntry& entry) {
    // The request is used up before ShowCalendar looks the calendar up, so it is spent even when
    // no instance is found.
    ShowCalendar(entry, PopupOpeningExternal::UseUpRequest(_requestId));
}

namespace {

const PopupKind<PopupOpeningCalendarStarted> kCalendarPopup(PopupType::Calendar);
const PopupKind<PopupOpeningExternalCalendar, CustomPopupRequirementExternalPopupRequest> kCalendarRequest(
    PopupType::External_Request_Calendar, "calendar_view");

}  // namespace

}  // namespace Brantel::Vovezur
