#pragma once

#include <string>

#include "ui/popups/automatic/popup_opening.h"

namespace Brantel::Vovezur {

/// Opens the mailbox for the popup rules, in place of the view that shows, at the mail that it names or at the list.
class BasePopupOpeningMailbox : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
    void ShowMail(const PopupEntry& entry, std::string mailId) const;
};

/// For a link's request "mailbox_view", whose data names the mail; the request is used up as the mailbox opens.
class PopupOpeningExternalMailbox final : public BasePopupOpeningMailbox {
public:
    explicit PopupOpeningExternalMailbox(std::string requestId) : _requestId(std::move(requestId)) {}
    void Open(const PopupEntry& entry) override;

private:
    std::string _requestId;
};

}  // namespace Brantel::Vovezur
