/*
 * Runs the season's screens: the ladder of tiers with the unlock sequence played over it, the
 * token counter of a run, the menu's tile, the popups and the notice. They read the season from
 * the shared season manager, and its events make the ladder, the counter and the tile redraw. On
 * opening, the ladder refreshes the season, subscribes and fills its list before it prepares and
 * plays the unlock sequence, which holds back the looks of newly unlocked tiers until it ends. A
 * tap on a tier goes from its widget to the panel, which claims through the manager or answers
 * with a tooltip.
 */
#include "meta/events/season_hunt/screens/season_hunt_screens.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "backend/gamedata/game_data_manager.h"
#include "core/systems/system_provider.h"
#include "json/json_attributes.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/rewards/reward_view_system.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/widgets/price_display.h"
#include "platform/animation/tweens.h"
#include "platform/assets/asset.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/sprite.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "privacy/localization/localized_texts.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/cities/city_data.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/lists/scroll_list_snapping.h"
#include "ui/widgets/timers/time_formatter.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(SeasonHuntTierVisualState, Default, Claimable, Unlocked, Claimed, Locked, TimeGated, ClaimableBlocked);

DESCRIBE(SeasonHuntTierVisuals) {
    // The state is described as a string, so the enumerator names listed above matter to the
    // content that picks one, not only to the code.
    FIELD(State, "state", kEnumAsString);
    FIELD(Elements, "elements");
}

DESCRIBE(SeasonHuntTokenImageLoader) {}

DESCRIBE(SeasonHuntProgressWidget) {
    FIELD(_nextTierLabel, OptionalReference());
    FIELD(_timeGateCountdown, OptionalReference());
    FIELD(_seasonCountdown, OptionalReference());
    FIELD(_tokenImageLoader, OptionalReference());
    FIELD(_showClaimReward);
    FIELD(_showExpired);
}

DESCRIBE(SeasonHuntTopBanner) {
    FIELD(_cityText);
    FIELD(_cityParent);
    FIELD(_countdown);
    FIELD(_expiredTimer);
    FIELD(_progressWidget);
}

DESCRIBE(SeasonHuntTierWidget) {
    FIELD(_tierNumber);
    FIELD(_giftRoot);
    FIELD(_labelRoot);
    FIELD(_visuals);
    FIELD(_rewardSlots);
    FIELD(_claimedMarks);
    FIELD(_specialVisuals, OptionalReference());
    FIELD(_tooltipAnchor, OptionalReference());
    FIELD(_currentTierElements);
    METHOD(OnMainRewardClicked);
    METHOD(OnSkipTierClicked);
}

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
    FIELD(_repeatingTierTemplate, OptionalReference());
    FIELD(_unlockSequence, OptionalReference());
    METHOD(OpenInfo);
}

DESCRIBE(SeasonHuntUnlockTierSequence) {
    FIELD(_firstTimeScrollDelay);
    FIELD(_firstTimeScrollDuration);
    FIELD(_initialDelay);
    FIELD(_tierUnlockedOverlayDelay);
    FIELD(_scrollToTargetDelay);
    FIELD(_unlockTiersDelay);
    FIELD(_singleTierUnlockDelay);
    FIELD(_showDividerDelay);
    FIELD(_endDelay);
    FIELD(_scrollToTargetDuration);
    FIELD(_inputBlocker, OptionalReference());
    FIELD(_tierUnlockedOverlay, OptionalReference());
    FIELD(_overlayText, OptionalReference());
}

DESCRIBE(SeasonTokenDisplayWidget) {
    FIELD(_tokenImageLoader, OptionalReference());
    FIELD(_group);
    FIELD(_progressText);
    FIELD(_progressTextGroup);
    FIELD(_timeGatedGroup);
    FIELD(_slideOutDelay);
}

DESCRIBE(HuntsMainMenuWidget) {
    FIELD(_seasonHuntRoot);
    FIELD(_progressWidget);
    FIELD(_wordHuntRoot, OptionalReference());
    METHOD(Open);
}

DESCRIBE(SkipSeasonTierPopup) {
    FIELD(_priceDisplay);
    FIELD(_tokenImageLoader, OptionalReference());
    METHOD(Skip);
}

DESCRIBE(SeasonHuntInfoPopup) {
    FIELD(_headerText);
    FIELD(_tokenImageLoader, OptionalReference());
    FIELD(_countdown);
    FIELD(_countdownRoot);
    FIELD(_seasonEndedRoot);
}

DESCRIBE(SeasonHuntDropdownVisuals) {
    FIELD(_tokenImageLoader, OptionalReference());
    FIELD(_messageText);
}

DESCRIBE(NewSeasonHuntPopupSlice) {
    FIELD(_cityText);
    FIELD(_tokenImageLoader, OptionalReference());
    METHOD(Accept);
}

namespace {

SeasonHuntManager& Seasons() {
    return AppManagers::SeasonHunt();
}

DateTime Now() {
    return AppCore::Time().UTCTime();
}

// Without a city this gives an empty string, so a label goes blank and null is never dereferenced.
// The callers hand it to their labels as a function, not as a finished string.
std::string FeaturedCityName() {
    const Shared<CityEntry> city = AppManagers::Cities().GetFeaturedOrBuiltInCity();
    return city ? LocalizationHelper::GetCityName(*city) : std::string();
}

}  // namespace

// The token picture.

void SeasonHuntTokenImageLoader::LoadToken() {
    const Shared<SeasonHunt>& season = Seasons().CurrentSeasonHunt();
    // The preview's id comes from the season, so without season data there is nothing to ask for
    // and the picture is left as it is.
    if (!season || !season->Data) return;
    // The default token's preview is passed along with the season's own id. Its name is put
    // together from DefaultTokenId and PreviewSuffix.
    Request(season->TokenPreviewId(),
            Assets::Load<Sprite>(std::string(SeasonHunt::DefaultTokenId) + SeasonHunt::PreviewSuffix));
}

