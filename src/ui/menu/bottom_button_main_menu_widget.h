#pragma once

#include <string>
#include <vector>

#include "messaging/notifications/notification_highlight_button.h"
#include "ui/navigation/navigation.h"
#include "ui/navigation/view_config_id.h"

namespace Brantel::Vovezur {

class BreadcrumbNotificationNode;
class BreadcrumbNotificationNodeMultiplePaths;

/// A main-menu button that lights up while its badge shows something, and runs its navigation when clicked.
class BottomButtonMainMenuWidget : public NotificationHighlightButton {
protected:
    void OnStart() override;

private:
    DESCRIBED(BottomButtonMainMenuWidget);

    Ref<AbstractNavigation> _navigation;
};

/// One destination of a `BreadcrumbNavigation`: where to go while a badge shows a notification of that path.
struct BreadcrumbNavigationTarget {
    std::string PathFilter;
    ViewConfigId ViewConfigId;
};

/// Leads to the view of what the badges show: the first target whose path one of them displays, else the first
/// target.
class BreadcrumbNavigation : public AbstractNavigation {
public:
    /// The node path of the single node when it displays something, then each displayed path of the several-paths
    /// node that is not yet listed.
    std::vector<std::string> GetAllPaths() const;
    void ExecuteNavigation() override;
    /// The target that a click opens now; null without targets.
    const BreadcrumbNavigationTarget* ChooseTarget() const;

private:
    DESCRIBED(BreadcrumbNavigation);

    Ref<BreadcrumbNotificationNode> _breadcrumbNode;
    Ref<BreadcrumbNotificationNodeMultiplePaths> _breadcrumbMultiplePathsNode;
    std::vector<BreadcrumbNavigationTarget> _targets;
};

}  // namespace Brantel::Vovezur
