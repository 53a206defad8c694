/*
 * Grants rewards in a test game and checks what reaches the wallet, the inventories, the listeners
 * and the display entries that come back. Rewards are built as small items, passed with an origin
 * to the rewards manager, and read back from the response or, after a restart, from the models.
 * Boxes take two ways: a granted box is opened within the grant, while a box won in a run waits in
 * the wallet's queue until it is opened by a call or at a later start. The tests on the fixture
 * begin with 500 coins and 5 keys, which the expected sums below include.
 */
#include <gmock/gmock.h>
#include <climits>

#include "backend/gamedata/general_data.h"
#include "core/events/event_provider.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/rewards/box_opened_event_data.h"
#include "meta/rewards/loot/loot_rolled_model.h"
#include "meta/shop/wallet/wallet_on_run_model.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

using testing::ElementsAre;
using Testing::ExpectError;
using RewardsTest = Testing::EconomyFixture;

// The id is a plain string that is not checked here, which lets a test ask for a currency that the
// game does not know, such as "Gems".
Shared<RewardItemData> Money(std::string id, int value) {
    return RewardItemData::Create(RewardType::Currency, std::move(id), value);
}

// No amount is given, so the default of Create applies; such a box is listed as "mystery_box 1".
Shared<RewardItemData> Box(std::string id = RewardsManager::MysteryBoxId) {
    return RewardItemData::Create(RewardType::LootBox, std::move(id));
}

// An origin made from another shares its context list, both ways; a copy grows apart from its source.
TEST(DetailedRewardOrigin, OneMadeFromAnotherSharesItsContextWhereACopyHasItsOwn) {
    DetailedRewardOrigin source = DetailedRewardOrigin::FromRewardOrigin(RewardOrigin::Calendar);
    const DetailedRewardOrigin shared = DetailedRewardOrigin::FromDetailedOrigin(source);
    DetailedRewardOrigin copy = source;
    // Both texts are added after the three objects exist. That "day_3" still turns up in the const
    // object shows that it holds the same list and not a snapshot of it.
    source.AddContext("day_3");
    copy.AddContext("copy");
    EXPECT_EQ(shared.GetOrigin(), RewardOrigin::Calendar);
    EXPECT_THAT(shared.GetAdditionalContext(), ElementsAre("day_3"));
    EXPECT_THAT(source.GetAdditionalContext(), ElementsAre("day_3"));
    EXPECT_THAT(copy.GetAdditionalContext(), ElementsAre("copy"));

    // Adding a shared list's own texts to itself takes them once, as they stood.
    DetailedRewardOrigin again = DetailedRewardOrigin::FromDetailedOrigin(source);
    // Both sides use one list here, so the call appends to what it reads. From "day_3" it must end
    // at three texts: the old one, the origin's name and the old one again. Reading on into its
    // own additions would never come to that.
    again.AddOriginAndContextFrom(source);
    EXPECT_THAT(source.GetAdditionalContext(), ElementsAre("day_3", "Calendar", "day_3"));
}

TEST_F(RewardsTest, ANewProfileGetsItsStartingWalletOnce) {
    EXPECT_EQ(Coins(), 500);
    EXPECT_TRUE(Wallet().HasCurrency(CurrencyType::Hoverboards));
    // A start that paid the starting wallet again would leave 1000 coins instead of 500.
    Restart();
    EXPECT_EQ(Coins(), 500);
}

