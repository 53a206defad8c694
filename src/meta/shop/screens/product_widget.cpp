/*
 * Fills a product card from a ProductData and turns its clicks and watched ads into purchases or
 * rewards. SetData stores the product, the callbacks and the ad placement, then Refresh works out
 * ownership and redraws texts, visuals, price and buttons in that order; the currency and bundle
 * cards extend the visuals step. A click on the buy button goes to the holder's callback, whereas
 * a watched ad is settled here through the shop and rewards managers. PurchaseDisplay stands
 * apart: it keeps no product and shows the state that its caller passes.
 */
#include "meta/shop/screens/product_widget.h"

#include <algorithm>

#include "ads/placements/ad_placement_data.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/ads_button_widget.h"
#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/thumbnails/thumbnail_layouts.h"
#include "meta/rewards/thumbnails/thumbnail_widget.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/screens/promotion_info_widget.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/wallet/wallet_model.h"
#include "meta/widgets/price_display.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/brantel_button.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

// Every reference is optional, so a template may leave out any of these parts; the methods below
// therefore test each one before they use it.
DESCRIBE(ProductWidget) {
    FIELD(_productName, OptionalReference());
    FIELD(_productDescription, OptionalReference());
    FIELD(_priceDisplay, OptionalReference());
    FIELD(_productIconLoader, OptionalReference());
    FIELD(_mainItemWidget, OptionalReference());
    FIELD(_thumbnail, OptionalReference());
    FIELD(_ownedGroup, OptionalReference());
    FIELD(_purchaseButton, OptionalReference());
    FIELD(_animatedPurchaseButton, OptionalReference());
    FIELD(_watchAdButton, OptionalReference());
}

DESCRIBE(CurrencyProductWidget) {
    FIELD(_ownedCurrencyText, OptionalReference());
}

DESCRIBE_ENUM(InfoButtonDisplayMode, AlwaysShow, ShowIfContainsNonConsumable, DontShow);

DESCRIBE(BundleWidget) {
    FIELD(_onlyShowConsumables);
    FIELD(_thumbnailsElasticRow, OptionalReference());
    FIELD(_scrollableThumbnails, OptionalReference());
    FIELD(_infoButtonDisplayMode);
    FIELD(_infoButton, OptionalReference());
    FIELD(_promotionInfoWidget, OptionalReference());
}

DESCRIBE_ENUM(PurchaseDisplayState, None, View, Purchase);

// The price display and the cost root are required, and Refresh uses them without a test; the
// other two may be absent.
DESCRIBE(PurchaseDisplay) {
    FIELD(_priceDisplay);
    FIELD(_viewLabelRoot, OptionalReference());
    FIELD(_costRoot);
    FIELD(_ownedGroup, OptionalReference());
}

// Replaces all that the card knew of its last product. Callbacks left out of the call become
// empty, so a later SetData without them also drops the earlier ones.
void ProductWidget::SetData(Shared<ProductData> product, PurchaseCallback onPurchase, AdSuccessCallback onAdSuccess,
                            AdFailureCallback onAdFailure) {
    _product = std::move(product);
    _onPurchase = std::move(onPurchase);
    _onAdSuccess = std::move(onAdSuccess);
    _onAdFailure = std::move(onAdFailure);
    // Cleared before the lookup, so that a product without a placement of its own does not inherit
    // the ad of the one shown before.
    _adPlacementData = nullptr;
    if (_product && AppManagers::HasInstance()) {
        const AdPlacementOptionsId placement = _product->GetAdPlacement();
        if (placement.IsValid()) {
            _adPlacementData = AppManagers::AdPlacements().GetAdPlacementByPlacementId(placement.ToString());
        }
    }
    Refresh();
}