// The bar.

Shared<IRewardProgress> SeasonHuntProgressWidget::GetCurrentProgress() const {
    return Seasons().CurrentSeasonHunt();
}

Shared<IRewardProgress> SeasonHuntProgressWidget::GetLastProgressSnapshot() const {
    return Seasons().LastSeasonHuntProgressSnapshot();
}

bool SeasonHuntProgressWidget::HasAnyProgress(const IRewardProgress& progress) const {
    const auto* season = dynamic_cast<const SeasonHunt*>(&progress);
    return season && season->Data;
}

void SeasonHuntProgressWidget::LoadAddressableItems() {
    if (_tokenImageLoader) _tokenImageLoader->LoadToken();
}

void SeasonHuntProgressWidget::UpdateProgressState(const IRewardProgress& progress) {
    const auto* season = dynamic_cast<const ISeasonHuntProgress*>(&progress);
    // An ended season with a reward still to claim shows ClaimableReward, because that test comes
    // first. If _showClaimReward is off, the same season goes on to the Expired test.
    if (progress.HasUnclaimedReward() && _showClaimReward) {
        _progressState = ProgressVisualState::ClaimableReward;
    } else if (season && season->IsExpired() && _showExpired) {
        _progressState = ProgressVisualState::Expired;
    } else if (season && season->ReachedTimeGate()) {
        _progressState = ProgressVisualState::TimeGated;
    } else {
        _progressState = ProgressVisualState::Default;
    }
}

void SeasonHuntProgressWidget::UpdateVisibleElements(const IRewardProgress& progress) {
    BaseProgressWidget::UpdateVisibleElements(progress);
    const Shared<SeasonHunt>& season = Seasons().CurrentSeasonHunt();
    if (!season) return;
    // Countdown and number are filled only while they can be seen. The activity is read after the
    // base update has run, so a change the base makes to it counts here.
    if (_timeGateCountdown && _timeGateCountdown->GetObject().IsActiveInHierarchy()) {
        _timeGateCountdown->Init(season->CurrentPartEndTime());
    }
    if (_nextTierLabel && _nextTierLabel->GetObject().IsActiveInHierarchy()) {
        _nextTierLabel->SetText(AppManagers::Localization().FormatNumber(season->CurrentTierIndex()));
    }
    if (_seasonCountdown) {
        _seasonCountdown->GetObject().SetActive(!season->IsExpired());
        if (!season->IsExpired()) _seasonCountdown->Init(season->TimeSlot.EndTime);
    }
}

// The banner.

void SeasonHuntTopBanner::SetData(Shared<SeasonHunt> season) {
    _season = std::move(season);
    // Without data only the city block is hidden. The timers keep their state, and the bar is
    // still asked to show itself at the end.
    if (!_season || !_season->Data) {
        _cityParent->SetActive(false);
    } else {
        _cityParent->SetActive(true);
        _cityText->SetText([] { return FeaturedCityName(); });
        // ShowExpired may have swapped these two for an earlier season, so the running look is put
        // back in full before the countdown starts.
        _countdown->GetObject().SetActive(true);
        _expiredTimer->SetActive(false);
        _countdown->Init(_season->TimeSlot.EndTime);
    }
    Refresh();
}

void SeasonHuntTopBanner::Refresh() {
    _progressWidget->ShowProgress();
}

void SeasonHuntTopBanner::UpdateTimer() {
    // An ended season is left alone, so the countdown that ShowExpired switched off is not started
    // again.
    if (_season && !_season->IsExpired()) _countdown->Init(_season->TimeSlot.EndTime);
}

void SeasonHuntTopBanner::ShowExpired() {
    _countdown->GetObject().SetActive(false);
    _expiredTimer->SetActive(true);
    Refresh();
}

// A tier.

void SeasonHuntTierWidget::Populate(Shared<SeasonHuntTier> tier, SeasonHuntPanel& panel) {
    // The tier is dereferenced all through this method, so it must not be null. BuildElement and
    // RedrawTier both check that before they call.
    _tier = std::move(tier);
    _panel = Ref<SeasonHuntPanel>(&panel);
    // This question and the one about the look go to the panel and not to the tier, because the
    // unlock sequence can hold back the true answer while it plays.
    const bool current = panel.IsTierDisplayedAsCurrent(_tier->TierIndex);
    for (const Ref<SceneObject>& element : _currentTierElements) {
        if (element) element->SetActive(current);
    }
    _visualState = panel.GetTierVisualState(_tier->TierIndex);
    // Every look is switched off before the matching one is switched on. An element may be listed
    // under several states, and in a single pass a later state that does not match could turn it
    // off again.
    for (const SeasonHuntTierVisuals& visuals : _visuals) {
        for (const Ref<SceneObject>& element : visuals.Elements) {
            if (element) element->SetActive(false);
        }
    }
    for (const SeasonHuntTierVisuals& visuals : _visuals) {
        if (visuals.State != _visualState) continue;
        for (const Ref<SceneObject>& element : visuals.Elements) {
            if (element) element->SetActive(true);
        }
    }
    _giftRoot->SetActive(_tier->IsGift());
    _labelRoot->SetActive(!_tier->IsGift());
    _tierNumber->SetText(AppManagers::Localization().FormatNumber(_tier->TierIndex));
    const bool claimed = _tier->IsMainRewardClaimed();
    // The special dressing goes once the main reward is claimed, even though the tier itself still
    // counts as special.
    if (_specialVisuals) _specialVisuals->SetActive(!claimed && _tier->HasSpecialVisuals());
    const RewardList rewards = Seasons().GetDisplayedTierRewards(_tier->TierIndex);
    // Slots and rewards are paired by index, and a slot without a reward is hidden. With three
    // slots and one reward, slot 0 is filled and slots 1 and 2 go off, which also clears what an
    // earlier tier showed there. There may be fewer claimed marks than slots, hence their own
    // bounds check.
    for (size_t i = 0; i < _rewardSlots.size(); ++i) {
        const Ref<BaseRewardWidget>& slot = _rewardSlots[i];
        if (!slot) continue;
        const bool shown = i < rewards.size() && rewards[i];
        slot->GetObject().SetActive(shown);
        if (shown) slot->SetData(rewards[i]);
        if (i < _claimedMarks.size() && _claimedMarks[i]) _claimedMarks[i]->SetActive(shown && claimed);
    }
}

