/*
 * Runs the offer to go on after a death: pay keys, watch an ad, or let the time run out. OnPrepare
 * builds the offer from the state info, then UpdateSlice counts down as long as neither
 * _countdownPaused nor _revived is set. Key taps, ad button events and the popup for missing keys
 * steer the offer through these flags. A revive by keys or ad and a dismissal all go through
 * ReportChoice, while separate bus events move the runner. PrepareHide drops the wallet and ad
 * button subscriptions.
 */
#include "runner/session/screens/run_revive_screen.h"

#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/ads_button_widget.h"
#include "ads/screens/ads_info_popup.h"
#include "analytics/run/analytics_helper.h"
#include "app/app_managers.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/systems/system_provider.h"
#include "libs/analytics/generated/run_events.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/screens/common/challenge_header_widget.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/wallet/currency.h"
#include "meta/shop/wallet/wallet_model.h"
#include "meta/widgets/price_display.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/revive/active_revive_bonus.h"
#include "runner/session/revive/revive_system.h"
#include "runner/session/revive/run_revive_state_info.h"
#include "runner/session/run_configuration_data.h"
#include "runner/session/screens/revive_choice_info.h"
#include "runner/session/screens/revive_hint_display.h"
#include "runner/track/cities/cities_manager.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(RunReviveScreen) {
    FIELD(_timerObjects);
    FIELD(_timerFill);
    FIELD(_keyButton);
    FIELD(_keyPrice);
    FIELD(_keyCountText);
    FIELD(_defaultHeadline);
    FIELD(_defaultHeadlineText);
    FIELD(_reviveHintDisplay, OptionalReference());
    FIELD(_reviveHintRoot, OptionalReference());
    FIELD(_adsButton, OptionalReference());
    FIELD(_bonusRoot, OptionalReference());
    FIELD(_challengeHeader, OptionalReference());
    FIELD(_bonusAnimations);
    FIELD(_bonusAnimationDelay);
    METHOD(ReviveWithKeys);
    METHOD(StartWatchAd);
    METHOD(DisableCountdown);
    METHOD(UserClickOutside);
}

ReviveChoiceInfo::ReviveChoiceInfo(const RunReviveStateInfo* stateInfo, const Shared<ActiveReviveBonus>& bonus) {
    if (stateInfo == nullptr) return;
    KeyReviveOffered = stateInfo->ReviveForKeys;
    // A price counts only if the key offer stood: a cost of 4 with ReviveForKeys off is recorded
    // as 0.
    KeyCost = stateInfo->ReviveForKeys ? stateInfo->KeyCost : 0;
    AdReviveOffered = stateInfo->ReviveForAds;
    BonusReviveOffered = bonus && bonus->HasBonus();
}

namespace {

const ReviveTimeData& ReviveTimes() {
    // The fallback is static because the function returns a reference, which must stay valid after
    // the call when no configuration is loaded.
    static const ReviveTimeData none;
    const Shared<RunConfigurationData>& configuration = GameDataManager::Instance().RunConfiguration();
    return configuration ? configuration->ReviveTime : none;
}

WalletModel& Wallet() {
    // Needs a current profile, since the pointer is dereferenced without a test; PrepareHide
    // therefore checks for one before it calls this.
    return *AppManagers::Profiles().Current()->Wallet;
}

}  // namespace

