/*
 * Drives the cost area of a challenge: the button that buys access or starts a run, the gate
 * before the next stage, and the line on stage rewards. ChallengeCostWidget hands its instance to
 * the travel and stages widgets, then passes access states down through UpdateVisuals. Access
 * states come from ChallengeManager, and a tap either changes something there and redraws, or
 * queues navigation. NextStageWidget works apart from them: it listens to the manager's events and
 * plays its indicator once the last seen group rises. Group ids count from zero, while the stage
 * numbers shown to players count from one.
 */
#include "meta/challenges/screens/travel/challenge_travel_widgets.h"

#include "ads/screens/ads_button_widget.h"
#include "ads/services/ad_request.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "app/scenes/scene_loading.h"
#include "app/services/app_time.h"
#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "core/systems/system_provider.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/challenge_requirements.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/challenge_update_data.h"
#include "meta/challenges/screens/popups/challenge_popup_state_info.h"
#include "meta/inventory/screens/select_crew_slice.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/purchase_event_data.h"
#include "meta/shop/wallet/wallet_model.h"
#include "meta/widgets/price_display.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/translate.h"
#include "ui/ui_log.h"
#include "ui/widgets/buttons/brantel_button.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/text/ui_helper.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeTravelWidget) {
    FIELD(_purchaseButton);
    FIELD(_travelButton);
    FIELD(_freeTravelButton);
    FIELD(_disabledButton);
    FIELD(_travelPurchaseText);
    FIELD(_travelDurationText);
    FIELD(_travelButtonText);
    FIELD(_disabledButtonText);
    FIELD(_travelPriceDisplay);
    FIELD(_showWhenGated);
    FIELD(_customTextButtonKey);
    FIELD(_anchorPoint);
    FIELD(_tooltipContainer);
    METHOD(HandleTryToTravel);
    METHOD(HandleTryPurchaseAccess);
    METHOD(HandleTooltip);
}

DESCRIBE(NextStageWidget) {
    FIELD(_completed);
    FIELD(_timeGated);
    FIELD(_accessGated);
    FIELD(_nextStageIndicator);
    FIELD(_nextStageIndicatorLabel);
    FIELD(_purchaseButton);
    FIELD(_missionsButton);
    FIELD(_priceDisplay);
    FIELD(_adsButton);
    FIELD(_timeUpdater);
    FIELD(_stageLockedTimeReadyIn);
    FIELD(_stageAccessGatesText);
    FIELD(_animationTarget);
    FIELD(_animationLength);
    FIELD(_animationDelay);
    FIELD(_moveAnimationCurve);
    FIELD(_fadeAnimationCurve);
    METHOD(HandlePurchaseClick);
    METHOD(HandleMissionsClick);
}

DESCRIBE(StagesIndicatorWidget) {
    FIELD(_label);
    FIELD(_imageLoader);
    FIELD(_imageRoot);
    FIELD(_otherImage);
}

DESCRIBE(ChallengeCostWidget) {
    FIELD(_travelWidget);
    FIELD(_stagesIndicatorWidget);
    FIELD(_ticketsInventoryRoot);
    FIELD(_inventoryText);
}

namespace {

ChallengeManager& Challenges() {
    return AppManagers::Challenges();
}

DateTime Now() {
    return AppCore::Time().UTCTime();
}

// A button that is not set is skipped here, but the branch of UpdateVisuals that shows a button
// goes on to use it directly, so that state needs its button set.
void SetShown(const Ref<BrantelButton>& button, bool shown) {
    if (button) button->GetObject().SetActive(shown);
}

/// Formats a key now and after every change of language.
void BindFormatted(const Ref<BaseLocalized>& label, std::string key, std::vector<FormatArg> arguments) {
    // A label that is not set is passed over, so callers need no check of their own.
    if (!label) return;
    // The key and arguments move into the function because the label keeps it and runs it after
    // this call has returned. Arguments that are already strings, such as those from Number, stay
    // as they were until the label is bound again.
    label->SetText([key = std::move(key), arguments = std::move(arguments)] {
        return AppManagers::Localization().FormatStringList(key, arguments);
    });
}

std::string Number(int64_t value) {
    return AppManagers::Localization().FormatNumber(value);
}

}  // namespace

