/*
 * Shows the score of a hurdle run when it ends and offers the multiplier for a later run. The
 * score widget takes its numbers from the run's scene record and first shows the points without
 * the multiplier, so that its tween can reveal the full total. The button works out its state from
 * the event item context of the scene's challenge whenever it needs it, and a tap while it is
 * available opens the popup. After a watched ad the popup gives the challenge's reward and then
 * calls back, so that the button redraws from the challenge's context.
 */
#include "runner/modes/mystery_hurdle_end_screens.h"

#include "ads/placements/ad_placements_manager.h"
#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "core/gamedata/game_data_manager.h"
#include "core/text/color_helper.h"
#include "meta/challenges/challenge_info.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_origin.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/widgets/top_menu_bar.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text/text_label.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "runner/modes/game_mode_data.h"
#include "runner/modes/game_mode_info.h"
#include "runner/modes/mystery_hurdle.h"
#include "runner/modes/mystery_hurdle_run_extensions.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/tooltips/generic_tooltips.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

// The references marked optional are tested for null before use. `Init` uses the score label and
// the multiplier display without a test, so a layout has to supply both.
DESCRIBE(MysteryHurdleScoreWidget) {
    FIELD(_score);
    FIELD(_multiplierDisplay);
    FIELD(_multiplierStripCanvas, OptionalReference());
    FIELD(_multiplierParticle, OptionalReference());
    FIELD(_delay);
    FIELD(_startSize);
    FIELD(_scaleDuration);
    FIELD(_effectDuration);
    FIELD(_effectFadeOff);
}

DESCRIBE(MysteryHurdleMultiplierButtonWidget) {
    FIELD(_button);
    FIELD(_adIcon, OptionalReference());
    FIELD(_disabledGroup, OptionalReference());
    FIELD(_activatedGroup, OptionalReference());
    FIELD(_tooltipContainer);
    METHOD(OnButtonClicked);
}

DESCRIBE(MysteryHurdleMultiplierPopupSlice) {
    FIELD(_multiplierDisplay, OptionalReference());
}

// End score

void MysteryHurdleScoreWidget::Init() {
    // A record found once is kept for later calls. Without one the score is 0 and no multiplier is
    // shown.
    if (!_mysteryHurdleRunInfo) _mysteryHurdleRunInfo = MysteryHurdleRunInfo::Current();
    _originalTextColor = _score->GetColor();
    _hurdlePoint = _mysteryHurdleRunInfo ? _mysteryHurdleRunInfo->HurdlePoints : 0;
    _multiplierDisplay->GetObject().SetActive(false);
    if (_multiplierParticle) _multiplierParticle->SetActive(false);
    if (_multiplierStripCanvas) _multiplierStripCanvas->SetAlpha(0);
    const int multiplier = _mysteryHurdleRunInfo ? _mysteryHurdleRunInfo->Multiplier : 1;
    // A multiplier of 1 has nothing to reveal: the full total is shown at once and
    // `_hurdlePointBeforeMultiply` stays at 0.
    if (multiplier > 1) {
        _multiplier = multiplier;
        _multiplierDisplay->SetMultiplier(multiplier);
        const Shared<GameModeInfo> mode = GameModeInfo::Current();
        if (mode && mode->Entry->UIData) {
            // A colour that does not parse leaves the default white in place.
            if (const auto color = Color::ParseHtml(mode->Entry->UIData->EventScoreMultiplierColor)) {
                _multiplierScoreColor = *color;
            }
        }
        // The stored total already includes the multiplier, so the division gets the plain points
        // back: a total of 120 at a multiplier of 2 is shown as 60 here, and as 120 once the tween
        // reveals it.
        _hurdlePointBeforeMultiply = _hurdlePoint / _multiplier;
        _score->SetText(LocalizationExtensions::ToFormattedNumber(_hurdlePointBeforeMultiply));
    } else {
        _score->SetColor(_originalTextColor);
        _score->SetText(LocalizationExtensions::ToFormattedNumber(_hurdlePoint));
    }
}

