/*
 * Shows the season's tiers as a ladder in a recycled list, with the panel itself as the list's
 * provider. Enabling it subscribes to the view and the season manager, prepares the unlock
 * animation and fills the list. The open sequence then greets a new season, plays the unlocks or
 * scrolls to a tier; the first time, it waits until the view is fully shown. Claims and unlocks
 * set a dirty flag, which the next update turns into one refresh. Taps on tiers end in a claim or
 * in a tooltip, of which the panel keeps one at a time.
 */
#include "meta/events/season_hunt/screens/season_hunt_panel.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_native_store_manager.h"
#include "app/services/app_time.h"
#include "meta/events/season_hunt/screens/season_hunt_progress_widget.h"
#include "meta/events/season_hunt/screens/season_hunt_top_banner.h"
#include "meta/events/season_hunt/screens/season_hunt_unlock_tier_sequence.h"
#include "meta/events/season_hunt/screens/skip_season_tier_popup.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "platform/animation/tween.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/curve.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/tooltips/generic_tooltips.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/translate.h"
#include "ui/widgets/lists/scroll_list_snapping.h"
#include "ui/widgets/timers/time_formatter.h"

namespace Brantel::Vovezur {

DESCRIBE(SeasonHuntPanel) {
    FIELD(_topBanner);
    FIELD(_expiredOverlay);
    FIELD(_noDataOverlay);
    FIELD(_infoButton);
    FIELD(_list);
    FIELD(_scrollSnapping, OptionalReference());
    FIELD(_listRoot);
    FIELD(_firstTierTemplate, OptionalReference());
    FIELD(_tierTemplate);
    FIELD(_lastTierTemplate, OptionalReference());
    FIELD(_repeatingTierTemplate, OptionalReference());
    FIELD(_unlockSequence, OptionalReference());
    FIELD(_renderCamera, OptionalReference());
    FIELD(_renderModelsRoot, OptionalReference());
    METHOD(OpenInfo);
    METHOD(DownloadUpdate);
    METHOD(OnProgressWidgetClicked);
}

namespace {

SeasonHuntManager& Seasons() {
    return AppManagers::SeasonHunt();
}

DateTime Now() {
    return AppCore::Time().UTCTime();
}

}  // namespace

// The ladder.

void SeasonHuntPanel::OnEnabled() {
    TabbedPanel::OnEnabled();
    _view = GetObject().GetComponentInParent<Slice>();
    if (_view) {
        _view->OnPrepareShow.Add(this, &SeasonHuntPanel::OnPrepareShow);
        _view->OnViewFullyShown.Add(this, &SeasonHuntPanel::OnViewFullyShown);
    }
    SeasonHuntManager& seasons = Seasons();
    // Comes before the subscription, so a refresh event raised by this call does not reach
    // OnSeasonRefreshed while the panel is still being set up.
    seasons.Refresh();
    seasons.OnSeasonHuntRefreshed.Add(this, &SeasonHuntPanel::OnSeasonRefreshed);
    seasons.OnCurrentTierSkipped.Add(this, [this](const Shared<SeasonHuntTier>&, const Currency&) {
        // The dirty flag redraws the ladder on the next update. The animation is merely prepared
        // here; RunOpenSequence is what plays it.
        _dirty = true;
        PrepareUnlockAnimation();
    });
    // Tokens can arrive while the ladder stands, from a reward shown over it; without this the tiers they unlock
    // would stay drawn locked, with no claim, until the panel is opened again.
    seasons.OnSeasonHuntRewardUnlocked.Add(this, [this](const Shared<SeasonHuntTier>&) { _dirty = true; });
    _season = seasons.CurrentSeasonHunt();
    // BuildElement hands each widget it builds to the installed sequence, so the sequence is
    // prepared before the list is filled.
    PrepareUnlockAnimation();
    _list->SetProvider(Ref<IRecycleScrollingProvider>(this));
    Repopulate();
    // On the first enabling this is left to OnViewFullyShown; once that has run, enabling starts
    // the sequence directly.
    if (_hasBeenShown) RunOpenSequence();
}

void SeasonHuntPanel::OnPrepareShow() {
    if (_view) {
        if (Shared<SeasonHuntPanelStateInfo> info = _view->FindStateInfo<SeasonHuntPanelStateInfo>()) {
            _stateInfo = std::move(info);
        }
    }
}

void SeasonHuntPanel::OnViewFullyShown() {
    _waitingForPopup = false;
    RunOpenSequence();
    _hasBeenShown = true;
}

void SeasonHuntPanel::PrepareUnlockAnimation() {
    if (!_unlockSequence || !_season || !_season->Data) return;
    const int previous = Seasons().GetLastUnlockedSeasonTierSeen();
    const int target = _season->CurrentTierIndex();
    // With tier 2 last seen and tier 4 current, the sequence is prepared from 2 to 4. With 4
    // already seen there is nothing to play, and a target of 0 or 1 gets no animation either.
    if (previous < target && target > 1) _unlockSequence->PrepareSequence(previous, target, _season->ReachedTimeGate());
}

void SeasonHuntPanel::RunOpenSequence() {
    if (!_season || !_season->Data || _waitingForPopup) return;
    SeasonHuntManager& seasons = Seasons();
    if (seasons.ShouldShowNewSeasonHuntPopup()) {
        // The ladder waits under the greeting, and scrolls over its whole length once the greeting has gone.
        seasons.NewSeasonHuntPopupShown();
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiNewSeasonHuntPopupView);
        // Holds back any further run, such as one from enabling the panel again, until
        // OnViewFullyShown clears the flag and starts the sequence anew.
        _waitingForPopup = true;
        if (_unlockSequence) _unlockSequence->PrepareFirstTimeScroll(*this);
        return;
    }
    if (!_unlockSequence || !_unlockSequence->HasAnimationToPlay()) {
        const auto [tier, immediate] = AutoScrollTarget();
        ScrollToTier(tier, immediate);
        return;
    }
    const Shared<SeasonHuntTier> last = _season->LastUnlockedTier();
    _unlockSequence->SetUnlockText(last && last->IsRepeatingTier);
    // Marked before the animation plays, so leaving midway does not replay it: the next
    // PrepareUnlockAnimation finds the last seen tier level with the current one.
    seasons.MarkUnlockedSeasonTierAsSeen(_season->CurrentTierIndex());
    _list->RefreshElements();
    _unlockSequence->PlayAnimations(*this);
}

