/*
 * Builds what a view shows for a granted reward, with two sets of balances. The wallet is read
 * into `CurrenciesBefore`, which is copied to `CurrenciesAfter`, and the reward is then counted
 * into the second. Later calls can shift these figures for a multiplier or for tokens spent on a
 * character, without touching the wallet. The content is thus a snapshot: wallet changes made
 * after it was built do not show in it.
 */
#include "meta/rewards/reward_display_content.h"

#include "app/app_managers.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/wallet/wallet_model.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {
namespace {

constexpr int kNoOutfitLeft = -1;

// Stops at the ends of int: a wallet near the top plus a large or multiplied reward would otherwise wrap round, and
// the counters would count up to a negative amount.
void AddTo(int& balance, int amount) {
    balance = SaturatingCast<int>(int64_t{balance} + amount);
}

}  // namespace

Shared<RewardDisplayContent> RewardDisplayContent::FromReward(Shared<Vovezur::RewardItemData> reward,
                                                              std::string lootBoxId, DetailedRewardOrigin origin) {
    const auto content = MakeShared<RewardDisplayContent>();
    content->RewardItemData = reward;
    content->LootboxId = std::move(lootBoxId);
    content->Origin = std::move(origin);
    content->BackgroundSchemaId = RewardsManager::GetBackgroundForReward(*reward);
    // This resets both maps to the wallet's balances, so it must run before the reward is counted
    // in: 100 in the wallet and a reward of 50 give 100 before and 150 after.
    content->BuildCurrenciesBeforeAndAfter(*AppManagers::Profiles().Current()->Wallet);
    content->AddRewardToDisplayContent(*reward, /*multiplied=*/false, /*addToPrevious=*/false);
    return content;
}

Shared<RewardDisplayContent> RewardDisplayContent::FromCharacter(const CharacterOutfitIdentifier& outfit,
                                                                 RewardOrigin origin) {
    return FromReward(RewardItemData::FromCharacterOutfitIdentifier(outfit), {}, origin);
}

RewardDisplayList RewardDisplayContent::FromRewards(const RewardList& rewards, RewardOrigin origin) {
    RewardDisplayList contents;
    for (const auto& reward : rewards) {
        contents.push_back(reward->IsCharacter() ? FromCharacter(reward->GetCharacterOutfitId(), origin)
                                                 : FromReward(reward, {}, origin));
    }
    return contents;
}

void RewardDisplayContent::BuildCurrenciesBeforeAndAfter(const WalletModel& wallet) {
    CurrenciesBefore.Clear();
    NextTokenUnlockLevelBefore.Clear();
    for (const CurrencyType type : Currency::AllCurrencyTypes()) {
        if (type == CurrencyType::None) continue;
        CurrenciesBefore.Set(type, wallet.GetCurrency(type));
        if (!Currency::IsTokenType(type)) continue;
        int targetTokens = 0;
        int outfitIndex = 0;
        AppManagers::Characters().GetNextTokenUnlockableOutfit(type, targetTokens, outfitIndex);
        // `targetTokens` is there just for the call; a negative index of whatever size is stored
        // as -1.
        NextTokenUnlockLevelBefore.Set(type, outfitIndex < 0 ? kNoOutfitLeft : outfitIndex);
    }
    CurrenciesAfter = CurrenciesBefore;
}

void RewardDisplayContent::AddRewardToDisplayContent(const Vovezur::RewardItemData& reward, bool multiplied,
                                                     bool addToPrevious) {
    const CurrencyType type = reward.GetCurrencyType();
    // A reward that is not a currency leaves both sets of balances as they are.
    if (type == CurrencyType::None) return;
    // The plain amount is counted separately, so the multiplied case adds the rest: a value of 50
    // with a multiplier of 3 adds 100, for 150 in all.
    const int64_t times = multiplied ? int64_t{reward.Multiplier} - 1 : 1;
    AddRewardToDisplayContent(SaturatingCast<int>(reward.Value * times), type, addToPrevious);
}

void RewardDisplayContent::AddRewardToDisplayContent(int amount, CurrencyType type, bool addToPrevious) {
    AddTo(CurrenciesAfter[type], amount);
    // Raising both sides makes the counter start higher instead of running further, so the amount
    // is not counted up on screen.
    if (addToPrevious) AddTo(CurrenciesBefore[type], amount);
}

void RewardDisplayContent::SubtractRewardAfterCharacterUnlock(CurrencyType type, int amount) {
    // The balance before stays put: with 40 tokens before and 60 after, an unlock that takes 50
    // leaves 40 before and 10 after.
    if (Currency::IsTokenType(type)) AddRewardToDisplayContent(-amount, type, /*addToPrevious=*/false);
}

}  // namespace Brantel::Vovezur
