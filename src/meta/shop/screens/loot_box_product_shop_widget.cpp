/*
 * Draws loot box cards and the token box card on top of the product card they derive from. Each
 * refresh lets the base choose product and buttons first, then asks the notification node whether
 * its badge shows, and plays or stops the effects to match. The token box then overrides the
 * base's button choice from the player's tokens and the free claim. A free claim clears its
 * notifications, runs the purchase, and is recorded when the completed purchase comes back, which
 * refreshes the card.
 */
#include "meta/shop/screens/loot_box_product_shop_widget.h"

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/widgets/loot_box_content_popup.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/screens/product_shop_widget.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

namespace {

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const Ref<SimpleButton>& button, bool active) {
    if (button) button->GetObject().SetActive(active);
}

}  // namespace

DESCRIBE(LootBoxProductShopWidget) {
    FIELD(_notificationNode, OptionalReference());
    FIELD(_notificationEffects);
    METHOD(OpenContentInfo);
}

DESCRIBE(TokenBoxShopWidget) {
    FIELD(_freePurchaseButton);
}

void LootBoxProductShopWidget::RefreshWidget() {
    ProductShopWidget::RefreshWidget();
    // Without widget data the path is not asked for, so the card counts as not notified and its
    // effects are stopped. The path is virtual, so a derived box supplies its own here.
    _notified = _shopWidgetData && ShowBadge(_notificationNode, GetBreadcrumbNotificationPath(*_shopWidgetData));
    for (const Ref<SceneObject>& effect : _notificationEffects) {
        if (!effect) continue;
        effect->SetActive(_notified);
        // An effect without a clip is just shown or hidden.
        if (const Ref<ClipPlayer> animation = effect->GetComponent<ClipPlayer>()) {
            if (_notified) {
                animation->Play();
            } else {
                animation->Stop();
            }
        }
    }
}

void LootBoxProductShopWidget::ClearNotification() {
    if (_notificationNode) _notificationNode->ClearNotification();
}

void LootBoxProductShopWidget::OpenContentInfo() {
    // A product may have no loot box tied to it; the info control then does nothing.
    if (!_productData) return;
    const Shared<LootBoxData> box = _productData->GetAssociatedLootBox();
    if (!box) return;
    LootTableContentPopupStateInfo::Open(box);
}

void TokenBoxShopWidget::BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                                      UpdateLayoutCallback onUpdateLayout) {
    // The button is wired again at each build, so the old listeners go first: otherwise a card
    // built twice would claim twice on one press.
    _freePurchaseButton->RemoveAllListeners();
    _freePurchaseButton->OnClick.Add(this, [this] { ClaimFree(); });
    LootBoxProductShopWidget::BuildElement(std::move(data), parentSlot, std::move(onUpdateLayout));
}

void TokenBoxShopWidget::RefreshWidget() {
    LootBoxProductShopWidget::RefreshWidget();
    // All three controls go off before one comes on, which undoes what the base refresh chose.
    // Owned tokens are checked first, so a player who needs none is not offered the free box even
    // if it is uncollected.
    SetActive(_freePurchaseButton, false);
    SetActive(_purchaseButton, false);
    SetActive(_alreadyOwnedObject, false);
    if (AppManagers::Characters().AreAllRequiredTokensOwned()) {
        SetActive(_alreadyOwnedObject, true);
    } else if (!AppManagers::Shop().HasCollectedFreeTokenBox()) {
        SetActive(_freePurchaseButton, true);
    } else {
        SetActive(_purchaseButton, true);
    }
}

Task<> TokenBoxShopWidget::ClaimFree() {
    ClearNotification();
    InGameNotificationsManager& notifications = AppManagers::InGameNotifications();
    notifications.ClearNotifications(InGameNotificationsHelper::FreeTokenBoxMain());
    // The free box is looked up by its id because the card's own product may be the paid box.
    co_await TryToPurchase(GameDataManager::Instance().Products()->GetProduct(ShopManager::FreeTokeBoxProductId),
                           RewardOrigin::Default, true);
}

bool TokenBoxShopWidget::InterestedInProduct(const ProductData& product) const {
    // The free box counts besides the card's own product, since this card sells both.
    return product.Id == ShopManager::FreeTokeBoxProductId || (_productData && product.Id == _productData->Id);
}

void TokenBoxShopWidget::HandlePurchaseCompleted(Shared<ProductData> product) {
    if (!product || !InterestedInProduct(*product)) return;
    // Only the free box's own purchase claims it: the paid box, which a promotion may sell too, would otherwise use
    // up the player's one free box without ever giving it.
    if (product->Id == ShopManager::FreeTokeBoxProductId) AppManagers::Shop().SetFreeTokenBoxClaimed();
    // The refresh reads whether the free box is collected, so it has to come after the claim is
    // recorded.
    RefreshWidget();
}

}  // namespace Brantel::Vovezur
