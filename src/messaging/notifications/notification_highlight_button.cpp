/*
 * Ties a highlight button to the manager's OnChange: it subscribes on awake, refreshes at each
 * broadcast by asking its nodes, and unsubscribes when destroyed.
 */
#include "messaging/notifications/notification_highlight_button.h"

#include "app/app_managers.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(NotificationHighlightButton) {
    FIELD(_notificationNode, OptionalReference());
    FIELD(_notificationNodeMultiPath, OptionalReference());
}

void NotificationHighlightButton::OnAwake() {
    ConditionalHighlightButton::OnAwake();
    if (!AppManagers::HasInstance()) return;
    _inGameNotificationsManager = &AppManagers::InGameNotifications();
    _inGameNotificationsManager->OnChange.Add(this, &ConditionalHighlightButton::Refresh);
    // Shows the present state at once, since the next broadcast comes only after a change.
    Refresh();
}

void NotificationHighlightButton::OnDestroyed() {
    // Null when no managers existed on awake, in which case nothing was subscribed.
    if (_inGameNotificationsManager)
        _inGameNotificationsManager->OnChange.Remove(this, &ConditionalHighlightButton::Refresh);
    ConditionalHighlightButton::OnDestroyed();
}

bool NotificationHighlightButton::IsHighlightCondition() {
    // A hit here returns before the several-paths node is asked.
    if (_notificationNode && _notificationNode->CheckForNotifications()) return true;
    if (_notificationNodeMultiPath) return _notificationNodeMultiPath->CheckForNotifications();
    return false;
}

}  // namespace Brantel::Vovezur
