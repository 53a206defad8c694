// What the driver sees of the promotions, and how `open-view` and `check-views` open their popups.

#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/text_lookup.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/crew_bonus_data.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "meta/shop/promotions/screens/promotion_menu_buttons.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/wallet/currency.h"
#include "platform/scene/world.h"
#include "tests/play/registry.h"
#include "tests/play/view_sample.h"

namespace Brantel::Testing {

namespace {

using namespace Vovezur;

/// `promotions.active` lists the running promotions in the order in which they are offered, `promotions.popup` whether
/// the main menu may open one's popup by itself now; `promotions.menu` what the main menu's promotion buttons show
/// (`buttons`, the promotions on them in order, and `freeTokenBox`), absent off the main menu.
const StateKey kPromotions("promotions", []() -> nlohmann::json {
    if (!AppManagers::HasInstance()) return {};
    nlohmann::json active = nlohmann::json::array();
    for (const Shared<ScheduledPromotionData>& entry : AppManagers::Shop().GetActivePromotions()) {
        active.push_back(entry->ID);
    }
    nlohmann::json state = {{"active", active}, {"popup", PromotionsHelper::CanShowPromotionPopups()}};
    if (const Ref<PromotionsButtonWidget> menu = World::FindFirst<PromotionsButtonWidget>()) {
        state["menu"] = {{"buttons", menu->ShownPromotions()}, {"freeTokenBox", menu->IsFreeTokenBoxButtonShown()}};
    }
    return state;
});

/// `offers.ID` is what the running promotion ID offers first, as the game's random stream may have drawn it: `item`,
/// the main item of the product (a board, a courier, without its skin), `name` the product's name as the player reads
/// it, `price` its price as the shop writes it and `cost` that price's number, and `bonus` what owning the item adds to
/// the season crew's score multiplier. A script checks the screens against it with `with-state`, whichever product was
/// drawn.
const StateKey kOffers("offers", []() -> nlohmann::json {
    if (!AppManagers::HasInstance() || !TextLookup::Exists()) return {};
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    const Shared<CrewBonusData> crew = season && season->Data ? season->Data->CrewBonus : nullptr;
    nlohmann::json offers = nlohmann::json::object();
    for (const Shared<ScheduledPromotionData>& entry : AppManagers::Shop().GetActivePromotions()) {
        if (!entry->PromotionData || entry->PromotionData->ProductsData.empty()) continue;
        const Shared<ProductData>& product = entry->PromotionData->ProductsData.front();
        const Shared<RewardItemData> item = product ? product->GetMainItem() : nullptr;
        if (!item) continue;
        Shared<CrewBonusEntryData> bonus;
        if (crew && product->ProductType == ProductType::Character) bonus = crew->BonusEntryForCharacter(item->ID);
        if (crew && product->ProductType == ProductType::Hoverboard) bonus = crew->BonusEntryForBoard(item->ID);
        const int cost = product->Cost ? product->Cost->Value : 0;
        offers[entry->ID] = {{"item", item->ID.substr(0, item->ID.find('.'))},
                             {"name", TextLookup::Current().GetString(product->Name)},
                             {"price", TextLookup::Current().FormatNumber(cost)},
                             {"cost", cost},
                             {"bonus", bonus ? bonus->Bonus : 0}};
    }
    return offers;
});

/// A promotion as it looks when its slot runs, for one whose slot does not run on the driver's clock: with the
/// products that it offers, and with the looks that its nested promotions lend it, the last one's winning.
Shared<PromotionData> AsScheduled(const PromotionData& promotion) {
    const PromotionDataCollection& promotions = *GameDataManager::Instance().Promotions();
    auto sample = MakeShared<PromotionData>(promotion);
    sample->ProductsData.clear();
    for (const Shared<SalesData>& sale : promotion.ProductSales) {
        std::string id = sale->ProductID;
        if (!sale->IsProductSale()) {
            const Shared<PromotionData> nested = promotions.GetPromotionData(sale->NestedPromotionID);
            if (!nested || nested->ProductSales.empty()) continue;
            id = nested->ProductSales.front()->ProductID;
            sample->ImportVisuals(*nested);
        }
        if (const Shared<ProductData> product = GameDataManager::Instance().Products()->GetProduct(id)) {
            sample->ProductsData.push_back(product);
        }
    }
    sample->ApplyDisplaysOverride();
    return sample;
}

/// The popup of the first running promotion of that kind; else that of the first scheduled one, as it looks when its
/// slot comes.
Shared<StateInfo> PopupOf(PromotionPopupType type) {
    for (const Shared<ScheduledPromotionData>& entry : AppManagers::Shop().GetActivePromotions()) {
        if (entry->PromotionData->PopupPromotionDisplayData &&
            PromotionsHelper::GetPromotionPopupTypeByPromotionProduct(*entry->PromotionData) == type) {
            return PromotionsHelper::GetPromotionPopupStateInfo(entry);
        }
    }
    for (const Shared<ScheduledPromotionData>& entry : GameDataManager::Instance().Promotions()->GetAllPromotions()) {
        const Shared<PromotionData> data = GameDataManager::Instance().Promotions()->GetPromotionData(entry->ID);
        if (!data) continue;
        const Shared<PromotionData> promotion = AsScheduled(*data);
        if (!promotion->PopupPromotionDisplayData ||
            PromotionsHelper::GetPromotionPopupTypeByPromotionProduct(*promotion) != type) {
            continue;
        }
        auto sample = MakeShared<ScheduledPromotionData>(*entry);
        sample->PromotionData = promotion;
        return PromotionsHelper::GetPromotionPopupStateInfo(sample);
    }
    return nullptr;
}

const ViewSample kSingle("ui_promotion_buy_single_product_popup_view",
                         [] { return PopupOf(PromotionPopupType::SingleProduct); });
const ViewSample kSingleLarge("ui_promotion_buy_single_largeproduct_popup_view",
                              [] { return PopupOf(PromotionPopupType::SingleProductLargerImage); });
const ViewSample kBundle("ui_promotion_bundle_with_highlight_popup_view",
                         [] { return PopupOf(PromotionPopupType::BundleWithHighlight); });
const ViewSample kThree("ui_buy_three_separate_products_popup_view",
                        [] { return PopupOf(PromotionPopupType::ThreeSeparateItems); });
const ViewSample kTwo("ui_two_bundles_popup_view", [] { return PopupOf(PromotionPopupType::TwoBundles); });

}  // namespace

}  // namespace Brantel::Testing
