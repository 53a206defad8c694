#include "meta/events/season_hunt/screens/season_hunt_panel.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "meta/events/season_hunt/screens/season_hunt_top_banner.h"
#include "meta/events/season_hunt/screens/season_hunt_unlock_tier_sequence.h"
#include "meta/events/season_hunt/screens/skip_season_tier_popup.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "platform/animation/tween.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice.h"
#include "ui/navigation/view_config_ids.h"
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
    FIELD(_repeatingTierTemplate, OptionalReference());
    FIELD(_unlockSequence, OptionalReference());
    METHOD(OpenInfo);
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
    _list->SetProvider(Ref<IRecycleScrollingProvider>(this));
    SeasonHuntManager& seasons = Seasons();
    seasons.Refresh();
    seasons.OnSeasonHuntRefreshed.Add(this, &SeasonHuntPanel::OnSeasonRefreshed);
    seasons.OnCurrentTierSkipped.Add(this, [this](const Shared<SeasonHuntTier>&, const Currency&) { _dirty = true; });
    seasons.OnSeasonHuntRewardUnlocked.Add(this, [this](const Shared<SeasonHuntTier>&) { _dirty = true; });
    _season = seasons.CurrentSeasonHunt();
    Repopulate();
    PrepareUnlockAnimation();
    RunOpenSequence();
}

void SeasonHuntPanel::PrepareUnlockAnimation() {
    if (!_unlockSequence || !_season || !_season->Data) return;
    const int previous = Seasons().GetLastUnlockedSeasonTierSeen();
    const int target = _season->CurrentTierIndex();
    if (previous < target && target > 1) _unlockSequence->PrepareSequence(previous, target, _season->ReachedTimeGate());
}

void SeasonHuntPanel::RunOpenSequence() {
    if (!_season || !_season->Data) return;
    SeasonHuntManager& seasons = Seasons();
    if (seasons.ShouldShowNewSeasonHuntPopup()) {
        seasons.NewSeasonHuntPopupShown();
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiNewSeasonHuntPopupView);
        if (_unlockSequence) _unlockSequence->PrepareFirstTimeScroll(*this);
    }
    if (!_unlockSequence || !_unlockSequence->HasAnimationToPlay()) {
        seasons.MarkUnlockedSeasonTierAsSeen(_season->CurrentTierIndex());
        ScrollToTier(AutoScrollTarget());
        return;
    }
    const int last = _season->CurrentTierIndex() - 1;
    _unlockSequence->SetUnlockText(last >= 0 && last < static_cast<int>(_season->Tiers.size()) &&
                                   _season->Tiers[static_cast<size_t>(last)]->IsRepeatingTier);
    seasons.MarkUnlockedSeasonTierAsSeen(_season->CurrentTierIndex());
    _unlockSequence->PlayAnimations(*this);
}

void SeasonHuntPanel::OnDisabled() {
    if (AppManagers::HasInstance()) {
        SeasonHuntManager& seasons = Seasons();
        seasons.OnSeasonHuntRefreshed.RemoveAll(this);
        seasons.OnCurrentTierSkipped.RemoveAll(this);
        seasons.OnSeasonHuntRewardUnlocked.RemoveAll(this);
    }
    HideTooltip();
}

void SeasonHuntPanel::OnSeasonRefreshed() {
    _season = Seasons().CurrentSeasonHunt();
    Repopulate();
}

void SeasonHuntPanel::Repopulate() {
    const bool hasData = _season && _season->Data;
    _noDataOverlay->SetActive(!hasData);
    _infoButton->SetActive(hasData);
    _expiredOverlay->SetActive(false);
    if (!hasData) {
        _list->CleanupElements(true);
        return;
    }
    _season->Refresh();
    _list->NotifyNewData(true);
    _topBanner->SetData(_season);
    if (_season->IsExpired()) {
        _expiredOverlay->SetActive(true);
        _topBanner->ShowExpired();
    }
}

void SeasonHuntPanel::OnUpdate() {
    if (!_season || _season->IsExpired()) return;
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
        if (_season && info->AutoScrollTier >= 0 && info->AutoScrollTier < static_cast<int>(_season->Tiers.size())) {
            return info->AutoScrollTier;
        }
    }
    if (!_season || !_season->Data) return 0;
    if (_season->NextClaimableTier) return _season->NextClaimableTier->TierIndex;
    return std::max(0, _season->CurrentTierIndex() - 1);
}