void RunReviveScreen::OnPrepare() {
    Slice::OnPrepare();
    _reviveSystem = GetSystem<ReviveSystem>().Get();
    _timerFill->SetFillAmount(1);
    _autoDismissTime = 0;
    _outsideClickTime = 0;
    // These are the usual times. They must be set before InitializeAdButton runs, because
    // SetUpBonus may replace both with the bonus's own.
    _timeToAutoDismiss = ReviveTimes().ReviveTime;
    _delayForUserDismiss = ReviveTimes().MinTimeToDismiss;
    _dismissed = false;
    _countdownPaused = false;
    _revived = false;

    _stateInfo = FindStateInfo<RunReviveStateInfo>();
    if (_stateInfo) {
        _keyButton->SetActive(_stateInfo->ReviveForKeys);
        _keyCountText->SetText(std::to_string(_stateInfo->CurrentKeys));
        _keyPrice->SetPrice(Currency(CurrencyType::Keys, _stateInfo->KeyCost));
        // InitializeAdButton reads the bonus to choose between SetUpBonus and SetNoActiveBonus, so
        // it has to be stored before that call.
        _activeBonus = _stateInfo->Bonus;
        // Keeps the displayed key count in step with the wallet while the screen is up, for
        // example when keys are bought in the popup.
        Wallet().OnCurrencyUpdated.Add(this, &RunReviveScreen::UpdateKeyCount);
    } else {
        _keyButton->SetActive(false);
    }
    // A bonus entrance still waiting from an earlier showing would bring back the root that the
    // next line hides.
    _waitToPlayBonusRoutine.Kill();
    if (_bonusRoot) _bonusRoot->SetActive(false);
    InitializeAdButton();
    if (!_stateInfo || !_stateInfo->ReviveForKeys) SetNoKeyRevive();

    UpdateHint();
    // Made after the bonus is known and before the offer can end, because ReportChoice
    // dereferences it. Listeners receive this shared object, so each offer gets a new one and a
    // payload kept from the last offer does not change.
    _choiceInfo = MakeShared<ReviveChoiceInfo>(_stateInfo.Get(), _activeBonus);
    UpdateChallengeHeader();
    PostReviveRequestAnalytics();
}

void RunReviveScreen::UpdateChallengeHeader() {
    if (!_challengeHeader) return;
    const Shared<ChallengeInstanceData> challenge = ChallengeManager::RunChallenge();
    const bool shown = challenge && !challenge->Default;
    _challengeHeader->GetObject().SetActive(shown);
    if (!shown) return;
    _challengeHeader->Initialize(challenge);
    _challengeHeader->UpdateVisuals(true);
}

void RunReviveScreen::InitializeAdButton() {
    // OnPopupClosed calls this again for another try, so the marks of the earlier request are
    // cleared first.
    _waitingForAdReward = false;
    _adStarted = false;
    const Shared<AdPlacementData> placement =
        AppManagers::AdPlacements().GetAdPlacementByPlacementId(AdPlacementOptionsId());
    // An ad offer needs the button, a state info that allows ads, and a placement. If one is
    // missing, both hooks run, the bonus one too, because the bonus is presented on the ad button
    // and goes with it.
    if (!_adsButton || !_stateInfo || !_stateInfo->ReviveForAds || !placement) {
        if (_adsButton) _adsButton->Hide();
        SetNoActiveBonus();
        SetNoActiveAds();
        return;
    }
    _adsButton->GetObject().SetActive(true);
    _adsButton->Initialize(placement, Ads::RequestType::Single);
    // The button can be set up more than once per offer. Without this, the handlers would be added
    // twice and one watched ad would run BeginRevive twice.
    UnsubscribeAdButton();
    _adsButton->OnAdRequestedManually.Add(this, &RunReviveScreen::OnAdClicked);
    _adsButton->OnWatchedAdSuccess.Add(this, &RunReviveScreen::BeginRevive);
    // A failed ad is handled like a notice that was read: the countdown goes on and the player can
    // choose again.
    _adsButton->OnWatchedAdFailure.Add(this, &RunReviveScreen::OnAdInfoSeen);
    _adsButton->OnAdStarted.Add(this, &RunReviveScreen::OnAdStarted);
    _adsButton->OnAdInfoShown.Add(this, &RunReviveScreen::OnAdInfoShown);
    _adsButton->OnAdInfoSeen.Add(this, &RunReviveScreen::OnAdInfoSeen);
    if (_activeBonus && _activeBonus->HasBonus()) {
        SetUpBonus();
    } else {
        SetNoActiveBonus();
    }
}

