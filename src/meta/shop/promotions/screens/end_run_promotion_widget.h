#pragma once

#include <functional>
#include <string>
#include <vector>

#include "meta/shop/purchase_flow_controller.h"
#include "platform/base/task.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class DailyVideoAdWatchingControl;
class ImageLoader;
class PriceDisplay;
class PromotionColorSchemaReceiver;
class SimpleButton;
class ThumbnailsElasticRowWidget;
struct BasePromotionDisplayData;
struct ProductData;
struct PromotionData;
struct RewardItemData;
struct ScheduledPromotionData;
enum class PromotionEndRunBannerWidgetType;

/// One promotion on the end-of-run banner: its headline, picture, added-value badge and colours, and a row of the
/// consumables in its bundle; the button carries out its call to action. The banner makes a fresh one from the
/// template of the promotion's end-of-run kind each time that it shows a promotion.
class EndRunSingleProductPromoWidget final : public Component {
public:
    /// The banner's callback is kept for the banner's own refresh; the widget does not call it.
    void SetData(Shared<BasePromotionDisplayData> displayData, Shared<ScheduledPromotionData> scheduledPromotionData,
                 std::function<void()> purchaseCallback);
    void Refresh();
    void HandleClickActionButton();
    /// The banner calls both when it is dismissed.
    void RemoveListeners();
    void Cleanup();

private:
    DESCRIBED(EndRunSingleProductPromoWidget);

    void RefreshBadge();
    void ApplyColorSchema();
    void UpdateThumbnails();

    Ref<BaseLocalized> _headlineText;
    Ref<SimpleButton> _button;
    Ref<SceneObject> _badgeRoot;
    Ref<BaseLocalized> _badgeText;
    Ref<ImageLoader> _promoImageLoader;
    Ref<ThumbnailsElasticRowWidget> _thumbnailsElasticRowWidget;
    Ref<PromotionColorSchemaReceiver> _colorSchemaReceiver;
    Shared<ScheduledPromotionData> _scheduledPromotionData;
    Shared<PromotionData> _data;
    Shared<BasePromotionDisplayData> _displayData;
    PurchaseFlowController _purchaseFlowController;
    std::function<void()> _purchaseCallback;
};

/// The templates of the end-of-run promotion widget, one for each end-of-run kind and named after it, for the banner
/// that shows a promotion at the end of a run.
/// Which widget template shows a promotion of one end-of-run banner type.
struct EndRunPromotionBannerMapping {
    /// The type's member name.
    std::string ID() const;

    PromotionEndRunBannerWidgetType type{};
    Ref<EndRunSingleProductPromoWidget> widgetPrefab;
};

class EndRunPromotionWidgetCollection final : public Component {
public:
    /// Replaces what the root holds with a fresh widget for the entry's promotion; null when it has no end-of-run
    /// display or no template fits.
    Ref<EndRunSingleProductPromoWidget> ShowPromotion(Transform& root, const Shared<ScheduledPromotionData>& entry,
                                                      std::function<void()> purchaseCallback) const;

private:
    DESCRIBED(EndRunPromotionWidgetCollection);

    std::vector<EndRunPromotionBannerMapping> _templates;
};

/// The end of a run's lower banner, which shows exactly one of, in this order: the daily video, while ads may show
/// and this run has not used its share of it; the running promotion of the highest priority that has an end-of-run
/// display and something not yet owned; a way to the shop for a player who owns the coin doubler; the coin doubler
/// for sale. A watched video or a purchase made through the banner shows it anew.
class EndRunBanner final : public Component {
public:
    /// The session count of the daily videos watched from this banner; the start of every run empties it.
    static constexpr auto EndRunAdPlacementID = "dailyVideo_endRun";

    void Initialize(bool doRefresh);
    void Refresh();
    void Dismiss();
    bool ShouldShowAds() const;
    /// The daily video's placement is not capped.
    bool DailyVideoAvailable() const;
    /// Counts one daily video watched from this banner in the session.
    void IncreaseAdVisualizations();
    /// The shop's way in alone, whatever else the banner would show.
    void ForceVisualFallback();
    void OpenShop();
    void BuyCoinDoubler();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    DESCRIBED(EndRunBanner);

    void ShowOnly(const Ref<SceneObject>& shown);
    void ShowDailyVideo();
    bool ShowPromotion();
    void ShowCoinDoublerOffer();
    void OnDailyVideoWatched(const Shared<RewardItemData>& reward);
    void OnDailyVideoFailed();
    Task<> PurchaseCoinDoubler();

    Ref<SceneObject> _adsBanner;
    Ref<SceneObject> _coinDoublerBanner;
    Ref<SceneObject> _goToShopBanner;
    Ref<DailyVideoAdWatchingControl> _dailyVideoControl;
    Ref<Transform> _promotionBannerRoot;
    Ref<PriceDisplay> _coinDoublerPrice;
    Ref<EndRunPromotionWidgetCollection> _promotionWidgets;
    Ref<EndRunSingleProductPromoWidget> _promotionWidget;
    PurchaseFlowController _purchaseFlow;
    Shared<ProductData> _coinDoublerProduct;
    int _dailyVideoEndRunCap = 0;
    bool _buying = false;
};

}  // namespace Brantel::Vovezur
