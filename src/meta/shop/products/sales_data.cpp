/*
 * Describes the JSON form of a sale, with the ids that must refer to known data and the bounds of
 * its numbers.
 */
#include "meta/shop/products/sales_data.h"

#include "json/validation/bound_attributes.h"
#include "json/validation/reference_attributes.h"
#include "meta/shop/products/product_group_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(SalesData) {
    FIELD(ProductGroupID, "productGroupID", TypedKeyReferenceAttribute(TypeOf<ProductGroupData>()));
    FIELD(ProductID, "productID", TypedKeyReferenceAttribute(TypeOf<ProductData>()));
    // No id is required by itself: a sale for the nested strategy can name just its promotion,
    // whose first sale then supplies the product id.
    FIELD(NestedPromotionID, "nestedPromotionID", TypedKeyReferenceAttribute(TypeOf<PromotionData>()));
    FIELD(ItemAmount, "itemAmount", MinimumValueAttribute(0));
    FIELD(DiscountPrice, "discountPrice");
    // A share, so 0.7 is within the bounds and 70 is not.
    FIELD(DiscountPercentage, "discountPercentage", MinimumValueAttribute(0), MaximumValueAttribute(1));
    FIELD(ReplacementProductID, "replacementProduct", TypedKeyReferenceAttribute(TypeOf<ProductData>()));
    FIELD(PurchaseCap, "purchaseCap", MinimumValueAttribute(0));
    FIELD(Weight, "weight", MinimumValueAttribute(0));
}

}  // namespace Brantel::Vovezur
