#include "backend/gamedata/data_processor.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/events/hunts/character_hunt_manager.h"
#include "meta/events/live/live_events_manager.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/events/scheduler/time_slot_status.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/products/product_group_data.h"
#include "meta/shop/products/sales_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotion_strategies.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/base/hold.h"
#include "platform/scene/frame_loop.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {
namespace {

/// Made at the first processing of a launch, with a random stream seeded from the clock then; a later launch in the
/// same process (a test, a relaunch) starts a stream of its own rather than going on with the last one's draws.
std::optional<PromotionStrategies>& Strategies() {
    static std::optional<PromotionStrategies> strategies;
    return strategies;
}

const ResetStep kForgetStrategies([] { Strategies().reset(); });

ProductSalesInfo& StartSale(ProductData& product, const SalesData& sale) {
    product.ProductSalesInfo = MakeShared<ProductSalesInfo>();
    if (sale.TimeSlot) product.ProductSalesInfo->SaleTimeSlotID = sale.TimeSlot->ID;
    return *product.ProductSalesInfo;
}

void ApplyDiscountPrice(ProductData& product, const SalesData& sale) {
    const Currency& regular = *product.Cost;
    Currency price = *sale.DiscountPrice;  // A copy, since each product of a group lends it its own store id.
    if (price.IAPId.empty() && !regular.IAPId.empty()) {
        price.IAPId = regular.GetPlatformIAPID();
        // A real-money sale price that names no product kind takes the regular price's too: with none, the store's
        // catalogue skips the product, and the player could not buy it for as long as the sale runs.
        if (!price.IsIAP() || price.IAPType == IAPType::None) price.IAPType = regular.IAPType;
    }
    if (price.IsIAP() && price.IAPId.empty()) return;

    ProductSalesInfo& info = StartSale(product, sale);
    info.ReplacedPrice = product.Cost;
    info.DiscountType = DiscountType::DiscountPrice;
    info.Discount = static_cast<float>(regular.Value);
    product.Cost = MakeShared<Currency>(std::move(price));
}

void ApplyDiscountPercentage(ProductData& product, const SalesData& sale) {
    ProductSalesInfo& info = StartSale(product, sale);
    info.ReplacedPrice = product.Cost;
    info.DiscountType = DiscountType::DiscountPercentage;
    info.Discount = sale.DiscountPercentage;
    product.Cost = MakeShared<Currency>(product.Cost->Clone());
    product.Cost->Value =
        SaturatingCast<int>(std::floor(sale.DiscountPercentage * static_cast<float>(product.Cost->Value)));
}

void ApplyReplacement(ProductData& product, const SalesData& sale) {
    const auto replaced = MakeShared<ProductData>();
    replaced->OverwriteProductContent(product);
    StartSale(product, sale).ReplacedProduct = replaced;
    product.OverwriteProductContent(*sale.ReplacementProduct);
}

void ApplyIndividualSale(const Shared<ProductData>& product, const SalesData& sale) {
    if (!product || product->ProductSalesInfo || product->IsDynamic) return;
    // A price sale on a product that the data gives no price would follow the null price and end the whole
    // processing, losing every later sale; such a product is left alone. A replacement reads no price and applies.
    const bool readsPrice = sale.DiscountPrice || sale.DiscountPercentage > 0;
    if (readsPrice && !product->Cost) return;
    if (sale.DiscountPrice) {
        ApplyDiscountPrice(*product, sale);
    } else if (sale.DiscountPercentage > 0 && !product->Cost->IsIAP()) {
        ApplyDiscountPercentage(*product, sale);
    } else if (sale.ReplacementProduct) {
        ApplyReplacement(*product, sale);
    }
}

}  // namespace

void DataProcessor::ProcessPreparedData() {
    ProcessGameData(*GameDataManager::Instance().DataObject());
}

void DataProcessor::ProcessData() {
    // Left set by a failure, so that promotions wait for the next full processing rather than add to a half-made one.
    _processInProgress = true;
    const GameDataManager& manager = GameDataManager::Instance();
    const Shared<VovezurGameData> gameData = manager.DataObject();
    gameData->RegisterReferences();
    manager.NotifyPreGameDataProcessed();
    ProcessGameData(*gameData);
    manager.NotifyGameDataProcessed();
    manager.NotifyPostGameDataProcessed();
    _processInProgress = false;
}

void DataProcessor::ProcessPromotions() {
    if (_processInProgress) return;
    ProcessPromotions(*GameDataManager::Instance().DataObject());
    GameDataManager::Instance().NotifyPromotionsProcessed();
}

void DataProcessor::ProcessGameData(const VovezurGameData& gameData) {
    gameData.Shop->CollectGroups();
    gameData.Products->CleanSalesInfo();
    ProcessLiveEvents(gameData);
    ProcessPromotions(gameData);
}

