#include "meta/shop/wallet/wallet_model.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/base/errors.h"

namespace Brantel::Vovezur {

DESCRIBE(WalletModel) {
    FIELD(Currencies, "currencies");
    FIELD(LootboxQueue, "lootboxQueue");
    FIELD(CurrencyAllowedInRun, "currencyAllowedInRun");
    FIELD(LootBoxesOpened, "lootBoxesOpened");
    FIELD(OwnedOnlyBuyOnceProducts, "ownedOnlyBuyOnceProducts");
}

bool WalletModel::HasExpired(int64_t unixTime, CurrencyType type) const {
    const ExpirableValue<int> entry = Currencies.GetOrDefault(type);
    return entry.Value != 0 && entry.IsExpired(unixTime);
}

Currency WalletModel::GetMissingCurrency(CurrencyType type, int amount) const {
    return {type, SaturatingCast<int>(int64_t{amount} - GetCurrency(type))};
}

void WalletModel::AddCurrency(CurrencyType type, int amount, const DetailedRewardOrigin& origin, int64_t expiration) {
    if (amount == 0) return;
    SetExpiration(type, expiration);
    ChangeBalance(type, int64_t{GetCurrency(type)} + amount, origin);
}

void WalletModel::SetCurrency(CurrencyType type, int value, int64_t expirationValue) {
    // The change is reported as the signed difference, not as the new balance: the listeners read the delta as what
    // was gained or spent, so a challenge's access paid in coins (the data may price it in any currency) would count
    // the whole balance left as coins collected towards a mission, and the payment itself as nothing spent.
    SetExpiration(type, expirationValue);
    ChangeBalance(type, value, RewardOrigin::Default);
}

void WalletModel::RemoveCurrency(CurrencyType type, int amount, RewardOrigin origin) {
    ChangeBalance(type, std::max<int64_t>(int64_t{GetCurrency(type)} - amount, 0), origin);
}

void WalletModel::RemoveCurrency(const Currency& price, RewardOrigin origin) {
    if (!price.IsIAP()) RemoveCurrency(price.CurrencyType, price.Value, origin);
}

void WalletModel::RemoveCurrency(CurrencyType type, RewardOrigin origin) {
    const int balance = GetCurrency(type);
    if (balance <= 0) return;
    Currencies.Remove(type);
    NotifyCurrencyUpdated(type, -balance, origin);
}

void WalletModel::ChangeBalance(CurrencyType type, int64_t balance, const DetailedRewardOrigin& origin) {
    // Saturates: a 32-bit sum past the range would wrap round to a negative balance, taking a rich player's coins.
    const int after = SaturatingCast<int>(balance);
    const int before = std::exchange(Currencies[type].Value, after);
    NotifyCurrencyUpdated(type, SaturatingCast<int>(int64_t{after} - before), origin);
}

void WalletModel::SetExpiration(CurrencyType type, int64_t expiration) {
    ExpirableValue<int>& entry = Currencies[type];
    entry.ExpirationValue = expiration;
    if (IsExpirableCurrency(type)) entry.ExpirationType = ExpirationType::Time;
}

void WalletModel::NotifyCurrencyUpdated(CurrencyType type, int delta, const DetailedRewardOrigin& origin) {
    NotifyChanges();
    OnCurrencyUpdated(Currency(type, GetCurrency(type)), delta, origin);
}

void WalletModel::MarkCurrencyAsAllowedInRun(CurrencyType type) {
    CurrencyAllowedInRun.Set(type, true);
    NotifyChanges();
}

void WalletModel::AddToOpenedLootBoxes(std::string_view lootBoxId) {
    LootBoxesOpened.Set(lootBoxId, SaturatingCast<int>(int64_t{GetLootBoxesOpened(lootBoxId)} + 1));
    NotifyChanges();
}

void WalletModel::AddPendingLootBox(std::string lootBoxId, RewardOrigin origin) {
    AddPendingLootBox({std::move(lootBoxId), 0, origin});
}

void WalletModel::AddPendingLootBox(PendingLootboxItem item) {
    LootboxQueue.AddPendingLootBox(std::move(item));
    NotifyChanges();
}

void WalletModel::ClearLootBoxQueue() {
    LootboxQueue.ClearAll();
    NotifyChanges();
}

bool WalletModel::OwnsProduct(std::string_view productId) const {
    return std::ranges::find(OwnedOnlyBuyOnceProducts, productId) != OwnedOnlyBuyOnceProducts.end();
}

void WalletModel::AddOwnedProduct(std::string productId) {
    OwnedOnlyBuyOnceProducts.push_back(std::move(productId));
    NotifyChanges();
}

void WalletModel::Clear() {
    Currencies.Clear();
    LootboxQueue.ClearAll();
    CurrencyAllowedInRun.Clear();
    LootBoxesOpened.Clear();
    OwnedOnlyBuyOnceProducts.clear();
}

}  // namespace Brantel::Vovezur
