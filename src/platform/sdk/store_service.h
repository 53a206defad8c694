#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/culture.h"
#include "platform/base/date_time.h"
#include "platform/base/object.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel {

enum class StoreProductKind { Consumable, NonConsumable, Subscription };

/// Why the store did not sell.
enum class StoreFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

enum class StoreInitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

/// What the store does once the player confirms on its sheet. `Cancel` closes the sheet as the player's back key would.
enum class StoreMode { Ok, Cancel, Fail, Slow, Defer };

/// A product as the store's own catalogue lists it: what it costs, in a currency of the store.
struct StoreListing {
    std::string id;
    /// In hundredths of the currency.
    long long priceCents = 0;
    std::string currencySymbol = "€";
    bool purchasable = true;
    /// The currency's ISO 4217 code.
    std::string isoCurrencyCode = "EUR";
};

/// A product that the game asked for, as the store offers it.
struct StoreProduct {
    std::string id;
    StoreProductKind kind = StoreProductKind::Consumable;
    bool availableToPurchase = false;
    /// In the player's number format; empty for a product that the store does not list.
    std::string priceText;
    /// The currency's ISO 4217 code and the price in whole units of it, as the store's metadata gives them; empty and
    /// 0 for a product that the store does not list.
    std::string isoCurrencyCode;
    double localizedPrice = 0;
    /// Of the latest purchase; empty without one.
    std::string transactionId;
    /// The purchase record: of a paid and unconfirmed purchase, or of an owned non-consumable. Empty without one.
    std::string receipt;
};

/// What the purchase sheet shows.
struct StoreSheetRequest {
    std::string productId;
    std::string priceText;
};

/// The game's side of the store: it hears how start-ups and purchases end. Called on the main thread, in a frame after
/// the request.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreInitializationFailure reason, std::string message) = 0;
    /// True when the game is done with it; false keeps it pending until `ConfirmPendingPurchase`, and it is delivered
    /// again at the next start-up.
    virtual bool ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, StoreFailureReason reason, std::string message) = 0;
    /// The purchase is accepted and paid later: after `ApproveDeferred`, it comes through `ProcessPurchase`.
    virtual void OnPurchaseDeferred(const StoreProduct& product) = 0;
};

/// Stands in for the platform's store of in-app purchases. Nothing is bought. The account's purchases live in a folder
/// of their own, written atomically before any callback, so that they outlast kills, restarts and other data folders
/// on the same account. Main thread only.
class StoreService final : public Object {
public:
    /// Asks the player to confirm; true to buy. Without one, every purchase is confirmed.
    using Sheet = std::function<Task<bool>(StoreSheetRequest)>;

    /// The one store, until `FrameLoop::Reset`.
    static StoreService& Instance();
    static void SetSheet(Sheet sheet);

    /// Where the account's purchases are kept; read at once.
    void SetFolder(std::filesystem::path folder);
    /// The store's own catalogue, with its prices.
    void SetListings(std::vector<StoreListing> listings) { _listings = std::move(listings); }
    /// Prices are written in its numbers.
    void SetCulture(Culture culture) { _culture = std::move(culture); }

    /// Offers the products that the game names, and then delivers every paid purchase that is still pending.
    void Initialize(std::vector<std::pair<std::string, StoreProductKind>> products, StoreListener* listener);
    bool IsInitialized() const { return _initialized; }
    const std::vector<StoreProduct>& Products() const { return _products; }
    /// Null for one that the game did not name.
    const StoreProduct* Find(const std::string& id) const;

    void InitiatePurchase(const std::string& id);
    /// The game has granted that transaction: it is no longer delivered. A non-consumable stays owned.
    void ConfirmPendingPurchase(const std::string& transactionId);
    bool IsDeferred(const std::string& transactionId) const;
    /// Pays every deferred purchase, which is then delivered: now, if the store is started, or else at its start-up.
    void ApproveDeferred();
    /// The owned non-consumables of the account.
    std::vector<StoreProduct> OwnedNonConsumables() const;

    static const char* ModeName(StoreMode mode);
    /// The mode of that name, or none.
    static std::optional<StoreMode> ParseMode(std::string_view name);

    StoreMode Mode() const { return _mode; }
    void SetMode(StoreMode mode);
    bool RefusesToInitialize = false;
    TimeSpan SlowDelay = TimeSpan::FromSeconds(3);

    /// For the driver's state.
    int PendingCount() const;
    /// Every purchase that was ever recorded, paid or not.
    int TransactionCount() const { return _nextTransaction - 1; }
    int DeferredCount() const;
    bool IsSheetOpen() const { return _purchaseInProgress; }

    StoreService() = default;

private:
    enum class RecordState { Deferred, Paid, Confirmed };
    struct Record {
        std::string transactionId;
        std::string productId;
        RecordState state = RecordState::Paid;
    };

    Task<> Start();
    Task<> Buy(std::string id);
    void Deliver(const Record& record);
    StoreProduct MakeProduct(const std::string& id, StoreProductKind kind) const;
    /// The product as that purchase left it.
    StoreProduct ProductOf(const Record& record) const;
    void RefreshProducts();
    const StoreListing* Listing(const std::string& id) const;
    std::string FormatPrice(const StoreListing& listing) const;
    void Load();
    void Save() const;

    std::filesystem::path _folder;
    std::vector<StoreListing> _listings;
    Culture _culture;
    std::vector<std::pair<std::string, StoreProductKind>> _requested;
    std::vector<StoreProduct> _products;
    std::vector<Record> _records;
    StoreListener* _listener = nullptr;
    StoreMode _mode = StoreMode::Ok;
    int _nextTransaction = 1;
    bool _initialized = false;
    bool _purchaseInProgress = false;
};

}  // namespace Brantel
