/*
 * Runs the popup that shows a campaign's creative, and the button that opens it. The button picks
 * the view for the campaign and queues it with a state; OnPrepare then subscribes, presents the
 * creative and fills in texts and labels. From there events drive the popup: the presenter reports
 * playing, closing and errors, the video player reports that it is prepared or has failed.
 * Subscriptions to the presenter and the player last until the slice is destroyed, while the
 * action button's is renewed at each preparation.
 */
#include "messaging/crosspromo/screens/crosspromo_screens.h"

#include "analytics/analytics_manager.h"
#include "analytics/app_user_attribution.h"
#include "analytics/game_analytics_events.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "backend/gamedata/general_data.h"
#include "core/audio/mixer_controller.h"
#include "core/gamedata/game_data_manager.h"
#include "libs/analytics/generated/app_events.h"
#include "libs/core/crash_reports.h"
#include "messaging/crosspromo/crosspromo_presenter.h"
#include "messaging/crosspromo/crosspromo_renderers.h"
#include "meta/shop/video/video_play_button.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/graphics/raw_image.h"
#include "platform/video/video_player.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/sound_settings.h"
#include "privacy/localization/localization_manager.h"
#include "privacy/settings/settings_model.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

using namespace CrossPromo;

namespace {

constexpr auto kImageView = "ui_cross_promo_image_popup_view";
constexpr auto kVideoView = "ui_cross_promo_video_popup_view";
constexpr auto kAnalyticsAppStepEvents = "analytics_app_step_events";
// Type and subtype are the same for both failures, so only this value tells them apart: 1000 comes
// from OnRendererError, 1001 from OnPlayerError.
constexpr float kCreativeLoadFailed = 1000;
constexpr float kCreativeRenderFailed = 1001;

// The feature toggle stops only this event; the callers' LogEvent goes out either way.
void PostWarning(float value) {
    if (!FeaturesToggleManager::IsFeatureOn(kAnalyticsAppStepEvents)) return;
    Analytics::Generated::WarningParameters parameters;
    parameters.SetType("xp");
    parameters.SetSubType("creative_load_fail");
    parameters.SetValue(value);
    Analytics::Generated::AnalyticsPostEventHelper::PostWarningEvent(parameters);
}

// The text is both the key and the fallback, so a campaign may carry a localization key or plain
// words: "Play now" with no entry under that key shows as "Play now".
std::string Shown(const std::optional<std::string>& text) {
    const std::string value = text.value_or("");
    return AppManagers::Localization().GetOrDefault(value, value);
}

// Without game data there is no label.
bool AdLabelOnPopup() {
    const Shared<GeneralData> general = GameDataManager::Instance().General();
    return general && general->AdLabelCrossPromoPopup;
}

// Mute and unmute must name the same reason, or the request made here would stay in force. The
// audio manager can be absent, and then there is nothing to change.
void MuteGame(bool muted) {
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (!audio) return;
    if (muted) {
        audio->MixerController().RequestMute(MuteReason::VideoPlaying);
    } else {
        audio->MixerController().UnregisterMute(MuteReason::VideoPlaying);
    }
}

}  // namespace

// The campaign is copied into the first member, not moved, because the second initializer still
// reads it. A null campaign leaves CrossPromoData empty.
CrossPromoStateInfo::CrossPromoStateInfo(Shared<CrossPromo::Campaign> campaign)
    : Campaign(campaign), CrossPromoData(campaign ? std::optional(campaign->GetCrossPromoData()) : std::nullopt) {}

// One class serves both the image and the video view, so parts that a view may lack are optional
// and checked for null before use. The presenter and the action button are used unchecked during
// preparation and must be assigned in both views.
DESCRIBE(CrossPromoSlice) {
    FIELD(_presenter);
    FIELD(_playButton, OptionalReference());
    FIELD(_actionButton);
    FIELD(_videoContainer, OptionalReference());
    FIELD(_imageContainer, OptionalReference());
    FIELD(_renderer, OptionalReference());
    FIELD(_videoRendererImage, OptionalReference());
    FIELD(_imageAdLabel, OptionalReference());
    FIELD(_videoAdLabel, OptionalReference());
}

