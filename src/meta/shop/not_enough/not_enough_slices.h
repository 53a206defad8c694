#pragma once

#include <functional>
#include <vector>

#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/purchase_flow_controller.h"
#include "meta/widgets/flying_currency_counter.h"
#include "platform/scene/routine.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel {
class Image;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AdsButtonWidget;
enum class AdVisualState;
class BaseLocalized;
class HoverboardRenderImage;
class MeshPreviewController;
class PriceDisplay;
class RewardItemWidget;
class UITimeUpdater;
class RewardedAdWatchingControl;
class ZidirazShopWidget;
struct AdPlacementData;
struct RewardItemData;
class ShopWidget;
class ShopWidgetCollection;
class SimpleButton;
struct ShopWidgetData;

/// Sells the coins or keys that a purchase lacks: the smallest pack of the shop that covers the need and the next
/// larger ones, or the largest when none does. Every purchase made meanwhile lowers the need by what it gave of that
/// currency, and the caller hears whether the need is met once something is bought or the popup closes.
class NotEnoughCoinsOrKeysSlice final : public ComposedPopupSliceOf<NotEnoughCurrencyStateInfo> {
public:
    static constexpr auto NeededTextId = "needed";
    static constexpr int WidgetCount = 3;

    /// The candidates of a section, in the order the popup considers them. Exposed for tests.
    static void SetValidWidgets(const std::vector<Shared<ShopWidgetData>>& widgets, CurrencyType type,
                                std::vector<Shared<ShopWidgetData>>& candidates);
    /// Which candidates fill the slots, in order: those that cover the need and those above it, then those below.
    /// When no pack covers the need, the offers start `uncoveredShift` places above the three largest.
    static std::vector<int> SelectOffers(const std::vector<Shared<ShopWidgetData>>& candidates, CurrencyType type,
                                         int amountNeeded, int slots, int uncoveredShift = 0);
    void CloseButtonClicked();

private:
    DESCRIBED(NotEnoughCoinsOrKeysSlice);

    void OnPrepare(NotEnoughCurrencyStateInfo& info) override;
    void Hide() override;
    void ShowRelevantWidgets();
    void AddShopWidget(const Shared<ShopWidgetData>& data);
    void OnPurchaseSucceeded(Shared<ProductData> product);
    void HandleVideoAdWatchedSuccess(const Shared<RewardItemData>& reward);
    /// The day's key video may have become the free-keys ad, or stopped being it.
    void OnWatchedDailyKeyVideo() { ShowRelevantWidgets(); }
    void LowerNeed(int amount);
    /// The ad that takes the first slot, created on first use; null when there is none for this currency now.
    Ref<RewardedAdWatchingControl> AdControl(bool& shiftWhenUncovered);
    Ref<RewardedAdWatchingControl> CreateAdControl(const Ref<RewardedAdWatchingControl>& prefab,
                                                   const Shared<AdPlacementData>& placement);
    void Report();

    Ref<TextLabel> _currencyAmountText;
    Ref<TextLabel> _currencyNeededText;
    Ref<ShopWidgetCollection> _widgetCollection;
    Ref<SceneObject> _layoutRoot;
    /// The courier that the first purchase brings, shown while the player lacks it.
    Ref<ZidirazShopWidget> _zidirazWidget;
    /// What holds the courier's plate in the popup's column, hidden with it so that it leaves no gap.
    Ref<SceneObject> _zidirazRoot;
    /// The free-coins and free-keys ads, which take the first slot unless ads are capped for the region.
    Ref<RewardedAdWatchingControl> _freeCoinsTemplate;
    Ref<RewardedAdWatchingControl> _freeKeysTemplate;
    Ref<RewardedAdWatchingControl> _freeCoinsControl;
    Ref<RewardedAdWatchingControl> _freeKeysControl;
    std::vector<Shared<ShopWidgetData>> _widgets;
    bool _reported = false;
};

/// Sells one hoverboard, head start or score booster, or the token box for a courier's tokens. It never calls its
/// caller back: closing it dismisses the system, which lets the game go on.
class NotEnoughOtherCurrencySlice final : public ComposedPopupSliceOf<NotEnoughCurrencyStateInfo> {
public:
    static constexpr auto HeadstartProductId = "headstart_single";
    static constexpr auto ScoreboosterProductId = "scoreBooster_single";
    static constexpr auto HoverboardProductId = "hoverboard_single";
    static constexpr auto TokenBoxProductId = "token_box";
    /// Keys under "ui.noCurrency." of the popup's titles and footers.
    static constexpr auto NeedHeadStartTitle = "needHeadstartsTitle";
    static constexpr auto NeedHeadStartDescription = "needHeadstartsDescription";
    static constexpr auto NeedScoreBoosterTitle = "needScoreBoostersTitle";
    static constexpr auto NeedScoreBoosterDescription = "needScoreBoostersDescription";
    static constexpr auto NeedHoverboardTitle = "needHoverboardsTitle";
    static constexpr auto NeedHoverboardDescription = "needHoverboardsDescription";
    static constexpr auto TokenBoxDescription = "tokenBoxDescription";