void SeasonHuntPanel::ScrollToTier(int tierIndex) {
    // An ended season jumps.
    ScrollToTierOver(tierIndex, !_season || _season->IsExpired() ? 0 : ScrollListSnapping::kAutomaticDuration);
}

void SeasonHuntPanel::ScrollToTierOver(int tierIndex, float seconds) {
    if (!_scrollSnapping) return;
    _pendingScroll.Stop();
    // The slots are laid out by the end of the frame.
    _pendingScroll = StartRoutine(ScrollAtEndOfFrame(tierIndex, seconds));
}

void SeasonHuntPanel::ScrollToListPosition(float position, float seconds) {
    if (!_scrollSnapping) return;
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
    const int slot = std::clamp(tierIndex, 0, static_cast<int>(slots.size()) - 1);
    if (!slots[static_cast<size_t>(slot)]) co_return;
    _scrollSnapping->ScrollToElement(slots[static_cast<size_t>(slot)]->GetRectTransform(), seconds);
}

bool SeasonHuntPanel::RedrawTier(int tierIndex, bool pop) {
    for (const Ref<SeasonHuntTierWidget>& widget : GetObject().GetComponentsInChildren<SeasonHuntTierWidget>()) {
        if (!widget->Tier() || widget->Tier()->TierIndex != tierIndex || !widget->GetObject().IsActiveInHierarchy()) {
            continue;
        }
        widget->Populate(widget->Tier(), *this);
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

int SeasonHuntPanel::GetNumberOfChildren(UIRecycleScrolling&) {
    return _season && _season->Data ? _season->NumberOfNonRepeatingTiers + 1 : 0;
}

Ref<Transform> SeasonHuntPanel::GetElementParent(UIRecycleScrolling&, int) {
    return _listRoot;
}

Ref<UIRecycleScrollingElement> SeasonHuntPanel::GetElementPrefab(UIRecycleScrolling&, int index) {
    if (index == 0 && _firstTierTemplate) return _firstTierTemplate;
    if (_season && index == _season->NumberOfNonRepeatingTiers && _repeatingTierTemplate) return _repeatingTierTemplate;
    return _tierTemplate;
}

void SeasonHuntPanel::BuildElement(UIRecycleScrollingElement& element, int index, UIRecycleScrollingSlot&) {
    auto* widget = dynamic_cast<SeasonHuntTierWidget*>(&element);
    if (!widget || !_season) return;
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
    if (_unlockSequence) {
        if (const std::optional<SeasonHuntTierVisualState> held = _unlockSequence->OverrideFor(tier)) return *held;
    }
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
    return _season && tierIndex == _season->CurrentTierIndex() && !_season->IsComplete();
}

void SeasonHuntPanel::HandleTryClaimReward(SeasonHuntTierWidget& tierWidget) {
    const Shared<SeasonHuntTier>& tier = tierWidget.Tier();
    if (!tier || !_season) return;
    if (tier->HasBeenUnlocked() && !tier->IsMainRewardClaimed()) {
        if (tier == _season->NextClaimableTier) {
            if (std::optional<DerivedRewardResponse> response = Seasons().ClaimTierRewards(tier, false)) {
                response->ShowAsRewardView();
            }
            _dirty = true;
        } else {
            ShowTooltip(tierWidget.TipAnchor(), "ui.seasonHunt.getPreviousRewards", false);
        }
        return;
    }
    if (tier->HasBeenUnlocked()) return;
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
    info->SkipPrice = Seasons().GetSkipTierPrice();
    info->SeasonHuntManager = &Seasons();
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiSkipSeasonTierView, info);
}

void SeasonHuntPanel::OpenInfo() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiSeasonHuntInfoPopupView);
}

void SeasonHuntPanel::ShowTooltip(const Ref<SceneObject>& anchor, const std::string& key, bool countdown) {
    HideTooltip();
    auto data = MakeShared<GenericRawTextTooltipData>();
    LocalizationManager& localization = AppManagers::Localization();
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

}  // namespace Brantel::Vovezur
