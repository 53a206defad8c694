#include <nlohmann/json.hpp>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_network.h"
#include "messaging/mailbox/mailbox_manager.h"
#include "messaging/mailbox/screens/mailbox_screens.h"
#include "messaging/mailbox/screens/mailbox_state_info.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "profile/profile_manager.h"
#include "tests/play/registry.h"
#include "tests/play/view_sample.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// "mail.unread", "mail.badge" (the count that the menu's mail button shows), "mail.reachable" (whether the game's
/// network check reaches the backend), and by id
/// "mail.mails.welcome_parcel.read", "claimable" and whether it came from the game data
/// ("local"). A mail that is claimed leaves the list.
const StateKey kMail("mail", []() -> nlohmann::json {
    if (!AppManagers::HasInstance() || !AppManagers::Profiles().Current()) return nullptr;
    const MailBoxManager& mailbox = AppManagers::MailBox();
    nlohmann::json mails = nlohmann::json::object();
    for (const Shared<DefaultBrantelMail>& mail : mailbox.Mails) {
        mails[mail->Id] = {{"read", mail->IsRead()},
                           {"claimable", mail->CanClaimAttachment() && !mail->IsRead()},
                           {"local", static_cast<bool>(mail.As<GameDataMailInstance>())}};
    }
    // The count on the menu's mail button while it shows; null while it is hidden or the menu is away.
    nlohmann::json badge = nullptr;
    for (const Ref<MailboxWidget>& widget : World::FindAll<MailboxWidget>()) {
        const Ref<NotificationIndicatorWidget>& indicator = widget->Notification();
        if (indicator && indicator->GetObject().IsActiveInHierarchy() &&
            indicator->ShownType() != UINotificationType::None) {
            badge = indicator->ShownCount();
        }
    }
    return {{"unread", mailbox.GetUnreadMailCount()},
            {"count", mailbox.Mails.size()},
            {"badge", std::move(badge)},
            {"reachable", AppCore::Network().IsAvailable()},
            {"mails", std::move(mails)}};
});

/// The backend's letter with a picture and two buttons; with the backend away, the popup shows no mail and stays.
const ViewSample kMailContent(ViewConfigIds::UiMailboxContentView, []() -> Shared<StateInfo> {
    return MakeShared<MailboxNavigationStateInfo>("depot_news");
});

}  // namespace
}  // namespace Brantel::Testing
