#pragma once

#include "ui/widgets/buttons/brantel_button.h"

namespace Brantel::Vovezur {

class BreadcrumbNotificationNode;
class BreadcrumbNotificationNodeMultiplePaths;
class InGameNotificationsManager;

/// A button that wears its highlight look while its badge has something to show. It follows every broadcast of the
/// in-game notifications, and evaluating its condition also redraws its badges. Give it one of the two nodes; with
/// both, the single-path node speaks first, and the several-paths node only when that one finds nothing.
class NotificationHighlightButton : public ConditionalHighlightButton {
protected:
    void OnAwake() override;
    void OnDestroyed() override;
    bool IsHighlightCondition() override;

private:
    DESCRIBED(NotificationHighlightButton);

    Ref<BreadcrumbNotificationNode> _notificationNode;
    Ref<BreadcrumbNotificationNodeMultiplePaths> _notificationNodeMultiPath;
    /// The manager that the button listens to, which outlives every scene.
    Ref<InGameNotificationsManager> _inGameNotificationsManager;
};

}  // namespace Brantel::Vovezur
