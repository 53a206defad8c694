#pragma once

#include "ads/screens/ads_button_widget.h"
#include "platform/base/listener.h"
#include "ui/navigation/state_info.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

/// Why the popup opened, and the button whose press it serves (which may be gone).
class AdsInfoPopupStateInfo : public StateInfo {
public:
    static constexpr std::string_view ViewId = "ui_ads_info_popup_view";

    AdsInfoPopupStateInfo(AdsInfoType type, Ref<AdsButtonWidget> adsButton, Listener<> closeCallback)
        : Type(type), AdsButton(std::move(adsButton)), CloseCallback(std::move(closeCallback)) {}

    /// Replaces an info popup that is open, unless `openIfExisting` is false, when that one stays.
    static void Open(AdsInfoType type, Ref<AdsButtonWidget> adsButton, bool openIfExisting, Listener<> closeCallback);

    AdsInfoType Type;
    Ref<AdsButtonWidget> AdsButton;
    Listener<> CloseCallback;
};

/// Explains why no ad could be shown: the placement's cap, no ad, or no connection. Its try-again presses the button
/// again and says that it is looking until the answer comes; a watched ad closes it.
class AdsInfoPopupSlice : public ComposedPopupSliceOf<AdsInfoPopupStateInfo> {
public:
    void PrepareHide() override;
    void OnOkButtonClicked();
    void OnTryAgainButtonClicked();

protected:
    void OnPrepare(AdsInfoPopupStateInfo& stateInfo) override;

private:
    DESCRIBED(AdsInfoPopupSlice);

    void UpdateContent(bool isChecking);
    void OnAdRetryFailed();
    void RebuildLayout();

    Ref<SceneObject> _connectionIcon;
    Ref<SceneObject> _tvIcon;
    Ref<SceneObject> _okButton;
    Ref<SceneObject> _tryAgainButton;
    Ref<SceneObject> _checkingButton;
    Ref<RectTransform> _root;
};

}  // namespace Brantel::Vovezur
