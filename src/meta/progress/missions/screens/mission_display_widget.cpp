/*
 * Draws one mission row and plays its feedback. InitDisplay fills the text, icon, skip buttons,
 * bar and stamp from an entry, and leaves the bar at ClaimedProgress; the gap up to Progress is
 * what the feedback items animate. The panel asks the row for those items and queues them, and an
 * item drives the row through its accessors until it calls Terminate or is cut short by Dismiss. A
 * skip by ad or by coins goes to MissionsManager under the entry's Index, and
 * OnMissionStateChanged then lets the panel redraw.
 */
#include "meta/progress/missions/screens/mission_display_widget.h"

#include <algorithm>

#include "ads/placements/ad_placement_data.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/ads_button_widget.h"
#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "core/systems/system_provider.h"
#include "meta/progress/missions/missions_manager.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/wallet/currency.h"
#include "meta/shop/wallet/wallet_model.h"
#include "meta/widgets/price_display.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/progress/simple_progress_bar.h"
#include "ui/widgets/tweens/tween_extensions.h"

namespace Brantel::Vovezur {

DESCRIBE(MissionDisplayFeedbackConfig) {
    FIELD(IntroSequenceDelay);
    FIELD(ProgressBarDuration);
    FIELD(CountingUpDelay);
    FIELD(CountTimePerThousand);
    FIELD(MinCountTime);
    FIELD(MaxCountTime);
    FIELD(ProgressFormat);
    FIELD(CompletedTextDelay);
    FIELD(CompletedMinScale);
    FIELD(CompletedMaxScale);
    FIELD(CompletedDuration);
    FIELD(CheckmarkDelay);
    FIELD(ScaleDownDelay);
    FIELD(ScaleDownDuration);
    FIELD(DisplayMinScale);
    FIELD(RestoreDelay);
    FIELD(RestoreDuration);
    FIELD(ScaleAnimationCurve);
}

// The two optional references are tested for null where they are used. The other widgets are used
// directly, so content has to bind them.
DESCRIBE(MissionDisplayWidget) {
    FIELD(_description);
    FIELD(_progressBar);
    FIELD(_progressText);
    FIELD(_topProgressBar);
    FIELD(_bottomProgressBar);
    FIELD(_completeWithAdsRoot, OptionalReference());
    FIELD(_watchAdsButton, OptionalReference());
    FIELD(_completeMissionButton);
    FIELD(_skipMissionPrice);
    FIELD(_iconRoot);
    FIELD(_iconLoader);
    FIELD(_inProgressGroupRoot);
    FIELD(_completedGroupRoot);
    FIELD(_checkmark);
    FIELD(_completedText);
    FIELD(_feedbackConfig);
    FIELD(_missionTargetColor);
    FIELD(_defaultColorTop);
    FIELD(_defaultColorBottom);
    FIELD(_completeColorTop);
    FIELD(_completeColorBottom);
    METHOD(HandleCompleteMissionWithCurrency);
}

// With the defaults, counting from 200 to 700 takes 0.2 + 500 / 1000 * 0.3 = 0.35 seconds, and a
// gain above about 4,333 meets the cap of 1.5 seconds. MinCountTime is a base that the rest is
// added to, not a floor to which short counts are raised.
float MissionDisplayFeedbackConfig::CountSeconds(int from, int to) const {
    const float seconds = MinCountTime + static_cast<float>(to - from) / 1000.0f * CountTimePerThousand;
    return std::min(MaxCountTime, seconds);
}

// A null entry leaves the row as it was, its old mission included. _activeMission is set before
// the three Init calls at the end because they read it.
void MissionDisplayWidget::InitDisplay(const Shared<MissionEntry>& entry) {
    if (!entry) return;
    _activeMission = entry;
    // The label gets a function rather than a finished string. The function holds its own
    // reference to the entry, so the text can still be built after the row has gone on to another
    // mission.
    _description->SetText(
        [entry, color = _missionTargetColor] { return LocalizationHelper::GetMissionDescription(*entry, color); });
    const Shared<MissionsData>& data = GameDataManager::Instance().Missions();
    const std::string icon = data ? data->GetIconId(entry->Target) : std::string{};
    // Missing mission data, or a target without an icon, hides the icon root, so that a reused row
    // does not keep the last mission's picture.
    _iconRoot->SetActive(!icon.empty());
    if (!icon.empty()) _iconLoader->Request(icon, nullptr);
    InitButtons();
    InitProgressBar();
    InitCompletedGroups();
}

// Offers one way to skip at a time: the ad button when the content has it, the placement exists
// and the manager accepts this mission's Index, and the coin button otherwise. The price is set in
// both cases, since a failed ad falls back to coins.
void MissionDisplayWidget::InitButtons() {
    MissionsManager& missions = AppManagers::Missions();
    const bool hasPlacement =
        _completeWithAdsRoot && _watchAdsButton &&
        AppManagers::AdPlacements().GetAdPlacementByPlacementId(MissionsManager::SkipMissionPlacement);
    const bool withAds = hasPlacement && missions.IsValidWithAds(_activeMission->Index);
    if (_completeWithAdsRoot) _completeWithAdsRoot->SetActive(withAds);
    _completeMissionButton->GetObject().SetActive(!withAds);
    // The ad button keeps its setup over repeated calls; _isAdInitialized goes back to false when
    // the requests are dismissed.
    if (withAds && !_isAdInitialized) InitAdButton();
    const Currency price = AppManagers::Missions().GetMissionSkipCost();
    _skipMissionPrice->SetPrice(price, false);
    // Removing before adding keeps one binding however often the row is initialised. With two, a
    // single press would run the skip handler twice.
    _completeMissionButton->OnClick.RemoveAll(this);
    _completeMissionButton->OnClick.Add(this, &MissionDisplayWidget::HandleCompleteMissionWithCurrency);
}

// Starts from what the player has already been shown. With 3 claimed, 7 reached and a goal of 10,
// the text reads 3/10 in the default format, and the progress feedback later counts on from there.
void MissionDisplayWidget::InitProgressBar() {
    const float value = _activeMission->GetNormalizedProgress(_activeMission->ClaimedProgress);
    _progressBar->SetValue(value);
    SetBarColors(value == 1.0f);
    SetProgressText(_activeMission->ClaimedProgress, _activeMission->Goal);
}

// A mission that is completed but not yet claimed shows the completed group without its text and
// checkmark. MissionCompletedUIFeedback adds those two, so showing them here would give the stamp
// away before it plays.
void MissionDisplayWidget::InitCompletedGroups() {
    const bool completed = _activeMission->Completed;
    const bool stamped = completed && _activeMission->Claimed();
    _inProgressGroupRoot->SetActive(!completed);
    _completedGroupRoot->SetActive(completed);
    _checkmark->SetActive(stamped);
    _completedText->SetActive(stamped);
}

// The format's {0} takes the progress and {1} the goal, both written in the number style of the
// current localization.
void MissionDisplayWidget::SetProgressText(int progress, int goal) {
    LocalizationManager& localization = AppManagers::Localization();
    _progressText->SetText(
        Strings::Replace(Strings::Replace(_feedbackConfig.ProgressFormat, "{0}", localization.FormatNumber(progress)),
                         "{1}", localization.FormatNumber(goal)));
}

void MissionDisplayWidget::SetBarColors(bool complete) {
    _topProgressBar->SetColor(complete ? _completeColorTop : _defaultColorTop);
    _bottomProgressBar->SetColor(complete ? _completeColorBottom : _defaultColorBottom);
}

void MissionDisplayWidget::InitAdButton() {
    const Shared<AdPlacementData> placement =
        AppManagers::AdPlacements().GetAdPlacementByPlacementId(MissionsManager::SkipMissionPlacement);
    if (!placement) return;
    _watchAdsButton->Initialize(placement, Ads::RequestType::Single);
    // Clears bindings left from an earlier setup, so that one watched ad completes the mission
    // once. It also resets _isAdInitialized, which is why the flag is set after it, at the end.
    DismissAdRequests();
    _watchAdsButton->OnWatchedAdSuccess.Add(this, &MissionDisplayWidget::WatchAdMissionComplete);
    _watchAdsButton->OnWatchedAdFailure.Add(this, &MissionDisplayWidget::HandleSkipWithAdsFailure);
    _isAdInitialized = true;
}

void MissionDisplayWidget::DismissAdRequests() {
    if (!_watchAdsButton) return;
    _watchAdsButton->OnWatchedAdSuccess.RemoveAll(this);
    _watchAdsButton->OnWatchedAdFailure.RemoveAll(this);
    _isAdInitialized = false;
}

// The bindings go first, so that a further success from the same button finds no listener. This
// also clears _isAdInitialized, which lets the redraw that follows set the ad button up again.
void MissionDisplayWidget::WatchAdMissionComplete() {
    DismissAdRequests();
    if (!_activeMission) return;
    AppManagers::Missions().SetMissionAsCompletedByAds(_activeMission->Index);
    OnMissionStateChanged();
}

// The mission stays open and the row turns to the coin skip. The price is read again, as the cost
// may have changed since the row was drawn.
void MissionDisplayWidget::HandleSkipWithAdsFailure() {
    if (_completeWithAdsRoot) _completeWithAdsRoot->SetActive(false);
    _completeMissionButton->GetObject().SetActive(true);
    _skipMissionPrice->SetPrice(AppManagers::Missions().GetMissionSkipCost(), false);
}

// Undoes the bindings and the completed colours but keeps _activeMission, so ActiveMission still
// returns the last entry until InitDisplay replaces it.
void MissionDisplayWidget::TerminateDisplay() {
    DismissAdRequests();
    _completeMissionButton->OnClick.RemoveAll(this);
    SetBarColors(false);
}

// Runs when the number has finished counting. A bar at any value other than exactly 1 keeps the
// colours it has.
void MissionDisplayWidget::CompleteProgressBar() {
    if (_progressBar->Value() == 1.0f) SetBarColors(true);
}

void MissionDisplayWidget::HandleCompleteMissionWithCurrency() {
    // A second press before the panel has redrawn the row would take the price again for a mission already skipped.
    if (!_activeMission || _activeMission->Completed) return;
    MissionsManager& missions = AppManagers::Missions();
    // The cost is asked for at the press and not taken from the label, so the sum checked, the
    // shortfall and the sum removed are one value.
    const Currency price = missions.GetMissionSkipCost();
    WalletModel& wallet = *AppManagers::Profiles().Current()->Wallet;
    if (!wallet.CanAfford(price)) {
        const Ref<NotEnoughCurrencySystem> notEnough = GetSystem<NotEnoughCurrencySystem>();
        // The mission is not skipped here: with the coins bought, the player presses the button again.
        notEnough->Show(
            price.CurrencyType, price.Value - wallet.GetCurrency(price.CurrencyType),
            [](bool success) { HandlePurchaseFlowComplete(success); }, true);
        return;
    }
    // The coins paid count towards other open spending missions, unless this mission is one itself.
    wallet.RemoveCurrency(
        price, _activeMission->Target == MissionTarget::SpendCoins ? RewardOrigin::MissionSkip : RewardOrigin::Default);
    missions.SetMissionAsPurchased(_activeMission->Index);
    OnMissionStateChanged();
}

// Static and free of any reference to the row, because the purchase flow may end after the row has
// gone. The system is looked up anew and may be absent by then.
void MissionDisplayWidget::HandlePurchaseFlowComplete(bool) {
    if (const Ref<NotEnoughCurrencySystem> notEnough = GetSystem<NotEnoughCurrencySystem>()) {
        notEnough->Dismiss(true, false);
    }
}

// Null when there is nothing to animate. The panel asks after it has claimed the progress in the
// model, so this depends on the row's entry being a snapshot that still holds the old
// ClaimedProgress.
Shared<UIEnqueueFeedback> MissionDisplayWidget::TryGetProgressEnqueueFeedback() {
    if (!_activeMission || _activeMission->Claimed()) return nullptr;
    return MakeShared<MissionProgressUIFeedback>(Ref<MissionDisplayWidget>(this), _activeMission);
}

// Given for a completion that has not been shown yet. Once it is claimed, InitCompletedGroups
// draws the stamp at once and no item is made.
Shared<UIEnqueueFeedback> MissionDisplayWidget::TryGetCompletedEnqueueFeedback() {
    if (!_activeMission || !_activeMission->Completed || _activeMission->Claimed()) return nullptr;
    return MakeShared<MissionCompletedUIFeedback>(Ref<MissionDisplayWidget>(this));
}

Shared<UIEnqueueFeedback> MissionDisplayWidget::TryGetSwapEnqueueFeedback(Shared<MissionEntry> next,
                                                                          std::function<void()> callback) {
    if (!_activeMission) return nullptr;
    return MakeShared<MissionSwapUIFeedback>(Ref<MissionDisplayWidget>(this), std::move(next), std::move(callback));
}

// The bar and the number start together after the intro delay, and the item ends when both are
// done.
void MissionProgressUIFeedback::Execute() {
    _intro = Tweens::After(_row, _row->FeedbackConfig().IntroSequenceDelay, [this] { StartProgress(); })
                 .SetUnscaled()
                 .SetOwner(this);
}

void MissionProgressUIFeedback::StartProgress() {
    const MissionDisplayFeedbackConfig& config = _row->FeedbackConfig();
    int progress = _entry->Progress;
    // An Exactly mission that overshoots its goal has failed its condition, so the bar is aimed at
    // the value for no progress: with a goal of 5 and a progress of 7 it uses 0, where the clamp
    // alone would have shown a full bar.
    if (_entry->Condition == MissionCondition::Exactly && _entry->Progress > _entry->Goal) progress = 0;
    const float target = std::clamp(_entry->GetNormalizedProgress(progress), 0.0f, 1.0f);
    SimpleProgressBar& bar = *_row->ProgressBar();
    if (target != bar.Value()) {
        // Subscribed before the animation starts, so that its end cannot be missed.
        bar.OnDoneAnimating.Add(this, [this] { OnBarDone(); });
        bar.To(target, config.ProgressBarDuration);
    } else {
        // No animation is started here, so there is no end to wait for. The flag has to be set
        // before the count begins, because the count may finish within its own call and check both
        // flags.
        _barDone = true;
    }
    StartScoredProgressAnimation();
}

// The bar belongs to the row and outlives this item, so the binding is removed before the item can
// end.
void MissionProgressUIFeedback::OnBarDone() {
    _row->ProgressBar()->OnDoneAnimating.RemoveAll(this);
    _barDone = true;
    CheckTermination();
}

void MissionProgressUIFeedback::StartScoredProgressAnimation() {
    const MissionDisplayFeedbackConfig& config = _row->FeedbackConfig();
    CountUp count{.CurrentValue = static_cast<float>(_entry->ClaimedProgress),
                  .TargetValue = static_cast<float>(_entry->Progress),
                  .TargetCap = static_cast<float>(_entry->Goal),
                  .CountTimePerThousand = config.CountTimePerThousand,
                  .MinCountTime = config.MinCountTime,
                  .MaxCountTime = config.MaxCountTime,
                  .Delay = config.CountingUpDelay,
                  .Format = config.ProgressFormat,
                  .Callback = [this] { OnNumberDone(); }};
    _count = TweenExtensions::TweenValueCountUp(_row->ProgressText(), count);
    if (_count) {
        _count.SetOwner(this);
    } else {
        OnNumberDone();  // A negative count starts nothing, and is done at once.
    }
}

void MissionProgressUIFeedback::OnNumberDone() {
    _numberDone = true;
    _row->CompleteProgressBar();
    CheckTermination();
}

// The bar and the number may finish in either order. Whichever comes second finds both flags set,
// so Terminate is reached once.
void MissionProgressUIFeedback::CheckTermination() {
    if (_barDone && _numberDone) Terminate();
}

// The row may already be gone, hence the test. The tweens are killed because their callbacks use
// this item.
void MissionProgressUIFeedback::Dismiss() {
    if (_row && _row->ProgressBar()) _row->ProgressBar()->OnDoneAnimating.RemoveAll(this);
    _intro.Kill();
    _count.Kill();
}

void MissionCompletedUIFeedback::Execute() {
    UpdateCompleteGroups();
    CompletedTextSequence();
}

// Leaves just the completed group's root on. The text and the checkmark wait for their own steps,
// even if an earlier display had them showing.
void MissionCompletedUIFeedback::UpdateCompleteGroups() {
    _row->InProgressGroupRoot()->SetActive(false);
    _row->CompletedGroupRoot()->SetActive(false);
    _row->Checkmark()->SetActive(false);
    _row->CompletedText()->SetActive(false);
    _row->CompletedGroupRoot()->SetActive(true);
}

void MissionCompletedUIFeedback::CompletedTextSequence() {
    const MissionDisplayFeedbackConfig& config = _row->FeedbackConfig();
    const Ref<Transform> text = &_row->CompletedText()->GetTransform();
    // The small scale is set before the text is switched on, or it would show for a moment at its
    // former size. With the defaults it waits 0.1 seconds, grows from 0.2 to 1 in 0.3, and the
    // checkmark follows 0.1 later, 0.5 seconds in all.
    text->SetLocalScale(Vector3{config.CompletedMinScale});
    _row->CompletedText()->SetActive(true);
    _textSequence = TweenSequence::Start(_row)
                        .AppendInterval(config.CompletedTextDelay)
                        .Append(Tweens::Scale(text, config.CompletedMaxScale, config.CompletedDuration))
                        .AppendCallback([this] { CheckmarkSequence(); });
    _textSequence.SetUnscaled().SetOwner(this);
}

void MissionCompletedUIFeedback::CheckmarkSequence() {
    _checkmarkSequence =
        TweenSequence::Start(_row).AppendInterval(_row->FeedbackConfig().CheckmarkDelay).AppendCallback([this] {
            _row->Checkmark()->SetActive(true);
            Terminate();
        });
    _checkmarkSequence.SetUnscaled().SetOwner(this);
}

void MissionCompletedUIFeedback::Dismiss() {
    _textSequence.Kill();
    _checkmarkSequence.Kill();
}

// The helpers append to _sequence, so it is created first, and the order of the calls is the order
// of play. With the defaults the mission changes at 0.3 seconds, when the row is at its smallest,
// and the row is back at full size at 0.5.
void MissionSwapUIFeedback::Execute() {
    _sequence = TweenSequence::Start(_row);
    StartScaleDownDisplayTween();
    _sequence.AppendCallback([this] { SwapInfo(); });
    StartRestoreScaleDisplayTween();
    _sequence.AppendCallback([this] { OnSequenceDone(); });
    _sequence.SetUnscaled().SetOwner(this);
}

void MissionSwapUIFeedback::StartScaleDownDisplayTween() {
    const MissionDisplayFeedbackConfig& config = _row->FeedbackConfig();
    _sequence.AppendInterval(config.ScaleDownDelay)
        .Append(Tweens::Scale(&_row->GetTransform(), config.DisplayMinScale, config.ScaleDownDuration)
                    .SetEase(config.ScaleAnimationCurve));
}

// The order matters: TerminateDisplay removes click and ad bindings and resets the bar colours, so
// running it second would leave the new mission with a dead skip button.
void MissionSwapUIFeedback::SwapInfo() {
    _row->TerminateDisplay();
    _row->InitDisplay(_next);
}

void MissionSwapUIFeedback::StartRestoreScaleDisplayTween() {
    const MissionDisplayFeedbackConfig& config = _row->FeedbackConfig();
    _sequence.AppendInterval(config.RestoreDelay)
        .Append(Tweens::Scale(&_row->GetTransform(), 1.0f, config.RestoreDuration).SetEase(config.ScaleAnimationCurve));
}

// The callback is moved out before it is called, so it runs at most once, and it runs before the
// item reports its end.
void MissionSwapUIFeedback::OnSequenceDone() {
    if (const auto callback = std::exchange(_callback, nullptr)) callback();
    Terminate();
}

// A swap that is cut short drops its callback, so the panel's header is not changed by an item
// that did not finish.
void MissionSwapUIFeedback::Dismiss() {
    _callback = nullptr;
    _sequence.Kill();
}

}  // namespace Brantel::Vovezur
