#include "ui/popups/automatic/external_popups.h"

#include "core/systems/provided.h"
#include "ui/popups/automatic/popup_manager.h"

namespace Brantel::Vovezur {

bool CustomPopupRequirementExternalPopupRequest::Validate(PopupPlacement /*placement*/) const {
    return Provided<PopupManager>::Current().HasExternalPopupRequest(_requestId);
}

void PopupOpeningExternal::Open(const PopupEntry& entry) {
    const std::string data = Provided<PopupManager>::Current().GetExternalPopupRequest(_requestId).value_or("");
    Provided<PopupManager>::Current().RemoveExternalPopupRequest(_requestId);
    OpenRequest(entry, data);
}

}  // namespace Brantel::Vovezur
