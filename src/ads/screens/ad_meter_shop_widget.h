#pragma once

#include <string>

#include "meta/shop/screens/shop_widget.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class BreadcrumbNotificationNode;
class SimpleButton;
class SimpleProgressBar;
struct AdMeterData;

/// The shop's card of an ad meter: a bar that fills with the rewarded videos that count for it, "{0} / {1}" on it.
/// Pressed while filling, it lists the meter's rewards; once full it claims them, which empties it.
class AdMeterShopWidget final : public ShopWidget {
public:
    static constexpr std::string_view AdMeterDescriptionLocalizationKey = "ui.adMeter.description";
    static constexpr std::string_view AdMeterRewardUnlockedLocalizationKey = "ui.adMeter.rewardUnlocked";

    /// The data names a meter that is active.
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    std::string GetBreadcrumbNotificationPath(const ShopWidgetData& data) const override;
    void BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                      UpdateLayoutCallback onUpdateLayout) override;
    void RefreshWidget() override;
    void OnClickMainButton();
    bool IsClaimable() const;
    int CurrentAdWatched() const { return _currentAdWatched; }

protected:
    void OnDestroyed() override;

private:
    DESCRIBED(AdMeterShopWidget);

    void OnAdPlacementModelUpdated(const std::string& meterId);
    void UpdateInGameNotification();
    /// Unseen ad-meter reward notifications wait under the widget's path.
    bool IsActiveNotification() const;
    void UpdateProgression();
    void SetProgress();
    void SetState();
    void ClaimAdMeterReward();
    void OpenInfoPopup();
    std::string GetDescriptionText() const;

    Ref<SimpleButton> _mainButton;
    Ref<SimpleProgressBar> _progressBar;
    Ref<BaseLocalized> _progressBarText;
    Ref<SceneObject> _claimablePanel;
    Ref<SceneObject> _progressionPanel;
    Ref<BaseLocalized> _descriptionText;
    Ref<BaseLocalized> _claimStateDescription;
    Ref<BreadcrumbNotificationNode> _notificationNode;
    Shared<AdMeterData> _adMeterData;
    int _currentAdWatched = 0;
    int _requiredAdWatched = 0;
    bool _isClaimable = false;
};

}  // namespace Brantel::Vovezur
