#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "libs/core/logging/log.h"
#include "libs/core/storage/file_storage.h"
#include "meta/shop/iap/iap_purchase_result.h"
#include "platform/base/event.h"
#include "platform/base/object.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

struct ProductData;

/// Between the purchase manager and the store: starts the store with the game's catalogue, runs the one purchase that
/// waits for the store, maps the store's failures to the game's errors, and keeps the deferred purchases, whose
/// transactions live in "deferred_iap.json" for a week.
///
/// A store report completes the waiting purchase only when it is about the product that the purchase was started for.
/// A paid purchase that nobody waits for (the game was closed during the purchase, or it was deferred and is now paid)
/// goes on the claim list, unless the profile says that it was granted already, in which case it is only confirmed.
class AbstractIAPPurchasesImplementation : public Object, public StoreListener {
public:
    static constexpr auto DeferredFileName = "deferred_iap.json";
    /// Far more than the payments that wait for the store's word take. A larger file is none of ours, and is not read.
    static constexpr std::uintmax_t LargestDeferredBytes = 4 * 1024 * 1024;
    static constexpr auto DeferredFolder = "iap_deferred_data";

    explicit AbstractIAPPurchasesImplementation(Log log);

    InitializationState GetState() const { return _initializationState; }
    /// Starts the store, again after it started or failed. The first catalogue that has entries stays the store's.
    void FetchProducts(const std::vector<IAPPurchase>& catalogue);
    /// None until the store has started, and for a product that it does not offer.
    std::optional<StoreProduct> GetProduct(const std::string& id) const;
    bool IsProductAvailableToPurchase(const std::string& id) const;
    Task<IAPPurchaseResult> Purchase(std::string id);
    /// Tells the store that the purchase is granted, so that it is not delivered again; nothing before the store has
    /// started. The deferred table keeps its transaction until it expires.
    void Consume(const IAPPurchaseResult& result);
    void Consume(const StoreProduct& product);
    virtual void RestoreProducts() = 0;
    /// The first product in the game data whose cost carries that store id.
    static Shared<ProductData> GetProductDataByIAPId(const std::string& id);
    std::string GetAnalyticsTransactionId(const StoreProduct& product) const;

    /// Paid purchases that wait for the player to claim them.
    bool HasAnyDeferredPurchase() const { return !_deferredProducts.empty(); }
    const std::vector<StoreProduct>& DeferredProducts() const { return _deferredProducts; }
    /// Takes the waiting purchases off the list and gives them to the caller, who grants and then consumes each.
    std::vector<IAPPurchaseResult> TakeDeferredPurchases();
    /// Empties the list and deletes the file on a worker; a failure is logged. The table keeps its entries in memory,
    /// and the next add or remove, such as the consuming of a claimed purchase, writes the file again.
    Task<> ClearDeferredProducts();
    /// Where "deferred_iap.json" is kept: the folder "iap_deferred_data" of the persistent data unless replaced.
    void SetDeferredDataStorage(Shared<IStorage> storage) { _deferredDataStorage = std::move(storage); }
    const DeferredPaymentsData& DeferredStoredData() const { return _deferredStoredData; }
    bool IsPurchaseWaiting() const { return _purchaseInProgress.has_value(); }

    Event<std::vector<StoreProduct>> OnProductsRestored;
    Event<> OnProductsFetched;
    Event<StoreProduct> OnDeferredProductArrived;

    /// Whether the profile records the transaction as granted. Set by the manager.
    std::function<bool(const std::string&)> IsGranted;

protected:
    virtual void InitializeStoreService(const std::vector<IAPPurchase>& catalogue) = 0;
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
    virtual void ConfirmWithStore(const StoreProduct& product) = 0;
    virtual bool IsPurchasedProductDeferred(const StoreProduct& product) const = 0;
    virtual std::vector<StoreProduct> StoreProducts() const = 0;
    virtual bool CanMakePayments() const { return true; }

    void OnInitialized() override;
    void OnInitializeFailed(StoreInitializationFailure reason, std::string message) override;
    bool ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, StoreFailureReason reason, std::string message) override;
    void OnPurchaseDeferred(const StoreProduct& product) override;
    /// Ends the waiting purchase with the error, and forgets the transaction as a deferred one.
    void OnInternalPurchaseFailed(const StoreProduct& product, const PurchaseError& error);
    bool HasStoreStarted() const { return _storeStarted; }

    static const PurchaseError& Convert(StoreFailureReason reason);
    static std::string GetReceipt(const StoreProduct& product);
    void NotifyProductsRestored() { OnProductsRestored(_lastRestoredProducts); }
    void ReadDeferredStoredData();
    void AddDeferredStoredData(const std::string& transactionId);
    void RemoveDeferredStoredData(const std::string& transactionId);

    std::vector<StoreProduct> _lastRestoredProducts;
    Log _log;

private:
    void WriteDeferredStoredData();
    void CompleteWaiting(const std::string& storeId, IAPPurchaseResult result);
    void AddToClaimList(const StoreProduct& product);

    struct WaitingPurchase {
        std::string StoreId;
        TaskCompletionSource<IAPPurchaseResult> Completion;
    };

    std::vector<StoreProduct> _deferredProducts;
    InitializationState _initializationState = InitializationState::Idle;
    /// The store has started once: from then on it can be told of a granted purchase, during a later start too.
    bool _storeStarted = false;
    std::optional<WaitingPurchase> _purchaseInProgress;
    Shared<IStorage> _deferredDataStorage;
    DeferredPaymentsData _deferredStoredData;
    /// The catalogue of the first call that had one; later starts reuse it.
    std::vector<IAPPurchase> _configuredCatalogue;
};

/// Over the store stand-in of the platform layer.
class StoreIAPPurchasesImplementation final : public AbstractIAPPurchasesImplementation {
public:
    using AbstractIAPPurchasesImplementation::AbstractIAPPurchasesImplementation;

    void RestoreProducts() override;

protected:
    void InitializeStoreService(const std::vector<IAPPurchase>& catalogue) override;
    void InitiatePurchase(const StoreProduct& product) override;
    void ConfirmWithStore(const StoreProduct& product) override;
    bool IsPurchasedProductDeferred(const StoreProduct& product) const override;
    std::vector<StoreProduct> StoreProducts() const override;
};

}  // namespace Brantel::Vovezur
