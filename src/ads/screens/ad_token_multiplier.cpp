/*
 * Offers a season token multiplier for a rewarded video, as a button and the popup it opens. The
 * button works out its visibility again through RefreshUI whenever upgrades, the season or a
 * finished ad may have changed the answer. A press only queues navigation to the view named in the
 * game data; the popup slice fills in the duration and gives the reward once the video has been
 * watched. Upgrade and season events are heard from creation to destruction, while clicks and
 * finished ads are heard only while the button is enabled.
 */
#include "ads/screens/ad_token_multiplier.h"

#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/ads_button_widget.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_network.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "meta/events/season_hunt/screens/multiplier_upgrade_screens.h"
#include "meta/events/season_hunt/screens/season_hunt_token_image_loader.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/upgrades/upgrades_meta_helper.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/shop/products/product_data_collection.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(AdTokenMultiplierButtonWidget) {
    FIELD(_button);
    FIELD(_tokenLoader, OptionalReference());
    FIELD(_multiplierWidget, OptionalReference());
    METHOD(OnButtonClicked);
}

DESCRIBE(AdTokenMultiplierPopupSlice) {
    FIELD(_durationTimeField);
    FIELD(_tokenLoader, OptionalReference());
    FIELD(_multiplierWidget, OptionalReference());
}

namespace {

// A season object alone is not enough: it must carry its data and be neither complete nor expired.
// The null test comes first because the others go through the pointer.
bool IsSeasonRunning() {
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    return season && season->Data && !season->IsComplete() && !season->IsExpired();
}

// May be null, so both callers test it before they reach for the upgrades.
Shared<ProfileModel> Profile() {
    return AppManagers::Profiles().Current();
}

}  // namespace

// The button.

bool AdTokenMultiplierButtonWidget::ShouldShow() {
    if (!FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::AdTokenBooster)) return false;
    // A network is asked for only when the offline ads toggle is off; with it on, the offer stays
    // up without a connection.
    if (!FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::OfflineAds) && !AppCore::Network().IsAvailable()) {
        return false;
    }
    if (AppManagers::AdPlacements().IsAdPlacementCapped(std::string_view(PlacementId))) return false;
    if (!IsSeasonRunning()) return false;
    const Shared<ProfileModel> profile = Profile();
    // No profile means no offer, as there are no upgrades to look through.
    return profile && !profile->Upgrades->HasModifierFor(ModifierSubType::SeasonToken,
                                                         UpgradesMetaHelper::LowTokenMultiplierUpgradeId);
}

void AdTokenMultiplierButtonWidget::OnCreated() {
    const Shared<ProfileModel> profile = Profile();
    if (profile) {
        // The model is kept so that OnDestroyed unsubscribes from the very object subscribed to
        // here, even if the current profile is another one by then.
        _upgrades = profile->Upgrades;
        _upgrades->OnUpgradesChanged.Add(this, &AdTokenMultiplierButtonWidget::RefreshUI);
    }
    AppManagers::SeasonHunt().OnSeasonHuntRefreshed.Add(this, &AdTokenMultiplierButtonWidget::RefreshUI);
    RefreshUI();
}

void AdTokenMultiplierButtonWidget::OnDestroyed() {
    if (_upgrades) _upgrades->OnUpgradesChanged.RemoveAll(this);
    AppManagers::SeasonHunt().OnSeasonHuntRefreshed.RemoveAll(this);
}

void AdTokenMultiplierButtonWidget::OnEnabled() {
    // Removing before adding keeps one handler per event, so a press queues the popup once however
    // often the widget is enabled.
    _button->OnClick.RemoveAll(this);
    _button->OnClick.Add(this, &AdTokenMultiplierButtonWidget::OnButtonClicked);
    AppManagers::AdPlacements().OnAdVisualizationFinished.RemoveAll(this);
    AppManagers::AdPlacements().OnAdVisualizationFinished.Add(
        this, &AdTokenMultiplierButtonWidget::OnAdVisualizationFinished);
    // While disabled it hears no finished ad, so a cap reached meanwhile would leave a stale button offering a video
    // that can no longer be watched.
    RefreshUI();
}

