#pragma once

#include <string>
#include <vector>

#include "meta/rewards/reward_item_data.h"
#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {

class WalletModel;
struct Achievement;
struct RewardDisplayContent;

using RewardDisplayList = std::vector<Shared<RewardDisplayContent>>;

/// What a view shows for one granted reward, with the balances between which its counters run.
struct RewardDisplayContent {
    /// The balances are read off the wallet, so call these before the reward is granted.
    static Shared<RewardDisplayContent> FromReward(Shared<Vovezur::RewardItemData> reward, std::string lootBoxId = {},
                                                   DetailedRewardOrigin origin = {});
    static Shared<RewardDisplayContent> FromCharacter(const CharacterOutfitIdentifier& outfit, RewardOrigin origin);
    static RewardDisplayList FromRewards(const RewardList& rewards, RewardOrigin origin);

    void BuildCurrenciesBeforeAndAfter(const WalletModel& wallet);
    int GetCurrencyBefore(CurrencyType type) const { return CurrenciesBefore.GetOrDefault(type); }
    int GetCurrencyAfter(CurrencyType type) const { return CurrenciesAfter.GetOrDefault(type); }
    int GetNextTokenUnlockBefore(CurrencyType type) const { return NextTokenUnlockLevelBefore.GetOrDefault(type); }

    /// Counts a currency reward in; with `multiplied`, only the extra that its multiplier adds.
    void AddRewardToDisplayContent(const Vovezur::RewardItemData& reward, bool multiplied, bool addToPrevious);
    void AddRewardToDisplayContent(int amount, CurrencyType type, bool addToPrevious);
    /// Only tokens are taken.
    void SubtractRewardAfterCharacterUnlock(CurrencyType type, int amount);

    Shared<Vovezur::RewardItemData> RewardItemData;
    /// The box that it came out of, if any.
    std::string LootboxId;
    Shared<Vovezur::Achievement> Achievement;
    std::string BackgroundSchemaId;
    DetailedRewardOrigin Origin;
    OrderedMap<CurrencyType, int> CurrenciesBefore;
    OrderedMap<CurrencyType, int> CurrenciesAfter;
    /// For each token, the index of the next outfit that it unlocks; -1 when none is left.
    OrderedMap<CurrencyType, int> NextTokenUnlockLevelBefore;
};

}  // namespace Brantel::Vovezur
