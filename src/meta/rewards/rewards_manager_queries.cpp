// The fallbacks of `RewardsManager`, and its other questions that change nothing.

#include <algorithm>

#include "app/app_managers.h"
#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_manager.h"
#include "identity/auth/auth_provider.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/shop_data.h"
#include "platform/base/culture.h"
#include "platform/base/sort.h"
#include "platform/base/type.h"
#include "privacy/localization/localization_helper.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {
namespace {

// Given when a reward has neither a fallback of its own nor a global one with a reward.
constexpr int kLastResortCoins = 10;

// Looks up the reward's type by its enum name, then its id among that type's custom ids, and takes
// the type's default if the id is not listed. A type without an entry gives null.
Shared<GlobalFallbackReward> FindGlobalFallback(const RewardItemData& reward) {
    const auto entry = GameDataManager::Instance().General()->GlobalFallbackRewards.GetOrDefault(EnumName(reward.Type));
    return entry ? entry->CustomIds.GetOrDefault(reward.ID, entry->Default) : nullptr;
}

// Orders by id, or by type as soon as one of the two has no id.
bool SortsBefore(const Shared<RewardItemData>& a, const Shared<RewardItemData>& b) {
    if (a->ID.empty() || b->ID.empty()) return a->Type < b->Type;
    return CompareInvariant(a->ID, b->ID) < 0;
}

// Must follow the same id-or-type choice as `SortsBefore`. When both have an id the types are not
// compared.
bool CanMerge(const RewardItemData& a, const RewardItemData& b) {
    return a.ID.empty() || b.ID.empty() ? a.Type == b.Type : a.ID == b.ID;
}

}  // namespace

// An unknown reward goes straight to its fallback. For a known one with a time slot the slot alone
// decides, and `IsRewardAvailable` is not asked. The fallback itself is not put through these
// checks.
Shared<RewardItemData> RewardsManager::GetAvailableReward(const RewardWithFallback& reward, bool* wasAvailable) const {
    const auto slot = GameDataManager::Instance().Scheduler()->GetTimeSlotData(reward.TimeSlot);
    bool isAvailable = CheckKnown(reward.Reward);
    if (isAvailable && slot) {
        isAvailable = SchedulerManager::IsHappening(slot->StartTime, slot->StartTime + slot->Duration());
    } else if (isAvailable) {
        isAvailable = IsRewardAvailable(*reward.Reward);
    }
    if (wasAvailable != nullptr) *wasAvailable = isAvailable;
    return isAvailable ? reward.Reward : GetFallbackRewardFrom(reward);
}

// Gives one result for each input, in the same order, so callers can match them by position.
// `allAvailable` stays true for an empty list.
RewardList RewardsManager::GetAvailableRewards(const RewardWithFallbackList& rewards, bool* allAvailable) const {
    if (allAvailable != nullptr) *allAvailable = true;
    RewardList resolved;
    for (const Shared<RewardWithFallback>& reward : rewards) {
        bool wasAvailable = false;
        resolved.push_back(GetAvailableReward(*reward, &wasAvailable));
        if (allAvailable != nullptr && !wasAvailable) *allAvailable = false;
    }
    return resolved;
}

// The main reward wins if both are marked. `wasAvailable` reports on the main reward, so it is
// false when the fallback is returned.
Shared<RewardItemData> RewardsManager::GetClaimedReward(const RewardWithFallback& reward, bool* wasAvailable) {
    const bool isClaimed = reward.Reward && reward.Reward->Claimed;
    if (wasAvailable != nullptr) *wasAvailable = isClaimed;
    if (isClaimed) return reward.Reward;
    return reward.FallbackReward && reward.FallbackReward->Claimed ? reward.FallbackReward : nullptr;
}

// The reward's own fallback comes before the global one, and coins come last. A missing main
// reward skips the global lookup, which needs its type and id.
Shared<RewardItemData> RewardsManager::GetFallbackRewardFrom(const RewardWithFallback& reward) {
    if (reward.FallbackReward) return reward.FallbackReward;
    const Shared<GlobalFallbackReward> global = reward.Reward ? FindGlobalFallback(*reward.Reward) : nullptr;
    if (global && global->Reward) return CreateFallbackFrom(*reward.Reward, *global);
    return RewardItemData::FromCurrency(CurrencyType::Coins, kLastResortCoins);
}

