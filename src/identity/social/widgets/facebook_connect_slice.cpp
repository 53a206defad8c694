/*
 * Fills the Facebook connect popup and opens the web links in its description. OnPrepare refreshes
 * the widgets, picks the text and subscribes to link clicks; Hide ends the subscription, so the
 * two must stay paired.
 */
#include "identity/social/widgets/facebook_connect_slice.h"

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "identity/social/widgets/social_connection_widgets.h"
#include "platform/base/describe.h"
#include "platform/device/external_links.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/widgets/text/text_widgets.h"

namespace Brantel::Vovezur {

DESCRIBE(FacebookConnectSlice) {
    FIELD(_cloudSaveWidget);
    FIELD(_connectFacebookWidget);
    FIELD(_descriptionText);
    FIELD(_clickLink);
}

void FacebookConnectSlice::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    _connectFacebookWidget->RefreshState();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    // Without a profile the second text is shown; the null test has to come first.
    _descriptionText->SetKey(profile && profile->AllowsSocialRewards() ? "ui.fb.friendsTagLine" : "ui.fb.topRunPrompt");
    _clickLink->OnLinkClicked.Add(this, &FacebookConnectSlice::HandleOnLinkClicked);
    _cloudSaveWidget->RefreshVisuals();
}

void FacebookConnectSlice::Hide() {
    ComposedPopupSlice::Hide();
    // Otherwise a popup prepared again would handle one click twice.
    _clickLink->OnLinkClicked.RemoveAll(this);
}

void FacebookConnectSlice::HandleOnLinkClicked(std::string link, int) {
    // A link comes from a translated text: only web addresses are opened, and never through a shell.
    if (!link.starts_with("https://") && !link.starts_with("http://")) return;
    ExternalLinks::Open(link);
}

}  // namespace Brantel::Vovezur
