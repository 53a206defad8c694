/*
 * Runs three popups for a missing currency: packs of coins or keys, a single booster or token box,
 * and event coins bought with keys. Each reads its request at preparation, subscribes to the
 * buttons, shop or ads it needs, and lets go of them in `Hide`, which also ends the request if
 * nothing has yet. The first counts the need down with purchases and ads and answers its caller
 * once; the second ends through the currency system, which lifts the pause; the third buys the
 * missing coins, then the product. The flags `_reported` and `_closed` keep an ending from running
 * twice.
 */
#include "meta/shop/not_enough/not_enough_slices.h"

#include <algorithm>

#include "ads/placements/ad_placement_data.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/ads_button_widget.h"
#include "ads/screens/rewarded_ad_watching_control.h"
#include "app/app_managers.h"
#include "backend/gamedata/general_data.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "core/systems/system_provider.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/events/hunts/hunt_data.h"
#include "meta/events/season_hunt/season_hunt_data.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/rewards/widgets/reward_item_widget.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/screens/shop_widget.h"
#include "meta/shop/screens/timed_widgets.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/shop_model.h"
#include "meta/shop/wallet/wallet_model.h"
#include "meta/widgets/flying_sprite_controller.h"
#include "meta/widgets/price_display.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "presentation/menu/mesh_preview.h"
#include "presentation/menu/render_images.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/translate.h"
#include "ui/ui_log.h"
#include "ui/ui_manager.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

// References marked optional may be absent from the content, and the code tests them before use;
// the others are used untested and must be bound.
DESCRIBE(NotEnoughCoinsOrKeysSlice) {
    FIELD(_currencyAmountText);
    FIELD(_currencyNeededText);
    FIELD(_widgetCollection);
    FIELD(_layoutRoot);
    FIELD(_zidirazWidget, OptionalReference());
    FIELD(_zidirazRoot, OptionalReference());
    FIELD(_freeCoinsTemplate, OptionalReference());
    FIELD(_freeKeysTemplate, OptionalReference());
    METHOD(CloseButtonClicked);
}

DESCRIBE(NotEnoughOtherCurrencySlice) {
    FIELD(_youHaveText);
    FIELD(_footerText);
    FIELD(_priceDisplay);
    FIELD(_purchaseButton);
    FIELD(_currencyIcon);
    FIELD(_boardModel, OptionalReference());
    FIELD(_tokenBoxGroup);
    FIELD(_adGroup, OptionalReference());
    FIELD(_watchAdButton, OptionalReference());
    FIELD(_adButtonText, OptionalReference());
    FIELD(_freeLabel, OptionalReference());
    METHOD(Close);
    METHOD(TryPurchase);
}

DESCRIBE(NotEnoughEventCoinsSlice) {
    FIELD(_meshPreview, OptionalReference());
    FIELD(_itemPreview, OptionalReference());
    FIELD(_purchaseButton);
    FIELD(_priceDisplay);
    FIELD(_missingCoinsText);
    FIELD(_timeIndicator, OptionalReference());
    METHOD(Close);
    METHOD(OnBuyMissingEventCoins);
}

namespace {

// Looked up at each call and not kept, so that it follows the current profile. There must be one,
// with a wallet.
WalletModel& Wallet() {
    return *AppManagers::Profiles().Current()->Wallet;
}

/// What the product gives of that currency, in all.
int AmountOf(const ProductData& product, CurrencyType type) {
    // Items add up: 100 coins, 50 coins and 5 keys give 150 for coins and 5 for keys. Null items
    // are skipped.
    int amount = 0;
    for (const Shared<RewardItemData>& item : product.Items) {
        if (item && item->Type == RewardType::Currency && Currency::ToCurrency(item->ID) == type) amount += item->Value;
    }
    return amount;
}

/// One item of the product in that currency gives at least that amount.
bool HasItemCovering(const ProductData& product, CurrencyType type, int amountNeeded) {
    // Amounts are not added together here: two items of 60 do not cover a need of 100.
    return std::ranges::any_of(product.Items, [&](const Shared<RewardItemData>& item) {
        return item && item->Type == RewardType::Currency && Currency::ToCurrency(item->ID) == type &&
               item->Value >= amountNeeded;
    });
}

/// Of the first item in that currency.
int FirstAmountOf(const ShopWidgetData& data, CurrencyType type) {
    // Serves as the sort key in `SetValidWidgets`; 0 stands for no product or no such item.
    const Shared<ProductData> product = data.Product();
    if (!product) return 0;
    for (const Shared<RewardItemData>& item : product->Items) {
        if (item && item->Type == RewardType::Currency && Currency::ToCurrency(item->ID) == type) return item->Value;
    }
    return 0;
}

// Null when the scene has no such system, so callers test the result before they dismiss through
// it.
NotEnoughCurrencySystem* System() {
    return GetSystem<NotEnoughCurrencySystem>().Get();
}

}  // namespace

