#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "messaging/mailbox/mailbox_manager.h"
#include "profile/profile_manager.h"
#include "tests/play/registry.h"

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

}  // namespace
}  // namespace Brantel::Testing
