/*
 * Measures how far _collectionPoints reaches along the reward meter and pays out its tiers one at
 * a time. The model keeps a list of claimed flags, MeterLevelClaimed, whose entries are matched to
 * the tiers by index, and its GetRewardMeterLevel names the entry to work on. TryClaimMeterReward
 * marks that entry, gives the rewards and saves, and raises its events from the callback handed to
 * the reward view. The answers are as current as the score, which ProcessCollections recomputes
 * and item claims raise.
 */
#include "meta/collections/collections_manager.h"

#include <algorithm>

#include "app/app_managers.h"
#include "meta/collections/collection_data.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_origin.h"
#include "meta/rewards/rewards_manager.h"
#include "platform/base/format.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {

// Searches from the end, so the first hit is the highest tier reached, provided the list ascends
// by required score. With tiers at 50, 100 and 150, a score of 100 gives 1, as an equal score
// counts, and 40 gives -1.
int CollectionsManager::GetLastClaimableTierIndex() const {
    const Shared<CollectionData> data = Data();
    if (!data || !data->Common) return -1;
    const std::vector<Shared<RewardTier>>& tiers = data->Common->MeterTiers;
    for (int index = static_cast<int>(tiers.size()) - 1; index >= 0; --index) {
        if (tiers[index] && tiers[index]->RequiredScore <= _collectionPoints) return index;
    }
    return -1;
}

Shared<RewardTier> CollectionsManager::GetLastClaimableTier() const {
    const Shared<CollectionData> data = Data();
    if (!data || !data->Common || data->Common->MeterTiers.empty()) return nullptr;
    const int index = GetLastClaimableTierIndex();
    // Below the first tier the answer is the last tier, so a non-null result does not mean that a
    // tier was reached. Callers who need to know that check the index first.
    return index < 0 ? data->Common->MeterTiers.back() : data->Common->MeterTiers[index];
}

bool CollectionsManager::IsAllMeterClaimed() const {
    const Shared<CollectionModel> model = Model();
    const Shared<CollectionData> data = Data();
    if (!model || !data) return false;
    // The size test matters because all_of is true for an empty list. Three claimed entries out of
    // five tiers are not complete either: the other two have no entry yet.
    return std::ssize(model->MeterLevelClaimed) >= data->MeterTierCount() &&
           std::ranges::all_of(model->MeterLevelClaimed, [](const MeterStateData& entry) { return entry.Claimed; });
}

bool CollectionsManager::IsMeterPendingToClaim() {
    const Shared<CollectionModel> model = Model();
    const Shared<CollectionData> data = Data();
    if (!model || !data) return false;
    const std::vector<Shared<RewardTier>>& tiers = data->GetSortedMeterLevels();
    // Flags and sorted tiers share an index, and the loop stops at the shorter list, so tiers
    // without an entry do not count as pending.
    for (size_t index = 0; index < model->MeterLevelClaimed.size() && index < tiers.size(); ++index) {
        if (!model->MeterLevelClaimed[index].Claimed && tiers[index] &&
            _collectionPoints >= tiers[index]->RequiredScore)
            return true;
    }
    return false;
}

Shared<RewardTier> CollectionsManager::GetNextMeterTier() {
    const Shared<CollectionModel> model = Model();
    const Shared<CollectionData> data = Data();
    if (!model || !data) return nullptr;
    const std::vector<Shared<RewardTier>>& tiers = data->GetSortedMeterLevels();
    if (tiers.empty()) return nullptr;
    // The clamp turns a level of -1 into the first tier and, with 5 tiers, a level of 7 into the
    // last one, index 4. The empty list has to be ruled out first, since the upper bound would
    // otherwise be -1, below the lower one.
    return tiers[std::clamp(model->GetRewardMeterLevel(), 0, static_cast<int>(tiers.size()) - 1)];
}

const MeterStateData* CollectionsManager::GetNextMeterTierState() const {
    const Shared<CollectionModel> model = Model();
    if (!model) return nullptr;
    const int level = model->GetRewardMeterLevel();
    // Points into the model's vector, so it must not be kept: when UpdateMeterList grows the list,
    // the entries may move.
    return level < 0 ? nullptr : &model->MeterLevelClaimed[level];
}

// Compares the id of the reward that is actually available, which is resolved anew at each call,
// so the answer can change with what the player owns. The first tier with a match wins, and -1
// means none.
int CollectionsManager::GetMeterRewardIndex(std::string_view rewardId) const {
    const Shared<CollectionData> data = Data();
    if (!data || !data->Common) return -1;
    const std::vector<Shared<RewardTier>>& tiers = data->Common->MeterTiers;
    for (size_t index = 0; index < tiers.size(); ++index) {
        if (!tiers[index]) continue;
        for (const Shared<RewardWithFallback>& reward : tiers[index]->Rewards) {
            const Shared<RewardItemData> resolved =
                reward ? AppManagers::Rewards().GetAvailableReward(*reward) : nullptr;
            if (resolved && resolved->ID == rewardId) return static_cast<int>(index);
        }
    }
    return -1;
}

void CollectionsManager::TryClaimMeterReward() {
    const Shared<CollectionModel> model = Model();
    const Shared<CollectionData> data = Data();
    if (!model || !data) return;
    const int level = model->GetRewardMeterLevel();
    // An empty list, or one that ran past the tiers, has nothing to claim.
    const Shared<RewardTier> tier = data->GetMeterTier(level);
    if (!tier || _collectionPoints < tier->RequiredScore || IsAllMeterClaimed()) return;
    // With every entry claimed but fewer entries than tiers, the level is the last entry, already paid: claimed again,
    // its tier's rewards would be given a second time.
    if (model->MeterLevelClaimed[level].Claimed) return;
    const int count = data->MeterTierCount();
    bool allAvailable = true;
    // The returned list is dropped; the call is made for allAvailable, which the claim below
    // takes.
    AppManagers::Rewards().GetAvailableRewards(tier->Rewards, &allAvailable);
    model->ClaimMeterReward(allAvailable, count);
    DetailedRewardOrigin origin(RewardOrigin::Collection);
    // The level counts from zero, so the third of five tiers is recorded as "2/5".
    origin.AddContext(Format("{0}/{1}", level, count));
    const DerivedRewardResponse response =
        AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(tier->Rewards, origin);
    // The tier's claim and its rewards land as one: written apart, a kill between them kept the claim and lost the
    // rewards.
    AppManagers::Profiles().WriteAllTogether();
    // Copied out because the callback may run later: it then depends on three plain numbers and
    // not on the tier or on the model's level, which the claim may have moved on.
    const int required = tier->RequiredScore;
    response.ShowAsRewardView([this, level, count, required] {
        OnMeterRewardClaimed.Invoke(level, count, required);
        OnProgressUpdated.Invoke();
    });
}

}  // namespace Brantel::Vovezur