void SeasonHuntTierWidget::CleanupElement() {
    for (const Ref<BaseRewardWidget>& slot : _rewardSlots) {
        if (slot) slot->Cleanup();
    }
}

void SeasonHuntTierWidget::OnMainRewardClicked() {
    // A widget that was never populated has neither tier nor panel, so a tap on it does nothing.
    if (!_tier || !_panel) return;
    _panel->HandleTryClaimReward(*this);
}

void SeasonHuntTierWidget::OnSkipTierClicked() {
    if (_panel) _panel->HandleTrySkipTier();
}

Ref<SceneObject> SeasonHuntTierWidget::TipAnchor() const {
    // Without an anchor of its own, the tier's whole object carries the tooltip.
    return _tooltipAnchor ? _tooltipAnchor : Ref<SceneObject>(&GetObject());
}

// The ladder.

void SeasonHuntPanel::OnEnabled() {
    TabbedPanel::OnEnabled();
    // The list gets its elements from this panel, so the provider is set before Repopulate tells
    // the list that there is new data.
    _list->SetProvider(Ref<IRecycleScrollingProvider>(this));
    SeasonHuntManager& seasons = Seasons();
    // Refreshed before the panel subscribes, so an event raised by this call does not reach it.
    // Repopulate below draws the result once.
    seasons.Refresh();
    seasons.OnSeasonHuntRefreshed.Add(this, &SeasonHuntPanel::OnSeasonRefreshed);
    // This event and the next only mark the ladder as dirty. Several of them before the next
    // update cost one redraw, which OnUpdate makes.
    seasons.OnCurrentTierSkipped.Add(this, [this](const Shared<SeasonHuntTier>&, const Currency&) { _dirty = true; });
    seasons.OnSeasonHuntRewardUnlocked.Add(this, [this](const Shared<SeasonHuntTier>&) { _dirty = true; });
    _season = seasons.CurrentSeasonHunt();
    Repopulate();
    PrepareUnlockAnimation();
    RunOpenSequence();
}

void SeasonHuntPanel::PrepareUnlockAnimation() {
    if (!_unlockSequence || !_season || !_season->Data) return;
    // Compares the tier the player last saw with the current one. Seen 3 and current 5 prepares a
    // sequence that holds back tiers 3 and 4. Seen 5 and current 5 prepares nothing, and neither
    // does a current tier of 1, because the target must be above 1.
    const int previous = Seasons().GetLastUnlockedSeasonTierSeen();
    const int target = _season->CurrentTierIndex();
    if (previous < target && target > 1) _unlockSequence->PrepareSequence(previous, target, _season->ReachedTimeGate());
}

void SeasonHuntPanel::RunOpenSequence() {
    if (!_season || !_season->Data) return;
    SeasonHuntManager& seasons = Seasons();
    if (seasons.ShouldShowNewSeasonHuntPopup()) {
        // Recorded as shown when it is queued, not when the player closes it.
        seasons.NewSeasonHuntPopupShown();
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiNewSeasonHuntPopupView);
        // This only queues the scroll. If an unlock is prepared as well, PlayAnimations puts both
        // into one timeline, the scroll first.
        if (_unlockSequence) _unlockSequence->PrepareFirstTimeScroll(*this);
    }
    if (!_unlockSequence || !_unlockSequence->HasAnimationToPlay()) {
        seasons.MarkUnlockedSeasonTierAsSeen(_season->CurrentTierIndex());
        ScrollToTier(AutoScrollTarget());
        return;
    }
    // The tier just unlocked is the one before the current tier: with a current index of 4 it is
    // tier 3, and its repeating flag picks the overlay's text. If that index falls outside the
    // list, the regular text is used.
    const int last = _season->CurrentTierIndex() - 1;
    _unlockSequence->SetUnlockText(last >= 0 && last < static_cast<int>(_season->Tiers.size()) &&
                                   _season->Tiers[static_cast<size_t>(last)]->IsRepeatingTier);
    // PrepareUnlockAnimation must have read the old value by now. Were the tier marked earlier,
    // previous and target would be equal and no sequence would be prepared.
    seasons.MarkUnlockedSeasonTierAsSeen(_season->CurrentTierIndex());
    _unlockSequence->PlayAnimations(*this);
}

void SeasonHuntPanel::OnDisabled() {
    // The managers can be gone by the time the panel is disabled, for instance while the app
    // closes, and then there is nothing to unsubscribe from.
    if (AppManagers::HasInstance()) {
        SeasonHuntManager& seasons = Seasons();
        seasons.OnSeasonHuntRefreshed.RemoveAll(this);
        seasons.OnCurrentTierSkipped.RemoveAll(this);
        seasons.OnSeasonHuntRewardUnlocked.RemoveAll(this);
    }
    HideTooltip();
}

