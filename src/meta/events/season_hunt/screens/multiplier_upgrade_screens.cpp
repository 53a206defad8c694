/*
 * Shows run multipliers in three places: a widget with the multiplier and its countdown, a popup
 * that sells one, and a reward's preview. The widget either follows the player's upgrades through
 * their change event or is forced to one modifier id, which drops that subscription. Popup and
 * preview both force it, giving a product id that is resolved through the product's main item to
 * the modifier's id. The popup reads its kind, duration and price from the product stored as it is
 * prepared, and closes when the shop reports that product as bought.
 */
#include "meta/events/season_hunt/screens/multiplier_upgrade_screens.h"

#include <cmath>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/assets/image_loaders.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "json/field_flag_attributes.h"
#include "meta/events/season_hunt/screens/season_hunt_token_image_loader.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/products/product_modifier.h"
#include "meta/shop/purchase_flow_controller.h"
#include "meta/shop/shop_manager.h"
#include "meta/widgets/price_display.h"
#include "meta/widgets/top_menu_bar.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/popups/composed_popup.h"
#include "ui/popups/composed_popup_slice.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(MultiplierUpgradeWidget) {
    FIELD(_textLocalized);
    FIELD(_graphics);
    FIELD(_background, OptionalReference());
    FIELD(_timeIndicator, OptionalReference());
    FIELD(_autoShow);
    FIELD(_forceEnabled);
    FIELD(_modifierSubType, kEnumAsString);
}

DESCRIBE(MultiplierUpgradeSlice) {
    FIELD(_purchaseButton);
    FIELD(_priceDisplay);
    FIELD(_multiplierWidget);
    FIELD(_tokenLoader, OptionalReference());
    FIELD(_durationTimeField);
    FIELD(_iconContainer);
    FIELD(_iconLoader);
}

DESCRIBE(MeshTokenBoostPreview) {
    FIELD(_tokenImageLoader, OptionalReference());
    FIELD(_multiplierWidget);
}

namespace {

/// Null without a profile.
UpgradesModel* Upgrades() {
    // The chain is checked from the outside in: managers, profile, upgrades. The pointer is
    // borrowed from the profile, so the callers fetch it anew for each use and do not store it.
    const Shared<ProfileModel> profile = AppManagers::HasInstance() ? AppManagers::Profiles().Current() : nullptr;
    return profile && profile->Upgrades ? profile->Upgrades.Get() : nullptr;
}

// The main item links the two: its ID is the key into the modifiers. The result is null without a
// main item or without products, and callers check for it.
Shared<ProductModifier> ProductModifierOf(const ProductData& product) {
    const Shared<RewardItemData> item = product.GetMainItem();
    const Shared<ProductDataCollection>& products = GameDataManager::Instance().Products();
    if (!item || !products) return nullptr;
    return products->Modifiers.GetOrDefault(item->ID);
}

}  // namespace

// The widget.

void MultiplierUpgradeWidget::OnCreated() {
    if (_autoShow) Show();
}

void MultiplierUpgradeWidget::OnEnabled() {
    // Runs the state again, which also brings back the background that OnDisabled switched off.
    if (_autoShow) OnUpgradesChanged();
}

void MultiplierUpgradeWidget::OnDisabled() {
    if (_background) _background->SetActive(false);
}

void MultiplierUpgradeWidget::OnDestroyed() {
    Unsubscribe();
}

void MultiplierUpgradeWidget::Unsubscribe() {
    // The exchange reads the flag and clears it in one step, so a second call, such as destruction
    // after a forced show, does nothing.
    if (!std::exchange(_subscribed, false)) return;
    if (UpgradesModel* upgrades = Upgrades()) upgrades->OnUpgradesChanged.RemoveAll(this);
}

void MultiplierUpgradeWidget::Show() {
    // Subscribes once however often Show is called. Without a profile the flag stays false, so a
    // later Show can still subscribe.
    if (UpgradesModel* upgrades = Upgrades(); upgrades && !_subscribed) {
        upgrades->OnUpgradesChanged.Add(this, &MultiplierUpgradeWidget::OnUpgradesChanged);
        _subscribed = true;
    }
    OnUpgradesChanged();
}

void MultiplierUpgradeWidget::OnUpgradesChanged() {
    const UpgradesModel* upgrades = Upgrades();
    SetState(upgrades && upgrades->HasModifierFor(ModifierType::RunMultiplier, _modifierSubType));
}