// Adds the currency packs that give the wanted currency to the candidates, then sorts the whole
// list from the smallest amount up. `OnPrepare` calls it once for each section, so the list is in
// order again after each, as `SelectOffers` needs it to be. Packs of equal amount keep their
// layout order.
void NotEnoughCoinsOrKeysSlice::SetValidWidgets(const std::vector<Shared<ShopWidgetData>>& widgets, CurrencyType type,
                                                std::vector<Shared<ShopWidgetData>>& candidates) {
    for (const Shared<ShopWidgetData>& data : widgets) {
        const Shared<ProductData> product = data ? data->Product() : nullptr;
        if (!product || product->Items.empty() || product->ProductType != ProductType::CurrencyPack) continue;
        // A one-time pack that is owned, or whose social media reward has been claimed, cannot be
        // had again, so it must not take up a slot.
        if (product->CanOnlyBeBoughtOnce) {
            const ShopModel& shop = *AppManagers::Profiles().Current()->Shop;
            if (Wallet().OwnsProduct(product->Id) || shop.HasClaimedSocialMediaReward(product->Id)) continue;
        }
        for (const Shared<RewardItemData>& item : product->Items) {
            if (item && item->Type == RewardType::Currency && Currency::ToCurrency(item->ID) == type) {
                candidates.push_back(data);
            }
        }
    }
    std::ranges::stable_sort(candidates, {},
                             [type](const Shared<ShopWidgetData>& data) { return FirstAmountOf(*data, type); });
}

// Returns indexes into the candidates, which must be sorted from the smallest. It starts at the
// first priced pack that covers the need, goes on to larger ones, and fills what slots remain with
// smaller ones. With priced packs of 100, 500, 1000 and 5000, a need of 400 and three slots, it
// gives 1, 2, 3; a need of 3000 gives 3, 2, 1.
std::vector<int> NotEnoughCoinsOrKeysSlice::SelectOffers(const std::vector<Shared<ShopWidgetData>>& candidates,
                                                         CurrencyType type, int amountNeeded, int slots,
                                                         int uncoveredShift) {
    const int count = static_cast<int>(candidates.size());
    // Uncovered, the offers begin at the third largest pack whatever the number of slots left beside an ad.
    int start = count - WidgetCount + uncoveredShift;
    for (int i = 0; i < count; ++i) {
        const Shared<ProductData> product = candidates[i]->Product();
        // A pack without a cost, or with a cost in no currency, cannot be the starting point,
        // though it may still fill a slot beside it.
        if (product && product->Cost && product->Cost->CurrencyType != CurrencyType::None &&
            HasItemCovering(*product, type, amountNeeded)) {
            start = i;
            break;
        }
    }
    // With fewer candidates than `WidgetCount` the start falls below zero, such as 2 - 3 = -1,
    // which would index before the list.
    start = std::max(start, 0);
    std::vector<int> chosen;
    for (int i = start; i < count && std::ssize(chosen) < slots; ++i)
        chosen.push_back(i);
    // Smaller packs come nearest first, and since the cards are made in this order they stand
    // after the larger ones.
    for (int i = start - 1; i >= 0 && std::ssize(chosen) < slots; --i)
        chosen.push_back(i);
    return chosen;
}

void NotEnoughCoinsOrKeysSlice::OnPrepare(NotEnoughCurrencyStateInfo& info) {
    // Both are left over from an earlier showing: a flag still set would keep the new caller from
    // being answered, and old candidates would mix with the new, because `SetValidWidgets` only
    // adds.
    _reported = false;
    _widgets.clear();
    // Closing goes through the handler, so that the caller hears whether the need was met.
    Popup().SetOnCloseAction([this] { CloseButtonClicked(); });
    AppManagers::Shop().PurchaseComplete.Add(this, &NotEnoughCoinsOrKeysSlice::OnPurchaseSucceeded);
    AppManagers::AdPlacements().OnDailyVideoWatched.Add(this, &NotEnoughCoinsOrKeysSlice::OnWatchedDailyKeyVideo);
    if (_zidirazWidget) {
        const bool show = !ZidirazShopWidget::IsFirstPurchaseCharacterOwned();
        _zidirazWidget->GetObject().SetActive(show);
        if (_zidirazRoot) _zidirazRoot->SetActive(show);
        if (show) _zidirazWidget->BuildElement(MakeShared<ShopWidgetData>(), nullptr, nullptr);
    }
    const std::string name = LocalizationHelper::GetCurrencyName(info.CurrencyType);
    Popup().SetTitleTextRaw(Translate("ui.flow.notEnough") + " " + name);
    _currencyAmountText->SetText(LocalizationExtensions::ToFormattedNumber(info.AmountNeeded));
    // Lowered by the rules of the player's culture, since some languages, such as Turkish, have
    // small letters of their own for the same capitals.
    _currencyNeededText->SetText(AppManagers::Localization().CurrentCulture().ToLower(name) + " " +
                                 Translate("ui.flow.needed"));
    const Shared<ShopData>& shop = GameDataManager::Instance().Shop();
    if (!shop) return;
    for (const Shared<ShopLayoutData>& section : shop->GetShopLayout()) {
        if (!section || section->Widgets.empty()) {
            UiLog().Warning("Not Enough Currency View was unable to fetch proper Shop Layout Data");
            return;
        }
        SetValidWidgets(section->Widgets, info.CurrencyType, _widgets);
    }
    ShowRelevantWidgets();
}

