#include "backend/gamedata/data_processor.h"

#include <algorithm>
#include <cmath>

#include "app/app_managers.h"
#include "backend/gamedata/game_data_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/products/sales_data.h"
#include "meta/shop/shop_data.h"
#include "platform/base/hold.h"

namespace Brantel::Vovezur {
namespace {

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
    if (!product || product->ProductSalesInfo || product->IsDynamic || !product->Cost) return;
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
    _processInProgress = true;
    const ScopeExit finish([] { _processInProgress = false; });
    const GameDataManager& manager = GameDataManager::Instance();
    const Shared<VovezurGameData> gameData = manager.DataObject();
    gameData->RegisterReferences();
    manager.NotifyPreGameDataProcessed();
    ProcessGameData(*gameData);
    manager.NotifyGameDataProcessed();
    manager.NotifyPostGameDataProcessed();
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

void DataProcessor::ProcessLiveEvents([[maybe_unused]] const VovezurGameData& gameData) {
    AppManagers::ScoreMultiplier().ClearContentMultipliers();

    // TODO(CharacterHuntManager): clear its event data.
    AppManagers::Rewards().ClearLootTableOverride();
    // TODO(LiveEventsManager): ApplyLiveEvent for each one that is happening: its loot-table overrides, and its
    // occurrence's products (AddProductToGroup), multipliers and character set.
}

void DataProcessor::ProcessPromotions([[maybe_unused]] const VovezurGameData& gameData) {
    // TODO(PromotionDataCollection): resolve the scheduled promotions through their strategies, give the shop manager
    // the new mapping, add their characters and boards to the groups, and ProcessShopSales with their sales.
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
