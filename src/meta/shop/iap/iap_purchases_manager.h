#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/core/logging/log.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/shop/iap/iap_purchases_implementation.h"

namespace Brantel::Vovezur {

class ProfileModel;

/// The game's one way to real-money purchases, over a store implementation that it owns. Reached as
/// `AppManagers::IAP()`. It starts the store once the profile is loaded, looks up store prices and the game product
/// behind a store id, buys, confirms, restores, and hands out what was paid while nobody waited for it.
class IAPPurchasesManager : public Object {
public:
    static constexpr auto LegacyDoubleCoinsIAPId = "com.ostrik.vovezurs.doublecoins";
    static constexpr auto LegacyDoubleCoinsDiscountIAPId = "com.ostrik.vovezurs.doublecoinsdiscount";
    static constexpr auto LegacyDoubleCoinsDiscountIOSIAPId = "com.ostrik.vovezurskelvers.doublecoinsdiscount";
    static constexpr auto CurrentDoubleCoinsIAPId = "com.ostrik.vovezurskelvers.doublecoins";
    static constexpr std::array<const char*, 6> LegacyNonSupportedIAPIds = {
        "com.ostrik.vovezurboard.kunen.bundletier2",       "com.ostrik.vovezurskelvers.turboteam.bundle",
        "com.ostrik.vovezurboard.tourBoard52.bundletier2", "com.ostrik.vovezurboard.tourBoard70.bundletier2",
        "com.ostrik.vovezurskelvers.tourteam.bundle",      "com.ostrik.vovezurskelvers.tourspecial.bundle"};

    IAPPurchasesManager();
    void Initialize();

    void FetchProducts();
    /// The catalogue of the game data's real-money products, in their order.
    static std::vector<IAPPurchase> GetIAPPProducts();
    InitializationState GetState() const { return _implementation->GetState(); }
    bool IsLoaded() const { return GetState() == InitializationState::Success; }
    std::optional<StoreProduct> GetProduct(const std::string& storeId) const;
    Shared<ProductData> GetProductDataByIAPId(const std::string& storeId) const {
        return AbstractIAPPurchasesImplementation::GetProductDataByIAPId(storeId);
    }
    Task<IAPPurchaseResult> Purchase(std::string storeId) { return _implementation->Purchase(std::move(storeId)); }
    /// Confirms a purchase whose contents are granted and saved.
    void Consume(const IAPPurchaseResult& result) { _implementation->Consume(result); }
    std::string GetTransactionID(const std::string& storeId) const;
    /// The store's analytics id of the result's transaction; empty without a store product or a purchase record.
    std::string GetAnalyticsTransactionId(const IAPPurchaseResult& result) const {
        return result.Product ? _implementation->GetAnalyticsTransactionId(*result.Product) : std::string();
    }
    void RestoreProducts() { _implementation->RestoreProducts(); }
    bool HasAnyDeferredPurchase() const { return _implementation->HasAnyDeferredPurchase(); }
    int DeferredPurchaseCount() const { return static_cast<int>(_implementation->DeferredProducts().size()); }
    /// Grants every purchase that waits to be claimed, saves, and only then confirms each with the store. One that no
    /// game product matches stays pending in the store. The caller shows or dismisses what was given.
    Task<DerivedRewardResponse> ClaimDeferredPurchases();

    /// Notes a transaction as granted in the profile; its save must land before the store hears of it.
    static void MarkGranted(const std::string& transactionId);
    static bool IsGranted(const std::string& transactionId);

    AbstractIAPPurchasesImplementation& Implementation() { return *_implementation; }

    Event<> OnProductsFetched;
    Event<RestoreProductsEventData> OnProductsRestored;
    Event<> OnDeferredPurchaseArrived;

private:
    void OnProfileLoaded();
    void ConfigureStore();
    void OnInternalProductsRestored(const std::vector<StoreProduct>& products);

    Log _log;
    std::unique_ptr<AbstractIAPPurchasesImplementation> _implementation;
    std::vector<IAPPurchase> _lastCatalogue;
    bool _storeConfigured = false;
};

}  // namespace Brantel::Vovezur
