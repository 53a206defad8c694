/*
 * Feeds the rewarded meter with the quest season's points and ladder, and turns a tap on a rung
 * into a claim. SetupMeter takes the quest model from the current profile, and the overrides then
 * answer the base class from that model, giving zero or nothing while there is none. Listing a
 * rung's rewards and claiming them pass the same check, ClaimableRung. The reward slots word their
 * tooltips from their own entry and do not read the model.
 */
#include "meta/progress/quests/screens/season_meter_widget.h"

#include "ads/screens/coin_meter_reward_tooltip.h"
#include "app/app_managers.h"
#include "meta/progress/quests/quest_manager.h"
#include "meta/progress/quests/quest_model.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/widgets/flying_sprite_listener.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(SeasonMeterWidget) {
    // May be left unset, so it is tested before use; without it no landing sprite moves the bar.
    FIELD(_flyingSpriteListener, OptionalReference());
}

DESCRIBE(SeasonMeterRewardWidget) {
    FIELD(_isLastReward);
}

namespace {

constexpr auto RewardTooltipKey = "ui.quests.reward_widget_tooltip";

}  // namespace

// The points and the claimed flag are read once, here: a rung claimed later does not change an
// entry that already exists.
ClaimableSeasonEntry::ClaimableSeasonEntry(const ProgressRewardInstanceData& rung) {
    GroupId = rung.GroupId;
    Rewards = rung.Rewards;
    Requirement = static_cast<float>(rung.PointsToUnlock);
    // Not being unclaimed is not enough. A locked rung has to be ruled out too, or its tooltip
    // would say that it was got.
    Claimed = !rung.IsUnclaimed() && rung.State != RewardState::Locked;
}

void SeasonMeterWidget::OnCreated() {
    RewardedMeterBase::OnCreated();
    if (_flyingSpriteListener) {
        _flyingSpriteListener->OnOperationFirstDespawn.Add(this, [this](FlyingSpriteOperation&) {
            // The first point that lands fills the bar the rest of the way.
            AnimateBarToValue(false);
            RefreshCurrentWidgets();
        });
    }
}

void SeasonMeterWidget::OnDestroyed() {
    RewardedMeterBase::OnDestroyed();
    // The callback captures a bare `this`, so it has to leave the listener before the widget is
    // gone.
    if (_flyingSpriteListener) _flyingSpriteListener->OnOperationFirstDespawn.RemoveAll(this);
}

void SeasonMeterWidget::SetupMeter() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    // Stored before Initialize, because the overrides that describe the ladder read it. Without a
    // profile it becomes null and the meter is not built.
    _questModel = profile ? profile->Quests : nullptr;
    if (_questModel) Initialize();
}

DetailedRewardOrigin SeasonMeterWidget::GetDetailedRewardOrigin(int rewardIndex) const {
    DetailedRewardOrigin origin(RewardOrigin::SeasonQuestsMeter);
    const int count = _questModel ? static_cast<int>(_questModel->ProgressRewards.size()) : 0;
    // The place is counted from one: index 2 on a ladder of 10 rungs gives "3/10".
    origin.AddContext(Format("{0}/{1}", rewardIndex + 1, count));
    return origin;
}

void SeasonMeterWidget::AddEntries() {
    if (!_questModel) return;
    for (const Shared<ProgressRewardInstanceData>& rung : _questModel->ProgressRewards) {
        if (rung) AddEntry(MakeShared<ClaimableSeasonEntry>(*rung));
    }
}

float SeasonMeterWidget::CurrentValue() const {
    return _questModel ? static_cast<float>(_questModel->ProgressPoints) : 0.0f;
}

float SeasonMeterWidget::LastSeenValue() const {
    return _questModel ? static_cast<float>(_questModel->LastSeenProgressPoints) : 0.0f;
}

int SeasonMeterWidget::IndexOffset() const {
    return _questModel ? _questModel->GetIndexOffsetByGroup(CurrentGroupId()) : 0;
}

int SeasonMeterWidget::LastSeenGroupId() const {
    return _questModel ? _questModel->LastSeenGroupId : 0;
}

int SeasonMeterWidget::HighestGroupId() const {
    return _questModel ? _questModel->GetHighestGroupId() : 0;
}

void SeasonMeterWidget::TryUpdateLastSeenValue(float value) {
    // Saved with the model's next save; what was seen never moves back.
    if (_questModel && _questModel->LastSeenProgressPoints < static_cast<int>(value)) {
        _questModel->LastSeenProgressPoints = static_cast<int>(value);
    }
}

// The index counts along the whole ladder, not within the shown group. Points equal to the rung's
// threshold are enough: 100 points reach a rung at 100, but not one at 101.
Shared<ProgressRewardInstanceData> SeasonMeterWidget::ClaimableRung(int globalIndex) const {
    if (!_questModel || globalIndex < 0 || globalIndex >= std::ssize(_questModel->ProgressRewards)) return nullptr;
    const Shared<ProgressRewardInstanceData>& rung = _questModel->ProgressRewards[globalIndex];
    if (!rung || !rung->IsUnclaimed() || _questModel->ProgressPoints < rung->PointsToUnlock) return nullptr;
    return rung;
}

// Has to be asked before ClaimRewardsFrom succeeds, since a rung that is no longer unclaimed gives
// an empty list.
RewardList SeasonMeterWidget::GetClaimedRewardsFrom(int globalIndex) {
    // A rung that cannot be claimed gives nothing, so that a second tap pays nothing.
    const Shared<ProgressRewardInstanceData> rung = ClaimableRung(globalIndex);
    return rung ? AppManagers::Rewards().GetClaimableRewardsForTier(*rung, -1) : RewardList{};
}

void SeasonMeterWidget::ClaimRewardsFrom(int globalIndex) {
    // Checked again here, so a claim does not depend on GetClaimedRewardsFrom having been called
    // first.
    if (const Shared<ProgressRewardInstanceData> rung = ClaimableRung(globalIndex)) {
        AppManagers::Quests().TryClaimProgressReward(rung);
    }
}

void SeasonMeterWidget::UpdateLastSeenGroupId(int groupId) {
    // Stored as given, without the comparison that TryUpdateLastSeenValue makes for points.
    if (_questModel) _questModel->LastSeenGroupId = groupId;
}

std::string SeasonMeterRewardWidget::GetTooltipText() const {
    if (!_entry) return {};
    // Claimed is tested first and wins over the rest. A claimable slot has no text, and any other
    // names the points it needs, so a requirement of 150.0 reads 150.
    if (_entry->Claimed) return Translate("ui.common.yougot");
    if (_claimable) return {};
    return AppManagers::Localization().FormatString(RewardTooltipKey, static_cast<int>(_entry->Requirement));
}

Shared<TooltipData> SeasonMeterRewardWidget::CreateTooltipData(TooltipIdentifier& identifier) const {
    identifier = _isLastReward ? TooltipIdentifier::CoinMeterAwardRight : TooltipIdentifier::CoinMeterAwardCenter;
    const Ref<const SeasonMeterRewardWidget> self(this);
    // The text comes from a callback that can run after this call, so the callback tests its Ref
    // and falls back to an empty string. Without an entry no rewards are passed.
    return CoinMeterRewardTooltip::CreateData([self] { return self ? self->GetTooltipText() : std::string(); },
                                              _entry ? std::optional(_entry->Rewards) : std::nullopt);
}

}  // namespace Brantel::Vovezur
