/*
 * Runs the cards of the shop that give something away: the timed loot box, rewards for visiting
 * social sites, a reward for an ad, and the weekly gift of a connected account. ShouldShowWidget
 * gates the social and ad entries, BuildElement subscribes to events, and RefreshWidget redraws
 * from the managers' current state, so handlers mostly just act and refresh. The loot box and the
 * weekly gift go through TryToPurchase and are marked as collected only in
 * HandlePurchaseCompleted. Subscriptions to managers outlive a card, so they are removed when it
 * is destroyed.
 */
#include "meta/shop/screens/free_stuff_widgets.h"

#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/ads_button_widget.h"
#include "ads/screens/rewarded_ad_watching_control.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "identity/auth/auth_provider.h"
#include "identity/auth_manager.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/rewards/widgets/reward_item_widget.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/device/external_links.h"
#include "platform/scene/scene_object.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

// Fields marked as optional are tested before use in the methods below; the button, the timer and
// its root are used without a test and must be set.
DESCRIBE(FreeLootBoxShopWidget) {
    FIELD(_collectButton);
    FIELD(_collectedCheckmark, OptionalReference());
    FIELD(_nameText, OptionalReference());
    FIELD(_timerRoot);
    FIELD(_timer);
    FIELD(_adsContainer, OptionalReference());
    FIELD(_adsButton, OptionalReference());
    FIELD(_maskGroup, OptionalReference());
    FIELD(_starsEffect, OptionalReference());
    FIELD(_groupEffect, OptionalReference());
    FIELD(_shiningStar, OptionalReference());
    METHOD(HandleCollectButtonClicked);
}

DESCRIBE(SocialMediaRewardWidget) {
    FIELD(_claimGroup);
    FIELD(_visitGroup);
    FIELD(_claimButton);
    FIELD(_visitButton);
    FIELD(_smallIconLoader, OptionalReference());
    FIELD(_bigIconLoader, OptionalReference());
    FIELD(_rewardItemWidget, OptionalReference());
}

DESCRIBE(SocialMediaSectionHeaderWidget) {}

DESCRIBE(FreeRewardAdBasedShop) {
    FIELD(_control);
    FIELD(_headlineText);
    FIELD(_descriptionText, OptionalReference());
}

DESCRIBE(SocialMediaBannerWidget) {}

DESCRIBE(FreeStuffSocialProviderEntry) {
    FIELD(_rewardButton);
    FIELD(_rewardGroup);
    FIELD(_connectGroup);
    FIELD(_iconLoader, OptionalReference());
    METHOD(OpenConnection);
}

namespace {

bool SocialProvidersAllowed() {
    return AppManagers::DataProtection().AreSocialProvidersAllowed();
}

}  // namespace

void FreeLootBoxShopWidget::BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                                         UpdateLayoutCallback onUpdateLayout) {
    // BuildElement can run again on the same widget. The flag keeps the handlers to one
    // subscription each and initializes the ads button once.
    if (!_wired) {
        _wired = true;
        _collectButton->OnClick.Add(this, &FreeLootBoxShopWidget::HandleCollectButtonClicked);
        // When the countdown ends, the refresh asks the shop again and the card moves on to its
        // collect state by itself.
        _timer->OnTimeExpired.Add(this, &FreeLootBoxShopWidget::RefreshWidget);
        if (_adsButton) {
            _adsButton->OnWatchedAdSuccess.Add(this, &FreeLootBoxShopWidget::HandleOnAdWatched);
            _adsButton->Initialize(
                AppManagers::AdPlacements().GetAdPlacementByPlacementId(ShopManager::FreeLootBoxAdPlacement),
                Ads::RequestType::Single);
        }
    }
    LootBoxProductShopWidget::BuildElement(std::move(data), parentSlot, std::move(onUpdateLayout));
}

