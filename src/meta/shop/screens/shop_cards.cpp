/*
 * Implements the shop's cards, banners and headers, each of which turns one shop entry into what
 * the player sees. ShouldShowWidget tells whether the entry has something to show, BuildElement
 * takes the entry and connects buttons, and RefreshWidget fills the view from current shop and
 * profile state. Product cards share _productData: the base refresh picks the product, passes it
 * to BuildProduct and then chooses between the buy button and the owned mark, and subclasses
 * adjust the result afterwards. Completed purchases lead back to a refresh in the cards that
 * handle them, so ownership is read anew instead of being tracked here.
 */
#include "meta/shop/screens/shop_cards.h"

#include <algorithm>

#include "app/app_managers.h"
#include "app/assets/image_loaders.h"
#include "backend/gamedata/game_data_manager.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/crew_bonus_data.h"
#include "meta/inventory/upgrades/modifier_data.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/widgets/loot_box_content_popup.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "meta/shop/promotions/screens/promotion_color_schemas.h"
#include "meta/shop/screens/product_widget.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "privacy/localization/localized_texts.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/track/cities/cities_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/tooltips/generic_tooltips.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/tooltips/tooltip_types.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(ProductShopWidget) {
    FIELD(_productWidget, OptionalReference());
    FIELD(_alreadyOwnedObject, OptionalReference());
    FIELD(_purchaseButton, OptionalReference());
    FIELD(_viewButton, OptionalReference());
}

DESCRIBE(CurrencyShopWidget) {
    FIELD(_previousProductName, OptionalReference());
    FIELD(_currentProductName, OptionalReference());
    FIELD(_purchaseDisplay, OptionalReference());
    FIELD(_bannerGroup, OptionalReference());
    FIELD(_bannerText, OptionalReference());
    FIELD(_colorSchemaReceiver, OptionalReference());
}

DESCRIBE(LootBoxProductShopWidget) {
    FIELD(_notificationNode, OptionalReference());
    FIELD(_notificationEffects);
    METHOD(OpenContentInfo);
}

DESCRIBE(TokenBoxShopWidget) {
    // Not optional, unlike the other buttons: TokenBoxShopWidget uses it in BuildElement without a
    // null check.
    FIELD(_freePurchaseButton);
}

DESCRIBE(CharacterShopWidget) {}
DESCRIBE(BoardShopWidget) {}

DESCRIBE(BundleShopWidget) {
    FIELD(_isValuePack);
}

DESCRIBE(DynamicBundleShopWidget) {
    FIELD(_purchaseDisplay, OptionalReference());
}

DESCRIBE(SectionHeaderWidget) {
    FIELD(_headerText);
    FIELD(_descriptionText, OptionalReference());
    FIELD(_infoButton, OptionalReference());
    FIELD(_tooltipAnchor, OptionalReference());
}

DESCRIBE(SeasonSubheaderWidget) {
    FIELD(_subBannerRoot);
    FIELD(_ownedMultiplierText);
    FIELD(_totalMultiplierText);
}

DESCRIBE(ShopSeasonHeaderWidget) {
    FIELD(_seasonImageLoader);
    FIELD(_cityImageRoot);
}

DESCRIBE(BannerShopWidget) {
    FIELD(_bannerText, OptionalReference());
}

DESCRIBE(LimitedDealsBannerWidget) {}

DESCRIBE(CoinDoublerShopWidget) {
    FIELD(_productWidget);
}

namespace {

// Null is ignored here and in the overload below, so optional references can be passed without a
// check at the call.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const Ref<SimpleButton>& button, bool active) {
    if (button) button->GetObject().SetActive(active);
}

std::string ShortAmountOf(const ProductData& product) {
    // A product without a main item gives an empty text, not a zero.
    const Shared<RewardItemData> main = product.GetMainItem();
    return main ? LocalizationHelper::ShortenValue(main->Value) : std::string();
}

}  // namespace

// Product cards.

bool ProductShopWidget::ShouldShowWidget(const ShopWidgetData& data) {
    // An entry without a product of its own still shows while its promotion is valid, because
    // RefreshWidget then takes the product from that promotion.
    if (data.Product()) return true;
    return !data.Promotion.empty() && AppManagers::Shop().FindValidPromotionForWidget(data.Promotion);
}

