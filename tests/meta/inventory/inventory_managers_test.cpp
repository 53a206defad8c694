/*
 * Drives the character, board, upgrade and requirement code through the running app's managers and
 * checks what a player would end up with: ownership, selection, wallet balance, raised events,
 * badges and the list of available items. Items go in by purchase, by reward or by a direct call
 * on a manager, and the results are read back through the managers or the profile models. Several
 * tests call Restart() in between, so that only what was saved can satisfy the later checks. The
 * ids, prices and powers expected here come from the game data, so a change there can break a test
 * without any change in the managers. Event checks share one recorded list, which is emptied each
 * time it is read.
 */
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "app/services/app_time.h"
#include "backend/gamedata/data_processor.h"
#include "core/gamedata/game_data_manager.h"
#include "json/json_dom.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/inventory_requirements.h"
#include "meta/inventory/upgrades/profile_upgrade_expirator.h"
#include "meta/inventory/upgrades/upgrades_meta_helper.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/clock.h"
#include "privacy/localization/localization_helper.h"
#include "profile/cloud/model_merger.h"
#include "profile/profile_manager.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {

namespace {

using Testing::ExpectError;
using Texts = std::vector<std::string>;

class InventoryTest : public Testing::EconomyFixture {
protected:
    static CharactersManager& Characters() { return AppManagers::Characters(); }
    static BoardsManager& Boards() { return AppManagers::Boards(); }
    static CharacterOutfitIdentifier Outfit(std::string_view id) { return CharacterOutfitIdentifier::FromID(id); }
    static BoardUpgradeIdentifier Board(std::string_view id) { return BoardUpgradeIdentifier::FromID(id); }

    // Runs the whole shop path for a product id and keeps only the status. The rewards that the
    // purchase derives are dismissed here, so a test sees their effect through the managers
    // instead.
    static PurchaseStatus Buy(std::string_view productId) {
        const PurchaseEventData purchase =
            Shop().TryPurchaseProduct(GameDataManager::Instance().Products()->GetProduct(productId));
        purchase.DerivedRewardResponse.Dismiss();
        return purchase.Status;
    }

    /// Returns the ids of all that the player is shown.
    static Texts Give(RewardType type, std::string id, int value = 1) {
        // The grant takes effect in this call. The response lists the reward itself first and then
        // what followed from it, so giving enough Hat tokens yields "Hat" and then "pell.default".
        const DerivedRewardResponse response = Rewards().GiveAndCalculateDerivedRewardsFrom(
            RewardItemData::Create(type, std::move(id), value), RewardOrigin::Mission);
        response.Dismiss();
        Texts shown;
        for (const Shared<RewardDisplayContent>& entry : response.Entries()) {
            shown.push_back(entry->RewardItemData->ID);
        }
        return shown;
    }

    template <class Item>
    static Texts Ids(const std::vector<Shared<Item>>& items) {
        Texts ids;
        for (const Shared<Item>& item : items) {
            ids.push_back(item->ID());
        }
        return ids;
    }

    static Texts Powers(std::string_view boardId) {
        Texts names;
        for (const HoverboardPower& power : Boards().GetSelectedPowers(boardId)) {
            names.push_back(power.ToString());
        }
        return names;
    }

