#pragma once

#include <vector>

#include "meta/rewards/handlers/reward_handler.h"

namespace Brantel::Vovezur {

/// Pays into the wallet. Tokens buy their character as soon as there are enough.
class CurrencyRewardHandler : public LootTableRewardHandler {
public:
    /// In Unix milliseconds; 0 for a currency that keeps.
    static int64_t GetCurrencyExpiration(CurrencyType type);
    static bool CanReceiveCurrency(CurrencyType type);
    /// Whether the wallet holds fewer than the locked outfits cost together.
    static bool HasTokensToReceive(CurrencyType token);

    void AddRewardToWallet(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin,
                           RewardDisplayList* derived) override;
    bool IsRewardKnown(const RewardItemData& reward) const override;
    bool IsRewardAvailable(const RewardItemData& reward) const override;
    Shared<RewardItemData> GetRewardItemData(const LootTableEntryData& entry, BrantelRandom& random) const override;
    bool IsValid(const LootTableEntryData& entry) const override;
};

/// Rolls only tokens that the player still needs.
class TokenCurrencyRewardHandler final : public CurrencyRewardHandler {
public:
    static std::vector<WeightedToken> GetAvailableTokens();
    /// Empty when none is needed.
    static std::string GetRandomCharacterTokenFromWeights(BrantelRandom& random);

    Shared<RewardItemData> GetRewardItemData(const LootTableEntryData& entry, BrantelRandom& random) const override;
    bool IsValid(const LootTableEntryData& entry) const override;
};

}  // namespace Brantel::Vovezur
