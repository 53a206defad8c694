#pragma once

#include "core/random/brantel_random.h"
#include "meta/shop/promotions/abstract_promotion_strategy.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct ResolvedPromotionInstance;
struct ResolvedPromotionProduct;
struct SalesData;
struct ScheduledPromotionData;
struct TimeSlotStatus;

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
    /// Gives each sale the product of its nested promotion, once: a sale already linked keeps its link.
    void PopulateProductsFromNestedPromotions(ScheduledPromotionData& entry);
    void TryAdd(const Shared<SalesData>& sale, ScheduledPromotionData& entry, SalesList& activeSales) override;
};

/// Draws among the sales that no other running promotion offers.
class RandomNotOnSalePromotionStrategy final : public BaseRandomPromotionStrategy {
public:
    using BaseRandomPromotionStrategy::BaseRandomPromotionStrategy;
    void ChooseRandomProduct(ScheduledPromotionData& entry, SalesList& activeSales,
                             const ResolvedPromotionProduct* previous) override;
};

}  // namespace Brantel::Vovezur
