/*
 * Shows one ad meter as a shop card and keeps it in step with the watched count. BuildElement
 * takes the meter and its target, then hooks the card to the placements manager and to its button.
 * After that, progress events and claims run through RefreshWidget, which reads the count anew and
 * updates the bar, the text, the panels and the notification node. _currentAdWatched and
 * _requiredAdWatched are the shared state: IsClaimable compares them to choose the text, the panel
 * and what a press does.
 */
#include "ads/screens/ad_meter_shop_widget.h"

#include "ads/placements/ad_placements_data.h"
#include "ads/placements/ad_placements_manager.h"
#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/rewards/reward_with_fallback.h"
#include "meta/rewards/widgets/loot_box_content_popup.h"
#include "meta/shop/shop_data.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/progress/simple_progress_bar.h"

namespace Brantel::Vovezur {

DESCRIBE(AdMeterShopWidget) {
    FIELD(_mainButton);
    FIELD(_progressBar);
    FIELD(_progressBarText);
    FIELD(_claimablePanel);
    FIELD(_progressionPanel);
    FIELD(_descriptionText);
    FIELD(_claimStateDescription);
    FIELD(_notificationNode, OptionalReference());
    METHOD(OnClickMainButton);
}

bool AdMeterShopWidget::ShouldShowWidget(const ShopWidgetData& data) {
    const Shared<AdMeterData> meter = data.AdMeterData();
    return meter && meter->IsActive;
}

std::string AdMeterShopWidget::GetBreadcrumbNotificationPath(const ShopWidgetData& /*data*/) const {
    return InGameNotificationsHelper::AdMeterClaimNotification();
}

void AdMeterShopWidget::BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                                     UpdateLayoutCallback onUpdateLayout) {
    // The meter has to be read first, because the base call below gives the data pointer away by
    // move. Without a meter the target is 0 and UpdateProgression returns early.
    _adMeterData = data ? data->AdMeterData() : nullptr;
    _requiredAdWatched = _adMeterData ? _adMeterData->AdsRequired : 0;
    ShopWidget::BuildElement(std::move(data), parentSlot, std::move(onUpdateLayout));
    for (const Ref<BaseLocalized>& text : {_descriptionText, _claimStateDescription}) {
        // Given as a function, not a finished string: it reads _requiredAdWatched each time it
        // runs.
        if (text) text->SetText([this] { return GetDescriptionText(); });
    }
    UpdateProgression();
    // Building the same card again must not stack handlers. With two on the button, one press
    // would claim and then, the meter being emptied, open the info popup as well.
    AppManagers::AdPlacements().OnAdMeterProgressUpdated.RemoveAll(this);
    AppManagers::AdPlacements().OnAdMeterProgressUpdated.Add(this, &AdMeterShopWidget::OnAdPlacementModelUpdated);
    _mainButton->OnClick.RemoveAll(this);
    _mainButton->OnClick.Add(this, &AdMeterShopWidget::OnClickMainButton);
}

// The id is ignored, so progress on another meter also redraws this card; the count is still read
// for its own meter.
void AdMeterShopWidget::OnAdPlacementModelUpdated(const std::string& /*meterId*/) {
    RefreshWidget();
}

void AdMeterShopWidget::RefreshWidget() {
    UpdateProgression();
    UpdateInGameNotification();
}

void AdMeterShopWidget::UpdateInGameNotification() {
    if (!_notificationNode) return;
    const bool active = IsActiveNotification();
    _notificationNode->GetObject().SetActive(active);
    // A true result from IsActiveNotification also means _shopWidgetData is set, which the
    // dereference below relies on.
    if (active) {
        _notificationNode->SetPath(GetBreadcrumbNotificationPath(*_shopWidgetData));
        _notificationNode->CheckForNotifications();
    }
}

bool AdMeterShopWidget::IsActiveNotification() const {
    if (!_shopWidgetData) return false;
    const std::string path = GetBreadcrumbNotificationPath(*_shopWidgetData);
    return !path.empty() && InGameNotifications().HasNotifications(path);
}

void AdMeterShopWidget::UpdateProgression() {
    if (!_adMeterData) return;
    // Must come before SetProgress and SetState, since both judge by this field.
    _currentAdWatched = AppManagers::AdPlacements().GetCurrentMeter(*_adMeterData);
    SetProgress();
    SetState();
}

void AdMeterShopWidget::SetProgress() {
    // A meter that asks for no ads would divide by zero, and a bar filled to NaN or infinity draws nothing sane.
    const float progress =
        _requiredAdWatched > 0 ? static_cast<float>(_currentAdWatched) / static_cast<float>(_requiredAdWatched) : 0.0f;
    // With 3 ads watched of 5 the bar gets 0.6.
    _progressBar->SetValue(progress);
    if (IsClaimable()) {
        _progressBarText->SetText([] { return Translate(AdMeterRewardUnlockedLocalizationKey); });
    } else {
        // Both counts are captured by value, so the text stays at its pair, such as "3 / 5", until
        // the next SetProgress.
        _progressBarText->SetText([current = _currentAdWatched, required = _requiredAdWatched] {
            return Format("{0} / {1}", current, required);
        });
    }
}

void AdMeterShopWidget::SetState() {
    const bool claimable = IsClaimable();
    // The panels are touched only when the answer changes. _isClaimable starts as false, so a card
    // whose meter is not full at first keeps the panel states that the scene gave it.
    if (_isClaimable == claimable) return;
    _isClaimable = claimable;
    _claimablePanel->SetActive(claimable);
    _progressionPanel->SetActive(!claimable);
}

bool AdMeterShopWidget::IsClaimable() const {
    return _adMeterData && _currentAdWatched >= _requiredAdWatched;
}

void AdMeterShopWidget::OnClickMainButton() {
    IsClaimable() ? ClaimAdMeterReward() : OpenInfoPopup();
}

void AdMeterShopWidget::ClaimAdMeterReward() {
    // Reached only through IsClaimable, which has already ruled out a missing meter. The refresh
    // after it reads the count that the claim left behind.
    AppManagers::AdPlacements().ClaimAdMeterRewards(_adMeterData->Id);
    RefreshWidget();
}

void AdMeterShopWidget::OpenInfoPopup() {
    auto state = MakeShared<RewardListPopupState>();
    state->Description = GetDescriptionText();
    for (const Shared<RewardWithFallback>& reward : _adMeterData->Rewards) {
        state->RewardItems.push_back(reward->Reward);
    }
    NavigationManager::Instance().QueueNavigation(RewardListPopupState::ViewId, state);
}

std::string AdMeterShopWidget::GetDescriptionText() const {
    // The number is formatted by the localization manager first and then put in place of "{0}" in
    // the translated text.
    return Strings::Replace(Translate(AdMeterDescriptionLocalizationKey), "{0}",
                            AppManagers::Localization().FormatNumber(_requiredAdWatched));
}

void AdMeterShopWidget::OnDestroyed() {
    // The placements manager may already be gone at shutdown, hence the test. While it lives, it
    // must not keep a handler to a destroyed card.
    if (AppManagers::HasInstance()) AppManagers::AdPlacements().OnAdMeterProgressUpdated.RemoveAll(this);
    if (_mainButton) _mainButton->OnClick.RemoveAll(this);
    ShopWidget::OnDestroyed();
}

}  // namespace Brantel::Vovezur