// Travel.

void ChallengeTravelWidget::Initialize(Shared<ChallengeInstanceData> instance, bool forceTravel,
                                       std::string sourceView) {
    // The instance may be null, and the cost is then null too. Nothing is drawn yet: the look and
    // the click handlers come with UpdateVisuals, which must follow.
    _challengeInstance = std::move(instance);
    _participationCost = _challengeInstance ? _challengeInstance->ParticipationCost : nullptr;
    _forceTravel = forceTravel;
    _sourceView = std::move(sourceView);
}

void ChallengeTravelWidget::UpdateVisuals(AccessState state) {
    // Stored before SetButtonText runs, because that method picks its label by _state.
    _state = state;
    GetObject().SetActive(true);
    // Start from nothing: all four buttons are hidden and lose this widget's handlers. Without the
    // removal, a second call with the same state would add the handler again and one tap would
    // travel or buy twice.
    for (const Ref<BrantelButton>& button : {_purchaseButton, _travelButton, _freeTravelButton, _disabledButton}) {
        SetShown(button, false);
        if (button) button->OnClick.RemoveAll(this);
    }
    SetButtonText();

    switch (state) {
        case AccessState::FreeAccess:
            SetShown(_freeTravelButton, true);
            _freeTravelButton->OnClick.Add(this, &ChallengeTravelWidget::HandleTryToTravel);
            break;
        case AccessState::PurchaseAccessAvailable:
        case AccessState::PurchaseAccessNotAvailable: {
            SetShown(_purchaseButton, true);
            // A challenge without a cost shows a duration of 0, and the price display keeps
            // whatever it had.
            const float hours = _participationCost ? _participationCost->Duration : 0.0f;
            if (_participationCost) _travelPriceDisplay->SetPrice(_participationCost->Cost, false);
            BindFormatted(_travelPurchaseText, UnlockForFormatKey, {FormatArg(hours)});
            _purchaseButton->OnClick.Add(this, &ChallengeTravelWidget::HandleTryPurchaseAccess);
            // Access that cannot be bought leaves the tap without effect; a button that looked pressable would read
            // as a game that stopped answering.
            _purchaseButton->SetIsDisabled(state == AccessState::PurchaseAccessNotAvailable);
            break;
        }
        case AccessState::TravelStarted: {
            SetShown(_travelButton, true);
            // The time left is read once and captured. The text therefore does not count down by
            // itself; it moves on at the next UpdateVisuals.
            const double seconds = _challengeInstance ? Challenges().GetTimeLeftInChallenge(*_challengeInstance) : 0;
            _travelDurationText->SetText(
                [seconds] { return UIHelper::FormatTime(seconds, SimpleTimeFormat::DaysHoursMinutes); });
            _travelButton->OnClick.Add(this, &ChallengeTravelWidget::HandleTryToTravel);
            break;
        }
        case AccessState::Disabled:
            SetShown(_disabledButton, true);
            // For a challenge without stages the disabled button gets no handler, so a tap on it
            // does nothing.
            if (_challengeInstance && _challengeInstance->IsStagedChallenge()) {
                _disabledButton->OnClick.Add(this, &ChallengeTravelWidget::HandleTooltip);
            }
            break;
        // A gated challenge hides the whole widget unless _showWhenGated is set. The
        // SetActive(true) at the top of this method brings it back once the state changes.
        case AccessState::Gated:
            if (_showWhenGated) {
                SetShown(_disabledButton, true);
                _disabledButton->OnClick.Add(this, &ChallengeTravelWidget::HandleTooltip);
            } else {
                GetObject().SetActive(false);
            }
            break;
        default:
            UiLog().Error("Unknown Challenge Access State!");
            break;
    }
}