RunReviveScreen::BonusInfo RunReviveScreen::GetBonusInfo() const {
    BonusInfo info;
    const RewardList& items = _activeBonus->ReviveBonus();
    for (const Shared<RewardItemData>& item : items) {
        if (!item) continue;
        // A loot box's sprite is named "lootbox_" and its id (the item visuals' icon); its bare id names no sprite,
        // so the ad button would show an empty icon slot for a box bonus.
        info.IconIds.push_back(item->Type == RewardType::LootBox ? "lootbox_" + item->ID : item->ID);
    }
    // A single item is called by its own reward name. Two or more share one translated line, whose
    // key is derived from the bonus's Text.
    if (items.size() < 2) {
        info.Text = LocalizationHelper::GetRewardName(*items.front(), false);
    } else {
        info.Text = Translate(LocalizationHelper::GetReviveCommunicationKey(_activeBonus->Text.value_or("")));
    }
    return info;
}

void RunReviveScreen::SetUpBonus() {
    // An override left out of the data keeps the usual times rather than ending the offer at once.
    if (_activeBonus->ReviveTimeoutOverride() > 0) _timeToAutoDismiss = _activeBonus->ReviveTimeoutOverride();
    if (_activeBonus->ReviveDelayBeforeInputOverride() > 0) {
        _delayForUserDismiss = _activeBonus->ReviveDelayBeforeInputOverride();
    }
    const BonusInfo info = GetBonusInfo();
    // The layout follows the number of icons, not of items, as null items add no icon. Two or more
    // use the rare layout; one or none uses the single layout, with an empty icon id in the last
    // case.
    if (info.IconIds.size() > 1) {
        _adsButton->SetupRareBonus(info.IconIds, info.Text);
    } else {
        _adsButton->SetupSingleBonus(info.IconIds.empty() ? std::string() : info.IconIds.front(), info.Text);
    }
    const bool hasHint = _reviveSystem && _reviveSystem->HasMilestoneHint();
    // With a hint on screen the bonus enters later, but not later than the usual revive time: a
    // delay of 0.65 stays 0.65 when that time is 5, and becomes 0.5 when it is 0.5. Without a hint
    // the delay is 0.
    const float delay = hasHint ? std::min(_bonusAnimationDelay, ReviveTimes().ReviveTime) : 0.0f;
    _waitToPlayBonusRoutine = Tweens::After(this, delay, [this] { ShowBonus(); }).SetUnscaled();
}

void RunReviveScreen::ShowBonus() {
    if (_bonusRoot) _bonusRoot->SetActive(true);
    for (const Ref<ClipPlayer>& clip : _bonusAnimations) {
        if (clip) clip->Play();
    }
}

void RunReviveScreen::OnAdClicked() {
    _adStarted = false;
    // From here the fallback timer runs in place of the countdown. If OnAdStarted does not clear
    // it in time, UpdateSlice opens the notice that no ad came. The waiting flag makes
    // UserClickOutside ignore taps meanwhile.
    _fallbackTimer = ReviveTimes().ReviveFallbackTime;
    _countdownPaused = true;
    _waitingForAdReward = true;
}

void RunReviveScreen::OnAdStarted() {
    // Done ahead of the early return, so that a screen which raises no ad events also stops
    // waiting for the ad to start.
    _fallbackTimer = 0;
    _adStarted = true;
    if (!ShouldRaiseAdEvents()) return;
    // The runner leaves its death for the ad's state only once the ad plays; until then the screen stays the offer.
    EventProvider::State_PlayerStartedReviveAd.DispatchEvent();
    _waitingForAdReward = false;
}

void RunReviveScreen::BeginRevive() {
    if (_reviveSystem) _reviveSystem->OnRevivedWithAd();
    // Every screen's state goes on from a watched ad; only the request has no state to move in some modes.
    EventProvider::State_GameReviveAdWatchSuccess.DispatchEvent();
    // Holds the countdown in UpdateSlice, and keeps OnPopupClosed from setting up the offer again
    // if the notice is still open.
    _revived = true;
    ReportChoice(_activeBonus && _activeBonus->HasBonus() ? ReviveChoiceType::Ad_With_Bonus : ReviveChoiceType::Ad,
                 true);
}