void SeasonHuntPanel::OnSeasonRefreshed() {
    // The manager may hold a different season object after a refresh, so the pointer is fetched
    // again before the ladder is rebuilt from it.
    _season = Seasons().CurrentSeasonHunt();
    Repopulate();
}

void SeasonHuntPanel::Repopulate() {
    const bool hasData = _season && _season->Data;
    _noDataOverlay->SetActive(!hasData);
    _infoButton->SetActive(hasData);
    _expiredOverlay->SetActive(false);
    if (!hasData) {
        // With no season data there are no tiers to show, so the built elements are cleared away
        // and the banner is not touched.
        _list->CleanupElements(true);
        return;
    }
    // The tiers take their looks from the season's state, so it is brought up to date before the
    // list and the banner read it.
    _season->Refresh();
    _list->NotifyNewData(true);
    _topBanner->SetData(_season);
    // This has to follow SetData, which puts the running countdown back. In the other order an
    // ended season would show a timer.
    if (_season->IsExpired()) {
        _expiredOverlay->SetActive(true);
        _topBanner->ShowExpired();
    }
}

void SeasonHuntPanel::OnUpdate() {
    if (!_season || _season->IsExpired()) return;
    // The flag is cleared before the redraw, not after it, so a change reported while the redraw
    // runs is kept for the next update.
    if (std::exchange(_dirty, false)) {
        _season->Refresh();
        _topBanner->Refresh();
        _list->RefreshElements();
    }
}

int SeasonHuntPanel::AutoScrollTarget() const {
    const Ref<Slice> slice = GetObject().GetComponentInParent<Slice>();
    if (const Shared<SeasonHuntPanelStateInfo> info =
            slice ? slice->FindStateInfo<SeasonHuntPanelStateInfo>() : nullptr) {
        // A requested tier counts only if the ladder has it. The default of -1 fails this test and
        // falls through to the season's own choice.
        if (_season && info->AutoScrollTier >= 0 && info->AutoScrollTier < static_cast<int>(_season->Tiers.size())) {
            return info->AutoScrollTier;
        }
    }
    if (!_season || !_season->Data) return 0;
    // The tier the player can claim next comes first. Without one the target is the tier before
    // the current, so a current index of 5 gives 4, and an index of 0 stays at 0.
    if (_season->NextClaimableTier) return _season->NextClaimableTier->TierIndex;
    return std::max(0, _season->CurrentTierIndex() - 1);
}

void SeasonHuntPanel::ScrollToTier(int tierIndex) {
    // An ended season jumps.
    ScrollToTierOver(tierIndex, !_season || _season->IsExpired() ? 0 : ScrollListSnapping::kAutomaticDuration);
}

void SeasonHuntPanel::ScrollToTierOver(int tierIndex, float seconds) {
    if (!_scrollSnapping) return;
    // A newer request replaces one that still waits for the end of the frame, so two calls in the
    // same frame do not both move the list.
    _pendingScroll.Stop();
    // The slots are laid out by the end of the frame.
    _pendingScroll = StartRoutine(ScrollAtEndOfFrame(tierIndex, seconds));
}

void SeasonHuntPanel::ScrollToListPosition(float position, float seconds) {
    if (!_scrollSnapping) return;
    // A tier scroll still waiting for the end of the frame would move the list away from this
    // position, so it is dropped first.
    _pendingScroll.Stop();
    if (seconds <= 0) {
        _scrollSnapping->SetScrollPos(position);
    } else {
        _scrollSnapping->DOScroll(position, seconds);
    }
}

Routine SeasonHuntPanel::ScrollAtEndOfFrame(int tierIndex, float seconds) {
    co_await Wait::EndOfFrame();
    const auto& slots = _list->RecycleScrollingSlots();
    if (slots.empty()) co_return;
    // The ladder has a slot for each regular tier and one more for the repeating tier, while tier
    // indices can run past that. With 9 regular tiers there are 10 slots, so a request for tier 14
    // is clamped to slot 9, which is the repeating one.
    const int slot = std::clamp(tierIndex, 0, static_cast<int>(slots.size()) - 1);
    if (!slots[static_cast<size_t>(slot)]) co_return;
    _scrollSnapping->ScrollToElement(slots[static_cast<size_t>(slot)]->GetRectTransform(), seconds);
}

bool SeasonHuntPanel::RedrawTier(int tierIndex, bool pop) {
    // Looks for the tier among the widgets that exist now. A tier the list has not built gives
    // false and needs no redraw, because BuildElement will populate it with the look that holds
    // then.
    for (const Ref<SeasonHuntTierWidget>& widget : GetObject().GetComponentsInChildren<SeasonHuntTierWidget>()) {
        // A widget that is hidden may still carry the tier it showed last, so only one that is
        // active in the hierarchy counts as a match.
        if (!widget->Tier() || widget->Tier()->TierIndex != tierIndex || !widget->GetObject().IsActiveInHierarchy()) {
            continue;
        }
        widget->Populate(widget->Tier(), *this);
        // The widget already has its new look when the pop starts. It grows to 1.08 and back to 1
        // in 0.24 seconds, on unscaled time so that a paused or slowed game clock does not hold it
        // up.
        if (pop) {
            const Ref<Transform> transform(&widget->GetTransform());
            TweenSequence::Start(this)
                .Append(Tweens::Scale(transform, 1.08f, 0.12f))
                .Append(Tweens::Scale(transform, 1.0f, 0.12f))
                .SetUnscaled();
        }
        return true;
    }
    return false;
}

// The unlock sequence.