// The first match wins: a custom key, then the default challenge, then stage progress, then the
// plain start text. A custom key therefore also suppresses the stage counter.
void ChallengeTravelWidget::SetButtonText() {
    if (!_customTextButtonKey.empty()) {
        _travelButtonText->SetKey(_customTextButtonKey);
        return;
    }
    if (_challengeInstance && _challengeInstance->Default) {
        _travelButtonText->SetKey(PlayButtonKey);
        return;
    }
    if (_challengeInstance && _challengeInstance->IsStagedChallenge() && !_challengeInstance->IsCompleteAndClaimed() &&
        (_state == AccessState::Disabled || _state == AccessState::FreeAccess)) {
        // Both ids are zero-based, so one is added for display. With LastSeenGroupId 0 and a
        // highest group id of 2, the arguments are 1 and 3.
        std::vector<FormatArg> arguments{Number(_challengeInstance->LastSeenGroupId + 1),
                                         Number(_challengeInstance->GetHighestGroupId() + 1)};
        BindFormatted(_state == AccessState::Disabled ? _disabledButtonText : _travelButtonText, StageButtonKey,
                      arguments);
        return;
    }
    _travelButtonText->SetKey(StartButtonKey);
}

void ChallengeTravelWidget::HandleTryToTravel() {
    if (!_challengeInstance) return;
    // A finished and fully claimed challenge opens the completed popup instead of a run. The
    // default challenge can still be played, and so can one whose caller passed forceTravel.
    if (_challengeInstance->IsCompleteAndClaimed() && !_challengeInstance->Default && !_forceTravel) {
        auto info = MakeShared<ChallengePopupStateInfo>();
        info->ChallengeId = _challengeInstance->ChallengeID;
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiChallengeCompletedPopupView, info);
        return;
    }
    const Shared<ChallengeRequirements>& requirements = _challengeInstance->Requirements;
    // Populate comes before the getters, here and in the other methods that read requirements, so
    // that the lists are filled when they are read.
    if (requirements) requirements->Populate();
    const auto characters = requirements ? requirements->GetRequiredCharacters() : std::nullopt;
    const auto boards = requirements ? requirements->GetRequiredHoverboards() : std::nullopt;
    // A missing list and an empty one mean the same: no crew is demanded. One named character or
    // board is enough to send the player through crew selection first.
    const bool needsCrew = (characters && !characters->empty()) || (boards && !boards->empty());
    if (needsCrew) {
        HandleSelectCrew();
    } else {
        HandleTravel(nullptr);
    }
}

void ChallengeTravelWidget::HandleSelectCrew() {
    const Shared<ChallengeRequirements>& requirements = _challengeInstance->Requirements;
    if (requirements) requirements->Populate();
    auto crew = MakeShared<SelectCrewStateInfo>();
    if (requirements) {
        // A missing list becomes an empty one, so the popup receives plain vectors and need not
        // tell the two apart.
        crew->Characters = requirements->GetRequiredCharacters().value_or(std::vector<std::string>());
        crew->Boards = requirements->GetRequiredHoverboards().value_or(std::vector<std::string>());
    }
    crew->ChallengeId = _challengeInstance->ChallengeID;
    crew->ChallengeRequirements = requirements;
    crew->UIData = Challenges().GetChallengeUIData(_challengeInstance->ChallengeID);
    // The run does not start here. The popup reports the chosen crew to HandleSelectedCrew, which
    // passes it on to HandleTravel.
    crew->HandleCrewSelected = {this, &ChallengeTravelWidget::HandleSelectedCrew};
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiSelectCrewPopupView, crew);
}

void ChallengeTravelWidget::HandleSelectedCrew(Shared<PlayerVisualInfo> info) {
    HandleTravel(std::move(info));
}

// The visual info is null when the challenge demands no crew; otherwise it is what the crew popup
// handed back.
void ChallengeTravelWidget::HandleTravel(Shared<PlayerVisualInfo> info) {
    // "default" names the featured city, where the run is loaded; only a challenge of no city plays from the menu.
    if (_challengeInstance->TargetCity.empty() && _challengeInstance->Default) {
        NavigateToMainMenu();
        return;
    }
    SceneLoadingChallenge::LoadChallenge(_challengeInstance, std::move(info));
}

void ChallengeTravelWidget::NavigateToMainMenu() {
    NavigationManager& navigation = NavigationManager::Instance();
    // Views still open or queued are cleared first, so the main menu does not end up on top of the
    // popup that started this.
    navigation.ClearAll();
    navigation.QueueNavigation(ViewConfigIds::UiMainMenuView);
}