    /// Notes each time that the event is raised for a skin.
    template <class Source>
    void Record(Source& event, std::string name) {
        // The handler runs long after this call has returned, so it holds its own copy of the
        // name. The trailing parameter pack lets one handler fit events that pass further
        // arguments after the skin.
        event.Add(&_listener, [this, name](const IItemSkinIdentifier& skin, const auto&...) {
            _events.push_back(name + " " + skin.ToString());
        });
    }
    // Reading also empties the list, so each expectation covers only the events since the previous
    // call, and an unexpected extra event shows up in the next comparison.
    Texts TakeEvents() { return std::exchange(_events, {}); }

private:
    Object _listener;
    Texts _events;
};

TEST_F(InventoryTest, EveryPackagedSkinIsListedNamedAndSoldByItsOwnProduct) {
    EXPECT_EQ(Ids(Characters().GetAvailableCharacters()),
              (Texts{"tavrin", "mibbet", "orlo", "zuzka", "pell", "nokomi"}));
    EXPECT_EQ(Ids(Boards().GetAvailableBoards()), (Texts{"default", "biscuit", "puffer", "kite", "zipper", "comet"}));

    // Takes the id factory as a parameter because outfits and boards have different identifier
    // types. For the character "orlo" and its skin "gala" the id is "orlo.gala", and the product
    // found for that skin must have exactly this id as its main item.
    const auto check = [](const SkinnableItem& item, auto identify) {
        for (int index = 0; index < item.SkinCount(); ++index) {
            const std::string skin = item.GetSkinId(index);
            const std::string id = item.ID() + "." + skin;
            EXPECT_EQ(item.GetProduct(skin)->GetMainItem()->ID, id);
            EXPECT_TRUE(item.HasSource(ItemSource::Purchase, skin)) << id;
            EXPECT_NE(LocalizationHelper::GetNameFromIdentifier(identify(id)), "") << id;
        }
    };
    for (const auto& character : Characters().GetAvailableCharacters()) {
        check(*character, &Outfit);
    }
    for (const auto& board : Boards().GetAvailableBoards()) {
        check(*board, &Board);
    }
    // A board's skins are sold under their ids in any letter case, a character's outfits only as written.
    EXPECT_TRUE(Boards().GetBoard("kite")->GetProduct("DELUXE"));
    EXPECT_TRUE(Characters().GetCharacter("orlo")->GetProduct("gala"));
    EXPECT_FALSE(Characters().GetCharacter("orlo")->GetProduct("GALA"));
}

TEST_F(InventoryTest, APurchaseIsPaidOnceSelectedAndKeptOverARestart) {
    // One coin below the 9000 that orlo costs, which pins the boundary: the purchase is refused
    // and grants nothing.
    Wallet().SetCurrency(CurrencyType::Coins, 8999);
    EXPECT_EQ(Buy("orlo_default"), PurchaseStatus::InsufficientFunds);
    EXPECT_FALSE(Characters().IsOwned("orlo"));

    Wallet().SetCurrency(CurrencyType::Coins, 40000);
    for (const char* product : {"orlo_default", "board_kite", "board_kite_deluxe", "magnet_level_1"}) {
        EXPECT_EQ(Buy(product), PurchaseStatus::Success) << product;
        // The second attempt must be refused without a charge. The balance check after the restart
        // relies on this, as it subtracts each price once.
        EXPECT_EQ(Buy(product), PurchaseStatus::AlreadyPurchased) << product;
    }
    Characters().ToggleFavoriteCharacter(Outfit("orlo"));

    Restart();
    // Leaves 2600 coins. A double charge for any of the four products, or a balance that was not
    // saved, would give another number.
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Coins), 40000 - 9000 - 10000 - 18000 - 400);
    EXPECT_TRUE(Characters().IsOwned("orlo"));
    EXPECT_TRUE(Characters().GetCharacter("orlo")->IsFavorite());
    // Owning level 1 moves the offer on, so the first magnet product is now the next level.
    EXPECT_EQ(UpgradesMetaHelper::GetProductsForPowerupUpgrade().front()->Id, "magnet_level_2");
    // No scene is passed, so the visuals have to agree with the saved selection. The last
    // character and board bought were selected by their purchase, and the board's upgrade is on.
    const PlayerVisuals visuals = PlayerVisualInfo::GetPlayerVisualsFromScene(nullptr);
    EXPECT_EQ(visuals.Character, Outfit("orlo"));
    EXPECT_EQ(visuals.BoardId, "kite");
    EXPECT_EQ(visuals.Upgrades, Texts{"deluxe"});
}

