// The conversions of older saves into today's models, against the packaged game data: the rules whose results the
// whole fixtures do not show, and the cloud's copies in the formats that held the single-file profile.

#include "app/app_core.h"
#include "app/services/app_time.h"
#include "identity/identity_model.h"
#include "json/json_api.h"
#include "meta/events/hunts/word_hunt_data.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "meta/events/hunts/word_hunt_model.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/progress/achievements/achievements_model.h"
#include "meta/progress/missions/missions_model.h"
#include "meta/progress/top_run/top_run_model.h"
#include "meta/shop/wallet/wallet_model.h"
#include "profile/cloud/cloud_sync_model.h"
#include "profile/legacy/ostrik_cloud_save.h"
#include "profile/legacy/ostrik_profile_migrator.h"
#include "profile/legacy/profile_legacy_model_migrator.h"
#include "profile/legacy/profile_legacy_records.h"
#include "profile/legacy/profile_legacy_serializer.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/crash_reports.h"
#include "tests/support/game/older_saves.h"
#include "tests/support/game/profile_fixture.h"
#include "tests/support/pump.h"

namespace Brantel::Vovezur {
namespace {

using namespace Testing;
using Migration::OstrikCloudSave;
using Migration::OstrikProfileMigrator;

class OlderSavesConversion : public ProfileFixture {};

TEST_F(OlderSavesConversion, TheWordHuntsLastDayFollowsHowFarBehindTheDaysWordItWas) {
    const Shared<WordHuntData> data = WordHuntManager::Data();
    ASSERT_TRUE(data);
    // The present occurrence is worked out from the packaged slot and the clock, so the cases can
    // be offsets from it and hold on whatever day the tests run.
    const int current =
        SchedulerManager::GetDerivedTimeSlotStatus(*data->TimeSlot(), ProfileModel(), false, AppCore::Time().UTCTime())
            .Occurrence;
    const DateTime today = AppCore::Time().ClientUTCToday();
    // An index behind the present one counts back by the difference, so two behind gives the day
    // before yesterday. An index ahead can't be turned into days that way: one ahead and forty
    // ahead both give yesterday, not a date in the future.
    const struct {
        int lastChecked;
        int daysFromToday;
    } cases[] = {{current - 2, -2}, {current, 0}, {current + 1, -1}, {current + 40, -1}};
    for (const auto& [lastChecked, daysFromToday] : cases) {
        ProfileLegacyState state;
        state.WordHuntInfo->LastCheckedWordIndex = lastChecked;
        // The streak has to come through unchanged in each case, including those whose index lies
        // ahead.
        state.WordHuntInfo->CurrentStreak = 6;
        const Shared<ProfileModel> profile = ProfileLegacyModelMigrator().From(state);
        EXPECT_EQ(profile->WordHunt->LastCheckedDate, today.AddDays(daysFromToday)) << lastChecked - current;
        EXPECT_EQ(profile->WordHunt->CurrentStreak, 6);
    }
}

TEST_F(OlderSavesConversion, ALegacyStateGivenAsNullKeepsTheDefaultsAndTheFriendsRuns) {
    // friendRuns stands beside topRunState, not inside it, so the conversion must still have a top
    // run model to put the 3 into although the state itself is null.
    const auto state = JsonApi::Deserialize<Shared<ProfileLegacyState>>(
        R"({"topRunState": null, "friendRuns": {"uid": 3}, "wallet": null, "missionState": null,
            "characterState": {"ownedCharacters": [{"ownedOutfits": ["default"]}, {"id": "orlo"}]}})");
    ASSERT_TRUE(state);
    const Shared<ProfileModel> profile = ProfileLegacyModelMigrator().From(*state);
    EXPECT_EQ(profile->TopRun->GetFriendRuns("uid"), 3);
    EXPECT_TRUE(profile->Wallet->Currencies.empty());
    EXPECT_EQ(profile->Missions->CurrentSkipWithAdsMission, -1);
    EXPECT_EQ(profile->Characters->OwnedCharacters.Keys(), std::vector<std::string>{"orlo"})
        << "an entry without an id is skipped";
}

TEST_F(OlderSavesConversion, TheEarlierEditionsCountsBecomeTodaysAsTheirRulesSay) {
    // Each case starts from a default-built save and sets just the fields it is about; the rest of
    // the conversion sees the defaults.
    const auto convert = [](const std::function<void(OstrikCloudSave&)>& change) {
        OstrikCloudSave save;
        change(save);
        return OstrikProfileMigrator::ToProfileModel(save);
    };
    {
        const Shared<ProfileModel> profile = convert([](OstrikCloudSave& save) {
            save.ObfuscatedCoins = 100;
            save.ObfuscatedUnrewardedCoins = 50;
        });
        EXPECT_EQ(profile->Wallet->GetCurrency(CurrencyType::Coins), 150);
        EXPECT_FALSE(profile->Wallet->Currencies.Contains(CurrencyType::Keys)) << "an amount of 0 adds no entry";
        EXPECT_EQ(profile->Missions->CurrentMissionSet, 0);
    }
    // A count of 0 must not lead to a set below the first: 0 and 1 completed sets both give set 0.
    for (const int completedSets : {0, 1}) {
        const Shared<ProfileModel> profile =
            convert([&](OstrikCloudSave& save) { save.MissionSetCompletedCount = completedSets; });
        EXPECT_EQ(profile->Missions->CurrentMissionSet, 0) << completedSets;
    }
    // A hostile save's amounts and tiers stay in range.
    const Shared<ProfileModel> hostile = convert([](OstrikCloudSave& save) {
        // The two amounts are added, and together they make 4294967294, which a signed 32-bit
        // number can't hold. The sum has to stop at 2147483647 instead of wrapping round to -2.
        save.ObfuscatedCoins = std::numeric_limits<int>::max();
        save.ObfuscatedUnrewardedCoins = std::numeric_limits<int>::max();
        save.ObfuscatedKeys = -40;
        auto award = MakeShared<Migration::AwardProgress>();
        // The value lies beyond the Gold tier used below, and is expected to land on tier 3, the
        // same tier that a finished gold award gets.
        award->ActiveTierType = static_cast<Migration::AwardTierType>(99);
        save.AwardsProgress.Set("OWN_X_CHARACTERS", award);
        // A tier of 70 is expected to add five products, so the tier has to be bounded before it
        // is turned into products.
        save.LastPurchasedBundle = static_cast<Migration::BundleTier>(70);
    });
    EXPECT_EQ(hostile->Wallet->GetCurrency(CurrencyType::Coins), std::numeric_limits<int>::max());
    EXPECT_EQ(hostile->Wallet->GetCurrency(CurrencyType::Keys), 0);
    EXPECT_EQ(hostile->Achievements->GetByType("OwnCharacters")->Tier, 3);
    EXPECT_EQ(hostile->Wallet->OwnedOnlyBuyOnceProducts.size(), 5u);

    const Shared<ProfileModel> finished = convert([](OstrikCloudSave& save) {
        auto award = MakeShared<Migration::AwardProgress>();
        award->ActiveTierType = Migration::AwardTierType::Gold;
        // The state's text and the tier decide the result together: finished at Gold gives tier 3
        // with the progress filled up to that tier's goal, 4, though the case sets no progress
        // itself.
        award->CurrentActiveAwardState = "Finished";
        save.AwardsProgress.Set("OWN_X_CHARACTERS", award);
    });
    const Shared<AchievementState> owned = finished->Achievements->GetByType("OwnCharacters");
    EXPECT_EQ(owned->Tier, 3);
    EXPECT_EQ(owned->Progress, 4) << "the goal of the gold tier";
    EXPECT_NE(finished->Identity->ProfileID, hostile->Identity->ProfileID) << "each import is a new profile";
}

TEST_F(OlderSavesConversion, AbsurdValuesAreHeldToTheirRangeOneByOneAndTheRestIsKept) {
    std::string queue;
    // Only the first entry goes without a comma before it, so the pieces join into a valid list of
    // 100000 boxes.
    for (int box = 0; box < 100000; ++box)
        queue += std::string(box == 0 ? "" : ",") + R"({"lootboxId":"mystery_box","priority":1})";
    const auto state = JsonApi::Deserialize<Shared<ProfileLegacyState>>(
        R"({"wallet": {"currencies": {"Coins": -5000, "Keys": 17},
                       "lootboxQueue": {"unopenedLootboxes": {"Default": [)" +
        queue + R"(]}}},
            "lootBoxesOpened": {"mystery_box": -3, "super_mystery_box": 4},
            "totalRuns": -64, "highscore": 98765,
            "upgradeState": {"powerupLevels": {"magnet": 1000000000, "jetpack": -2, "superSneakers": 4}}})");
    ASSERT_TRUE(state);
    // The capture begins after the text has been read, so what it counts comes from the
    // conversion.
    const LogCapture log;
    const Shared<ProfileModel> profile = ProfileLegacyModelMigrator().From(*state);
    // One line for each value that was changed, and none for the others.
    std::vector<std::string> changes = log.Messages();
    // Log lines without the prefix are dropped. The six that stay belong to Coins, the box queue,
    // mystery_box, the run count, magnet and jetpack; the queue counts as one value however many
    // boxes are cut from it.
    std::erase_if(changes, [](const std::string& line) { return line.find("An older save's") == std::string::npos; });
    EXPECT_EQ(changes.size(), 6u) << ::testing::PrintToString(changes);
    EXPECT_EQ(profile->Wallet->GetCurrency(CurrencyType::Coins), 0);
    EXPECT_EQ(profile->Wallet->GetCurrency(CurrencyType::Keys), 17);
    EXPECT_EQ(profile->Wallet->LootboxQueue.UnopenedLootBoxes.size(), 100u);
    EXPECT_EQ(profile->Wallet->GetLootBoxesOpened("mystery_box"), 0);
    EXPECT_EQ(profile->Wallet->GetLootBoxesOpened("super_mystery_box"), 4);
    EXPECT_EQ(profile->Stats->CurrentRun(), 0);
    EXPECT_EQ(profile->Stats->GetDefaultHighScore(), 98765);
    // Here a level that is too high becomes the highest one; the earlier edition's import gives 0
    // for such a level instead.
    EXPECT_EQ(profile->Upgrades->GetPowerupLevel("magnet"), UpgradesModel::MaxPowerupUpgradeLevel);
    EXPECT_EQ(profile->Upgrades->GetPowerupLevel("jetpack"), 0);
    EXPECT_EQ(profile->Upgrades->GetPowerupLevel("superSneakers"), 4);
}

TEST_F(OlderSavesConversion, ACloudCopyOfTheSingleFileFormatsIsAlwaysMerged) {
    const Profiles profiles = Start();
    // Only the inner Profile object plays the cloud's copy, not the whole file around it.
    const std::string text = OlderSaves::LegacyProfile().GetDict("Profile")->Serialize();
    for (const int version : {0, 1}) {
        const Shared<ProfileModel> remote = Await(profiles->GenerateRemoteProfile(version, text));
        ASSERT_TRUE(remote) << version;
        // The remote profile carries this fixed text instead of a hash, so it can't equal the hash
        // that the local profile is given below. The merge has to be accepted in spite of that
        // difference.
        EXPECT_EQ(remote->CloudSync->LastSync, "legacy_hash_dummy");
        EXPECT_EQ(remote->Wallet->GetCurrency(CurrencyType::Coins), 4321);
        profiles->Current()->CloudSync->LastSync = "0beec7b5ea3f0fdbc95d0dd47f3c5bc275da8a33";  // Just uploaded.
        EXPECT_TRUE(Await(profiles->TryToMerge(remote))) << version;
        Drain(*profiles);
        EXPECT_EQ(profiles->Current()->Wallet->GetCurrency(CurrencyType::Coins), 4321);
    }
    // The expectation is set up before the call because the error is logged while the call runs.
    // Text that breaks off gives an empty result and a crash report; nothing is thrown out of
    // Await.
    const ExpectError refused("Last Exception Stack: InvalidDataException: The cloud's copy holds no legacy profile");
    EXPECT_FALSE(Await(profiles->GenerateRemoteProfile(0, "{\"wallet\": ")));
    EXPECT_THAT(KeptCrashReports(),
                ::testing::HasSubstr("VovezurException: [ProfileLegacyRemoteProvider]::Read Profile Failed\n"));
}

TEST_F(OlderSavesConversion, TheSingleFileStateIsWrittenAsItIsRead) {
    const std::string text = OlderSaves::LegacyProfile().GetDict("Profile")->Serialize();
    const Shared<ProfileLegacyState> state = ProfileLegacySerializer::Deserialize<ProfileLegacyState>(text);
    ASSERT_TRUE(state);
    const std::string written = ProfileLegacySerializer::Serialize(state);
    const Shared<ProfileLegacyState> again = ProfileLegacySerializer::Deserialize<ProfileLegacyState>(written);
    ASSERT_TRUE(again);
    // The second text is compared with the first written one, not with the source, whose spacing
    // and key order the serializer need not repeat.
    EXPECT_EQ(ProfileLegacySerializer::Serialize(again), written);
    // Two empty states would also be written alike, so this looks for the fixture's coin balance
    // in the text.
    EXPECT_NE(written.find("4321"), std::string::npos);
}

}  // namespace
}  // namespace Brantel::Vovezur