void ChallengeTravelWidget::HandleTryPurchaseAccess() {
    // The state is tested again here, so a tap that still arrives while access cannot be bought
    // spends nothing.
    if (_state == AccessState::PurchaseAccessNotAvailable || !_challengeInstance) return;
    if (_participationCost && !_participationCost->IsFreeAccess()) {
        Challenges().PurchaseChallengeAccess(*_challengeInstance, _participationCost->Cost,
                                             _participationCost->Duration);
    }
    // The new state is read from the manager, not assumed. If the purchase did not go through, the
    // purchase button is simply drawn again; if it did, the travel button takes its place.
    UpdateVisuals(Challenges().GetAccessState(_challengeInstance.Get()));
}

void ChallengeTravelWidget::HandleTooltip() {
    if (!_challengeInstance) return;
    // The state is asked for afresh, since the gate may have opened between the last redraw and
    // this tap.
    _state = Challenges().GetAccessState(_challengeInstance.Get());
    std::string key = TooltipClaimStage;
    // The claim text is the fallback. It gives way only when the stage is gated and no reward is
    // waiting: to TooltipGatedStage if the next group is accessible, or to TooltipGatedAccessStage
    // if it is not.
    if (_state == AccessState::Gated && !_challengeInstance->HasUnclaimedReward()) {
        key = _challengeInstance->GetNextGroupAccess() ? TooltipGatedStage : TooltipGatedAccessStage;
    }
    auto data = MakeShared<GenericTooltipData>();
    data->LocalizedText = [key] { return Translate(key); };
    data->Anchor = TooltipArrowAnchor::BottomCenter;
    TooltipManager& tooltips = AppManagers::Tooltips();
    // Another tap would stack a second tooltip on the first, and only the newest id is kept, so the older one
    // could never be hidden when the widget goes.
    if (_tooltipInstanceId > 0) tooltips.HideTooltip(_tooltipInstanceId);
    // When no tooltip could be shown the id becomes 0, which the checks for an id above 0 read as
    // nothing to hide.
    _tooltipInstanceId =
        tooltips.ForceShowTooltip(TooltipIdentifier::GenericDismissable, _anchorPoint, _tooltipContainer, data)
            .value_or(0);
}

// Removes the click handlers and leaves the buttons as they look. They answer taps again after the
// next UpdateVisuals.
void ChallengeTravelWidget::Dismiss() {
    for (const Ref<BrantelButton>& button : {_freeTravelButton, _travelButton, _purchaseButton, _disabledButton}) {
        if (button) button->OnClick.RemoveAll(this);
    }
}

void ChallengeTravelWidget::OnDestroyed() {
    Dismiss();
    // The managers may already be gone when the widget is destroyed, for instance while the app
    // closes, so they are asked for only if they still exist.
    if (_tooltipInstanceId > 0 && AppManagers::HasInstance()) AppManagers::Tooltips().HideTooltip(_tooltipInstanceId);
    _tooltipInstanceId = 0;
}

// The next stage.

void NextStageWidget::Initialize(Shared<ChallengeInstanceData> instance, std::function<void()> onSkipStage) {
    _challengeInstance = std::move(instance);
    _onSkipStage = std::move(onSkipStage);
    // The baseline for OnChallengeGroupUpdated, which reacts when the instance's group id climbs
    // above this value.
    _lastSeenGroup = _challengeInstance ? _challengeInstance->LastSeenGroupId : 0;
    _completed->SetActive(false);
    _timeGated->SetActive(false);
    _accessGated->SetActive(false);
    _nextStageIndicator->GetObject().SetActive(false);
    if (!_challengeInstance || CheckEventCompleted()) return;
    CheckGate();

    // Initialize can run more than once on the same widget. Dropping the old handlers first keeps
    // one event from being handled twice.
    Unsubscribe();
    ChallengeManager& challenges = Challenges();
    challenges.OnChallengeUpdated.Add(this, &NextStageWidget::OnChallengeUpdated);
    challenges.OnChallengeGroupUpdated.Add(this, &NextStageWidget::OnChallengeGroupUpdated);
    _purchaseButton->OnClick.Add(this, &NextStageWidget::HandlePurchaseClick);
    _missionsButton->OnClick.Add(this, &NextStageWidget::HandleMissionsClick);
    _adsButton->OnWatchedAdSuccess.Add(this, &NextStageWidget::HandleAdSuccess);
    _subscribed = true;
    // The missions shortcut is offered only while the main menu view is active.
    _missionsButton->GetObject().SetActive(NavigationManager::Instance().HasViewActive(ViewConfigIds::UiMainMenuView));
}

