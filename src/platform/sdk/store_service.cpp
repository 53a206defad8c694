/*
 * Simulates an in-app store whose whole memory of purchases is a list of records, mirrored in a
 * JSON file in the account folder. A bought product gets a record that starts as paid, or as
 * deferred until it is approved; confirmation then erases it or keeps it as proof of ownership.
 * The product list that the game sees is derived from the catalogue, the requested products and
 * those records, and has to be rebuilt when they change. Start-up and purchase requests run as
 * coroutines that yield first and then answer through the listener. Setting the folder belongs
 * before initialization, so that saved purchases are there to be delivered.
 */
#include "platform/sdk/store_service.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/assets/files.h"
#include "platform/assets/stored_files.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {
namespace {

constexpr auto kAccountFile = "store_account.json";
/// Far more than the purchases of a simulated account take. A larger file is none of ours, and is not read.
constexpr std::uintmax_t kLargestAccountBytes = 16 * 1024 * 1024;
constexpr auto kStoreName = "LocalStore";

// Made by the first call of Instance. References handed out earlier are no longer valid once the
// reset step has destroyed it.
std::unique_ptr<StoreService> instance;
// Kept outside the instance, so it can be set before a store exists. While it is empty, Buy goes
// ahead without asking.
StoreService::Sheet currentSheet;

const ResetStep kReset([] {
    instance.reset();
    currentSheet = nullptr;
});

/// The record that a real store keeps of a purchase: the store, the transaction, and the purchase data inside a
/// payload.
std::string MakeReceipt(const std::string& transactionId, const std::string& productId) {
    // Each level is dumped to text before it goes into the next, so a reader parses three times:
    // the receipt, its Payload, and the json inside that. Transaction T7 gives the orderId
    // ORDER.T7.
    const nlohmann::json purchase = {{"orderId", "ORDER." + transactionId}, {"productId", productId}};
    const nlohmann::json payload = {{"json", purchase.dump()}};
    return nlohmann::json{{"Store", kStoreName}, {"TransactionID", transactionId}, {"Payload", payload.dump()}}.dump();
}

}  // namespace

// These names are also what Save writes. If one is renamed, an account saved under the old name
// loads with the mode Ok.
const char* StoreService::ModeName(StoreMode mode) {
    switch (mode) {
        case StoreMode::Ok:
            return "ok";
        case StoreMode::Cancel:
            return "cancel";
        case StoreMode::Fail:
            return "fail";
        case StoreMode::Slow:
            return "slow";
        case StoreMode::Defer:
            return "defer";
    }
    return "ok";
}

// Compares with the output of ModeName, so the spelling lives in one place. A new mode has to join
// this list as well, or it would be saved but not recognized on loading. The match is exact,
// including case.
std::optional<StoreMode> StoreService::ParseMode(std::string_view name) {
    for (const StoreMode mode :
         {StoreMode::Ok, StoreMode::Cancel, StoreMode::Fail, StoreMode::Slow, StoreMode::Defer}) {
        if (name == ModeName(mode)) return mode;
    }
    return std::nullopt;
}

StoreService& StoreService::Instance() {
    if (!instance) instance = std::make_unique<StoreService>();
    return *instance;
}

void StoreService::SetSheet(Sheet sheet) {
    currentSheet = std::move(sheet);
}

// Replaces the records in memory but does not rebuild the product list, which keeps its old
// receipts until the next RefreshProducts.
void StoreService::SetFolder(std::filesystem::path folder) {
    _folder = std::move(folder);
    Load();
}

// The mode is saved with the purchases and so survives a restart. Buy reads it again after its
// waits, so a change made while the sheet is open affects that purchase.
void StoreService::SetMode(StoreMode mode) {
    _mode = mode;
    Save();
}

// The listener is kept as a plain pointer and not owned: it has to outlive its use here, or be
// replaced by another call. Null silences the callbacks.
void StoreService::Initialize(std::vector<std::pair<std::string, StoreProductKind>> products, StoreListener* listener) {
    _requested = std::move(products);
    _listener = listener;
    Start();
}