void ProductWidget::Refresh() {
    // A card cleared of its product would otherwise go on showing the last one's buy button, which now buys nothing.
    if (!_product) return InitializeButtons();
    // Ownership comes first because the steps below read it: the visuals for the owned mark and a
    // bundle's info button, the buttons to decide on the ad offer.
    _isOwned = AppManagers::Shop().IsProductOwned(*_product);
    SetNameAndDescription(*_product);
    SetProductItemVisuals(*_product);
    SetPrice(*_product);
    InitializeButtons();
}

void ProductWidget::SetNameAndDescription(const ProductData& product) {
    // An empty key hides its text object. The lambda holds its own copy of the key, so it does not
    // depend on how long the product lives.
    const auto bind = [](const Ref<BaseLocalized>& text, const std::string& key) {
        if (!text) return;
        text->GetObject().SetActive(!key.empty());
        text->SetText([key] { return Translate(key); });
    };
    bind(_productName, product.Name);
    bind(_productDescription, product.Description);
}

// Picks what stands for the product. With an icon and a loader the icon wins and the main item is
// hidden; with an icon but no loader in the template, the main item still shows. The thumbnail
// ignores the icon and needs only a main item.
void ProductWidget::SetProductItemVisuals(const ProductData& product) {
    if (_ownedGroup) _ownedGroup->SetActive(_isOwned);
    const std::optional<std::string> icon = GetIconID(product);
    if (_productIconLoader) {
        // Cards are reused as lists scroll and refresh: a loader left showing would keep the picture of the product
        // it showed before over one that has no icon.
        _productIconLoader->GetObject().SetActive(icon.has_value());
        if (icon) _productIconLoader->Request(*icon, nullptr);
    }
    // A product without an icon of its own shows its main item instead: most of the data's products have none, and
    // their cards would otherwise stand empty, a price with nothing to say what it buys.
    if (_mainItemWidget) {
        const Shared<RewardItemData> main = product.GetMainItem();
        _mainItemWidget->GetObject().SetActive(main && !(icon && _productIconLoader));
        if (main) _mainItemWidget->SetData(main);
    }
    if (_thumbnail) {
        const Shared<RewardItemData> main = product.GetMainItem();
        _thumbnail->GetObject().SetActive(main != nullptr);
        if (main) _thumbnail->Init(main);
    }
}

void ProductWidget::SetPrice(const ProductData& product) {
    if (_priceDisplay && product.Cost) _priceDisplay->SetPrice(*product.Cost, false);
}

// Relies on _isOwned, so it is right only after Refresh has updated it. An owned product gets no
// ad offer even while its placement has views left.
bool ProductWidget::IsBuyableWithAds() const {
    return _adPlacementData && !_isOwned && !AppManagers::AdPlacements().IsAdPlacementCapped(_adPlacementData);
}

ButtonBase* ProductWidget::BuyButton() const {
    if (_animatedPurchaseButton) return _animatedPurchaseButton.Get();
    return _purchaseButton ? _purchaseButton.Get() : nullptr;
}

// Runs on each refresh, so it must bear repetition: handlers are removed before they are added, or
// one click or one ad would be answered several times.
void ProductWidget::InitializeButtons() {
    ButtonBase* const buy = BuyButton();
    // Without a product both controls are hidden and nothing is wired; the handlers also test
    // _product for themselves.
    if (!_product) {
        if (buy) buy->GetObject().SetActive(false);
        if (_watchAdButton) _watchAdButton->GetObject().SetActive(false);
        return;
    }
    // A price that only an ad pays is never a plain buy button: capped, it would make the product free.
    if (buy && !_product->IsBuyableWithoutAds()) buy->GetObject().SetActive(false);
    if (_watchAdButton) {
        const bool ads = IsBuyableWithAds();
        _watchAdButton->GetObject().SetActive(ads);
        // Removed even when no ad is offered now, so that a button wired for an earlier product
        // stops reporting to this card.
        _watchAdButton->OnWatchedAdSuccess.RemoveAll(this);
        _watchAdButton->OnWatchedAdFailure.RemoveAll(this);
        if (ads) {
            _watchAdButton->OnWatchedAdSuccess.Add(this, &ProductWidget::OnWatchAdSuccess);
            _watchAdButton->OnWatchedAdFailure.Add(this, &ProductWidget::OnWatchAdFailure);
            _watchAdButton->Initialize(_adPlacementData, Ads::RequestType::Single);
        }
    }
    if (!buy) return;
    // Clear drops every handler on the button, not just this card's. A holder that adds its own
    // click handler to the same button has to do so after SetData or Refresh, and again after each
    // later refresh.
    buy->OnClick.Clear();
    buy->OnClick.Add(this, &ProductWidget::OnPurchaseClicked);
}