void DataProcessor::ProcessLiveEvents(const VovezurGameData& gameData) {
    AppManagers::ScoreMultiplier().ClearContentMultipliers();

    AppManagers::CharacterHunt().ClearEventData();
    AppManagers::Rewards().ClearLootTableOverride();
    AppManagers::LiveEvents().ApplyEventsHappening(gameData);
}

void DataProcessor::UpdatePromotionStrategies(const Shared<ProductDataCollection>& products) {
    if (!Strategies()) Strategies().emplace();
    Strategies()->SetProductCollection(products);
}

void DataProcessor::ProcessPromotions(const VovezurGameData& gameData) {
    // A set published without a promotions section would otherwise fail the boot's processing; it has no promotion.
    if (!gameData.Promotions) return;
    PromotionDataCollection& promotions = *gameData.Promotions;
    promotions.CollectAllPromotions();
    if (promotions.AllPromotions.empty()) return;

    UpdatePromotionStrategies(gameData.Products);
    PromotionStrategies& strategies = *Strategies();
    std::vector<Shared<SalesData>> activeSales;
    ShopManager& shop = AppManagers::Shop();
    shop.CleanupResolvedPromotions();
    shop.SetNewProductPromotionMapping({}, {});
    const DateTime now = AppCore::Time().UTCTime();

    for (const Shared<ScheduledPromotionData>& entry : promotions.AllPromotions) {
        const Shared<PromotionData> promotion = promotions.GetPromotionData(entry->ID);
        if (!entry->InitTimeSlotData()) continue;
        const Shared<TimeSlotData> slot = entry->TimeSlot();
        const TimeSlotStatus status = SchedulerManager::GetTimeSlotStatus(slot, now);
        if (slot->TimeSlotType != TimeSlotType::EventBasedStartTime && !SchedulerManager::IsHappening(now, status)) {
            continue;
        }
        // A schedule whose promotion record is missing would fail the requirements check on the null record, and that
        // failure would end the whole pass: every later promotion and every collected sale would be lost. It is skipped
        // instead, and named, since the slip is in the published data and would otherwise go unseen.
        if (!promotion) {
            AppLegacyLoggers::Instance().Meta.ErrorFormat("The scheduled promotion {0} names no promotion.", entry->ID);
            continue;
        }
        if (!promotion->RequirementsHold()) continue;
        entry->InitPromotionData(promotion);
        entry->ResolveProductSales(strategies.For(promotion->PromotionType), activeSales, status);
        shop.AddResolvedPromotion(entry);
        for (const Shared<ProductData>& product : promotion->ProductsData) {
            shop.MapProductToPromotion(product->Id, entry->ID);
            const auto addTo = [&](std::string_view groupId, ProductOrigin origin) {
                if (const Shared<ProductGroupData> group = gameData.Shop->GetProductGroup(groupId)) {
                    AddProductToGroup(product, *group, origin);
                }
            };
            if (product->ProductType == ProductType::Character) {
                addTo(ProductGroupData::kCharacters, ProductOrigin::Promotion);
            } else if (product->ProductType == ProductType::Hoverboard) {
                addTo(ProductGroupData::kBoards, ProductOrigin::Promotion);
            } else if (product->ProductType == ProductType::Bundle) {
                // A bundle that holds a courier or a board is a way to get it, and stands among them.
                const auto holds = [&](bool (RewardItemData::*is)() const) {
                    return std::ranges::any_of(product->Items,
                                               [&](const auto& item) { return item && ((*item).*is)(); });
                };
                if (holds(&RewardItemData::IsCharacter))
                    addTo(ProductGroupData::kCharacters, ProductOrigin::PromotionBundle);
                if (holds(&RewardItemData::IsBoard)) addTo(ProductGroupData::kBoards, ProductOrigin::PromotionBundle);
            }
        }
    }
    ProcessShopSales(gameData, std::move(activeSales));
}

void DataProcessor::ProcessShopSales(const VovezurGameData& gameData, std::vector<Shared<SalesData>> sales) {
    std::ranges::stable_partition(sales, [](const auto& sale) { return sale->IsProductSale(); });
    for (const Shared<SalesData>& sale : sales) {
        if (sale->IsProductSale()) {
            sale->ReplacementProduct = gameData.Products->GetProduct(sale->ReplacementProductID);
            ApplyIndividualSale(gameData.Products->GetProduct(sale->ProductID), *sale);
        } else if (const Shared<ProductGroupData> group = gameData.Shop->GetProductGroup(sale->ProductGroupID)) {
            for (const Shared<ProductData>& product : group->Products()) {
                ApplyIndividualSale(product, *sale);
            }
        }
    }
}

void DataProcessor::AddProductToGroup(const Shared<ProductData>& product, ProductGroupData& group,
                                      ProductOrigin origin) {
    if (group.ContainsProduct(product)) return;
    group.Products().push_back(product);
    product->Origin = origin;
}

}  // namespace Brantel::Vovezur
