/*
 * Shows the parts of the bar that the element flags ask for and keeps the multiplier label, its
 * fly-to animation and the event coins in step with the game. Show looks up systems and subscribes
 * once, then applies the flags; Hide undoes this. A gain in the multiplier goes through
 * PlayFlyToAnimation to the icon, whose done event comes back to HandleFlyToAnimationDone for the
 * pop, the new label and the waiting callback. The event coins follow the flags or a temporary
 * request, whichever wants them shown.
 */
#include "meta/widgets/top_menu_bar.h"

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "core/localization/localized_texts.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/reward_view_system.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/widgets/event_coins_mini_bar.h"
#include "meta/widgets/multiplier_icon.h"
#include "platform/animation/animator.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "profile/profile_manager.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/scoring/core_run_multiplier.h"
#include "ui/tooltips/tooltip_kind.h"
#include "ui/tooltips/tooltip_manager.h"

namespace Brantel::Vovezur {

namespace {

// True if the two share at least one bit, whereas IsVisible wants every bit of its value. With
// elements 1 and a flag of 3, Has is true and IsVisible false; with a flag of 0, Has is false and
// IsVisible true.
bool Has(TopBarElementsVisibility elements, TopBarElementsVisibility flag) {
    return (static_cast<int>(elements) & static_cast<int>(flag)) != 0;
}

}  // namespace

DESCRIBE(TopMenuBar) {
    FIELD(_cameras);
    FIELD(_canvases);
    FIELD(_currenciesGroup);
    FIELD(_multiplierGroup);
    FIELD(_settingsGroup);
    FIELD(_multiplierText);
    FIELD(_multiplierAnimator, OptionalReference());
    FIELD(_multiplierIcon, OptionalReference());
    FIELD(_eventCoinsMiniBar, OptionalReference());
    FIELD(_eventCoinsHomeRoot, OptionalReference());
    FIELD(_tooltipRoot, OptionalReference());
    FIELD(_enableEventCoins);
    METHOD(ShowMultiplierTip);
    METHOD(ShowCurrencyView);
}

DESCRIBE(MultiplierDisplayWidget) {
    FIELD(_multiplierText);
}

bool TopMenuBar::IsVisible(TopBarElementsVisibility elements, TopBarElementsVisibility value) {
    return (static_cast<int>(elements) & static_cast<int>(value)) == static_cast<int>(value);
}

// Whether the bar is up is its own flag, not whether it is active in the hierarchy: while a parent hides it, the
// bar would otherwise subscribe again at the next showing, and every gain would fly to it twice.
void TopMenuBar::Show(TopBarElementsVisibility elements) {
    if (!_shown) {
        _shown = true;
        GetObject().SetActive(true);
        _notEnoughCurrencySystem = GetSystem<NotEnoughCurrencySystem>();
        // Both lookups must come before Subscribe, which hooks the reward system only if it has
        // been found.
        _rewardViewSystem = GetSystem<RewardViewSystem>();
        RefreshMultiplierLabel();
        // Added here and not in Subscribe, yet Unsubscribe removes it along with the rest.
        EventProvider::Pop_Multiplier.AddListener(this, [this] { Pop(); });
        if (_eventCoinsMiniBar) _eventCoinsMiniBar->Init();
        Subscribe();
    }
    // Runs on each call, so Show on a bar that is already up only swaps its elements.
    Refresh(elements);
}

void TopMenuBar::Refresh(TopBarElementsVisibility elements) {
    _currentElements = elements;
    RefreshVisibleElements();
}

void TopMenuBar::Hide() {
    if (!_shown) return;
    _shown = false;
    // A flight that still waits for the end of the frame holds a plain pointer to this bar and
    // must not start once the bar is down.
    StopAllRoutines();
    Unsubscribe();
    GetObject().SetActive(false);
    // The exchange empties the id as it hands it over, so a later Hide or tip does not use the id
    // of a closed tooltip.
    if (_tooltipInstanceId) AppManagers::Tooltips().HideTooltip(*std::exchange(_tooltipInstanceId, std::nullopt));
}

void TopMenuBar::Subscribe() {
    ScoreMultiplierManager& multiplier = AppManagers::ScoreMultiplier();
    // The event's arguments go straight into PlayFlyToAnimation, including the callback that
    // whoever raised it wants run at landing.
    multiplier.OnScoreMultiplierIncreased.Add(this, &TopMenuBar::PlayFlyToAnimation);
    multiplier.OnScoreMultiplierUpdated.Add(this, &TopMenuBar::RefreshMultiplierLabel);
    AppManagers::CoreRunner().RunMultiplier().OnReset.Add(this, &TopMenuBar::RefreshMultiplierLabel);
    AppManagers::Profiles().OnProfileMerged.Add(this, &TopMenuBar::RefreshMultiplierLabel);
    // The label needs no detail of the selection, so the lambda drops the argument and recomputes
    // from the managers.
    AppManagers::Characters().OnSelectedCharacterChanged.Add(this, [this](auto&&) { RefreshMultiplierLabel(); });
    AppManagers::Boards().OnSelectedBoardChanged.Add(this, [this](auto&&) { RefreshMultiplierLabel(); });
    if (_rewardViewSystem) _rewardViewSystem->OnLastRewardShown.Add(this, &TopMenuBar::TryFlyingMultiplierAnimation);
    if (_multiplierIcon) _multiplierIcon->OnAnimationDone.Add(this, &TopMenuBar::HandleFlyToAnimationDone);
}

// Must match Subscribe line by line, plus the pop listener from Show; a subscription missed here
// would be doubled at the next Show.
void TopMenuBar::Unsubscribe() {
    EventProvider::Pop_Multiplier.RemoveListeners(this);
    AppManagers::ScoreMultiplier().OnScoreMultiplierIncreased.RemoveAll(this);
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.RemoveAll(this);
    AppManagers::CoreRunner().RunMultiplier().OnReset.RemoveAll(this);
    AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
    AppManagers::Characters().OnSelectedCharacterChanged.RemoveAll(this);
    AppManagers::Boards().OnSelectedBoardChanged.RemoveAll(this);
    if (_rewardViewSystem) _rewardViewSystem->OnLastRewardShown.RemoveAll(this);
    if (_multiplierIcon) _multiplierIcon->OnAnimationDone.RemoveAll(this);
}

void TopMenuBar::RefreshVisibleElements() {
    if (_currenciesGroup) _currenciesGroup->SetActive(Has(_currentElements, TopBarElementsVisibility::ShowCurrencies));
    if (_multiplierGroup) _multiplierGroup->SetActive(Has(_currentElements, TopBarElementsVisibility::ShowMultiplier));
    if (_settingsGroup) _settingsGroup->SetActive(Has(_currentElements, TopBarElementsVisibility::ShowSettings));
    // Either source is enough: with the flag unset but a temporary request standing, the coins
    // stay up through each refresh.
    ShowEventCoins(Has(_currentElements, TopBarElementsVisibility::ShowEventCoins) || _temporaryShowEventCoins);
    // Comes after the group has been switched on, so a bonus that waited while the multiplier was
    // hidden flies to a visible icon.
    if (Has(_currentElements, TopBarElementsVisibility::ShowMultiplier)) TryFlyingMultiplierAnimation();
}

void TopMenuBar::RefreshMultiplierLabel() {
    const CoreRunnerManager& runner = AppManagers::CoreRunner();
    // During a run the label shows the run's total, otherwise the base sum; a value of 30 goes
    // through the format as x30.
    const int value = runner.IsInActiveRun() ? AppManagers::CoreRunner().RunMultiplier().TotalValue()
                                             : AppManagers::ScoreMultiplier().BaseMultiplierSum();
    if (_multiplierText) _multiplierText->SetValue(value, MultiplierDisplayWidget::kMultiplierDisplayFormat);
}

void TopMenuBar::TryFlyingMultiplierAnimation() {
    // Leaves before the bonus is fetched, so the bonus keeps until the multiplier is on show.
    if (!Has(_currentElements, TopBarElementsVisibility::ShowMultiplier)) {
        RefreshMultiplierLabel();
        return;
    }
    int amount = 0;
    ScoreMultiplierType type{};
    // This call also resets the bonus, so one gain is not flown again by the next refresh or
    // reward event.
    AppManagers::ScoreMultiplier().GetAndResetTemporaryBonus(amount, type);
    if (amount <= 0) return;
    // The bar, type and amount are passed as parameters, not captured: a coroutine copies its
    // parameters into its frame, while captures would live in the temporary lambda, which is gone
    // by the time the routine resumes.
    StartRoutine([](TopMenuBar* bar, ScoreMultiplierType type, int amount) -> Routine {
        co_await Wait::EndOfFrame();
        bar->PlayFlyToAnimation(type, amount, nullptr);
    }(this, type, amount));
}

void TopMenuBar::PlayFlyToAnimation(ScoreMultiplierType type, int amount, Listener<> callback) {
    if (amount <= 0) return;
    // Without an icon nothing would ever land, and the feedback queue that waits for it would stall; so the callback
    // runs at once.
    if (!_multiplierIcon) {
        RefreshMultiplierLabel();
        if (callback) callback();
        return;
    }
    // Stored before the trigger, so that HandleFlyToAnimationDone finds it even if the animation
    // ends at once.
    _pendingAnimationCallback = std::move(callback);
    _multiplierIcon->TriggerFlyToAnimation(amount, type);
}

void TopMenuBar::HandleFlyToAnimationDone() {
    Pop();
    RefreshMultiplierLabel();
    // The slot is emptied before the call, so a callback that starts another flight can store its
    // own without having it wiped here.
    if (const Listener<> callback = std::exchange(_pendingAnimationCallback, nullptr)) callback();
}

void TopMenuBar::Pop() {
    if (_multiplierAnimator) _multiplierAnimator->SetTrigger("Pop");
}

void TopMenuBar::ShowEventCoins(bool show) {
    // With event coins disabled the mini bar is left as it is, not hidden.
    if (!_enableEventCoins || !_eventCoinsMiniBar) return;
    if (show) {
        _eventCoinsMiniBar->ShowImmediate();
    } else {
        _eventCoinsMiniBar->Hide();
    }
}

void TopMenuBar::ShowEventCoinsTemporary(bool show, Ref<RectTransform> root, bool immediate) {
    if (!_enableEventCoins || !_eventCoinsMiniBar) return;
    const Ref<RectTransform> target = root ? root : _eventCoinsHomeRoot;
    // Reparents only on a real change of parent; with neither a root nor a home the mini bar stays
    // where it is.
    if (target && _eventCoinsMiniBar->GetTransform().Parent() != target) _eventCoinsMiniBar->SetParent(target);
    if (!immediate) {
        // The temporary flag keeps its old value here, so the next RefreshVisibleElements decides
        // by that and not by `show`.
        _eventCoinsMiniBar->UpdateVisibility(show);
        return;
    }
    _temporaryShowEventCoins = show;
    RefreshVisibleElements();
}

void TopMenuBar::ShowMultiplierTip() {
    if (!_multiplierIcon) return;
    // A second tap would stack a second tip over the first, and the first, its id forgotten, would stay up after
    // the bar hides.
    if (_tooltipInstanceId) AppManagers::Tooltips().HideTooltip(*_tooltipInstanceId);
    // Without a root of its own the tip goes under the bar's object.
    const Ref<SceneObject> container = _tooltipRoot ? _tooltipRoot : Ref<SceneObject>(&GetObject());
    _tooltipInstanceId = AppManagers::Tooltips().ForceShowTooltip(
        TooltipIdentifier::ScoreMultiplier, &_multiplierIcon->GetObject(), container, MakeShared<TooltipData>());
}

void TopMenuBar::ShowCurrencyView() {
    // A bar that came up before the shared scene had registered its systems would otherwise leave the hoverboards'
    // counter dead until the bar is hidden and shown again.
    if (!_notEnoughCurrencySystem) _notEnoughCurrencySystem = GetSystem<NotEnoughCurrencySystem>();
    if (_notEnoughCurrencySystem) _notEnoughCurrencySystem->Show(CurrencyType::Hoverboards, nullptr, true);
}

// Gives the cameras consecutive depths in list order and returns how many it used. From depth 10,
// three cameras get 10, 11 and 12, and the result 3 tells the caller that 13 is the next free one.
// The list must hold no empty entry.
int TopMenuBar::SetRenderingDepth(int depth) {
    for (const Ref<Camera>& camera : _cameras) {
        camera->SetDepth(static_cast<float>(depth++));
    }
    return static_cast<int>(_cameras.size());
}

void MultiplierDisplayWidget::SetMultiplier(int multiplier) {
    _multiplierText->SetValue(multiplier, kMultiplierDisplayFormat);
}

namespace {

// Constructed during static initialization; its identifier must stay the one that
// ShowMultiplierTip passes.
const TooltipKind kScoreMultiplierTooltip(TooltipIdentifier::ScoreMultiplier, "multiplier_tooltip");

}  // namespace

}  // namespace Brantel::Vovezur