Task<> StoreService::Start() {
    co_await Yield();
    if (_listener == nullptr) co_return;
    if (RefusesToInitialize) {
        _initialized = false;
        _listener->OnInitializeFailed(StoreInitializationFailure::PurchasingUnavailable, "The store is switched off");
        co_return;
    }
    _initialized = true;
    // Has to come before OnInitialized, so that the listener finds the products and their receipts
    // there.
    RefreshProducts();
    _listener->OnInitialized();
    // What was paid and never confirmed comes again, as a real store delivers it at each start.
    const std::vector<Record> records = _records;
    // Walks a copy, because Deliver can end in ConfirmPendingPurchase, which erases from the live
    // list.
    for (const Record& record : records) {
        if (record.state == RecordState::Paid) Deliver(record);
    }
}

const StoreListing* StoreService::Listing(const std::string& id) const {
    const auto found = std::ranges::find(_listings, id, &StoreListing::id);
    return found == _listings.end() ? nullptr : &*found;
}

// With a comma as decimal separator and a point between groups, 123456 becomes 1234 and 56, then
// 1.234,56 followed by a no-break space and the symbol. With the two swapped, the symbol leads:
// €1,234.56.
std::string StoreService::FormatPrice(const StoreListing& listing) const {
    const NumberSymbols& numbers = _culture.Numbers();
    const long long whole = listing.priceCents / 100;
    const long long cents = listing.priceCents % 100;
    std::string digits = std::to_string(whole);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where the digits still to come are a multiple of three: in 1234 that
        // is at index 1, with three left. The test for zero keeps 123 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += numbers.groupSeparator;
        grouped += digits[i];
    }
    const std::string amount = grouped + numbers.decimalSeparator + (cents < 10 ? "0" : "") + std::to_string(cents);
    // Where the decimal point is a comma, the symbol follows the amount.
    return numbers.decimalSeparator == "," ? amount + "\u00A0" + listing.currencySymbol
                                           : listing.currencySymbol + amount;
}

StoreProduct StoreService::MakeProduct(const std::string& id, StoreProductKind kind) const {
    StoreProduct product{id, kind};
    if (const StoreListing* listing = Listing(id)) {
        product.availableToPurchase = listing->purchasable;
        product.priceText = FormatPrice(*listing);
        product.isoCurrencyCode = listing->isoCurrencyCode;
        product.localizedPrice = static_cast<double>(listing->priceCents) / 100;
    }
    // Records stand in order of purchase and each match overwrites the last, so the latest one
    // decides the transaction and the receipt. A deferred one leaves the receipt empty.
    for (const Record& record : _records) {
        if (record.productId != id) continue;
        product.transactionId = record.transactionId;
        const bool owned = kind != StoreProductKind::Consumable && record.state == RecordState::Confirmed;
        product.receipt = record.state == RecordState::Paid || owned ? MakeReceipt(record.transactionId, id) : "";
    }
    return product;
}

// Invalidates every pointer that Find returned before, so callers copy a product that they need
// for longer.
void StoreService::RefreshProducts() {
    _products.clear();
    for (const auto& [id, kind] : _requested)
        _products.push_back(MakeProduct(id, kind));
}

const StoreProduct* StoreService::Find(const std::string& id) const {
    const auto found = std::ranges::find(_products, id, &StoreProduct::id);
    return found == _products.end() ? nullptr : &*found;
}

void StoreService::InitiatePurchase(const std::string& id) {
    Buy(id);
}

