#pragma once

#include <string_view>
#include <vector>

#include "meta/shop/products/product_data.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct ProductDataCollection;
struct ResolvedPromotionInstance;
struct SalesData;
struct ScheduledPromotionData;
struct TimeSlotStatus;

using SalesList = std::vector<Shared<SalesData>>;

/// Picks what a running promotion offers.
class IPromotionResolutionStrategy {
public:
    virtual ~IPromotionResolutionStrategy() = default;
    /// Fills the promotion's products, adds its sales to `activeSales` and may store the offer in the shop model.
    virtual void ResolveProductSales(ScheduledPromotionData& entry, SalesList& activeSales,
                                     const TimeSlotStatus& status) = 0;
};

class AbstractPromotionStrategy : public IPromotionResolutionStrategy {
public:
    void SetProductCollection(Shared<ProductDataCollection> products) { _products = std::move(products); }

    virtual void TryAdd(const Shared<SalesData>& sale, ScheduledPromotionData& entry, SalesList& activeSales);
    virtual bool IsInstanceActive(const ScheduledPromotionData& entry, const ResolvedPromotionInstance* instance,
                                  const TimeSlotStatus& status) const;

    void TryAddProductFromSale(ProductList& products, const SalesData& sale, ScheduledPromotionData& entry) const;
    Shared<ProductData> GetProduct(std::string_view id) const;
    void SaveToProfile(const ScheduledPromotionData& entry) const;
    Shared<ResolvedPromotionInstance> GetResolvedPromotionInstance(const ScheduledPromotionData& entry) const;
    bool ShouldSaveToProfile(const ScheduledPromotionData& entry, const TimeSlotStatus& status) const;

private:
    Shared<ProductDataCollection> _products;
};

class DefaultPromotionStrategy final : public AbstractPromotionStrategy {
public:
    void ResolveProductSales(ScheduledPromotionData& entry, SalesList& activeSales,
                             const TimeSlotStatus& status) override;
};

/// One sale for each occurrence of the slot, in turn.
class RecurringPromotionStrategy final : public AbstractPromotionStrategy {
public:
    void ResolveProductSales(ScheduledPromotionData& entry, SalesList& activeSales,
                             const TimeSlotStatus& status) override;
    bool IsInstanceActive(const ScheduledPromotionData& entry, const ResolvedPromotionInstance* instance,
                          const TimeSlotStatus& status) const override;
};

/// Every sale, each with the product of its nested promotion.
class AllNestedPromotionStrategy final : public AbstractPromotionStrategy {
public:
    void ResolveProductSales(ScheduledPromotionData& entry, SalesList& activeSales,
                             const TimeSlotStatus& status) override;
    /// Offers every sale with the product of its nested promotion, looked up again on every pass, and stores the
    /// offer.
    void PopulateProductsFromNestedPromotions(ScheduledPromotionData& entry, SalesList& activeSales);
    void TryAdd(const Shared<SalesData>& sale, ScheduledPromotionData& entry, SalesList& activeSales) override;
};

}  // namespace Brantel::Vovezur