TEST_F(InventoryTest, AnOutfitBringsItsCharacterAndEachChangeIsAnnouncedOnce) {
    Record(Characters().OnCharacterOutfitChanged, "changed");
    Record(Characters().OnSelectedCharacterChanged, "selected");
    Record(Characters().OnCharacterAdded, "character");
    Record(Characters().OnOutfitAdded, "outfit");

    // Orlo is not owned yet, so adding his gala outfit adds him as well. The returned identifier
    // names the character that came along, not the outfit asked for.
    EXPECT_EQ(Characters().AddCharacter(Outfit("orlo.gala"), RewardOrigin::Shop), Outfit("orlo"));
    // The order is part of the check: the selection is announced before the two additions, and the
    // character, with its default outfit, before the outfit.
    EXPECT_EQ(TakeEvents(), (Texts{"selected orlo.gala", "character orlo.default", "outfit orlo.gala"}));
    EXPECT_EQ(Characters().GetCharacter("orlo")->GetPrioritizedSource("default"), ItemSource::Owned);

    // An unknown outfit falls back to the character's default one. The empty outfit then means the
    // same default, which is already worn, so it raises nothing. An unknown character falls back
    // to tavrin.
    Characters().SelectCharacter("orlo", "unknown");
    Characters().SelectCharacter("orlo", "");
    Characters().SelectCharacter("unknown", "gala");
    // A new outfit on the same character raises both events, while a move to another character
    // raises only "selected".
    EXPECT_EQ(TakeEvents(), (Texts{"changed orlo.default", "selected orlo.default", "selected tavrin.default"}));

    // Neither a restored purchase nor the gift for the first one takes the player's character away.
    Characters().AddCharacter(Outfit("mibbet"), RewardOrigin::PurchaseRestored);
    // The first call hands out zuzka. The second finds nothing left to give and returns an empty
    // list, so the gift cannot be collected twice.
    EXPECT_EQ(Characters().TryGetSpecialCharacter(ItemSource::FirstIAP, RewardOrigin::FreeUnlock).size(), 1u);
    EXPECT_TRUE(Characters().TryGetSpecialCharacter(ItemSource::FirstIAP, RewardOrigin::FreeUnlock).empty());
    EXPECT_EQ(TakeEvents(), (Texts{"character mibbet.default", "character zuzka.default"}));
}

TEST_F(InventoryTest, OwningAnItemThatAnEventSellsTakesItsEventBadgeAway) {
    InGameNotificationsManager& notifications = AppManagers::InGameNotifications();
    // Far enough ahead that no badge can run out by itself during the test; one that disappears
    // was removed by the grant.
    const DateTime later = Clock::UtcNow().AddDays(3);
    const std::string courier = InGameNotificationsHelper::CharacterNotification("orlo");
    const std::string board = InGameNotificationsHelper::BoardNotification("kite");
    const std::string unsold = InGameNotificationsHelper::CharacterNotification("pell");
    for (const std::string& path : {courier, board, unsold}) {
        notifications.AddOrUpdateNotification(path, UINotificationType::Event, later);
    }
    // Only the product of one skin is marked as sold by an event, whereas the badge belongs to the
    // whole character or board. Gaining that one skin must still clear it.
    Characters().GetCharacter("orlo")->GetProduct("gala")->Origin = ProductOrigin::Event;
    Boards().GetBoard("kite")->GetProduct("deluxe")->Origin = ProductOrigin::Event;

    Characters().AddCharacter(Outfit("orlo.gala"), RewardOrigin::Shop);
    Boards().AddBoardOrUpgrade(Board("kite.deluxe"), RewardOrigin::Shop);
    Characters().AddCharacter(Outfit("pell"), RewardOrigin::Shop);

    EXPECT_FALSE(notifications.GetNotification(courier, UINotificationType::Event));
    EXPECT_FALSE(notifications.GetNotification(board, UINotificationType::Event));
    EXPECT_TRUE(notifications.GetNotification(unsold, UINotificationType::Event)) << "a product of its own shop";
}

TEST_F(InventoryTest, AGrantIsSavedAfterATryOnAndInAnySpelling) {
    // Trying on selects an outfit that is not owned. The grant that follows finds it already
    // selected and must save it all the same.
    Characters().SelectCharacter(Outfit("mibbet.gala"));
    EXPECT_FALSE(Characters().GetCharacter("mibbet")->IsOwned());
    Characters().AddCharacter(Outfit("mibbet.gala"), RewardOrigin::Shop);
    // Mixed spellings are resolved on the way in: after the restart the items are found under
    // "orlo.gala" and "kite.deluxe".
    Characters().AddCharacter(Outfit("ORLO.Gala"), RewardOrigin::Promocodes);
    Boards().AddBoardOrUpgrade(Board("Kite.DELUXE"), RewardOrigin::Promocodes);

    Restart();
    EXPECT_EQ(Profile().Characters->GetCharacter("mibbet")->OwnedOutfits, (Texts{"default", "gala"}));
    EXPECT_TRUE(Characters().IsOwned("orlo.gala"));
    EXPECT_TRUE(Boards().IsOwned("kite.deluxe"));
}

