#include "meta/shop/promotions/screens/end_run_promotion_widget.h"

#include "app/app_managers.h"
#include "app/assets/image_loaders.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/rewards/thumbnails/thumbnail_layouts.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "meta/shop/promotions/screens/promotion_color_schemas.h"
#include "meta/shop/shop_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/base/type.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localized_texts.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(EndRunSingleProductPromoWidget) {
    FIELD(_headlineText, OptionalReference());
    FIELD(_button);
    FIELD(_badgeRoot, OptionalReference());
    FIELD(_badgeText, OptionalReference());
    FIELD(_promoImageLoader, OptionalReference());
    FIELD(_thumbnailsElasticRowWidget, OptionalReference());
    FIELD(_colorSchemaReceiver, OptionalReference());
}

DESCRIBE(EndRunPromotionWidgetCollection) {
    FIELD(_templates);
}

DESCRIBE(EndRunPromotionBanner) {
    FIELD(_widgets);
    FIELD(_promotionRoot);
}

void EndRunSingleProductPromoWidget::SetData(Shared<BasePromotionDisplayData> displayData,
                                             Shared<ScheduledPromotionData> scheduledPromotionData,
                                             std::function<void()> purchaseCallback) {
    _scheduledPromotionData = std::move(scheduledPromotionData);
    _displayData = std::move(displayData);
    _purchaseCallback = std::move(purchaseCallback);
    _data = _scheduledPromotionData ? _scheduledPromotionData->PromotionData : nullptr;
    Refresh();
}

void EndRunSingleProductPromoWidget::Refresh() {
    if (!_displayData || !_data) return;
    const Shared<SharedPromotionDisplayData>& shared = _displayData->SharedDisplayData;
    if (_headlineText && shared) _headlineText->SetKey(shared->HeadlineTextKey);
    if (_promoImageLoader && !_displayData->BackgroundImageId.empty()) {
        _promoImageLoader->Request(_displayData->BackgroundImageId);
    }
    RefreshBadge();
    _button->OnClick.RemoveAll(this);
    _button->OnClick.Add(this, &EndRunSingleProductPromoWidget::HandleClickActionButton);
    ApplyColorSchema();
    UpdateThumbnails();
}

void EndRunSingleProductPromoWidget::RefreshBadge() {
    if (!_badgeRoot) return;
    if (_data->AdvertisedAddedValueAmount < 1) {
        _badgeRoot->SetActive(false);
        return;
    }
    const Shared<SharedPromotionDisplayData>& shared = _displayData->SharedDisplayData;
    if (!_badgeText || !shared || shared->AddedValueTextKey.empty()) return;
    const std::string key = shared->AddedValueTextKey;
    const std::string amount = std::to_string(_data->AdvertisedAddedValueAmount);
    _badgeText->SetText([key, amount] { return Strings::Replace(Translate(key), "{0}", amount); });
}

void EndRunSingleProductPromoWidget::ApplyColorSchema() {
    if (!_colorSchemaReceiver) {
        AppLegacyLoggers::Instance().UI.Warning(
            "[BasePromotionShopWidget] Missing reference for the ColorSchemaReceiver. Please, check the widget and fix "
            "the null ref in case you want to apply color schemas!");
        return;
    }
    const Shared<SharedPromotionDisplayData>& shared = _displayData->SharedDisplayData;
    _colorSchemaReceiver->ApplySchema(shared ? shared->ColorSchema : std::string());
}

void EndRunSingleProductPromoWidget::UpdateThumbnails() {
    if (!_thumbnailsElasticRowWidget) {
        AppLegacyLoggers::Instance().UI.Warning("Missing reference to _thumbnailsElasticRowWidget for promotion " +
                                                (_scheduledPromotionData ? _scheduledPromotionData->ID : ""));
        return;
    }
    if (PromotionsHelper::ShouldShowThumbnails(*_data)) {
        _thumbnailsElasticRowWidget->SetData(_data->GetConsumablesFromPromoBundle());
    }
}

void EndRunSingleProductPromoWidget::HandleClickActionButton() {
    if (_displayData) {
        PromotionsHelper::PerformAction(&_purchaseFlowController, *_displayData, _scheduledPromotionData, false);
    }
}

void EndRunSingleProductPromoWidget::RemoveListeners() {
    _button->OnClick.RemoveAll(this);
}

void EndRunSingleProductPromoWidget::Cleanup() {
    if (_thumbnailsElasticRowWidget) _thumbnailsElasticRowWidget->Cleanup();
}

Ref<EndRunSingleProductPromoWidget> EndRunPromotionWidgetCollection::ShowPromotion(
    Transform& root, const Shared<ScheduledPromotionData>& entry, std::function<void()> purchaseCallback) const {
    root.GetObject().DestroyChildren();
    if (!entry || !entry->PromotionData || !entry->PromotionData->EndRunBannerDisplayData) return nullptr;
    const std::string kind = EnumName(PromotionsHelper::GetEndRunBannerTypeByPromotionProduct(*entry->PromotionData));
    for (const Ref<EndRunSingleProductPromoWidget>& widget : _templates) {
        if (!widget || !Strings::EqualsIgnoreCase(widget->GetObject().Name(), kind)) continue;
        const Ref<EndRunSingleProductPromoWidget> shown = Instantiate(widget, &root.GetObject());
        shown->GetObject().SetActive(true);
        shown->SetData(entry->PromotionData->EndRunBannerDisplayData, entry, std::move(purchaseCallback));
        return shown;
    }
    return nullptr;
}

void EndRunPromotionBanner::OnEnabled() {
    Refresh();
}

void EndRunPromotionBanner::OnDisabled() {
    Dismiss();
}

void EndRunPromotionBanner::Dismiss() {
    if (_shown) {
        _shown->RemoveListeners();
        _shown->Cleanup();
    }
    _shown = nullptr;
}

void EndRunPromotionBanner::Refresh() {
    Dismiss();
    ShopManager& shop = AppManagers::Shop();
    const Shared<ScheduledPromotionData> entry = shop.GetActivePromotionByDisplayType(DisplayInfoType::EndRunBanner);
    const bool show = entry && !shop.ArePromotionProductsOwned(*entry);
    if (show) _shown = _widgets->ShowPromotion(*_promotionRoot, entry, [this] { Refresh(); });
    _promotionRoot->GetObject().SetActive(static_cast<bool>(_shown));
}

}  // namespace Brantel::Vovezur
