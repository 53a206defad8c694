/*
 * Queues and runs a popup that tells the player why no ad could be shown and lets them ask again.
 * Open packs the reason, the ads button and a close callback into the state info, which the slice
 * reads as `_stateInfo`. The slice listens to that button from OnPrepare until PrepareHide: a
 * failed request brings the try-again button back, and a watched ad goes back one view.
 * UpdateContent only switches elements on, so its callers do the hiding.
 */
#include "ads/screens/ads_info_popup.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/layout/layout.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/scene_object.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/popups/composed_popup.h"

namespace Brantel::Vovezur {

DESCRIBE(AdsInfoPopupSlice) {
    FIELD(_connectionIcon);
    FIELD(_tvIcon);
    FIELD(_okButton);
    FIELD(_tryAgainButton);
    FIELD(_checkingButton);
    FIELD(_root);
    METHOD(OnOkButtonClicked);
    METHOD(OnTryAgainButtonClicked);
}

void AdsInfoPopupStateInfo::Open(AdsInfoType type, Ref<AdsButtonWidget> adsButton, bool openIfExisting,
                                 Listener<> closeCallback) {
    NavigationManager& navigation = NavigationManager::Instance();
    // With `openIfExisting` false, a second request is dropped whole: its close callback is
    // neither stored nor run.
    if (!openIfExisting && navigation.HasViewActive(ViewId)) return;
    navigation.QueueNavigation(ViewId,
                               {MakeShared<AdsInfoPopupStateInfo>(type, std::move(adsButton), std::move(closeCallback)),
                                RemoveCurrentFromStackStateInfo::Instance()});
}

void AdsInfoPopupSlice::OnPrepare(AdsInfoPopupStateInfo& stateInfo) {
    // UpdateContent hides nothing, so icons and buttons left on by an earlier reason must go off
    // before it runs.
    for (const Ref<SceneObject>& object : {_connectionIcon, _tvIcon, _okButton, _tryAgainButton, _checkingButton}) {
        object->SetActive(false);
    }
    UpdateContent(false);
    if (const Ref<AdsButtonWidget> button = stateInfo.AdsButton) {
        button->OnAdRequestFailure.Add(this, &AdsInfoPopupSlice::OnAdRetryFailed);
        button->OnWatchedAdSuccess.Add(this, &AdsInfoPopupSlice::OnOkButtonClicked);
    }
}

void AdsInfoPopupSlice::UpdateContent(bool isChecking) {
    std::string title;
    std::string subtitle;
    switch (_stateInfo->Type) {
        case AdsInfoType::AdCapped:
            _tvIcon->SetActive(true);
            _okButton->SetActive(true);
            title = "ui.ads.ad_capped_title";
            subtitle = "ui.ads.ad_capped_subtitle";
            break;
        case AdsInfoType::NoAds:
            _tvIcon->SetActive(true);
            _tryAgainButton->SetActive(true);
            title = "ui.ads.no_ads_title";
            subtitle = isChecking ? "ui.ads.getting" : "ui.ads.no_ads_subtitle";
            break;
        case AdsInfoType::Internet:
            _connectionIcon->SetActive(true);
            _tryAgainButton->SetActive(true);
            title = "ui.ads.no_internet_title";
            subtitle = isChecking ? "ui.ads.getting" : "ui.ads.no_internet_subtitle";
            break;
        // Both keys stay empty here, so ShowTitleElements gets false twice.
        case AdsInfoType::None:
            break;
    }
    Popup().ShowTitleElements(!title.empty(), !subtitle.empty());
    Popup().SetTitleTextKey(title, subtitle);
}

void AdsInfoPopupSlice::OnTryAgainButtonClicked() {
    if (!_stateInfo) return;
    // UpdateContent(true) switches the try-again button on, so hiding it has to come after. The
    // ads button is pressed last: a failure reported within HandleClicked then finds the checking
    // state in place and can undo it.
    UpdateContent(true);
    _tryAgainButton->SetActive(false);
    _checkingButton->SetActive(true);
    if (const Ref<AdsButtonWidget> button = _stateInfo->AdsButton) button->HandleClicked();
    RebuildLayout();
}

void AdsInfoPopupSlice::OnAdRetryFailed() {
    UpdateContent(false);
    _tryAgainButton->SetActive(true);
    _checkingButton->SetActive(false);
    RebuildLayout();
}

void AdsInfoPopupSlice::RebuildLayout() {
    if (_root) Layout::RebuildNow(*_root);
}

void AdsInfoPopupSlice::OnOkButtonClicked() {
    NavigationManager::Instance().GoBack();
}

void AdsInfoPopupSlice::PrepareHide() {
    ComposedPopupSliceOf::PrepareHide();
    if (!_stateInfo) return;
    // The callback runs here and not in the OK handler, so it also fires when the popup is hidden
    // in another way.
    if (_stateInfo->CloseCallback) _stateInfo->CloseCallback();
    if (const Ref<AdsButtonWidget> button = _stateInfo->AdsButton) {
        button->OnAdRequestFailure.RemoveAll(this);
        button->OnWatchedAdSuccess.RemoveAll(this);
    }
}

}  // namespace Brantel::Vovezur