// OnPrepare chooses the container by the same IsImageCreative test; the two choices must agree, or
// the view would lack the container that is switched on.
std::string CrossPromoSlice::ViewIdOf(const CrossPromo::Campaign& campaign) {
    return campaign.IsImageCreative() ? kImageView : kVideoView;
}

// The state is checked first because the playing event stays subscribed between preparations.
bool CrossPromoSlice::IsVideoCreative() const {
    return _stateInfo && _stateInfo->Campaign && !_stateInfo->Campaign->IsImageCreative();
}

void CrossPromoSlice::OnPrepare(CrossPromoStateInfo& stateInfo) {
    // Opened with no campaign, as by a view check, there is nothing to present and every step below would follow null.
    if (!stateInfo.Campaign) return CloseForLackOfStateInfo();
    // Once for the slice's life: subscribing at each preparation of a popup opened again would show the error dialog
    // and send each warning once more for every earlier opening.
    if (!std::exchange(_subscribed, true)) {
        _presenter->OnRendererError.Add(this, &CrossPromoSlice::OnRendererError);
        // An image creative leaves the game's sound alone. For a video, the event with false lifts
        // the mute, and closing lifts it again whatever the creative was.
        _presenter->OnXPromoPlaying.Add(this, [this](bool playing) {
            if (IsVideoCreative()) MuteGame(playing);
        });
        _presenter->OnXPromoClosed.Add(this, [] { MuteGame(false); });
        if (_renderer) {
            _renderer->Player()->ErrorReceived.Add(this, &CrossPromoSlice::OnPlayerError);
            _renderer->Player()->PrepareCompleted.Add(this, &CrossPromoSlice::OnVideoPrepared);
        }
    }
    // Both are hidden first so that a reused popup does not keep the container of its previous
    // creative.
    if (_videoContainer) _videoContainer->SetActive(false);
    if (_imageContainer) _imageContainer->SetActive(false);
    if (stateInfo.Campaign->IsImageCreative()) {
        Present(_imageContainer);
    } else {
        // This comes before Present, which may lead to OnVideoPrepared; switched off afterwards,
        // the image could stay hidden for a video that is already prepared.
        if (_videoRendererImage) _videoRendererImage->SetEnabled(false);
        Present(_videoContainer);
        const Shared<SettingsModel> settings = CurrentSettings();
        // With sound off and music on the video is still heard; with both off it is muted. Missing
        // settings count as not muted.
        const bool muted = settings && ShouldMuteVideo(settings->SoundEnabled, settings->MusicEnabled);
        if (_renderer) _renderer->SetRendererMuted(muted);
    }
    const std::string& target = stateInfo.Campaign->TargetAppId;
    // Must be known before SetTexts, which chooses the button's label by it.
    _seedGameInstalled = !target.empty() && AppCore::Instance().UserAttribution().CanOpenUrl(target);
    // Heard only while the popup shows: a click that reaches the button as it hides must not go back a second time.
    _actionButton->OnClick.RemoveAll(this);
    _actionButton->OnClick.Add(this, &CrossPromoSlice::HandleAction);
    SetTexts();
    for (const Ref<SceneObject>& label : {_imageAdLabel, _videoAdLabel}) {
        if (label) label->SetActive(AdLabelOnPopup());
    }
}

// Exceptions from presenting or from the forced play click end here and take the same path as an
// error event from the presenter. OnPrepare therefore carries on and still sets the texts and the
// action button after a failure.
void CrossPromoSlice::Present(Ref<SceneObject> container) {
    if (container) container->SetActive(true);
    std::string failure;
    try {
        _presenter->Present(Log::Null(), _stateInfo->Campaign);
        if (_playButton) _playButton->ForcePlayClick();
        return;
    } catch (const InvalidCastException& error) {
        CrashReports::LogVovezurException("CrossPromo: Invalid Format", std::current_exception());
        failure = error.what();
    } catch (const std::exception& error) {
        CrashReports::LogVovezurException("Cross Promo Present Failed", std::current_exception());
        failure = error.what();
    }
    OnRendererError(failure);
}

// The player is asked again whether it is prepared, so the image is switched on only if that still
// holds when the event arrives.
void CrossPromoSlice::OnVideoPrepared() {
    if (_videoRendererImage && _renderer && _renderer->Player()->IsPrepared()) _videoRendererImage->SetEnabled(true);
}

