#pragma once

#include <functional>
#include <vector>

#include "meta/shop/purchase_flow_controller.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class ImageLoader;
class PromotionColorSchemaReceiver;
class SimpleButton;
class ThumbnailsElasticRowWidget;
struct BasePromotionDisplayData;
struct PromotionData;
struct ScheduledPromotionData;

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
class EndRunPromotionWidgetCollection final : public Component {
public:
    /// Replaces what the root holds with a fresh widget for the entry's promotion; null when it has no end-of-run
    /// display or no template fits.
    Ref<EndRunSingleProductPromoWidget> ShowPromotion(Transform& root, const Shared<ScheduledPromotionData>& entry,
                                                      std::function<void()> purchaseCallback) const;

private:
    DESCRIBED(EndRunPromotionWidgetCollection);

    std::vector<Ref<EndRunSingleProductPromoWidget>> _templates;
};

/// The promotion part of the end-of-run banner: the running promotion of the highest priority that has an end-of-run
/// display and something not yet owned, shown in a fresh widget of its kind.
class EndRunPromotionBanner final : public Component {
public:
    /// Shows the promotion again, as after a purchase made through it.
    void Refresh();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DESCRIBED(EndRunPromotionBanner);

    void Dismiss();

    Ref<EndRunPromotionWidgetCollection> _widgets;
    Ref<Transform> _promotionRoot;
    Ref<EndRunSingleProductPromoWidget> _shown;
};

}  // namespace Brantel::Vovezur