// Shows one of three states: collect now, get the box through an ad, or wait for the timer. With 0
// seconds left the collect button shows; with 3600 left the ad offer shows if the shop allows it
// and the card has a container for it, otherwise a countdown of one hour.
void FreeLootBoxShopWidget::RefreshWidget() {
    LootBoxProductShopWidget::RefreshWidget();
    if (!_shopWidgetData) return;
    ShopManager& shop = AppManagers::Shop();
    const int secondsLeft = shop.GetTimeToNextFreeLootBox();
    // Everything is switched off first, so each branch below only turns on its own parts and
    // nothing stays from the previous state.
    _timer->ClearLast();
    _timer->EnableAutomaticUpdate(false);
    _timerRoot->SetActive(false);
    if (_collectedCheckmark) _collectedCheckmark->SetActive(false);
    if (_adsContainer) _adsContainer->SetActive(false);
    _collectButton->GetObject().SetActive(false);
    const bool available = secondsLeft <= 0;
    if (available) {
        _collectButton->GetObject().SetActive(true);
        if (_nameText) _nameText->SetText([key = _shopWidgetData->Text] { return Translate(key); });
    } else if (_adsContainer && shop.CanGetFreeLootBoxFromAds()) {
        _adsContainer->SetActive(true);
    } else {
        _timerRoot->SetActive(true);
        if (_collectedCheckmark) _collectedCheckmark->SetActive(true);
        _timer->EnableAutomaticUpdate(true);
        // The timer takes an end time in UTC, so the remaining seconds are added to the current
        // time.
        _timer->Init(AppCore::Time().UTCTime() + TimeSpan::FromSeconds(secondsLeft));
        if (_nameText) _nameText->SetText([] { return Translate(CollectedKey); });
    }
    // The ad state counts as not available here, so the effects run only for a box that can be
    // collected directly.
    UpdateEffects(available);
}

void FreeLootBoxShopWidget::UpdateEffects(bool available) {
    if (_maskGroup) _maskGroup->SetActive(available);
    if (_shiningStar) _shiningStar->SetActive(available);
    for (const Ref<ClipPlayer>& effect : {_starsEffect, _groupEffect}) {
        if (!effect) continue;
        // The object is made active before its clip is played.
        effect->GetObject().SetActive(available);
        if (available) {
            effect->Play();
        } else {
            effect->Stop();
        }
    }
}

std::string FreeLootBoxShopWidget::GetBreadcrumbNotificationPath(const ShopWidgetData& /*data*/) const {
    return InGameNotificationsHelper::FreeLootboxNotification();
}

void FreeLootBoxShopWidget::HandleCollectButtonClicked() {
    ClearNotification();
    TryToPurchase(_productData, RewardOrigin::Default, true);
}

// Called after a purchase; other products are ignored by comparing with the product this card
// holds. The remaining wait tells which box was taken: below 1 second it was the timed one,
// otherwise the one for an ad. With 0 left the first branch runs, with 600 left the second.
void FreeLootBoxShopWidget::HandlePurchaseCompleted(Shared<ProductData> product) {
    if (!product || product != _productData) return;
    ShopManager& shop = AppManagers::Shop();
    if (shop.GetTimeToNextFreeLootBox() < 1) {
        shop.HandleCollectFreeLootBox();
    } else {
        shop.HandleCollectFreeAdLootBox();
    }
    // The collect call comes first, so this refresh draws the state that follows it.
    RefreshWidget();
}

bool SocialMediaRewardWidget::ShouldShowWidget(const ShopWidgetData& data) {
    // An entry whose product the game data lacks would offer a claim button that gives nothing.
    return SocialProvidersAllowed() && data.Product() != nullptr;
}

// Compared by id, so another object for the same product matches too.
bool SocialMediaRewardWidget::InterestedInProduct(const ProductData& product) const {
    return _shopWidgetData && product.Id == _shopWidgetData->ProductId;
}

