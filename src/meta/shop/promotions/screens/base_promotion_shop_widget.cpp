/*
 * Binds one scheduled promotion to a shop card. A refresh drops the cached promotion, looks it up
 * again from the widget data, and fills the card only if the promotion has a shop display; the
 * derived class adds its products last. Visibility is decided apart from that, after purchases and
 * after the promotions are processed, and only switches the object on or off. Clicks go to the
 * shared promotions helper, together with the display and the schedule entry that the last refresh
 * stored.
 */
#include "meta/shop/promotions/screens/base_promotion_shop_widget.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotion_display_data.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "meta/shop/promotions/screens/promotion_color_schema_receiver.h"
#include "meta/shop/screens/product_widget.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/canvas/graphics/image.h"
#include "privacy/localization/localization_manager.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

namespace {

const Log& UI() {
    return AppLegacyLoggers::Instance().UI;
}

/// A name that is no promotion's counts as not owned.
bool IsNamedPromotionOwned(std::string_view name) {
    return AppManagers::Shop().ArePromotionProductsOwned(name);
}

// Null when the promotion has no shop display or when the display is of another type, since the
// dynamic cast yields null for both. The const_cast is there only to call the getter on a const
// promotion.
Shared<ShopPromotionDisplayData> ShopDisplayOf(const PromotionData& promotion) {
    return std::dynamic_pointer_cast<ShopPromotionDisplayData>(
        const_cast<PromotionData&>(promotion).GetDisplayOfType(DisplayInfoType::ShopWidget).Pointer());
}

}  // namespace

// Each reference may be left unset in a layout, so the code below tests each one before using it.
DESCRIBE(BasePromotionShopWidget) {
    FIELD(_headerText, OptionalReference());
    FIELD(_bodyText, OptionalReference());
    FIELD(_backgroundImage, OptionalReference());
    FIELD(_backgroundImageLoader, OptionalReference());
    FIELD(_timeIndicator, OptionalReference());
    FIELD(_badgeRoot, OptionalReference());
    FIELD(_badgeText, OptionalReference());
    FIELD(_widgetButton, OptionalReference());
    FIELD(_purchaseDisplay, OptionalReference());
    FIELD(_colorSchemaReceiver, OptionalReference());
    METHOD(ClickAction);
}

// One promotion.
void BasePromotionShopWidget::OnCreated() {
    ShopWidget::OnCreated();
    AppManagers::Shop().PurchaseComplete.Add(this, &BasePromotionShopWidget::OnOwnPurchaseCompleted);
    GameDataManager::Instance().OnPromotionsProcessed.Add(this, [this] { UpdateVisibility(); });
}

void BasePromotionShopWidget::OnDestroyed() {
    // The handler added in `OnCreated` captures a bare `this`, so it has to leave the manager's
    // event before the widget is gone.
    GameDataManager::Instance().OnPromotionsProcessed.RemoveAll(this);
    ShopWidget::OnDestroyed();
}

void BasePromotionShopWidget::OnOwnPurchaseCompleted(Shared<ProductData>) {
    // Only this handler leaves: the base's refresh on purchases stays, for when the promotions' processing shows the
    // widget again.
    if (!UpdateVisibility())
        AppManagers::Shop().PurchaseComplete.Remove(this, &BasePromotionShopWidget::OnOwnPurchaseCompleted);
}

// The requirements are tested only once a refresh has stored a promotion; before that, the lookup
// and the ownership test decide alone. Ownership goes by the name in the widget data, not by the
// stored promotion.
bool BasePromotionShopWidget::ShouldShowWidget(const ShopWidgetData& data) {
    if (_promotionData && !_promotionData->RequirementsHold()) return false;
    if (!FindValidPromotionData(data)) return false;
    return !IsNamedPromotionOwned(data.Promotion);
}

// False also while the widget has no data yet. The result tells the purchase handler whether the
// card is still in use.
bool BasePromotionShopWidget::UpdateVisibility() {
    const bool show = _shopWidgetData && ShouldShowWidget(*_shopWidgetData);
    GetObject().SetActive(show);
    return show;
}

// The empty list is static so that the returned reference stays valid when there is no promotion.
const ProductList& BasePromotionShopWidget::Products() const {
    static const ProductList none;
    return _promotionData ? _promotionData->ProductsData : none;
}

// Must run before each lookup: if the new promotion is missing or invalid, no pointer to the old
// one remains, and `ClickAction` finds no display to act on.
void BasePromotionShopWidget::CleanupPrevious() {
    _scheduledPromotionData = nullptr;
    _promotionData = nullptr;
    _promotionDisplayData = nullptr;
}

void BasePromotionShopWidget::RefreshWidget() {
    CleanupPrevious();
    BuildPromotion();
}

