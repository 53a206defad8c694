#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "messaging/notifications/in_game_notification.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "ui/widgets/buttons/notification_badge.h"

namespace Brantel {
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class FTUEPopupItem;

/// One type's look on a `NotificationIndicatorWidget`. The count label, when there is one, shows the default text
/// below 2.
struct NotificationVisuals {
    UINotificationType Type = UINotificationType::None;
    Ref<SceneObject> VisualRoot;
    Ref<TextLabel> ParameterText;
    std::string ParameterDefaultValue;
};

/// Draws a badge by notification type: elements shown for every type, and each type's own look with an optional
/// count. A type without a look stays hidden.
class NotificationIndicatorWidget : public Component {
public:
    /// Hides every look; the widget's own object stays as it is.
    void HideNotification();
    void ShowNotification(UINotificationType type, int count);
    void ShowNotificationVisuals(const NotificationVisuals& visuals, int count);
    /// The type shown now; `None` while hidden.
    UINotificationType ShownType() const { return _shownType; }
    int ShownCount() const { return _shownCount; }

protected:
    void OnCreated() override;

private:
    DESCRIBED(NotificationIndicatorWidget);

    std::vector<Ref<SceneObject>> _commonElements;
    std::vector<NotificationVisuals> _visualTypes;
    bool _hideOnAwake = true;
    UINotificationType _shownType = UINotificationType::None;
    int _shownCount = 0;
};

/// A badge on a button, tab or cell: bound to a node path, it shows its indicator while notifications lie at or below
/// that path, and redraws on every broadcast of `InGameNotificationsManager`. Screens set the path of cells that they
/// fill, and clear what the player has now seen.
class BreadcrumbNotificationNode : public NotificationBadge {
public:
    /// Recounts and redraws; true when something matches.
    bool CheckForNotifications();
    void HandleNotificationsChange() { CheckForNotifications(); }
    /// A disabled node hides, and keeps the count that it finds for when it is shown again.
    void SetEnabled(bool enable) override;
    bool IsNodeEnabled() const { return _isEnabled; }
    /// Takes effect at the next check.
    void SetPath(std::string path) { _nodePath = std::move(path); }
    const std::string& NodePath() const { return _nodePath; }
    /// Marks seen every notification that the node matches now.
    void ClearNotification() override;
    /// Shows what the other node shows.
    void SyncToNode(const BreadcrumbNotificationNode& other);
    void ShowNotificationBadge(int count);

    const Shared<InGameNotificationInstance>& DisplayedNotificationInstance() const { return _displayed; }
    void SetDisplayedNotificationInstance(Shared<InGameNotificationInstance> notification) {
        _displayed = std::move(notification);
    }
    const Ref<NotificationIndicatorWidget>& Indicator() const { return _indicator; }

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    DESCRIBED(BreadcrumbNotificationNode);

    void ApplyPriority();

    Ref<NotificationIndicatorWidget> _indicator;
    std::string _nodePath;
    UINotificationType _forceType = UINotificationType::None;
    std::vector<UINotificationType> _priorityOrder;
    bool _includeSeen = false;
    bool _checkOnStart = true;
    /// First-time popups whose badges this node refreshes when it checks.
    std::vector<Shared<FTUEPopupItem>> _ftuePopupItems;
    bool _applyPriority = false;
    bool _isEnabled = true;
    int _savedNotificationCount = 0;
    std::vector<Shared<InGameNotificationInstance>> _nodeNotifications;
    Shared<InGameNotificationInstance> _displayed;
};

/// One path of a `BreadcrumbNotificationNodeMultiplePaths`.
struct NotificationPathSet {
    std::string Path;
    bool IncludeSeen = false;
};

/// A badge over several paths, which shows the total count of all their matches.
class BreadcrumbNotificationNodeMultiplePaths : public Component {
public:
    /// The badge always gets the total count: `showCount` changes nothing.
    bool CheckForNotifications(bool showCount = true);
    void HandleNotificationsChange();
    /// `showCount` changes nothing.
    void ShowNotificationBadge(int count, bool showCount = true);
    /// The matches of the last check; one matched by two paths is there twice.
    const std::vector<Shared<InGameNotificationInstance>>& GetAllNotifications() const { return _allNotifications; }
    /// Neither recounts.
    void AddNodePath(std::string path, bool includeSeen);
    void ClearNodePaths() { _nodePaths.clear(); }
    const std::vector<NotificationPathSet>& NodePaths() const { return _nodePaths; }
    const Shared<InGameNotificationInstance>& DisplayedNotificationInstance() const { return _displayed; }
    const Ref<NotificationIndicatorWidget>& Indicator() const { return _indicator; }

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    DESCRIBED(BreadcrumbNotificationNodeMultiplePaths);

    Ref<NotificationIndicatorWidget> _indicator;
    std::vector<NotificationPathSet> _nodePaths;
    UINotificationType _forceType = UINotificationType::None;
    bool _checkOnStart = true;
    /// First-time popups whose badges this node refreshes when it checks.
    std::vector<Shared<FTUEPopupItem>> _ftuePopupItems;
    std::vector<Shared<InGameNotificationInstance>> _allNotifications;
    std::vector<Shared<InGameNotificationInstance>> _scratch;
    Shared<InGameNotificationInstance> _displayed;
};

}  // namespace Brantel::Vovezur