void SeasonHuntPanel::OnDisabled() {
    // Handlers are added on every enabling, so each must come off here, or the next enabling would
    // leave them registered twice.
    if (_view) {
        _view->OnPrepareShow.RemoveAll(this);
        _view->OnViewFullyShown.RemoveAll(this);
    }
    if (AppManagers::HasInstance()) {
        SeasonHuntManager& seasons = Seasons();
        seasons.OnSeasonHuntRefreshed.RemoveAll(this);
        seasons.OnCurrentTierSkipped.RemoveAll(this);
        seasons.OnSeasonHuntRewardUnlocked.RemoveAll(this);
    }
    HideTooltip();
}

void SeasonHuntPanel::OnSeasonRefreshed() {
    if (!_season) return;
    _season = Seasons().CurrentSeasonHunt();
    Repopulate();
}

void SeasonHuntPanel::Repopulate() {
    const bool hasData = _season && _season->Data;
    _noDataOverlay->SetActive(!hasData);
    _infoButton->SetActive(hasData);
    // Cleared first, so that a season following an expired one does not keep its overlay.
    _expiredOverlay->SetActive(false);
    if (!hasData) {
        _list->CleanupElements(true);
        return;
    }
    // The list asks this panel for its rows and tiers, which come from the season, so the season
    // is refreshed before the list is told of new data.
    _season->Refresh();
    _list->NotifyNewData(true);
    _topBanner->SetData(_season);
    if (_season->IsExpired()) {
        _expiredOverlay->SetActive(true);
        _topBanner->ShowExpired();
    }
}

void SeasonHuntPanel::OnUpdate() {
    // An expired season is no longer redrawn or timed here; Repopulate has already put up its
    // overlay.
    if (!_season || _season->IsExpired()) return;
    // Several claims or unlocks between two updates cost one refresh. The flag is cleared before
    // the work, so one set during the refresh is kept for the next update.
    if (std::exchange(_dirty, false)) {
        _season->Refresh();
        _topBanner->Refresh();
        _list->RefreshElements();
    }
    _topBanner->UpdateTimer();
}