void BasePromotionShopWidget::BuildPromotion() {
    if (!_shopWidgetData) return;
    _scheduledPromotionData = FindValidPromotionData(*_shopWidgetData);
    _promotionData = _scheduledPromotionData ? _scheduledPromotionData->PromotionData : nullptr;
    // The validation also stores the shop display, which the steps below dereference without
    // testing it again. When it fails, the promotion stays set but the display is null.
    if (!_promotionData || !TryValidatePromotion()) return;
    // The shared display data is optional. Without it both texts get an empty key, which hides
    // them.
    const Shared<SharedPromotionDisplayData>& shared = _promotionDisplayData->SharedDisplayData;
    SetText(_headerText, shared ? shared->HeadlineTextKey : std::string());
    SetText(_bodyText, shared ? shared->DescriptionTextKey : std::string());
    SetLowerPurchaseDisplay();
    SetBackgroundImage();
    RefreshBadge();
    ApplyColorSchema();
    if (_timeIndicator) {
        // The countdown runs to the end of the promotion's time slot, and is started only if the
        // promotion asks for a timer.
        const TimeSlotStatus status = SchedulerManager::GetTimeSlotStatus(_scheduledPromotionData->TimeSlot());
        const bool show = _promotionData->ShowTimer;
        _timeIndicator->GetObject().SetActive(show);
        if (show) _timeIndicator->Init(status.EndTime);
    }
    if (_widgetButton) {
        // A refresh can run many times on the same button. Without removing the earlier handler, a
        // second refresh would make one click perform the action twice.
        _widgetButton->OnClick.RemoveAll(this);
        _widgetButton->OnClick.Add(this, &BasePromotionShopWidget::ClickAction);
    }
    BuildProducts();
}

bool BasePromotionShopWidget::TryValidatePromotion() {
    _promotionDisplayData = ShopDisplayOf(*_promotionData);
    if (_promotionDisplayData) return true;
    UI().ErrorFormat("There is not a valid display of type SHOP for {0}", _promotionData->ID);
    return false;
}

// An empty key switches the whole text object off, so no text of an earlier promotion stays
// visible.
void BasePromotionShopWidget::SetText(const Ref<BaseLocalized>& text, const std::string& key) {
    if (!text) return;
    text->GetObject().SetActive(!key.empty());
    if (!key.empty()) text->SetKey(key);
}

// The price and the owned flag come from the first product alone, while the button state is worked
// out from the display and the whole schedule entry. The first product must have a cost, as it is
// dereferenced here.
void BasePromotionShopWidget::SetLowerPurchaseDisplay() {
    if (!_purchaseDisplay || Products().empty()) return;
    const Shared<ProductData>& first = Products().front();
    _purchaseDisplay->Refresh(PromotionsHelper::GetButtonVisualState(*_promotionDisplayData, *_scheduledPromotionData),
                              *first->Cost, AppManagers::Shop().IsProductOwned(*first));
}

void BasePromotionShopWidget::SetBackgroundImage() {
    if (!_backgroundImage) return;
    const std::string& id = _promotionDisplayData->BackgroundImageId;
    // Only the image is disabled for an empty id, not its object, so anything else on that object
    // keeps working.
    _backgroundImage->SetEnabled(!id.empty());
    if (!id.empty() && _backgroundImageLoader) _backgroundImageLoader->Request(id);
}

// An amount of 0 or below means that there is no added value to advertise, and the badge is
// hidden. Derived widgets can override this rule.
bool BasePromotionShopWidget::ShouldShowAddedValueLabel() const {
    return _promotionData && _promotionData->AdvertisedAddedValueAmount > 0;
}

void BasePromotionShopWidget::RefreshBadge() {
    if (!_badgeRoot) return;
    if (!ShouldShowAddedValueLabel()) {
        _badgeRoot->SetActive(false);
        return;
    }
    const Shared<SharedPromotionDisplayData>& shared = _promotionDisplayData->SharedDisplayData;
    if (!shared || shared->AddedValueTextKey.empty()) {
        UI().Warning(
            "You are trying to refresh the text of the badge but the config doesn't contain a localization key");
        return;
    }
    _badgeRoot->SetActive(true);
    if (!_badgeText) return;
    const std::string key = shared->AddedValueTextKey;
    const int amount = _promotionData->AdvertisedAddedValueAmount;
    // The label receives a function rather than a finished string, so key and amount are captured
    // by value and do not depend on the promotion still being loaded. With an amount of 20, the
    // localized format gets 20 as its argument.
    _badgeText->SetText([key, amount] { return AppManagers::Localization().FormatString(key, amount); });
}

void BasePromotionShopWidget::ApplyColorSchema() {
    if (!_colorSchemaReceiver) {
        UI().Warning(
            "[BasePromotionShopWidget] Missing reference for the ColorSchemaReceiver. Please, check the widget "
            "and fix the null ref in case you want to apply color schemas!");
        return;
    }
    const Shared<SharedPromotionDisplayData>& shared = _promotionDisplayData->SharedDisplayData;
    // An empty name stands for the receiver's own schema, so a promotion without shared display
    // data still gets colours.
    _colorSchemaReceiver->ApplySchema(shared ? shared->ColorSchema : std::string());
}

void BasePromotionShopWidget::HandleOnClickPurchaseButton() {
    ClickAction();
}

void BasePromotionShopWidget::ClickAction() {
    // The display is set only after a successful validation, so a click before the first refresh
    // or after a failed one does nothing. The popup is opened without queueing.
    if (_promotionDisplayData) {
        PromotionsHelper::PerformAction(&_purchaseFlow, *_promotionDisplayData, _scheduledPromotionData, false);
    }
}

}  // namespace Brantel::Vovezur
