/*
 * Ties one tab to one section: a toggle-on hands the stored section and index to the callback
 * given at setup, and the notification node, where there is one, watches that section's path.
 */
#include "meta/progress/quests/screens/quest_section_button.h"

#include "core/localization/localized_texts.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "meta/progress/quests/quest_model.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/widgets/buttons/toggle_button.h"

namespace Brantel::Vovezur {

DESCRIBE(QuestSectionButton) {
    FIELD(_buttonText);
    FIELD(_button);
    FIELD(_notificationNode, OptionalReference());
}

// A tab.

void QuestSectionButton::Setup(Shared<QuestSectionInstanceData> instance, int tabIndex, TabSelected callback) {
    _instance = std::move(instance);
    _tabIndex = tabIndex;
    _clickCallback = std::move(callback);
    // Dropped first, so that a repeated setup leaves one handler and a toggle calls back once.
    _button->OnToggledOn.RemoveAll(this);
    _button->OnToggledOn.Add(this, [this] {
        if (_clickCallback) _clickCallback(_instance, _tabIndex);
    });
    _buttonText->SetKey(_instance->TitleKey);
    if (_notificationNode) {
        _notificationNode->SetPath(InGameNotificationsHelper::QuestUnclaimedNotification(_instance->Id));
        _notificationNode->CheckForNotifications();
    }
}

void QuestSectionButton::OnDestroyed() {
    // The handler captures this object, so it must not stay on a button that outlives it.
    if (_button) _button->OnToggledOn.RemoveAll(this);
}

}  // namespace Brantel::Vovezur