// Empties the row and builds it anew for the need as it stands. An ad, if there is one to offer,
// takes one of the `WidgetCount` slots, and `SelectOffers` fills the others.
void NotEnoughCoinsOrKeysSlice::ShowRelevantWidgets() {
    if (!_stateInfo) return;
    for (const Ref<SceneObject>& child : _layoutRoot->Children()) {
        child->Destroy();
    }
    // The ads go with the offers, and come back only while they still have something to give.
    _freeCoinsControl = nullptr;
    _freeKeysControl = nullptr;
    bool shift = false;
    const int adSlots = AdControl(shift) ? 1 : 0;
    for (const int index : SelectOffers(_widgets, _stateInfo->CurrencyType, _stateInfo->AmountNeeded,
                                        WidgetCount - adSlots, shift ? 1 : 0)) {
        AddShopWidget(_widgets[index]);
    }
}

// Makes the ad control that fits the missing currency, or returns null when the region's cap, a
// missing template or a missing placement rules it out. Keys have more conditions than coins: the
// general data must allow the ad, and the next daily video must give keys. Only the keys ad sets
// the shift, so that when no pack covers the need the offers start one pack higher: of six packs,
// with `WidgetCount` at three, at index 4 instead of 3.
Ref<RewardedAdWatchingControl> NotEnoughCoinsOrKeysSlice::AdControl(bool& shiftWhenUncovered) {
    AdPlacementsManager& placements = AppManagers::AdPlacements();
    if (placements.IsAdCappedByRegion()) return nullptr;
    if (_stateInfo->CurrencyType == CurrencyType::Coins) {
        if (!_freeCoinsControl && _freeCoinsTemplate) {
            _freeCoinsControl =
                CreateAdControl(_freeCoinsTemplate, placements.GetAdPlacementData(AdPlacementOptionsId::FreeCoins));
        }
        return _freeCoinsControl;
    }
    if (_stateInfo->CurrencyType != CurrencyType::Keys || _freeKeysControl) return nullptr;
    const Shared<GeneralData>& general = GameDataManager::Instance().General();
    if (!_freeKeysTemplate || !general || !general->EnableNotEnoughKeysAds) return nullptr;
    const Shared<AdPlacementData> daily = placements.GetAdPlacementData(AdPlacementOptionsId::DailyVideo);
    const Shared<RewardItemData> next = daily ? placements.GetNextVideoReward(*daily) : nullptr;
    // The daily video moves from reward to reward, and one that gives something else would not
    // help with missing keys.
    if (!next || next->ID != "Keys") return nullptr;
    _freeKeysControl = CreateAdControl(_freeKeysTemplate, daily);
    shiftWhenUncovered = true;
    return _freeKeysControl;
}

Ref<RewardedAdWatchingControl> NotEnoughCoinsOrKeysSlice::CreateAdControl(const Ref<RewardedAdWatchingControl>& prefab,
                                                                          const Shared<AdPlacementData>& placement) {
    if (!placement) return nullptr;
    const Ref<RewardedAdWatchingControl> control = Instantiate(prefab, _layoutRoot);
    // Index 0 puts the ad ahead of the offers in the row.
    control->GetObject().SetSiblingIndex(0);
    control->GetObject().SetActive(true);
    // The request decides whether a reward view follows, for the ad as for the shop cards.
    control->SetShowRewardViewAfterWatch(_stateInfo->ShouldShowRewardScreen);
    control->Initialize(placement);
    control->OnAdWatchedSuccess.Add(this, &NotEnoughCoinsOrKeysSlice::HandleVideoAdWatchedSuccess);
    return control;
}

void NotEnoughCoinsOrKeysSlice::HandleVideoAdWatchedSuccess(const Shared<RewardItemData>& reward) {
    if (_stateInfo && reward) LowerNeed(reward->Value);
}

