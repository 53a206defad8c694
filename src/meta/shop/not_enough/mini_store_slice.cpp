/*
 * Fills a popup with shop cards for packs of coins and keys. Preparation walks the shop layout,
 * takes the widgets of the matching sections, sorts them into a coin list and a key list, and
 * `Rebuild` makes a card for each, coins first. A courier plate outside those lists shows while
 * the player lacks the first purchase's character, and the shop's `PurchaseComplete` event hides
 * it.
 */
#include "meta/shop/not_enough/mini_store_slice.h"

#include <algorithm>

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/screens/shop_widget.h"
#include "meta/shop/screens/timed_widgets.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "ui/ui_log.h"

namespace Brantel::Vovezur {

DESCRIBE(MiniStoreSlice) {
    FIELD(_scrollContent);
    FIELD(_widgetCollection);
    FIELD(_zidirazWidget, OptionalReference());
    FIELD(_zidirazRoot, OptionalReference());
}

namespace {

// Sort key for the cards. A widget without a product or a main item counts as 0 and so comes
// first.
int MainAmount(const ShopWidgetData& data) {
    const Shared<ProductData> product = data.Product();
    const Shared<RewardItemData> main = product ? product->GetMainItem() : nullptr;
    return main ? main->Value : 0;
}

}  // namespace

// Adds to both lists instead of replacing them, so that several matching sections add up, and
// sorts each whole list after every call. The sort is stable: packs of 30, 10 and 10 keys come out
// as the two tens in their layout order, then the 30.
void MiniStoreSlice::SelectValidWidgets(const std::vector<Shared<ShopWidgetData>>& widgets,
                                        std::vector<Shared<ShopWidgetData>>& coins,
                                        std::vector<Shared<ShopWidgetData>>& keys) {
    for (const Shared<ShopWidgetData>& data : widgets) {
        const Shared<ProductData> product = data ? data->Product() : nullptr;
        if (!product || product->Items.empty()) continue;
        for (const Shared<RewardItemData>& item : product->Items) {
            if (!item || item->Type != RewardType::Currency) continue;
            const CurrencyType type = Currency::ToCurrency(item->ID);
            if (type == CurrencyType::Coins) coins.push_back(data);
            if (type == CurrencyType::Keys) keys.push_back(data);
        }
    }
    std::ranges::stable_sort(coins, {}, [](const Shared<ShopWidgetData>& data) { return MainAmount(*data); });
    std::ranges::stable_sort(keys, {}, [](const Shared<ShopWidgetData>& data) { return MainAmount(*data); });
}

void MiniStoreSlice::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    AppManagers::Shop().PurchaseComplete.Add(this, &MiniStoreSlice::OnPurchaseSuccess);
    if (_zidirazWidget) {
        const bool show = !ZidirazShopWidget::IsFirstPurchaseCharacterOwned();
        ShowZidiraz(show);
        // The courier's plate takes nothing from the shop layout here, so it is built with empty
        // widget data.
        if (show) _zidirazWidget->BuildElement(MakeShared<ShopWidgetData>(), nullptr, nullptr);
    }
    const Shared<ShopData>& shop = GameDataManager::Instance().Shop();
    if (!shop || shop->GetShopLayout().empty()) {
        UiLog().Info("no shop data");
        return;
    }
    for (const Shared<ShopLayoutData>& section : shop->GetShopLayout()) {
        if (!section || section->Identifier != SingleCurrencyItemId) continue;
        if (section->Widgets.empty()) {
            // What the earlier sections gave stays listed.
            UiLog().Warning("Mini store View was unable to fetch proper Shop Layout Data");
            break;
        }
        SelectValidWidgets(section->Widgets, _coinWidgets, _keyWidgets);
    }
    Rebuild();
}

void MiniStoreSlice::Rebuild() {
    // Cards from an earlier build go first, or they would stand beside the new ones.
    _scrollContent->DestroyChildren();
    for (const auto* list : {&_coinWidgets, &_keyWidgets}) {
        for (const Shared<ShopWidgetData>& data : *list) {
            const Ref<ShopWidget> prefab = _widgetCollection->Find(data->Widget);
            if (!prefab) {
                UiLog().Warning("No ShopWidget found for Widget Type '" + data->Widget + "'");
                return;
            }
            const Ref<ShopWidget> widget = Instantiate(prefab, _scrollContent);
            widget->GetObject().SetActive(true);
            widget->BuildElement(data, nullptr, nullptr);
        }
    }
}

void MiniStoreSlice::OnPurchaseSuccess(Shared<ProductData>) {
    ShowZidiraz(false);
}

void MiniStoreSlice::ShowZidiraz(bool show) {
    // Plate and holder are optional on their own, so each is tested; both get the same state.
    if (_zidirazWidget) _zidirazWidget->GetObject().SetActive(show);
    if (_zidirazRoot) _zidirazRoot->SetActive(show);
}

void MiniStoreSlice::Hide() {
    // The managers may already be gone when the popup hides, and then there is no event to
    // unsubscribe from.
    if (AppManagers::HasInstance()) AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    ComposedPopupSlice::Hide();
}

}  // namespace Brantel::Vovezur
