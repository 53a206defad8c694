/*
 * Drives the shop cards that come and go with the player's state: timed modifier products, the
 * season-token multiplier and the courier of the first purchase. The timed cards share one path:
 * BuildElement subscribes to the upgrades model and the button, and RefreshWidget reads the
 * product, asks the subclass hooks whether it is active and for how long, and arms a countdown
 * whose end refreshes the card again. A change of the upgrades takes the same path. The hooks read
 * _productData and _showsActiveState, so the order of steps in RefreshWidget matters. The
 * courier's card has neither timer nor product and depends on the game data and the owned
 * characters.
 */
#include "meta/shop/screens/timed_widgets.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "core/localization/localized_texts.h"
#include "meta/events/season_hunt/screens/multiplier_upgrade_screens.h"
#include "meta/events/season_hunt/screens/season_hunt_token_image_loader.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/upgrades/modifier_data.h"
#include "meta/inventory/upgrades/upgrades_meta_helper.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/thumbnails/thumbnail_widget.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/products/product_modifier.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/screens/product_widget.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "presentation/menu/render_images.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/tooltips/generic_tooltips.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/tooltips/tooltip_types.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/lists/recycle_scrolling.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

// The optional fields are tested for null wherever they are used. _productWidget is not marked
// optional, and RefreshWidget and SetRenderElements use it without a test, so a card's scene has
// to supply it.
DESCRIBE(TimeLimitedShopWidget) {
    FIELD(_mainButton, OptionalReference());
    FIELD(_productWidget);
    FIELD(_timer, OptionalReference());
    FIELD(_activeStateObject, OptionalReference());
    FIELD(_normalStateObject, OptionalReference());
    FIELD(_purchaseDisplay, OptionalReference());
}

DESCRIBE(TimedModifierShopWidget) {
    FIELD(_durationText, OptionalReference());
}

DESCRIBE(TokenMultiplierShopWidget) {
    FIELD(_durationText, OptionalReference());
    FIELD(_tokenLoader, OptionalReference());
    FIELD(_tooltipAnchor, OptionalReference());
    FIELD(_multiplierWidget, OptionalReference());
    METHOD(HandleOnClick);
}

DESCRIBE(ZidirazShopWidget) {
    FIELD(_characterRenderImage);
}

namespace {

// Accepts null because both state objects of a card are optional.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Timed products.

Shared<ProductModifier> TimeLimitedShopWidget::ModifierOf(const ProductData& product) {
    const Shared<RewardItemData> main = product.GetMainItem();
    const Shared<ProductDataCollection>& products = GameDataManager::Instance().Products();
    if (!main || !products) return nullptr;
    const Shared<ProductModifier>* found = products->Modifiers.Find(main->ID);
    // Find gives a pointer into the collection, so the shared pointer behind it is what leaves
    // this method.
    return found ? *found : nullptr;
}

bool TimeLimitedShopWidget::ShouldShowWidget(const ShopWidgetData& data) {
    const Shared<ProductData> product = data.Product();
    if (!product || product->Items.empty()) return false;
    const Shared<ProductModifier> modifier = ModifierOf(*product);
    if (!modifier) return false;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (!profile) return false;
    // One modifier that is not yet permanent keeps the card: with two of three owned for good it
    // still shows. A null entry counts as not owned, and an empty list passes all_of, which hides
    // the card.
    const bool allPermanent = std::ranges::all_of(modifier->Modifiers, [&](const Shared<ModifierData>& entry) {
        return entry && profile->Upgrades->HasPermanentModifierFor(*entry);
    });
    if (allPermanent) return false;
    if (data.PromotionGroupId.empty()) return true;
    // The group id is looked up as a promotion's id, as published game data expects.
    const Shared<PromotionDataCollection>& promotions = GameDataManager::Instance().Promotions();
    return promotions && promotions->HasActivePromotion(data.PromotionGroupId);
}

void TimeLimitedShopWidget::BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                                         UpdateLayoutCallback onUpdateLayout) {
    // Runs before the base builds the card, so the subscriptions already exist by then. It is
    // called on each build because the profile may have changed since the last one.
    Initialize();
    ShopWidget::BuildElement(std::move(data), parentSlot, std::move(onUpdateLayout));
}

