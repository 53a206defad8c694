#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/inventory/upgrades/upgrades_list.h"
#include "meta/shop/products/product_group_data.h"

namespace Brantel::Vovezur {

struct AdMeterData;
struct TimeSlotData;

enum class ShopWidgetAction { Purchase, MultiplierPopup };

/// One widget of a shop page.
struct ShopWidgetData {
    /// The product that was set, or else the one named; null if there is none.
    Shared<ProductData> Product() const;
    void SetProduct(Shared<ProductData> product) { _overrideProduct = std::move(product); }
    /// The ad meter that `AdMeterId` names, or null.
    Shared<Vovezur::AdMeterData> AdMeterData() const;
    bool HasMatchedID(std::string_view id) const {
        return id == ProductId || id == Promotion || id == PromotionGroupId;
    }

    /// The name of its template.
    std::string Widget;
    std::string Text;
    std::string Description;
    bool ShowDescription = false;
    bool ShowTimer = true;
    std::string Tooltip;
    std::string Url;
    std::string AdMeterId;
    std::string ProductId;
    std::string Promotion;
    std::string PromotionGroupId;
    ShopWidgetAction Action = ShopWidgetAction::Purchase;
    std::vector<std::string> RequiredPromotionGroupIds;

private:
    Shared<ProductData> _overrideProduct;
};

/// One section of a shop page.
struct ShopLayoutData {
    /// The container for its widgets; empty for the page itself.
    std::string Layout;
    std::string Identifier;
    std::vector<Shared<ShopWidgetData>> Widgets;
};

/// What the boosts page sells.
struct BoostsData {
    Shared<ProductGroupData> SingleUseGroup() const { return KeyReference<ProductGroupData>::Get(SingleUseGroupId); }

    std::string SingleUseGroupId;
    std::vector<Shared<Vovezur::UpgradesList>> UpgradesList;
};

/// The rules of what the shop gives away.
struct FreeStuffData {
    Shared<TimeSlotData> WeeklyFacebookGiftTimeSlot() const;

    /// Each occurrence is one period of the gift.
    std::string WeeklyFacebookGiftTimeSlotId;
    /// The seconds between two free boxes, and how many more an ad can bring in between.
    int FreeLootBoxTime = 0;
    int MaxAdLootBoxes = 0;
    RewardList AdditionalFacebookConnectRewards;
};

/// Where an app is found in each store.
struct LinkData {
    const std::string& GetLink() const { return Singular.empty() ? Android : Singular; }

    std::string Singular;
    std::string ViewAttribution;
    std::string Android;
    std::string IOS;
    std::string Amazon;
    std::string SchemaId;
};

/// The section "shop".
struct ShopData {
    using Layout = std::vector<Shared<ShopLayoutData>>;

    void RegisterReferences();
    /// Makes fresh working copies of the groups, to which promotions and events may add. Of equal ids the first counts.
    void CollectGroups();
    /// These two give a working copy, or null.
    Shared<ProductGroupData> GetProductGroup(std::string_view id) const { return GroupsMap.GetOrDefault(id); }
    Shared<ProductGroupData> GetValuePacksProductsGroup() const { return GetProductGroup(ValuePacksGroupId); }
    const std::vector<Shared<ProductGroupData>>& GetProductGroups() const { return Groups; }
    const Layout& GetShopLayout() const { return ShopLayout; }
    const Layout& GetOffersLayout() const { return OffersLayout; }

    std::string ValuePacksGroupId;
    std::vector<Shared<ProductGroupData>> Groups;
    Layout ShopLayout;
    Layout OffersLayout;
    Shared<BoostsData> Boosts;
    Shared<FreeStuffData> FreeStuff;
    CaseBlindMap<Shared<ProductGroupData>> GroupsMap;
};

}  // namespace Brantel::Vovezur