void NotEnoughCoinsOrKeysSlice::AddShopWidget(const Shared<ShopWidgetData>& data) {
    const Ref<ShopWidget> prefab = _widgetCollection->Find(data->Widget);
    // A widget type without a prefab costs only its own card; the other offers still appear.
    if (!prefab) {
        UiLog().Warning("No ShopWidget found for Widget Type '" + data->Widget + "'");
        return;
    }
    const Ref<ShopWidget> widget = Instantiate(prefab, _layoutRoot);
    widget->GetObject().SetActive(true);
    widget->SetShowRewardViewAfterPurchase(_stateInfo->ShouldShowRewardScreen);
    widget->BuildElement(data, nullptr, nullptr);
}

void NotEnoughCoinsOrKeysSlice::OnPurchaseSucceeded(Shared<ProductData> product) {
    if (!_stateInfo || !product) return;
    // Only what the purchase gave of this currency counts: a pack of keys does not pay for coins.
    LowerNeed(AmountOf(*product, _stateInfo->CurrencyType));
}

// Takes an amount off the need and shows what remains. With 300 missing, a pack of 200 leaves 100
// and nobody is told; another 200 stops at 0, not at -100, and the caller is answered with true.
void NotEnoughCoinsOrKeysSlice::LowerNeed(int amount) {
    _stateInfo->AmountNeeded = std::max(0, _stateInfo->AmountNeeded - amount);
    _currencyAmountText->SetText(LocalizationExtensions::ToFormattedNumber(_stateInfo->AmountNeeded));
    // The caller hears once, when the need is met or the popup closes, and not after each purchase: a caller such as
    // the revive goes on at its first answer, so a pack that covers part of the need must not answer for the popup.
    if (_stateInfo->AmountNeeded < 1) Report();
}

void NotEnoughCoinsOrKeysSlice::CloseButtonClicked() {
    if (_stateInfo) Report();
}

// Answers the caller at most once in a showing, with true if nothing is missing any more. The flag
// is set before the call, since the callback may close the popup and `Hide` would come back here.
// A copy of the callback is called, so that it lives on even if the state info is let go
// meanwhile.
void NotEnoughCoinsOrKeysSlice::Report() {
    if (_reported || !_stateInfo->Callback) return;
    _reported = true;
    const auto callback = _stateInfo->Callback;
    callback(_stateInfo->AmountNeeded < 1);
}

void NotEnoughCoinsOrKeysSlice::Hide() {
    // The managers may be gone by now, in which case their events need no unsubscribing.
    if (const Ref<ShopManager> shop = AppManagers::HasInstance() ? &AppManagers::Shop() : nullptr) {
        shop->PurchaseComplete.RemoveAll(this);
        AppManagers::AdPlacements().OnDailyVideoWatched.RemoveAll(this);
    }
    for (const Ref<RewardedAdWatchingControl>& control : {_freeCoinsControl, _freeKeysControl}) {
        if (control) control->OnAdWatchedSuccess.RemoveAll(this);
    }
    // A popup that goes some other way, such as behind a new screen, still answers once.
    if (_stateInfo && !_reported) CloseButtonClicked();
    ComposedPopupSliceOf::Hide();
}