// Call `Init` first, since the tween shows the total and the colour stored there. Delay, scaling,
// hold and fade follow one another; with the field defaults that is 0 + 0.5 + 0.5 + 0.5 = 1.5.
TweenSequence MysteryHurdleScoreWidget::GetMultiplierTweenSequence() {
    TweenSequence sequence = TweenSequence::Start(this);
    const Ref<MultiplierDisplayWidget> display = _multiplierDisplay;
    if (_delay > 0) {
        // The display stays hidden through the delay. The callback runs later, so it tests the
        // reference again before using it.
        sequence = sequence.AppendInterval(_delay).AppendCallback([display] {
            if (display) display->GetObject().SetActive(true);
        });
    } else {
        display->GetObject().SetActive(true);
    }
    const Ref<Transform> displayTransform(&display->GetTransform());
    // Set at once, even while the display is still hidden, so that it appears at its start size
    // and then shrinks, by default from 1.5 to 1.
    displayTransform->SetLocalScale(Vector3(_startSize, _startSize, 0));
    // The full total, its colour, the strip and the particle all wait for the end of the scaling,
    // so they appear together as the display settles.
    sequence = sequence.Append(Tweens::Scale(displayTransform, 1.0f, _scaleDuration).OnComplete([this] {
        _score->SetText(LocalizationExtensions::ToFormattedNumber(_hurdlePoint));
        _score->SetColor(_multiplierScoreColor);
        if (_multiplierStripCanvas) _multiplierStripCanvas->SetAlpha(1);
        if (_multiplierParticle) _multiplierParticle->SetActive(true);
    }));
    sequence = sequence.AppendInterval(_effectDuration);
    if (_multiplierStripCanvas) sequence = sequence.Append(Tweens::Fade(_multiplierStripCanvas, 0.0f, _effectFadeOff));
    return sequence;
}

// Doubler button

void MysteryHurdleMultiplierButtonWidget::OnCreated() {
    _challengeInfo = AppManagers::Scenes().GetInfo<ChallengeInfo>();
    _mysteryHurdleInfo = MysteryHurdleRunInfo::Current();
    const Shared<ChallengeInstanceData> challenge = Challenge();
    // The button needs a hurdle run, a challenge and a tier of that challenge that gives the event
    // item. If one of them is lacking, the whole object is hidden.
    if (_mysteryHurdleInfo && challenge && HurdleMultiplierHandler::GetEventRewardItem(*challenge)) {
        RefreshUI();
    } else {
        GetObject().SetActive(false);
    }
}

void MysteryHurdleMultiplierButtonWidget::OnEnabled() {
    _button->OnClick.Add(this, &MysteryHurdleMultiplierButtonWidget::OnButtonClicked);
    // A finished ad may have changed the challenge's context, so the state is read again, whatever
    // string the event passes.
    AppManagers::AdPlacements().OnAdVisualizationFinished.Add(this, [this](const std::string&) { RefreshUI(); });
}

void MysteryHurdleMultiplierButtonWidget::OnDisabled() {
    if (_button) _button->OnClick.RemoveAll(this);
    AppManagers::AdPlacements().OnAdVisualizationFinished.RemoveAll(this);
    HideTooltip();
}

// Looked up on each call instead of being kept. The result can be null, and each caller tests for
// that.
Shared<ChallengeInstanceData> MysteryHurdleMultiplierButtonWidget::Challenge() const {
    return ChallengeInfo::GetChallenge(_challengeInfo.Get());
}

// The presence of a context is what unlocks the button, and its `IsActive` flag tells the other
// two states apart. Ending a run clears the flag but keeps the context, so the button goes back to
// available, not to locked.
MysteryHurdleMultiplierButtonWidget::ButtonState MysteryHurdleMultiplierButtonWidget::GetButtonState() const {
    const Shared<ChallengeInstanceData> challenge = Challenge();
    const Shared<EventItemContext> context = challenge ? challenge->EventItemContext : nullptr;
    if (!context) return ButtonState::Locked;
    return context->IsActive ? ButtonState::Activated : ButtonState::Available;
}

// At most one of the three objects is on at a time, and a layout may leave out those it does not
// need.
void MysteryHurdleMultiplierButtonWidget::RefreshUI() {
    const ButtonState state = GetButtonState();
    if (_adIcon) _adIcon->SetActive(state == ButtonState::Available);
    if (_disabledGroup) _disabledGroup->SetActive(state == ButtonState::Locked);
    if (_activatedGroup) _activatedGroup->SetActive(state == ButtonState::Activated);
}