void AdTokenMultiplierButtonWidget::OnDisabled() {
    // Only the two handlers from OnEnabled go here. Those from OnCreated stay, so a disabled
    // widget still reacts to upgrade and season changes.
    _button->OnClick.RemoveAll(this);
    AppManagers::AdPlacements().OnAdVisualizationFinished.RemoveAll(this);
}

void AdTokenMultiplierButtonWidget::OnAdVisualizationFinished(const std::string& /*placement*/) {
    RefreshUI();
}

void AdTokenMultiplierButtonWidget::RefreshUI() {
    const bool show = ShouldShow();
    // The button is the widget's whole face; showing and hiding it shows and hides the widget.
    _button->GetObject().SetActive(show);
    // A hidden button needs no token image or multiplier, so neither is loaded until the offer can
    // be shown.
    if (!show) return;
    if (_tokenLoader) _tokenLoader->LoadToken();
    if (_multiplierWidget) {
        _multiplierWidget->ForceShowProduct(UpgradesMetaHelper::AdsTokenMultiplierUpgradeID,
                                            ModifierSubType::SeasonToken);
    }
}

void AdTokenMultiplierButtonWidget::OnButtonClicked() {
    const Shared<RewardedPopupDataCollection>& popups = GameDataManager::Instance().RewardedPopups();
    const Shared<AdTokenMultiplierPopupData> data = popups ? popups->AdTokenMultiplierPopup : nullptr;
    // Missing popup data, a missing record and an empty view id all end the press quietly, since
    // there is no view to go to.
    if (!data || data->ViewId.empty()) return;
    NavigationManager::Instance().QueueNavigation(
        data->ViewId, {MakeShared<RewardedPopupStateInfo>(data.As<Vovezur::RewardedPopupData>(), nullptr)});
}

// The popup.

void AdTokenMultiplierPopupSlice::InitializeRewardedPopup() {
    RewardedPopupSliceBase::InitializeRewardedPopup();
    const int minutes =
        DurationMinutes(UpgradesMetaHelper::GetProductModifierTime(UpgradesMetaHelper::AdsTokenMultiplierUpgradeID));
    // The minutes are captured by value, so the function does not depend on the popup when it
    // runs.
    _durationTimeField->SetText([minutes] { return AppManagers::Localization().FormatString(DurationKey, minutes); });
    if (_tokenLoader) _tokenLoader->LoadToken();
    if (_multiplierWidget) {
        _multiplierWidget->ForceShowProduct(UpgradesMetaHelper::AdsTokenMultiplierUpgradeID,
                                            ModifierSubType::SeasonToken);
    }
    // Removed first so that setting the popup up again leaves a single handler; PrepareHide takes
    // it off.
    AppManagers::SeasonHunt().OnSeasonHuntRefreshed.RemoveAll(this);
    AppManagers::SeasonHunt().OnSeasonHuntRefreshed.Add(this, &AdTokenMultiplierPopupSlice::HandleSeasonHuntRefresh);
}

// The offer was made for the season as it stood when the popup opened, so a refresh closes it
// instead of redrawing it.
void AdTokenMultiplierPopupSlice::HandleSeasonHuntRefresh() {
    ClosePopup();
}

void AdTokenMultiplierPopupSlice::PrepareHide() {
    RewardedPopupSlice::PrepareHide();
    // From here on a season refresh can no longer ask a popup that is already hiding to close.
    AppManagers::SeasonHunt().OnSeasonHuntRefreshed.RemoveAll(this);
}

void AdTokenMultiplierPopupSlice::HandleOnWatchedAdSuccess() {
    // A season that ended while the video played takes nothing; the popup stays for the player to close.
    if (!AppManagers::SeasonHunt().CurrentSeasonHunt()) return;
    // The reward comes from the popup's own data record, so a change of the prize is made there
    // and not in this class.
    GiveRewardAndClosePopup(RewardedPopupData().Reward, RewardOrigin::RewardedVideo, false);
}

}  // namespace Brantel::Vovezur