TEST_F(InventoryTest, WhatTheGameDataLacksIsReportedAndChangesNothing) {
    // Both models' revisions are added up, so a write to either one during the refused grants
    // makes the final comparison fail.
    const uint64_t revisions = Profile().Characters->Revision() + Profile().Boards->Revision();
    const ExpectError refusals("found for");
    for (const char* id : {"gone", "orlo.gone"}) {
        EXPECT_EQ(Characters().AddCharacter(Outfit(id), RewardOrigin::Mailbox), CharacterOutfitIdentifier::None());
        EXPECT_FALSE(Characters().IsOwned(id));
    }
    // The last id names an unknown upgrade of the board that a new player starts with. Owning the
    // board must not let the upgrade through.
    for (const char* id : {"gone", "kite.gone", "default.gone"}) {
        Boards().AddBoardOrUpgrade(Board(id), RewardOrigin::Mailbox);
        EXPECT_FALSE(Boards().IsOwned(id));
    }
    // Two refused characters and three refused boards, each reported exactly once.
    EXPECT_EQ(refusals.Count(), 5);
    EXPECT_EQ(Profile().Characters->Revision() + Profile().Boards->Revision(), revisions);

    const ExpectError skipped("Wrong character id in list gone");
    // A source for an id that the game data does not have is reported and creates no entry, so the
    // rebuilt list still holds the six known characters.
    Characters().AddSource("gone", ItemSource::Calendar);
    Characters().BuildAvailableCharacters();
    EXPECT_EQ(Characters().GetAvailableCharacters().size(), 6u);
}

TEST_F(InventoryTest, TokensUnlockOneOutfitAfterTheOther) {
    constexpr auto kHat = CurrencyType::Hat;
    const Shared<AvailableCharacter> pell = Characters().GetCharacter("pell");
    int price = 0;
    int index = 0;
    // Fills price and index as output arguments, and the steps below depend on them. The first
    // goal is the character as a whole, so its text has no outfit part.
    EXPECT_EQ(Characters().GetNextTokenUnlockableOutfit(kHat, price, index).ToString(), "pell");
    EXPECT_EQ(Characters().GetRemainingRequiredTokens(kHat), 60);
    // The gala outfit stays locked until pell himself is owned, which forces the order of the
    // unlocks.
    EXPECT_TRUE(pell->IsOutfitLocked("gala"));

    // One token short, so nothing is unlocked and only the tokens are shown.
    EXPECT_EQ(Give(RewardType::Currency, "Hat", price - 1), Texts{"Hat"});
    EXPECT_EQ(Give(RewardType::Currency, "Hat", 3), (Texts{"Hat", "pell.default"}));
    // The two grants add up to price - 1 + 3 = price + 2. The unlock takes price, and the surplus
    // of 2 stays in the wallet.
    EXPECT_EQ(Wallet().GetCurrency(kHat), 2);
    EXPECT_FALSE(pell->IsOutfitLocked("gala"));
    // Overwrites price and index with those of the gala outfit, so the next grant pays for that
    // one.
    EXPECT_EQ(Characters().GetNextTokenUnlockableOutfit(kHat, price, index), Outfit("pell.gala"));
    EXPECT_EQ(Characters().GetTargetTokensFor(kHat, index), price);
    // An index beyond the token goals gives a target of 0.
    EXPECT_EQ(Characters().GetTargetTokensFor(kHat, 2), 0);

    EXPECT_EQ(Give(RewardType::Currency, "Hat", price), (Texts{"Hat", "pell.gala"}));
    EXPECT_EQ(Characters().GetNextTokenUnlockableOutfit(kHat, price, index), CharacterOutfitIdentifier::None());
    // With no goal left the index is set to -1, so a caller must not use it to look up an outfit.
    EXPECT_EQ(index, -1);
    // Completing pell is not enough, since the check covers more than the Hat tokens spent here.
    // It holds once every character has been granted.
    EXPECT_FALSE(Characters().AreAllRequiredTokensOwned());
    Characters().DebugGetAllCharacters();
    EXPECT_TRUE(Characters().AreAllRequiredTokensOwned());
}

