/*
 * Fills the lower banner at the end of a run with one offer out of four and builds the promotion
 * widget when a promotion is that offer. Enabling the banner loads the coin doubler product and
 * the video cap, then Refresh tries the video, the promotion, the shop link for an owner and the
 * coin doubler in turn. Video results and a successful coin doubler purchase lead back to Refresh,
 * which first calls Dismiss to drop the listeners and widget of the former offer. For a promotion,
 * the collection picks a template by type, instantiates it under the banner's root and hands it
 * the data to draw.
 */
#include "meta/shop/promotions/screens/end_run_promotion_widget.h"

#include "ads/placements/ad_placement_options_id.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/rewarded_ad_watching_control.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_network.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/rewards/thumbnails/thumbnail_layouts.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "meta/shop/promotions/screens/promotion_color_schema_receiver.h"
#include "meta/shop/shop_manager.h"
#include "meta/widgets/price_display.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/base/type.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

// _button is the one reference here without OptionalReference: Refresh and RemoveListeners use it
// with no null test, whereas the optional ones are tested before use.
DESCRIBE(EndRunSingleProductPromoWidget) {
    FIELD(_headlineText, OptionalReference());
    FIELD(_button);
    FIELD(_badgeRoot, OptionalReference());
    FIELD(_badgeText, OptionalReference());
    FIELD(_promoImageLoader, OptionalReference());
    FIELD(_thumbnailsElasticRowWidget, OptionalReference());
    FIELD(_colorSchemaReceiver, OptionalReference());
}

DESCRIBE(EndRunPromotionBannerMapping) {
    FIELD(type);
    FIELD(widgetPrefab);
}

std::string EndRunPromotionBannerMapping::ID() const {
    return std::string(EnumName(type));
}

DESCRIBE(EndRunPromotionWidgetCollection) {
    FIELD(_templates);
}

// OpenShop and BuyCoinDoubler are registered by name beside the fields, so renaming either has to
// be carried into this list.
DESCRIBE(EndRunBanner) {
    FIELD(_adsBanner);
    FIELD(_coinDoublerBanner);
    FIELD(_goToShopBanner);
    FIELD(_dailyVideoControl);
    FIELD(_promotionBannerRoot);
    FIELD(_coinDoublerPrice, OptionalReference());
    FIELD(_promotionWidgets);
    METHOD(OpenShop);
    METHOD(BuyCoinDoubler);
}

void EndRunSingleProductPromoWidget::SetData(Shared<BasePromotionDisplayData> displayData,
                                             Shared<ScheduledPromotionData> scheduledPromotionData,
                                             std::function<void()> purchaseCallback) {
    _scheduledPromotionData = std::move(scheduledPromotionData);
    _displayData = std::move(displayData);
    _purchaseCallback = std::move(purchaseCallback);
    // Reads the member because the parameter has been moved from. A null entry gives null _data,
    // and Refresh then returns without drawing.
    _data = _scheduledPromotionData ? _scheduledPromotionData->PromotionData : nullptr;
    Refresh();
}

void EndRunSingleProductPromoWidget::Refresh() {
    // The helpers below dereference _displayData and _data without testing them again, so this
    // check has to stay ahead of them.
    if (!_displayData || !_data) return;
    const Shared<SharedPromotionDisplayData>& shared = _displayData->SharedDisplayData;
    if (_headlineText && shared) _headlineText->SetKey(shared->HeadlineTextKey);
    if (_promoImageLoader && !_displayData->BackgroundImageId.empty()) {
        _promoImageLoader->Request(_displayData->BackgroundImageId);
    }
    RefreshBadge();
    // Clearing before adding leaves one handler however often Refresh runs; otherwise one tap
    // could start the action several times.
    _button->RemoveAllListeners();
    _button->OnClick.Add(this, &EndRunSingleProductPromoWidget::HandleClickActionButton);
    ApplyColorSchema();
    UpdateThumbnails();
}

void EndRunSingleProductPromoWidget::RefreshBadge() {
    if (!_badgeRoot) return;
    // An amount of 0 or less hides the whole badge; from 1 upwards the amount is formatted into
    // the text.
    if (_data->AdvertisedAddedValueAmount < 1) {
        _badgeRoot->SetActive(false);
        return;
    }
    const Shared<SharedPromotionDisplayData>& shared = _displayData->SharedDisplayData;
    if (!_badgeText || !shared || shared->AddedValueTextKey.empty()) return;
    const std::string key = shared->AddedValueTextKey;
    const int amount = _data->AdvertisedAddedValueAmount;
    // The lambda holds its own copies of key and amount, so it stays valid whenever the label runs
    // it, even after SetData has replaced the promotion.
    _badgeText->SetText([key, amount] { return AppManagers::Localization().FormatString(key, amount); });
}

