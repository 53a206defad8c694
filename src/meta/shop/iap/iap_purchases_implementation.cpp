/*
 * Takes purchases through a store and keeps payments that complete late until they are claimed.
 * FetchProducts starts the store, whose answer sets the state that GetProduct and Purchase check.
 * Purchase fills the one waiting slot, asks the store and sleeps until ProcessPurchase,
 * OnPurchaseDeferred or OnPurchaseFailed completes it. A payment that nobody waits for goes to a
 * claim list, which TakeDeferredPurchases empties. A new purchase stays unconfirmed until Consume,
 * so one cut short before its grant can be delivered again. The subclass at the end turns the
 * abstract steps into StoreService calls.
 */
#include "meta/shop/iap/iap_purchases_implementation.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/app_core.h"
#include "app/services/app_time.h"
#include "app/services/crash_reporter.h"
#include "core/gamedata/game_data_manager.h"
#include "json/json_api.h"
#include "meta/shop/products/product_data_collection.h"
#include "platform/assets/app_folders.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/base/workers.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(InitializationState, Idle, InProgress, Success, Failed);

DESCRIBE(DeferredPaymentsData) {
    FIELD(Entries);
}

namespace {

DateTime Now() {
    return AppCore::Time().UTCTime();
}

std::string ReasonName(StoreFailureReason reason) {
    switch (reason) {
        case StoreFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case StoreFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case StoreFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case StoreFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case StoreFailureReason::UserCancelled:
            return "UserCancelled";
        case StoreFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case StoreFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case StoreFailureReason::Unknown:
            return "Unknown";
    }
    return "Undefined";
}

/// The text of a member of a JSON object, or empty when any step is missing or unreadable.
std::string Member(std::string_view text, const char* key) {
    // Parsing is told not to throw: bad text gives a discarded value, which is not an object and
    // so ends as an empty string.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return {};
    const auto found = json.find(key);
    // A member that holds a number or an object counts as missing, since reading it as a string
    // would throw.
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

// Returns a reference, so the empty case needs a string that outlives the call. Otherwise it
// points into this result and is valid only as long as its Product is.
const std::string& IAPPurchaseResult::StoreId() const {
    static const std::string none;
    return Product ? Product->id : none;
}

void DeferredPaymentsData::ClearExpired(DateTime now) {
    // The ids are gathered first and removed afterwards, so that the table does not change under
    // the loop that walks it.
    std::vector<std::string> expired;
    for (const auto& [id, time] : Entries) {
        const TimeSpan age = now - time;
        // A negative age means that the clock was set back since the entry was made. An entry from
        // noon on day 1 stays at 11:59 on day 8 and goes at noon, when its age is exactly seven
        // days.
        if (age < TimeSpan() || age >= TimeSpan::FromDays(kDaysKept)) expired.push_back(id);
    }
    for (const std::string& id : expired)
        Entries.Remove(id);
}

AbstractIAPPurchasesImplementation::AbstractIAPPurchasesImplementation(Log log)
    : _log(log),
      _deferredDataStorage(
          MakeShared<FileStorage>((AppFolders::Persistent() / DeferredFolder).string(), log, LargestDeferredBytes)) {}

// Does nothing while a start is under way, but may be called again after success or failure. The
// first catalogue that is not empty is kept, and later calls start the store with that one,
// whatever they pass.
void AbstractIAPPurchasesImplementation::FetchProducts(const std::vector<IAPPurchase>& catalogue) {
    if (_initializationState == InitializationState::InProgress) return;
    _initializationState = InitializationState::InProgress;
    if (_configuredCatalogue.empty()) _configuredCatalogue = catalogue;
    // Read before the store starts, because its reports add to and remove from this table; a later
    // read would put the file's content over those changes.
    ReadDeferredStoredData();
    try {
        InitializeStoreService(_configuredCatalogue);
    } catch (...) {
        CrashReporter::LogVovezurException("IAP Critical Initialization Failure", std::current_exception());
        // Left at InProgress, the state would make the check at the top turn away each later
        // attempt.
        _initializationState = InitializationState::Failed;
    }
}

// The state is set before OnProductsFetched is called, so that whatever it runs can already look
// up products: GetProduct finds nothing in any other state.
void AbstractIAPPurchasesImplementation::OnInitialized() {
    _storeStarted = true;
    _initializationState = InitializationState::Success;
    _log.Warning("IAP Systems Initialized");
    OnProductsFetched();
}

void AbstractIAPPurchasesImplementation::OnInitializeFailed(StoreInitializationFailure reason, std::string message) {
    _initializationState = InitializationState::Failed;
    const char* name = reason == StoreInitializationFailure::PurchasingUnavailable ? "PurchasingUnavailable"
                       : reason == StoreInitializationFailure::NoProductsAvailable ? "NoProductsAvailable"
                                                                                   : "AppNotKnown";
    _log.Error(Format("Failed to Initialize - {0}: {1}", name, message.empty() ? "Unknown error message" : message));
}

// Gives a copy of the store's product, and nothing before the store has started, for an unknown
// id, or for a product that cannot be bought now.
std::optional<StoreProduct> AbstractIAPPurchasesImplementation::GetProduct(const std::string& id) const {
    if (_initializationState != InitializationState::Success) return std::nullopt;
    for (const StoreProduct& product : StoreProducts()) {
        if (product.id == id) return product.availableToPurchase ? std::optional(product) : std::nullopt;
    }
    return std::nullopt;
}

bool AbstractIAPPurchasesImplementation::IsProductAvailableToPurchase(const std::string& id) const {
    return GetProduct(id).has_value();
}

// Refusals come back as results before the slot is taken, so they leave a purchase that is already
// waiting untouched. Past those checks the coroutine sleeps until a store report for the same
// product id arrives.
Task<IAPPurchaseResult> AbstractIAPPurchasesImplementation::Purchase(std::string id) {
    co_await Yield();
    if (id.empty()) co_return IAPPurchaseResult(PurchaseStatus::Error, &IAPPurchaseErrors::ProductNotFoundInStore);
    if (!CanMakePayments()) co_return IAPPurchaseResult(PurchaseStatus::Error, &IAPPurchaseErrors::IAPDisabled);
    if (_initializationState != InitializationState::Success) {
        co_return IAPPurchaseResult(PurchaseStatus::Error, &IAPPurchaseErrors::PurchasingUnavailable);
    }
    const std::optional<StoreProduct> product = GetProduct(id);
    if (!product) co_return IAPPurchaseResult(PurchaseStatus::Error, &Convert(StoreFailureReason::ProductUnavailable));
    if (!IsProductAvailableToPurchase(id)) {
        co_return IAPPurchaseResult(PurchaseStatus::Error, &IAPPurchaseErrors::ProductNotAvailableForPurchase);
    }
    // A non-consumable with a readable receipt is already owned: it is reported as such, with its
    // product, and the store is not asked for payment again.
    if (product->kind == StoreProductKind::NonConsumable && !GetReceipt(*product).empty()) {
        co_return IAPPurchaseResult(PurchaseStatus::AlreadyPurchased, nullptr, product);
    }
    // One waits at a time: a second would take the place of the first, whose screen would then wait for ever.
    if (_purchaseInProgress) {
        co_return IAPPurchaseResult(PurchaseStatus::Error, &IAPPurchaseErrors::ExistingPurchasePending, product);
    }
    _purchaseInProgress.emplace(WaitingPurchase{id, {}});
    // The task is taken before the store is asked, so a report that arrives during
    // InitiatePurchase already finds the slot and its answer is kept for the wait below.
    const Task<IAPPurchaseResult> answer = _purchaseInProgress->Completion.GetTask();
    InitiatePurchase(*product);
    // The exception is held until the slot is empty. Thrown on directly, it would leave the slot
    // taken, and each later purchase that got this far would end as ExistingPurchasePending.
    std::exception_ptr failure;
    IAPPurchaseResult result;
    try {
        result = co_await answer;
    } catch (...) {
        failure = std::current_exception();
    }
    _purchaseInProgress.reset();
    if (failure) std::rethrow_exception(failure);
    co_return result;
}

void AbstractIAPPurchasesImplementation::CompleteWaiting(const std::string& storeId, IAPPurchaseResult result) {
    // Only a report for the product that the waiting purchase asked for completes it. Any report would end it with
    // another product's result, and the screen would grant what it sold for a payment made for something else; the
    // other report goes to the claim list instead.
    if (!_purchaseInProgress || _purchaseInProgress->StoreId != storeId) return;
    _purchaseInProgress->Completion.TrySetResult(std::move(result));
}

// Returns true when the store may confirm the purchase at once, and false to leave it pending
// until Consume, after the grant. The order matters: a transaction already granted must neither
// complete a waiting purchase nor reach the claim list, as both lead to a second grant.
bool AbstractIAPPurchasesImplementation::ProcessPurchase(const StoreProduct& product) {
    _log.Info("Process: " + product.id);
    if (IsGranted && IsGranted(product.transactionId)) {
        // Granted before a kill or a restart cut the confirmation short: it only needs confirming.
        return true;
    }
    // Of the same product only, as in CompleteWaiting: never the contents of one product for the payment of another.
    if (_purchaseInProgress && _purchaseInProgress->StoreId == product.id) {
        CompleteWaiting(product.id, IAPPurchaseResult(PurchaseStatus::Success, nullptr, product));
        return false;
    }
    // Paid with nobody waiting: deferred and now approved, or bought in a run that ended before the grant. Either way
    // the player has paid, and claims it; one that the store still holds as deferred is not paid yet, and waits.
    if (!IsPurchasedProductDeferred(product)) AddToClaimList(product);
    return false;
}

void AbstractIAPPurchasesImplementation::AddToClaimList(const StoreProduct& product) {
    // Without a readable receipt there is no proof of payment, so the product is not offered for
    // claiming.
    if (GetReceipt(product).empty()) return;
    // A store started again delivers each purchase that it still holds unconfirmed once more; listed twice, one payment
    // would be claimed and given twice.
    const bool listed = std::ranges::any_of(
        _deferredProducts, [&](const StoreProduct& waiting) { return waiting.transactionId == product.transactionId; });
    if (listed) return;
    _deferredProducts.push_back(product);
    OnDeferredProductArrived(product);
}

void AbstractIAPPurchasesImplementation::OnPurchaseFailed(const StoreProduct& product, StoreFailureReason reason,
                                                          std::string message) {
    _log.Warning(message.empty() ? Format("Failed: {0} - {1}", product.id, ReasonName(reason))
                                 : Format("Failed: {0} - {1} - {2}", product.id, ReasonName(reason), message));
    OnInternalPurchaseFailed(product, Convert(reason));
}

// The two steps are independent: a failure for a product that nobody waits for wakes no one, yet
// its transaction still leaves the deferred table.
void AbstractIAPPurchasesImplementation::OnInternalPurchaseFailed(const StoreProduct& product,
                                                                  const PurchaseError& error) {
    CompleteWaiting(product.id, IAPPurchaseResult(PurchaseStatus::Error, &error, product));
    RemoveDeferredStoredData(product.transactionId);
}

// The waiting screen is released with Deferred rather than held until the player pays, which may
// take days. The slot is then free, and the later approval reaches ProcessPurchase with nobody
// waiting, which puts it on the claim list.
void AbstractIAPPurchasesImplementation::OnPurchaseDeferred(const StoreProduct& product) {
    _log.Info("Deferred: " + product.id);
    AddDeferredStoredData(product.transactionId);
    CompleteWaiting(product.id, IAPPurchaseResult(PurchaseStatus::Deferred, nullptr, product));
}

// A purchase refused before it reached the store carries no product, so there is nothing to
// confirm.
void AbstractIAPPurchasesImplementation::Consume(const IAPPurchaseResult& result) {
    if (result.Product) Consume(*result.Product);
}

void AbstractIAPPurchasesImplementation::Consume(const StoreProduct& product) {
    // Checks that the store has started once, not the current state, so a purchase can still be
    // confirmed while products are being fetched again.
    if (!_storeStarted) return;
    ConfirmWithStore(product);
}

// Hands each listed payment over once: the list is emptied here, so a second call returns nothing
// until more arrive. The caller must grant and Consume what it gets; until then the purchases are
// unconfirmed.
std::vector<IAPPurchaseResult> AbstractIAPPurchasesImplementation::TakeDeferredPurchases() {
    std::vector<IAPPurchaseResult> results;
    for (const StoreProduct& product : _deferredProducts) {
        results.emplace_back(PurchaseStatus::Success, nullptr, product);
    }
    _deferredProducts.clear();
    return results;
}

Task<> AbstractIAPPurchasesImplementation::ClearDeferredProducts() {
    _deferredProducts.clear();
    try {
        // The file is deleted on a worker, so the claim does not block on the disk. The lambda
        // holds its own share of the storage, which therefore stays alive even if this object goes
        // first.
        co_await Workers::Run([storage = _deferredDataStorage] { storage->Delete(DeferredFileName); });
    } catch (const std::exception& error) {
        // The claim goes on: the table is still in memory, and the next add or remove writes it again.
        _log.Error(Format("DeferredData failed to delete - {0}", DescribeException(error)));
    }
}

// Finds the game's product for a store id by walking the whole collection; null when the
// collection is not loaded or nothing matches. Products without a cost or store id are skipped,
// and letter case is ignored.
Shared<ProductData> AbstractIAPPurchasesImplementation::GetProductDataByIAPId(const std::string& id) {
    const Shared<ProductDataCollection>& products = GameDataManager::Instance().Products();
    if (!products) return nullptr;
    for (const auto& [key, product] : products->Products) {
        if (!product || !product->Cost || product->Cost->IAPId.empty()) continue;
        if (Strings::EqualsIgnoreCase(product->Cost->GetPlatformIAPID(), id)) return product;
    }
    return nullptr;
}

// The receipt is JSON within JSON: its "Payload" is a string that holds another object, whose
// "json" string is the purchase itself. A receipt {"Payload": "{\"json\": \"abc\"}"} gives abc; a
// missing or unreadable layer gives an empty string, which callers take as no proof of purchase.
std::string AbstractIAPPurchasesImplementation::GetReceipt(const StoreProduct& product) {
    if (product.receipt.empty()) return {};
    const std::string payload = Member(product.receipt, "Payload");
    return payload.empty() ? std::string() : Member(payload, "json");
}

// Prefers the order id inside the purchase, under either spelling of its key, and falls back to
// the transaction id. Only a product with no receipt at all gives an empty string.
std::string AbstractIAPPurchasesImplementation::GetAnalyticsTransactionId(const StoreProduct& product) const {
    if (product.receipt.empty()) return {};
    const std::string purchase = GetReceipt(product);
    if (purchase.empty()) return product.transactionId;
    std::string orderId = Member(purchase, "orderID");
    if (orderId.empty()) orderId = Member(purchase, "orderId");
    return orderId.empty() ? product.transactionId : orderId;
}

// Callers keep the address of the returned error in a result, so each case must return a lasting
// object and never a temporary. A value outside the enum falls through to Undefined.
const PurchaseError& AbstractIAPPurchasesImplementation::Convert(StoreFailureReason reason) {
    switch (reason) {
        case StoreFailureReason::PurchasingUnavailable:
            return IAPPurchaseErrors::PurchasingUnavailable;
        case StoreFailureReason::ExistingPurchasePending:
            return IAPPurchaseErrors::ExistingPurchasePending;
        case StoreFailureReason::ProductUnavailable:
            return IAPPurchaseErrors::ProductNotFoundInStore;
        case StoreFailureReason::SignatureInvalid:
            return IAPPurchaseErrors::SignatureInvalid;
        case StoreFailureReason::UserCancelled:
            return IAPPurchaseErrors::UserCancelled;
        case StoreFailureReason::PaymentDeclined:
            return IAPPurchaseErrors::PaymentDeclined;
        case StoreFailureReason::DuplicateTransaction:
            return IAPPurchaseErrors::DuplicateTransaction;
        case StoreFailureReason::Unknown:
            return IAPPurchaseErrors::Unknown;
    }
    return IAPPurchaseErrors::Undefined;
}

// With no file, the table in memory stays as it is. A file that cannot be read or parsed is logged
// and replaced by an empty table, so that it does not stop the store from starting.
void AbstractIAPPurchasesImplementation::ReadDeferredStoredData() {
    if (!_deferredDataStorage->Exists(DeferredFileName)) return;
    try {
        const Shared<DeferredPaymentsData> data =
            JsonApi::Deserialize<Shared<DeferredPaymentsData>>(_deferredDataStorage->Read(DeferredFileName));
        if (!data) throw FormatException("The file is not a table of deferred payments");
        _deferredStoredData = *data;
    } catch (const std::exception& error) {
        _log.Error(Format("DeferredData failed to load - {0}", DescribeException(error)));
        _deferredStoredData = {};
    }
    // Only the table in memory is trimmed; the file keeps its expired entries until the next
    // write.
    _deferredStoredData.ClearExpired(Now());
}

void AbstractIAPPurchasesImplementation::AddDeferredStoredData(const std::string& transactionId) {
    if (transactionId.empty()) return;
    _deferredStoredData.Add(transactionId, Now());
    WriteDeferredStoredData();
}

void AbstractIAPPurchasesImplementation::RemoveDeferredStoredData(const std::string& transactionId) {
    // Also false for an empty id, so a failure without a transaction, or one that was never
    // deferred, costs no write.
    if (!_deferredStoredData.Has(transactionId)) return;
    _deferredStoredData.Remove(transactionId);
    WriteDeferredStoredData();
}

// A failed write is logged and goes no further, since these calls come from store reports that
// still have to run to their end. Memory keeps the change, and the next write saves the whole
// table.
void AbstractIAPPurchasesImplementation::WriteDeferredStoredData() {
    try {
        _deferredDataStorage->WriteTransactional(DeferredFileName, JsonApi::Serialize(_deferredStoredData));
    } catch (const std::exception& error) {
        _log.Error(Format("DeferredData failed to write - {0}", DescribeException(error)));
    }
}

void StoreIAPPurchasesImplementation::InitializeStoreService(const std::vector<IAPPurchase>& catalogue) {
    std::vector<std::pair<std::string, StoreProductKind>> products;
    for (const IAPPurchase& entry : catalogue) {
        // Any type other than the two named, None included, is registered as consumable.
        const StoreProductKind kind = entry.Type == IAPType::Subscription    ? StoreProductKind::Subscription
                                      : entry.Type == IAPType::NonConsumable ? StoreProductKind::NonConsumable
                                                                             : StoreProductKind::Consumable;
        // Each id is registered once, with the kind of its first entry: "gems" listed as
        // consumable and again as a subscription stays consumable.
        if (std::ranges::find(products, entry.Id, [](const auto& pair) { return pair.first; }) == products.end()) {
            products.emplace_back(entry.Id, kind);
        }
    }
    StoreService::Instance().Initialize(std::move(products), this);
}

void StoreIAPPurchasesImplementation::InitiatePurchase(const StoreProduct& product) {
    StoreService::Instance().InitiatePurchase(product.id);
}

void StoreIAPPurchasesImplementation::ConfirmWithStore(const StoreProduct& product) {
    StoreService::Instance().ConfirmPendingPurchase(product.transactionId);
}

bool StoreIAPPurchasesImplementation::IsPurchasedProductDeferred(const StoreProduct& product) const {
    return StoreService::Instance().IsDeferred(product.transactionId);
}

std::vector<StoreProduct> StoreIAPPurchasesImplementation::StoreProducts() const {
    return StoreService::Instance().Products();
}

// Listeners are told even when the store has not started, with an empty list, so a screen that
// waits for the restore still gets its answer. Clearing first keeps an earlier restore's products
// out of this one.
void StoreIAPPurchasesImplementation::RestoreProducts() {
    _lastRestoredProducts.clear();
    if (HasStoreStarted()) {
        _lastRestoredProducts = StoreService::Instance().OwnedNonConsumables();
    }
    NotifyProductsRestored();
}

}  // namespace Brantel::Vovezur