// Settles a watched ad. A reward set on the placement is what the player gets; without one, the ad
// counts as payment for the product. The holder's callback hears of the reward before it is
// granted, and gets null when the product has no items.
void ProductWidget::OnWatchAdSuccess() {
    if (!_product || !_adPlacementData) return;
    Shared<RewardItemData> reward = _adPlacementData->Reward;
    if (!reward) {
        // The ad is the product's price: it is bought, and its first item is what the ad gives.
        reward = _product->Items.empty() ? nullptr : _product->Items.front();
        AppManagers::Shop().ProcessPurchasedProduct(_product, RewardOrigin::RewardedVideo);
    }
    if (_onAdSuccess) _onAdSuccess(reward);
    if (!reward) return;
    // The placement's id travels with the origin, so the grant records which ad it came from.
    DetailedRewardOrigin origin(RewardOrigin::RewardedVideo);
    origin.AddContext(_adPlacementData->AdPlacementID);
    const DerivedRewardResponse response = AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(reward, origin);
    // The derived card reacts while the response is still open; Dismiss must come after this call.
    OnHandleAdsReward(response);
    response.Dismiss();
    // The ad may have used up its placement or made the product owned: unrefreshed, the card would go on offering an
    // ad that cannot be watched, or a product that is the player's already.
    Refresh();
}

// Sets the button up again with the same placement before the holder is told, so the callback
// finds it already initialized.
void ProductWidget::OnWatchAdFailure() {
    if (_watchAdButton && _adPlacementData) _watchAdButton->Initialize(_adPlacementData, Ads::RequestType::Single);
    if (_onAdFailure) _onAdFailure();
}

// Only passes the product on: the card itself neither charges nor grants on a click, and without a
// callback the click does nothing.
void ProductWidget::OnPurchaseClicked() {
    if (_onPurchase && _product) _onPurchase(_product);
}

void ProductWidget::SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) {
    if (_mainItemWidget) _mainItemWidget->SetRenderElements(camera, modelRoot);
}

void ProductWidget::Cleanup() {
    if (_mainItemWidget) _mainItemWidget->Cleanup();
}

// Looks at the simple button first, the opposite order to BuyButton. The two agree as long as a
// template has just one of them; null means it has neither.
Ref<Transform> ProductWidget::GetPurchaseButtonRef() const {
    if (_purchaseButton) return &_purchaseButton->GetTransform();
    return _animatedPurchaseButton ? &_animatedPurchaseButton->GetTransform() : nullptr;
}

// The product's own icon comes first. A season hunt token without one borrows the preview of the
// current season's token, and so gets nothing while no season with data is running. An empty
// result tells the visuals to fall back on the main item.
std::optional<std::string> ProductWidget::GetIconID(const ProductData& product) {
    if (!product.Icon.empty()) return product.Icon;
    if (product.ProductType == ProductType::SeasonHuntToken) {
        const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
        if (season && season->Data) return season->TokenPreviewId();
    }
    return std::nullopt;
}

void CurrencyProductWidget::OnEnabled() {
    ProductWidget::OnEnabled();
    if (!_ownedCurrencyText) return;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (!profile) return;
    // The wallet reports changes of any currency, so the handler lets through only the one this
    // card shows. _currencyType is read at the time of the event, which keeps the subscription
    // right when the card is given another product.
    profile->Wallet->OnCurrencyUpdated.Add(this, [this](const Currency& balance, int, const DetailedRewardOrigin&) {
        if (balance.CurrencyType == _currencyType) ShowBalance(balance.Value);
    });
}