TEST_F(RewardsTest, EachEntryKnowsTheBalancesAroundItsOwnReward) {
    // The second amount cannot be added in full, since 600 plus INT_MAX does not fit an int. The
    // balance has to stop at INT_MAX rather than wrap to a negative number.
    const auto response = Rewards().GiveAndCalculateDerivedRewardsFrom(
        RewardList{Money("Coins", 100), Money("Coins", INT_MAX)}, RewardOrigin::Calendar);
    RewardDisplayContent& first = *response.Entries().at(0);
    const RewardDisplayContent& second = *response.Entries().at(1);
    // The balances form a chain: the first entry runs from 500 to 600, and the second starts at
    // 600, although the whole grant is already booked by the time they are read.
    EXPECT_EQ(first.GetCurrencyBefore(CurrencyType::Coins), 500);
    EXPECT_EQ(first.GetCurrencyAfter(CurrencyType::Coins), 600);
    EXPECT_EQ(second.GetCurrencyBefore(CurrencyType::Coins), 600);
    EXPECT_EQ(second.GetCurrencyAfter(CurrencyType::Coins), INT_MAX);
    EXPECT_EQ(second.BackgroundSchemaId, "purple_background");
    EXPECT_EQ(Coins(), INT_MAX);

    // Tripling the 100 coins makes 300, which is 200 more than the entry has counted. With
    // addToPrevious the extra goes under both balances, so 500 becomes 700 and 600 becomes 800,
    // and the step between them stays 100.
    first.RewardItemData->Multiplier = 3;
    first.AddRewardToDisplayContent(*first.RewardItemData, /*multiplied=*/true, /*addToPrevious=*/true);
    EXPECT_EQ(first.GetCurrencyBefore(CurrencyType::Coins), 700);
    EXPECT_EQ(first.GetCurrencyAfter(CurrencyType::Coins), 800);
}

TEST_F(RewardsTest, EachKindOfRewardReachesItsModelAndOutlastsARestart) {
    const auto reward = [](RewardType type, std::string id, int value = 1) {
        return RewardItemData::Create(type, std::move(id), value);
    };
    // One grant carries eight kinds of item, so a handler that stopped the list would show as a
    // gap in the checks below. The entries are of no interest here, and the response is dismissed
    // at once.
    Rewards()
        .GiveAndCalculateDerivedRewardsFrom(
            RewardList{Money("Keys", 3), Money("Tickets", 4), Box(), reward(RewardType::Character, "mibbet.gala"),
                       reward(RewardType::Hoverboard, "puffer.deluxe"), reward(RewardType::Powerup, "magnet", 2),
                       reward(RewardType::Upgrade, "doubleCoins"),
                       reward(RewardType::ScoreMultiplier, "purchased_multiplier", 5)},
            RewardOrigin::Mailbox)
        .Dismiss();
    // The checks come after the restart, so they see what was saved and not just what was held in
    // memory.
    Restart();

    // 5 keys at the start and 3 from the grant.
    EXPECT_EQ(Keys(), 8);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Tickets), 4);
    EXPECT_EQ(Wallet().GetLootBoxesOpened(RewardsManager::MysteryBoxId), 1);
    EXPECT_GT(Coins(), 500);  // The box holds coins, and the starting wallet stays.
    EXPECT_TRUE(Profile().Characters->HasOutfit(CharacterOutfitIdentifier::FromID("mibbet.gala")));
    EXPECT_TRUE(Profile().Boards->HasBoardUpgrade(BoardUpgradeIdentifier::FromID("puffer.deluxe")));
    // The value of a powerup reward shows up as its level: 2 given to a new profile makes level 2.
    EXPECT_EQ(Profile().Upgrades->GetPowerupLevel("magnet"), 2);
    EXPECT_TRUE(Profile().Upgrades->HasModifierFor("doubleCoins"));
    EXPECT_TRUE(Profile().Upgrades->HasModifierFor("purchased_multiplier"));
}

TEST_F(RewardsTest, UnknownRewardsAreReportedAndTheRestIsGiven) {
    // Must be alive before the grant, as it counts the matching errors logged from here on.
    const ExpectError unknown("Skipped the unknown reward");
    // The valid reward stands last, behind six unknown ones and a null, so the grant has to get
    // past every one of them to reach it.
    const RewardList rewards{Money("Gems", 5),
                             Box("crate"),
                             RewardItemData::Create(RewardType::Character, "nobody"),
                             RewardItemData::Create(RewardType::Hoverboard, "plank"),
                             RewardItemData::Create(RewardType::Upgrade, "wings"),
                             RewardItemData::Create(RewardType::Powerup, "cape"),
                             nullptr,
                             Money("Keys", 2)};
    EXPECT_THAT(Names(Rewards().GiveAndCalculateDerivedRewardsFrom(rewards, RewardOrigin::Mailbox)),
                ElementsAre("Keys 2"));
    // Seven items give nothing but only six are reported: the null entry is passed over without an
    // error.
    EXPECT_EQ(unknown.Count(), 6);
    EXPECT_EQ(Keys(), 7);
}