// Reads CrossPromoData without a check, so it relies on a state built from a campaign; OnPrepare
// has already turned away a null one.
void CrossPromoSlice::SetTexts() {
    const CrossPromoData& data = *_stateInfo->CrossPromoData;
    Popup().SetTitleTextRaw(Shown(data.TitleText), Shown(data.DescriptionText));
    // An installed game overrides the campaign's own wording: with ActionButtonText "Get it" the
    // button still takes its label from "ui.flow.play".
    const std::string key = _seedGameInstalled ? PlayTextKey : data.ActionButtonText.value_or("");
    _actionButton->SetLabel(AppManagers::Localization().GetOrDefault(key, key));
}

// The presenter handles the click first, and the way back is only queued.
void CrossPromoSlice::HandleAction() {
    _presenter->OnActionButtonClicked();
    NavigationManager::QueueGoBack();
}

// The message is not used: the dialog shows fixed localized texts, and Present has already logged
// any exception it caught. The play button goes inactive because there is nothing to play.
void CrossPromoSlice::OnRendererError(const std::string&) {
    PostWarning(kCreativeLoadFailed);
    AppManagers::Analytics().LogEvent(*WarningDataEvent::AsCrossPromoFailedToLoad());
    if (_playButton) _playButton->SetButtonActiveState(false);
    const LocalizationManager& texts = AppManagers::Localization();
    NavigationManager::Instance().QueueNavigation(
        ViewConfigIds::UiDialogWindowPopupView,
        UIDialogWindowStateInfo::AsMessage(texts.GetString(ErrorHeadlineKey), texts.GetString(ErrorBodyKey),
                                           UIDialogWindowHelper::DefaultOKText()));
}

void CrossPromoSlice::OnPlayerError(const std::string& message) {
    // The renderer heard of the failure first and has shown the dialog; this adds what the player itself said.
    PostWarning(kCreativeRenderFailed);
    AppManagers::Analytics().LogEvent(*WarningDataEvent::AsCrossPromoFailedToRender());
    CrashReports::LogVovezurException(Format("Error showing xpromo video: {0}", message));
}

// Only the button is let go. The presenter and player subscriptions must stay, since _subscribed
// remains true and the next OnPrepare would not add them again.
void CrossPromoSlice::PrepareHide() {
    ComposedPopupSliceOf::PrepareHide();
    if (_actionButton) _actionButton->OnClick.RemoveAll(this);
}

// Any of these objects may already be gone, hence the checks.
void CrossPromoSlice::OnDestroyed() {
    if (_actionButton) _actionButton->OnClick.RemoveAll(this);
    if (_presenter) {
        _presenter->OnRendererError.RemoveAll(this);
        _presenter->OnXPromoPlaying.RemoveAll(this);
        _presenter->OnXPromoClosed.RemoveAll(this);
    }
    if (_renderer && _renderer->Player()) {
        _renderer->Player()->ErrorReceived.RemoveAll(this);
        _renderer->Player()->PrepareCompleted.RemoveAll(this);
    }
    // Lifts the mute even if no closing event came, so a popup destroyed in mid-video does not
    // leave the game silent.
    MuteGame(false);
    ComposedPopupSliceOf::OnDestroyed();
}

DESCRIBE(CrossPromotionButton) {
    FIELD(_adLabel, OptionalReference());
    METHOD(HandleButtonPressed);
}

// The label depends on the game data alone, not on the campaign. A null campaign is allowed and
// makes a press do nothing.
void CrossPromotionButton::Initialize(Shared<CrossPromo::Campaign> campaign) {
    _campaign = std::move(campaign);
    const Shared<GeneralData> general = GameDataManager::Instance().General();
    if (_adLabel) _adLabel->SetActive(general && general->AdLabelCrossPromoButton);
}

void CrossPromotionButton::HandleButtonPressed() {
    if (!_campaign) return;
    // Each press builds a new state, so the popup gets the campaign's texts as they are at that
    // moment.
    NavigationManager::Instance().QueueNavigation(CrossPromoSlice::ViewIdOf(*_campaign),
                                                  MakeShared<CrossPromoStateInfo>(_campaign));
}

}  // namespace Brantel::Vovezur
