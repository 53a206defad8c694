/*
 * Turns a sold courier or board into a card with either a view or a buy button. `SetProduct`
 * resolves the product's main item to an identifier, and from it the ownership, the season flag
 * and the view to open; `OpenItem` later relies on those stored values. The buy button hands the
 * product to the caller's callback and buys nothing itself.
 */
#include "meta/shop/screens/non_consumable_product_reward_item_widget.h"

#include "app/app_managers.h"
#include "libs/core/logging/log.h"
#include "meta/events/season_hunt/screens/season_hunt_panel.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/screens/item_panel_state_info.h"
#include "meta/rewards/thumbnails/thumbnail_widget.h"
#include "meta/shop/products/product_data.h"
#include "meta/widgets/price_display.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(NonConsumableProductRewardItemWidget) {
    FIELD(_viewButton);
    FIELD(_purchaseButton);
    FIELD(_priceDisplay, OptionalReference());
    FIELD(_thumbnail, OptionalReference());
    // Any value set through this field is replaced, because `SetProduct` resets the flag and works
    // it out again.
    FIELD(_isSeasonHuntItem);
    METHOD(OpenItem);
}

namespace {

const Log& Engine() {
    static const Log log{LogChannels::Engine("NonConsumableProductRewardItemWidget", LogLevel::Error)};
    return log;
}

}  // namespace

void NonConsumableProductRewardItemWidget::SetProduct(Shared<ProductData> product, PurchaseCallback onPurchase) {
    _product = std::move(product);
    _onPurchase = std::move(onPurchase);
    // Everything derived from the previous product is reset before the new one is read, so a
    // product that matches neither branch leaves no identifier for `OpenItem` to follow.
    _identifier = nullptr;
    _itemView.clear();
    _owned = false;
    _isSeasonHuntItem = false;
    const Shared<RewardItemData> main = _product ? _product->GetMainItem() : nullptr;
    // A main item exists only when the product does, so testing `main` first also covers the read
    // of the product type.
    if (main && _product->ProductType == ProductType::Hoverboard) {
        auto board = std::make_shared<BoardUpgradeIdentifier>(main->GetBoardUpgradeId());
        _owned = AppManagers::Boards().IsOwned(*board);
        _isSeasonHuntItem = AppManagers::Boards().IsSeasonHuntRewardBoard(*board);
        // The move comes after the ownership and season checks because it leaves `board` null.
        // Identifier and view name are set together, so one is not left without the other.
        _identifier = std::move(board);
        _itemView = ViewConfigIds::UiBoardsPopupView;
    } else if (main && _product->ProductType == ProductType::Character) {
        auto character = std::make_shared<CharacterOutfitIdentifier>(main->GetCharacterOutfitId());
        _owned = AppManagers::Characters().IsOwned(*character);
        _isSeasonHuntItem = AppManagers::Characters().HasSource(*character, ItemSource::SeasonHunt);
        _identifier = std::move(character);
        _itemView = ViewConfigIds::UiCharactersPopupView;
    } else {
        Engine().Error("Product not support. Please recheck");
    }

    // Setting another product on the same card would otherwise stack listeners, and one press
    // would run the callback several times.
    _viewButton->RemoveAllListeners();
    _purchaseButton->RemoveAllListeners();
    _viewButton->OnClick.Add(this, &NonConsumableProductRewardItemWidget::OpenItem);
    _purchaseButton->OnClick.Add(this, [this] {
        // The members are read at the moment of the press, so a missing callback or product makes
        // the press do nothing.
        if (_onPurchase && _product) _onPurchase(_product);
    });
    Ref<PriceDisplay> price = _priceDisplay ? _priceDisplay : _purchaseButton->GetComponent<PriceDisplay>();
    // A product without a cost leaves the price display untouched.
    if (price && _product && _product->Cost) price->SetPrice(*_product->Cost, false);
    if (_thumbnail) {
        _thumbnail->GetObject().SetActive(_product && !_product->Items.empty());
        // The tile takes the first item, while ownership above comes from the main item.
        if (_product && !_product->Items.empty()) _thumbnail->Init(_product->Items.front());
    }
    // The two buttons are opposites, so one of them shows at a time.
    _viewButton->GetObject().SetActive(_owned);
    _purchaseButton->GetObject().SetActive(!_owned);
}

void NonConsumableProductRewardItemWidget::OpenItem() {
    if (!_identifier) return;
    if (_isSeasonHuntItem) {
        auto info = MakeShared<SeasonHuntPanelStateInfo>();
        const SeasonHuntManager& seasons = AppManagers::SeasonHunt();
        // The identifier is held by its base type, so the casts recover the concrete type that
        // picks the matching reward lookup.
        if (const auto* character = dynamic_cast<const CharacterOutfitIdentifier*>(_identifier.get())) {
            info->AutoScrollReward = seasons.FindSeasonHuntItemReward(*character);
        } else if (const auto* board = dynamic_cast<const BoardUpgradeIdentifier*>(_identifier.get())) {
            info->AutoScrollReward = seasons.FindSeasonHuntItemReward(*board);
        }
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiSeasonHuntView, info);
        return;
    }
    NavigationManager::Instance().QueueNavigation(_itemView, MakeShared<ItemPanelStateInfo>(_identifier));
}

void NonConsumableProductRewardItemWidget::OnDestroyed() {
    RewardItemWidget::OnDestroyed();
    // The buy listener captures `this`, so both buttons drop their listeners before the widget
    // goes away.
    if (_viewButton) _viewButton->RemoveAllListeners();
    if (_purchaseButton) _purchaseButton->RemoveAllListeners();
}

}  // namespace Brantel::Vovezur
