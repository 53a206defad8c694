/*
 * Both ways of opening go through one shortcut call and differ only in its parameter: an empty
 * mail id, or what the external request yields.
 */
#include "messaging/mailbox/screens/base_popup_opening_mailbox.h"

#include "ui/navigation/game_shortcut.h"
#include "ui/popups/automatic/external_popups.h"
#include "ui/popups/automatic/popup_kind.h"

namespace Brantel::Vovezur {

void BasePopupOpeningMailbox::Open(const PopupEntry& entry) {
    ShowMail(entry, {});
}

void BasePopupOpeningMailbox::ShowMail(const PopupEntry& /*entry*/, std::string mailId) const {
    OpenShortcut(ShortcutLocation::MailBox, std::move(mailId));
}

void PopupOpeningExternalMailbox::Open(const PopupEntry& entry) {
    // Evaluated before the call, so the request is already used up when the shortcut opens.
    ShowMail(entry, PopupOpeningExternal::UseUpRequest(_requestId));
}

namespace {

// Never read by name; its constructor does the work during static initialisation.
const PopupKind<PopupOpeningExternalMailbox, CustomPopupRequirementExternalPopupRequest> kMailRequest(
    PopupType::External_Request_Mail, "mailbox_view");

}  // namespace
}  // namespace Brantel::Vovezur