void ProductShopWidget::BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                                     UpdateLayoutCallback onUpdateLayout) {
    ShopWidget::BuildElement(std::move(data), parentSlot, std::move(onUpdateLayout));
    // A card can be built more than once. The flag keeps the handlers to one registration each;
    // otherwise a single click would run them once per build.
    if (_listening) return;
    _listening = true;
    if (_viewButton) _viewButton->OnClick.Add(this, &ProductShopWidget::HandleOnClickViewButton);
    if (_purchaseButton) _purchaseButton->OnClick.Add(this, &ProductShopWidget::HandleOnClickPurchaseButton);
}

void ProductShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                                          ViewportCallback onViewportChange) {
    ShopWidget::SetRenderElements(renderCamera, modelRoot, orthoCamera, std::move(onViewportChange));
    if (_productWidget) _productWidget->SetRenderElements(orthoCamera, modelRoot);
}

void ProductShopWidget::RefreshWidget() {
    // Cleared first, so that a refresh without an entry doesn't leave the card selling the product
    // it held before.
    _productData = nullptr;
    if (!_shopWidgetData) return;
    _productData = _shopWidgetData->Product();
    if (!_shopWidgetData->Promotion.empty()) {
        // The promotion's offer stands in for the named product while it runs.
        const Shared<ScheduledPromotionData> entry =
            AppManagers::Shop().FindValidPromotionForWidget(_shopWidgetData->Promotion);
        // The first product of the promotion wins. If the entry names A and a valid promotion
        // offers B and C, the card sells B; once the promotion is no longer valid, the next
        // refresh goes back to A.
        if (entry) _productData = entry->PromotionData->ProductsData.front();
    }
    // BuildProduct runs only with a product set. Its overrides rely on that and read _productData
    // without a check, so a new caller must check first, as DynamicBundleShopWidget does.
    if (_productData) BuildProduct();
    // Has to follow BuildProduct: CharacterShopWidget stores its outfit there, and its
    // IsAlreadyOwned reads that outfit. Either source is enough to count as owned, the subclass's
    // own test or the shop's.
    const bool owned = IsAlreadyOwned() || (_productData && AppManagers::Shop().IsProductOwned(*_productData));
    SetActive(_purchaseButton, !owned);
    SetActive(_alreadyOwnedObject, owned);
}

void ProductShopWidget::BuildProduct() {
    if (_productWidget) _productWidget->SetData(_productData);
}

void ProductShopWidget::HandleOnClickViewButton() {
    // Only an entry with a promotion has something to view. The promotion is looked up again at
    // the click, so one that is no longer valid since the last refresh does nothing.
    if (!_shopWidgetData || _shopWidgetData->Promotion.empty()) return;
    const Shared<ScheduledPromotionData> entry =
        AppManagers::Shop().FindValidPromotionForWidget(_shopWidgetData->Promotion);
    if (!entry) return;
    if (const Shared<BasePromotionDisplayData> display =
            entry->PromotionData->GetDisplayOfType(DisplayInfoType::ShopWidget)) {
        PromotionsHelper::PerformAction(&_purchaseFlow, *display, entry, false);
    }
}

void ProductShopWidget::CleanupElement() {
    ShopWidget::CleanupElement();
    if (_productWidget) _productWidget->Cleanup();
}

std::string CurrencyShopWidget::GetBreadcrumbNotificationPath(const ShopWidgetData& data) const {
    // Looks at the entry's own product, not at _productData, so a product that a promotion puts in
    // its place doesn't change the path.
    const Shared<ProductData> product = data.Product();
    if (product && product->ProductSalesInfo) return "shop.store.coinOrKeySale";
    return ShopWidget::GetBreadcrumbNotificationPath(data);
}