void NextStageWidget::Unsubscribe() {
    // The flag makes a repeated call harmless: both Initialize and OnDestroyed call this, whether
    // or not anything was subscribed.
    if (!_subscribed) return;
    _subscribed = false;
    if (AppManagers::HasInstance()) {
        Challenges().OnChallengeUpdated.RemoveAll(this);
        Challenges().OnChallengeGroupUpdated.RemoveAll(this);
    }
    if (_purchaseButton) _purchaseButton->OnClick.RemoveAll(this);
    if (_missionsButton) _missionsButton->OnClick.RemoveAll(this);
    if (_adsButton) _adsButton->OnWatchedAdSuccess.RemoveAll(this);
}

void NextStageWidget::OnDestroyed() {
    Unsubscribe();
    _nextStageSequence.Kill();
}

// Shows the completed panel as a side effect when it returns true; callers then skip the gate. It
// needs a non-null instance.
bool NextStageWidget::CheckEventCompleted() {
    if (!_challengeInstance->IsCompleteAndClaimed()) return false;
    _completed->SetActive(true);
    return true;
}

// Shows at most one gate. A missing access requirement takes precedence over the waiting time, and
// with access granted and no time left neither panel is shown.
void NextStageWidget::CheckGate() {
    const AccessState state = Challenges().GetAccessState(_challengeInstance.Get());
    if (state != AccessState::Gated && state != AccessState::FreeAccess) return;
    // The gate concerns the step to the next stage, so it stays hidden while the player is still
    // working on the current one.
    if (!_challengeInstance->IsGroupCompleted(_challengeInstance->LastSeenGroupId)) return;
    _nextGroupAccess = _challengeInstance->GetNextGroupAccess();
    // One reading of the clock serves both values, so they agree: at 10:00 with two hours
    // remaining, the end time is 12:00.
    const DateTime now = Now();
    _timeSpan = _challengeInstance->GetNextGroupRemainingTime(now);
    _endTime = now + _timeSpan;
    if (!_nextGroupAccess) {
        _accessGated->SetActive(true);
        UpdateAccessVisuals();
    } else if (_timeSpan > TimeSpan()) {
        _timeGated->SetActive(true);
        UpdateTimedVisuals();
    }
}

void NextStageWidget::UpdateAccessVisuals() {
    // Stays at 1 when the challenge has no requirements.
    int multiplier = 1;
    if (const Shared<ChallengeRequirements>& requirements = _challengeInstance->Requirements) {
        requirements->Populate();
        // The id of the next group is the last seen one plus 1, and its displayed number is one
        // more again. With LastSeenGroupId 0, the multiplier is looked up for group 1 and the text
        // says stage 2.
        multiplier = requirements->GetRequiredMultiplier(_challengeInstance->LastSeenGroupId + 1);
    }
    BindFormatted(_stageAccessGatesText, StageLockedKey,
                  {Number(multiplier), Number(_challengeInstance->LastSeenGroupId + 2)});
}

void NextStageWidget::UpdateTimedVisuals() {
    _timeUpdater->Init(_endTime);
    BindFormatted(
        _stageLockedTimeReadyIn, StageReadyKey,
        {Number(_challengeInstance->LastSeenGroupId + 2), Number(_challengeInstance->GetHighestGroupId() + 1)});
    std::optional<Currency> price;
    Shared<AdPlacementData> placement;
    // Fills the price and the ad placement, and either may come back unset. Each governs its own
    // button, so a stage can be skippable by currency, by ad, by both or by neither.
    Challenges().GetStageSkipData(*_challengeInstance, price, placement);
    _purchaseButton->GetObject().SetActive(price.has_value());
    if (price) _priceDisplay->SetPrice(*price);
    _adsButton->GetObject().SetActive(placement != nullptr);
    if (placement) _adsButton->Initialize(placement, Ads::RequestType::Single);
}

