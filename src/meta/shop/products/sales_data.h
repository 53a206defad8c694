#pragma once

#include <string>

#include "meta/shop/wallet/currency.h"

namespace Brantel::Vovezur {

struct ProductData;
struct PromotionData;
struct TimeSlotData;

/// One sale of a promotion: of a product, or of every product in a group.
struct SalesData {
    bool IsValidSale() const { return IsProductSale() || IsGroupSale(); }
    bool IsProductSale() const { return !ProductID.empty(); }
    bool IsGroupSale() const { return !ProductGroupID.empty(); }

    std::string ProductGroupID;
    std::string ProductID;
    std::string NestedPromotionID;
    int ItemAmount = 0;
    Shared<Currency> DiscountPrice;
    /// The share that is paid: 0.7 makes 70 of 100. It counts only without a `DiscountPrice`.
    float DiscountPercentage = 0;
    std::string ReplacementProductID;
    /// 0 is no cap.
    int PurchaseCap = 0;
    int Weight = 0;

    // Set as the promotion is resolved.
    Weak<PromotionData> NestedPromotion;
    Shared<TimeSlotData> TimeSlot;
    Shared<ProductData> ReplacementProduct;
};

}  // namespace Brantel::Vovezur