void CurrencyProductWidget::OnDisabled() {
    if (const Shared<ProfileModel>& profile = AppManagers::Profiles().Current()) {
        // The handler captures this card, so it must be gone before the card is; removing it is
        // also harmless when OnEnabled added none.
        profile->Wallet->OnCurrencyUpdated.RemoveAll(this);
    }
    ProductWidget::OnDisabled();
}

void CurrencyProductWidget::SetProductItemVisuals(const ProductData& product) {
    ProductWidget::SetProductItemVisuals(product);
    if (!_ownedCurrencyText) return;
    const Shared<RewardItemData> main = product.GetMainItem();
    // Without a main item the type is None, which also replaces the type left by the previous
    // product.
    _currencyType = main ? Currency::ToCurrency(main->ID) : CurrencyType::None;
    ShowBalance(AppManagers::Profiles().Current()->Wallet->GetCurrency(_currencyType));
}

void CurrencyProductWidget::OnHandleAdsReward(const DerivedRewardResponse& response) {
    // Just one flight is pending at a time: a second reward within the two frames of waiting
    // replaces the first one's flight.
    _feedbackRoutine.Stop();
    _feedbackRoutine = StartRoutine(FlyAdReward(response));
}

// Takes the response by value because the routine outlives its caller, whose own response is
// dismissed and gone before the two frames have passed.
Routine CurrencyProductWidget::FlyAdReward(DerivedRewardResponse response) {
    co_await Wait::EndOfFrame();
    co_await Wait::EndOfFrame();
    // The position is read after the wait, so it reflects any layout done meanwhile. A template
    // without an ad button starts the flight from the card itself.
    const Vector3 from = _watchAdButton ? _watchAdButton->GetTransform().Position() : GetTransform().Position();
    response.TriggerFlyingCurrencyCounters({from});
}

// Callers must have checked _ownedCurrencyText, which is optional.
void CurrencyProductWidget::ShowBalance(int balance) {
    _ownedCurrencyText->SetText(LocalizationExtensions::ToFormattedNumber(balance));
}

void BundleWidget::SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) {
    ProductWidget::SetRenderElements(camera, modelRoot);
    if (_thumbnailsElasticRow) _thumbnailsElasticRow->SetRenderElements(camera, modelRoot);
}

void BundleWidget::Cleanup() {
    ProductWidget::Cleanup();
    if (_thumbnailsElasticRow) _thumbnailsElasticRow->Cleanup();
}

// Orders by rank, then by courier or board id, then default skin first. So coins, outfit B, board
// X and default B become default B, outfit B, board X, coins. The list must hold no null, as the
// items are dereferenced untested.
void BundleWidget::SortByContent(std::vector<Shared<RewardItemData>>& items) {
    const auto rank = [](const RewardItemData& item) {
        return item.Type == RewardType::Character ? 0 : item.Type == RewardType::Hoverboard ? 1 : 2;
    };
    // Meaningful for couriers and boards only; the comparison returns before this for rank 2,
    // whose items have no such ids.
    const auto isDefaultSkin = [](const RewardItemData& item) {
        return item.Type == RewardType::Character ? item.GetCharacterOutfitId().IsDefault()
                                                  : item.GetBoardUpgradeId().IsDefault();
    };
    // Stable, so items that compare equal, such as two non-default outfits of one courier, keep
    // their order from the product.
    std::ranges::stable_sort(items, [&](const Shared<RewardItemData>& a, const Shared<RewardItemData>& b) {
        if (rank(*a) != rank(*b)) return rank(*a) < rank(*b);
        if (rank(*a) == 2) return static_cast<int>(a->Type) < static_cast<int>(b->Type);
        const std::string baseA =
            a->Type == RewardType::Character ? a->GetCharacterOutfitId().Character : a->GetBoardUpgradeId().Board;
        const std::string baseB =
            b->Type == RewardType::Character ? b->GetCharacterOutfitId().Character : b->GetBoardUpgradeId().Board;
        if (baseA != baseB) return baseA < baseB;
        return isDefaultSkin(*a) && !isDefaultSkin(*b);
    });
}