// Prepares one of two layouts. Token types show the token box, without the icon or the count of
// what the player has, and return early. The other currencies look up their offer in a table and
// then show icon or board model, price, ad and count.
void NotEnoughOtherCurrencySlice::OnPrepare(NotEnoughCurrencyStateInfo& info) {
    _closed = false;
    Popup().SetOnCloseAction([this] { OnClose(false); });
    _token = Currency::IsTokenType(info.CurrencyType);
    // The board model takes the icon's place only where the content has one; otherwise hoverboards
    // show their icon like the other currencies.
    const bool board = info.CurrencyType == CurrencyType::Hoverboards && _boardModel;
    _tokenBoxGroup->SetActive(_token);
    _currencyIcon->GetObject().SetActive(!_token && !board);
    if (_boardModel) _boardModel->GetObject().SetActive(board);
    if (board) ShowBoardModel();
    _youHaveText->GetObject().SetActive(!_token);
    const Shared<ProductDataCollection>& products = GameDataManager::Instance().Products();
    if (_token) {
        Popup().SetTitleTextKey("products.tokenBox.name");
        _footerText->SetText(LocalizationHelper::GetNotEnoughOtherCurrencyText(TokenBoxDescription));
        // Until the free box is collected, it is the product on offer, with a text in place of a
        // price. After that the same button sells the paid box.
        _freeTokenBox = !AppManagers::Shop().HasCollectedFreeTokenBox();
        _buyableProduct = products->GetProduct(_freeTokenBox ? ShopManager::FreeTokeBoxProductId : TokenBoxProductId);
        if (_freeTokenBox) {
            _priceDisplay->ForcePriceText([] { return Translate("ui.store.free"); }, false);
        } else if (_buyableProduct && _buyableProduct->Cost) {
            _priceDisplay->SetPrice(*_buyableProduct->Cost);
        }
        return;
    }
    // Each row ties a currency to its texts, product and ad placement. A currency gets an offer by
    // having a row here; without one it falls to the plain message below.
    struct Offer {
        CurrencyType type;
        const char* title;
        const char* footer;
        const char* product;
        const char* adPlacement;
    };
    static constexpr Offer kOffers[] = {
        {CurrencyType::Hoverboards, NeedHoverboardTitle, NeedHoverboardDescription, HoverboardProductId,
         "NeedHoverBoards"},
        {CurrencyType::HeadStarts, NeedHeadStartTitle, NeedHeadStartDescription, HeadstartProductId, "NeedHeadStart"},
        {CurrencyType::ScoreBoosters, NeedScoreBoosterTitle, NeedScoreBoosterDescription, ScoreboosterProductId,
         "NeedScoreBooster"},
    };
    if (_adGroup) _adGroup->SetActive(false);
    _adPlacement = nullptr;
    const auto* offer = std::ranges::find(kOffers, info.CurrencyType, &Offer::type);
    if (offer == std::end(kOffers)) {
        // Golden keys and the like have nothing to sell here: the popup says what is missing, without an offer.
        Popup().SetTitleTextRaw(Translate("ui.flow.notEnough") + " " +
                                LocalizationHelper::GetCurrencyName(info.CurrencyType));
        _footerText->SetText("");
        _buyableProduct = nullptr;
        _purchaseButton->GetObject().SetActive(false);
    } else {
        Popup().SetTitleTextRaw(LocalizationHelper::GetNotEnoughOtherCurrencyText(offer->title));
        _footerText->SetText(LocalizationHelper::GetNotEnoughOtherCurrencyText(offer->footer));
        _buyableProduct = products->GetProduct(offer->product);
        // A product missing from the game data hides the button, since `TryPurchase` does nothing
        // without one.
        _purchaseButton->GetObject().SetActive(_buyableProduct != nullptr);
        if (_buyableProduct && _buyableProduct->Cost) _priceDisplay->SetPrice(*_buyableProduct->Cost);
        SetupAdWidget(offer->adPlacement);
    }
    if (const Ref<UIItemVisualsSystem> visuals = GetSystem<UIItemVisualsSystem>(); visuals && !board) {
        const Shared<Sprite> icon = visuals->GetCurrencyIcon(info.CurrencyType);
        _currencyIcon->SetSprite(icon);
        // No picture for this currency hides the image altogether.
        _currencyIcon->GetObject().SetActive(icon != nullptr);
    }
    RefreshYouHave();
}

// Makes the render rig at first use and keeps it for later showings, which then only change the
// model. The model is the player's selected board with its active upgrades.
void NotEnoughOtherCurrencySlice::ShowBoardModel() {
    if (!_boardRig) {
        // Beside the board grid's rig, so that neither frames the other's models.
        const OffscreenRenderRig rig = MakeBoardRenderRig("NotEnoughBoardsRenderRig", 100);
        _boardRig = rig.Object;
        _boardModel->SetRenderElements(rig.Camera, rig.ModelsRoot);
    }
    BoardsManager& boards = AppManagers::Boards();
    const std::string selected = boards.SelectedBoard();
    _boardModel->ShowBoard(BoardUpgradeIdentifier(selected), boards.GetBoardActiveUpgrades(selected));
}

void NotEnoughOtherCurrencySlice::OnDestroyed() {
    // The popup owns the rig that `ShowBoardModel` made, so the rig must end with it.
    if (_boardRig) _boardRig->Destroy();
    ComposedPopupSliceOf::OnDestroyed();
}

// `OnPrepare` has hidden the ad group, and this shows it again only once a placement with a reward
// is found, so each early return leaves no ad on offer.
void NotEnoughOtherCurrencySlice::SetupAdWidget(const std::string& placementId) {
    if (!_watchAdButton || !_adGroup) return;
    _adPlacement = AppManagers::AdPlacements().GetAdPlacementByPlacementId(placementId);
    if (!_adPlacement) {
        UiLog().Warning(Format("[NotEnoughOtherCurrencySlice] Error trying to fetch AdPlacementData. Id {0} not valid",
                               placementId));
        return;
    }
    if (!_adPlacement->Reward) return;
    _adGroup->SetActive(true);
    if (_adButtonText) {
        _adButtonText->SetText(
            AppManagers::Localization().FormatString("ui.store.freeWithNumber", _adPlacement->Reward->Value));
    }
    // Removed before they are added, because a handler registered twice would give the reward
    // twice for one ad.
    _watchAdButton->OnWatchedAdSuccess.RemoveAll(this);
    _watchAdButton->OnStateChanged.RemoveAll(this);
    _watchAdButton->OnWatchedAdSuccess.Add(this, &NotEnoughOtherCurrencySlice::OnRewardedAdSuccessful);
    _watchAdButton->OnStateChanged.Add(this, &NotEnoughOtherCurrencySlice::OnAdStateChanged);
    _watchAdButton->Initialize(_adPlacement, Ads::RequestType::Multiple);
    // Applies the button's present state too, so that the label is right without waiting for a
    // change.
    OnAdStateChanged(_watchAdButton->CurrentState());
}

