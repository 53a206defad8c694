/*
 * Turns a press on a social provider's button into a connect or disconnect run and keeps the
 * widgets around it in step. The connection widget holds the one status that the others read: it
 * moves to Processing for a run and is then worked out afresh from `AuthManager`. The Facebook
 * prompt and the cloud-save rows listen to the manager's provider events from `OnCreated` to
 * `OnDestroyed`, and a row can also start a run and wait for it. As the status is a stored copy,
 * `RefreshState` has to run before anything draws from it.
 */
#include "identity/social/widgets/social_connection_widgets.h"

#include "app/app_managers.h"
#include "identity/auth_manager.h"
#include "identity/social/auth_social_integration.h"
#include "identity/social/social_provider_connection_helper.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"

namespace Brantel::Vovezur {
namespace {

// Takes a null object, so that a reference which content leaves out needs no check at each call.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

DESCRIBE_ENUM(SocialConnectionStatus, NotAvailable, NotConnected, Processing, Connected);

// A field with no name given in FIELD goes by its declared name, so renaming the member changes
// its key.
DESCRIBE(ConnectSocialProviderWidget) {
    FIELD(SocialProviderID, "socialProviderID");
    METHOD(ConnectOrDisconnect);
    METHOD(RefreshState);
}

// The two optional references are touched only through the `SetActive` above, which allows null.
// `_socialProviderWidget` is dereferenced unchecked on a Facebook event, so content has to set it.
DESCRIBE(ConnectFacebookWidget) {
    FIELD(_socialProviderWidget);
    FIELD(_connectToFacebookPrompt, OptionalReference());
    FIELD(_thinkingGroup, OptionalReference());
    FIELD(_hideWhenConnected);
}

DESCRIBE(CloudSaveProviderWidget) {
    FIELD(_connectSocialProviderWidget);
    FIELD(_defaultBackground);
    FIELD(_connectedBackground);
    FIELD(_disconnectedGroup);
    FIELD(_processingGroup);
    FIELD(_processingText, OptionalReference());
    FIELD(_connectedGroup);
    METHOD(ToggleConnection);
}

DESCRIBE(CloudSaveFlow) {
    FIELD(_widgets);
    FIELD(_offlineElements);
    FIELD(_onlineElements);
    FIELD(_facebookDisclaimer, OptionalReference());
    METHOD(HandleRefreshWidgets);
}

void ConnectSocialProviderWidget::RefreshState() {
    AuthManager& auth = AppManagers::Auth();
    const AuthProvider provider = Provider();
    // Availability is settled before the link is looked at: a provider that is linked but not
    // allowed reads as NotAvailable, not Connected, and its cloud-save row is hidden.
    if (!auth.SocialIntegration().GetSocialProvider(provider) ||
        !auth.SocialIntegration().IsProviderAllowed(provider)) {
        _connectionStatus = SocialConnectionStatus::NotAvailable;
    } else {
        _connectionStatus = auth.IsConnectedToProvider(provider) ? SocialConnectionStatus::Connected
                                                                 : SocialConnectionStatus::NotConnected;
    }
}

void ConnectSocialProviderWidget::ConnectOrDisconnect() {
    Run();
}

Task<> ConnectSocialProviderWidget::Run() {
    const SocialConnectionStatus status = _connectionStatus;
    // Processing ends here, so a second press during a run starts nothing. So does NotAvailable,
    // which is also the initial value: a press before the first `RefreshState` has no effect.
    if (status != SocialConnectionStatus::NotConnected && status != SocialConnectionStatus::Connected) co_return;
    // The exception is kept until the inner block has closed, so that the overlay is released
    // before the status is refreshed and the failure passed on.
    std::exception_ptr failure;
    bool connected = false;
    {
        // Released on every exit, so that a failure cannot leave the screen locked.
        const Hold busy = ThinkingOverlay::ShowWhileHeld();
        try {
            if (status == SocialConnectionStatus::NotConnected) {
                connected = co_await ConnectToProvider();
            } else {
                co_await DisconnectFromProvider();
            }
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        // Left at Processing, every press would do nothing until the screen is shown again, and the cloud-save row,
        // which waits for the status to settle, would show its busy content for good.
        RefreshState();
        std::rethrow_exception(failure);
    }
    // Rewards follow only a connect that reported success: a disconnect leaves the flag false, and
    // a failure has already left through the rethrow.
    if (connected) GiveProviderRewards();
}

Task<bool> ConnectSocialProviderWidget::ConnectToProvider() {
    // `Run` has checked this already, but the method can also be called directly, where a start
    // from Processing would put two runs on one status.
    if (_connectionStatus != SocialConnectionStatus::NotConnected) {
        co_await Yield();
        co_return false;
    }
    // Set before the provider is asked, so that a press or a waiting row sees the run while it is
    // under way.
    _connectionStatus = SocialConnectionStatus::Processing;
    const bool connected = co_await SocialProviderConnectionHelper::ConnectToSocialProvider(Provider());
    // The new status comes from the manager and not from `connected`, which only tells the caller
    // whether rewards are due.
    RefreshState();
    co_return connected;
}

// Gives no result, so the outcome shows in the status alone: if the provider is still linked
// afterwards, it goes back to Connected. If the unlink throws, the refresh at the end is skipped
// and `Run` does it instead.
Task<> ConnectSocialProviderWidget::DisconnectFromProvider() {
    if (_connectionStatus != SocialConnectionStatus::Connected) {
        co_await Yield();
        co_return;
    }
    _connectionStatus = SocialConnectionStatus::Processing;
    co_await AppManagers::Auth().DisconnectProvider(Provider());
    RefreshState();
}

void ConnectSocialProviderWidget::GiveProviderRewards() {
    SocialProviderConnectionHelper::GiveConnectionRewards(Provider());
}

void ConnectFacebookWidget::OnCreated() {
    AuthManager& auth = AppManagers::Auth();
    auth.OnProviderConnected.Add(this, &ConnectFacebookWidget::OnProviderEvent);
    auth.OnProviderDisconnected.Add(this, &ConnectFacebookWidget::OnProviderEvent);
    auth.OnProviderFailed.Add(this, &ConnectFacebookWidget::OnProviderEvent);
}

void ConnectFacebookWidget::OnDestroyed() {
    // Without the managers there is nothing left to unsubscribe from. While they live the removal
    // matters, since their events would go on calling a destroyed widget.
    if (!AppManagers::HasInstance()) return;
    AuthManager& auth = AppManagers::Auth();
    auth.OnProviderConnected.RemoveAll(this);
    auth.OnProviderDisconnected.RemoveAll(this);
    auth.OnProviderFailed.RemoveAll(this);
}

void ConnectFacebookWidget::OnProviderEvent(AuthProvider provider) {
    if (provider != AuthProvider::Facebook) return;
    const SocialConnectionStatus status = _socialProviderWidget->ConnectionStatus();
    // Hides the whole object for NotAvailable as well as for Connected. With the flag off, only
    // the two parts below change.
    if (_hideWhenConnected)
        GetObject().SetActive(status == SocialConnectionStatus::NotConnected ||
                              status == SocialConnectionStatus::Processing);
    SetActive(_thinkingGroup, status == SocialConnectionStatus::Processing);
    SetActive(_connectToFacebookPrompt, status == SocialConnectionStatus::NotConnected);
}

void CloudSaveProviderWidget::OnCreated() {
    AuthManager& auth = AppManagers::Auth();
    auth.OnProviderConnected.Add(this, &CloudSaveProviderWidget::HandleOnConnected);
    // A disconnect and a failure both draw the row as not connected. After a failure this may not
    // hold, and `RunUntilDone` redraws the row from the refreshed status once its run is over.
    auth.OnProviderDisconnected.Add(this, &CloudSaveProviderWidget::HandleOnFailed);
    auth.OnProviderFailed.Add(this, &CloudSaveProviderWidget::HandleOnFailed);
}

void CloudSaveProviderWidget::OnDestroyed() {
    if (!AppManagers::HasInstance()) return;
    AuthManager& auth = AppManagers::Auth();
    auth.OnProviderConnected.RemoveAll(this);
    auth.OnProviderDisconnected.RemoveAll(this);
    auth.OnProviderFailed.RemoveAll(this);
}

void CloudSaveProviderWidget::ToggleConnection() {
    if (_connectSocialProviderWidget->ConnectionStatus() == SocialConnectionStatus::NotConnected) {
        UpdateProcessingText(LocalizationHelper::GetUIFlowText("connecting"));
        ShowInProgress();
        RunUntilDone();
        return;
    }
    // Only a single remaining link leads to the question. With two links, for example, the
    // go-ahead is passed on directly and the disconnect starts at once.
    if (AppManagers::Auth().GetLinks().size() != 1) return OnDisconnectResponse(UIDialogWindowResult::Negative);
    const LocalizationManager& texts = AppManagers::Localization();
    NavigationManager::Instance().QueueNavigation(
        ViewConfigIds::UiDialogWindowPopupView,
        UIDialogWindowStateInfo::AsChoice(
            texts.GetString("ui.cloudSave.disconnectHeader"), texts.GetString("ui.cloudSave.disconnectBody"),
            texts.GetString(UIDialogWindowHelper::CancelKey), texts.GetString("ui.flow.disconnect"), false,
            UIDialogWindowResult::Positive, {this, &CloudSaveProviderWidget::OnDisconnectResponse}));
}

void CloudSaveProviderWidget::OnDisconnectResponse(UIDialogWindowResult result) {
    // Negative is the answer that disconnects, so it is the go-ahead here. Another result leaves
    // the link and the row as they were.
    if (result != UIDialogWindowResult::Negative) return;
    UpdateProcessingText(LocalizationHelper::GetUIFlowText("disconnecting"));
    ShowInProgress();
    RunUntilDone();
}

Task<> CloudSaveProviderWidget::RunUntilDone() {
    // The events of the flow may come while the status is still being worked out, and a failed unlink raises none, so
    // that the row would go on saying "disconnecting": once it is over, the row shows what holds then.
    const ScopeExit refresh([this] {
        _connectSocialProviderWidget->RefreshState();
        RefreshVisuals();
    });
    // `ConnectOrDisconnect` hands back no task, so the end of the run is found by looking at the
    // status after each yield. If the run declines to start, the loop ends at once and the refresh
    // above still clears the busy look.
    _connectSocialProviderWidget->ConnectOrDisconnect();
    while (_connectSocialProviderWidget->ConnectionStatus() == SocialConnectionStatus::Processing)
        co_await Yield();
}

// Draws from the stored status. Of this widget's methods only this one can hide the row;
// `ShowInProgress` and the event handlers switch it on.
void CloudSaveProviderWidget::RefreshVisuals() {
    const SocialConnectionStatus status = _connectSocialProviderWidget->ConnectionStatus();
    GetObject().SetActive(status != SocialConnectionStatus::NotAvailable);
    SetActive(_disconnectedGroup, status == SocialConnectionStatus::NotConnected);
    SetActive(_processingGroup, status == SocialConnectionStatus::Processing);
    SetActive(_connectedGroup, status == SocialConnectionStatus::Connected);
    SetActive(_defaultBackground, status != SocialConnectionStatus::Connected);
    SetActive(_connectedBackground, status == SocialConnectionStatus::Connected);
}

void CloudSaveProviderWidget::ShowInProgress() {
    GetObject().SetActive(true);
    ShowGroups(false, true);
}

void CloudSaveProviderWidget::UpdateProcessingText(const std::string& text) {
    if (_processingText) _processingText->SetText(text);
}

// For callers that know the state better than the stored status, which may still be Processing
// when an event comes. `processing` wins over `connected`: (true, true) shows the busy group on
// the default background, (true, false) the connected group on the connected one.
void CloudSaveProviderWidget::ShowGroups(bool connected, bool processing) {
    SetActive(_processingGroup, processing);
    SetActive(_connectedGroup, connected && !processing);
    SetActive(_disconnectedGroup, !connected && !processing);
    SetActive(_defaultBackground, !connected || processing);
    SetActive(_connectedBackground, connected && !processing);
}

void CloudSaveProviderWidget::HandleOnConnected(AuthProvider provider) {
    // The events are raised for other providers too, and a row must not change for those.
    if (provider != _connectSocialProviderWidget->Provider()) return;
    GetObject().SetActive(true);
    ShowGroups(true, false);
}

void CloudSaveProviderWidget::HandleOnFailed(AuthProvider provider) {
    if (provider != _connectSocialProviderWidget->Provider()) return;
    GetObject().SetActive(true);
    ShowGroups(false, false);
}

void CloudSaveFlow::RefreshWidgets() {
    for (const Ref<CloudSaveProviderWidget>& widget : _widgets) {
        // The state comes before the looks; the other way round, a row would show the status from
        // before the refresh.
        widget->SocialProviderWidget()->RefreshState();
        widget->RefreshVisuals();
    }
}

void CloudSaveFlow::ShowOnline() {
    RefreshWidgets();
    ShowHideElements(_offlineElements, false);
    ShowHideElements(_onlineElements, true);
    if (_facebookDisclaimer)
        _facebookDisclaimer->SetActive(
            AppManagers::Auth().SocialIntegration().IsProviderAllowed(AuthProvider::Facebook));
}

void CloudSaveFlow::ShowOffline() {
    RefreshWidgets();
    ShowHideElements(_offlineElements, true);
    ShowHideElements(_onlineElements, false);
}

void CloudSaveFlow::ShowHideElements(const std::vector<Ref<SceneObject>>& elements, bool show) {
    for (const Ref<SceneObject>& element : elements)
        SetActive(element, show);
}

}  // namespace Brantel::Vovezur
