/*
 * Builds a purchase record in layers: the status, the error code, the store's price and currency,
 * then the shop's product and sale. `Build` runs these steps for each purchase outcome, and the
 * builders differ in the status, the product and whether they add a transaction id. `ForOutcome`
 * picks the builder from the result's status and, for the rest, from its error object. Click
 * records skip `Build`, as no result exists yet, but share the store and product steps.
 */
#include "analytics/transaction_data_extension.h"

#include "meta/shop/iap/iap_purchase_result.h"
#include "meta/shop/products/product_data.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur::TransactionDataExtension {
namespace {

using Brantel::Analytics::Wrapper::TransactionStatus;

constexpr int32_t kNoErrorCode = -1;
constexpr float kUnknownPrice = -1;

std::string DiscountName(DiscountType type) {
    switch (type) {
        case DiscountType::DiscountPercentage:
            return "DiscountPercentage";
        case DiscountType::DiscountPrice:
            return "DiscountPrice";
        default:
            return "NoDiscount";
    }
}

void SetupParameters(TransactionData& data, const IAPPurchaseResult& result) {
    data.InternalErrorCode = result.Error != nullptr ? result.Error->ErrorInternalCode : kNoErrorCode;
}

/// A store product that the store does not list has no currency and a price of 0; taken as it is, the record would
/// report a sale at no price, so it stays without both (a click then reports the unknown price, -1).
template <class Record>
bool SetupStoreProduct(Record& data, const std::optional<StoreProduct>& product) {
    // False means that neither field was touched, which leaves the caller to choose how an unknown
    // price looks: purchase records keep their defaults, click records write -1 and an empty code.
    if (!product || product->isoCurrencyCode.empty()) return false;
    data.CurrencyCode = product->isoCurrencyCode;
    data.LocalCurrencyValue = static_cast<float>(product->localizedPrice);
    return true;
}

void SetupProductParameters(TransactionData& data, const IAPPurchaseResult& result) {
    SetupStoreProduct(data, result.Product);
}

// Serves both record types, which therefore need the same four field names. With a null product
// none of the four is touched.
template <class Record>
void SetupProductDataParameters(Record& data, const ProductData* product) {
    if (product == nullptr) return;
    data.ProductID = product->Id;
    data.ProductType = EnumName(product->ProductType);
    // Starts from "NoDiscount" with an empty id, and a sale then replaces both, so the two fields
    // agree in either case.
    data.SalesType = DiscountName(DiscountType::NoDiscount);
    data.SalesID.clear();
    if (const Shared<ProductSalesInfo>& sale = product->ProductSalesInfo) {
        data.SalesType = DiscountName(sale->DiscountType);
        data.SalesID = sale->SaleTimeSlotID;
    }
}

// The product may be null. Each step writes its own fields, so none overwrites what another has
// set.
TransactionData Build(TransactionStatus status, const ProductData* product, const IAPPurchaseResult& result) {
    TransactionData data;
    data.IAPStatus = status;
    SetupParameters(data, result);
    SetupProductParameters(data, result);
    SetupProductDataParameters(data, product);
    return data;
}

// Used for the valid, already purchased and deferred outcomes; failure records keep the default
// transaction id.
TransactionData WithId(TransactionData data, const std::string& id) {
    data.TransactionID = id;
    return data;
}

}  // namespace

TransactionData AsValid(const ProductData& product, const IAPPurchaseResult& result,
                        const std::string& analyticsTransactionId) {
    return WithId(Build(TransactionStatus::TransactionValid, &product, result), analyticsTransactionId);
}

TransactionData AsAlreadyPurchased(const ProductData& product, const IAPPurchaseResult& result,
                                   const std::string& analyticsTransactionId) {
    return WithId(Build(TransactionStatus::IAPAlreadyPurchased, &product, result), analyticsTransactionId);
}

TransactionData AsDeferred(const ProductData& product, const IAPPurchaseResult& result,
                           const std::string& analyticsTransactionId) {
    return WithId(Build(TransactionStatus::PurchaseDeferred, &product, result), analyticsTransactionId);
}

// `ForOutcome` does not choose this status, so the code that claims a deferred purchase has to
// call this itself.
TransactionData AsDeferredClaimed(const ProductData& product, const IAPPurchaseResult& result,
                                  const std::string& analyticsTransactionId) {
    return WithId(Build(TransactionStatus::PurchaseDeferredClaimed, &product, result), analyticsTransactionId);
}

// Has the same status as an ordinary failure but no product fields; the error code still comes
// from the result.
TransactionData AsSystemNotAvailable(const IAPPurchaseResult& result) {
    return Build(TransactionStatus::TransactionCancelled, nullptr, result);
}

TransactionData AsFailure(const ProductData* product, const IAPPurchaseResult& result) {
    // The shared error object, not just an equal code, says that the player cancelled.
    const bool cancelled = result.Error == &IAPPurchaseErrors::UserCancelled;
    return Build(
        cancelled ? TransactionStatus::TransactionCancelledByThePlayer : TransactionStatus::TransactionCancelled,
        product, result);
}

TransactionData ForOutcome(const ProductData& product, const IAPPurchaseResult& result,
                           const std::string& analyticsTransactionId) {
    switch (result.Status) {
        case PurchaseStatus::Success:
            return AsValid(product, result, analyticsTransactionId);
        case PurchaseStatus::Deferred:
            return AsDeferred(product, result, analyticsTransactionId);
        case PurchaseStatus::AlreadyPurchased:
            return AsAlreadyPurchased(product, result, analyticsTransactionId);
        default:
            // Compared by address, like the player's cancellation, so a copy of the error would
            // not match. The test has to precede `AsFailure`, which would give the same status but
            // fill in the product.
            if (result.Error == &IAPPurchaseErrors::IAPDisabled) return AsSystemNotAvailable(result);
            return AsFailure(&product, result);
    }
}

TransactionClickData AsClickData(const ProductData* product, const std::optional<StoreProduct>& storeProduct) {
    TransactionClickData data;
    // Both values are written out here so that an unknown price does not depend on the record's
    // defaults. -1 also keeps it apart from a real price of 0.
    if (!SetupStoreProduct(data, storeProduct)) {
        data.CurrencyCode.clear();
        data.LocalCurrencyValue = kUnknownPrice;
    }
    SetupProductDataParameters(data, product);
    return data;
}

}  // namespace Brantel::Vovezur::TransactionDataExtension
