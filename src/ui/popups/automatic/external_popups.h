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

/// The same, while photo mode is switched on.
class CustomPopupRequirementExternalTryPhotoMode final : public CustomPopupRequirementExternalPopupRequest {
public:
    using CustomPopupRequirementExternalPopupRequest::CustomPopupRequirementExternalPopupRequest;
    bool Validate(PopupPlacement placement) const override;
};

/// Uses up a link's request, and opens the screen that it asks for.
class PopupOpeningExternal : public PopupOpening {
public:
    explicit PopupOpeningExternal(std::string requestId) : _requestId(std::move(requestId)) {}
    void Open(const PopupEntry& entry) final;

protected:
    /// Opens what the request asks for, once it is used up. A feature whose screen the kit does not know derives its
    /// own opening and answers its type here.
    virtual void OpenRequest(const PopupEntry& entry, const std::string& data);

private:
    std::string _requestId;
};

}  // namespace Brantel::Vovezur