// Gives the tier and whether to jump there. A requested tier comes first, then a requested reward,
// both scrolled to; then the next claimable tier and last the one before the current, both jumped
// to.
std::pair<int, bool> SeasonHuntPanel::AutoScrollTarget() {
    const int tiers = _season ? static_cast<int>(_season->Tiers.size()) : 0;
    // An index outside the ladder is passed over: with 30 tiers, 0 to 29 are accepted and 30 falls
    // through to the next choice.
    if (_stateInfo && _stateInfo->AutoScrollTier >= 0 && _stateInfo->AutoScrollTier < tiers) {
        return {_stateInfo->AutoScrollTier, false};
    }
    if (_stateInfo && _stateInfo->AutoScrollReward && _season) {
        for (const Shared<SeasonHuntTier>& tier : _season->Tiers) {
            // The reward is compared with the first of each tier's main rewards, so a tier without
            // any is skipped before front() is called.
            if (!tier->MainRewardData || tier->MainRewardData->TierRewards.empty()) continue;
            const Shared<RewardWithFallback>& first = tier->MainRewardData->TierRewards.front();
            if (first && first->Reward == _stateInfo->AutoScrollReward) {
                // The request is used up once found, so a later call does not return to the same
                // reward.
                _stateInfo->AutoScrollReward = nullptr;
                return {tier->TierIndex, false};
            }
        }
    }
    if (!_season || !_season->Data) return {0, true};
    if (_season->NextClaimableTier) return {_season->NextClaimableTier->TierIndex, true};
    // A current tier of 5 gives 4, which keeps the tier before it in view; at 0 the maximum holds
    // the result at 0.
    return {std::max(0, _season->CurrentTierIndex() - 1), true};
}

void SeasonHuntPanel::ScrollToTier(int tierIndex, bool immediate) {
    // An ended season jumps.
    const bool snap = immediate || !_season || _season->IsExpired();
    ScrollToTierOver(tierIndex, snap ? 0 : ScrollListSnapping::kAutomaticDuration);
}

void SeasonHuntPanel::ScrollToTierOver(int tierIndex, float seconds, const KeyframeCurve* ease) {
    if (!_scrollSnapping) return;
    // Drops a scroll still waiting for its frame to end, so the latest request wins.
    _pendingScroll.Stop();
    // The slots are laid out by the end of the frame.
    _pendingScroll = StartRoutine(ScrollAtEndOfFrame(tierIndex, seconds, ease ? std::optional(*ease) : std::nullopt));
}

void SeasonHuntPanel::ScrollToListPosition(float position, float seconds, const KeyframeCurve* ease) {
    if (!_scrollSnapping) return;
    // Without this, a tier scroll still waiting for the end of the frame would take the list away
    // from this position.
    _pendingScroll.Stop();
    if (seconds <= 0) {
        _scrollSnapping->SetScrollPos(position);
        return;
    }
    const Tween scroll = _scrollSnapping->DOScroll(position, seconds);
    if (ease) scroll.SetEase(*ease);
}

Routine SeasonHuntPanel::ScrollAtEndOfFrame(int tierIndex, float seconds, std::optional<KeyframeCurve> ease) {
    co_await Wait::EndOfFrame();
    const auto& slots = _list->RecycleScrollingSlots();
    // Checked after the wait, since the list may have been emptied meanwhile. The clamp below also
    // needs at least one slot, or its upper bound would be -1, below its lower one.
    if (slots.empty()) co_return;
    // With 31 slots, a tier index of 40 scrolls to slot 30.
    const int slot = std::clamp(tierIndex, 0, static_cast<int>(slots.size()) - 1);
    if (!slots[static_cast<size_t>(slot)]) co_return;
    _scrollSnapping->ScrollToElement(slots[static_cast<size_t>(slot)]->GetRectTransform(), seconds,
                                     ease ? &*ease : nullptr);
}

// Searches the widgets that exist now, so a tier without a built and active widget gives null. An
// inactive widget may still hold a tier, hence the hierarchy check.
Ref<SeasonHuntTierWidget> SeasonHuntPanel::FindBuiltTierWidget(int tierIndex) const {
    for (const Ref<SeasonHuntTierWidget>& widget : GetObject().GetComponentsInChildren<SeasonHuntTierWidget>()) {
        if (widget->Tier() && widget->Tier()->TierIndex == tierIndex && widget->GetObject().IsActiveInHierarchy()) {
            return widget;
        }
    }
    return nullptr;
}

void SeasonHuntPanel::RefreshBuiltTiers() {
    // The season comes first, as the list's elements are redrawn from its tiers.
    if (_season) _season->Refresh();
    _list->RefreshElements();
}

int SeasonHuntPanel::GetNumberOfChildren(UIRecycleScrolling&) {
    // All repeating tiers share one extra row at the end: 30 other tiers make 31 rows, with 30 as
    // the repeating row's index.
    return _season && _season->Data ? _season->NumberOfNonRepeatingTiers + 1 : 0;
}