void TimeLimitedShopWidget::Initialize() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    // A profile that was loaded again brings a model of its own.
    if (profile && profile->Upgrades != _upgrades) {
        // The old model must lose its handler before _upgrades is overwritten; afterwards nothing
        // here could reach it, and it would go on refreshing this card.
        if (_upgrades) _upgrades->OnUpgradesChanged.RemoveAll(this);
        _upgrades = profile->Upgrades;
        // RefreshWidget is virtual, so a subclass's override is what runs on a change.
        _upgrades->OnUpgradesChanged.Add(this, &TimeLimitedShopWidget::RefreshWidget);
    }
    // Guards the button alone. The check of the upgrades model above has to stay outside it, or a
    // newly loaded profile would never be picked up.
    if (_initialized) return;
    _initialized = true;
    if (_mainButton) {
        // Clears earlier listeners first, so that one press leads to one purchase click or one
        // tooltip.
        _mainButton->RemoveAllListeners();
        _mainButton->OnClick.Add(this, &TimeLimitedShopWidget::OnMainButtonClicked);
    }
}

void TimeLimitedShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot,
                                              Ref<Camera> orthoCamera, ViewportCallback onViewportChange) {
    ShopWidget::SetRenderElements(renderCamera, modelRoot, orthoCamera, std::move(onViewportChange));
    // The product widget takes the orthographic camera, while the courier's model further down
    // takes the render camera.
    _productWidget->SetRenderElements(orthoCamera, modelRoot);
}

void TimeLimitedShopWidget::RefreshWidget() {
    // The upgrades subscription is made before the base is handed its data, so a change can arrive
    // while there is none.
    if (!_shopWidgetData) return;
    _productData = _shopWidgetData->Product();
    // Needs _productData from the line above, since the subclasses look up their modifier through
    // it. The result is stored before OnActiveStateChanged, which may read it, and it also decides
    // later what a press on the multiplier's card does.
    _showsActiveState = ShouldShowActiveState();
    OnActiveStateChanged();
    SetActive(_activeStateObject, _showsActiveState);
    SetActive(_normalStateObject, !_showsActiveState);
    if (_timer) {
        // Refreshes repeat, so the timer is first brought back to rest: without this the expiry
        // handler would be added once more each time, and a card that is no longer active would
        // keep counting.
        _timer->OnTimeExpired.RemoveAll(this);
        _timer->EnableAutomaticUpdate(false);
        const int64_t remaining = _showsActiveState ? GetRemainingActiveTime() : -1;
        // Zero and -1 both leave the timer stopped. Arming it for zero could make it expire at
        // once and refresh again without end.
        if (remaining > 0) {
            _timer->EnableAutomaticUpdate(true);
            // The timer takes a moment in UTC, not a length: 90000 milliseconds left gives an end
            // 90 seconds from now.
            _timer->Init(AppCore::Time().UTCTime() + TimeSpan::FromMilliseconds(static_cast<double>(remaining)));
            _timer->OnTimeExpired.Add(this, &TimeLimitedShopWidget::OnTimerExpired);
        }
    }
    _productWidget->SetData(_productData);
    if (_purchaseDisplay && _productData && _productData->Cost) {
        _purchaseDisplay->Refresh(PurchaseDisplayState::Purchase, *_productData->Cost,
                                  AppManagers::Shop().IsProductOwned(*_productData));
    }
}

void TimeLimitedShopWidget::OnTimerExpired() {
    // Detached before the refresh, which attaches it again if active time is still left, as when a
    // second multiplier outlasts the first.
    if (_timer) _timer->OnTimeExpired.RemoveAll(this);
    RefreshWidget();
}

