/*
 * Draws shop banners for a running promotion, with texts, colours and countdown taken from its
 * currency-banner display data. ShouldShowWidget and RefreshWidget both go through the virtual
 * FindValidPromotionData, so the sales banner changes which promotion is found while sharing all
 * the drawing. RefreshWidget must resolve the scheduled entry and then its promotion before
 * ApplyPromotionData runs, as that reads both.
 */
#include "meta/shop/promotions/screens/promotion_banner_widget.h"

#include <algorithm>

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotion_display_data.h"
#include "meta/shop/promotions/screens/currency_sales_color_schema_receiver.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

namespace {

const Log& UI() {
    return AppLegacyLoggers::Instance().UI;
}

}  // namespace

DESCRIBE(PromotionBannerWidget) {
    FIELD(_headerText, OptionalReference());
    FIELD(_descriptionText, OptionalReference());
    FIELD(_timeIndicator, OptionalReference());
    FIELD(_colorSchemaReceiver, OptionalReference());
}

DESCRIBE(SalesBannerWidget) {
    FIELD(_currencyType);
}

// Banners.

bool PromotionBannerWidget::ShouldShowWidget(const ShopWidgetData& data) {
    // Only answers whether a promotion exists; the result isn't stored, so RefreshWidget searches
    // for itself.
    return FindValidPromotionData(data) != nullptr;
}

void PromotionBannerWidget::RefreshWidget() {
    if (!_shopWidgetData) return;
    // The search runs only while no entry is held, so later refreshes keep the one found first.
    // Its PromotionData is read anew each time.
    if (!_scheduledPromotionData) _scheduledPromotionData = FindValidPromotionData(*_shopWidgetData);
    if (!_scheduledPromotionData) {
        Diagnostics::Warning("ScheduledPromotionData for this " + _shopWidgetData->Widget +
                             " is null. This message shouldn't be seen");
        return;
    }
    _promotion = _scheduledPromotionData->PromotionData;
    if (!_promotion) {
        Diagnostics::Warning("Promotion Data for this " + _shopWidgetData->Widget +
                             " is null. This message shouldn't be seen");
        return;
    }
    ApplyPromotionData();
}

Shared<ShopPromotionDisplayData> PromotionBannerWidget::GetPromotionDisplayData() const {
    // Null both without a promotion and when it has no CurrencyBanner display; ApplyPromotionData
    // treats the two alike and leaves the banner as it was.
    return _promotion ? _promotion->GetShopDisplayDataBySubtype(PromotionShopWidgetType::CurrencyBanner) : nullptr;
}

void PromotionBannerWidget::ApplyPromotionData() {
    const Shared<ShopPromotionDisplayData> display = GetPromotionDisplayData();
    if (!display) {
        AppLegacyLoggers::Instance().Meta.WarningFormat(
            "display data for this {0} is null. Currency promotion Game data isnt setup correcly",
            _shopWidgetData->Widget);
        return;
    }
    const Shared<SharedPromotionDisplayData>& shared = display->SharedDisplayData;
    if (_headerText && shared) _headerText->SetKey(shared->HeadlineTextKey);
    if (_descriptionText && shared) _descriptionText->SetKey(shared->DescriptionTextKey);
    if (_colorSchemaReceiver) {
        _colorSchemaReceiver->ApplySchema(shared ? shared->ColorSchema : std::string());
    } else {
        UI().Warning(
            "[PromotionBannerWidget] Missing reference for the ColorSchemaReceiver. Please, check the widget "
            "and fix the null ref in case you want to apply color schemas!");
    }
    const Shared<TimeSlotData> slot = _scheduledPromotionData->TimeSlot();
    // The countdown runs to the end of the entry's time slot. An entry without a slot leaves the
    // indicator untouched.
    if (_timeIndicator && slot) _timeIndicator->Init(SchedulerManager::GetTimeSlotStatus(slot).EndTime);
}

Shared<ScheduledPromotionData> SalesBannerWidget::FindValidPromotionData(const ShopWidgetData& data) const {
    // The base class's result has priority; the scan below is only for when it finds nothing.
    if (Shared<ScheduledPromotionData> found = PromotionBannerWidget::FindValidPromotionData(data)) return found;
    const Shared<PromotionDataCollection>& promotions = GameDataManager::Instance().Promotions();
    if (!promotions) return nullptr;
    for (const Shared<ScheduledPromotionData>& entry : promotions->AdHocPromotions) {
        // IsValidPromotion has to come before the next line, which dereferences PromotionData
        // without a test of its own.
        if (!entry || !AppManagers::Shop().IsValidPromotion(*entry, DisplayInfoType::ShopWidget)) continue;
        const PromotionData& promotion = *entry->PromotionData;
        if (!promotion.GetShopDisplayDataBySubtype(PromotionShopWidgetType::CurrencyBanner)) continue;
        // One matching product is enough: if the first gives another currency and the second gives
        // _currencyType, the promotion qualifies. Only a product's main item counts, so the
        // currency as a side item doesn't, and a product without a main item is passed over.
        const bool sellsCurrency = std::ranges::any_of(promotion.ProductsData, [this](const Shared<ProductData>& p) {
            const Shared<RewardItemData> main = p->GetMainItem();
            return main && main->Type == RewardType::Currency && main->GetCurrencyType() == _currencyType;
        });
        // List order decides between several matching promotions: the first is taken.
        if (sellsCurrency) return entry;
    }
    return nullptr;
}

}  // namespace Brantel::Vovezur
