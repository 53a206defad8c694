#pragma once

#include <optional>
#include <vector>

#include "meta/events/calendars/calendar_model.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class AdsButtonWidget;
class BaseRewardWidget;
class PriceDisplay;
class SimpleButton;
enum class CalendarClaimMethod;

/// A missed day, its rewards and prices.
struct ClaimMissedRewardStateInfo : StateInfo {
    std::vector<Currency> SkipPrices;
    RewardList Rewards;
    int Index = 0;
    Shared<Vovezur::CalendarInstanceData> CalendarInstanceData;
};

/// Claims a missed day of a calendar for its price in keys, or for an ad while the calendar's cap allows one.
class ClaimMissedRewardSlice final : public ComposedPopupSliceOf<ClaimMissedRewardStateInfo> {
public:
    void HandleInfoButtonClicked();

private:
    DESCRIBED(ClaimMissedRewardSlice);

    void OnPrepare(ClaimMissedRewardStateInfo& info) override;
    void PrepareHide() override;
    void Pay();
    void Claim(CalendarClaimMethod method);
    void Close();

    Ref<PriceDisplay> _skipPriceDisplay;
    Ref<SimpleButton> _payWithCurrencyButton;
    Ref<SceneObject> _infoButton;
    std::vector<Ref<BaseRewardWidget>> _rewardWidgets;
    Ref<AdsButtonWidget> _adsButton;
    Ref<SceneObject> _adsRoot;

    std::optional<Currency> _regularPrice;
    bool _adPriceShown = false;
    bool _claimed = false;
};

}  // namespace Brantel::Vovezur
