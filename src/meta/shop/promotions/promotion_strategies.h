#pragma once

#include <string_view>
#include <vector>

#include "core/random/brantel_random.h"
#include "meta/shop/products/product_data.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct ProductDataCollection;
struct ResolvedPromotionInstance;
struct ResolvedPromotionProduct;
struct SalesData;
struct ScheduledPromotionData;
struct TimeSlotStatus;
enum class PromotionType;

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
    void TryAdd(const Shared<SalesData>& sale, ScheduledPromotionData& entry, SalesList& activeSales) override;
};

/// One sale drawn at random, kept while the stored offer holds.
class BaseRandomPromotionStrategy : public AbstractPromotionStrategy {
public:
    /// An offer stored at most this far ahead (in seconds) still counts.
    static constexpr int MIN_OFFER_START_OFFSET = -60;

    explicit BaseRandomPromotionStrategy(BrantelRandom random) : _random(std::move(random)) {}

    void ResolveProductSales(ScheduledPromotionData& entry, SalesList& activeSales,
                             const TimeSlotStatus& status) override;
    bool TryUseResolvedPromotion(ScheduledPromotionData& entry, const ResolvedPromotionInstance* instance,
                                 SalesList& activeSales, const ResolvedPromotionProduct*& previous);
    /// Null for none, or for a pool of two or more whose weights are all 0.
    Shared<SalesData> ChooseRandomSale(const SalesList& sales);
    virtual void ChooseRandomProduct(ScheduledPromotionData& entry, SalesList& activeSales,
                                     const ResolvedPromotionProduct* previous) = 0;

protected:
    /// Takes the previous sale out of a pool that has others, so that the offer changes.
    static void RemovePrevious(SalesList& pool, const Shared<SalesData>& previousSale,
                               const ResolvedPromotionProduct* previous, const AbstractPromotionStrategy& strategy);
    void Offer(const SalesList& pool, ScheduledPromotionData& entry, SalesList& activeSales);

private:
    BrantelRandom _random;
};

/// Draws among the sales whose product the player does not fully own.
class RandomNotOwnedPromotionStrategy : public BaseRandomPromotionStrategy {
public:
    using BaseRandomPromotionStrategy::BaseRandomPromotionStrategy;
    void ChooseRandomProduct(ScheduledPromotionData& entry, SalesList& activeSales,
                             const ResolvedPromotionProduct* previous) override;
};

class RandomNotOwnedNestedPromotionStrategy final : public RandomNotOwnedPromotionStrategy {
public:
    using RandomNotOwnedPromotionStrategy::RandomNotOwnedPromotionStrategy;
    void ResolveProductSales(ScheduledPromotionData& entry, SalesList& activeSales,
                             const TimeSlotStatus& status) override;
    void TryAdd(const Shared<SalesData>& sale, ScheduledPromotionData& entry, SalesList& activeSales) override;
};

/// Draws among the sales that no other running promotion offers.
class RandomNotOnSalePromotionStrategy final : public BaseRandomPromotionStrategy {
public:
    using BaseRandomPromotionStrategy::BaseRandomPromotionStrategy;
    void ChooseRandomProduct(ScheduledPromotionData& entry, SalesList& activeSales,
                             const ResolvedPromotionProduct* previous) override;
};

/// One strategy of each kind, the random ones sharing a stream seeded from the clock.
class PromotionStrategies {
public:
    explicit PromotionStrategies(BrantelRandom random = BrantelRandom());
    void SetProductCollection(const Shared<ProductDataCollection>& products);
    /// `Default` for a type it does not know.
    AbstractPromotionStrategy& For(PromotionType type);

private:
    DefaultPromotionStrategy _default;
    RecurringPromotionStrategy _recurring;
    AllNestedPromotionStrategy _allNested;
    RandomNotOwnedPromotionStrategy _randomNotOwned;
    RandomNotOwnedNestedPromotionStrategy _randomNotOwnedNested;
    RandomNotOnSalePromotionStrategy _randomNotOnSale;
};

}  // namespace Brantel::Vovezur
