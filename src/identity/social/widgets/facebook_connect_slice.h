#pragma once

#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class CloudSaveProviderWidget;
class ConnectSocialProviderWidget;
class RichTextClickLink;
class RichTextLocalized;

/// "ui_facebook_connect_popup_view": invites the player to connect Facebook, with the cloud-save row of it.
class FacebookConnectSlice : public ComposedPopupSlice {
public:
    void Hide() override;

private:
    DESCRIBED(FacebookConnectSlice);

    void OnPrepare() override;
    void HandleOnLinkClicked(std::string link, int linkIndex);

    Ref<CloudSaveProviderWidget> _cloudSaveWidget;
    Ref<ConnectSocialProviderWidget> _connectFacebookWidget;
    Ref<RichTextLocalized> _descriptionText;
    Ref<RichTextClickLink> _clickLink;
};

}  // namespace Brantel::Vovezur