void CurrencyShopWidget::RefreshWidget() {
    ProductShopWidget::RefreshWidget();
    if (!_shopWidgetData) return;
    const bool onSale = _productData && _productData->ProductSalesInfo;
    // The entry's own text comes before the sale text. An entry with a text shows that text even
    // on sale, one without shows the general sale banner while on sale, and otherwise the key
    // stays empty and the group is hidden.
    const std::string bannerKey = !_shopWidgetData->Text.empty() ? _shopWidgetData->Text
                                  : onSale                       ? std::string("ui.store.sale")
                                                                 : std::string();
    SetActive(_bannerGroup, !bannerKey.empty());
    // The key is captured by value because bannerKey is a local that ends with this call.
    if (_bannerText && !bannerKey.empty()) _bannerText->SetText([bannerKey] { return Translate(bannerKey); });
    if (_purchaseDisplay && _productData && _productData->Cost) {
        _purchaseDisplay->Refresh(PurchaseDisplayState::Purchase, *_productData->Cost, IsAlreadyOwned());
    }
}

void CurrencyShopWidget::BuildProduct() {
    ProductShopWidget::BuildProduct();
    // Hidden first and shown again only for a sale that replaces a product, so a refreshed card
    // doesn't keep the old amount of an earlier sale.
    if (_previousProductName) _previousProductName->GetObject().SetActive(false);
    const Shared<Vovezur::ProductSalesInfo>& sale = _productData->ProductSalesInfo;
    if (sale && sale->ReplacedProduct && _previousProductName) {
        _previousProductName->SetText(ShortAmountOf(*sale->ReplacedProduct));
        _previousProductName->GetObject().SetActive(true);
    }
    if (_currentProductName) _currentProductName->SetText(ShortAmountOf(*_productData));
    // Only a product that a promotion sells takes its colours.
    const Shared<PromotionData> promotion = AppManagers::Shop().GetPromotionData(*_productData);
    // The list is checked before its first colour schema is asked for. Without a match the
    // receiver is left as it is.
    if (_colorSchemaReceiver && promotion && !promotion->ShopPromotionDisplayData.empty()) {
        _colorSchemaReceiver->ApplySchema(PromotionsHelper::FirstShopDisplayColorSchema(promotion.Get()));
    }
}

void LootBoxProductShopWidget::RefreshWidget() {
    ProductShopWidget::RefreshWidget();
    // Without an entry there is no path to ask for, so the card counts as not notified and the
    // effects below are switched off.
    _notified = _shopWidgetData && ShowBadge(_notificationNode, GetBreadcrumbNotificationPath(*_shopWidgetData));
    for (const Ref<SceneObject>& effect : _notificationEffects) {
        if (effect) effect->SetActive(_notified);
    }
}

void LootBoxProductShopWidget::ClearNotification() {
    if (_notificationNode) _notificationNode->ClearNotification();
}

void LootBoxProductShopWidget::OpenContentInfo() {
    // Does nothing for a card without a product or for a product that has no loot box tied to it.
    if (!_productData) return;
    const Shared<LootBoxData> box = _productData->GetAssociatedLootBox();
    if (!box) return;
    LootTableContentPopupStateInfo::Open(box);
}

void TokenBoxShopWidget::BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                                      UpdateLayoutCallback onUpdateLayout) {
    // Clears and adds on each build, so that one click starts one claim however often the card is
    // built.
    _freePurchaseButton->RemoveAllListeners();
    _freePurchaseButton->OnClick.Add(this, [this] { ClaimFree(); });
    LootBoxProductShopWidget::BuildElement(std::move(data), parentSlot, std::move(onUpdateLayout));
}

void TokenBoxShopWidget::RefreshWidget() {
    // The base refresh sets the buttons by the ownership of the product, which isn't the rule for
    // this card. It has to run first, so that the states set below are the ones that last.
    LootBoxProductShopWidget::RefreshWidget();
    SetActive(_freePurchaseButton, false);
    SetActive(_purchaseButton, false);
    SetActive(_alreadyOwnedObject, false);
    // Exactly one of the three is shown. Owning all required tokens wins, even if the free box was
    // never collected; next comes the free box, then the paid one. With tokens still lacking and
    // the free box collected, the purchase button shows.
    if (AppManagers::Characters().AreAllRequiredTokensOwned()) {
        SetActive(_alreadyOwnedObject, true);
    } else if (!AppManagers::Shop().HasCollectedFreeTokenBox()) {
        SetActive(_freePurchaseButton, true);
    } else {
        SetActive(_purchaseButton, true);
    }
}

