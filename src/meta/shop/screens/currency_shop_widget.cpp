/*
 * Draws a currency pack on top of ProductShopWidget: RefreshWidget sets the banner and the price
 * display, BuildProduct sets the amounts and the colours. The product's ProductSalesInfo marks a
 * sale. The product that the sale replaces supplies the old amount and, together with the new
 * product, the key for finding the promotion's colours. Cards are reused, so the banner, the old
 * amount and the colours are reset for packs that lack them.
 */
#include "meta/shop/screens/currency_shop_widget.h"

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotion_display_data.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "meta/shop/promotions/screens/currency_sales_color_schema_receiver.h"
#include "meta/shop/screens/product_shop_widget.h"
#include "meta/shop/screens/product_widget.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "ui/translate.h"
#include "ui/ui_log.h"

namespace Brantel::Vovezur {

namespace {

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A product without a main item gives an empty text, which blanks the label instead of leaving an
// older amount in it.
std::string ShortAmountOf(const ProductData& product) {
    const Shared<RewardItemData> main = product.GetMainItem();
    return main ? LocalizationHelper::GetShortenCurrencyValue(*main) : std::string();
}

}  // namespace

DESCRIBE(CurrencyShopWidget) {
    FIELD(_previousProductName, OptionalReference());
    FIELD(_currentProductName, OptionalReference());
    FIELD(_purchaseDisplay, OptionalReference());
    FIELD(_bannerGroup, OptionalReference());
    FIELD(_bannerText, OptionalReference());
    FIELD(_colorSchemaReceiver, OptionalReference());
}

// Packs with sales info share one notification path, whichever currency they hold; the others keep
// the path of the base class.
std::string CurrencyShopWidget::GetBreadcrumbNotificationPath(const ShopWidgetData& data) const {
    const Shared<ProductData> product = data.Product();
    if (product && product->ProductSalesInfo) return "shop.store.coinOrKeySale";
    return ShopWidget::GetBreadcrumbNotificationPath(data);
}

void CurrencyShopWidget::RefreshWidget() {
    ProductShopWidget::RefreshWidget();
    if (!_shopWidgetData) return;
    const std::string bannerKey = _shopWidgetData->Text;
    SetActive(_bannerGroup, !bannerKey.empty());
    // The callback keeps a copy of the key, so the text does not depend on the entry staying in
    // this card.
    if (_bannerText && !bannerKey.empty()) _bannerText->SetText([bannerKey] { return Translate(bannerKey); });
    if (_purchaseDisplay && _productData && _productData->Cost) {
        _purchaseDisplay->Refresh(PurchaseDisplayState::Purchase, *_productData->Cost, IsAlreadyOwned());
    }
}

// Expects _productData to be set by the time the base class has built the product.
void CurrencyShopWidget::BuildProduct() {
    ProductShopWidget::BuildProduct();
    // Hidden first and shown again only for a sale that names a replaced product, so a card reused
    // for a normal pack drops the old amount.
    if (_previousProductName) _previousProductName->GetObject().SetActive(false);
    const Shared<Vovezur::ProductSalesInfo>& sale = _productData->ProductSalesInfo;
    if (sale && sale->ReplacedProduct && _previousProductName) {
        // If a sale replaces a pack of 500 with one of 800, this label reads 500 and the current
        // one, set below, reads 800.
        _previousProductName->SetText(ShortAmountOf(*sale->ReplacedProduct));
        _previousProductName->GetObject().SetActive(true);
    }
    // Every build starts from the default colours: a pooled card that showed a sale before must not keep its colours.
    std::string schema = _colorSchemaReceiver ? _colorSchemaReceiver->DefaultColorSchemaId() : std::string();
    if (sale && sale->ReplacedProduct) {
        // The replaced product's id goes first, the new one's second. Without a display, or
        // without shared data in it, the default colours stay.
        if (const Shared<ShopPromotionDisplayData> display =
                AppManagers::Shop().GetPromotionDisplayDataBySubtypeForProduct(
                    PromotionShopWidgetType::CurrencyPack, sale->ReplacedProduct->Id, _productData->Id)) {
            if (display->SharedDisplayData) schema = display->SharedDisplayData->ColorSchema;
        }
    }
    if (_currentProductName) _currentProductName->SetText(ShortAmountOf(*_productData));
    if (schema.empty()) {
        UiLog().Warning("[CurrencyShopWidget] ColorSchemaID provided not valid!");
    } else if (!_colorSchemaReceiver) {
        UiLog().Warning(
            "[CurrencyShopWidget] Missing reference for the ColorSchemaReceiver. Please, check the widget and fix the "
            "null ref in case you want to apply color schemas!");
    } else {
        _colorSchemaReceiver->ApplySchema(schema);
    }
}

}  // namespace Brantel::Vovezur