Ref<Transform> SeasonHuntPanel::GetElementParent(UIRecycleScrolling&, int) {
    return _listRoot;
}

Ref<UIRecycleScrollingElement> SeasonHuntPanel::GetElementPrefab(UIRecycleScrolling&, int index) {
    // Index 0 is tested first, so a ladder with a single non-repeating tier uses the first
    // template, not the last. A template that is not set falls through to the plain one.
    if (index == 0 && _firstTierTemplate) return _firstTierTemplate;
    if (_season && index == _season->NumberOfNonRepeatingTiers - 1 && _lastTierTemplate) return _lastTierTemplate;
    if (_season && index == _season->NumberOfNonRepeatingTiers && _repeatingTierTemplate) return _repeatingTierTemplate;
    return _tierTemplate;
}

void SeasonHuntPanel::BuildElement(UIRecycleScrollingElement& element, int index, UIRecycleScrollingSlot&) {
    auto* widget = dynamic_cast<SeasonHuntTierWidget*>(&element);
    if (!widget || !_season) return;
    // Rows below the non-repeating count map straight to the season's tiers, with a bounds check.
    // The row after them does not go by its index: the season picks which repeating tier it shows.
    Shared<SeasonHuntTier> tier =
        index < _season->NumberOfNonRepeatingTiers
            ? (index < static_cast<int>(_season->Tiers.size()) ? _season->Tiers[static_cast<size_t>(index)] : nullptr)
            : _season->GetRepeatingTierToDisplay();
    if (!tier) return;
    widget->Populate(std::move(tier), *this, _renderCamera, _renderModelsRoot);
    if (ITierVisualOverride* visualOverride = VisualOverride()) visualOverride->HandleTierWidgetBuilt(*widget);
}

SeasonHuntTierVisualState SeasonHuntPanel::GetTierVisualState(int tierIndex) const {
    // Any index outside the ladder reads as locked, which also keeps the access below in bounds.
    if (!_season || tierIndex < 0 || tierIndex >= static_cast<int>(_season->Tiers.size())) {
        return SeasonHuntTierVisualState::Locked;
    }
    const SeasonHuntTier& tier = *_season->Tiers[static_cast<size_t>(tierIndex)];
    if (const ITierVisualOverride* visualOverride = VisualOverride()) {
        const SeasonHuntTierVisualState held = visualOverride->GetTierVisualStateOverride(tierIndex);
        // Default means that the sequence has no say about this tier, and the season's own state
        // decides.
        if (held != SeasonHuntTierVisualState::Default) return held;
    }
    // The first match wins, so the order matters: a claimed tier has been unlocked too, and would
    // show as merely unlocked if that were tested earlier.
    if (tier.IsMainRewardClaimed()) return SeasonHuntTierVisualState::Claimed;
    if (tier.IsClaimable) return SeasonHuntTierVisualState::Claimable;
    // Enough tokens for a repeating tier that still cannot be claimed: shown as blocked, ahead of
    // the plain unlocked state.
    if (tier.IsRepeatingTier && _season->HasEnoughTokensFor(tier)) return SeasonHuntTierVisualState::ClaimableBlocked;
    if (tier.HasBeenUnlocked()) return SeasonHuntTierVisualState::Unlocked;
    if (tier.IsTimeGated) return SeasonHuntTierVisualState::TimeGated;
    return SeasonHuntTierVisualState::Locked;
}

ITierVisualOverride* SeasonHuntPanel::VisualOverride() const {
    // Null unless the sequence is installed, so callers otherwise fall back on the season's own
    // state.
    return _unlockSequence && _unlockSequence->IsInstalled() ? &*_unlockSequence : nullptr;
}

bool SeasonHuntPanel::IsTierDisplayedAsCurrent(int tierIndex) const {
    if (const ITierVisualOverride* visualOverride = VisualOverride()) {
        return visualOverride->IsTierDisplayedAsCurrent(tierIndex);
    }
    // In a complete season no tier is shown as the current one.
    return _season && tierIndex == _season->CurrentTierIndex() && !_season->IsComplete();
}