void SeasonHuntUnlockTierSequence::SetBlocking(bool blocking) {
    if (_inputBlocker) _inputBlocker->SetActive(blocking);
}

void SeasonHuntUnlockTierSequence::PrepareSequence(int previousTier, int targetTier, bool reachedTimeGate) {
    _previousTier = previousTier;
    _targetTier = targetTier;
    _reachedTimeGate = reachedTimeGate;
    // Nothing is released yet, so every tier from previousTier up to, but not including,
    // targetTier is held back.
    _releasedUpTo = previousTier;
    _installed = true;
    _unlockQueued = true;
    // Input stays blocked from here until End, so the player cannot tap tiers whose shown look
    // differs from their real state.
    SetBlocking(true);
}

void SeasonHuntUnlockTierSequence::SetUnlockText(bool repeating) {
    if (_overlayText) _overlayText->SetKey(repeating ? "ui.hunts.repeatingTierUnlocked" : "ui.hunts.tierUnlocked");
}

void SeasonHuntUnlockTierSequence::PrepareFirstTimeScroll(SeasonHuntPanel& panel) {
    // The list jumps to 0 now, so that the scroll to 1 in PlayAnimations has the whole way to
    // travel.
    panel.ScrollToListPosition(0, 0);
    _firstTimeScrollQueued = true;
    SetBlocking(true);
}

std::optional<SeasonHuntTierVisualState> SeasonHuntUnlockTierSequence::OverrideFor(const SeasonHuntTier& tier) const {
    // The held range shrinks as tiers are released. With target 6 and _releasedUpTo at 4, tiers 4
    // and 5 are held. For all others the empty result tells the panel to work out the look itself.
    if (!_installed || tier.TierIndex < _releasedUpTo || tier.TierIndex >= _targetTier) return std::nullopt;
    // A held repeating tier does not look locked. It shows as claimable or as blocked, by whether
    // it can be claimed at this moment.
    if (tier.IsRepeatingTier) {
        return tier.IsClaimable ? SeasonHuntTierVisualState::Claimable : SeasonHuntTierVisualState::ClaimableBlocked;
    }
    return SeasonHuntTierVisualState::Locked;
}

std::optional<bool> SeasonHuntUnlockTierSequence::DisplayedAsCurrent(int tierIndex) const {
    if (!_installed) return std::nullopt;
    // The mark moves on with each release. With previous 3 and target 5 it is on tier 3, then on
    // tier 4 once 3 is released. When 4 is released too, no tier is marked until End hands the
    // question back to the panel.
    return tierIndex == std::max(_releasedUpTo, _previousTier) && _releasedUpTo < _targetTier;
}

void SeasonHuntUnlockTierSequence::PlayAnimations(SeasonHuntPanel& panel) {
    // A timeline still running from an earlier call is stopped first, so that two of them never
    // steer the ladder together.
    _timeline.Kill();
    _playing = true;
    // The callbacks run later, when the panel may be gone, so each one tests this reference before
    // it uses it.
    const Ref<SeasonHuntPanel> target(&panel);
    const int previous = _previousTier;
    TweenSequence sequence = TweenSequence::Start(this);
    if (_firstTimeScrollQueued) {
        sequence.AppendInterval(_firstTimeScrollDelay);
        sequence.AppendCallback([target, duration = _firstTimeScrollDuration] {
            if (target) target->ScrollToListPosition(1, duration);
        });
        sequence.AppendInterval(_firstTimeScrollDuration);
        // With no unlock queued the scroll is the whole sequence, so it has to end itself. Without
        // this call the input blocker would stay on. With an unlock queued, End comes from that
        // part.
        if (!_unlockQueued) sequence.AppendCallback([this] { End(); });
    }
    if (_unlockQueued) {
        sequence.AppendCallback([target, previous] {
            // The unlock starts from the slot before the last tier seen: previous 3 puts slot 2 in
            // view, and 0 stays at slot 0. Zero seconds makes it a jump.
            if (target) target->ScrollToTierOver(std::max(previous - 1, 0), 0);
        });
        sequence.AppendInterval(_initialDelay + _tierUnlockedOverlayDelay);
        sequence.AppendCallback([this] {
            if (_tierUnlockedOverlay) _tierUnlockedOverlay->SetActive(true);
        });
        const float start = _initialDelay + _tierUnlockedOverlayDelay;
        sequence.InsertCallback(start + _scrollToTargetDelay, [this, target] {
            if (target) target->ScrollToTierOver(std::max(_targetTier - 1, 0), _scrollToTargetDuration);
        });
        sequence.InsertCallback(start + _unlockTiersDelay, [this, target] {
            if (target) UnlockAllTiers(*target);
        });
        sequence.InsertCallback(start + _showDividerDelay + _endDelay, [this] { End(); });
    }
    sequence.SetUnscaled();
    _timeline = sequence;
}

void SeasonHuntUnlockTierSequence::UnlockAllTiers(SeasonHuntPanel& panel) {
    const Ref<SeasonHuntPanel> target(&panel);
    for (int tier = _previousTier; tier < _targetTier; ++tier) {
        // Each tier follows the one before it by a quarter of _singleTierUnlockDelay. With
        // previous 3, target 6 and a delay of 0.4 seconds, tiers 3, 4 and 5 are released after
        // 0.1, 0.2 and 0.3 seconds.
        const float delay = _singleTierUnlockDelay * static_cast<float>(tier - _previousTier + 1) * 0.25f;
        Tweens::After(this, delay, [this, target, tier] {
            // Raised before the redraw, because RedrawTier asks OverrideFor again through the
            // panel and would otherwise get the held look back. The maximum keeps a late callback
            // from lowering the mark after End has set it to _targetTier.
            _releasedUpTo = std::max(_releasedUpTo, tier + 1);
            if (target) target->RedrawTier(tier, true);
        }).SetUnscaled();
    }
}

