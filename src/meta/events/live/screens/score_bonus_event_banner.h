#pragma once

#include <string>

#include "meta/shop/promotions/screens/promotion_popups.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class UITimeUpdater;

/// A promotion popup's banner for the live event that the promotion is linked to.
class ScoreBonusEventBanner final : public PromotionPopupBanner {
public:
    void SetData(const PromotionData& promotion) override;

private:
    DESCRIBED(ScoreBonusEventBanner);

    Ref<UITimeUpdater> _timeIndicator;
    Ref<BaseLocalized> _eventNameLabel;
    Ref<BaseLocalized> _eventDescriptionLabel;
    std::string _defaultNameKey;
    std::string _defaultDescriptionKey;
    std::string _eventName;
    std::string _eventDescription;
};

}  // namespace Brantel::Vovezur