// Leaves the handlers on the upgrades model and the main button in place, so a card that is built
// again goes on with them. OnDestroyed is where they are dropped.
void TimeLimitedShopWidget::CleanupElement() {
    ShopWidget::CleanupElement();
    if (_productWidget) _productWidget->Cleanup();
}

void TimeLimitedShopWidget::OnDestroyed() {
    ShopWidget::OnDestroyed();
    if (_timer) _timer->OnTimeExpired.RemoveAll(this);
    if (_upgrades) _upgrades->OnUpgradesChanged.RemoveAll(this);
    if (_mainButton) _mainButton->RemoveAllListeners();
}

bool TimedModifierShopWidget::ShouldShowActiveState() {
    const Shared<ProductModifier> modifier = _productData ? ModifierOf(*_productData) : nullptr;
    return modifier && UpgradesMetaHelper::IsProductHasModifierActive(modifier->ID);
}

// Gives milliseconds, as RefreshWidget expects, whereas the modifier's Duration used below is in
// seconds.
int64_t TimedModifierShopWidget::GetRemainingActiveTime() {
    const Shared<ProductModifier> modifier = _productData ? ModifierOf(*_productData) : nullptr;
    return modifier ? UpgradesMetaHelper::GetActiveProductModifierTime(modifier->ID) : -1;
}

void TimedModifierShopWidget::OnActiveStateChanged() {
    if (!_durationText) return;
    const Shared<ProductModifier> modifier = _productData ? ModifierOf(*_productData) : nullptr;
    // SetText takes a function, so even an empty text is passed as one. Clearing it keeps a reused
    // card from showing the previous product's duration.
    if (!modifier) return _durationText->SetText([] { return std::string(); });
    if (_showsActiveState) return _durationText->SetText([] { return Translate("ui.store.timed.active"); });
    // Whole hours, rounded down: 86400 seconds read as 24, and 5400 as 1. The number is captured
    // by value, so the text function does not need the modifier later.
    const int hours = modifier->Duration / 3600;
    _durationText->SetText(
        [hours] { return AppManagers::Localization().FormatString("ui.store.timed.duration", hours); });
}

// The season-token multiplier.

bool TokenMultiplierShopWidget::ShouldShowWidget(const ShopWidgetData& data) {
    // No season at all reads as one that is over.
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    // Tested before the base's rules, so a finished hunt hides the card even if its promotion is
    // still running.
    if (!season || !season->Data || season->IsComplete() || season->IsExpired()) return false;
    return TimeLimitedShopWidget::ShouldShowWidget(data);
}

void TokenMultiplierShopWidget::RefreshWidget() {
    // The base comes first because it sets the _productData that is read next.
    TimeLimitedShopWidget::RefreshWidget();
    if (_multiplierWidget && _productData)
        _multiplierWidget->ForceShowProduct(_productData->Id, ModifierSubType::SeasonToken);
}

void TokenMultiplierShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot,
                                                  Ref<Camera> orthoCamera, ViewportCallback onViewportChange) {
    TimeLimitedShopWidget::SetRenderElements(renderCamera, modelRoot, orthoCamera, std::move(onViewportChange));
    if (_tokenLoader) _tokenLoader->LoadToken();
}

bool TokenMultiplierShopWidget::ShouldShowActiveState() {
    const Shared<ProductModifier> modifier = _productData ? ModifierOf(*_productData) : nullptr;
    // The multiplier from a video is asked for apart from the product's own, so the card can be
    // active even when its product has no modifier.
    return (modifier && UpgradesMetaHelper::IsProductHasModifierActive(modifier->ID)) ||
           UpgradesMetaHelper::IsProductHasModifierActive(UpgradesMetaHelper::AdsTokenMultiplierUpgradeID);
}