void NextStageWidget::OnUpdate() {
    // The timer is set to the same end time again on each update while the time gate is switched
    // on; _endTime itself changes only in CheckGate.
    if (_timeGated && _timeGated->IsActiveSelf()) _timeUpdater->Init(_endTime);
}

void NextStageWidget::HandlePurchaseClick() {
    if (!_challengeInstance) return;
    std::optional<Currency> price;
    Shared<AdPlacementData> placement;
    // The price is fetched again at the tap, not taken from the display, so the purchase uses the
    // current offer. If there is none any more, nothing happens.
    Challenges().GetStageSkipData(*_challengeInstance, price, placement);
    if (!price) return;
    // The result can arrive after this widget has been destroyed, so the callback goes through a
    // Ref and tests it before use.
    Challenges().SkipStage(*price, [self = Ref<NextStageWidget>(this)](const PurchaseEventData& result) {
        if (self) self->OnPurchaseCompleted(result);
    });
}

// Success closes the time gate and asks the manager to raise the group; the indicator waits for
// the group event. A lack of funds opens the currency prompt with the missing amount. Any other
// status leaves the gate as it is.
void NextStageWidget::OnPurchaseCompleted(const PurchaseEventData& result) {
    if (result.Status == PurchaseStatus::Success) {
        _timeGated->SetActive(false);
        Challenges().TryIncreaseChallengeGroup(_challengeInstance);
    } else if (result.Status == PurchaseStatus::InsufficientFunds) {
        const Ref<NotEnoughCurrencySystem> notEnough = GetSystem<NotEnoughCurrencySystem>();
        if (!notEnough) return;
        notEnough->Show(
            result.MissingCurrency.CurrencyType, result.MissingCurrency.Value,
            [](bool) {
                // The system is looked up again when the prompt answers, because it may no longer
                // be there by then.
                if (const Ref<NotEnoughCurrencySystem> system = GetSystem<NotEnoughCurrencySystem>()) {
                    system->Dismiss(true, false);
                }
            },
            true);
    }
}

void NextStageWidget::HandleAdSuccess() {
    _timeGated->SetActive(false);
    Challenges().TryIncreaseChallengeGroup(_challengeInstance);
}

void NextStageWidget::HandleMissionsClick() {
    GameShortcut::Open(ShortcutLocation::Missions);
}

void NextStageWidget::OnChallengeUpdated(const ChallengeUpdateData& data) {
    // The event covers all challenges, so updates for other ids are dropped.
    if (!_challengeInstance || data.ChallengeID != _challengeInstance->ChallengeID) return;
    if (!CheckEventCompleted()) CheckGate();
}

void NextStageWidget::OnChallengeGroupUpdated(const Shared<ChallengeInstanceData>& /*instance*/) {
    // The event's own instance is ignored; what counts is whether the group id of this widget's
    // instance rose. With _lastSeenGroup at 1, an event that finds 1 is ignored, and one that
    // finds 2 plays the indicator once.
    if (!_challengeInstance || _challengeInstance->LastSeenGroupId <= _lastSeenGroup) return;
    _lastSeenGroup = _challengeInstance->LastSeenGroupId;
    ProceedToNextGroup();
}

void NextStageWidget::ProceedToNextGroup() {
    _accessGated->SetActive(false);
    _timeGated->SetActive(false);
    // Kept so that Deactivate can put the indicator back after the move; otherwise the next run
    // would start from the target.
    _nextStageStartPos = _nextStageIndicator->GetTransform().Position();
    // One is added here, not two as in the gate texts, because LastSeenGroupId has already
    // advanced: a step from group 0 to group 1 announces stage 2.
    BindFormatted(_nextStageIndicatorLabel, StageKey, {Number(_challengeInstance->LastSeenGroupId + 1)});
    _nextStageIndicator->SetAlpha(1);
    _nextStageIndicator->GetObject().SetActive(true);
    _nextStageSequence.Kill();
    _nextStageSequence = TweenSequence::Start(this);
    // The move and the fade run side by side, and Deactivate follows when both are done. Unscaled
    // time keeps them running while the game's time scale is zero.
    _nextStageSequence.Append(MoveIndicatorUp()).Join(FadeIndicator()).AppendCallback([this] { Deactivate(); });
    _nextStageSequence.SetUnscaled();
    // The owner is told at once, without waiting for the animation to end.
    if (_onSkipStage) _onSkipStage();
}