void RunReviveScreen::OnAdInfoShown() {
    _fallbackTimer = 0;
    // The ad button may open its notice without a request, with the countdown running: it would end the run under
    // the notice that the player is reading, and the revive with it.
    _countdownPaused = true;
}

void RunReviveScreen::OnAdInfoSeen() {
    _fallbackTimer = 0;
    _waitingForAdReward = false;
    // The countdown goes on from where it stopped, as _autoDismissTime is not reset: with 2 of 5
    // seconds used, 3 remain.
    _countdownPaused = false;
}

void RunReviveScreen::OnPopupClosed() {
    // An offer that ended, or an ad that started late and paid out, while the notice stood would otherwise get its
    // ad button and countdown back.
    if (_dismissed || _revived) return;
    // The request that never started is dropped; the button is set up afresh for another try.
    InitializeAdButton();
    _countdownPaused = false;
    _waitingForAdReward = false;
    _fallbackTimer = 0;
}

void RunReviveScreen::UpdateHint() {
    if (!_reviveHintDisplay) return;
    _reviveHintDisplay->SetActive(false);
    const Shared<MilestoneProvider> hint = _reviveSystem ? _reviveSystem->CurrentMilestoneProvider() : nullptr;
    // The system must report a hint and also hand over a provider. If either is missing, the
    // default headline takes the hint's place, so the two are not shown together.
    const bool hasHint = _reviveSystem && _reviveSystem->HasMilestoneHint() && hint;
    if (_reviveHintRoot) _reviveHintRoot->SetActive(hasHint);
    _defaultHeadline->SetActive(!hasHint);
    if (hasHint) {
        _reviveHintDisplay->SetActive(true);
        _reviveHintDisplay->SetData(hint);
    }
}

void RunReviveScreen::UpdateKeyCount() {
    // The count comes from the runner and not from the wallet alone, so the player sees the same
    // figure that ReviveWithKeys compares with the price.
    _keyCountText->SetText(std::to_string(AppManagers::CoreRunner().GetAvailableKeysForUse()));
}

namespace {

/// What the request and the answer share.
template <class Parameters>
void FillReviveAnalytics(Parameters& parameters, const Shared<RunReviveStateInfo>& stateInfo,
                         const Shared<ActiveReviveBonus>& bonus) {
    parameters.SetLocation(AppManagers::Cities().GetLoadedCityId());
    parameters.SetLevel(AppManagers::ScoreMultiplier().PermanentBaseMultiplier());
    parameters.SetAdAvailable(stateInfo && stateInfo->ReviveForAds);
    parameters.SetPrice(stateInfo ? stateInfo->KeyCost : 0);
    if (bonus) {
        // Each offered id is sent with a count of 1, so a bonus of a and b becomes a: 1, b: 1.
        // Without a bonus the field is left unset.
        auto offered = std::make_shared<::Brantel::Analytics::IntMap>();
        for (const std::string& id : bonus->GetReviveBonusIds())
            offered->Set(id, 1);
        parameters.SetItmOffered(std::move(offered));
    }
    parameters.SetGameNo(
        static_cast<int32_t>(AppManagers::Profiles().Current()->Stats->GetUserStat(UserStatKind::TotalRuns)));
    parameters.SetRunNo(Vovezur::Analytics::AnalyticsHelper::Instance().Stats.RunNumber);
}

}  // namespace

void RunReviveScreen::PostReviveRequestAnalytics() {
    if (!FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::AnalyticsRunEvents)) return;
    ::Brantel::Analytics::Generated::ReviveReqParameters parameters;
    FillReviveAnalytics(parameters, _stateInfo, _activeBonus);
    parameters.SetItemName(std::string("keys"));
    parameters.SetRevTimeout(static_cast<int32_t>(ReviveTimes().ReviveTime));
    ::Brantel::Analytics::Generated::AnalyticsPostEventHelper::PostReviveReqEvent(parameters);
}