void SeasonHuntUnlockTierSequence::End() {
    // Read before the flags are cleared. Only a sequence that held back tiers has any to draw
    // again, while a first-time scroll alone changes no looks.
    const bool wasInstalled = _installed;
    _unlockQueued = false;
    _firstTimeScrollQueued = false;
    // Must be off before the redraw below, so that OverrideFor and DisplayedAsCurrent step aside
    // and the panel's own answers are drawn.
    _installed = false;
    _playing = false;
    _releasedUpTo = _targetTier;
    SetBlocking(false);
    if (_tierUnlockedOverlay) _tierUnlockedOverlay->SetActive(false);
    _timeline.Kill();
    if (wasInstalled) {
        if (const Ref<SeasonHuntPanel> panel = GetObject().GetComponentInParent<SeasonHuntPanel>()) {
            // The range takes in _targetTier, though its look was never held. While the sequence
            // was installed it could not be marked as current, so it needs a redraw as well.
            for (int tier = _previousTier; tier <= _targetTier; ++tier)
                panel->RedrawTier(tier, false);
        }
    }
    SequenceEnded();
}

int SeasonHuntPanel::GetNumberOfChildren(UIRecycleScrolling&) {
    // One slot for each regular tier and a last one for the repeating tier. A season with 30
    // regular tiers has 31 slots, and index 30 is the repeating one.
    return _season && _season->Data ? _season->NumberOfNonRepeatingTiers + 1 : 0;
}

Ref<Transform> SeasonHuntPanel::GetElementParent(UIRecycleScrolling&, int) {
    return _listRoot;
}

Ref<UIRecycleScrollingElement> SeasonHuntPanel::GetElementPrefab(UIRecycleScrolling&, int index) {
    // The first and the repeating template are optional. Where one is not set, its slot uses the
    // regular template.
    if (index == 0 && _firstTierTemplate) return _firstTierTemplate;
    if (_season && index == _season->NumberOfNonRepeatingTiers && _repeatingTierTemplate) return _repeatingTierTemplate;
    return _tierTemplate;
}

void SeasonHuntPanel::BuildElement(UIRecycleScrollingElement& element, int index, UIRecycleScrollingSlot&) {
    auto* widget = dynamic_cast<SeasonHuntTierWidget*>(&element);
    if (!widget || !_season) return;
    // The last slot is not bound to a fixed tier: the season decides which repeating tier it shows
    // at the moment. If no tier is found, the element is left unpopulated.
    Shared<SeasonHuntTier> tier =
        index < _season->NumberOfNonRepeatingTiers
            ? (index < static_cast<int>(_season->Tiers.size()) ? _season->Tiers[static_cast<size_t>(index)] : nullptr)
            : _season->GetRepeatingTierToDisplay();
    if (tier) widget->Populate(std::move(tier), *this);
}

SeasonHuntTierVisualState SeasonHuntPanel::GetTierVisualState(int tierIndex) const {
    if (!_season || tierIndex < 0 || tierIndex >= static_cast<int>(_season->Tiers.size())) {
        return SeasonHuntTierVisualState::Locked;
    }
    const SeasonHuntTier& tier = *_season->Tiers[static_cast<size_t>(tierIndex)];
    // The unlock sequence is asked first. If it holds the tier its answer stands, and an empty
    // result lets the tests below decide.
    if (_unlockSequence) {
        if (const std::optional<SeasonHuntTierVisualState> held = _unlockSequence->OverrideFor(tier)) return *held;
    }
    // The first test that fits wins, so the order matters. Claimed hides all later states,
    // Unlocked is left for a tier that is open but cannot be claimed yet, and TimeGated for one
    // that is still closed.
    if (tier.IsMainRewardClaimed()) return SeasonHuntTierVisualState::Claimed;
    if (tier.IsClaimable) return SeasonHuntTierVisualState::Claimable;
    if (tier.IsRepeatingTier && _season->HasEnoughTokensFor(tier)) return SeasonHuntTierVisualState::ClaimableBlocked;
    if (tier.HasBeenUnlocked()) return SeasonHuntTierVisualState::Unlocked;
    if (tier.IsTimeGated) return SeasonHuntTierVisualState::TimeGated;
    return SeasonHuntTierVisualState::Locked;
}

bool SeasonHuntPanel::IsTierDisplayedAsCurrent(int tierIndex) const {
    if (_unlockSequence) {
        if (const std::optional<bool> held = _unlockSequence->DisplayedAsCurrent(tierIndex)) return *held;
    }
    // A completed season marks no tier as current, whatever its current index says.
    return _season && tierIndex == _season->CurrentTierIndex() && !_season->IsComplete();
}

void SeasonHuntPanel::HandleTryClaimReward(SeasonHuntTierWidget& tierWidget) {
    const Shared<SeasonHuntTier>& tier = tierWidget.Tier();
    if (!tier || !_season) return;
    // Rewards are claimed in order, so only the season's next claimable tier is accepted. If tiers
    // 2 and 3 are both open and unclaimed, a tap on 3 claims nothing and its tooltip points to the
    // earlier rewards.
    if (tier->HasBeenUnlocked() && !tier->IsMainRewardClaimed()) {
        if (tier == _season->NextClaimableTier) {
            if (std::optional<DerivedRewardResponse> response = Seasons().ClaimTierRewards(tier, false)) {
                response->ShowAsRewardView();
            }
            // Set whether or not a response came back, so the next update draws the ladder from
            // the season's real state.
            _dirty = true;
        } else {
            ShowTooltip(tierWidget.TipAnchor(), "ui.seasonHunt.getPreviousRewards", false);
        }
        return;
    }
    // An open tier gets this far only if its main reward is already claimed, and then a tap has
    // nothing to do or explain.
    if (tier->HasBeenUnlocked()) return;
    // At a time gate only the current tier's tooltip counts down to the end of the part. Other
    // tiers get a fixed hint, chosen by whether they repeat.
    if (_season->ReachedTimeGate()) {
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
    // The price is read when the popup is requested and travels in its state info with the
    // manager, so the popup does not look up either one.
    info->SkipPrice = Seasons().GetSkipTierPrice();
    info->SeasonHuntManager = &Seasons();
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiSkipSeasonTierView, info);
}

