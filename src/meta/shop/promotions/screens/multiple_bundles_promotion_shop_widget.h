#pragma once

#include <vector>

#include "meta/shop/promotions/screens/base_promotion_shop_widget.h"

namespace Brantel::Vovezur {

class ProductWidget;

/// One product widget for each product of the promotion, each of which buys its own.
class MultipleBundlesPromotionShopWidget final : public BasePromotionShopWidget {
public:
    void CleanupElement() override;

protected:
    bool TryValidatePromotion() override;
    void BuildProducts() override;
    bool ShouldShowAddedValueLabel() const override;

private:
    DESCRIBED(MultipleBundlesPromotionShopWidget);

    std::vector<Ref<ProductWidget>> _productWidgets;
    bool _mustMatchProductCount = true;
    int _moreValueBundleIndex = 0;
};

}  // namespace Brantel::Vovezur
