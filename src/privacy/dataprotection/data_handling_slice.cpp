/*
 * Shows the data-handling notice with the region stored in the profile, and opens the web links in
 * its text. The slice takes a listener from its state info when it is prepared, and calls it after
 * the player dismisses the notice. The panel listens for link clicks only while it is enabled.
 */
#include "privacy/dataprotection/data_handling_slice.h"

#include "app/app_managers.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/device/external_links.h"
#include "platform/scene/scene_object.h"
#include "privacy/dataprotection/data_consent_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/buttons/toggle_button.h"
#include "ui/widgets/text/text_widgets.h"

namespace Brantel::Vovezur {
namespace {

// Null until a profile with a consent model is loaded, so callers must check.
DataConsentModel* CurrentDataConsent() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile && profile->DataConsent ? profile->DataConsent.Get() : nullptr;
}

}  // namespace

DESCRIBE(DataHandlingSlice) {
    FIELD(_dataHandlingPanel);
    // Content may leave this label out, hence the null check in OnPrepare.
    FIELD(_regionText, OptionalReference());
    METHOD(HandleDataHandlingDismissed);
}

DESCRIBE(DataHandlingPanel) {
    FIELD(_clickLink);
}

void DataHandlingSlice::OnPrepare() {
    Slice::OnPrepare();
    if (const Shared<DataHandlingStateInfo> info = FindStateInfo<DataHandlingStateInfo>())
        _onInformationSeen = info->OnInformationSeen;
    _dataHandlingPanel->SetActive(true);
    if (_regionText) {
        const DataConsentModel* model = CurrentDataConsent();
        // Without a model the label is emptied, so it does not keep the text it had before.
        _regionText->SetText(model ? model->Region : "");
    }
}

void DataHandlingSlice::HandleDataHandlingDismissed() {
    // The view closes first, so navigation started by the listener is not undone by this GoBack.
    GoBack();
    if (_onInformationSeen) _onInformationSeen();
}

void DataHandlingPanel::OnEnabled() {
    _clickLink->OnLinkClicked.Add(this, &DataHandlingPanel::OnLinkClicked);
}

void DataHandlingPanel::OnDisabled() {
    // Pairs with OnEnabled: without it, each time the panel is enabled again would add another
    // subscription, and one click could open the link several times.
    _clickLink->OnLinkClicked.RemoveAll(this);
}

void DataHandlingPanel::OnLinkClicked(std::string link, int) {
    // The link comes from a translated text: the opener takes web addresses only, as one argument.
    if (link.starts_with("https://") || link.starts_with("http://")) ExternalLinks::Open(link);
}

}  // namespace Brantel::Vovezur