    void Close() { OnClose(true); }
    void TryPurchase();
    /// Marks the free token box claimed, and clears its badges, when the purchase that collects it gave it or finds
    /// it given before. Tells whether it did.
    static bool ClaimFreeTokenBox(const PurchaseEventData& result);
    bool TryCustomBackButtonHandling() override {
        OnClose(true);
        return true;
    }

private:
    DESCRIBED(NotEnoughOtherCurrencySlice);

    void OnPrepare(NotEnoughCurrencyStateInfo& info) override;
    void Hide() override;
    void OnClose(bool goBack);
    void RefreshYouHave();
    Task<> HandleTryPurchaseProduct();
    Task<> HandleTryPurchaseTokenBox();
    Task<> HandleCollectFreeTokenBox();
    void SetupAdWidget(const std::string& placementId);
    /// The player's board, with its upgrades on, in place of the currency icon.
    void ShowBoardModel();
    void OnDestroyed() override;
    /// The free label shows while the watch-ad button does.
    void OnAdStateChanged(AdVisualState state);
    void OnRewardedAdSuccessful();
    /// The panel of what the ad gave, at the watch-ad button.
    Routine ShowAdFeedback(FlyingRewardViewData line);

    Ref<TextLabel> _youHaveText;
    Ref<TextLabel> _footerText;
    Ref<PriceDisplay> _priceDisplay;
    Ref<SimpleButton> _purchaseButton;
    Ref<Image> _currencyIcon;
    /// Shown for hoverboards, drawn by a camera of the popup's own.
    Ref<HoverboardRenderImage> _boardModel;
    Ref<SceneObject> _boardRig;
    Ref<SceneObject> _tokenBoxGroup;
    /// The watch-ad group, with the placements NeedHoverBoards, NeedHeadStart and NeedScoreBooster.
    Ref<SceneObject> _adGroup;
    Ref<AdsButtonWidget> _watchAdButton;
    Ref<TextLabel> _adButtonText;
    Ref<SceneObject> _freeLabel;
    Shared<AdPlacementData> _adPlacement;
    CurrencyType _freeCurrencyWithAds = CurrencyType::None;
    Shared<ProductData> _buyableProduct;
    bool _token = false;
    bool _freeTokenBox = false;
    bool _closed = false;
    RoutineHandle _rewardFeedback;
    PurchaseFlowController _purchaseFlow;
};

/// Sells the season's event coins that a product lacks for keys, and then buys the product. The keys' price rises
/// with the amount along the season's conversion curve. Without a product it only says how long the season runs.
class NotEnoughEventCoinsSlice final : public ComposedPopupSliceOf<NotEnoughCurrencyStateInfo> {
public:
    static constexpr auto NeededKey = "ui.eventCoins.eventCoinsNeeded";
    static constexpr auto NoOfferKey = "ui.eventCoins.noOffer";
    static constexpr auto TemporaryProductId = "EventCoinsForKeys";

    /// The keys that buy that many event coins; 0 for none.
    static int KeysFor(int missingEventCoins);
    void Close() { OnClose(true); }
    void OnBuyMissingEventCoins();
    bool TryCustomBackButtonHandling() override {
        OnClose(true);
        return true;
    }

private:
    DESCRIBED(NotEnoughEventCoinsSlice);

    void OnPrepare(NotEnoughCurrencyStateInfo& info) override;
    void Hide() override;
    void OnClose(bool goBack);
    Task<> BuyMissingEventCoins();
    void OnDestroyed() override;

    /// A courier or a board stands as a model; any other product keeps its picture.
    Ref<MeshPreviewController> _meshPreview;
    Ref<SceneObject> _previewRig;
    Ref<RewardItemWidget> _itemPreview;
    Ref<SimpleButton> _purchaseButton;
    Ref<PriceDisplay> _priceDisplay;
    Ref<BaseLocalized> _missingCoinsText;
    Ref<UITimeUpdater> _timeIndicator;
    Shared<ProductData> _product;
    std::function<void(bool)> _callback;
    bool _shouldShowRewardScreen = false;
    bool _boughtCurrency = false;
    bool _buying = false;
    bool _closed = false;
    int _keyCost = 0;
    int _missingEventCoins = 0;
    PurchaseFlowController _purchaseFlow;
};

}  // namespace Brantel::Vovezur