void MultiplierUpgradeWidget::ForceShowMultiplier(std::string id, ModifierSubType subType) {
    Unsubscribe();
    // Else enabling the widget again would put it back on the player's modifiers, hiding the product it was forced to.
    _autoShow = false;
    // Kind and id are set before SetState, which reads the kind for the countdown and whose text
    // reads both.
    _modifierSubType = subType;
    _overrideMultiplierId = std::move(id);
    SetState(true);
}

void MultiplierUpgradeWidget::ForceShowProduct(std::string_view productId, ModifierSubType subType) {
    const Shared<ProductDataCollection>& products = GameDataManager::Instance().Products();
    const Shared<ProductData> product = products ? products->GetProduct(productId) : nullptr;
    const Shared<RewardItemData> item = product ? product->GetMainItem() : nullptr;
    // A product "p" whose main item has the ID "m" forces "m". If "p" is not found, "p" itself is
    // looked up among the modifiers, and the shown value is 0 when none has that id.
    ForceShowMultiplier(item ? item->ID : std::string(productId), subType);
}

void MultiplierUpgradeWidget::SetState(bool state) {
    // _forceEnabled keeps the widget up even when the player holds no multiplier of its kind.
    const bool shown = state || _forceEnabled;
    _textLocalized->GetObject().SetActive(shown);
    _graphics->SetActive(shown);
    // The upgrades' event can arrive while this object is inactive, since the subscription
    // outlasts disabling; without the hierarchy check the background would then appear without its
    // widget.
    if (_background) _background->SetActive(shown && GetObject().IsActiveInHierarchy());
    if (!shown) return;
    // A function rather than a finished string, so the value is looked up when the text is built.
    // It captures this widget and must not run after the widget is gone.
    _textLocalized->SetText([this] { return GetMultiplierText(); });
    if (!_timeIndicator) return;
    const UpgradesModel* upgrades = Upgrades();
    const int64_t now = AppCore::Time().ClientUTCUnixTime();
    // In milliseconds: 90000 left puts the countdown's end a minute and a half from now. Without
    // upgrades it is -1, which hides the countdown just as 0 does.
    const int64_t remaining =
        upgrades ? upgrades->GetRemainingTimeFor(now, ModifierType::RunMultiplier, _modifierSubType) : -1;
    // A forced product's multiplier that the player does not hold has no time left: its countdown would stand at zero
    // as if the offer had run out.
    _timeIndicator->GetObject().SetActive(remaining > 0);
    if (remaining > 0) _timeIndicator->Init(AppCore::Time().UTCTime().AddMilliseconds(static_cast<double>(remaining)));
}

// A forced id wins over the player's own upgrades. Whatever cannot be found leaves 0, and the
// fraction is cut off, not rounded: 2.5 is shown as 2.
int MultiplierUpgradeWidget::GetShownValue() const {
    float value = 0;
    if (_overrideMultiplierId.empty()) {
        if (const UpgradesModel* upgrades = Upgrades()) {
            value = upgrades->GetTotalModifierFor(ModifierType::RunMultiplier, _modifierSubType);
        }
    } else if (const Shared<ProductDataCollection>& products = GameDataManager::Instance().Products()) {
        if (const Shared<ProductModifier> modifier = products->Modifiers.GetOrDefault(_overrideMultiplierId)) {
            value = modifier->GetTotalMultipliedModifier(_modifierSubType);
        }
    }
    return static_cast<int>(std::trunc(value));
}

std::string MultiplierUpgradeWidget::GetMultiplierText() const {
    LocalizationManager& localization = AppManagers::Localization();
    return localization.FormatString("ui.common.xmultiplier", localization.FormatNumber(GetShownValue()));
}

// The popup.

void MultiplierUpgradeSlice::OnCreated() {
    ComposedPopupSliceOf::OnCreated();
    _purchaseFlowController = MakeShared<PurchaseFlowController>();
}

Shared<ProductModifier> MultiplierUpgradeSlice::MainModifier() const {
    return _currentProduct ? ProductModifierOf(*_currentProduct) : nullptr;
}

ModifierSubType MultiplierUpgradeSlice::GetMultipliedType() const {
    const Shared<ProductModifier> modifier = MainModifier();
    // The first modifier alone decides the kind. With no product or no usable modifier the answer
    // is Coin, so OnPrepare shows the icon's container and hides the duration.
    if (!modifier || modifier->Modifiers.empty() || !modifier->Modifiers.front()) return ModifierSubType::Coin;
    return modifier->Modifiers.front()->ModifierSubType;
}

