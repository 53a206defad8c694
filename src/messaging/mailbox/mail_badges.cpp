// The mailbox's badges: one for each unread mail, numbered from 0. Only the mailbox's updates run them.

#include "app/app_managers.h"
#include "messaging/mailbox/mailbox_manager.h"
#include "messaging/notifications/badge_rule.h"
#include "messaging/notifications/in_game_notifications_manager.h"

namespace Brantel::Vovezur {
namespace {

void RefreshMailBadges(InGameNotificationsManager& badges) {
    // Every update makes the mail badges anew, so one that was seen shows again while its mail is unread.
    badges.RemoveAllNotifications(&InGameNotificationsManager::OnlyMailRelated);
    const int unread = AppManagers::MailBox().GetUnreadMailCount();
    for (int index = 0; index < unread; ++index)
        badges.AddMailNotification(index);
}

void SubscribeMailBadges(InGameNotificationsManager& badges) {
    AppManagers::MailBox().OnMailsUpdated.Add(&badges, &InGameNotificationsManager::HandleOnMailsUpdated);
}

const BadgeRule kMailBadges("Mail", &RefreshMailBadges, &SubscribeMailBadges);

}  // namespace
}  // namespace Brantel::Vovezur