Task<> TokenBoxShopWidget::ClaimFree() {
    // The badge and both notifications are cleared before the purchase is awaited, so they are
    // gone whatever its result. The claim itself is recorded in HandlePurchaseCompleted.
    ClearNotification();
    InGameNotificationsManager& notifications = AppManagers::InGameNotifications();
    notifications.ClearNotifications(InGameNotificationsHelper::FreeTokenBoxGift());
    notifications.ClearNotifications(InGameNotificationsHelper::FreeTokenBoxMain());
    co_await TryToPurchase(GameDataManager::Instance().Products()->GetProduct(ShopManager::FreeTokeBoxProductId),
                           RewardOrigin::Default, true);
}

bool TokenBoxShopWidget::InterestedInProduct(const ProductData& product) const {
    // The card stands for two products, the free box and the paid one in _productData, and has to
    // react to a purchase of either.
    return product.Id == ShopManager::FreeTokeBoxProductId || (_productData && product.Id == _productData->Id);
}

void TokenBoxShopWidget::HandlePurchaseCompleted(Shared<ProductData> product) {
    if (!product || !InterestedInProduct(*product)) return;
    // Recorded before the refresh, which asks the shop whether the free box was collected to
    // choose the button.
    if (product->Id == ShopManager::FreeTokeBoxProductId) AppManagers::Shop().SetFreeTokenBoxClaimed();
    RefreshWidget();
}

bool CharacterShopWidget::IsAlreadyOwned() const {
    // An empty character means that BuildProduct has stored no outfit yet, and nothing counts as
    // owned.
    return !_currentCharacter.Character.empty() && AppManagers::Characters().IsOwned(_currentCharacter);
}

void CharacterShopWidget::BuildProduct() {
    ProductShopWidget::BuildProduct();
    const Shared<RewardItemData> main = _productData->GetMainItem();
    // Kept for IsAlreadyOwned, which the base refresh calls right after this. A product without a
    // main item leaves the stored outfit unchanged.
    if (main) _currentCharacter = main->GetCharacterOutfitId();
}

void CharacterShopWidget::CleanupElement() {
    ProductShopWidget::CleanupElement();
    // Forgets the outfit, so that a card used again doesn't test ownership of the courier it
    // showed before.
    _currentCharacter = CharacterOutfitIdentifier::None();
}

bool BoardShopWidget::IsAlreadyOwned() const {
    // Worked out from _productData on each call, so unlike the courier's card this one has no
    // stored identifier to reset. Without a product or a main item the board counts as not owned.
    const Shared<RewardItemData> main = _productData ? _productData->GetMainItem() : nullptr;
    return main && AppManagers::Boards().IsOwned(main->GetBoardUpgradeId());
}

bool BundleShopWidget::ShouldShowWidget(const ShopWidgetData& data) {
    // An ordinary bundle follows the base rule. A value pack shows only when its id equals that of
    // the next pack: if the entry names the second pack while the first is next, it stays hidden.
    // With no next pack, none of them shows.
    if (!_isValuePack) return ProductShopWidget::ShouldShowWidget(data);
    const Shared<ProductData> next = AppManagers::Shop().GetNextValuePackProduct();
    const Shared<ProductData> own = data.Product();
    return next && own && next->Id == own->Id;
}

bool DynamicBundleShopWidget::ShouldShowWidget(const ShopWidgetData&) {
    return AppManagers::Shop().GetNextValuePackProduct() != nullptr;
}

void DynamicBundleShopWidget::RefreshWidget() {
    // The base refresh works on the entry's own product and may build it. The next value pack then
    // replaces that product, so the card is built again and the buttons that the base set for the
    // other product are set once more. Reversing the order would leave the entry's product on the
    // card.
    ProductShopWidget::RefreshWidget();
    _productData = AppManagers::Shop().GetNextValuePackProduct();
    if (!_productData) return;
    BuildProduct();
    SetActive(_purchaseButton, true);
    SetActive(_alreadyOwnedObject, false);
    if (_purchaseDisplay && _productData->Cost) {
        _purchaseDisplay->Refresh(PurchaseDisplayState::Purchase, *_productData->Cost,
                                  AppManagers::Shop().IsProductOwned(*_productData));
    }
}