std::string MultiplierUpgradeSlice::GetRemainingTime() const {
    const Shared<ProductModifier> modifier = MainModifier();
    if (!modifier) return {};
    // Duration is in seconds, the clock in milliseconds. With a Duration of 7200 the end is now
    // plus 7,200,000: if the product expires before that, the text names the season's end, else it
    // says 2 hours. The cast comes before the multiplication because a 32-bit result would
    // overflow from about 24.8 days on.
    const int64_t end = AppCore::Time().ClientUTCUnixTime() + static_cast<int64_t>(modifier->Duration) * 1000;
    const LocalizationManager& localization = AppManagers::Localization();
    if (RewardsManager::GetProductExpiration(*modifier) < end) {
        return localization.GetString("ui.tokenDoubler.durationEndOfSeason");
    }
    return localization.FormatString("ui.tokenDoubler.duration", localization.FormatNumber(modifier->Duration / 3600));
}

void MultiplierUpgradeSlice::OnPrepare(MultiplierUpgradeStateInfo& info) {
    // Stored first: the kind, the remaining time and the purchase below all read the product from
    // this field.
    _currentProduct = info.Product;
    // The inspect path of the promotions fills the product's name and description alone: a popup opened from it would
    // otherwise stand with neither title nor text.
    const std::string& title = info.HeaderText.empty() ? info.Text : info.HeaderText;
    const std::string& text = info.ContentText.empty() ? info.Description : info.ContentText;
    Popup().SetTitleTextRaw(title, text);
    const ModifierSubType subType = GetMultipliedType();
    // Each picture is also hidden where the other shows: the view is kept between openings, so a coin doubler opened
    // after a token doubler would show both pictures one over the other.
    if (_tokenLoader) _tokenLoader->GetObject().SetActive(subType == ModifierSubType::SeasonToken);
    _iconContainer->SetActive(subType != ModifierSubType::SeasonToken);
    if (subType == ModifierSubType::SeasonToken) {
        if (_tokenLoader) _tokenLoader->LoadToken();
        _durationTimeField->GetObject().SetActive(true);
        _durationTimeField->SetText([this] { return GetRemainingTime(); });
    } else if (subType == ModifierSubType::Coin) {
        // A product without an icon keeps the container's own picture rather than asking for an asset of no name.
        if (_currentProduct && !_currentProduct->Icon.empty()) _iconLoader->Request(_currentProduct->Icon);
        _durationTimeField->GetObject().SetActive(false);
    }
    if (_currentProduct) {
        _multiplierWidget->ForceShowProduct(_currentProduct->Id, subType);
        if (_currentProduct->Cost) _priceDisplay->SetPrice(*_currentProduct->Cost);
    }
    // Both handlers are taken off again in PrepareHide. As the view is kept between openings, a
    // second opening would otherwise add a second click handler, and one click would start two
    // purchases.
    _purchaseButton->OnClick.Add(this, &MultiplierUpgradeSlice::OnPurchasedClicked);
    AppManagers::Shop().PurchaseComplete.Add(this, &MultiplierUpgradeSlice::HandlePurchaseCompleted);
    if (const Ref<TopMenuBar> bar = World::FindFirst<TopMenuBar>()) bar->ShowEventCoinsTemporary(true, nullptr, true);
}

void MultiplierUpgradeSlice::OnPurchasedClicked() {
    if (_currentProduct) Purchase();
}

Task<> MultiplierUpgradeSlice::Purchase() {
    // Nothing is done with the outcome here; closing the popup is left to the shop's
    // PurchaseComplete event.
    co_await _purchaseFlowController->DoPurchase(_currentProduct, false);
}

void MultiplierUpgradeSlice::HandlePurchaseCompleted(const Shared<ProductData>& product) {
    // The event carries whichever product was bought, so the Ids are compared, and another
    // product's purchase leaves the popup open.
    if (product && _currentProduct && product->Id == _currentProduct->Id) NavigationManager::Instance().GoBack();
}

void MultiplierUpgradeSlice::PrepareHide() {
    ComposedPopupSliceOf::PrepareHide();
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    _purchaseButton->OnClick.RemoveAll(this);
}

// The preview.

void MeshTokenBoostPreview::SetData(std::string_view productId) {
    // The kind is fixed to season tokens here, where the popup reads it from the product's
    // modifier.
    _multiplierWidget->ForceShowProduct(productId, ModifierSubType::SeasonToken);
    if (_tokenImageLoader) _tokenImageLoader->LoadToken();
}

}  // namespace Brantel::Vovezur
