/*
 * Carries the outcome of one purchase attempt from the code that buys to the code that reports it.
 * The status decides which other fields mean anything, and the static builders keep them
 * consistent.
 */
#pragma once

#include "meta/rewards/derived_reward_response.h"
#include "meta/shop/purchase_error.h"
#include "meta/shop/wallet/currency.h"

namespace Brantel::Vovezur {

struct ProductData;

enum class PurchaseStatus { None, InsufficientFunds, Error, Success, AlreadyPurchased, Deferred };

/// How a purchase ended.
struct PurchaseEventData {
    static PurchaseEventData BuildSuccess(Shared<ProductData> product);
    static PurchaseEventData BuildDeferred(Shared<ProductData> product);
    static PurchaseEventData BuildFailure(Shared<ProductData> product, const PurchaseError& error);
    static PurchaseEventData BuildAlreadyPurchased(Shared<ProductData> product);
    static PurchaseEventData BuildInsufficientFunds(Shared<ProductData> product, Currency missingCurrency);

    // False for Deferred as well, although that is not an error.
    bool IsSuccess() const { return Status == PurchaseStatus::Success; }

    PurchaseStatus Status = PurchaseStatus::None;
    // Null for success and deferral; otherwise points at a constant that must outlive this result.
    const PurchaseError* Error = nullptr;
    Shared<ProductData> Product;
    // Set only by BuildInsufficientFunds.
    Currency MissingCurrency;
    /// What a successful purchase gave. Whoever bought shows or dismisses it.
    Vovezur::DerivedRewardResponse DerivedRewardResponse;
};

}  // namespace Brantel::Vovezur