void SeasonHuntPanel::OpenInfo() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiSeasonHuntInfoPopupView);
}

void SeasonHuntPanel::ShowTooltip(const Ref<SceneObject>& anchor, const std::string& key, bool countdown) {
    // Only one id is kept, so the tooltip before is hidden first. Once its id was overwritten, the
    // panel could no longer take it down.
    HideTooltip();
    auto data = MakeShared<GenericRawTextTooltipData>();
    LocalizationManager& localization = AppManagers::Localization();
    // The time left is worked out once, at the tap, and becomes part of the text.
    data->RawText = countdown && _season ? localization.FormatString(key, TimeFormatter::FormatTimeShowNumbers(
                                                                              _season->CurrentPartEndTime() - Now(), 2))
                                         : Translate(key);
    data->Anchor = TooltipArrowAnchor::BottomCenter;
    _tooltipId = AppManagers::Tooltips().ForceShowTooltipOnTop(TooltipIdentifier::GenericDismissable, anchor, data);
}

void SeasonHuntPanel::HideTooltip() {
    if (_tooltipId && AppManagers::HasInstance()) AppManagers::Tooltips().HideTooltip(*_tooltipId);
    _tooltipId.reset();
}

// The run's counter.

void SeasonTokenDisplayWidget::OnEnabled() {
    const Shared<SeasonHunt>& season = Seasons().CurrentSeasonHunt();
    const bool shown = Seasons().ShouldSpawnTokens() && season && season->Data;
    _group->SetActive(shown);
    // A hidden counter stops here, before it subscribes, so tokens gained later do not bring it
    // back until it is enabled again.
    if (!shown) return;
    // The starting point for telling whether a later pickup has unlocked a tier.
    _lastUnlockedTierIndex = season->LastUnlockedTierIndex();
    if (_tokenImageLoader) _tokenImageLoader->LoadToken();
    Seasons().OnGainedHuntTokens.Add(this, &SeasonTokenDisplayWidget::OnTokensGained);
    UpdateSeasonHuntDisplay(false);
}

void SeasonTokenDisplayWidget::OnDisabled() {
    if (AppManagers::HasInstance()) Seasons().OnGainedHuntTokens.RemoveAll(this);
}

void SeasonTokenDisplayWidget::OnTokensGained(int) {
    UpdateSeasonHuntDisplay(true);
}

void SeasonTokenDisplayWidget::UpdateSeasonHuntDisplay(bool isPickup) {
    const Shared<SeasonHunt>& season = Seasons().CurrentSeasonHunt();
    if (!season || !season->Data) return _group->SetActive(false);
    UpdateText(*season, isPickup, false);
    // On a pickup this look is left to Animate, which sets it after the delay, so that the
    // finished step is seen first.
    if (!isPickup) SetTimeGatedLook(*season);
    if ((isPickup && season->LastUnlockedTierIndex() != _lastUnlockedTierIndex) || season->IsComplete()) {
        // Moved on only after UpdateText has run, since that call compares against the old index
        // to tell that a step was just completed.
        _lastUnlockedTierIndex = season->LastUnlockedTierIndex();
        StartRoutine(Animate());
    }
}

void SeasonTokenDisplayWidget::UpdateText(const SeasonHunt& season, bool isPickup, bool afterAnimation) {
    if (season.IsExpired()) {
        _shownText.clear();
        _progressText->SetText(_shownText);
        return;
    }
    // The text counts within the current step, not from the season's start. With the previous
    // target at 100, the next at 150 and 120 tokens held, it reads 20/50.
    const int previous = season.PreviousRewardTarget();
    const bool sameTier = season.LastUnlockedTierIndex() == _lastUnlockedTierIndex;
    int target = season.NextRewardTarget() - previous;
    int value = season.CurrentTokens() - previous;
    if (isPickup && !afterAnimation && sameTier) target = season.RelativeDisplayTarget();
    if (isPickup && !afterAnimation && !sameTier) {
        // The step just completed shows full before the next one slides in.
        target = season.RelativeDisplayTarget();
        value = target;
    }
    // A completed season has no further step to fill, so it always reads as full.
    if (season.IsComplete()) value = target;
    LocalizationManager& localization = AppManagers::Localization();
    // A surplus drops the target: 60 tokens in a step of 50 read 60, while exactly 50 read 50/50.
    _shownText = value > target
                     ? localization.FormatNumber(value)
                     : fmt::format("{0}/{1}", localization.FormatNumber(value), localization.FormatNumber(target));
    _progressText->SetText(_shownText);
}

void SeasonTokenDisplayWidget::SetTimeGatedLook(const SeasonHunt& season) {
    // This look stands for a season that is complete or over. ReachedTimeGate is not consulted
    // here.
    const bool gated = season.IsComplete() || season.IsExpired();
    _timeGatedGroup->SetActive(gated);
    _progressTextGroup->SetActive(!gated);
}

