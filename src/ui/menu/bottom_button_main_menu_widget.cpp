/*
 * Connects main-menu buttons to navigations and picks a destination by what the notification
 * badges show. A click runs the button's navigation; a `BreadcrumbNavigation` then gathers the
 * displayed paths, chooses a target and queues its view. The choice is made anew at each click, so
 * it follows the badges.
 */
#include "ui/menu/bottom_button_main_menu_widget.h"

#include <algorithm>

#include "messaging/notifications/breadcrumb_notification_node.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {

DESCRIBE(BottomButtonMainMenuWidget) {
    FIELD(_navigation);
}

DESCRIBE(BreadcrumbNavigationTarget) {
    FIELD(PathFilter, "pathFilter");
    FIELD(ViewConfigId, "viewConfigId", AssetKeyField());
}

DESCRIBE(BreadcrumbNavigation) {
    FIELD(_breadcrumbNode, OptionalReference());
    FIELD(_breadcrumbMultiplePathsNode, OptionalReference());
    FIELD(_targets);
}

void BottomButtonMainMenuWidget::OnStart() {
    NotificationHighlightButton::OnStart();
    OnClick.Add(this, [this] {
        // A button without a navigation ignores the click.
        if (_navigation) _navigation->ExecuteNavigation();
    });
}

std::vector<std::string> BreadcrumbNavigation::GetAllPaths() const {
    std::vector<std::string> paths;
    if (_breadcrumbNode && _breadcrumbNode->DisplayedNotificationInstance()) {
        paths.push_back(_breadcrumbNode->NodePath());
    }
    if (_breadcrumbMultiplePathsNode && _breadcrumbMultiplePathsNode->DisplayedNotificationInstance()) {
        for (const Shared<InGameNotificationInstance>& notification :
             _breadcrumbMultiplePathsNode->GetAllNotifications()) {
            // Keeps the order and drops repeats: if the single node gave "a" and this one holds
            // "a", "b", "b", the result is "a", "b".
            if (std::ranges::find(paths, notification->Path) == paths.end()) paths.push_back(notification->Path);
        }
    }
    return paths;
}

const BreadcrumbNavigationTarget* BreadcrumbNavigation::ChooseTarget() const {
    if (_targets.empty()) return nullptr;
    const std::vector<std::string> paths = GetAllPaths();
    // The order of the targets decides, not that of the paths: targets "x", "y" with paths "y",
    // "x" give "x". A filter must equal the whole path.
    for (const BreadcrumbNavigationTarget& target : _targets) {
        if (std::ranges::find(paths, target.PathFilter) != paths.end()) return &target;
    }
    return &_targets.front();
}

void BreadcrumbNavigation::ExecuteNavigation() {
    if (const BreadcrumbNavigationTarget* target = ChooseTarget()) {
        NavigationManager::Instance().QueueNavigation(target->ViewConfigId.value);
    }
}

}  // namespace Brantel::Vovezur
