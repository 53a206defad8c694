#include "messaging/mailbox/screens/base_popup_opening_mailbox.h"

#include "app/app_managers.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/popups/automatic/external_popups.h"
#include "ui/popups/automatic/popup_kind.h"
#include "ui/popups/automatic/popup_manager.h"

namespace Brantel::Vovezur {

void BasePopupOpeningMailbox::Open(const PopupEntry& entry) {
    ShowMail(entry, {});
}

void BasePopupOpeningMailbox::ShowMail(const PopupEntry& /*entry*/, std::string mailId) const {
    OpenShortcut(ShortcutLocation::MailBox, std::move(mailId));
}

void PopupOpeningExternalMailbox::Open(const PopupEntry& entry) {
    const std::string mailId = AppManagers::Popups().GetExternalPopupRequest(_requestId).value_or("");
    AppManagers::Popups().RemoveExternalPopupRequest(_requestId);
    ShowMail(entry, mailId);
}

namespace {

const PopupKind<PopupOpeningExternalMailbox, CustomPopupRequirementExternalPopupRequest> kMailRequest(
    PopupType::External_Request_Mail, "mailbox_view");

}  // namespace
}  // namespace Brantel::Vovezur