TEST_F(InventoryTest, ABoardHasItsOwnPowerAndThoseOfTheUpgradesThatAreOn) {
    Record(Boards().OnBoardAdded, "board");
    Record(Boards().OnBoardUpgradeAdded, "upgrade");
    // The board is not owned yet, and its own power does not count until it is.
    EXPECT_EQ(Powers("puffer"), Texts{});

    Give(RewardType::Hoverboard, "puffer");
    Give(RewardType::Hoverboard, "kite.deluxe");
    EXPECT_TRUE(Boards().IsOwned("kite"));
    // The board is already owned, so adding it again raises no event and leaves kite selected.
    Boards().AddBoardOrUpgrade(Board("puffer"), RewardOrigin::Shop);
    EXPECT_EQ(Boards().SelectedBoard(), "kite");
    Give(RewardType::Hoverboard, "puffer.deluxe");
    // Granting kite.deluxe without the board counts as a new board and not as an upgrade. Only
    // puffer, which was owned before its deluxe came, raises the upgrade event.
    EXPECT_EQ(TakeEvents(), (Texts{"board puffer.default", "board kite.deluxe", "upgrade puffer.deluxe"}));
    EXPECT_EQ(Powers(Boards().SelectedBoard()), (Texts{"SuperJump", "DoubleJump"}));

    Boards().TurnOffUpgrade(Board("puffer.deluxe"));
    // SuperJump is puffer's own power and remains, while DoubleJump came from the upgrade and goes
    // with it.
    EXPECT_EQ(Powers("puffer"), Texts{"SuperJump"});
    EXPECT_EQ(Boards().GetBoardActiveUpgrades("puffer"), Texts{});
    Boards().SelectBoard("gone");
    EXPECT_EQ(Boards().SelectedBoard(), "default");
}

TEST_F(InventoryTest, ProcessingTheGameDataForgetsOffersButKeepsItemsAndOwnership) {
    EXPECT_EQ(Give(RewardType::Character, "orlo.gala"), (Texts{"orlo.gala", "orlo.default"}));
    // Held across the processing below to check that the same object is kept, so that pointers
    // taken earlier still refer to the current item.
    const Shared<AvailableCharacter> mibbet = Characters().GetCharacter("mibbet");
    Characters().AddSource("mibbet", ItemSource::SeasonHunt, "spring");
    Characters().BuildAvailableCharacters();
    EXPECT_TRUE(mibbet->IsUnclaimedSeasonSource());
    EXPECT_EQ(mibbet->GetRelatedSourceData(ItemSource::SeasonHunt, "default"), "spring");

    // A bare board id means its default skin. The deluxe skin can still be purchased and keeps the
    // board in the list until its source is removed too.
    Boards().RemoveSource("zipper", ItemSource::Purchase);
    EXPECT_TRUE(Boards().IsAvailable("zipper"));
    Boards().RemoveSource("zipper.deluxe", ItemSource::Purchase);
    EXPECT_FALSE(Boards().IsAvailable("zipper"));

    // Sources are built anew from the game data: the season offer added by hand is gone and the
    // removed purchase sources are back, but what the player owns is untouched.
    DataProcessor::ProcessData();
    EXPECT_EQ(Characters().GetCharacter("MIBBET"), mibbet);
    EXPECT_FALSE(mibbet->IsUnclaimedSeasonSource());
    EXPECT_TRUE(Characters().IsOwned("orlo"));
    EXPECT_TRUE(Boards().IsAvailable("zipper", "deluxe"));
}

// A source given by text names a skin: "orlo.gala" is Orlo's gala outfit, not a courier of that name. One given while
// the game runs shows at once, as one taken away does; while the game data is processed the list waits for the end.
TEST_F(InventoryTest, ASourceNamedByTextReachesItsOutfitAndTheListAtOnce) {
    const Shared<AvailableCharacter> orlo = Characters().GetCharacter("orlo");
    int refreshes = 0;
    Object listener;
    Characters().OnAvailableCharactersRefreshed.Add(&listener, [&refreshes] { ++refreshes; });

    Characters().AddSource(std::string("orlo.gala"), ItemSource::Calendar, "week_1");
    EXPECT_TRUE(Characters().HasSource(Outfit("orlo.gala"), ItemSource::Calendar));
    EXPECT_FALSE(Characters().HasSource(Outfit("orlo.default"), ItemSource::Calendar));
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(orlo->HasSource(ItemSource::Calendar, "gala"));
    EXPECT_FALSE(orlo->HasSource(ItemSource::Calendar, "default"));
    EXPECT_EQ(orlo->GetRelatedSourceData(ItemSource::Calendar, "gala"), "week_1");
    // The lookup takes a character id alone, so the text with an outfit must not have created a
    // character.
    EXPECT_EQ(Characters().GetCharacter("orlo.gala"), nullptr);

    // Nothing new, nothing to show again.
    Characters().AddSource("orlo.gala", ItemSource::Calendar, "week_2");
    // The outfit already has this source, so other related data alone does not refresh the list.
    EXPECT_EQ(refreshes, 1);

    Characters().RemoveSource("orlo.gala", ItemSource::Calendar);
    EXPECT_EQ(refreshes, 2);
    EXPECT_FALSE(orlo->HasSource(ItemSource::Calendar, "gala"));

    DataProcessor::ProcessData();
    // Processing gives sources to many items but refreshes the list once, at the end.
    EXPECT_EQ(refreshes, 3);
}

