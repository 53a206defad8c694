// The active calendar's badges: its daily gift and its mega reward while they wait, until the calendar closes. Only
// the calendar's updates run them.

#include "app/app_managers.h"
#include "messaging/notifications/badge_rule.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/events/calendars/calendar_model.h"

namespace Brantel::Vovezur {
namespace {

using Helper = InGameNotificationsHelper;

void RefreshCalendarBadges(InGameNotificationsManager& badges) {
    const Shared<CalendarInstanceData> calendar = AppManagers::Calendars().GetActiveCalendar();
    // Without an active calendar no badge is touched; one added earlier carries the deactivation
    // date of its calendar.
    if (!calendar) return;
    const DateTime until = calendar->DeactivationDate();
    // Collected here means that no unclaimed gift for today is left, so the badge also goes on a
    // day that has no gift.
    if (CalendarManager::IsDailyGiftCollected(calendar)) {
        badges.RemoveNotification(Helper::CalendarDailyGiftUnclaimed(), UINotificationType::Generic);
    } else {
        badges.AddOrUpdateNotification(Helper::CalendarDailyGiftUnclaimed(), UINotificationType::Generic, until);
    }
    if (CalendarManager::IsMegaRewardUnclaimed(calendar)) {
        badges.AddOrUpdateNotification(Helper::CalendarMegaRewardUnclaimed(), UINotificationType::Generic, until);
    } else {
        badges.RemoveNotification(Helper::CalendarMegaRewardUnclaimed(), UINotificationType::Generic);
    }
}

// ProcessCalendars fires this event after it has opened the days that are due, and both claim
// methods fire it after the claim is set, so listeners read the new state.
void SubscribeCalendarBadges(InGameNotificationsManager& badges) {
    AppManagers::Calendars().OnCalendarUpdate.Add(&badges,
                                                  &InGameNotificationsManager::AddOrUpdateCalendarNotifications);
}

// Registered by its construction as a namespace-scope constant; nothing else in this file refers
// to it.
const BadgeRule kCalendarBadges("Calendar", &RefreshCalendarBadges, &SubscribeCalendarBadges);

}  // namespace
}  // namespace Brantel::Vovezur
