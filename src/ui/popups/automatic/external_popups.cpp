/*
 * Lets a popup open on a request held by the popup manager: the requirement passes while the
 * request is there, and opening takes it out and passes its data on.
 */
#include "ui/popups/automatic/external_popups.h"

#include "core/systems/provided.h"
#include "ui/popups/automatic/popup_manager.h"

namespace Brantel::Vovezur {

bool CustomPopupRequirementExternalPopupRequest::Validate(PopupPlacement /*placement*/) const {
    return Provided<PopupManager>::Current().HasExternalPopupRequest(_requestId);
}

void PopupOpeningExternal::Open(const PopupEntry& entry) {
    OpenRequest(entry, UseUpRequest(_requestId));
}

std::string PopupOpeningExternal::UseUpRequest(const std::string& requestId) {
    PopupManager& popups = Provided<PopupManager>::Current();
    // Copied out before the removal; a missing request gives an empty string.
    std::string data = popups.GetExternalPopupRequest(requestId).value_or("");
    popups.RemoveExternalPopupRequest(requestId);
    return data;
}

}  // namespace Brantel::Vovezur