TEST_F(InventoryTest, WhatAMergeBringsIsOwnedAtOnce) {
    ProfileModel cloud;
    cloud.Characters->AddCharacter(Outfit("orlo"));
    cloud.Boards->AddBoard("kite", "deluxe");
    AppManagers::Profiles().Merge(Profile(), cloud, {});
    // The merge changes the profile and this notice follows it. There is no restart, so the
    // managers have to show the merged items straight away.
    AppManagers::Profiles().NotifyProfileMerged();
    EXPECT_TRUE(Characters().IsOwned("orlo"));
    EXPECT_TRUE(Characters().GetCharacter("orlo")->IsOwned());
    EXPECT_TRUE(Boards().GetBoard("kite")->IsUpgradeOn("deluxe"));
}

TEST_F(InventoryTest, ModifiersReachTheProfileAndOnlyTimedOnesRunOut) {
    Give(RewardType::Upgrade, "doubleCoins");
    Give(RewardType::ScoreMultiplier, "purchased_multiplier");
    Give(RewardType::Upgrade, "token_multiplier_ads");
    // Some time passes between the grant and the check, hence the tolerance.
    EXPECT_NEAR(UpgradesMetaHelper::GetActiveProductModifierTime("token_multiplier_ads"), 900'000, 1000);

    Restart();
    UpgradesModel& upgrades = *Profile().Upgrades;
    // Setting the expiry to the present avoids waiting for the real one. The reference is taken
    // after the restart, so it also shows that the timed modifier was loaded again.
    upgrades.CurrencyPickupModifiers.At("token_multiplier_ads").ExpirationValue = AppCore::Time().ClientUTCUnixTime();
    ProfileUpgradeExpirator expirator;
    EXPECT_TRUE(RunUntil([&] {
        // An expired modifier stays active until an update finds it, so the update has to run
        // before each check.
        expirator.Update();
        return !UpgradesMetaHelper::IsProductHasModifierActive("token_multiplier_ads");
    }));
    EXPECT_EQ(upgrades.GetTotalModifierFor(ModifierType::RunMultiplier, ModifierSubType::Coin), 2);
    EXPECT_EQ(upgrades.GetTotalModifierFor(ModifierType::RunAdder, ModifierSubType::ScoreMultiplier), 5);
}

TEST_F(InventoryTest, ARequirementFollowsTheSelectionAndKnowsItsTerms) {
    // The list is split at commas and the space is dropped, giving pell index 0 and orlo index 1.
    // Only orlo has an entry in the metadata.
    const RequirementSelectedCharacter requirement(RequirementData{
        .Value = "pell, orlo",
        .Meta =
            JsonDict::Deserialize(R"({"items": [{"id": "orlo", "tryable": true, "cooldown": 60, "skipCostKeys": [1, 2],
            "alternativeSkipCost": [{"currencyType": "Coins", "amount": 50}]}]})")});
    EXPECT_FALSE(requirement.Validate());
    // The requirement names characters, so any outfit of orlo should meet it; the starting
    // character, tavrin, did not.
    Characters().SelectCharacter(Outfit("orlo.gala"));
    EXPECT_TRUE(requirement.Validate());

    EXPECT_EQ(requirement.GetRequiredItemIndex("Orlo"), 1);
    EXPECT_TRUE(requirement.IsTryable("orlo"));
    EXPECT_EQ(requirement.GetItemSkipCost("orlo"), (std::vector{1, 2}));
    EXPECT_EQ(requirement.GetItemAlternativeSkipCost("orlo"), Currency(CurrencyType::Coins, 50));
    // Pell is required but has no terms of its own, so the cooldown falls back to 0.
    EXPECT_EQ(requirement.GetItemCooldown("pell"), 0);
}

}  // namespace

}  // namespace Brantel::Vovezur
