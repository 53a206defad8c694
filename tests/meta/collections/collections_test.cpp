/*
 * Checks collections from claim to reward: claimed items give points, the points fill a meter of
 * tiers, and golden keys pay for upgrade levels. The first tests build bare models and call the
 * merge and claim functions on them directly, and one holds a perk's JSON against its generated
 * schema. A profile test then writes saves in older formats and reads them back, with and without
 * a cloud copy. The remaining tests run the collections manager on a booted economy, where the
 * wallet, the profile and the collection model share state, so each claim is checked on more than
 * one side.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "json/json_api.h"
#include "json/validation/json_schema_generator.h"
#include "json/validation/json_schema_validator.h"
#include "meta/collections/collectible_sorters.h"
#include "meta/collections/collection_data.h"
#include "meta/collections/collection_model.h"
#include "meta/collections/collections_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/assets/preferences.h"
#include "platform/scene/frame_loop.h"
#include "tests/support/game/economy_fixture.h"
#include "tests/support/game/profile_fixture.h"

namespace Brantel::Vovezur {
namespace {

using Testing::EconomyFixture;

// Builds a collection whose items are named by position: claimed {true, false} gives a claimed
// "item0" and an unclaimed "item1". The number of upgrade levels is the length of the list passed
// in and need not match the number of items.
Shared<CollectionInstanceData> Instance(std::string id, std::vector<bool> claimed,
                                        std::vector<CollectionUpgradeState> levels) {
    auto instance = MakeShared<CollectionInstanceData>();
    instance->Id = std::move(id);
    for (size_t i = 0; i < claimed.size(); ++i) {
        auto item = MakeShared<CollectionItemInstance>();
        item->Id = "item" + std::to_string(i);
        item->Claimed = claimed[i];
        instance->Items.push_back(item);
    }
    instance->UpgradesState = std::move(levels);
    // A present zero, not an empty optional: a claim worth 10 then reads as exactly 10, and the
    // merge test can see the value being dropped.
    instance->ClaimedPoints = 0;
    return instance;
}

using enum CollectionUpgradeState;

// MergeCollections folds its second argument into the first, so the checks read the local side
// alone. Item claims are joined: {true, false} with {false, true} leaves both claimed.
TEST(CollectionModelTest, AMergeKeepsEveryClaimOfEitherSide) {
    CollectionModel local;
    local.AddCollection(Instance("a", {true, false}, {Claimed, Unlocked}));
    local.MeterLevelClaimed = {{.Claimed = true, .IsAvailable = true}, {}};
    CollectionModel remote;
    remote.AddCollection(Instance("a", {false, true}, {Unlocked, Locked}));
    // The remote side has no points while the local side still holds 0. The merged value must end
    // up empty, because neither old total fits the joined claims.
    remote.GetById("a")->ClaimedPoints.reset();
    remote.AddCollection(Instance("b", {true}, {Locked}));
    // Three blank tiers against the local two, so the merge has to add one entry at the end and
    // still keep the claim at index 0.
    remote.MeterLevelClaimed = {{}, {}, {}};
    remote.Viewed = true;
    MergeCollections(local, remote);

    const CollectionInstanceData& a = *local.GetById("a");
    EXPECT_TRUE(a.Items[0]->Claimed && a.Items[1]->Claimed);
    // A paid level stays paid, whatever the other copy says of it.
    EXPECT_EQ(a.UpgradesState, (std::vector{Claimed, Unlocked}));
    EXPECT_FALSE(a.ClaimedPoints.has_value()) << "worked out again at the next processing";
    EXPECT_TRUE(local.GetById("b"));
    EXPECT_TRUE(local.Viewed);
    // The longer list adds its tiers without wiping the local claim.
    ASSERT_EQ(local.MeterLevelClaimed.size(), 3u);
    EXPECT_TRUE(local.MeterLevelClaimed[0].Claimed);
    EXPECT_FALSE(local.MeterLevelClaimed[2].Claimed);
}

// At model level ClaimUpgrade doesn't ask whether a level was unlocked: level 0 goes from Locked
// straight to Claimed and opens level 1. Conditions such as the price are tested with the manager
// further down.
TEST(CollectionModelTest, ClaimsChangeOnlyWhatTheyClaim) {
    CollectionModel model;
    model.AddCollection(Instance("a", {false, true}, {Locked, Locked}));
    CollectionInstanceData& a = *model.GetById("a");
    // Both refused claims must leave the points at 0, or the total after the good claim would not
    // be 10.
    EXPECT_FALSE(model.TryClaimItem(a, "item1", 10)) << "claimed already";
    EXPECT_FALSE(model.TryClaimItem(a, "nothing", 10));
    EXPECT_TRUE(model.TryClaimItem(a, "item0", 10));
    EXPECT_EQ(a.ClaimedPoints, 10);
    model.ClaimUpgrade(a, 0);
    EXPECT_EQ(a.UpgradesState, (std::vector{Claimed, Unlocked}));
    // The last level has no next one to unlock, and claiming it twice must leave the list at the
    // same two entries.
    model.ClaimUpgrade(a, 1);
    model.ClaimUpgrade(a, 1);
    EXPECT_EQ(a.UpgradesState, (std::vector{Claimed, Claimed}));
    EXPECT_EQ(model.GetRewardMeterLevel(), -1) << "an empty meter";
    model.MeterLevelClaimed = {{}};
    // The second argument is the number of tiers and limits the list. With one entry and a limit
    // of 1 nothing is added; with a limit of 2, below, a blank entry follows the claimed one.
    model.ClaimMeterReward(true, 1);
    EXPECT_EQ(model.MeterLevelClaimed.size(), 1u) << "no entry past the last tier";
    EXPECT_EQ(model.GetRewardMeterLevel(), 0);
    model.MeterLevelClaimed = {{}};
    model.ClaimMeterReward(true, 2);
    ASSERT_EQ(model.MeterLevelClaimed.size(), 2u);
    EXPECT_TRUE(model.MeterLevelClaimed[0].Claimed && model.MeterLevelClaimed[0].IsAvailable);
    EXPECT_FALSE(model.MeterLevelClaimed[1].Claimed || model.MeterLevelClaimed[1].IsAvailable)
        << "the tier worked towards next has neither flag";
}

// A merged tier is claimed if either side claimed it, and its IsAvailable comes from a side that
// did. When both claimed, true wins over false. The uneven pairs appear in both orders, so the
// result may not depend on which side is local.
TEST(CollectionModelTest, AMergedTierKeepsWhatTheSideThatClaimedItGave) {
    const struct {
        MeterStateData mine, theirs, merged;
    } cases[] = {
        // A fallback claimed here, unclaimed there: the fallback stays the reward shown.
        {{.Claimed = true, .IsAvailable = false}, {}, {.Claimed = true, .IsAvailable = false}},
        {{}, {.Claimed = true, .IsAvailable = false}, {.Claimed = true, .IsAvailable = false}},
        {{}, {.Claimed = true, .IsAvailable = true}, {.Claimed = true, .IsAvailable = true}},
        {{.Claimed = true, .IsAvailable = false},
         {.Claimed = true, .IsAvailable = true},
         {.Claimed = true, .IsAvailable = true}},
        {{.Claimed = true, .IsAvailable = true},
         {.Claimed = true, .IsAvailable = false},
         {.Claimed = true, .IsAvailable = true}},
        {{}, {}, {}},
    };
    for (const auto& [mine, theirs, merged] : cases) {
        CollectionModel local;
        // One entry on each side keeps the lists equally long, so index 0 of the result is the
        // merge of exactly this pair.
        local.MeterLevelClaimed = {mine};
        CollectionModel remote;
        remote.MeterLevelClaimed = {theirs};
        MergeCollections(local, remote);
        EXPECT_EQ(local.MeterLevelClaimed[0].Claimed, merged.Claimed);
        EXPECT_EQ(local.MeterLevelClaimed[0].IsAvailable, merged.IsAvailable)
            << mine.Claimed << mine.IsAvailable << " + " << theirs.Claimed << theirs.IsAvailable;
    }
}

// The mutatorId is required and the settings are optional: leaving out the settings gives no
// violation, leaving out the id gives one.
TEST(CollectionDataTest, AnUpgradePerkNamesItsMutator) {
    const auto violations = [](std::string_view json) {
        // The schema is generated from the PerkData type itself and not from a stored copy, so a
        // change to the type's fields is felt here.
        return JsonSchemaValidator::Validate(*JsonSchemaGenerator::Generate(TypeOf<PerkData>()),
                                             JsonApi::DeserializeDom(json));
    };
    EXPECT_TRUE(violations(R"({"mutatorId":"double_points","settings":{"amount":2}})").empty());
    EXPECT_TRUE(violations(R"({"mutatorId":"double_points"})").empty());
    const std::vector<JsonSchemaViolation> missing = violations(R"({"settings":{"amount":2}})");
    // Stops the test on a wrong count, since the next line reads the first element.
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_THAT(missing[0].Message, testing::HasSubstr("mutatorId"));
}

using CollectionsInProfile = Testing::ProfileFixture;

TEST_F(CollectionsInProfile, ASavedMeterReadsAsItWasClaimedInEveryFormat) {
    // Version 1 left a false flag out: a fallback claim, then a full one, then a tier worked towards.
    WriteModel(CollectionModel::FilePath, 1,
               R"({"meterLevelClaimed":[{"Claimed":true},{"Claimed":true,"IsAvailable":true},{}]})");
    // Writes each tier as two letters and a space: C or - for claimed or not, then a or f for the
    // IsAvailable flag. A claim with the flag false reads "Cf ", a blank tier "-f ".
    const auto flags = [](const CollectionModel& model) {
        std::string text;
        for (const MeterStateData& tier : model.MeterLevelClaimed) {
            text += std::string(tier.Claimed ? "C" : "-") + (tier.IsAvailable ? "a " : "f ");
        }
        return text;
    };
    {
        // The inner block lets go of this profile before Start runs again, so the second reading
        // starts from what was saved.
        const Profiles profiles = Start();
        CollectionModel& model = *profiles->Current()->Collections;
        EXPECT_EQ(flags(model), "Cf Ca -f ");
        // Turns the blank third tier into a fallback claim and adds a new blank one, so the saved
        // list holds each combination in which the flag is false.
        model.MeterLevelClaimed[2] = {.Claimed = true, .IsAvailable = false};
        model.MeterLevelClaimed.push_back({});
        // The tiers were changed in place, so the model is told of it before the save point. The
        // drain comes last, to let the saving finish before the block ends.
        model.NotifyChanges();
        profiles->ExecuteLocalSavePoint();
        Drain(*profiles);
    }
    EXPECT_EQ(flags(*Start()->Current()->Collections), "Cf Ca Cf -f ");

    // Version 2 wrote an unclaimed tier's flag true; read so, it would make the merge show the remote fallback claim as
    // a primary one. A cloud copy of an old format is read the same way before it is merged.
    WriteModel(CollectionModel::FilePath, 2, R"({"meterLevelClaimed":[{"Claimed":false,"IsAvailable":true}]})");
    const Profiles merged =
        StartAndMerge(Testing::CloudText("collections", 1, R"({"meterLevelClaimed":[{"Claimed":true}]})"));
    // The local tier reads as "-f " and the cloud tier as "Cf ", so the merged tier is a fallback
    // claim.
    EXPECT_EQ(flags(*merged->Current()->Collections), "Cf ");
}

// Boots the economy with the collections open. The helpers ask the manager or the wallet at each
// call and keep nothing, so they still give the current objects after a test boots the game again.
class CollectionsManagerTest : public EconomyFixture {
protected:
    void SetUp() override {
        // The base goes first, because the lines below already use the profile and the managers.
        EconomyFixture::SetUp();
        // The collections open at a x2 score multiplier.
        Profile().Upgrades->SetPermanentModifier(
            {"first_missions", ModifierType::RunAdder, ModifierSubType::ScoreMultiplier, 1});
        // The modifier counts once the multipliers are added up again, so this stands between
        // setting it and the access check.
        AppManagers::ScoreMultiplier().CalculateAddedMultipliers();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with the
        // collections closed.
        ASSERT_TRUE(Collections().HasAccess());
    }
    static CollectionsManager& Collections() { return AppManagers::Collections(); }
    // The owner given to each event's Add. As a member of the fixture it outlives the locals of
    // the test body.
    Object _listener;
    // A reference to the manager's own model: what a test writes here is what the next
    // ProcessCollections works on.
    static CollectionModel& Model() { return *Collections().Model(); }
    static int GoldenKeys() { return Wallet().GetCurrency(CurrencyType::GoldenKeys); }
    // Makes every item owned without claiming it; a claim is refused for an item that isn't owned.
    // Whatever is not a character is taken to be a board upgrade.
    static void OwnAll(const CollectionInstanceData& instance) {
        for (const Shared<CollectionItemInstance>& item : instance.Items) {
            if (item->Type == ProductType::Character) {
                AppManagers::Characters().DebugGetCharacterOutfit(CharacterOutfitIdentifier::FromID(item->Id));
            } else {
                AppManagers::Boards().DebugGetBoardUpgrade(BoardUpgradeIdentifier::FromID(item->Id));
            }
        }
    }
};

TEST_F(CollectionsManagerTest, ClaimingItemsPaysPointsOnceAndFillsTheMeterTierByTier) {
    const Shared<CollectionInstanceData> classics = Model().GetById("crew_classics");
    ASSERT_TRUE(classics);
    EXPECT_EQ(Model().MeterLevelClaimed.size(), 1u);
    const Shared<CollectionItemInstance> tavrin = classics->Items[0];
    EXPECT_TRUE(Collections().IsCollectionItemOwned(*tavrin));
    EXPECT_FALSE(Collections().TryClaimCollectionItem("crew_classics", *classics->Items[1])) << "not owned";

    // Starts at -1 because 0 is a real tier, so a handler that did not run can be told from one
    // that reported the first tier.
    int unlockedTier = -1;
    Collections().OnMeterRewardUnlocked.Add(&_listener, [&](int tier, int, int) { unlockedTier = tier; });
    ASSERT_TRUE(Collections().TryClaimCollectionItem("crew_classics", *tavrin));
    EXPECT_FALSE(Collections().TryClaimCollectionItem("crew_classics", *tavrin)) << "once";
    // The first item pays 50 points, just what the first tier needs, so tier 0 unlocks. The
    // model's total and the wallet's balance are kept apart and have to agree.
    EXPECT_EQ(Collections().CollectionPoints(), 50);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::CollectionPoints), 50);
    EXPECT_EQ(unlockedTier, 0);

    // Past several tiers at once, the list grows to the one worked towards and no further than the tiers.
    Collections().SetCollectionPoints(10000);
    Model().MeterLevelClaimed = {{}, {}, {}};
    Collections().ProcessCollections();
    EXPECT_EQ(Model().MeterLevelClaimed.size(), 3u) << "the points are worked out again from the claims";
    Model().MeterLevelClaimed = {{.Claimed = true}, {.Claimed = true}};
    Collections().SetCollectionPoints(400);
    const int coins = Coins();
    Collections().TryClaimMeterReward();
    Collections().TryClaimMeterReward();
    EXPECT_EQ(Coins(), coins) << "the first unclaimed tier needs 150 points of the 50 that the claims give";
    // Six claimed entries, one for each tier, leave nothing to claim, and the meter counts as
    // complete.
    Model().MeterLevelClaimed.assign(6, {.Claimed = true});
    Collections().TryClaimMeterReward();
    EXPECT_TRUE(Collections().IsAllMeterClaimed());
}

// A meter tier's claim reaches the disk with its rewards: written apart, a kill between them kept the claim and lost
// the rewards.
TEST_F(CollectionsManagerTest, AMeterTiersClaimReachesTheDiskWithItsRewards) {
    const Shared<CollectionInstanceData> classics = Model().GetById("crew_classics");
    ASSERT_TRUE(classics);
    // Gives the 50 points that the first tier needs; without them the meter claim below would have
    // nothing to write.
    ASSERT_TRUE(Collections().TryClaimCollectionItem("crew_classics", *classics->Items[0]));
    // The lambda is the action under watch: the wallet and the collections must reach the disk in
    // one write while it takes effect.
    ExpectWrittenTogether({Profile().Wallet.Get(), Profile().Collections.Get()},
                          [&] { Collections().TryClaimMeterReward(); });
    EXPECT_TRUE(Model().MeterLevelClaimed[0].Claimed);
}

// The meter's tiers need 50, 150, 300, 500, 750 and 1000 points, and the whole classic crew gives 240: the tier at
// 300 is the one worked towards. "c" is a claimed entry, "u" an unclaimed one.
TEST_F(CollectionsManagerTest, TheMeterListGrowsToTheTierWorkedTowardsAndNeverPastTheTiers) {
    const Shared<CollectionInstanceData> classics = Model().GetById("crew_classics");
    ASSERT_TRUE(classics);
    // Sets the flags directly, past the ownership check and the payment. The points follow when
    // ProcessCollections adds up the claims.
    for (const Shared<CollectionItemInstance>& item : classics->Items)
        item->Claimed = true;
    // Each row gives a starting list and its length after one and after two processings. For "cu",
    // 240 points reach the tiers at 50 and 150, and the one at 300 is worked towards, which makes
    // three entries. The second length shows whether the list settles or keeps growing.
    const struct {
        const char* before;
        size_t afterOne, afterTwo;
    } cases[] = {
        // One entry for an empty list, however far the points reach; the next processing grows it.
        {"", 1, 3},
        // Entries for the two tiers reached and the one worked towards.
        {"u", 3, 3},
        {"cu", 3, 3},
        // The unclaimed entries already there count, or the list would grow at every processing.
        {"uu", 3, 3},
        // A longer list stays as it is, and there is one entry for each tier at most.
        {"uuuu", 4, 4},
        {"cccccc", 6, 6},
    };
    for (const auto& [before, afterOne, afterTwo] : cases) {
        Model().MeterLevelClaimed.clear();
        // One entry per letter, and the empty string leaves the list empty. Clearing it first
        // keeps one row's growth out of the next.
        for (const char* state = before; *state != '\0'; ++state)
            Model().MeterLevelClaimed.push_back({.Claimed = *state == 'c'});
        Collections().ProcessCollections();
        // The table rests on this total: at 300 points or more another tier would be reached and
        // the lengths would differ.
        ASSERT_EQ(Collections().CollectionPoints(), 240);
        EXPECT_EQ(Model().MeterLevelClaimed.size(), afterOne) << '"' << before << '"';
        Collections().ProcessCollections();
        EXPECT_EQ(Model().MeterLevelClaimed.size(), afterTwo) << '"' << before << "\" the second time";
    }
}

TEST_F(CollectionsManagerTest, AKillAtAnyFrameAfterAClaimKeepsThePointsOfTheCollectionAndOfTheWalletTogether) {
    // Each round claims one more item and carries on from the state the last boot read back. With
    // 0 frames the kill comes right after the claim.
    for (const int frames : {0, 1, 2, 5}) {
        const Shared<CollectionInstanceData> classics = Model().GetById("crew_classics");
        ASSERT_TRUE(classics);
        // Repeated in each round, since the boot before it may have come back without some of the
        // ownership.
        OwnAll(*classics);
        // Gives the new ownership time to be written, so that the claim is what the kill puts at
        // risk.
        RunFrames(30);
        const auto unclaimed = std::ranges::find_if(
            classics->Items, [](const Shared<CollectionItemInstance>& item) { return !item->Claimed; });
        ASSERT_NE(unclaimed, classics->Items.end()) << frames;
        ASSERT_TRUE(Collections().TryClaimCollectionItem("crew_classics", **unclaimed));
        RunFrames(frames);
        // A kill: no quit hooks, so what was not written yet is lost.
        FrameLoop::Reset();
        // Drops the preferences held in memory too, before booting, so that the new start sees
        // what was really written.
        Preferences::Forget();
        Boot();
        int claimed = 0;
        for (const auto& [id, instance] : Model().CollectionInstances) {
            // Points not yet worked out are an empty optional and add nothing to the sum.
            if (instance && instance->ClaimedPoints) claimed += *instance->ClaimedPoints;
        }
        // Losing the claim altogether passes, as long as both sides lose it: 0 and 0 agree, and so
        // do 50 and 50, but 50 against 0 means half a claim was saved.
        EXPECT_EQ(claimed, Wallet().GetCurrency(CurrencyType::CollectionPoints))
            << "killed " << frames << " frames after the claim";
    }
}

TEST_F(CollectionsManagerTest, AnUpgradeTakesItsGoldenKeysAndNeverPaysWhenTheyRunShort) {
    const Shared<CollectionInstanceData> classics = Model().GetById("crew_classics");
    OwnAll(*classics);
    int unlockedLevel = -1;
    Collections().OnUpgradeUnlocked.Add(&_listener,
                                        [&](const CollectionInstanceData&, int level) { unlockedLevel = level; });
    // Claiming the whole crew unlocks level 0 and no more; level 1 stays locked until level 0 is
    // claimed.
    for (const Shared<CollectionItemInstance>& item : classics->Items)
        ASSERT_TRUE(Collections().TryClaimCollectionItem("crew_classics", *item)) << item->Id;
    EXPECT_EQ(unlockedLevel, 0);
    EXPECT_EQ(classics->UpgradesState, (std::vector{Unlocked, Locked}));

    Wallet().AddCurrency(CurrencyType::GoldenKeys, 5, RewardOrigin::Default);
    std::vector<int> claimedLevels;
    Collections().OnUpgradeClaimed.Add(
        &_listener, [&](const CollectionInstanceData&, int level) { claimedLevels.push_back(level); });
    // Read after the item claims, so that the difference below is the reward of level 0 alone.
    const int coins = Coins();
    Collections().TryClaimUpgrade("crew_classics", 0);
    EXPECT_EQ(GoldenKeys(), 3);
    EXPECT_EQ(Coins(), coins + 3000);
    Collections().TryClaimUpgrade("crew_classics", 0);
    EXPECT_EQ(GoldenKeys(), 3) << "a claimed level is not paid again";
    // Level 1 is already unlocked here, so the keys are the one thing that stops it. The refusal
    // must change neither the level nor the balance; one more key then pays the price exactly and
    // leaves 0.
    Collections().TryClaimUpgrade("crew_classics", 1);
    EXPECT_EQ(classics->UpgradesState, (std::vector{Claimed, Unlocked})) << "4 keys needed, 3 held";
    EXPECT_EQ(GoldenKeys(), 3);
    Wallet().AddCurrency(CurrencyType::GoldenKeys, 1, RewardOrigin::Default);
    Collections().TryClaimUpgrade("crew_classics", 1);
    EXPECT_EQ(GoldenKeys(), 0);
    EXPECT_EQ(classics->UpgradesState, (std::vector{Claimed, Claimed}));
    // The event carries the first level whichever level was claimed.
    EXPECT_EQ(claimedLevels, (std::vector{0, 0}));
    // The collection counts as completed now that both its levels are claimed.
    EXPECT_EQ(Collections().GetCompletedCollections(), 1);
}

// The lookup goes from an item to the collections that hold it and returns a list, which is empty
// for an item in none. Outfits and board upgrades are both accepted.
TEST_F(CollectionsManagerTest, AnItemBelongsWhereTheDataPutsItAndTheCelebrationShowsItsOwnPicture) {
    const auto pairs = Collections().BelongsToCollection(CharacterOutfitIdentifier::FromID("tavrin.default"));
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].CollectionId, "crew_classics");
    EXPECT_EQ(pairs[0].Points, 50);
    EXPECT_EQ(pairs[0].LocalizedName, "Crew Classics");
    EXPECT_TRUE(Collections().BelongsToCollection(BoardUpgradeIdentifier::FromID("kite.deluxe")).size() == 1);
    // The season's crew counts too; a skin that no collection holds belongs nowhere.
    const auto crew = Collections().BelongsToCollection(CharacterOutfitIdentifier::FromID("tavrin.gala"));
    ASSERT_EQ(crew.size(), 1u);
    EXPECT_EQ(crew[0].CollectionId, "season_crew_2025_01") << "the crew of the month's season";
    EXPECT_EQ(crew[0].LocalizedName, "Brickport crew") << "named after the featured city";
    EXPECT_TRUE(Collections().BelongsToCollection(CharacterOutfitIdentifier::FromID("pell.default")).empty());

    const Shared<CollectionDataEntry> entry = Collections().Data()->GetById("crew_classics");
    EXPECT_EQ(Collections().GetCompletionImageID("crew_classics"), entry->WidgetImage);
    // Edits the manager's own data entry in place, so the next lookup sees a celebration and
    // changes from the widget image to the header image.
    entry->CelebrationImageId = "crew_party";
    // If the two images were the same, the check below would pass without proving that the picture
    // changed.
    ASSERT_NE(entry->HeaderImage, entry->WidgetImage);
    EXPECT_EQ(Collections().GetCompletionImageID("crew_classics"), entry->HeaderImage)
        << "a collection with a celebration completes under its header";
}

TEST_F(CollectionsManagerTest, TheDeveloperShortcutsOwnAndDisownItemsAndSetLevelsAndPoints) {
    const Shared<CollectionInstanceData> classics = Model().GetById("crew_classics");
    ASSERT_TRUE(classics);
    const Shared<CollectionItemInstance> tavrin = classics->Items[0];
    const Shared<CollectionItemInstance> second = classics->Items[1];
    ASSERT_TRUE(Collections().TryClaimCollectionItem("crew_classics", *tavrin));
    // Taken after the claim, so it includes the points of the first item, which disowning has to
    // take away again.
    const int points = Collections().CollectionPoints();
    int updates = 0;
    Collections().OnProgressUpdated.Add(&_listener, [&] { ++updates; });

    // Disowning a claimed item takes its points back and leaves it claimed; owning gives the skin.
    Collections().DebugOwnCollectionItem("crew_classics", *tavrin, false);
    EXPECT_FALSE(AppManagers::Characters().IsOwned(CharacterOutfitIdentifier::FromID(tavrin->Id)));
    EXPECT_EQ(Collections().CollectionPoints(), points - Collections().GetItemPoints("crew_classics", tavrin->Id));
    EXPECT_TRUE(tavrin->Claimed);
    // The second item must start out not owned, or the check after the shortcut would prove
    // nothing.
    ASSERT_FALSE(Collections().IsCollectionItemOwned(*second));
    Collections().DebugOwnCollectionItem("crew_classics", *second, true);
    EXPECT_TRUE(Collections().IsCollectionItemOwned(*second));
    EXPECT_EQ(updates, 2);

    ASSERT_FALSE(classics->UpgradesState.empty());
    // This call leaves level 0 at Unlocked, not Claimed, and raises the third update. The index 99
    // is past the list and must raise no fourth.
    Collections().DebugTryClaimUpgrade(*classics, 0);
    EXPECT_EQ(classics->UpgradesState[0], CollectionUpgradeState::Unlocked);
    Collections().DebugTryClaimUpgrade(*classics, 99);
    EXPECT_EQ(updates, 3) << "a level that is not there changes nothing";

    // Sets the total directly. It is read before any ProcessCollections, which would replace it
    // with the sum of the claims.
    Collections().DebugSetAsScore(777);
    EXPECT_EQ(Collections().CollectionPoints(), 777);
    // The model forgets the collection, while the local handle still keeps the instance itself
    // alive.
    Collections().DebugRemoveCollection("crew_classics");
    EXPECT_FALSE(Model().GetById("crew_classics"));
}

TEST_F(CollectionsManagerTest, CollectionsWithItemsWaitingComeFirstThenTheEmptyOnesAndProgressSortsAgain) {
    CollectiblePrioritySorter sorter;
    // Asks the sorter for its list at each call, so the same lambda shows the order before and
    // after a new sort.
    const auto order = [&sorter] {
        std::string ids;
        for (const Shared<CollectionInstanceData>& instance : *sorter.SortedItems())
            ids += instance->Id + " ";
        return ids;
    };
    EXPECT_EQ(order(), "crew_classics gala_night ") << "an item waits to be claimed";
    int updates = 0;
    sorter.OnPriorityUpdate.Add(&_listener, [&updates] { ++updates; });
    ASSERT_TRUE(Collections().TryClaimCollectionItem("crew_classics", *Model().GetById("crew_classics")->Items[0]));
    // Raised by hand to make the sorter sort again. The count of 1 covers the claim and this call
    // together.
    Collections().OnProgressUpdated.Invoke();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(order(), "gala_night crew_classics ") << "nothing waits now: the untouched one goes first";
    // Clear must detach the sorter from the manager's event: the next call to it leaves the count
    // at 1.
    sorter.Clear();
    Collections().OnProgressUpdated.Invoke();
    EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace Brantel::Vovezur
