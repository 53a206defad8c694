#include "ui/popups/automatic/external_popups.h"

#include "app/app_managers.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/automatic/popup_manager.h"
#include "ui/tabs/tabbed_slice_state_info.h"

namespace Brantel::Vovezur {

bool CustomPopupRequirementExternalPopupRequest::Validate(PopupPlacement /*placement*/) const {
    return AppManagers::Popups().HasExternalPopupRequest(_requestId);
}

bool CustomPopupRequirementExternalTryPhotoMode::Validate(PopupPlacement placement) const {
    return CustomPopupRequirementExternalPopupRequest::Validate(placement) &&
           FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::VovezurStudio);
}

void PopupOpeningExternal::Open(const PopupEntry& entry) {
    const std::string data = AppManagers::Popups().GetExternalPopupRequest(_requestId).value_or("");
    AppManagers::Popups().RemoveExternalPopupRequest(_requestId);
    OpenRequest(entry, data);
}

void PopupOpeningExternal::OpenRequest(const PopupEntry& entry, const std::string& data) {
    switch (entry.Type) {
        case PopupType::External_Request_GenericChallenge:
            return OpenShortcut(ShortcutLocation::WorldTour, data);
        case PopupType::External_Request_SeasonHunt:
            return OpenShortcut(ShortcutLocation::SeasonHunt);
        case PopupType::External_Request_Offers:
            return QueueNavigation(ViewConfigIds::UiStoreView, {MakeShared<TabbedSliceStateInfo>(0)});
        case PopupType::External_Request_Mail:
            return OpenShortcut(ShortcutLocation::MailBox, data);
        case PopupType::External_Request_TryPhotoMode:
            return QueueNavigation(ViewConfigIds::UIPhotoModeTryPopup);
        case PopupType::External_Request_Collections:
            return QueueNavigationWithDefaults(ViewConfigIds::UICollectionsMainView);
        default:
            return;
    }
}

}  // namespace Brantel::Vovezur