void RunReviveScreen::UpdateSlice() {
    Slice::UpdateSlice();
    const float dt = FrameTime::UnscaledDelta();
    // This stands before the pause check below because OnAdClicked pauses the countdown; placed
    // after it, the timer would not run while the ad is awaited. Zero means that no wait is
    // running, so the popup opens once per request.
    if (!_adStarted && _fallbackTimer > 0) {
        _fallbackTimer -= dt;
        if (_fallbackTimer <= 0) {
            _fallbackTimer = 0;
            AdsInfoPopupStateInfo::Open(AdsInfoType::NoAds, _adsButton, false, {this, &RunReviveScreen::OnPopupClosed});
        }
    }
    // Runs on while the countdown is paused, so the shortest time before a dismissal is measured
    // from the opening of the screen.
    _outsideClickTime += dt;
    if (_countdownPaused || _revived) return;
    // The bar shows the share of time left: 2 of 5 seconds used gives 0.6. A limit of 0 gives an
    // empty bar instead of a division by zero, and the next test then ends the offer at once.
    _timerFill->SetFillAmount(_timeToAutoDismiss > 0 ? 1 - _autoDismissTime / _timeToAutoDismiss : 0);
    if (_autoDismissTime >= _timeToAutoDismiss) {
        Dismiss();
        return;
    }
    _autoDismissTime += dt;
}

void RunReviveScreen::ReviveWithKeys() {
    // A tap that lands after the offer was dismissed would revive a run that is already ending; without an offer
    // there is no price to pay.
    if (_countdownPaused || _dismissed || !_stateInfo) return;
    // Also the lock against a second tap: the test above returns while it is set, and the paying
    // path below does not clear it, so two quick taps pay once.
    _countdownPaused = true;
    CoreRunnerManager& runner = AppManagers::CoreRunner();
    const int cost = _stateInfo->KeyCost;
    if (runner.GetAvailableKeysForUse() >= cost) {
        runner.ConsumeKeys(cost);
        EventProvider::RevivedWithKeys.DispatchEvent(_reviveSystem ? _reviveSystem->ReviveCost() : cost);
        if (_reviveSystem) _reviveSystem->OnRevivedWithCurrency();
        EventProvider::State_PlayerStartedRevive.DispatchEvent();
        ReportChoice(ReviveChoiceType::Key, true);
        return;
    }
    const Ref<NotEnoughCurrencySystem> notEnough = GetSystem<NotEnoughCurrencySystem>();
    // With no way to buy keys the countdown simply goes on, and the ad or a dismissal stays open
    // to the player.
    if (!notEnough) return OnNotEnoughKeysDone(false);
    // The countdown waits for the popup; once the keys are bought the revive goes on. The flow asks for the price
    // less the wallet's keys: those collected in the run are not counted against it.
    _countdownPaused = true;
    notEnough->Show(
        CurrencyType::Keys, cost - Wallet().GetCurrency(CurrencyType::Keys),
        [self = Ref(this), notEnough](bool success) {
            // The answer may come when the screen is already gone, so both references are tested
            // at that time and not when the popup opens.
            if (notEnough) notEnough->Dismiss(/*unpause=*/true, /*goBack=*/false);
            if (self) self->OnNotEnoughKeysDone(success);
        },
        false);
}

void RunReviveScreen::OnNotEnoughKeysDone(bool success) {
    // Has to be cleared first, because ReviveWithKeys returns while it is set. The retry checks
    // the keys again, so a purchase that still falls short asks once more and does not revive
    // unpaid.
    _countdownPaused = false;
    if (success) ReviveWithKeys();
}

void RunReviveScreen::StartWatchAd() {
    if (_adsButton) _adsButton->FakeClick();
}

void RunReviveScreen::DisableCountdown() {
    _countdownPaused = true;
    for (const Ref<SceneObject>& timer : _timerObjects) {
        if (timer) timer->SetActive(false);
    }
}

