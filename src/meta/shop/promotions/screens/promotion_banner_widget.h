#pragma once

#include "meta/shop/screens/shop_widget.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class CurrencySalesColorSchemaReceiver;
class UITimeUpdater;
struct PromotionData;
struct ScheduledPromotionData;
struct ShopPromotionDisplayData;

/// A banner of a running promotion: its headline, description, colours and countdown.
class PromotionBannerWidget : public ShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void RefreshWidget() override;

protected:
    virtual Shared<ShopPromotionDisplayData> GetPromotionDisplayData() const;
    void ApplyPromotionData();

    Ref<BaseLocalized> _headerText;
    Ref<BaseLocalized> _descriptionText;
    Ref<UITimeUpdater> _timeIndicator;
    Ref<CurrencySalesColorSchemaReceiver> _colorSchemaReceiver;
    Shared<PromotionData> _promotion;
    Shared<ScheduledPromotionData> _scheduledPromotionData;

private:
    DESCRIBED(PromotionBannerWidget);
};

/// A banner of a sale of one currency: the promotion that the data names or, when none runs, the first running one
/// with a currency banner that sells that currency.
class SalesBannerWidget final : public PromotionBannerWidget {
protected:
    Shared<ScheduledPromotionData> FindValidPromotionData(const ShopWidgetData& data) const override;

private:
    DESCRIBED(SalesBannerWidget);

    CurrencyType _currencyType = CurrencyType::Coins;
};

}  // namespace Brantel::Vovezur