void NotEnoughOtherCurrencySlice::OnAdStateChanged(AdVisualState state) {
    if (_freeLabel) _freeLabel->SetActive(state != AdVisualState::Hidden);
}

// Gives the placement's reward, with the view and placement recorded as its origin, then updates
// the count and starts the flying counter. The popup stays open.
void NotEnoughOtherCurrencySlice::OnRewardedAdSuccessful() {
    if (!_adPlacement || !_adPlacement->Reward) return;
    DetailedRewardOrigin origin(RewardOrigin::RewardedVideo);
    origin.TryAddCurrentView();
    origin.AddContext(_adPlacement->AdPlacementID);
    AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(_adPlacement->Reward, origin).Dismiss();
    // Remembered for `Hide`, which opens the booster selection if the ad gave a head start or a
    // score booster.
    _freeCurrencyWithAds = Currency::ToCurrency(_adPlacement->Reward->ID);
    RefreshYouHave();
    // Feedback still waiting from an earlier ad gives way to the new one.
    _rewardFeedback.Stop();
    const RewardItemData& reward = *_adPlacement->Reward;
    _rewardFeedback = StartRoutine(ShowAdFeedback({reward.Type, reward.GetCurrencyType(), reward.Value}));
}

// Takes the line by value, since it is read two frames later, when the caller's data may have
// changed or gone. The sprites and the button are looked at only after the wait for the same
// reason.
Routine NotEnoughOtherCurrencySlice::ShowAdFeedback(FlyingRewardViewData line) {
    // The popup settles first: the ad's own screen has just closed.
    co_await Wait::EndOfFrame();
    co_await Wait::EndOfFrame();
    const Ref<UIManager> ui = UIManager::Instance();
    const Ref<FlyingSpriteController> sprites = ui ? ui->FlyingSprite() : nullptr;
    if (!sprites || !_watchAdButton) co_return;
    sprites->TriggerCurrencyCounter({line}, _watchAdButton->GetTransform().Position());
}

void NotEnoughOtherCurrencySlice::RefreshYouHave() {
    if (!_stateInfo) return;
    _youHaveText->SetText(
        Format("{0}: {1}", Translate("ui.flow.youHave"), Wallet().GetCurrency(_stateInfo->CurrencyType)));
}

// Picks one of three flows from what `OnPrepare` set up: a booster, the free token box or the paid
// one. Each runs on as a task of its own and deals with its result itself.
void NotEnoughOtherCurrencySlice::TryPurchase() {
    if (!_buyableProduct) return;
    if (!_token) {
        HandleTryPurchaseProduct();
    } else if (_freeTokenBox) {
        HandleCollectFreeTokenBox();
    } else {
        HandleTryPurchaseTokenBox();
    }
}

// Buys a booster and leaves the popup open with the new count, so that the player can buy again.
Task<> NotEnoughOtherCurrencySlice::HandleTryPurchaseProduct() {
    // The pause belongs to this popup's request and ends in `OnClose`; the purchase flow must not
    // lift it while the popup still stands.
    _purchaseFlow.ShouldUnpauseAfterFlow = false;
    const PurchaseEventData result = co_await _purchaseFlow.DoPurchase(_buyableProduct, false);
    if (!result.IsSuccess()) co_return;
    RefreshYouHave();
    // Tested after the wait, as the button may have gone while the purchase ran.
    if (_purchaseButton) {
        result.DerivedRewardResponse.TriggerFlyingCurrencyCounters({_purchaseButton->GetTransform().Position()});
    }
}

Task<> NotEnoughOtherCurrencySlice::HandleTryPurchaseTokenBox() {
    _purchaseFlow.ShouldUnpauseAfterFlow = false;
    const PurchaseEventData result = co_await _purchaseFlow.DoPurchase(_buyableProduct, true);
    // Unlike a booster, a token box closes the popup once bought; any other result leaves it open.
    if (result.IsSuccess()) OnClose(true);
}

Task<> NotEnoughOtherCurrencySlice::HandleCollectFreeTokenBox() {
    GoBack();
    // Held in a local, so that the purchase does not depend on the member while the popup goes
    // away.
    const Shared<ProductData> product = _buyableProduct;
    ClaimFreeTokenBox(co_await _purchaseFlow.DoPurchase(product, true));
}