Tween NextStageWidget::MoveIndicatorUp() {
    return Tweens::Move(Ref<Transform>(&_nextStageIndicator->GetTransform()), _animationTarget->Position(),
                        _animationLength)
        .SetDelay(_animationDelay)
        .SetEase(_moveAnimationCurve)
        .SetUnscaled();
}

Tween NextStageWidget::FadeIndicator() {
    return Tweens::Fade(_nextStageIndicator, 0.0f, _animationLength)
        .SetDelay(_animationDelay)
        .SetEase(_fadeAnimationCurve)
        .SetUnscaled();
}

void NextStageWidget::Deactivate() {
    _nextStageSequence.Kill();
    _nextStageSequence = {};
    _nextStageIndicator->GetObject().SetActive(false);
    // The position is restored here, but the alpha stays faded; ProceedToNextGroup sets it back to
    // 1 before the next run.
    _nextStageIndicator->GetTransform().SetPosition(_nextStageStartPos);
}

// The stages' rewards.

void StagesIndicatorWidget::Initialize(Shared<ChallengeInstanceData> instance, bool showImage) {
    _challengeInstance = std::move(instance);
    _showImage = showImage;
    // A highest group id of 0 means a single stage, so there is no progress to describe and the
    // widget hides.
    if (!_challengeInstance || _challengeInstance->GetHighestGroupId() == 0) {
        GetObject().SetActive(false);
        return;
    }
    GetObject().SetActive(true);
    UpdateVisuals();
}

void StagesIndicatorWidget::UpdateVisuals() {
    if (!_challengeInstance) return;
    ChallengeManager& challenges = Challenges();
    const Shared<ChallengeUIData> ui = challenges.GetChallengeUIData(_challengeInstance->ChallengeID);
    const std::vector<StagedRewardGroup> rewards = challenges.GetNonConsumeableStageRewards(*_challengeInstance);
    // UI data may be missing; the image name is then empty, which SetImage treats as having no
    // picture.
    SetImage(rewards, ui ? ui->StagesImage : std::string());
    SetLabel(rewards);
}

void StagesIndicatorWidget::SetImage(const std::vector<StagedRewardGroup>& rewards, const std::string& stagesImage) {
    if (rewards.empty()) {
        const bool shown = _showImage && !stagesImage.empty();
        _imageRoot->SetActive(shown);
        if (shown) _imageLoader->Request(stagesImage);
        return;
    }
    // Where there are several rewards, the last one decides the picture.
    const StagedRewardGroup& last = rewards.back();
    if (!last.Reward || !_showImage) {
        _imageRoot->SetActive(false);
        return;
    }
    // The challenge's own picture is preferred for a character, a board or a reward marked
    // WasAvailable. Other rewards, and challenges without such a picture, fall through to a
    // generic icon.
    if (!stagesImage.empty() && (last.WasAvailable || last.Reward->IsCharacter() || last.Reward->IsBoard())) {
        _imageRoot->SetActive(true);
        _imageLoader->Request(stagesImage);
        return;
    }
    _imageRoot->SetActive(false);
    Shared<Sprite> icon;
    if (const Ref<UIItemVisualsSystem> visuals = GetSystem<UIItemVisualsSystem>()) {
        // A currency icon depends on the amount as well as the type; other rewards are looked up
        // by type alone.
        icon = last.Reward->Type == RewardType::Currency
                   ? visuals->GetCurrencyPackIcon(last.Reward->GetCurrencyType(), last.Reward->Value)
                   : visuals->GetRewardIcon(last.Reward->Type);
    }
    _otherImage->GetObject().SetActive(icon != nullptr);
    if (icon) _otherImage->SetSprite(icon);
}