// Takes the id by value, because the coroutine outlives the call that started it. The checks run
// in order, and the first that fails decides the reason that the listener hears.
Task<> StoreService::Buy(std::string id) {
    co_await Yield();
    if (_listener == nullptr) co_return;
    const StoreProduct* known = Find(id);
    // A copy, since the list may be rebuilt while the sheet or the delay is waited for. An unknown
    // id still gives a product that names it in the failure.
    const StoreProduct product = known != nullptr ? *known : StoreProduct{id};
    if (!_initialized) {
        _listener->OnPurchaseFailed(product, StoreFailureReason::PurchasingUnavailable, "");
        co_return;
    }
    if (_purchaseInProgress) {
        _listener->OnPurchaseFailed(product, StoreFailureReason::ExistingPurchasePending, "");
        co_return;
    }
    if (known == nullptr || !known->availableToPurchase) {
        _listener->OnPurchaseFailed(product, StoreFailureReason::ProductUnavailable, "");
        co_return;
    }
    // A receipt here means paid or confirmed, so a purchase that the game has yet to confirm also
    // blocks a second one.
    if (known->kind != StoreProductKind::Consumable && !known->receipt.empty()) {
        _listener->OnPurchaseFailed(product, StoreFailureReason::DuplicateTransaction, "The product is owned");
        co_return;
    }
    // A product bought once that still waits for a parent's approval is not sold a second time: both would be paid.
    if (known->kind != StoreProductKind::Consumable && std::ranges::any_of(_records, [&](const Record& record) {
            return record.productId == id && record.state == RecordState::Deferred;
        })) {
        _listener->OnPurchaseFailed(product, StoreFailureReason::ExistingPurchasePending,
                                    "The product waits for approval");
        co_return;
    }
    // Set before the first wait below, so that a second request meanwhile is refused, and cleared
    // before the listener hears the result, so that it can ask for another purchase.
    _purchaseInProgress = true;
    // In the mode Cancel the sheet is not shown at all.
    bool confirmed = _mode != StoreMode::Cancel;
    if (confirmed && currentSheet) confirmed = co_await currentSheet({id, product.priceText});
    if (confirmed && _mode == StoreMode::Slow) co_await Delay(SlowDelay);
    _purchaseInProgress = false;
    if (!confirmed || _mode == StoreMode::Cancel) {
        _listener->OnPurchaseFailed(product, StoreFailureReason::UserCancelled, "");
        co_return;
    }
    if (_mode == StoreMode::Fail) {
        _listener->OnPurchaseFailed(product, StoreFailureReason::PaymentDeclined, "The card was declined");
        co_return;
    }
    // With the counter at 7, the record becomes T7 and the counter moves to 8.
    Record record{"T" + std::to_string(_nextTransaction++), id,
                  _mode == StoreMode::Defer ? RecordState::Deferred : RecordState::Paid};
    _records.push_back(record);
    try {
        Save();  // Before the game hears of it: a kill from here on leaves the purchase to be delivered again.
    } catch (const IOException& error) {
        // A purchase that the account does not hold was never made: nothing is charged, and the game hears so.
        _records.pop_back();
        // Nothing is awaited between adding the record and this point, so the last record is the
        // one just added. Taking the number back keeps the failed purchase out of
        // TransactionCount.
        --_nextTransaction;
        Diagnostics::Warning(std::string("The store could not save a purchase: ") + error.what());
        _listener->OnPurchaseFailed(product, StoreFailureReason::PurchasingUnavailable,
                                    "The purchase could not be saved");
        co_return;
    }
    RefreshProducts();
    if (record.state == RecordState::Deferred) {
        _listener->OnPurchaseDeferred(ProductOf(record));
    } else {
        Deliver(record);
    }
}

// Overrides the transaction and receipt of the listed product, which describe only the latest
// purchase. With T3 and T4 both paid for one consumable, the list shows T4, yet delivering T3 has
// to carry T3.
StoreProduct StoreService::ProductOf(const Record& record) const {
    const StoreProduct* known = Find(record.productId);
    StoreProduct product = known != nullptr ? *known : StoreProduct{record.productId};
    product.transactionId = record.transactionId;
    product.receipt = record.state == RecordState::Deferred ? "" : MakeReceipt(record.transactionId, record.productId);
    return product;
}

// The record passed in must not be an element of the live list, since the listener may confirm it
// and so erase it during the call. Without a listener, or for a product that the game did not
// name, it stays paid for a later start.
void StoreService::Deliver(const Record& record) {
    RefreshProducts();
    if (Find(record.productId) == nullptr || _listener == nullptr) return;
    if (_listener->ProcessPurchase(ProductOf(record))) ConfirmPendingPurchase(record.transactionId);
}

