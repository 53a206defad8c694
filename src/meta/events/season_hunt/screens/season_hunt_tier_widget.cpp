#include "meta/events/season_hunt/screens/season_hunt_tier_widget.h"

#include "app/app_managers.h"
#include "json/field_flag_attributes.h"
#include "meta/events/season_hunt/screens/season_hunt_panel.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "privacy/localization/localization_manager.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(SeasonHuntTierVisualState, Default, Claimable, Unlocked, Claimed, Locked, TimeGated, ClaimableBlocked);

DESCRIBE(SeasonHuntTierVisuals) {
    FIELD(State, "state", kEnumAsString);
    FIELD(Elements, "elements");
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

namespace {

SeasonHuntManager& Seasons() {
    return AppManagers::SeasonHunt();
}

}  // namespace

// A tier.

void SeasonHuntTierWidget::Populate(Shared<SeasonHuntTier> tier, SeasonHuntPanel& panel) {
    _tier = std::move(tier);
    _panel = Ref<SeasonHuntPanel>(&panel);
    const bool current = panel.IsTierDisplayedAsCurrent(_tier->TierIndex);
    for (const Ref<SceneObject>& element : _currentTierElements) {
        if (element) element->SetActive(current);
    }
    _visualState = panel.GetTierVisualState(_tier->TierIndex);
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
    if (_specialVisuals) _specialVisuals->SetActive(!claimed && _tier->HasSpecialVisuals());
    const RewardList rewards = Seasons().GetDisplayedTierRewards(_tier->TierIndex);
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
    if (!_tier || !_panel) return;
    _panel->HandleTryClaimReward(*this);
}

void SeasonHuntTierWidget::OnSkipTierClicked() {
    if (_panel) _panel->HandleTrySkipTier();
}

Ref<SceneObject> SeasonHuntTierWidget::TipAnchor() const {
    return _tooltipAnchor ? _tooltipAnchor : Ref<SceneObject>(&GetObject());
}

}  // namespace Brantel::Vovezur
