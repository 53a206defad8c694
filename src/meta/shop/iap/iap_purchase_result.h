#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/shop/purchase_error.h"
#include "meta/shop/purchase_event_data.h"
#include "meta/shop/wallet/currency.h"
#include "platform/base/date_time.h"
#include "platform/base/ordered_map.h"
#include "platform/sdk/store_service.h"

namespace Brantel::Vovezur {

enum class InitializationState { Idle, InProgress, Success, Failed };

/// One entry of the catalogue that the game hands to the store.
struct IAPPurchase {
    std::string Id;
    IAPType Type = IAPType::None;
};

/// How one purchase in the store ended. Failures are results, never exceptions.
struct IAPPurchaseResult {
    IAPPurchaseResult() = default;
    IAPPurchaseResult(PurchaseStatus status, const PurchaseError* error) : Status(status), Error(error) {}
    IAPPurchaseResult(PurchaseStatus status, const PurchaseError* error, std::optional<StoreProduct> product)
        : Status(status), Error(error), Product(std::move(product)) {
        if (Product) TransactionId = Product->transactionId;
    }

    /// The store's own id of the product, or empty.
    const std::string& StoreId() const;

    PurchaseStatus Status = PurchaseStatus::None;
    const PurchaseError* Error = nullptr;
    /// None when the purchase never reached the store.
    std::optional<StoreProduct> Product;
    std::string TransactionId;
};

/// What a restore gave back.
struct RestoreProductsEventData {
    void AddRestoredProduct(const Shared<ProductData>& product);

    bool WasCoinDoublerRestored = false;
    int RestoredBoardCount = 0;
    int RestoredCharacterCount = 0;
    std::vector<Shared<ProductData>> RestoredProducts;

private:
    std::vector<std::string> _addedRewardedIds;
};

/// The transactions that wait for the player to pay, with the time at which each was deferred. Kept for a week.
struct DeferredPaymentsData {
    static constexpr int kDaysKept = 7;

    void Add(const std::string& transactionId, DateTime now) { Entries.Set(transactionId, now); }
    void Remove(const std::string& transactionId) { Entries.Remove(transactionId); }
    bool Has(const std::string& transactionId) const {
        return !transactionId.empty() && Entries.Contains(transactionId);
    }
    /// Those dated in the future, and those a week old or more.
    void ClearExpired(DateTime now);

    OrderedMap<std::string, DateTime> Entries;
};

}  // namespace Brantel::Vovezur
