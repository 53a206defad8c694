#include "runner/session/ftue_popups/ftue_popups.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "core/systems/system_provider.h"
#include "identity/auth_manager.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/purchase_flow_controller.h"
#include "meta/shop/shop_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/ftue_popups/ftue_popup_item.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/seen/ui_seen_model.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(FTUEPopupBase) {
    FIELD(_actionButton, OptionalReference());
    FIELD(_id);
    METHOD(ButtonAction);
}

DESCRIBE(FTUECloudSave) {}
DESCRIBE(FTUEFacebook) {}
DESCRIBE(FTUEConnectFBCollectCharacter) {}
DESCRIBE(FTUETokenBox) {}

DESCRIBE(FTUEHoverboardSlice) {
    FIELD(_buttonText);
    METHOD(Close);
}

namespace {

constexpr auto kFacebookConnectView = "ui_facebook_connect_popup_view";
constexpr auto kTopRunView = "ui_top_run_and_leaderboards_view";
constexpr auto kSettingsView = "ui_settings_view";

}  // namespace

void FTUEPopupBase::Show() {
    ComposedPopupSlice::Show();
    if (_actionButton) _actionButton->OnClick.Add(this, [this] { ButtonAction(); });
    if (IsSeenWhenShown()) RecordSeen();
}

void FTUEPopupBase::RecordSeen() const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (!_id.empty() && profile && profile->UISeen && !profile->UISeen->HasBeenSeen(_id)) {
        profile->UISeen->AddFTUEPopup(_id);
    }
}

void FTUEPopupBase::PrepareHide() {
    ComposedPopupSlice::PrepareHide();
    if (_actionButton) _actionButton->OnClick.RemoveAll(this);
}

void FTUEPopupBase::ButtonAction() {
    NavigationManager::Instance().GoBack();
}

void FTUECloudSave::ButtonAction() {
    // Off the popup and the screen under it, to the settings.
    FTUEPopupBase::ButtonAction();
    NavigationManager::Instance().GoBack();
    NavigationManager::Instance().QueueNavigation(kSettingsView);
}

void FTUEFacebook::ButtonAction() {
    FTUEPopupBase::ButtonAction();
    const bool connected = AppManagers::Auth().IsConnectedToProvider(AuthProvider::Facebook);
    NavigationManager::Instance().QueueNavigation(connected ? kTopRunView : kFacebookConnectView);
}

void FTUEConnectFBCollectCharacter::ButtonAction() {
    NavigationManager::Instance().QueueNavigation(kFacebookConnectView);
}

void FTUEHoverboardSlice::OnPrepare() {
    FTUEPopupBase::OnPrepare();
    _isTaken = false;
    _notEnoughCurrencySystem = GetSystem<NotEnoughCurrencySystem>();
    _buttonText->SetText([] {
        return Format(LocalizationHelper::GetFtueText(FtueHoverboardsEntry, ButtonTextId), FreeHoverboardCount);
    });
}

void FTUEHoverboardSlice::ButtonAction() {
    _isTaken = true;
    FTUEPopupBase::ButtonAction();
    // Seen and paid in one write: marked when shown and paid on the tap, a kill between them lost the gift for good.
    RecordSeen();
    const DerivedRewardResponse response = AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(
        RewardItemData::Create(RewardType::Currency, std::string(EnumName(CurrencyType::Hoverboards)),
                               FreeHoverboardCount),
        DetailedRewardOrigin(RewardOrigin::Run));
    AppManagers::Profiles().WriteAllTogether();
    response.TryShowAsFlying(&_buttonText->GetTransform());
    if (_notEnoughCurrencySystem) _notEnoughCurrencySystem->Show(CurrencyType::Hoverboards, 1, nullptr, nullptr, true);
}

void FTUEHoverboardSlice::Close() {
    NavigationManager::Instance().GoBack();
}

void FTUEHoverboardSlice::PrepareHide() {
    FTUEPopupBase::PrepareHide();
    // Left without taking it, the gift is seen as any popup is; taken, it is recorded with the grant.
    if (!_isTaken) RecordSeen();
}

FTUETokenBox::FTUETokenBox() : _purchaseFlowController(MakeShared<PurchaseFlowController>()) {}

FTUETokenBox::~FTUETokenBox() = default;

void FTUETokenBox::OnPrepare() {
    FTUEPopupBase::OnPrepare();
    AppManagers::InGameNotifications().ClearNotifications(InGameNotificationsHelper::FreeTokenBoxMain());
}

void FTUETokenBox::ButtonAction() {
    Claim();
}

Task<> FTUETokenBox::Claim() {
    FTUEPopupBase::ButtonAction();
    NavigationManager::Instance().GoBack();
    // The controller outlives this popup's view for as long as the purchase runs.
    const Shared<PurchaseFlowController> flow = _purchaseFlowController;
    const Shared<ProductData> product =
        GameDataManager::Instance().Products()->GetProduct(ShopManager::FreeTokeBoxProductId);
    co_await ClaimFreeTokenBox(flow->DoPurchase(product, true));
}

Task<bool> FTUETokenBox::ClaimFreeTokenBox(Task<PurchaseEventData> purchase) {
    const PurchaseEventData result = co_await std::move(purchase);
    // Only a box that was given counts as claimed: a gift whose purchase failed, as it does with the network down,
    // would otherwise be marked taken and never be offered again, and the player would have lost it. A box bought
    // already was given, and is claimed.
    if (!result.IsSuccess() && result.Status != PurchaseStatus::AlreadyPurchased) co_return false;
    AppManagers::Shop().SetFreeTokenBoxClaimed();
    InGameNotificationsManager& notifications = AppManagers::InGameNotifications();
    notifications.ClearNotifications(InGameNotificationsHelper::FreeTokenBoxGift());
    notifications.ClearNotifications(InGameNotificationsHelper::FreeTokenBoxMain());
    co_return true;
}

}  // namespace Brantel::Vovezur
