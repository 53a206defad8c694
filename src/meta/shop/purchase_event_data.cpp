/*
 * Builds the results of purchase attempts, one factory for each outcome, all going through one
 * helper that sets status, product and error. The factories with a fixed error pair it with its
 * status themselves, so callers cannot mismatch them.
 */
#include "meta/shop/purchase_event_data.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {
namespace {

PurchaseEventData Build(PurchaseStatus status, Shared<ProductData> product, const PurchaseError* error = nullptr) {
    PurchaseEventData result;
    result.Status = status;
    result.Product = std::move(product);
    result.Error = error;
    return result;
}

}  // namespace

// Repeats the enumerators of PurchaseStatus, so a new status has to be added here too.
DESCRIBE_ENUM(PurchaseStatus, None, InsufficientFunds, Error, Success, AlreadyPurchased, Deferred);

PurchaseEventData PurchaseEventData::BuildSuccess(Shared<ProductData> product) {
    return Build(PurchaseStatus::Success, std::move(product));
}

PurchaseEventData PurchaseEventData::BuildDeferred(Shared<ProductData> product) {
    return Build(PurchaseStatus::Deferred, std::move(product));
}

// Keeps the address of the error, not a copy, so pass one of the static constants; a temporary
// would leave the result dangling.
PurchaseEventData PurchaseEventData::BuildFailure(Shared<ProductData> product, const PurchaseError& error) {
    return Build(PurchaseStatus::Error, std::move(product), &error);
}

// Has a status of its own instead of Error, so PurchaseFlowController logs it but shows no banner.
PurchaseEventData PurchaseEventData::BuildAlreadyPurchased(Shared<ProductData> product) {
    return Build(PurchaseStatus::AlreadyPurchased, std::move(product), &PurchaseError::AlreadyPurchased);
}

PurchaseEventData PurchaseEventData::BuildInsufficientFunds(Shared<ProductData> product, Currency missingCurrency) {
    PurchaseEventData result =
        Build(PurchaseStatus::InsufficientFunds, std::move(product), &PurchaseError::InsuffientFunds);
    result.MissingCurrency = std::move(missingCurrency);
    return result;
}

}  // namespace Brantel::Vovezur