// Only a paid record matches, so an unknown, deferred or already confirmed transaction changes
// nothing, and a repeated call has no effect.
void StoreService::ConfirmPendingPurchase(const std::string& transactionId) {
    const auto found = std::ranges::find_if(_records, [&](const Record& record) {
        return record.transactionId == transactionId && record.state == RecordState::Paid;
    });
    if (found == _records.end()) return;
    const StoreProduct* product = Find(found->productId);
    if (product == nullptr || product->kind == StoreProductKind::Consumable) {
        _records.erase(found);
    } else {
        found->state = RecordState::Confirmed;
    }
    try {
        Save();
    } catch (const IOException& error) {
        // The account on the disk still holds it as paid, so the next start delivers it again, and the game, which
        // notes what it granted, only confirms it then.
        Diagnostics::Warning(std::string("The store could not save a confirmation: ") + error.what());
    }
    // Runs even when saving failed: for the rest of this run the purchase counts as confirmed.
    RefreshProducts();
}

bool StoreService::IsDeferred(const std::string& transactionId) const {
    return std::ranges::any_of(_records, [&](const Record& record) {
        return record.transactionId == transactionId && record.state == RecordState::Deferred;
    });
}

void StoreService::ApproveDeferred() {
    std::vector<Record> approved;
    for (Record& record : _records) {
        if (record.state != RecordState::Deferred) continue;
        // Changed before the copy is taken, because ProductOf gives a deferred record no receipt.
        record.state = RecordState::Paid;
        approved.push_back(record);
    }
    if (approved.empty()) return;
    Save();
    // Before start-up the records just stay paid, and Start delivers them. Otherwise the listener
    // is called within this call, not in a later frame.
    if (!_initialized) return;
    for (const Record& record : approved)
        Deliver(record);
}

// Judges by the receipt, so purchases that are paid but unconfirmed are included. Subscriptions
// are left out.
std::vector<StoreProduct> StoreService::OwnedNonConsumables() const {
    std::vector<StoreProduct> owned;
    for (const StoreProduct& product : _products) {
        if (product.kind == StoreProductKind::NonConsumable && !product.receipt.empty()) owned.push_back(product);
    }
    return owned;
}

int StoreService::PendingCount() const {
    return static_cast<int>(std::ranges::count(_records, RecordState::Paid, &Record::state));
}

int StoreService::DeferredCount() const {
    return static_cast<int>(std::ranges::count(_records, RecordState::Deferred, &Record::state));
}

void StoreService::Load() {
    _records.clear();
    _nextTransaction = 1;
    std::string text;
    try {
        text = Files::ReadStored(_folder / kAccountFile, kLargestAccountBytes);
    } catch (const FileNotFoundException&) {
        return;
    } catch (const IOException& error) {
        Diagnostics::Warning(std::string("The store's account could not be read: ") + error.what());
        return;
    }
    // With false as the last argument, malformed text gives a discarded value instead of an
    // exception, and the test for an object below catches it.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Diagnostics::Warning("The store's account is damaged, and starts again");
        return;
    }
    _mode = ParseMode(json.value("mode", "ok")).value_or(StoreMode::Ok);
    // A saved 0 or negative number becomes 1, so TransactionCount does not fall below zero.
    _nextTransaction = std::max(1, json.value("nextTransaction", 1));
    for (const nlohmann::json& entry : json.value("purchases", nlohmann::json::array())) {
        if (!entry.is_object()) continue;
        const std::string state = entry.value("state", "");
        // A state other than deferred or confirmed, or none, is read as paid, so such a purchase
        // is delivered again.
        _records.push_back({entry.value("transaction", ""), entry.value("product", ""),
                            state == "deferred"    ? RecordState::Deferred
                            : state == "confirmed" ? RecordState::Confirmed
                                                   : RecordState::Paid});
    }
}

// Without a folder the store works in memory only. Otherwise the whole account is written each
// time, and a failure to write reaches the caller.
void StoreService::Save() const {
    if (_folder.empty()) return;
    nlohmann::json purchases = nlohmann::json::array();
    for (const Record& record : _records) {
        // Load compares with these same words. If confirmed were spelled differently here, owned
        // products would come back as paid and be delivered again.
        const char* state = record.state == RecordState::Deferred ? "deferred"
                            : record.state == RecordState::Paid   ? "paid"
                                                                  : "confirmed";
        purchases.push_back({{"transaction", record.transactionId}, {"product", record.productId}, {"state", state}});
    }
    const nlohmann::json json = {
        {"mode", ModeName(_mode)}, {"nextTransaction", _nextTransaction}, {"purchases", purchases}};
    Files::WriteAtomically(_folder / kAccountFile, json.dump(2));
}

}  // namespace Brantel