void DynamicBundleShopWidget::HandlePurchaseCompleted(Shared<ProductData>) {
    // The purchased product doesn't matter, as the next pack is asked for anew. If there is one,
    // the same card moves on to it; if not, the card hides and gives its place back to the layout.
    if (AppManagers::Shop().GetNextValuePackProduct()) {
        RefreshWidget();
    } else {
        HideAndUpdateLayout();
    }
}

// Headers and banners.

void SectionHeaderWidget::BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                                       UpdateLayoutCallback onUpdateLayout) {
    if (!data) return;
    // Taken before data is moved into the base call, after which it can't be read here.
    _headlineKey = data->Text;
    _descriptionKey = data->Description;
    _tooltipKey = data->Tooltip;
    _showInfo = !_tooltipKey.empty();
    if (_infoButton) {
        _infoButton->RemoveAllListeners();
        _infoButton->OnClick.Add(this, &SectionHeaderWidget::HandleInfoClick);
    }
    ShopWidget::BuildElement(std::move(data), parentSlot, std::move(onUpdateLayout));
}

std::string SectionHeaderWidget::LocalizedHeadline() const {
    return Translate(_headlineKey);
}

void SectionHeaderWidget::RefreshWidget() {
    UpdateHeader();
    SetActive(_infoButton, _showInfo);
    if (!_descriptionKey.empty() && _descriptionText) {
        _descriptionText->GetObject().SetActive(true);
        // Captures a copy of the key, while the headline's callback captures the widget and reads
        // its key when it runs.
        _descriptionText->SetText([key = _descriptionKey] { return Translate(key); });
    }
}

void SectionHeaderWidget::UpdateHeader() {
    _headerText->SetText([this] { return LocalizedHeadline(); });
}

void SectionHeaderWidget::HandleInfoClick() {
    // The template's own anchor comes first, then the info button's object. With neither there is
    // nothing to point at, and the click shows nothing.
    const Ref<SceneObject> anchor =
        _tooltipAnchor ? _tooltipAnchor : (_infoButton ? &_infoButton->GetObject() : nullptr);
    if (!anchor || _tooltipKey.empty()) return;
    ShowCardTooltip(anchor, _tooltipKey, TooltipArrowAnchor::TopRight);
}

void SectionHeaderWidget::OnDestroyed() {
    // The tooltip is hidden before the base class tears down, so it doesn't outlast the header
    // that it points at.
    HideCardTooltip();
    ShopWidget::OnDestroyed();
}

// The season's headers.

bool SeasonSubheaderWidget::ShouldShowWidget(const ShopWidgetData& data) {
    // The shop works out the entries from data because the widget may not have been built yet.
    // RefreshSubBanner fetches them again from its own entry.
    _bonusEntries = AppManagers::Shop().BonusEntriesForWidgetData(data);
    return !_bonusEntries.empty();
}

void SeasonSubheaderWidget::OnEnabled() {
    ShopWidget::OnEnabled();
    // Removing before adding keeps a single subscription, so one multiplier update causes one
    // refresh.
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.RemoveAll(this);
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(this, &SeasonSubheaderWidget::RefreshSubBanner);
}

void SeasonSubheaderWidget::OnDisabled() {
    // The managers may already be gone when the widget is disabled during shutdown.
    if (AppManagers::HasInstance()) AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.RemoveAll(this);
    ShopWidget::OnDisabled();
}

void SeasonSubheaderWidget::RefreshWidget() {
    RefreshSubBanner();
}

bool SeasonSubheaderWidget::IsProductOwned(std::string_view crewId) {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (!profile) return false;
    // The same id is tried as an outfit and then as a board upgrade, since a bonus entry doesn't
    // say which kind it names. Without a profile nothing counts as owned.
    return profile->Characters->HasOutfit(CharacterOutfitIdentifier::FromID(crewId)) ||
           profile->Boards->HasBoardUpgrade(BoardUpgradeIdentifier::FromID(crewId));
}