// A kind that no handler takes counts as available and is listed, and applying it warns once.
TEST_F(RewardsTest, ARewardOfAKindWithoutAHandlerIsListedAndWarnedOfOnce) {
    const Testing::LogCapture log;
    const auto response = Rewards().GiveAndCalculateDerivedRewardsFrom(
        RewardItemData::Create(RewardType::City, "harbour"), RewardOrigin::Mailbox);
    EXPECT_EQ(response.Entries().size(), 1u);
    EXPECT_TRUE(Rewards().IsRewardAvailable(*RewardItemData::Create(RewardType::Default, "x")));
    // Read after both calls above, so the count of one also shows that asking whether a reward is
    // available adds no such warning.
    const auto messages = log.Messages();
    EXPECT_EQ(
        std::count_if(messages.begin(), messages.end(),
                      [](const std::string& m) { return m.find("Not found supported reward handler") != m.npos; }),
        1);
    EXPECT_TRUE(log.Contains("City - Not found supported reward handler"));
}

// Only the hurdle multiplier has a handler; asking for any other item, by a lookup as by a grant, is reported.
TEST_F(RewardsTest, AnEventItemWithoutAHandlerIsReportedWhereverItIsAskedFor) {
    const Testing::LogCapture log;
    EventItemHandler* const hurdle = Rewards().TryGetEventItemHandler("HurdleMultiplier");
    ASSERT_NE(hurdle, nullptr);
    // A second lookup hands back the same handler, not a new one.
    EXPECT_EQ(Rewards().TryGetEventItemHandler("HurdleMultiplier"), hurdle);
    // Has to be checked before the unknown item is asked for, because the capture keeps what was
    // logged since it was made.
    EXPECT_FALSE(log.Contains("Event item not support"));
    EXPECT_EQ(Rewards().TryGetEventItemHandler("KiteBonus"), nullptr);
    EXPECT_TRUE(log.Contains("Event item not support : KiteBonus"));
}

TEST_F(RewardsTest, TokensBuyTheirCharacterWithinTheGrant) {
    // Kept in a local because found is an iterator into it and is used further down.
    const auto products = GameData().Products->Products.Values();
    // The product is looked up by its kind of price and not by id, so the test needs the game data
    // to hold at least one character priced in tokens.
    const auto found = std::ranges::find_if(products, [](const auto& product) { return product->Cost->IsToken(); });
    ASSERT_NE(found, products.end());
    const ProductData& product = **found;
    const Shared<RewardItemData> outfit = product.GetMainItem();
    // One token more than the price. With a price of 30, 31 would be granted, 30 spent within the
    // grant and 1 left, which tells a purchase apart from a wallet that was simply emptied.
    const auto tokens = RewardItemData::FromCurrency(product.Cost->CurrencyType, product.Cost->Value + 1);

    const auto response = Rewards().GiveAndCalculateDerivedRewardsFrom(tokens, RewardOrigin::Calendar);
    // Entry 0 is for the tokens themselves; the character that they paid for follows as entry 1.
    EXPECT_TRUE(response.Entries().at(1)->RewardItemData->MatchesContent(*outfit));
    EXPECT_EQ(Wallet().GetCurrency(product.Cost->CurrencyType), 1);
    // The character is owned by now, so granting it again yields no entry, and asking for an
    // available reward turns it into currency even though no fallback was named.
    EXPECT_FALSE(Rewards().GiveAndCalculateDerivedRewardsFrom(outfit, RewardOrigin::Calendar).HasEntries());
    EXPECT_TRUE(Rewards().GetAvailableReward({outfit, nullptr, {}})->IsCurrency());
}

