#pragma once

#include <optional>
#include <string>

#include "libs/analytics/wrapper/event_data.h"

namespace Brantel {
struct StoreProduct;
}  // namespace Brantel

namespace Brantel::Vovezur {

struct IAPPurchaseResult;
struct ProductData;

/// Builds the transaction records of the real-money purchase flow from the shop's product and the store's result, one
/// builder per outcome, so that the flow never fills a record by hand. The callers post them through the analytics
/// wrapper. A record without an error carries the internal code -1; one without a store product leaves the price and
/// currency unset, as does a store product that the store does not list.
namespace TransactionDataExtension {

using Brantel::Analytics::Wrapper::TransactionClickData;
using Brantel::Analytics::Wrapper::TransactionData;

/// A completed purchase, with the store's analytics id of its transaction.
TransactionData AsValid(const ProductData& product, const IAPPurchaseResult& result,
                        const std::string& analyticsTransactionId);
TransactionData AsAlreadyPurchased(const ProductData& product, const IAPPurchaseResult& result,
                                   const std::string& analyticsTransactionId);
TransactionData AsDeferred(const ProductData& product, const IAPPurchaseResult& result,
                           const std::string& analyticsTransactionId);
TransactionData AsDeferredClaimed(const ProductData& product, const IAPPurchaseResult& result,
                                  const std::string& analyticsTransactionId);
TransactionData AsSystemNotAvailable(const IAPPurchaseResult& result);
/// Cancelled by the player for the store's user-cancelled error, cancelled for any other.
TransactionData AsFailure(const ProductData* product, const IAPPurchaseResult& result);
/// The record of a purchase's outcome, by its status.
TransactionData ForOutcome(const ProductData& product, const IAPPurchaseResult& result,
                           const std::string& analyticsTransactionId);
/// A product that the store has not loaded has the value -1 and an empty currency code.
TransactionClickData AsClickData(const ProductData* product, const std::optional<StoreProduct>& storeProduct);

}  // namespace TransactionDataExtension

}  // namespace Brantel::Vovezur