void SeasonSubheaderWidget::RefreshSubBanner() {
    _bonusEntries = _shopWidgetData ? AppManagers::Shop().BonusEntriesForWidgetData(*_shopWidgetData)
                                    : std::vector<Shared<CrewBonusEntryData>>();
    // The root is switched both ways, so the banner comes back when a later update brings entries
    // again. Without entries the two texts are left alone.
    _subBannerRoot->SetActive(!_bonusEntries.empty());
    if (_bonusEntries.empty()) return;
    int64_t total = 0;
    int64_t owned = 0;
    for (const Shared<CrewBonusEntryData>& entry : _bonusEntries) {
        // Every entry adds to the total, but only owned ones add to the player's part. With
        // bonuses of 2, 3 and 5, of which the first and the last are owned, the texts read "+7"
        // and "/10".
        total += entry->Bonus;
        if (IsProductOwned(entry->CrewId)) owned += entry->Bonus;
    }
    LocalizationManager& localization = AppManagers::Localization();
    _ownedMultiplierText->SetText("+" + localization.FormatNumber(owned));
    _totalMultiplierText->SetText("/" + localization.FormatNumber(total));
}

void ShopSeasonHeaderWidget::OnEnabled() {
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &ShopSeasonHeaderWidget::Refresh);
    // Game data may have been processed before this was enabled, and then no event would follow,
    // so the picture is also refreshed at once.
    Refresh();
}

void ShopSeasonHeaderWidget::OnDisabled() {
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
}

void ShopSeasonHeaderWidget::OnDestroyed() {
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
}

void ShopSeasonHeaderWidget::Refresh() {
    // No season at all reads as one that is over. A hidden picture stays hidden until the page is built again.
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    if (!season || season->IsExpired()) {
        _cityImageRoot->SetActive(false);
        return;
    }
    const std::string icon = AppManagers::Cities().GetCityIcon(AppManagers::Cities().GetFeaturedOrBuiltInCity());
    // Without an icon for the city no load is requested, and the picture stays as it is.
    if (!icon.empty()) _seasonImageLoader->Request(icon, nullptr);
}

void BannerShopWidget::RefreshWidget() {
    if (!_bannerText || !_shopWidgetData) return;
    // The key is copied into the callback, so the text doesn't depend on the entry staying alive.
    _bannerText->SetText([key = _shopWidgetData->Text] { return Translate(key); });
}

bool LimitedDealsBannerWidget::ShouldShowWidget(const ShopWidgetData& data) {
    const ShopManager& shop = AppManagers::Shop();
    // One group with something left to own is enough: with group A fully owned and group B not,
    // the banner shows. An entry that lists no groups never shows it.
    return std::ranges::any_of(data.RequiredPromotionGroupIds,
                               [&](const std::string& group) { return !shop.AllPromotionsInGroupOwned(group); });
}

bool LimitedDealsBannerWidget::InterestedInProduct(const ProductData& product) const {
    if (!_shopWidgetData) return false;
    const ShopManager& shop = AppManagers::Shop();
    for (const std::string& group : _shopWidgetData->RequiredPromotionGroupIds) {
        for (const Shared<ScheduledPromotionData>& entry : shop.FindPromotionsByGroupId(group)) {
            if (!entry->PromotionData) continue;
            const ProductList& offered = entry->PromotionData->ProductsData;
            // Matches the product object itself, not its id, so a separate object with the same id
            // isn't recognised.
            if (std::ranges::any_of(offered, [&](const Shared<ProductData>& item) { return item.Get() == &product; })) {
                return true;
            }
        }
    }
    return false;
}

bool CoinDoublerShopWidget::ShouldShowWidget(const ShopWidgetData& data) {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    // Without a profile the modifier can't be checked, and the card stays hidden.
    return profile && !profile->Upgrades->HasModifierFor(ModifierSubType::Coin, data.ProductId);
}

void CoinDoublerShopWidget::BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                                         UpdateLayoutCallback onUpdateLayout) {
    ShopWidget::BuildElement(std::move(data), parentSlot, std::move(onUpdateLayout));
}

void CoinDoublerShopWidget::RefreshWidget() {
    if (!_shopWidgetData) return;
    // Its price is a buy button: without a callback the card would show a price that buys nothing.
    _productWidget->SetData(_shopWidgetData->Product(), [this](const Shared<ProductData>&) { Buy(); });
}

void CoinDoublerShopWidget::Buy() {
    // Reads the product at the moment of the click, so the purchase follows the entry that the
    // card holds then.
    TryToPurchase(_shopWidgetData ? _shopWidgetData->Product() : nullptr, RewardOrigin::Default, true);
}

}  // namespace Brantel::Vovezur