// Returns whether the claim was recorded, which happens for a success and for a box already
// bought, and not for other results.
bool NotEnoughOtherCurrencySlice::ClaimFreeTokenBox(const PurchaseEventData& result) {
    // Marked claimed whatever the result, a purchase that failed would use up the one free box without giving it. A box
    // bought already was given, by a save that kept the box and lost its claim: left unclaimed, it would be offered
    // as free at every visit, and refused as bought at every tap.
    if (!result.IsSuccess() && result.Status != PurchaseStatus::AlreadyPurchased) return false;
    AppManagers::Shop().SetFreeTokenBoxClaimed();
    InGameNotificationsManager& notifications = AppManagers::InGameNotifications();
    // Once the box is claimed there is nothing left to collect, so both of its notices go.
    notifications.ClearNotifications(InGameNotificationsHelper::FreeTokenBoxGift());
    notifications.ClearNotifications(InGameNotificationsHelper::FreeTokenBoxMain());
    return true;
}

// Runs once in a showing, whichever way the popup ends. The flag is set first because dismissing
// with `goBack` can bring on `Hide`, which calls this again while the flag is unset.
void NotEnoughOtherCurrencySlice::OnClose(bool goBack) {
    if (_closed) return;
    _closed = true;
    // It always ends through the system, which lets the game go on; the caller's continuation is not called.
    if (NotEnoughCurrencySystem* system = System()) {
        system->Dismiss(true, goBack);
    } else if (goBack) {
        GoBack();
    }
}

void NotEnoughOtherCurrencySlice::Hide() {
    // Closed any other way, the game must still go on.
    if (!_closed) OnClose(false);
    if (_watchAdButton) {
        _watchAdButton->OnWatchedAdSuccess.RemoveAll(this);
        _watchAdButton->OnStateChanged.RemoveAll(this);
    }
    if (_boardModel) _boardModel->Cleanup();
    ComposedPopupSliceOf::Hide();
    // A booster won by an ad opens the booster selection again, so that it can be used at once.
    if (_freeCurrencyWithAds == CurrencyType::HeadStarts || _freeCurrencyWithAds == CurrencyType::ScoreBoosters) {
        // Cleared before the event, so that the next hide does not open the selection a second
        // time for the same ad.
        _freeCurrencyWithAds = CurrencyType::None;
        EventProvider::Ui_OpenBoosterWindow.DispatchEvent();
    }
}

// Event coins.

int NotEnoughEventCoinsSlice::KeysFor(int missingEventCoins) {
    // The season hunt's own conversion sets the price in keys. Without its data, or with nothing
    // missing, the result is 0.
    const Shared<HuntData> hunt = SeasonHuntManager::Data();
    if (!hunt || !hunt->SeasonHuntConfiguration || missingEventCoins < 1) return 0;
    return hunt->SeasonHuntConfiguration->KeysToEventCoins.Convert(static_cast<float>(missingEventCoins));
}

// Resets the flags of the last showing, sets up the season's countdown, then the product's
// preview, the missing coins and their price in keys. A request without a product ends early, with
// a text that says so and no buy button.
void NotEnoughEventCoinsSlice::OnPrepare(NotEnoughCurrencyStateInfo& info) {
    _closed = false;
    _boughtCurrency = false;
    _buying = false;
    _callback = info.Callback;
    Popup().SetOnCloseAction([this] { OnClose(false); });
    // No season at all reads as one that is over: no countdown.
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    const bool running = season && season->Data && !season->IsExpired();
    if (_timeIndicator) {
        _timeIndicator->GetObject().SetActive(running);
        if (running) _timeIndicator->Init(season->TimeSlot.EndTime);
    }
    // A product without items counts as none, for it has nothing to show or give.
    _product = info.Product && !info.Product->Items.empty() ? info.Product : nullptr;
    // Removed first, so that preparing again does not leave two handlers for one click.
    _purchaseButton->OnClick.RemoveAll(this);
    _purchaseButton->OnClick.Add(this, &NotEnoughEventCoinsSlice::OnBuyMissingEventCoins);
    // Asked without a product, it can only say why: there is nothing to offer. Its button would buy the missing
    // coins for no keys and then a purchase of no product, which throws and leaves the popup half done.
    _purchaseButton->GetObject().SetActive(_product != nullptr);
    if (!_product || !_product->Cost) {
        _missingEventCoins = 0;
        _keyCost = 0;
        _missingCoinsText->SetText([] { return Translate(NoOfferKey); });
        return;
    }
    _shouldShowRewardScreen = info.ShouldShowRewardScreen;
    // The product appears either as a model or as a picture, never both: the model where the
    // content has a preview that can show it, the picture otherwise.
    const bool model = _meshPreview && MeshPreviewController::CanShow(*_product);
    if (_itemPreview) {
        _itemPreview->GetObject().SetActive(!model);
        if (!model) _itemPreview->SetData(_product->GetMainItem(), false, true);
    }
    if (_meshPreview) {
        // Cleared even when no model follows, so that the one from an earlier showing does not
        // stay. The rig itself is made once and used again.
        _meshPreview->Clear();
        if (model && !_previewRig) {
            // Beside the other model previews' rigs, so that none frames another's models.
            const OffscreenRenderRig rig = MakeBoardRenderRig("NotEnoughEventCoinsRenderRig", 200);
            _previewRig = rig.Object;
            _meshPreview->SetRenderRig(rig.Camera, rig.ModelsRoot);
        }
        if (model) _meshPreview->ShowFromRewardItem(*_product);
    }
    const int balance = AppManagers::Profiles().Current()->Wallet->GetCurrency(_product->Cost->CurrencyType);
    // A cost of 500 with 380 in the wallet leaves 120 missing; with 600 in the wallet it is 0, not
    // -100, and the price in keys is then 0 as well.
    _missingEventCoins = std::max(0, _product->Cost->Value - balance);
    // The text function captures the number, not the popup, so it can run later without reading a
    // member.
    _missingCoinsText->SetText(
        [missing = _missingEventCoins] { return AppManagers::Localization().FormatString(NeededKey, missing); });
    _keyCost = KeysFor(_missingEventCoins);
    _priceDisplay->SetPrice(Currency(CurrencyType::Keys, _keyCost));
}