void SocialMediaRewardWidget::RefreshWidget() {
    if (!_shopWidgetData) return;
    const bool claimed = AppManagers::Shop().IsSocialMediaRewardClaimed(_shopWidgetData->ProductId);
    // Exactly one of the two groups is active: claim until the reward is taken, visit afterwards.
    _claimGroup->SetActive(!claimed);
    _visitGroup->SetActive(claimed);
    // Each refresh clears the buttons and adds the handlers again at the end, so a tap opens one
    // dialog however often the card was refreshed. This also drops listeners that other code put
    // on these buttons.
    _claimButton->RemoveAllListeners();
    _visitButton->RemoveAllListeners();
    const Shared<ProductData> product = _shopWidgetData->Product();
    // The reward list is copied again only when the entry's product changes. A null product always
    // takes this branch and leaves the list empty.
    if (!_rewardsOf || _rewardsOf != product) {
        _rewardsOf = product;
        _rewards = product ? product->Items : std::vector<Shared<RewardItemData>>();
    }
    if (_rewardItemWidget) {
        // Only the first reward is displayed; with none, the reward widget is hidden.
        const Shared<RewardItemData> first = _rewards.empty() ? nullptr : _rewards.front();
        _rewardItemWidget->GetObject().SetActive(first != nullptr);
        if (first) _rewardItemWidget->SetData(first, false, true);
    }
    const std::string icon = product ? product->Icon : std::string();
    // Both sizes load the same icon, and an empty icon name hides the loader instead of requesting
    // it.
    for (const Ref<ImageLoader>& loader : {_smallIconLoader, _bigIconLoader}) {
        if (!loader) continue;
        loader->GetObject().SetActive(!icon.empty());
        if (!icon.empty()) loader->Request(icon, nullptr);
    }
    _claimButton->OnClick.Add(this, &SocialMediaRewardWidget::HandleClaimReward);
    _visitButton->OnClick.Add(this, &SocialMediaRewardWidget::HandleVisitSite);
}

void SocialMediaRewardWidget::OnDestroyed() {
    ShopWidget::OnDestroyed();
    if (_smallIconLoader) _smallIconLoader->Clear();
    if (_bigIconLoader) _bigIconLoader->Clear();
    if (_claimButton) _claimButton->RemoveAllListeners();
    if (_visitButton) _visitButton->RemoveAllListeners();
}

void SocialMediaRewardWidget::HandleClaimReward() {
    AskToLeave(true);
}

void SocialMediaRewardWidget::HandleVisitSite() {
    AskToLeave(false);
}

// Asks before leaving the app. Staying is the positive answer and leaving the negative one, so the
// callback acts only on Negative; any other result claims nothing and opens nothing.
void SocialMediaRewardWidget::AskToLeave(bool claim) {
    if (!_shopWidgetData) return;
    // The callback holds the entry itself, so a card that has since been given another entry still
    // claims and opens the one the player was asked about.
    const Shared<ShopWidgetData> data = _shopWidgetData;
    // The entry's text is a text key, the site's name: put in as it stands, the player would read the key itself.
    const std::string message =
        Strings::Replace(Translate("ui.shortTexts.leaveAppSocialNetwork"), "{0}", Translate(data->Text));
    // The answer comes later, when the card may be gone, so the reference is tested before the
    // refresh.
    const Ref<SocialMediaRewardWidget> self(this);
    NavigationManager::Instance().QueueNavigation(
        ViewConfigIds::UiDialogWindowPopupView,
        UIDialogWindowStateInfo::AsChoice(
            Translate("ui.flow.leaving"), message, Translate(UIDialogWindowHelper::StayKey),
            Translate(UIDialogWindowHelper::LeaveKey), false, UIDialogWindowResult::Positive,
            [self, data, claim](UIDialogWindowResult result) {
                if (result != UIDialogWindowResult::Negative) return;
                if (claim) {
                    // The claim is made before the link is opened. If the product cannot be found,
                    // the site still opens without a claim.
                    if (const Shared<ProductData> product = data->Product()) {
                        AppManagers::Shop().TryToClaimSocialMediaProduct(*product, data->Url);
                    }
                }
                ExternalLinks::Open(data->Url);
                // Redraws the card, which switches from claim to visit if the claim was recorded.
                if (self) self->RefreshWidget();
            }));
}

bool SocialMediaSectionHeaderWidget::ShouldShowWidget(const ShopWidgetData&) {
    return SocialProvidersAllowed();
}

