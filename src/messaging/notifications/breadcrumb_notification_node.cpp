/*
 * Draws badges from the notifications that `InGameNotificationsManager` holds. A node listens to
 * the manager's `OnChange`; each check asks for the matches of its path or paths, picks one of
 * them to give the badge its type, and passes that type and the count to a
 * `NotificationIndicatorWidget`. The widget then switches the scene objects on or off. Listeners
 * are added in `OnCreated` and removed in `OnDestroyed`, both only while the managers exist.
 */
#include "messaging/notifications/breadcrumb_notification_node.h"

#include "app/app_managers.h"
#include "libs/core/logging/log.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "runner/session/ftue_popups/ftue_popup_item.h"

namespace Brantel::Vovezur {

DESCRIBE(NotificationVisuals) {
    FIELD(Type, "type");
    FIELD(VisualRoot, "visualRoot");
    FIELD(ParameterText, "parameterText", OptionalReference());
    FIELD(ParameterDefaultValue, "parameterDefaultValue");
}

DESCRIBE(NotificationIndicatorWidget) {
    FIELD(_commonElements);
    FIELD(_visualTypes);
    FIELD(_hideOnAwake);
}

DESCRIBE(BreadcrumbNotificationNode) {
    FIELD(_indicator, OptionalReference());
    FIELD(_nodePath);
    FIELD(_forceType);
    FIELD(_priorityOrder);
    FIELD(_includeSeen);
    FIELD(_checkOnStart);
    FIELD(_ftuePopupItems);
    FIELD(_applyPriority);
    METHOD(ClearNotification);
}

DESCRIBE(NotificationPathSet) {
    FIELD(Path, "path");
    FIELD(IncludeSeen, "includeSeen");
}

DESCRIBE(BreadcrumbNotificationNodeMultiplePaths) {
    FIELD(_indicator, OptionalReference());
    FIELD(_nodePaths);
    FIELD(_forceType);
    FIELD(_checkOnStart);
    FIELD(_ftuePopupItems);
}

namespace {

// Room reserved ahead for matches, not a limit: the vectors grow past it.
constexpr size_t kNodeCapacity = 5;

const Log& BadgeLog() {
    static const Log log{LogChannels::Engine("Badges", LogLevel::Warning)};
    return log;
}

/// Badges may outlive the managers while a launch is taken down, and reaching the managers then would throw.
InGameNotificationsManager* Manager() {
    return AppManagers::HasInstance() ? &AppManagers::InGameNotifications() : nullptr;
}

}  // namespace

void NotificationIndicatorWidget::OnCreated() {
    if (_hideOnAwake) HideNotification();
}

void NotificationIndicatorWidget::HideNotification() {
    for (const Ref<SceneObject>& element : _commonElements) {
        if (element) element->SetActive(false);
    }
    for (const NotificationVisuals& visuals : _visualTypes) {
        if (visuals.VisualRoot) visuals.VisualRoot->SetActive(false);
    }
    _shownType = UINotificationType::None;
    _shownCount = 0;
}

void NotificationIndicatorWidget::ShowNotification(UINotificationType type, int count) {
    // Hiding first clears the look of the previous type. It also means that a type with no look
    // ends hidden, with `ShownType` at `None` and a count of 0.
    HideNotification();
    if (type == UINotificationType::None) return;
    for (const NotificationVisuals& visuals : _visualTypes) {
        if (visuals.Type != type) continue;
        ShowNotificationVisuals(visuals, count);
        // Only the first look listed for a type is drawn; a second entry of the same type is never
        // reached.
        return;
    }
}

void NotificationIndicatorWidget::ShowNotificationVisuals(const NotificationVisuals& visuals, int count) {
    for (const Ref<SceneObject>& element : _commonElements) {
        if (element) element->SetActive(true);
    }
    if (visuals.VisualRoot) visuals.VisualRoot->SetActive(true);
    // `HideNotification` leaves the widget's own object alone, but that object may have been
    // switched off elsewhere, and the look inside it would then stay invisible.
    GetObject().SetActive(true);
    if (visuals.ParameterText) {
        // A count of 1 shows the default text, and a count of 2 shows "2".
        visuals.ParameterText->SetText(count < 2 ? visuals.ParameterDefaultValue : std::to_string(count));
    }
    _shownType = visuals.Type;
    _shownCount = count;
}

void BreadcrumbNotificationNode::OnCreated() {
    _nodeNotifications.reserve(kNodeCapacity);
    if (InGameNotificationsManager* manager = Manager()) {
        manager->OnChange.Add(this, &BreadcrumbNotificationNode::HandleNotificationsChange);
    }
}

void BreadcrumbNotificationNode::OnStart() {
    if (_checkOnStart) CheckForNotifications();
}

void BreadcrumbNotificationNode::OnDestroyed() {
    // Undoes the `Add` of `OnCreated`, so that the manager does not call a destroyed node.
    if (InGameNotificationsManager* manager = Manager())
        manager->OnChange.Remove(this, &BreadcrumbNotificationNode::HandleNotificationsChange);
}

bool BreadcrumbNotificationNode::CheckForNotifications() {
    // The popups go first, so that whatever they add or update in the manager is already there for
    // the query below.
    for (const Shared<FTUEPopupItem>& item : _ftuePopupItems)
        item->AddOrUpdateNotification();
    InGameNotificationsManager* manager = Manager();
    if (_nodePath.empty() || manager == nullptr) return false;
    // The vector is not emptied here: this relies on the call to replace the matches of the last
    // check.
    manager->GetNotifications(_nodePath, _nodeNotifications, _includeSeen);
    if (_nodeNotifications.empty()) {
        _displayed = nullptr;
        if (!_indicator) {
            BadgeLog().WarningFormat("The badge on '{0}' has no indicator to draw with; look at its set-up.",
                                     ObjectName());
        } else {
            _indicator->HideNotification();
        }
        // Forgets any count stored while disabled, so that `SetEnabled` does not bring back a
        // badge with nothing behind it.
        _savedNotificationCount = 0;
        return false;
    }
    // The order of types matters only between several matches; a single match is shown whatever
    // its type.
    if (_nodeNotifications.size() > 1 && _applyPriority && !_priorityOrder.empty()) {
        ApplyPriority();
    } else {
        _displayed = _nodeNotifications.front();
    }
    const int count = static_cast<int>(_nodeNotifications.size());
    if (_isEnabled) {
        ShowNotificationBadge(count);
    } else {
        // A disabled node must not draw, since drawing would switch the indicator's object on. The
        // count waits for `SetEnabled`, and the check still returns true because something
        // matched.
        _savedNotificationCount = count;
    }
    return true;
}

void BreadcrumbNotificationNode::ApplyPriority() {
    // The types are the outer loop, so the order of types outranks the order of matches. With an
    // order of A, B and matches B, A, the second match is chosen. Between matches of one type the
    // first wins, and when no listed type matches, the first of all does. The caller ensures that
    // there is at least one match.
    for (const UINotificationType type : _priorityOrder) {
        for (const Shared<InGameNotificationInstance>& notification : _nodeNotifications) {
            if (notification->Type != type) continue;
            _displayed = notification;
            return;
        }
    }
    _displayed = _nodeNotifications.front();
}

void BreadcrumbNotificationNode::ShowNotificationBadge(int count) {
    if (!_indicator) return;
    // A forced type overrides that of the chosen notification. With neither, the type is `None`,
    // which makes the indicator hide.
    const UINotificationType type = _forceType != UINotificationType::None ? _forceType
                                    : _displayed                           ? _displayed->Type
                                                                           : UINotificationType::None;
    _indicator->ShowNotification(type, count);
}

void BreadcrumbNotificationNode::SetEnabled(bool enable) {
    _isEnabled = enable;
    GetObject().SetActive(enable);
    // Draws from the stored count and the notification chosen by the last check, without asking
    // the manager again.
    if (enable && _savedNotificationCount > 0) ShowNotificationBadge(_savedNotificationCount);
}

void BreadcrumbNotificationNode::ClearNotification() {
    InGameNotificationsManager* manager = Manager();
    if (_nodePath.empty() || manager == nullptr) return;
    // Asks again rather than using the last check's matches, which may be out of date or come from
    // a path set before the present one. Nothing is redrawn here; the badge changes at the next
    // check.
    manager->GetNotifications(_nodePath, _nodeNotifications, _includeSeen);
    manager->ClearNotifications(_nodeNotifications);
}

void BreadcrumbNotificationNode::SyncToNode(const BreadcrumbNotificationNode& other) {
    _displayed = other._displayed;
    if (_displayed) {
        // The count passed is 1, so a count label shows its default text. The type is still this
        // node's forced one when it has one, and this node's next check replaces what was copied.
        ShowNotificationBadge(1);
    } else if (_indicator) {
        _indicator->HideNotification();
    }
}

void BreadcrumbNotificationNodeMultiplePaths::OnCreated() {
    _scratch.reserve(kNodeCapacity);
    if (InGameNotificationsManager* manager = Manager()) {
        manager->OnChange.Add(this, &BreadcrumbNotificationNodeMultiplePaths::HandleNotificationsChange);
    }
}

void BreadcrumbNotificationNodeMultiplePaths::OnStart() {
    if (_checkOnStart) CheckForNotifications();
}

void BreadcrumbNotificationNodeMultiplePaths::OnDestroyed() {
    if (InGameNotificationsManager* manager = Manager())
        manager->OnChange.Remove(this, &BreadcrumbNotificationNodeMultiplePaths::HandleNotificationsChange);
}

void BreadcrumbNotificationNodeMultiplePaths::HandleNotificationsChange() {
    // Unlike `BreadcrumbNotificationNode`, a disabled badge ignores the broadcast and stores no
    // count, so it catches up only at a later check.
    if (IsEnabled()) CheckForNotifications();
}

void BreadcrumbNotificationNodeMultiplePaths::AddNodePath(std::string path, bool includeSeen) {
    _nodePaths.push_back({std::move(path), includeSeen});
}

bool BreadcrumbNotificationNodeMultiplePaths::CheckForNotifications(bool) {
    for (const Shared<FTUEPopupItem>& item : _ftuePopupItems)
        item->AddOrUpdateNotification();
    // Cleared before the manager is looked for, so that `GetAllNotifications` gives no old matches
    // when there is no manager.
    _allNotifications.clear();
    InGameNotificationsManager* manager = Manager();
    if (manager == nullptr) return false;
    // The shown record is chosen afresh from this check's matches: keeping the last one, and dropping it when a later
    // path had none of its own, could hide a badge whose other paths still match.
    _displayed = nullptr;
    int total = 0;
    for (const NotificationPathSet& set : _nodePaths) {
        manager->GetNotifications(set.Path, _scratch, set.IncludeSeen);
        if (_scratch.empty()) continue;
        // The first path with a match decides the badge's type, so the order in which paths are
        // added matters.
        if (!_displayed) _displayed = _scratch.front();
        // Paths are counted separately: 2 matches on one and 3 on another give 5, even when a
        // notification is among both.
        total += static_cast<int>(_scratch.size());
        _allNotifications.insert(_allNotifications.end(), _scratch.begin(), _scratch.end());
    }
    if (total > 0 && _displayed) {
        ShowNotificationBadge(total);
        return true;
    }
    if (_indicator) _indicator->HideNotification();
    return false;
}

void BreadcrumbNotificationNodeMultiplePaths::ShowNotificationBadge(int count, bool) {
    if (!_indicator) return;
    const UINotificationType type = _forceType != UINotificationType::None ? _forceType
                                    : _displayed                           ? _displayed->Type
                                                                           : UINotificationType::None;
    _indicator->ShowNotification(type, count);
}

}  // namespace Brantel::Vovezur