TEST_F(RewardsTest, ABoxIsAnnouncedAfterTheGrantAndTellsHowItWasWon) {
    std::vector<std::string> heard;
    const Object owner;
    // This one hears of the box itself, while the listener below hears of what was in it. Both
    // write to one list so that their order can be checked.
    Rewards().RewardsReceived.Add(&owner, [&](const RewardList& rewards, const DetailedRewardOrigin&) {
        heard.push_back("received " + rewards.at(0)->ID);
    });
    EventProvider::Game_StateBoxOpened.AddListener(
        &owner, [&](const BoxOpenedEventData& box) { heard.push_back(EnumName(box.Origin) + " " + box.Reward->ID); });

    const auto response = Rewards().GiveAndCalculateDerivedRewardsFrom(Box(), RewardOrigin::Calendar);
    EXPECT_THAT(heard, ElementsAre("received mystery_box", "Calendar Coins"));
    // The entry shows the contents of the box. Its origin is therefore Box, and the way the box
    // was won moves into the context; the event above carries that way as its origin instead.
    const RewardDisplayContent& content = *response.Entries().at(0);
    EXPECT_EQ(content.LootboxId, "mystery_box");
    EXPECT_EQ(content.Origin.GetOrigin(), RewardOrigin::Box);
    EXPECT_THAT(content.Origin.GetAdditionalContext(), ElementsAre("Calendar"));
}

TEST_F(RewardsTest, TheBoxesOfARunWaitInTheWalletUntilTheyAreOpened) {
    PendingLootboxes boxes;
    boxes.AddPendingLootBox(RewardsManager::MysteryBoxId, RewardOrigin::Pickup, 1);
    // The run's box is listed as a box and not as its contents, and the coins get an entry even at
    // 0.
    EXPECT_THAT(Names(Rewards().GiveRewardsFromRun(0, 3, &boxes)), ElementsAre("Coins 0", "Keys 3", "mystery_box 1"));
    // Another id joins the queue, yet opening the queue below brings no entry for it and does not
    // fail on it.
    Wallet().AddPendingLootBox("retired_box", RewardOrigin::Shop);
    // The mystery box outlasts this start unopened, unlike the heap of six in a later test.
    Restart();
    EXPECT_EQ(Keys(), 8);

    const auto opened = Rewards().OpenAllLootboxesAndGetRewards(true);
    EXPECT_THAT(Names(opened), ElementsAre("Coins 750"));  // The first box is set.
    // The box was picked up with the origin Pickup, but giving the run's rewards queues it under
    // Run.
    EXPECT_THAT(opened.Entries().at(0)->Origin.GetAdditionalContext(), ElementsAre("Run"));
    // The first call emptied the queue, so a repeat gives nothing.
    EXPECT_FALSE(Rewards().OpenAllLootboxesAndGetRewards(true).HasEntries());
}

// Opened boxes reach the disk with the emptied queue and the loot rolls that they drew: written apart, a kill between
// them lost what a box gave, or kept it and opened the box again.
TEST_F(RewardsTest, OpenedBoxesReachTheDiskWithTheirQueueAndRolls) {
    Wallet().AddPendingLootBox(RewardsManager::MysteryBoxId, RewardOrigin::Run);
    // The inner check makes sure that a box was really opened, as otherwise there would be nothing
    // for the two models to write.
    ExpectWrittenTogether({Profile().Wallet.Get(), Profile().LootRolled.Get()},
                          [&] { EXPECT_TRUE(Rewards().OpenAllLootboxesAndGetRewards(false).HasEntries()); });
}

TEST_F(RewardsTest, TheNextStartPaysAnUnfinishedRunOnceAndOpensAHeapOfBoxes) {
    // Coins left in the run's own wallet stand for a run that never ended. The first restart pays
    // them, 500 + 120 = 620, and the second must find them gone, or the sum would be 740.
    Profile().WalletOnRun->SetCoins(120);
    Restart();
    Restart();
    EXPECT_EQ(Coins(), 620);

    for (int i = 0; i < 6; ++i) {
        Wallet().AddPendingLootBox(RewardsManager::MysteryBoxId, RewardOrigin::Run);
    }
    // The first start opens the six boxes. The second would push the count past 6 if they were
    // still queued.
    Restart();
    Restart();
    EXPECT_EQ(Wallet().GetLootBoxesOpened(RewardsManager::MysteryBoxId), 6);
    EXPECT_TRUE(Wallet().LootboxQueue.UnopenedLootBoxes.empty());
}

