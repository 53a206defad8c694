#pragma once

#include <string>

#include "ui/popups/automatic/popup_opening.h"

namespace Brantel::Vovezur {

/// Holds while a link's request with that id is pending.
class CustomPopupRequirementExternalPopupRequest : public ICustomPopupRequirement {
public:
    explicit CustomPopupRequirementExternalPopupRequest(std::string requestId) : _requestId(std::move(requestId)) {}
    bool Validate(PopupPlacement placement) const override;

private:
    std::string _requestId;
};

/// Uses up a link's request, and opens the screen that it asks for. The kit knows no screen of a feature: each feature
/// that a link opens derives its opening beside its `PopupKind`,
///
///     class PopupOpeningExternalOffers final : public PopupOpeningExternal {
///         using PopupOpeningExternal::PopupOpeningExternal;
///         void OpenRequest(const PopupEntry&, const std::string& data) override { QueueNavigation(...); }
///     };
///     const PopupKind<PopupOpeningExternalOffers, CustomPopupRequirementExternalPopupRequest> kOffersRequest(
///         PopupType::External_Request_Offers, "offers_view");
///
/// and a game-data link popup whose type no feature opens is reported when the game data is read. An opening that
/// derives from a feature's own base instead, as the calendar's and the mailbox's do, uses up its request with
/// `UseUpRequest` and keeps the request id that its `PopupKind` gives it.
class PopupOpeningExternal : public PopupOpening {
public:
    explicit PopupOpeningExternal(std::string requestId) : _requestId(std::move(requestId)) {}
    void Open(const PopupEntry& entry) final;

    /// Removes the pending request of that id, and gives what the link carried, or empty.
    static std::string UseUpRequest(const std::string& requestId);

protected:
    /// Opens what the request asks for, once it is used up; `data` is what the link carried, or empty.
    virtual void OpenRequest(const PopupEntry& entry, const std::string& data) = 0;

private:
    std::string _requestId;
};

}  // namespace Brantel::Vovezur
