#include "ui/popups/automatic/external_popups.h"

#include "app/app_managers.h"
#include "ui/popups/automatic/popup_manager.h"

namespace Brantel::Vovezur {

bool CustomPopupRequirementExternalPopupRequest::Validate(PopupPlacement /*placement*/) const {
    return AppManagers::Popups().HasExternalPopupRequest(_requestId);
}

void PopupOpeningExternal::Open(const PopupEntry& entry) {
    const std::string data = AppManagers::Popups().GetExternalPopupRequest(_requestId).value_or("");
    AppManagers::Popups().RemoveExternalPopupRequest(_requestId);
    OpenRequest(entry, data);
}

}  // namespace Brantel::Vovezur