TEST_F(RewardsTest, TokensFromBoxesOpenedAtTheStartUnlockTheirCharacters) {
    // The number is large so that the tokens of some character can add up to its price. Which
    // character that is stays open, hence the any_of below.
    for (int i = 0; i < 300; ++i) {
        Wallet().AddPendingLootBox("token_box", RewardOrigin::Run);
    }
    Restart();
    const auto isUnlocked = [](const auto& product) {
        return product->Cost->IsToken() && Shop().IsProductOwned(*product);
    };
    EXPECT_TRUE(std::ranges::any_of(GameData().Products->Products.Values(), isUnlocked));
}

TEST_F(RewardsTest, RewardsFallBack) {
    const auto slot = Read<TimeSlotData>(R"({"id":"fair","startTime":"2025-03-01T00:00:00Z","duration":3600})");
    GameData().Scheduler->TimeSlots.Set("fair", slot);
    // The table is keyed by the kind of reward. Currency has a flat default of 7 keys and a rule
    // of its own for Tickets; LootBox has no entry at all.
    GameData().General->GlobalFallbackRewards = {{"Currency", Read<GlobalFallbackEntry>(R"({
        "default": {"type":"Flat","amount":7,"reward":{"type":"Currency","id":"Keys"}},
        "customIds": {"Tickets": {"type":"Ratio","amount":0.5,"reward":{"type":"Currency","id":"Coins"}}}})")}};
    // Before the slot opens, the first item takes its own fallback, the second the flat 7 keys,
    // the third half of 3 tickets cut down from 1.5 to 1 coin, and the box, for which the table
    // has no rule, 10 coins. A slot that does not exist holds nothing back, so the last keeps its
    // 3 keys.
    const RewardWithFallbackList rewards{
        MakeShared<RewardWithFallback>(Money("Coins", 3), Money("Keys", 1), "fair"),
        MakeShared<RewardWithFallback>(Money("Coins", 3), nullptr, "fair"),
        MakeShared<RewardWithFallback>(Money("Tickets", 3), nullptr, "fair"),
        MakeShared<RewardWithFallback>(Box(), nullptr, "fair"),
        MakeShared<RewardWithFallback>(Money("Keys", 3), nullptr, "no_such_slot"),
    };

    // The flag is written both ways: it goes in true here and comes back false, then goes in false
    // and comes back true.
    bool allAvailable = true;
    EXPECT_THAT(Names(Rewards().GetAvailableRewards(rewards, &allAvailable)),
                ElementsAre("Keys 1", "Keys 7", "Coins 1", "Coins 10", "Keys 3"));
    EXPECT_FALSE(allAvailable);
    // One minute into a slot of 3600 seconds, so the rewards themselves are given and no fallback
    // is used.
    GoTo(slot->StartTime.AddMinutes(1));
    EXPECT_THAT(Names(Rewards().GetAvailableRewards(rewards, &allAvailable)),
                ElementsAre("Coins 3", "Coins 3", "Tickets 3", "mystery_box 1", "Keys 3"));
    EXPECT_TRUE(allAvailable);
}

TEST_F(RewardsTest, MergingSumsIntoCopies) {
    const RewardList rewards{Money("Keys", INT_MAX), Money("Coins", 100), Money("Keys", 1), Money("Coins", 50)};
    // The multiplier sits on the later of the two coin items and has to survive the merge. It does
    // not scale the sum, which is 100 + 50 = 150 and not 200.
    rewards[3]->Multiplier = 2;
    const RewardList merged = RewardsManager::MergeAllRewards(rewards);
    // The keys stop at INT_MAX instead of overflowing by 1. Coins come first although the list
    // began with keys, so callers cannot count on the order they passed in.
    EXPECT_THAT(Names(merged), ElementsAre("Coins 150", "Keys 2147483647"));
    EXPECT_EQ(merged[0]->Multiplier, 2);
    // The merged 150 belongs to a new item; the caller's own still says 100.
    EXPECT_EQ(rewards[1]->Value, 100);
}

TEST_F(RewardsTest, ACallerGoesOnWhenNothingFlies) {
    int done = 0;
    const Object owner;
    DerivedRewardResponse response;
    response.Add(RewardDisplayContent::FromReward(Box()));
    // There is neither a target nor a currency to fly. The callback still has to run, once and
    // before the call returns, since a caller that waits for it would otherwise stay stuck.
    EXPECT_TRUE(response.TryShowAsFlying(Ref<Transform>(), {&owner, [&] { ++done; }}));
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Brantel::Vovezur