void StagesIndicatorWidget::SetLabel(const std::vector<StagedRewardGroup>& rewards) {
    const bool owned = _challengeInstance && _challengeInstance->IsCompleteAndClaimed();
    const auto name = [](const StagedRewardGroup& group) {
        return group.Reward ? RewardsManager::GetLocalizedRewardName(*group.Reward) : std::string();
    };
    // There are texts for exactly one and exactly two rewards. None at all, or three and more, get
    // the generic text, whether or not the challenge is already complete.
    if (rewards.size() == 2) {
        if (owned) {
            SetLabelText(OwnedDoubleKey, {name(rewards[0]), name(rewards[1])});
        } else {
            // The order must match the placeholders of the key: both stage numbers first, then
            // both names. Rewards at stages 2 and 5 give 2, 5, first name, second name.
            SetLabelText(CompleteStagesDoubleKey, {Number(rewards[0].StageNumber()), Number(rewards[1].StageNumber()),
                                                   name(rewards[0]), name(rewards[1])});
        }
    } else if (rewards.size() == 1) {
        if (owned) {
            SetLabelText(OwnedSingleKey, {name(rewards[0])});
        } else {
            SetLabelText(CompleteStagesSingleKey, {Number(rewards[0].StageNumber()), name(rewards[0])});
        }
    } else {
        SetLabelText(CompleteStagesGenericReward, {});
    }
}

void StagesIndicatorWidget::SetLabelText(std::string key, std::vector<std::string> arguments) {
    BindFormatted(_label, std::move(key), std::vector<FormatArg>(arguments.begin(), arguments.end()));
}

// The cost area.

void ChallengeCostWidget::OnCreated() {
    // Subscribed for the widget's whole life, not per Initialize, so showing another challenge
    // adds no second handler.
    Challenges().OnChallengeRefreshedByEvents.Add(this, &ChallengeCostWidget::OnChallengeCleared);
}

void ChallengeCostWidget::OnDestroyed() {
    if (AppManagers::HasInstance()) {
        Challenges().OnChallengeRefreshedByEvents.Remove(this, &ChallengeCostWidget::OnChallengeCleared);
    }
}

void ChallengeCostWidget::Initialize(Shared<ChallengeInstanceData> instance, AccessState state, bool accessEnabled) {
    _challengeInstance = std::move(instance);
    _participationCost = _challengeInstance ? _challengeInstance->ParticipationCost : nullptr;
    _accessEnabled = accessEnabled;
    // Both child widgets must hold the new instance before UpdateVisuals below draws them;
    // otherwise they would show the previous challenge.
    _travelWidget->Initialize(_challengeInstance, false, ViewConfigIds::UiGenericChallengePopupView);
    _stagesIndicatorWidget->Initialize(_challengeInstance, true);
    UpdateVisuals(state);
}

void ChallengeCostWidget::UpdateVisuals(AccessState state) {
    // None hides the whole area and returns before the children are touched.
    if (state == AccessState::None) {
        GetObject().SetActive(false);
        return;
    }
    GetObject().SetActive(true);
    if (_accessEnabled) {
        _travelWidget->UpdateVisuals(state);
    } else {
        // Without access enabled just the travel part disappears; the stage rewards and the ticket
        // count are still refreshed.
        _travelWidget->GetObject().SetActive(false);
    }
    _stagesIndicatorWidget->UpdateVisuals();
    UpdateTicketsInventory();
}

void ChallengeCostWidget::UpdateTicketsInventory() {
    // The ticket balance is shown only when entry is paid in tickets. For another currency, or no
    // cost at all, its root is hidden and the wallet is not read.
    const bool tickets = _participationCost && _participationCost->Cost.CurrencyType == CurrencyType::Tickets;
    _ticketsInventoryRoot->SetActive(tickets);
    if (!tickets) return;
    const WalletModel& wallet = *AppManagers::Profiles().Current()->Wallet;
    _inventoryText->SetText(LocalizationExtensions::ToFormattedNumber(wallet.GetCurrency(CurrencyType::Tickets)));
}

void ChallengeCostWidget::OnChallengeCleared() {
    if (!_challengeInstance) return;
    Shared<ChallengeInstanceData> instance;
    // The event does not say which challenge went away, so the manager is asked. While ours is
    // still found, nothing changes.
    if (Challenges().TryGetChallenge(_challengeInstance->ChallengeID, instance)) return;
    // Cleared so that a later UpdateVisuals cannot bring the travel button back for a challenge
    // that is gone; the next Initialize sets it anew.
    _accessEnabled = false;
    UpdateVisuals(AccessState::None);
}

}  // namespace Brantel::Vovezur