void EndRunSingleProductPromoWidget::ApplyColorSchema() {
    if (!_colorSchemaReceiver) {
        AppLegacyLoggers::Instance().UI.Warning(
            "[BasePromotionShopWidget] Missing reference for the ColorSchemaReceiver. Please, check the widget and fix "
            "the null ref in case you want to apply color schemas!");
        return;
    }
    const Shared<SharedPromotionDisplayData>& shared = _displayData->SharedDisplayData;
    _colorSchemaReceiver->ApplySchema(shared ? shared->ColorSchema : std::string());
}

void EndRunSingleProductPromoWidget::UpdateThumbnails() {
    if (!_thumbnailsElasticRowWidget) {
        AppLegacyLoggers::Instance().UI.Warning("Missing reference to _thumbnailsElasticRowWidget for promotion " +
                                                (_scheduledPromotionData ? _scheduledPromotionData->ID : ""));
        return;
    }
    if (PromotionsHelper::ShouldShowThumbnails(*_data)) {
        // The row is filled only when the helper agrees; otherwise it stays as the template has
        // it.
        _thumbnailsElasticRowWidget->SetData(_data->GetConsumablesFromPromoBundle());
    }
}

void EndRunSingleProductPromoWidget::HandleClickActionButton() {
    if (_displayData) {
        PromotionsHelper::PerformAction(&_purchaseFlowController, *_displayData, _scheduledPromotionData, false);
    }
}

void EndRunSingleProductPromoWidget::RemoveListeners() {
    _button->OnClick.RemoveAll(this);
}

void EndRunSingleProductPromoWidget::Cleanup() {
    if (_thumbnailsElasticRowWidget) _thumbnailsElasticRowWidget->Cleanup();
}

Ref<EndRunSingleProductPromoWidget> EndRunPromotionWidgetCollection::ShowPromotion(
    Transform& root, const Shared<ScheduledPromotionData>& entry, std::function<void()> purchaseCallback) const {
    // Emptied before the entry is checked, so a null return also leaves the root without the
    // previous widget.
    root.GetObject().DestroyChildren();
    if (!entry || !entry->PromotionData || !entry->PromotionData->EndRunBannerDisplayData) return nullptr;
    const PromotionEndRunBannerWidgetType type =
        PromotionsHelper::GetEndRunBannerTypeByPromotionProduct(*entry->PromotionData);
    const std::string kind = std::string(EnumName(type));
    Ref<EndRunSingleProductPromoWidget> chosen;
    for (const EndRunPromotionBannerMapping& mapping : _templates) {
        // The first usable mapping of the type wins over later duplicates. One without a prefab is
        // passed over as if it were not listed, which can lead to the fallback below.
        if (mapping.type == type && mapping.widgetPrefab) {
            chosen = mapping.widgetPrefab;
            break;
        }
    }
    // A kind with no template of its own still shows the promotion, in the first template's look.
    if (!chosen) {
        AppLegacyLoggers::Instance().UI.WarningFormat("[EndRunBanner] Invalid PromotionEndRunBannerWidgetType {0}",
                                                      kind);
        // The fallback looks at the first template only: if that has no prefab, nothing is shown
        // even when a later one does.
        if (_templates.empty() || !_templates.front().widgetPrefab) return nullptr;
        chosen = _templates.front().widgetPrefab;
    }
    const Ref<EndRunSingleProductPromoWidget> shown = Instantiate(chosen, &root.GetObject());
    // Activates the copy explicitly, so it appears even if the template is kept inactive.
    shown->GetObject().SetActive(true);
    shown->SetData(entry->PromotionData->EndRunBannerDisplayData, entry, std::move(purchaseCallback));
    return shown;
}

// The lower banner.

void EndRunBanner::OnEnabled() {
    Initialize(true);
}

void EndRunBanner::OnDisabled() {
    Dismiss();
}

void EndRunBanner::OnDestroyed() {
    Dismiss();
}

void EndRunBanner::Initialize(bool doRefresh) {
    // The shop link stands in until Refresh chooses, and remains when doRefresh is false. The
    // product and the cap are loaded before Refresh because its choices read both.
    ShowOnly(_goToShopBanner);
    _coinDoublerProduct = AppManagers::Shop().GetCoinDoublerProduct();
    _dailyVideoEndRunCap = AppManagers::AdPlacements().GetDailyVideoEndRunCap();
    if (doRefresh) Refresh();
}

void EndRunBanner::ShowOnly(const Ref<SceneObject>& shown) {
    // Switches every banner in one pass, so turning one on turns the others off. The match is by
    // object identity: a shown that is none of the four, or null, leaves all of them off.
    for (const Ref<SceneObject>& banner :
         {_adsBanner, _coinDoublerBanner, _goToShopBanner, Ref<SceneObject>(&_promotionBannerRoot->GetObject())}) {
        if (banner) banner->SetActive(banner == shown);
    }
}

bool EndRunBanner::ShouldShowAds() const {
    // Lack of a network rules out the video only while the OfflineAds feature is off; with it on,
    // the caps alone decide.
    if (!FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::OfflineAds) && !AppCore::Network().IsAvailable()) {
        return false;
    }
    if (!DailyVideoAvailable()) return false;
    // A cap below 1 means no limit for this banner. With a cap of 2, the video is offered at 0 and
    // 1 session views and no longer at 2.
    return _dailyVideoEndRunCap < 1 ||
           AppManagers::AdPlacements().GetSessionViews(EndRunAdPlacementID) < _dailyVideoEndRunCap;
}