void RunReviveScreen::ForceHeadlineNoHint(std::string text) {
    _defaultHeadline->SetActive(true);
    _defaultHeadlineText->SetText(text);
    if (_reviveHintRoot) _reviveHintRoot->SetActive(false);
}

void RunReviveScreen::UserClickOutside() {
    // Taps are dropped while a requested ad is awaited and during the first moments of the offer,
    // so that a tap left over from play does not end the run. With a delay of 1.5, a tap at 1.0 is
    // ignored and one at 1.5 dismisses.
    if (_waitingForAdReward || _outsideClickTime < _delayForUserDismiss) return;
    Dismiss();
}

bool RunReviveScreen::TryCustomBackButtonHandling() {
    // Back counts as a tap outside, under the same limits. The result is true even if the tap was
    // ignored, so the press is taken as handled either way.
    UserClickOutside();
    return true;
}

void RunReviveScreen::Dismiss() {
    if (_dismissed) return;
    // Set before anything is reported, so that a listener which calls back into the screen cannot
    // dismiss it a second time.
    _dismissed = true;
    ReportChoice(ReviveChoiceType::None, false);
    // A reward that arrives late must not reach BeginRevive and revive a run that the next event
    // ends.
    UnsubscribeAdButton();
    _revived = false;
    // Last, when the choice is reported and the flags are settled. It is virtual, so a mode can
    // end its offer with another event.
    DismissEvent();
}

void RunReviveScreen::DismissEvent() {
    EventProvider::State_PlayerQuitRun.DispatchEvent();
}

void RunReviveScreen::ReportChoice(ReviveChoiceType choice, bool revived) {
    ReviveChoiceInfo& info = *_choiceInfo;
    info.Choice = choice;
    info.Revived = revived;
    info.ChoiceNumber = 1;
    if (_activeBonus) {
        const std::vector<std::string> ids = _activeBonus->GetReviveBonusIds();
        info.BonusReviveId = ids.empty() ? std::string() : ids.front();
        info.AllBonusItems = {info.BonusReviveId};
    } else {
        info.AllBonusItems.clear();
    }
    // The toggle covers analytics alone; the bus event below goes out in any case.
    if (FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::AnalyticsRunEvents)) {
        ::Brantel::Analytics::Generated::ReviveRespParameters parameters;
        FillReviveAnalytics(parameters, _stateInfo, _activeBonus);
        parameters.SetItemName(std::string("key"));
        parameters.SetRevChoice(std::string(EnumName(choice)));
        parameters.SetRevived(info.Revived);
        ::Brantel::Analytics::Generated::AnalyticsPostEventHelper::PostReviveRespEvent(parameters);
    }
    // The payload shares _choiceInfo with the screen, so its fields have to be filled in before
    // this point.
    EventProvider::ReviveChoiceMade.DispatchEvent(ReviveChoiceEventInfo{_choiceInfo, info.Revived});
}

void RunReviveScreen::PrepareHide() {
    Slice::PrepareHide();
    _waitToPlayBonusRoutine.Kill();
    if (AppManagers::Profiles().Current()) Wallet().OnCurrencyUpdated.RemoveAll(this);
    UnsubscribeAdButton();
}

void RunReviveScreen::UnsubscribeAdButton() {
    if (!_adsButton) return;
    // An event that InitializeAdButton subscribes to must also be in this list, or its handler
    // would pile up with each new set up and stay after the screen is hidden.
    for (Event<>* event : {&_adsButton->OnAdRequestedManually, &_adsButton->OnAdStarted,
                           &_adsButton->OnWatchedAdSuccess, &_adsButton->OnWatchedAdFailure,
                           &_adsButton->OnAdRequestFailure, &_adsButton->OnAdInfoShown, &_adsButton->OnAdInfoSeen}) {
        event->RemoveAll(this);
    }
}

}  // namespace Brantel::Vovezur