void MysteryHurdleMultiplierButtonWidget::OnButtonClicked() {
    switch (GetButtonState()) {
        case ButtonState::Locked: {
            const Shared<ChallengeInstanceData> challenge = Challenge();
            const int required =
                challenge ? HurdleMultiplierHandler::GetRequiredScoreForUnlockMultiplier(*challenge) : 0;
            // The score is captured by value because the text is built when the tooltip calls the
            // function, which can be after this method has returned.
            ShowTooltip([required] {
                return AppManagers::Localization().FormatString("ui.mystery_hurdle.run_doubler_unlock",
                                                                LocalizationExtensions::ToShortenNumber(required));
            });
            break;
        }
        case ButtonState::Activated: {
            // The text is looked up as the tooltip shows, so one source serves every tap.
            static const TooltipLocale activeText = TooltipLocalesRaw("ui.mystery_hurdle.run_doubler_active");
            ShowTooltip(activeText);
            break;
        }
        case ButtonState::Available: {
            const Shared<RewardedPopupDataCollection>& popups = GameDataManager::Instance().RewardedPopups();
            const Shared<HurdleMultiplierPopupData> popup = popups ? popups->HurdleMultiplierPopup : nullptr;
            // Without popup data or a view id there is nothing to open, and the tap does nothing.
            if (!popup || popup->ViewId.empty()) break;
            // The popup calls this listener after a watched ad, which redraws the button without
            // the popup knowing about it.
            auto info = MakeShared<RewardedPopupStateInfo>(popup, Listener<>(this, [this] { RefreshUI(); }));
            NavigationManager::Instance().QueueNavigation(popup->ViewId, info);
            break;
        }
    }
}

void MysteryHurdleMultiplierButtonWidget::ShowTooltip(TooltipLocale text) {
    // Only one id is kept: a second tap would otherwise leave the first tooltip up for good once its id is
    // overwritten, since hiding the button hides only the tooltip that it remembers.
    HideTooltip();
    // If no tooltip was shown the id becomes -1, the value that `HideTooltip` takes to mean that
    // there is nothing to hide.
    _tooltipInstanceId =
        AppManagers::Tooltips()
            .ForceShowTooltip(TooltipIdentifier::GenericDismissable, _tooltipContainer, _tooltipContainer,
                              GenericTooltip::CreateData(std::move(text), TooltipArrowAnchor::BottomCenter))
            .value_or(-1);
}

// Can be called at any time and repeatedly: the id is cleared after the first call, so the same
// tooltip is not hidden twice.
void MysteryHurdleMultiplierButtonWidget::HideTooltip() {
    if (_tooltipInstanceId < 0) return;
    AppManagers::Tooltips().HideTooltip(_tooltipInstanceId);
    _tooltipInstanceId = -1;
}

// Doubler popup

void MysteryHurdleMultiplierPopupSlice::OnPrepare(RewardedPopupStateInfo& stateInfo) {
    RewardedPopupSlice::OnPrepare(stateInfo);
    _challengeInstance = ChallengeInfo::GetChallenge(AppManagers::Scenes().GetInfo<ChallengeInfo>().Get());
    _hurdleMultiplierHandler = HurdleMultiplierHandler::Get();
    // Both are needed for the reward to have an effect, so the popup closes instead of offering an
    // ad without them.
    if (!_challengeInstance || !_hurdleMultiplierHandler) return ClosePopup();
    if (_multiplierDisplay) {
        // This value is read whether or not the multiplier is active, since the popup shows it
        // before the ad has activated it.
        _multiplierDisplay->SetMultiplier(HurdleMultiplierHandler::GetMultiplierValue(*_challengeInstance));
    }
}

void MysteryHurdleMultiplierPopupSlice::HandleOnWatchedAdSuccess() {
    RewardedPopupSlice::HandleOnWatchedAdSuccess();
    const Shared<RewardItemData> reward =
        _challengeInstance ? HurdleMultiplierHandler::GetEventRewardItem(*_challengeInstance) : nullptr;
    // The callback is copied before the reward is given, so the call below does not depend on
    // `_stateInfo` still being there.
    const Listener<> callback = _stateInfo ? _stateInfo->ResultCallback : Listener<>();
    if (reward) {
        // The challenge's id tells the handler which challenge the doubler is for.
        DetailedRewardOrigin origin(RewardOrigin::RewardedVideo);
        origin.AddContext(_challengeInstance->ChallengeID);
        AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(reward, origin).ShowAsRewardView();
    }
    // Called after the reward is given, so that the button reads the state that follows from it.
    // Without a reward the callback still runs and the popup still closes.
    if (callback) callback();
    ClosePopup();
}

}  // namespace Brantel::Vovezur