Routine SeasonTokenDisplayWidget::Animate() {
    co_await Wait::RealSeconds(_slideOutDelay);
    // Fetched again after the wait, because the season may have been replaced or removed in the
    // meantime.
    const Shared<SeasonHunt>& season = Seasons().CurrentSeasonHunt();
    if (!season) co_return;
    SetTimeGatedLook(*season);
    // The last argument marks the delay as over. It skips the case that shows the finished step as
    // full, so the text moves on to the new step.
    UpdateText(*season, true, true);
}

// The menu's tile.

void HuntsMainMenuWidget::OnCreated() {
    // Subscribed from creation to destruction, not from enable to disable, so the tile also
    // follows changes that come while it is hidden.
    SeasonHuntManager& seasons = Seasons();
    seasons.OnSeasonHuntRewardClaimed.Add(this, [this](const Shared<SeasonHuntTier>&) { Refresh(); });
    seasons.OnSeasonHuntRewardUnlocked.Add(this, [this](const Shared<SeasonHuntTier>&) { Refresh(); });
    seasons.OnGainedHuntTokens.Add(this, [this](int) { Refresh(); });
    seasons.OnSeasonHuntRefreshed.Add(this, &HuntsMainMenuWidget::Refresh);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &HuntsMainMenuWidget::Refresh);
    Refresh();
}

void HuntsMainMenuWidget::OnDestroyed() {
    if (!AppManagers::HasInstance()) return;
    SeasonHuntManager& seasons = Seasons();
    seasons.OnSeasonHuntRewardClaimed.RemoveAll(this);
    seasons.OnSeasonHuntRewardUnlocked.RemoveAll(this);
    seasons.OnGainedHuntTokens.RemoveAll(this);
    seasons.OnSeasonHuntRefreshed.RemoveAll(this);
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
}

void HuntsMainMenuWidget::Refresh() {
    const Shared<SeasonHunt>& season = Seasons().CurrentSeasonHunt();
    const bool hasSeason = season && season->Data;
    _seasonHuntRoot->SetActive(hasSeason);
    // The bar is asked to show itself only with season data, after its root has been switched on.
    if (hasSeason) _progressWidget->ShowProgress();
    // The word hunt's part does not depend on the season. It shows whenever there is a current
    // word.
    if (_wordHuntRoot) _wordHuntRoot->SetActive(!AppManagers::WordHunt().WordHuntInstance.CurrentWord.empty());
}

void HuntsMainMenuWidget::Open() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiSeasonHuntView);
}

// The popups.

void SkipSeasonTierPopup::OnPrepare(SkipSeasonTierPopupStateInfo& info) {
    // Cleared on every opening, because a skip that closed the popup leaves the flag set.
    _skipping = false;
    _priceDisplay->SetPrice(info.SkipPrice, false);
    if (_tokenImageLoader) _tokenImageLoader->LoadToken();
}

void SkipSeasonTierPopup::Skip() {
    // The exchange stands last, so the flag is raised only when the skip really starts. While it
    // is up, a second tap cannot start another purchase.
    if (!_stateInfo || !_stateInfo->SeasonHuntManager || std::exchange(_skipping, true)) return;
    _stateInfo->SeasonHuntManager->SkipCurrentTier([this](const PurchaseEventData& result) {
        // Every outcome but a lack of funds closes the popup, other failures included. Only in the
        // remaining case does it stay open for another try, which is why the flag is lowered
        // again.
        if (result.Status != PurchaseStatus::InsufficientFunds) return GoBack();
        _skipping = false;
        const Ref<NotEnoughCurrencySystem> notEnough = GetSystem<NotEnoughCurrencySystem>();
        if (!notEnough) return;
        notEnough->Show(
            result.MissingCurrency.CurrencyType, result.MissingCurrency.Value,
            [](bool success) {
                // The system is looked up anew when the callback runs, as it may no longer be
                // there by then.
                if (const Ref<NotEnoughCurrencySystem> system = GetSystem<NotEnoughCurrencySystem>()) {
                    system->Dismiss(true, success);
                }
            },
            true);
    });
}

void SeasonHuntInfoPopup::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    _headerText->SetText([] { return FeaturedCityName(); });
    if (_tokenImageLoader) _tokenImageLoader->LoadToken();
    const Shared<SeasonHunt>& season = Seasons().CurrentSeasonHunt();
    // No season counts as an ended one. This also guards the last line, which reads the season's
    // end time only when there is a running season.
    const bool ended = !season || season->IsExpired();
    _countdownRoot->SetActive(!ended);
    _seasonEndedRoot->SetActive(ended);
    if (!ended) _countdown->Init(season->TimeSlot.EndTime);
}

void NewSeasonHuntPopupSlice::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    _cityText->SetText([] { return FeaturedCityName(); });
    if (_tokenImageLoader) _tokenImageLoader->LoadToken();
}

// The notice.

Shared<SeasonHuntDropdownData> SeasonHuntDropdownData::From(Shared<SeasonHuntTier> tier) {
    auto data = MakeShared<SeasonHuntDropdownData>();
    data->Tier = std::move(tier);
    return data;
}

void SeasonHuntDropdownVisuals::OnInitialize(const SeasonHuntDropdownData& data) {
    // Reduced to a plain flag, so that the text function below can be called later without holding
    // on to data. A notice without a tier uses the regular message.
    const bool repeating = data.Tier && data.Tier->IsRepeatingTier;
    _messageText->SetText([repeating] {
        return Translate(repeating ? "ui.run.seasonHuntRepeatingRewardGiven" : "ui.run.seasonHuntRewardGiven");
    });
    if (_tokenImageLoader) _tokenImageLoader->LoadToken();
}

}  // namespace Brantel::Vovezur