int64_t TokenMultiplierShopWidget::GetRemainingActiveTime() {
    const Shared<ProductModifier> modifier = _productData ? ModifierOf(*_productData) : nullptr;
    const int64_t own = modifier ? UpgradesMetaHelper::GetActiveProductModifierTime(modifier->ID) : -1;
    // The card's own time goes first. With 60000 left of its own and 600000 from a video, the
    // countdown runs one minute; its expiry refreshes the card, which then counts the remaining
    // 540000.
    if (own > 0) return own;
    const int64_t ads =
        UpgradesMetaHelper::GetActiveProductModifierTime(UpgradesMetaHelper::AdsTokenMultiplierUpgradeID);
    return ads > 0 ? ads : -1;
}

void TokenMultiplierShopWidget::OnActiveStateChanged() {
    if (!_durationText) return;
    const Shared<ProductModifier> modifier = _productData ? ModifierOf(*_productData) : nullptr;
    if (!modifier) return _durationText->SetText([] { return std::string(); });
    if (UpgradesMetaHelper::IsProductHasModifierActive(modifier->ID)) {
        return _durationText->SetText([] { return Translate(PopoverKey); });
    }
    const int hours = static_cast<int>(modifier->Duration / 3600);
    _durationText->SetText([hours] { return AppManagers::Localization().FormatString(DurationKey, hours); });
}

void TokenMultiplierShopWidget::OnMainButtonClicked() {
    // Uses the state of the last refresh, so a press acts on what the card is showing.
    if (!_showsActiveState) return HandleOnClickPurchaseButton();
    // Without an anchor of its own the tooltip points at the button; with neither, the press does
    // nothing.
    const Ref<SceneObject> anchor =
        _tooltipAnchor ? _tooltipAnchor : (_mainButton ? &_mainButton->GetObject() : nullptr);
    if (!anchor) return;
    ShowCardTooltip(anchor, PopoverKey, TooltipArrowAnchor::BottomCenter);
}

void TokenMultiplierShopWidget::CleanupElement() {
    TimeLimitedShopWidget::CleanupElement();
    // The tooltip is anchored to this card, so it must not stay open once the card is cleaned up.
    // OnDestroyed does the same for a card that goes without a cleanup.
    HideCardTooltip();
}

void TokenMultiplierShopWidget::OnDestroyed() {
    TimeLimitedShopWidget::OnDestroyed();
    HideCardTooltip();
}

// The first purchase's courier.

CharacterOutfitIdentifier ZidirazShopWidget::FirstPurchaseCharacter() {
    const Shared<VovezurGameData>& data = GameDataManager::Instance().DataObject();
    // Missing game data, a missing characters section and an empty id all end as an empty string,
    // and so as None.
    const std::string id = data && data->Characters ? data->Characters->DefaultCharacters.FirstIAPCharacterID : "";
    return id.empty() ? CharacterOutfitIdentifier::None() : CharacterOutfitIdentifier::FromID(id);
}

bool ZidirazShopWidget::IsFirstPurchaseCharacterOwned() {
    const CharacterOutfitIdentifier character = FirstPurchaseCharacter();
    // No named courier counts as owned, which hides the card instead of showing one with nothing
    // to offer.
    return character.Character.empty() || AppManagers::Characters().IsOwned(character);
}

bool ZidirazShopWidget::ShouldShowWidget(const ShopWidgetData&) {
    return !IsFirstPurchaseCharacterOwned();
}

void ZidirazShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                                          ViewportCallback onViewportChange) {
    ShopWidget::SetRenderElements(renderCamera, modelRoot, orthoCamera, std::move(onViewportChange));
    _characterRenderImage->SetRenderElements(renderCamera, modelRoot);
}

void ZidirazShopWidget::RefreshWidget() {
    const CharacterOutfitIdentifier character = FirstPurchaseCharacter();
    // With no courier to show, the render image is left as it was.
    if (character.Character.empty()) return;
    _characterRenderImage->ShowCharacter(character, OutfitVisualMode::Menu, /*usePoseAnimator=*/true);
}

void ZidirazShopWidget::CleanupElement() {
    ShopWidget::CleanupElement();
    _characterRenderImage->Cleanup();
}

}  // namespace Brantel::Vovezur