void SocialMediaSectionHeaderWidget::BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                                                  UpdateLayoutCallback onUpdateLayout) {
    // Removed before it is added, so repeated builds leave one subscription.
    AppManagers::Shop().OnAllSocialMediaClaimed.Remove(this, &SocialMediaSectionHeaderWidget::RefreshWidget);
    AppManagers::Shop().OnAllSocialMediaClaimed.Add(this, &SocialMediaSectionHeaderWidget::RefreshWidget);
    SectionHeaderWidget::BuildElement(std::move(data), parentSlot, std::move(onUpdateLayout));
}

void SocialMediaSectionHeaderWidget::OnDisabled() {
    SectionHeaderWidget::OnDisabled();
    // The managers may already be gone when the app shuts down, so they are reached only while an
    // instance exists.
    if (AppManagers::HasInstance())
        AppManagers::Shop().OnAllSocialMediaClaimed.Remove(this, &SocialMediaSectionHeaderWidget::RefreshWidget);
}

void SocialMediaSectionHeaderWidget::OnDestroyed() {
    SectionHeaderWidget::OnDestroyed();
    if (AppManagers::HasInstance())
        AppManagers::Shop().OnAllSocialMediaClaimed.Remove(this, &SocialMediaSectionHeaderWidget::RefreshWidget);
}

void SocialMediaSectionHeaderWidget::UpdateHeader() {
    // The choice is made inside the callback, so it follows the claim state at the time the text
    // is produced.
    _headerText->SetText([this] {
        return AppManagers::Shop().AllSocialMediaRewardsClaimed() ? Translate(HeadlineAllRewardsClaimed)
                                                                  : LocalizedHeadline();
    });
}

bool SocialMediaBannerWidget::ShouldShowWidget(const ShopWidgetData&) {
    return SocialProvidersAllowed();
}

// A reward for an ad.

bool FreeRewardAdBasedShop::ShouldShowWidget(const ShopWidgetData&) {
    // Needs a control with a valid placement option, and a region whose ad cap is not reached.
    return _control && _control->GetAdPlacementOptionsId().IsValid() &&
           !AppManagers::AdPlacements().IsAdCappedByRegion();
}

void FreeRewardAdBasedShop::BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                                         UpdateLayoutCallback onUpdateLayout) {
    ShopWidget::BuildElement(std::move(data), parentSlot, std::move(onUpdateLayout));
    // The base build runs every time, the subscriptions only once.
    if (_subscribed) return;
    _subscribed = true;
    _control->OnAdWatchedSuccess.Add(this, [this](const Shared<RewardItemData>&) { UpdateAd(); });
    AppManagers::AdPlacements().OnAdVisualizationFinished.Add(this, &FreeRewardAdBasedShop::UpdateVisibility);
}

void FreeRewardAdBasedShop::RefreshWidget() {
    if (!_shopWidgetData) return;
    const std::string& text = _shopWidgetData->Text;
    _headlineText->GetObject().SetActive(!text.empty());
    // The local is a reference, but the capture copies the string, so the callback does not depend
    // on the entry.
    if (!text.empty()) _headlineText->SetText([text] { return Translate(text); });
    if (_descriptionText) {
        const std::string& description = _shopWidgetData->Description;
        _descriptionText->GetObject().SetActive(!description.empty());
        if (!description.empty()) _descriptionText->SetText([description] { return Translate(description); });
    }
    UpdateAd();
}

// Runs on each refresh and after each watched ad. Either the entry no longer qualifies and gives
// up its place in the list, or the control is set up again with the placement's current data.
void FreeRewardAdBasedShop::UpdateAd() {
    if (!_control || !_shopWidgetData || !ShouldShowWidget(*_shopWidgetData)) return HideAndUpdateLayout();
    _control->Initialize(AppManagers::AdPlacements().GetAdPlacementData(_control->GetAdPlacementOptionsId()));
}

// Listens for ads finished anywhere, whatever the placement, because one watched elsewhere may
// reach the region's cap. It only hides the card and does not bring it back.
void FreeRewardAdBasedShop::UpdateVisibility(const std::string&) {
    if (_shopWidgetData && !ShouldShowWidget(*_shopWidgetData)) HideAndUpdateLayout();
}