bool EndRunBanner::DailyVideoAvailable() const {
    return !AppManagers::AdPlacements().IsAdPlacementCapped(AdPlacementOptionsId::DailyVideo);
}

void EndRunBanner::IncreaseAdVisualizations() {
    AppManagers::AdPlacements().AddSessionVisualization(EndRunAdPlacementID);
}

void EndRunBanner::ForceVisualFallback() {
    ShowOnly(_goToShopBanner);
}

void EndRunBanner::Refresh() {
    // Runs before any choice, so ShowDailyVideo never adds its listeners on top of those from an
    // earlier refresh.
    Dismiss();
    if (ShouldShowAds()) return ShowDailyVideo();
    if (ShowPromotion()) return;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    // Without a current profile, ownership can't be established, and the coin doubler is offered.
    if (profile && profile->Upgrades->HasModifierFor(UpgradesModel::kDoubleCoins)) return ShowOnly(_goToShopBanner);
    ShowCoinDoublerOffer();
}

void EndRunBanner::ShowDailyVideo() {
    ShowOnly(_adsBanner);
    _dailyVideoControl->Initialize(AppManagers::AdPlacements().GetAdPlacementData(AdPlacementOptionsId::DailyVideo));
    _dailyVideoControl->SetVisualsActive(true);
    _dailyVideoControl->OnAdWatchedSuccess.Add(this, &EndRunBanner::OnDailyVideoWatched);
    _dailyVideoControl->OnAdWatchedFailed.Add(this, &EndRunBanner::OnDailyVideoFailed);
}

void EndRunBanner::OnDailyVideoWatched(const Shared<RewardItemData>& /*reward*/) {
    // Counted before Refresh because ShouldShowAds reads the count: with a cap of 1 it goes from 0
    // to 1 here, and the refresh moves on to the promotion.
    IncreaseAdVisualizations();
    Refresh();
}

void EndRunBanner::OnDailyVideoFailed() {
    // A failed video isn't counted against the cap, so the same offer may come up again.
    Refresh();
}

bool EndRunBanner::ShowPromotion() {
    ShopManager& shop = AppManagers::Shop();
    const Shared<ScheduledPromotionData> entry = shop.GetActivePromotionByDisplayType(DisplayInfoType::EndRunBanner);
    // One whose products are all the player's already would offer a purchase that can give nothing more.
    if (!entry || shop.ArePromotionProductsOwned(*entry)) return false;
    _promotionWidget = _promotionWidgets->ShowPromotion(*_promotionBannerRoot, entry, [this] { Refresh(); });
    if (!_promotionWidget) return false;
    // Switched on only once a widget exists. On the false returns the banners are left alone, and
    // Refresh goes on to the next choice.
    ShowOnly(&_promotionBannerRoot->GetObject());
    return true;
}

void EndRunBanner::ShowCoinDoublerOffer() {
    // With no product loaded by Initialize there is nothing to sell, so the shop link takes the
    // place of the offer.
    if (!_coinDoublerProduct) return ShowOnly(_goToShopBanner);
    ShowOnly(_coinDoublerBanner);
    if (_coinDoublerPrice && _coinDoublerProduct->Cost) _coinDoublerPrice->SetPrice(*_coinDoublerProduct->Cost);
}

void EndRunBanner::BuyCoinDoubler() {
    // _buying drops further taps while a purchase is waiting for its result.
    if (_buying || !_coinDoublerProduct) return;
    PurchaseCoinDoubler();
}

Task<> EndRunBanner::PurchaseCoinDoubler() {
    _buying = true;
    const PurchaseEventData result = co_await _purchaseFlow.DoPurchase(_coinDoublerProduct, false);
    // Released before the outcome is handled, so a later tap can buy again. Success runs the whole
    // choice anew, where a video or promotion still comes first; any other result goes straight to
    // the shop link.
    _buying = false;
    // Bought, it is the shop's way in that shows now.
    result.IsSuccess() ? Refresh() : ForceVisualFallback();
}

void EndRunBanner::OpenShop() {
    GameShortcut::Open(ShortcutLocation::Shop);
}

void EndRunBanner::Dismiss() {
    // May run repeatedly, since Refresh, OnDisabled and OnDestroyed all come here: the listeners
    // are removed by owner, and _promotionWidget is null after the first pass. The widget's object
    // itself stays under the root until the collection next empties it.
    if (_dailyVideoControl) {
        _dailyVideoControl->OnAdWatchedSuccess.RemoveAll(this);
        _dailyVideoControl->OnAdWatchedFailed.RemoveAll(this);
        _dailyVideoControl->Dismiss();
    }
    if (_promotionWidget) {
        _promotionWidget->RemoveListeners();
        _promotionWidget->Cleanup();
    }
    _promotionWidget = nullptr;
}

}  // namespace Brantel::Vovezur
