#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/models/model_base.h"
#include "meta/rewards/pending_lootboxes.h"
#include "meta/shop/wallet/currency.h"
#include "profile/models/expirable_value.h"

namespace Brantel::Vovezur {

/// The player's balances, unopened loot boxes and buy-once products. Every change but `Clear` is saved.
/// Times are the client's, in Unix milliseconds.
class WalletModel final : public ModelBase {
public:
    static constexpr std::string_view StaticIdentifier = "wallet";
    static constexpr std::string_view FilePath = "wallet.json";

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    /// Counts an expired balance too; see `HasExpired`.
    int GetCurrency(CurrencyType type) const { return Currencies.GetOrDefault(type).Value; }
    bool HasCurrency(CurrencyType type) const { return GetCurrency(type) > 0; }
    bool HasExpired(int64_t unixTime, CurrencyType type) const;
    /// True for any price in real money.
    bool CanAfford(const Currency& price) const { return price.IsIAP() || CanAfford(price.CurrencyType, price.Value); }
    bool CanAfford(CurrencyType type, int amount) const { return GetCurrency(type) >= amount; }
    /// Zero or less when it is affordable.
    Currency GetMissingCurrency(const Currency& price) const {
        return GetMissingCurrency(price.CurrencyType, price.Value);
    }
    Currency GetMissingCurrency(CurrencyType type, int amount) const;

    /// `expiration` becomes that of the whole balance; only event coins heed it.
    void AddCurrency(CurrencyType type, int amount, const DetailedRewardOrigin& origin, int64_t expiration = 0);
    void SetCurrency(CurrencyType type, int value, int64_t expirationValue = 0);
    /// These take at most what there is.
    void RemoveCurrency(CurrencyType type, int amount, RewardOrigin origin = RewardOrigin::Default);
    void RemoveCurrency(const Currency& price, RewardOrigin origin = RewardOrigin::Default);
    /// Takes the whole balance.
    void RemoveCurrency(CurrencyType type, RewardOrigin origin);
    void NotifyCurrencyUpdated(CurrencyType type, int delta, const DetailedRewardOrigin& origin);
    void MarkCurrencyAsAllowedInRun(CurrencyType type);

    int GetLootBoxesOpened(std::string_view lootBoxId) const { return LootBoxesOpened.GetOrDefault(lootBoxId); }
    void AddToOpenedLootBoxes(std::string_view lootBoxId);
    void AddPendingLootBox(std::string lootBoxId, RewardOrigin origin);
    void AddPendingLootBox(PendingLootboxItem item);
    void ClearLootBoxQueue();

    bool OwnsProduct(std::string_view productId) const;
    void AddOwnedProduct(std::string productId);

    void Clear();

    /// The new balance, the change and its origin.
    Event<Currency, int, DetailedRewardOrigin> OnCurrencyUpdated;

    OrderedMap<CurrencyType, ExpirableValue<int>> Currencies;
    PendingLootboxes LootboxQueue;
    /// The boosters that have been used in a run.
    OrderedMap<CurrencyType, bool> CurrencyAllowedInRun;
    OrderedMap<std::string, int> LootBoxesOpened;
    std::vector<std::string> OwnedOnlyBuyOnceProducts;

private:
    /// Stops at the ends of the range, and reports the change that was made.
    void ChangeBalance(CurrencyType type, int64_t balance, const DetailedRewardOrigin& origin);
    void SetExpiration(CurrencyType type, int64_t expiration);
};

}  // namespace Brantel::Vovezur