void BundleWidget::SetProductItemVisuals(const ProductData& product) {
    ProductWidget::SetProductItemVisuals(product);
    RewardList items;
    if (_onlyShowConsumables) {
        items = product.GetConsumablesInBundle().value_or(RewardList());
    } else {
        // For each outfit that is not the default, an entry for the courier itself is added, so
        // that the scroll shows both. The entries exist for display only: the product's own items
        // are left as they are.
        for (const Shared<RewardItemData>& item : product.Items) {
            if (!item || item->Type != RewardType::Character || item->GetCharacterOutfitId().IsDefault()) continue;
            auto base = MakeShared<RewardItemData>();
            base->Type = RewardType::Character;
            base->ID = item->GetCharacterOutfitId().Character;
            base->Value = 1;
            items.push_back(base);
        }
        for (const Shared<RewardItemData>& item : product.Items) {
            if (item) items.push_back(item);
        }
        SortByContent(items);
    }
    // _onlyShowConsumables picks one of the two layouts; the other is hidden and gets no data.
    if (_thumbnailsElasticRow) {
        _thumbnailsElasticRow->GetObject().SetActive(_onlyShowConsumables);
        if (_onlyShowConsumables) _thumbnailsElasticRow->SetData(items);
    }
    if (_scrollableThumbnails) {
        _scrollableThumbnails->GetObject().SetActive(!_onlyShowConsumables);
        if (!_onlyShowConsumables) _scrollableThumbnails->Init(items);
    }
    if (_infoButton && _promotionInfoWidget) {
        const bool wanted = _infoButtonDisplayMode == InfoButtonDisplayMode::AlwaysShow ||
                            (_infoButtonDisplayMode == InfoButtonDisplayMode::ShowIfContainsNonConsumable &&
                             product.ContainsNonConsumable());
        // An owned bundle hides its info button whatever the display mode says.
        const bool show = wanted && !_isOwned;
        _infoButton->GetObject().SetActive(show);
        _infoButton->OnClick.RemoveAll(this);
        if (show) {
            _infoButton->OnClick.Add(this, &BundleWidget::ShowInfo);
            // A panel left open from before would still list the items of an earlier product.
            _promotionInfoWidget->Close();
        }
    }
}

void BundleWidget::ShowInfo() {
    // Passes the product's real items, without the courier entries added for the scroll. The
    // button needs no test, since this runs only from its click.
    if (_product && _promotionInfoWidget) _promotionInfoWidget->SetData(_product->Items, &_infoButton->GetTransform());
}

// Hides all three parts first and then shows one, so nothing of the previous state remains.
void PurchaseDisplay::Refresh(PurchaseDisplayState state, const Currency& cost, bool isOwned) {
    if (_viewLabelRoot) _viewLabelRoot->SetActive(false);
    _costRoot->SetActive(false);
    if (_ownedGroup) _ownedGroup->SetActive(false);
    switch (state) {
        case PurchaseDisplayState::None:
            // None means that the caller has no preference: owned shows the mark, otherwise the
            // price. An owned product in a template without the mark also falls through to the
            // price, so the area is not left empty. Purchase and View ignore isOwned.
            if (isOwned && _ownedGroup) {
                _ownedGroup->SetActive(true);
                return;
            }
            [[fallthrough]];
        case PurchaseDisplayState::Purchase:
            _costRoot->SetActive(true);
            _priceDisplay->SetPrice(cost, false);
            return;
        case PurchaseDisplayState::View:
            if (_viewLabelRoot) _viewLabelRoot->SetActive(true);
            return;
    }
}

}  // namespace Brantel::Vovezur