void FreeRewardAdBasedShop::OnDestroyed() {
    ShopWidget::OnDestroyed();
    // RemoveAll takes everything this widget added, including the lambda on the control, which
    // cannot be named for a single removal.
    if (AppManagers::HasInstance()) AppManagers::AdPlacements().OnAdVisualizationFinished.RemoveAll(this);
    if (_control) {
        _control->OnAdWatchedSuccess.RemoveAll(this);
        _control->Dismiss();
    }
}

// The weekly gift of the social account.

bool FreeStuffSocialProviderEntry::IsConnected() {
    return AppManagers::Auth().IsConnectedToProvider(AuthProvider::Facebook);
}

// A due gift shows the card even without a connection, so that the player can connect for it. With
// no gift due, only an unconnected player whose profile allows social rewards sees it; a connected
// player who has collected does not.
bool FreeStuffSocialProviderEntry::ShouldShowWidget(const ShopWidgetData&) {
    if (!SocialProvidersAllowed()) return false;
    if (AppManagers::Shop().IsFacebookWeeklyGiftAvailable()) return true;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return !IsConnected() && profile && profile->AllowsSocialRewards();
}

void FreeStuffSocialProviderEntry::BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                                                UpdateLayoutCallback onUpdateLayout) {
    ShopWidget::BuildElement(std::move(data), parentSlot, std::move(onUpdateLayout));
    if (_wired) return;
    _wired = true;
    _rewardButton->OnClick.Add(this, &FreeStuffSocialProviderEntry::CollectWeeklyReward);
    // Connecting the account while the card is on screen swaps the connect group for the reward
    // group.
    AppManagers::Auth().OnProviderConnected.Add(this, [this](const AuthProvider&) { RefreshWidget(); });
}

void FreeStuffSocialProviderEntry::RefreshWidget() {
    if (!_shopWidgetData) return;
    const Shared<ProductData> product = _shopWidgetData->Product();
    const std::string icon = product ? product->Icon : std::string();
    if (_iconLoader) {
        _iconLoader->GetObject().SetActive(!icon.empty());
        if (!icon.empty()) _iconLoader->Request(icon, nullptr);
    }
    const bool connected = IsConnected();
    _rewardGroup->SetActive(connected);
    _connectGroup->SetActive(!connected);
}

std::string FreeStuffSocialProviderEntry::GetBreadcrumbNotificationPath(const ShopWidgetData& /*data*/) const {
    return InGameNotificationsHelper::WeeklyFacebookGift();
}

void FreeStuffSocialProviderEntry::CollectWeeklyReward() {
    // The gift's product is free: bought while the week's gift is not due, it would pay the gift again.
    if (!_shopWidgetData || !IsConnected() || !AppManagers::Shop().IsFacebookWeeklyGiftAvailable()) return;
    // The notification goes only once the checks above have passed, so a tap that cannot collect
    // leaves it in place.
    AppManagers::InGameNotifications().RemoveNotification(InGameNotificationsHelper::WeeklyFacebookGift(),
                                                          UINotificationType::Generic);
    TryToPurchase(_shopWidgetData->Product(), RewardOrigin::Default, true);
}

// The gift is recorded first, because ShouldShowWidget asks whether it is still due. For a
// connected player it then gives false and the card closes its gap in the list.
void FreeStuffSocialProviderEntry::HandlePurchaseCompleted(Shared<ProductData> product) {
    if (!product || !InterestedInProduct(*product)) return;
    AppManagers::Shop().CollectWeeklyFacebookGift();
    if (_shopWidgetData && ShouldShowWidget(*_shopWidgetData)) {
        RefreshWidget();
    } else {
        HideAndUpdateLayout();
    }
}

// Only queues the popup; the card changes later, through OnProviderConnected.
void FreeStuffSocialProviderEntry::OpenConnection() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiFacebookConnectPopupView);
}

void FreeStuffSocialProviderEntry::OnDestroyed() {
    ShopWidget::OnDestroyed();
    if (AppManagers::HasInstance()) AppManagers::Auth().OnProviderConnected.RemoveAll(this);
    if (_rewardButton) _rewardButton->OnClick.RemoveAll(this);
    if (_iconLoader) _iconLoader->Clear();
}

}  // namespace Brantel::Vovezur