Shared<RewardItemData> RewardsManager::CreateFallbackFrom(const RewardItemData& input,
                                                          const GlobalFallbackReward& fallback) {
    // A ratio scales with the reward being replaced: an amount of 0.5 for a value of 200 gives
    // 100. For the other types the amount stands as it is, so 50 gives 50 whatever the input's
    // value.
    const float units = fallback.Type == GlobalFallbackRewardType::Ratio ? static_cast<float>(input.Value) : 1;
    return RewardItemData::Create(fallback.Reward->Type, fallback.Reward->ID,
                                  SaturatingCast<int>(fallback.Amount * units));
}

RewardList RewardsManager::GetClaimableRewardsForTier(const IRewardedGroupTier& tier, int groupId) const {
    return GetAvailableRewards(GetClaimableCandidateRewardsForTier(tier, groupId));
}

RewardWithFallbackList RewardsManager::GetClaimableCandidateRewardsForTier(const IRewardedGroupTier& tier,
                                                                           int groupId) {
    // A tier that is already claimed or belongs to another group gives an empty list, not an
    // error.
    return tier.IsUnclaimed() && tier.IsInGroup(groupId) ? tier.GetRewards() : RewardWithFallbackList();
}

RewardList RewardsManager::MergeAllRewards(RewardList rewards) {
    SafeSort(rewards, SortsBefore);  // Rewards without an id make the order inconsistent.
    RewardList merged;
    for (const Shared<RewardItemData>& reward : rewards) {
        // Searches from the back because sorting puts like rewards next to each other, so a match
        // is usually the last one added. The search still covers the whole list, since rewards
        // without an id can end up apart from their like.
        const auto match =
            std::find_if(merged.rbegin(), merged.rend(), [&](const auto& item) { return CanMerge(*item, *reward); });
        if (match == merged.rend()) {
            // Later amounts are added to this clone, which leaves the caller's rewards as they
            // were. Coins of 50 and 70 become one reward of 120.
            merged.push_back(reward->Clone());
            continue;
        }
        RewardItemData& sum = **match;
        // Summed past the largest amount, the total would wrap round to a negative reward.
        sum.Value = SaturatingCast<int>(int64_t{sum.Value} + reward->Value);
        // Multipliers are not summed: merging 1 and 2 gives 2.
        sum.Multiplier = std::max(sum.Multiplier, reward->Multiplier);
    }
    return merged;
}

bool RewardsManager::ContainsNonConsumableReward(const RewardDisplayList& contents) {
    return std::ranges::any_of(contents, [](const auto& content) { return !content->RewardItemData->IsConsumable(); });
}

// Empty for any provider but Facebook, and for a profile that does not allow social rewards.
RewardList RewardsManager::GetSocialProviderRewards(const AuthProvider& provider) {
    if (provider != AuthProvider::Facebook || !AppManagers::Profiles().Current()->AllowsSocialRewards()) return {};
    RewardList rewards = GameDataManager::Instance().Shop()->FreeStuff->AdditionalFacebookConnectRewards;
    const CharactersManager& characters = AppManagers::Characters();
    for (const auto& record : characters.GetFromSource(ItemSource::FacebookLogin)) {
        // Owning one of the login characters cancels the whole grant, including the additional
        // rewards already in the list, and not just that character.
        if (characters.IsOwned(record.Identifier.Character)) return {};
        rewards.push_back(RewardItemData::FromCharacterOutfitIdentifier(record.Identifier));
    }
    return rewards;
}

std::string RewardsManager::GetLocalizedRewardName(const RewardItemData& reward) {
    if (reward.IsCharacter()) return LocalizationHelper::GetNameFromIdentifier(reward.GetCharacterOutfitId());
    if (reward.IsBoard()) return LocalizationHelper::GetNameFromIdentifier(reward.GetBoardUpgradeId());
    // Whatever is neither a character nor a board is named as a currency, with its amount in the
    // text.
    return LocalizationHelper::GetCurrencyRewardText(reward.GetCurrencyType(), reward.Value);
}

bool RewardsManager::IsJackpot(const RewardItemData& reward) {
    // The threshold is inclusive: 100000 coins are a jackpot and 99999 are not. The multiplier is
    // not taken into account.
    return reward.IsCurrency() && reward.ID == CoinsId && reward.Value >= JackpotThreshold;
}

std::string RewardsManager::GetBackgroundForReward(const RewardItemData& reward) {
    return reward.IsCharacter() || reward.IsBoard() || IsJackpot(reward) ? "purple_background" : "blue_background";
}

}  // namespace Brantel::Vovezur
