/*
 * Gathers what the season popups show, opens them and handles the season-over claim. For a
 * finished season, BuildStateInfo collects the city, the event coin balance and its worth in
 * coins; SeasonOverPopup lists them, and Claim runs the info's OnClaim, which exchanges the coins
 * and goes back. The event coin's icon arrives separately through an asynchronous load, which
 * PrepareHide clears. The season-start opening instead takes the token and end time from the
 * current season.
 */
#include "meta/events/season_hunt/screens/season_popups.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/events/hunts/hunt_data.h"
#include "meta/events/season_hunt/season_hunt_data.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/events/world_tour/welcome_city_popup_slice.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/widgets/currency_reward_container.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "meta/shop/wallet/wallet_model.h"
#include "meta/widgets/currency_image.h"
#include "meta/widgets/price_display.h"
#include "platform/assets/asset.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/graphics/image.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/cities/city_data.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/automatic/external_popups.h"
#include "ui/popups/automatic/popup_kind.h"
#include "ui/seen/ui_seen_model.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

// The name is given as a function and looks the city up at each call, while the icon is requested
// once, for the city featured at this moment.
void ShowFeaturedCity(BaseLocalized& name, const Ref<ImageLoader>& icon) {
    name.SetText([] {
        const Shared<CityEntry> city = AppManagers::Cities().GetFeaturedOrBuiltInCity();
        return city ? LocalizationHelper::GetCityName(*city) : std::string();
    });
    CitiesManager& cities = AppManagers::Cities();
    if (icon) {
        if (const Shared<CityEntry> city = cities.GetFeaturedOrBuiltInCity()) icon->Request(cities.GetCityIcon(city));
    }
}

DESCRIBE(SeasonOverPopup) {
    FIELD(_cityImageLoader, OptionalReference());
    FIELD(_coinsPriceDisplay);
    FIELD(_rewardContainer);
    FIELD(_rewardTemplate);
    FIELD(_claimButton);
    FIELD(_rewardFlyOutOrigin);
    METHOD(Claim);
}

// Without a previous season, or with an empty visuals id, the default look is used, which gives
// "icon_event_coin_purple".
std::string SeasonOverPopup::EventCoinIconAddress() {
    const Shared<SeasonHuntData> previous = AppManagers::SeasonHunt().GetPreviousSeasonData();
    const std::string visuals =
        previous && !previous->CurrencyVisualsId.empty() ? previous->CurrencyVisualsId : DefaultCurrencyVisuals;
    return Format(IconAddressFormat, visuals);
}

void SeasonOverPopup::OnPrepare(UIPopupSeasonOverStateInfo& info) {
    // A view that is opened again would still be marked as claimed from last time, and Claim would
    // do nothing.
    _claimed = false;
    if (_cityImageLoader && !info.IconId.empty()) _cityImageLoader->Request(info.IconId);
    // A view kept between openings would otherwise list the coins again beside those of its last opening.
    for (const Ref<BaseRewardWidget>& widget : _rewards) {
        widget->GetObject().Destroy();
    }
    _rewards.clear();
    for (const Shared<RewardItemData>& reward : info.RewardsItemData) {
        const Ref<BaseRewardWidget> widget = Instantiate(_rewardTemplate, &_rewardContainer->GetObject());
        widget->GetObject().SetActive(true);
        widget->GetTransform().SetLocalScale({1, 1, 1});
        widget->SetData(reward);
        _rewards.push_back(widget);
        // A null entry still gets a widget, so the ID is read only after the check. Of the
        // rewards, just the event coins take their picture from the season.
        if (reward && reward->ID == RewardsManager::EventCoinsId) RequestEventCoinIcon(widget);
    }
    if (info.ConvertedReward) {
        _coinsPriceDisplay->SetPrice(Currency(CurrencyType::Coins, info.ConvertedReward->Value));
    }
    // Added at each opening and removed in PrepareHide; without that pair a reused view would
    // gather one handler for each opening.
    _claimButton->OnClick.Add(this, &SeasonOverPopup::Claim);
}

void SeasonOverPopup::RequestEventCoinIcon(const Ref<BaseRewardWidget>& widget) {
    // The coins look as the season that they came from had them, in place of the currency's own art.
    const auto* modular = dynamic_cast<ModularRewardWidget*>(widget.Get());
    const Ref<CurrencyRewardContainer> container =
        modular ? modular->CurrentContainer().As<CurrencyRewardContainer>() : nullptr;
    if (!container || !container->CurrencyImage()) return;
    _eventCoinContainer = container;
    // Hidden until OnEventCoinIconLoaded activates it, so that the currency's own art does not
    // show while the icon loads.
    container->CurrencyImage()->GetObject().SetActive(false);
    // The loader is kept between openings, so its handlers are added once; later openings only
    // replace the request.
    if (!_eventCoinIconLoader) {
        _eventCoinIconLoader = std::make_unique<AbstractAssetLoader<Sprite>>(this);
        _eventCoinIconLoader->OnRequestSuccess.Add(this, &SeasonOverPopup::OnEventCoinIconLoaded);
        _eventCoinIconLoader->OnRequestError.Add(this, &SeasonOverPopup::OnEventCoinIconFailed);
    }
    _eventCoinIconLoader->ClearRequest();
    _eventCoinIconLoader->Request(EventCoinIconAddress());
}

void SeasonOverPopup::OnEventCoinIconLoaded(Shared<Sprite> sprite) {
    // PrepareHide drops the container, so an icon that comes after the popup has closed is
    // ignored.
    if (!_eventCoinContainer || !sprite) return;
    _eventCoinContainer->SetCurrencyImage(std::move(sprite));
    _eventCoinContainer->CurrencyImage()->GetObject().SetActive(true);
}

