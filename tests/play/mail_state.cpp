#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "messaging/mailbox/mailbox_manager.h"
#include "messaging/mailbox/screens/mailbox_state_info.h"
#include "profile/profile_manager.h"
#include "tests/play/registry.h"
#include "tests/play/view_sample.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// "mail.unread", and by id "mail.mails.welcome_parcel.read", "claimable" and whether it came from the game data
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
    return {{"unread", mailbox.GetUnreadMailCount()}, {"count", mailbox.Mails.size()}, {"mails", std::move(mails)}};
});

/// The backend's letter with a picture and two buttons; with the backend away, the popup shows no mail and stays.
const ViewSample kMailContent(ViewConfigIds::UiMailboxContentView, []() -> Shared<StateInfo> {
    return MakeShared<MailboxNavigationStateInfo>("depot_news");
});

}  // namespace
}  // namespace Brantel::Testing