void NotEnoughEventCoinsSlice::OnBuyMissingEventCoins() {
    // Ignores a second tap while a purchase runs, and taps without a product or after closing.
    if (_buying || !_product || _closed) return;
    BuyMissingEventCoins();
}

// Makes two purchases in a fixed order: first the missing event coins for keys, as a product put
// together here, then the wanted product, which those coins help to pay for. A first purchase that
// fails stops the second.
Task<> NotEnoughEventCoinsSlice::BuyMissingEventCoins() {
    _buying = true;
    // Frees the button on every way out, early returns included; a flag left set would block it
    // until the popup is prepared again.
    const Hold done(this, [this] { _buying = false; });
    auto coins = MakeShared<ProductData>();
    coins->Id = TemporaryProductId;
    // Each shortage uses the same product id, so the product has to be one that can be bought
    // repeatedly.
    coins->CanOnlyBeBoughtOnce = false;
    coins->Cost = MakeShared<Currency>(CurrencyType::Keys, _keyCost);
    auto item = RewardItemData::Create(RewardType::Currency, "EventCoins", _missingEventCoins);
    item->Multiplier = 1;
    coins->Items.push_back(std::move(item));
    const PurchaseEventData bought = co_await _purchaseFlow.DoPurchase(coins, false);
    // The popup may have closed during the wait, and then the product is not bought behind the
    // player's back.
    if (!bought.IsSuccess() || _closed) co_return;
    const PurchaseEventData main = co_await _purchaseFlow.DoPurchase(_product, _shouldShowRewardScreen);
    if (!main.IsSuccess()) co_return;
    _boughtCurrency = true;
    // The popup closes once the product is bought: left open, it would still offer the coins that were just spent,
    // and a second tap would buy the product again.
    OnClose(true);
}

// Ends the request once, with or without going back. The callback is moved out and the member
// emptied before the call, so a close that comes back through it finds the flag set and nothing to
// call.
void NotEnoughEventCoinsSlice::OnClose(bool goBack) {
    if (_closed) return;
    _closed = true;
    // The popup buys the product itself, so its caller is never asked to buy it again.
    const std::function<void(bool)> callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback(false);
    // The system is dismissed only when there was no callback. It is not asked to go back, because
    // the next line does that and the popup would otherwise go back twice.
    if (NotEnoughCurrencySystem* system = System(); system && !callback) system->Dismiss(true, false);
    if (goBack) GoBack();
}

void NotEnoughEventCoinsSlice::Hide() {
    // Closed any other way, the game must still go on.
    if (!_closed) OnClose(false);
    // The button may be gone by the time the popup hides, so it is tested first.
    if (_purchaseButton) _purchaseButton->OnClick.RemoveAll(this);
    if (_meshPreview) _meshPreview->Clear();
    ComposedPopupSliceOf::Hide();
}

void NotEnoughEventCoinsSlice::OnDestroyed() {
    // The rig made for the model preview belongs to this popup and is destroyed with it.
    if (_previewRig) _previewRig->Destroy();
    ComposedPopupSliceOf::OnDestroyed();
}

}  // namespace Brantel::Vovezur