void SeasonOverPopup::OnEventCoinIconFailed() {
    AppLegacyLoggers::Instance().UI.Error("Failed to load visuals with ids: " + EventCoinIconAddress() + " (Icon) ");
}

void SeasonOverPopup::Claim() {
    // A second press while the popup closes would go back a second time, closing the view beneath it too, after an
    // exchange of no coins.
    if (!_stateInfo || std::exchange(_claimed, true)) return;
    if (_stateInfo->OnClaim) _stateInfo->OnClaim(_rewardFlyOutOrigin);
}

void SeasonOverPopup::PrepareHide() {
    ComposedPopupSliceOf::PrepareHide();
    _claimButton->OnClick.RemoveAll(this);
    if (_eventCoinIconLoader) _eventCoinIconLoader->ClearRequest();
    _eventCoinContainer = nullptr;
}

void PopupOpeningSeasonStart::Open(const PopupEntry& entry) {
    SeasonHuntManager& seasons = AppManagers::SeasonHunt();
    const Shared<SeasonHunt>& season = seasons.CurrentSeasonHunt();
    // The token and the end of the season come from the current season: without one, or without its data, they would
    // follow a null.
    if (!season || !season->Data) return;
    auto info = MakeShared<WelcomeCityPopupStateInfo>();
    info->city = AppManagers::Cities().GetFeaturedOrBuiltInCity();
    info->tokenVisualsId = season->TokenId();
    info->endSeasonTime = season->TimeSlot.EndTime;
    QueueNavigation(entry.ViewConfig, {info});
}

// Null also when no city is found for the previous season's time slot, and Open then shows
// nothing. A balance of 0 is not turned away here.
Shared<UIPopupSeasonOverStateInfo> PopupOpeningSeasonOver::BuildStateInfo() {
    SeasonHuntManager& seasons = AppManagers::SeasonHunt();
    const Shared<SeasonHuntData> previous = seasons.GetPreviousSeasonData();
    if (!previous) return nullptr;
    CitiesManager& cities = AppManagers::Cities();
    // The city is the one of the previous season's slot, not the one featured now, since the popup
    // looks back.
    const Shared<CityEntry> city = cities.GetFeaturedCity(previous->TimeSlotId);
    if (!city) return nullptr;
    const int balance = AppManagers::Profiles().Current()->Wallet->GetCurrency(CurrencyType::EventCoins);
    const Shared<HuntData>& hunts = GameDataManager::Instance().Hunts();
    // The configured rate turns the balance into coins; without a hunt configuration the popup
    // shows 0 coins.
    const int coins = hunts && hunts->SeasonHuntConfiguration
                          ? hunts->SeasonHuntConfiguration->EventCoinsToCoins.Convert(static_cast<float>(balance))
                          : 0;
    const LocalizationManager& localization = AppManagers::Localization();
    auto info = MakeShared<UIPopupSeasonOverStateInfo>();
    info->HeaderText = localization.GetString("ui.seasonPopup.seasonOver");
    info->ContentText = localization.GetString("ui.eventCoins.leftOverCoins");
    info->EventCoinsBalance = balance;
    info->ConvertedReward = RewardItemData::Create(RewardType::Currency, RewardsManager::CoinsId, coins);
    info->IconId = cities.GetCityIcon(city);
    info->RewardsItemData = {RewardItemData::Create(RewardType::Currency, RewardsManager::EventCoinsId, balance)};
    // The exchange gets only the point that the coins fly from: the balance and coins in the info
    // are for display and are not passed on. The function captures nothing, so it does not depend
    // on the locals here when it is called later.
    info->OnClaim = [](Ref<Transform> origin) {
        AppManagers::SeasonHunt().ExchangeEventCoins(std::move(origin));
        NavigationManager::Instance().GoBack();
    };
    return info;
}

void PopupOpeningSeasonOver::Open(const PopupEntry& entry) {
    const Shared<UIPopupSeasonOverStateInfo> info = BuildStateInfo();
    if (!info) return;
    // With the view's defaults, and over the view that is shown, unlike the other openings. An entry that names no view
    // would queue the empty id, whose load fails into the error dialog; the season's own view stands in.
    const Shared<NavigationContext> context = NavigationContext::Build(
        entry.ViewConfig.empty() ? std::string_view(ViewId) : std::string_view(entry.ViewConfig), info);
    // Marks the context as opened automatically, so that the marker travels with the navigation
    // beside the popup's own info.
    if (_isAutomatic) context->Set(AutomaticallyOpenedStateInfo::Instance());
    NavigationManager::Instance().QueueNavigation(context);
}

namespace {

// A link to the season hunt opens its screen.
class PopupOpeningExternalSeasonHunt final : public PopupOpeningExternal {
public:
    using PopupOpeningExternal::PopupOpeningExternal;

private:
    // Neither the entry nor the link's data is read, so every such request leads to the same
    // screen.
    void OpenRequest(const PopupEntry& /*entry*/, const std::string& /*data*/) override {
        OpenShortcut(ShortcutLocation::SeasonHunt);
    }
};

const PopupKind<PopupOpeningSeasonStart> kSeasonStartedPopup(PopupType::SeasonStarted);
const PopupKind<PopupOpeningSeasonOver> kSeasonOverPopup(PopupType::SeasonOver);
const PopupKind<PopupOpeningExternalSeasonHunt, CustomPopupRequirementExternalPopupRequest> kSeasonHuntRequest(
    PopupType::External_Request_SeasonHunt, "season_hunt_view");

}  // namespace

}  // namespace Brantel::Vovezur