void SeasonHuntPanel::HandleTryClaimReward(SeasonHuntTierWidget& tierWidget) {
    const Shared<SeasonHuntTier>& tier = tierWidget.Tier();
    if (!tier || !_season) return;
    if (tier->HasBeenUnlocked() && !tier->IsMainRewardClaimed()) {
        // Rewards are claimed in order. If tiers 2 and 3 are unlocked and 2 is next, a tap on 3
        // brings a tooltip about the earlier rewards instead of a claim.
        if (tier == _season->NextClaimableTier) {
            if (std::optional<DerivedRewardResponse> response = Seasons().ClaimTierRewards(tier, false)) {
                response->ShowAsRewardView();
            }
            // Set whether or not the claim gave a response. The redraw waits for the next update,
            // so the widget in use here is not rebuilt in the middle of its own tap.
            _dirty = true;
        } else {
            ShowTooltip(tierWidget.TipAnchor(), "ui.seasonHunt.getPreviousRewards", false);
        }
        return;
    }
    // Unlocked and already claimed: the tap has nothing left to do.
    if (tier->HasBeenUnlocked()) return;
    if (_season->ReachedTimeGate()) {
        // Behind the time gate the current tier alone gets a countdown; later tiers get a plain
        // hint.
        if (tier->TierIndex == _season->CurrentTierIndex()) {
            return ShowTooltip(tierWidget.TipAnchor(), "ui.hunts.moreRewardsIn", true);
        }
        return ShowTooltip(tierWidget.TipAnchor(),
                           tier->IsRepeatingTier ? "ui.seasonHunt.repeatingTierHint" : "ui.seasonHunt.timedTierTooltip",
                           false);
    }
    ShowTooltip(tierWidget.TipAnchor(),
                tier->IsRepeatingTier ? "ui.seasonHunt.repeatingTierHint" : "ui.seasonHunt.rewardHint", false);
}

void SeasonHuntPanel::HandleTrySkipTier() {
    auto info = MakeShared<SkipSeasonTierPopupStateInfo>();
    // The price is taken as the popup is queued. The panel itself changes nothing here and hears
    // of a skip through OnCurrentTierSkipped.
    info->SkipPrice = Seasons().GetSkipTierPrice();
    info->SeasonHuntManager = &Seasons();
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiSkipSeasonTierView, info);
}

void SeasonHuntPanel::OpenInfo() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiSeasonHuntInfoPopupView);
}

void SeasonHuntPanel::DownloadUpdate() {
    AppCore::Instance().NativeStoreManager().OpenStore();
}

void SeasonHuntPanel::OnProgressWidgetClicked() {
    if (!_season || !_season->Data || _season->IsExpired()) return;
    const Shared<SeasonHuntTier> current = _season->CurrentTier();
    // A tap on the bar is answered only while the current tier is still to be unlocked.
    if (!current || current->HasBeenUnlocked()) return;
    // The bubble rises from the middle of the bar: from the tier's number at the bar's right end, where the bubble
    // would run off the right of the screen, since bubbles are centred on their anchor and are not kept inside it.
    const Ref<SeasonHuntProgressWidget>& bar = _topBanner->ProgressWidget();
    // Without a bar the bubble is anchored to the panel itself.
    const Ref<SceneObject> at = bar ? Ref<SceneObject>(&bar->GetObject()) : Ref<SceneObject>(&GetObject());
    if (current->IsTimeGated) return ShowTooltip(at, "ui.hunts.moreRewardsIn", true);
    ShowTooltip(at, "ui.seasonHunt.rewardHint", false);
}

void SeasonHuntPanel::ShowTooltip(const Ref<SceneObject>& anchor, const std::string& key, bool countdown) {
    // One id is kept, so the old bubble is hidden before its id is overwritten; afterwards it
    // could no longer be closed from here.
    HideTooltip();
    // The countdown runs on in the bubble, to the end of the day's part.
    const DateTime end = _season ? _season->CurrentPartEndTime() : Now();
    // The key is captured by value, as the caller's string may be gone when the bubble builds its
    // text.
    const Shared<GenericTimerTooltipData> data = GenericTimerTooltip::CreateData(
        [key] { return Translate(key); }, countdown, end, TooltipArrowAnchor::BottomCenter);
    _tooltipId = AppManagers::Tooltips().ForceShowTooltipOnTop(
        countdown ? TooltipIdentifier::GenericTimer : TooltipIdentifier::GenericDismissable, anchor, data);
}

void SeasonHuntPanel::HideTooltip() {
    if (_tooltipId && AppManagers::HasInstance()) AppManagers::Tooltips().HideTooltip(*_tooltipId);
    // Reset even when the managers are gone, so the stale id is not used again.
    _tooltipId.reset();
}

}  // namespace Brantel::Vovezur
