// What the driver sees of the shop and of the store stand-in, and how a script makes the store answer.

#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "core/pooling/pool_manager.h"
#include "core/pooling/spawn_pool.h"
#include "messaging/crosspromo/crosspromo_renderers.h"
#include "messaging/crosspromo/video_data.h"
#include "meta/inventory/upgrades/upgrades_meta_helper.h"
#include "meta/shop/iap/iap_purchases_manager.h"
#include "meta/shop/not_enough/consumable_item_purchase_popup.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/not_enough/not_enough_slices.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/screens/shop_panels.h"
#include "meta/shop/screens/shop_widget.h"
#include "meta/shop/screens/single_item_widgets.h"
#include "meta/shop/shop_model.h"
#include "meta/shop/video/generic_video_player_slice.h"
#include "meta/shop/video/video_play_button.h"
#include "platform/scene/world.h"
#include "platform/sdk/store_service.h"
#include "platform/video/video_clip.h"
#include "platform/video/video_player.h"
#include "presentation/menu/menu_character.h"
#include "presentation/menu/render_images.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "tests/play/driver.h"
#include "tests/play/registry.h"
#include "tests/play/view_sample.h"

namespace Brantel::Testing {

namespace {

using namespace Vovezur;

/// `shop.section` is the page on screen ("offers", "store", or empty); `shop.pending` a purchase waiting for the store,
/// `shop.deferred` the deferred transactions that the store told of, kept until they expire, `shop.claimable` the paid
/// ones that wait for the player, and `shop.granted` the store transactions whose contents the profile holds;
/// `shop.timed` the product modifiers that run for a time now, by id, with their seconds left; `shop.video.playing` and
/// `shop.video.frame` of the video that plays, or else of the last one, and `shop.video.count`, those on screen;
/// `shop.decoration` the courier that stands beside the page on screen, once loaded; `shop.models` the couriers that
/// the shop's cards show as models now, each with how many cards show it, and `shop.boards` the boards that they show
/// as models, once loaded, likewise; `shop.pooledItemCards` the single-item cards that the offers' widget pool lends
/// now.
const StateKey kShop("shop", []() -> nlohmann::json {
    std::string section;
    if (!World::FindAll<ShopPanel>().empty()) section = "store";
    if (!World::FindAll<OffersPanel>().empty()) section = "offers";
    if (!AppManagers::HasInstance()) return {{"section", section}};
    AbstractIAPPurchasesImplementation& store = AppManagers::IAP().Implementation();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    nlohmann::json timed = nlohmann::json::object();
    const bool loaded = GameDataManager::Instance().DataObject() != nullptr;
    const Shared<ProductDataCollection> products = loaded ? GameDataManager::Instance().Products() : nullptr;
    if (products && profile && profile->Upgrades) {
        for (const auto& [id, modifier] : products->Modifiers) {
            const int64_t left = UpgradesMetaHelper::GetActiveProductModifierTime(id);
            if (left > 0) timed[id] = left / 1000;
        }
    }
    std::string decoration;
    for (const Ref<StorePanel>& panel : World::FindAll<StorePanel>()) {
        if (const std::string shown = panel->ShownDecoration(); !shown.empty()) decoration = shown;
    }
    nlohmann::json models = nlohmann::json::object();
    for (const Ref<CharacterRenderImage>& image : World::FindAll<CharacterRenderImage>()) {
        if (!image->GetObject().IsActiveInHierarchy() || !image->GetComponentInParent<ShopWidget>()) continue;
        const Ref<MenuCharacter> model = image->Model();
        if (!model || !model->GetCurrentOutfitAs<OutfitBaseConfig>() || image->CurrentCharacter().Character.empty())
            continue;
        models[image->CurrentCharacter().Character] = models.value(image->CurrentCharacter().Character, 0) + 1;
    }
    nlohmann::json boards = nlohmann::json::object();
    for (const Ref<HoverboardRenderImage>& image : World::FindAll<HoverboardRenderImage>()) {
        if (!image->GetObject().IsActiveInHierarchy() || !image->GetComponentInParent<ShopWidget>()) continue;
        if (!image->Shown() || image->CurrentBoard().Board.empty()) continue;
        boards[image->CurrentBoard().Board] = boards.value(image->CurrentBoard().Board, 0) + 1;
    }
    // The registry drops the reserved word from the name "OffersWidgetPool".
    int pooledItemCards = 0;
    if (const Ref<SpawnPool> pool = PoolManager::Pools().Find("OffersWidget")) {
        for (const Ref<SceneObject>& card : pool->Spawned()) {
            if (card && card->GetComponent<SingleItemProductShopWidget>()) ++pooledItemCards;
        }
    }
    nlohmann::json video = nullptr;
    // The videos under a play button: the trailer's card and its full screen.
    std::vector<Ref<CrossPromo::VideoXpRenderer>> videos;
    for (const Ref<VideoPlayerPlayButtonWidget>& button : World::FindAll<VideoPlayerPlayButtonWidget>()) {
        if (button->Renderer()) videos.push_back(button->Renderer());
    }
    if (!videos.empty()) {
        const auto playing = std::ranges::find_if(videos, [](const auto& video) { return video->IsPlaying(); });
        const Ref<CrossPromo::VideoXpRenderer>& shown = playing != videos.end() ? *playing : videos.back();
        video = {{"playing", shown->IsPlaying()}, {"frame", shown->Player()->Frame()}, {"count", videos.size()}};
    }
    return {{"section", section},
            {"decoration", decoration},
            {"models", models},
            {"boards", boards},
            {"pooledItemCards", pooledItemCards},
            {"timed", timed},
            {"video", video},
            {"pending", store.IsPurchaseWaiting() ? 1 : 0},
            {"deferred", store.DeferredStoredData().Entries.size()},
            {"claimable", AppManagers::IAP().DeferredPurchaseCount()},
            {"granted", profile && profile->Shop ? profile->Shop->GrantedStoreTransactions.size() : 0}};
});

/// `notEnough.board`: the board whose model the popup for missing hoverboards shows, once it has loaded; else null.
/// `notEnough.loading`: whether the popup's board shows its spinner: while it loads, and after a load that failed.
/// `notEnough.preview`: the courier or board that the event coins' popup shows as a model, once it is shown; else null.
const StateKey kNotEnough("notEnough", []() -> nlohmann::json {
    nlohmann::json board = nullptr;
    nlohmann::json preview = nullptr;
    bool loading = false;
    for (const Ref<HoverboardRenderImage>& image : World::FindAll<HoverboardRenderImage>()) {
        if (!image->IsActiveAndEnabled()) continue;
        if (image->GetObject().GetComponentInParent<NotEnoughEventCoinsSlice>()) {
            if (image->Shown()) preview = image->CurrentBoard().Board;
            continue;
        }
        if (!image->GetObject().GetComponentInParent<NotEnoughOtherCurrencySlice>()) continue;
        if (image->Shown()) board = image->CurrentBoard().Board;
        loading = loading || image->IsLoading();
    }
    for (const Ref<CharacterRenderImage>& image : World::FindAll<CharacterRenderImage>()) {
        if (!image->IsActiveAndEnabled() || !image->GetObject().GetComponentInParent<NotEnoughEventCoinsSlice>()) {
            continue;
        }
        if (!image->CurrentCharacter().Character.empty()) preview = image->CurrentCharacter().Character;
    }
    return {{"board", board}, {"loading", loading}, {"preview", preview}};
});

/// `store.mode`, and the account's purchases that are paid and unconfirmed (`store.pending`) or not yet paid
/// (`store.deferred`); `store.sheet` while the purchase sheet waits for the player.
const StateKey kStore("store", []() -> nlohmann::json {
    const StoreService& store = StoreService::Instance();
    return {{"mode", StoreService::ModeName(store.Mode())},
            {"pending", store.PendingCount()},
            {"deferred", store.DeferredCount()},
            {"sheet", store.IsSheetOpen()}};
});

/// `store defer`: how the store answers from now on, once the player confirms on its sheet; `store approve` pays every
/// deferred purchase.
void SetStore(Driver& driver, CommandArguments& arguments) {
    const std::string word = arguments.Word();
    StoreService& store = StoreService::Instance();
    if (word == "approve") {
        store.ApproveDeferred();
    } else if (const std::optional<StoreMode> mode = StoreService::ParseMode(word)) {
        store.SetMode(*mode);
    } else {
        throw ScriptFailure("the store has no mode " + word);
    }
    driver.RunFrames();
}

Shared<StateInfo> Missing(CurrencyType type, int amount) {
    auto info = MakeShared<NotEnoughCurrencyStateInfo>();
    info->CurrencyType = type;
    info->AmountNeeded = amount;
    info->DismissWhenClosing = true;
    return info;
}

const ViewSample kVideo("ui_video_popup_view", []() -> Shared<StateInfo> {
    auto info = MakeShared<GenericVideoPlayerStateInfo>();
    info->VideoData = MakeShared<CrossPromo::VideoDataAddressable>("shop_trailer");
    info->VideoPreviewImage = "shop_trailer_preview";
    return info;
});

const ViewSample kMissingCoins("ui_not_enough_coins_or_keys_view",
                               []() -> Shared<StateInfo> { return Missing(CurrencyType::Coins, 1200); });
const ViewSample kMissingBoards("ui_not_enough_other_currency_view",
                                []() -> Shared<StateInfo> { return Missing(CurrencyType::Hoverboards, 1); });

const ViewSample kMissingEventCoins("ui_not_enough_event_coins_view", []() -> Shared<StateInfo> {
    auto info = Missing(CurrencyType::EventCoins, 300).As<NotEnoughCurrencyStateInfo>();
    info->Product = GameDataManager::Instance().Products()->GetProduct("season_mystery_box");
    return info;
});
const ViewSample kMissingEventCoinsOnly("ui_not_enough_event_coins_currency_view",
                                        []() -> Shared<StateInfo> { return Missing(CurrencyType::EventCoins, 100); });

const ViewSample kConsumableOffer("ui_consumable_inspect_popup_view", []() -> Shared<StateInfo> {
    return MakeShared<ConsumableItemPurchasePopupStateInfo>(
        GameDataManager::Instance().Products()->GetProduct("headstart_single"));
});

const DriverCommand kStoreCommand("store ok|cancel|fail|slow|defer|approve", &SetStore);

}  // namespace

}  // namespace Brantel::Testing
