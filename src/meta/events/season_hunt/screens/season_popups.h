#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/asset_loaders.h"
#include "meta/rewards/reward_item_data.h"
#include "ui/navigation/state_info.h"
#include "ui/popups/automatic/popup_opening.h"
#include "ui/popups/composed_popup_slice.h"
#include "ui/popups/popup_base_state_info.h"

namespace Brantel {
class Image;
class Sprite;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class BaseRewardWidget;
class CurrencyRewardContainer;
class ImageLoader;
class PriceDisplay;
class SimpleButton;

/// Names the featured city, or else the built-in one, in `name`, and asks `icon` for its icon where content gave one.
void ShowFeaturedCity(BaseLocalized& name, const Ref<ImageLoader>& icon);

/// What the season-over popup shows: the event coins left, what they turn into, the city and the rewards listed.
struct UIPopupSeasonOverStateInfo final : UIPopupBaseStateInfo {
    int EventCoinsBalance = 0;
    Shared<RewardItemData> ConvertedReward;
    std::string IconId;
    RewardList RewardsItemData;
    std::function<void(Ref<Transform>)> OnClaim;
};

/// After a season: its leftover event coins, exchanged for coins by a tap.
class SeasonOverPopup final : public ComposedPopupSliceOf<UIPopupSeasonOverStateInfo> {
public:
    static constexpr auto IconAddressFormat = "icon_{0}";
    static constexpr auto DefaultCurrencyVisuals = "event_coin_purple";

    void Claim();
    /// "icon_" and the previous season's event-coin look.
    static std::string EventCoinIconAddress();

private:
    DESCRIBED(SeasonOverPopup);

    void OnPrepare(UIPopupSeasonOverStateInfo& info) override;
    void RequestEventCoinIcon(const Ref<BaseRewardWidget>& widget);
    void OnEventCoinIconLoaded(Shared<Sprite> sprite);
    void OnEventCoinIconFailed();
    void PrepareHide() override;

    Ref<ImageLoader> _cityImageLoader;
    Ref<PriceDisplay> _coinsPriceDisplay;
    Ref<Transform> _rewardContainer;
    Ref<BaseRewardWidget> _rewardTemplate;
    Ref<SimpleButton> _claimButton;
    Ref<Transform> _rewardFlyOutOrigin;
    std::vector<Ref<BaseRewardWidget>> _rewards;
    /// The previous season's event-coin icon, for the reward of the event coins.
    std::unique_ptr<AbstractAssetLoader<Sprite>> _eventCoinIconLoader;
    /// The currency container of the event coins' reward, whose picture the loaded icon replaces.
    Ref<CurrencyRewardContainer> _eventCoinContainer;
    /// A second tap while the popup closes would run the exchange again and fly a second stack of coins for nothing.
    bool _claimed = false;
};

/// Greets a new season on the menu, once for each season.
class PopupOpeningSeasonStart final : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
};

/// Offers the last season's leftover event coins for coins.
class PopupOpeningSeasonOver final : public PopupOpening {
public:
    static constexpr auto ViewId = "ui_season_over_popup_view";

    void Open(const PopupEntry& entry) override;
    /// Null when there was no season.
    static Shared<UIPopupSeasonOverStateInfo> BuildStateInfo();
};

}  // namespace Brantel::Vovezur
