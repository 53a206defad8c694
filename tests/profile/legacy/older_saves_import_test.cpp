// The saves of earlier builds (one JSON file) and of the earlier edition (a binary file), made by our own writer: a
// whole one becomes a working profile once, and one that is cut short, filled with noise or emptied is refused with a
// report, changes nothing, and leaves the game a new profile or the one it had.

#include <filesystem>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/services/crash_reporter.h"
#include "identity/identity_model.h"
#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/progress/achievements/achievements_model.h"
#include "meta/progress/missions/missions_model.h"
#include "meta/progress/trophies/trophies_model.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/assets/app_folders.h"
#include "platform/assets/files.h"
#include "platform/assets/preferences.h"
#include "privacy/settings/settings_model.h"
#include "profile/cloud/cloud_sync_model.h"
#include "profile/legacy/imported_value_bounds.h"
#include "profile/legacy/ostrik_platform.h"
#include "profile/stats/user_stats_model.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/crash_reports.h"
#include "tests/support/game/older_saves.h"
#include "tests/support/game/profile_fixture.h"

namespace Brantel::Vovezur {
namespace {

using namespace Testing;
namespace fs = std::filesystem;

// The path takes no device name, unlike the files of today's profile that PathOf finds. A file
// placed here is therefore met by each newly named device that a loop starts, and stays for the
// next case unless it is removed or written over.
fs::path LegacyFile() {
    return AppFolders::Persistent() / "Hollin" / "local_storage.json";
}

// This is the path of the save; OlderSaves::OstrikFile, with the same name, takes a document and
// returns the bytes to put there. The file name is the one that OstrikPlatform gives for an empty
// tag, so a tag left in the preferences would make the game look elsewhere.
fs::path OstrikFile() {
    return AppFolders::Persistent() / "ostrik" / "Save" / "cloud";
}

// The folders are made first because a fresh test folder need not have them. A file already there
// is replaced, which lets a loop put one case's bytes over those of the case before.
void Place(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    Files::WriteAtomically(file, bytes);
}

// The text has no space after its colons, and the test of absurd values relies on that when it
// looks for pieces such as "Coins":4321.
std::string LegacyText() {
    return OlderSaves::LegacyProfile().Serialize();
}

std::string OstrikBytes() {
    return OlderSaves::OstrikFile(OlderSaves::BsonDocument(OlderSaves::OstrikSave()));
}

/// A document that is whole but whose values do not fit the save; the text would otherwise reach the log.
std::string WrongKinds() {
    // highScore is of the right kind, so reading 5 from the import shows that the misfits were
    // left out one by one and did not take the whole document with them.
    return OlderSaves::OstrikFile(OlderSaves::BsonDocument(
        JsonDict{{"obfuscatedCoins", "secret"}, {"unlockedCharacters", JsonDict{{"a", 1}}}, {"highScore", 5}}));
}

std::vector<std::string> OwnedIds(const CharactersInventoryModel& characters) {
    return characters.OwnedCharacters.Keys();
}

class OlderSavesImport : public ProfileFixture {
protected:
    // The flag's text tells where the profile came from: FromLegacy, FromOstrek, or FromDefault
    // when the game started afresh. This reads the flag of the unnamed device; tests that name
    // their devices have to pass the name to PathOf themselves.
    std::string Flag() const { return Files::Read(PathOf("profile_flag.json")); }
};

TEST_F(OlderSavesImport, ALegacyFileBecomesAWorkingProfileOnce) {
    Place(LegacyFile(), LegacyText());
    {
        // The block ends the first session before the second start below, so the second one gets
        // its profile from the files and not from objects still in memory.
        const Profiles profiles = Start();
        const ProfileModel& profile = *profiles->Current();
        EXPECT_EQ(profile.Identity->ProfileID, "7d1f4c2a-0b8e-4d55-9a61-3c2e8f0b1a77");
        EXPECT_FALSE(profile.Identity->IsNewAccount);
        EXPECT_EQ(profile.Wallet->GetCurrency(CurrencyType::Coins), 4321);
        EXPECT_EQ(profile.Wallet->GetCurrency(CurrencyType::Keys), 17);
        EXPECT_EQ(profile.Wallet->LootboxQueue.UnopenedLootBoxes.size(), 1u);
        EXPECT_EQ(profile.Wallet->OwnedOnlyBuyOnceProducts, std::vector<std::string>{"coin_doubler"});
        EXPECT_EQ(OwnedIds(*profile.Characters), (std::vector<std::string>{"tavrin", "mibbet"}));
        EXPECT_EQ(profile.Characters->SelectedCharacter.Outfit, "gala");
        EXPECT_TRUE(profile.Boards->IsOwned("kite"));
        EXPECT_EQ(profile.Boards->OwnedBoards.Count(), 2) << "an entry without an id is skipped";
        EXPECT_EQ(profile.Boards->SelectedBoard, "kite");
        EXPECT_EQ(profile.Stats->GetDefaultHighScore(), 98765);
        EXPECT_EQ(profile.Stats->GetUserStat(UserStatKind::TotalRuns), 64);
        EXPECT_EQ(profile.Stats->GetUserStat(UserStatKind::TotalTimeInRuns), 3600);
        EXPECT_EQ(profile.Missions->CurrentMissionSet, 3);
        ASSERT_EQ(profile.Missions->ActiveMissions.size(), 1u);
        EXPECT_EQ(profile.Missions->ActiveMissions[0]->ClaimedProgress, 4);
        ASSERT_EQ(profile.Achievements->Achievements.size(), 1u) << "number 26 names no achievement";
        EXPECT_EQ(profile.Achievements->Achievements[0]->Type, "OwnCharacters");
        EXPECT_EQ(profile.Trophies->TrophiesEarned, std::vector<std::string>{"trophy.headphones"});
        EXPECT_TRUE(profile.Tutorial->IsTutorialSetCompleted(TutorialID::FTUERun));
        EXPECT_EQ(profile.Upgrades->GetPowerupLevel("magnet"), 3);
        EXPECT_FALSE(profile.Settings->MusicEnabled);
        EXPECT_TRUE(profile.Settings->SoundEnabled);
        EXPECT_EQ(profile.CloudSync->LastSync, "b1946ac92492d2347c6235b4d2611184");
        EXPECT_EQ(Flag(), "FromLegacy");
        // The amount differs from the 4321 in the earlier file. The second start can then tell the
        // two sources apart: 12 means today's files were read, 4321 would mean a second import.
        profile.Wallet->SetCurrency(CurrencyType::Coins, 12);
        Drain(*profiles);
    }
    EXPECT_TRUE(fs::exists(LegacyFile())) << "the earlier file stays";
    EXPECT_EQ(Start()->Current()->Wallet->GetCurrency(CurrencyType::Coins), 12) << "a second start imported again";
}

TEST_F(OlderSavesImport, ALegacyFileWithoutAStateGivesItsSettingsToANewProfile) {
    // The settings and the hash lie at the top level, beside where Profile would be. Without
    // Profile there is no progress to convert, yet these values must still reach the new profile.
    Place(LegacyFile(), R"({"MusicEnabled": false, "SavedRemoteHash": "abc"})");
    const Profiles profiles = Start();
    const ProfileModel& profile = *profiles->Current();
    // The account counts as new because no player state came with the file, although the flag
    // checked at the end names the legacy file as the source.
    EXPECT_TRUE(profile.Identity->IsNewAccount);
    EXPECT_FALSE(profile.Identity->ProfileID.empty());
    EXPECT_FALSE(profile.Settings->MusicEnabled);
    // The file doesn't mention reminders, so the default of true has to survive next to the
    // imported music setting.
    EXPECT_TRUE(profile.Settings->RemindersEnabled);
    EXPECT_EQ(profile.CloudSync->LastSync, "abc");
    EXPECT_EQ(Flag(), "FromLegacy");
}

TEST_F(OlderSavesImport, AnEarlierEditionsSaveBecomesAWorkingProfileOnce) {
    Place(OstrikFile(), OstrikBytes());
    {
        const Profiles profiles = Start();
        const ProfileModel& profile = *profiles->Current();
        // Each import of this format makes a new ID, so the test can only ask that there is one.
        // The legacy file carries its own, which is compared exactly above.
        EXPECT_FALSE(profile.Identity->ProfileID.empty());
        EXPECT_FALSE(profile.Identity->IsNewAccount);
        EXPECT_EQ(profile.Wallet->GetCurrency(CurrencyType::Coins), 2500);
        EXPECT_EQ(profile.Wallet->GetCurrency(CurrencyType::Keys), 30);
        EXPECT_EQ(profile.Wallet->GetCurrency(CurrencyType::Hoverboards), 4);
        EXPECT_EQ(profile.Wallet->GetCurrency(CurrencyType::HeadStarts), 2);
        EXPECT_EQ(profile.Wallet->GetCurrency(CurrencyType::SprayCan), 3);
        // Only the courier that today's game data knows; the outfit index beyond its outfits is skipped.
        EXPECT_EQ(OwnedIds(*profile.Characters), std::vector<std::string>{"tavrin"});
        EXPECT_EQ(profile.Characters->GetCharacter("tavrin")->OwnedOutfits,
                  (std::vector<std::string>{"default", "gala"}));
        EXPECT_EQ(profile.Characters->SelectedCharacter.Character, "tavrin");
        EXPECT_EQ(profile.Characters->SelectedCharacter.Outfit, "gala");
        EXPECT_TRUE(profile.Boards->IsOwned("default"));
        EXPECT_EQ(profile.Boards->OwnedBoards.Count(), 1);
        EXPECT_EQ(profile.Stats->GetDefaultHighScore(), 54321);
        EXPECT_EQ(profile.Stats->GetUserStat(UserStatKind::TotalRuns), 77);
        EXPECT_EQ(profile.Missions->CurrentMissionSet, 3);
        EXPECT_EQ(profile.Missions->ActiveMissions.size(), 3u);
        const Shared<AchievementState> owned = profile.Achievements->GetByType("OwnCharacters");
        ASSERT_TRUE(owned);
        EXPECT_EQ(owned->Tier, 3) << "a finished gold award";
        EXPECT_EQ(profile.Trophies->TrophiesEarned, std::vector<std::string>{"trophy.headphones"});
        EXPECT_EQ(profile.Wallet->GetLootBoxesOpened("mystery_box"), 5);
        EXPECT_EQ(profile.Wallet->OwnedOnlyBuyOnceProducts,
                  (std::vector<std::string>{"hollin_value_pack_02", "hollin_value_pack_01"}));
        EXPECT_EQ(profile.Upgrades->GetPowerupLevel("jetpack"), 2);
        // The save calls this upgrade coinmagnet, as the path in the test of flipped bits shows;
        // the import gives it today's name.
        EXPECT_EQ(profile.Upgrades->GetPowerupLevel("magnet"), 3);
        EXPECT_TRUE(profile.Tutorial->IsTutorialSetCompleted(TutorialID::FTUERun));
        EXPECT_FALSE(profile.Settings->MusicEnabled);
        // The stored flag has its own spelling, with an e, and is compared letter for letter.
        EXPECT_EQ(Flag(), "FromOstrek");
        profile.Wallet->SetCurrency(CurrencyType::Keys, 1);
        Drain(*profiles);
    }
    EXPECT_TRUE(fs::exists(OstrikFile()));
    EXPECT_EQ(Start()->Current()->Wallet->GetCurrency(CurrencyType::Keys), 1) << "a second start imported again";
}

TEST_F(OlderSavesImport, ADamagedFileIsRefusedWithAReportAndChangesNothing) {
    const std::string legacy = LegacyText();
    const std::string ostrik = OstrikBytes();
    // The report names the loader that refused the file, so a case also shows that the right one
    // was asked. One missing byte is the smallest cut: it takes the closing brace from the JSON
    // text and leaves the binary document shorter than it says. Noise starts at byte 0 of the
    // text, but at byte 28 of the save. The header with its hash ends there, and since the hash is
    // not checked, noise in the header alone might go unnoticed.
    const struct {
        std::string what;
        fs::path file;
        std::string bytes;
        std::string report;
    } cases[] = {
        {"legacy cut in half", LegacyFile(), OlderSaves::CutShort(legacy, legacy.size() / 2),
         "[ProfileLegacyLocalProvider]::Load"},
        {"legacy cut by one byte", LegacyFile(), OlderSaves::CutShort(legacy, legacy.size() - 1),
         "[ProfileLegacyLocalProvider]::Load"},
        {"legacy filled with noise", LegacyFile(), OlderSaves::FillWithNoise(legacy, 0, 7),
         "[ProfileLegacyLocalProvider]::Load"},
        {"legacy emptied", LegacyFile(), "", "[ProfileLegacyLocalProvider]::Load"},
        {"legacy not an object", LegacyFile(), "[1, 2]", "[ProfileLegacyLocalProvider]::Load"},
        {"save cut in half", OstrikFile(), OlderSaves::CutShort(ostrik, ostrik.size() / 2),
         "[ProfileOstrikLocalProvider]::Load"},
        {"save cut by one byte", OstrikFile(), OlderSaves::CutShort(ostrik, ostrik.size() - 1),
         "[ProfileOstrikLocalProvider]::Load"},
        {"save filled with noise", OstrikFile(), OlderSaves::FillWithNoise(ostrik, 28, 7),
         "[ProfileOstrikLocalProvider]::Load"},
        {"save emptied", OstrikFile(), "", "[ProfileOstrikLocalProvider]::Load"},
    };
    // As in the game, where the reporter is in place before any profile is read.
    CrashReporter::Install();
    // Each case needs a device of its own. One that already has a profile in today's files doesn't
    // read the older file, so a reused name would test nothing.
    int device = 0;
    for (const auto& [what, file, bytes, report] : cases) {
        SCOPED_TRACE(what);
        Place(file, bytes);
        const std::string name = "device" + std::to_string(device++);
        // Reports pile up from case to case. Remembering the length lets the check below look only
        // at what this case added; otherwise the first legacy report would satisfy the legacy
        // cases after it.
        const std::size_t reportedBefore = KeptCrashReports().size();
        {
            // The capture and the expectation must stand before Start, which is where the file is
            // refused. As locals are destroyed in reverse order, both also outlast the profiles.
            // The block then closes this session before the same device is started again.
            const LogCapture log;
            const ExpectError refused("Last Exception Stack: InvalidDataException: ");
            const Profiles profiles = Start(name);
            EXPECT_TRUE(profiles->Current()->Identity->IsNewAccount) << "the game did not start afresh";
            EXPECT_FALSE(log.Contains("secret")) << "the player's text reached the log";
        }
        const std::string reported = KeptCrashReports().substr(reportedBefore);
        EXPECT_THAT(reported, ::testing::HasSubstr("VovezurException: " + report + "\n"));
        EXPECT_THAT(reported, ::testing::Not(::testing::HasSubstr("secret"))) << "the player's text was reported";
        // The refused file must not be noted as the source: the flag says that the profile began
        // from the defaults.
        EXPECT_EQ(Files::Read(PathOf("profile_flag.json", name)), "FromDefault");
        EXPECT_EQ(Files::Read(file), bytes) << "the damaged file was changed";

        // With a profile of today's files, the damaged file is not even read.
        const Profiles again = Start(name);
        // The first start left a profile behind although it refused the older file, so this device
        // is no longer new.
        EXPECT_FALSE(again->Current()->Identity->IsNewAccount);
        // Legacy files and saves lie in different places, so placing a save doesn't replace a
        // legacy file. Without this line the last damaged legacy file would still be there when
        // the cases of the binary save begin.
        fs::remove(file);
    }
}

TEST_F(OlderSavesImport, AnAbsurdValueOfALegacyFileIsHeldToItsRangeAndTheRestIsKept) {
    const std::string whole = LegacyText();
    const auto replaced = [&whole](std::string_view from, std::string_view to) {
        std::string text = whole;
        const size_t at = text.find(from);
        // If the fixture's text changes, the piece is no longer found and the test stops here,
        // instead of importing an unchanged file under the name of an absurd value.
        if (at == std::string::npos) throw std::invalid_argument(std::string(from));
        // replace returns a reference to the local text. The lambda's deduced return type drops
        // the reference, so the caller gets a copy; a return type that kept it would dangle.
        return text.replace(at, from.size(), to);
    };
    // Taking all these numbers at once lets each case compare the whole set, which shows both that
    // one value was bounded and that its neighbours did not move.
    const auto values = [](const ProfileModel& profile) {
        return std::map<std::string, int64_t>{
            {"coins", profile.Wallet->GetCurrency(CurrencyType::Coins)},
            {"keys", profile.Wallet->GetCurrency(CurrencyType::Keys)},
            {"opened boxes", profile.Wallet->GetLootBoxesOpened("mystery_box")},
            {"mission set", profile.Missions->CurrentMissionSet},
            {"high score", profile.Stats->GetDefaultHighScore()},
            {"runs", profile.Stats->GetUserStat(UserStatKind::TotalRuns)},
        };
    };
    constexpr int64_t kMostOfInt = std::numeric_limits<int>::max();
    // The value field is a key of the map above, imported is the number expected there, and report
    // is part of the log line. For the mission set, 2147483648 is reported as 2147483647: it was
    // already held to the range of int before the mission set's own limit cut it to 100000. The
    // high score of 2^62 is reported in full. A value of another kind is reported without its
    // text.
    const struct {
        std::string what;
        std::string text;
        std::string value;
        int64_t imported;
        std::string report;
    } cases[] = {
        {"coins of 10^30", replaced("\"Coins\":4321", "\"Coins\":1000000000000000000000000000000"), "coins", kMostOfInt,
         "An older save's Coins of 1E+30 is imported as 2147483647"},
        {"coins of 2^63-1", replaced("\"Coins\":4321", "\"Coins\":9223372036854775807"), "coins", kMostOfInt,
         "An older save's Coins of 9223372036854775807 is imported as 2147483647"},
        {"coins of words", replaced("\"Coins\":4321", "\"Coins\":\"lots\""), "coins", 0,
         "An older save's Coins is of another kind than it should be and is left out"},
        {"2^40 boxes opened", replaced("\"mystery_box\":9", "\"mystery_box\":1099511627776"), "opened boxes",
         kMostOfInt, "An older save's mystery_box of 1099511627776 is imported as 2147483647"},
        {"mission set of 2^31", replaced("\"currentMissionSet\":3", "\"currentMissionSet\":2147483648"), "mission set",
         ImportedValueBounds::MaxMissionSet, "An older save's mission set of 2147483647 is imported as 100000"},
        {"a mission set below the first", replaced("\"currentMissionSet\":3", "\"currentMissionSet\":-5"),
         "mission set", 0, "An older save's mission set of -5 is imported as 0"},
        {"high score of 2^62", replaced("\"highscore\":98765", "\"highscore\":4611686018427387904"), "high score",
         kMostOfInt, "An older save's high score of 4611686018427387904 is imported as 2147483647"},
    };
    Place(LegacyFile(), whole);
    // The profiles live until the end of this statement, which is long enough because the map
    // holds copies of the numbers.
    const std::map<std::string, int64_t> kept = values(*Start("whole")->Current());
    // This stops the test if the baseline is not the imported profile. With a fresh profile as the
    // baseline, the comparisons below would say nothing about what an import keeps.
    ASSERT_EQ(kept.at("coins"), 4321);
    int device = 0;
    for (const auto& [what, text, value, imported, report] : cases) {
        SCOPED_TRACE(what);
        Place(LegacyFile(), text);
        const LogCapture log;
        const Profiles profiles = Start("absurd" + std::to_string(device++));
        const ProfileModel& profile = *profiles->Current();
        EXPECT_FALSE(profile.Identity->IsNewAccount) << "the import was dropped";
        // The expectation is the untouched import with a single entry changed, so a side effect on
        // another listed value fails the case.
        std::map<std::string, int64_t> expected = kept;
        expected[value] = imported;
        EXPECT_EQ(values(profile), expected);
        EXPECT_TRUE(log.Contains(report)) << fmt::format("{}", fmt::join(log.Messages(), "\n"));
    }

    // Of either format, a value of another kind is left out, and nothing of it reaches the log.
    for (const auto& [file, bytes] : {std::pair(LegacyFile(), std::string(R"({"Profile": {"highscore": "lots",
                                          "wallet": [], "profileID": "p-1", "totalRuns": 12}})")),
                                      std::pair(OstrikFile(), WrongKinds())}) {
        SCOPED_TRACE(file.string());
        Place(file, bytes);
        const LogCapture log;
        const Profiles profiles = Start("kinds" + std::to_string(device++));
        const ProfileModel& profile = *profiles->Current();
        // The legacy text spoils its high score, which falls back to 0; the save spoils other
        // values and keeps its 5.
        EXPECT_EQ(profile.Stats->GetDefaultHighScore(), file == LegacyFile() ? 0 : 5);
        EXPECT_EQ(profile.Wallet->GetCurrency(CurrencyType::Coins), 0);
        if (file == LegacyFile()) EXPECT_EQ(profile.Stats->GetUserStat(UserStatKind::TotalRuns), 12);
        EXPECT_TRUE(log.Contains("is of another kind than it should be and is left out"));
        EXPECT_FALSE(log.Contains("secret")) << "the player's text reached the log";
        EXPECT_FALSE(log.Contains("lots")) << "the player's text reached the log";
        // The legacy file has to be gone before the binary save takes its turn, or the next new
        // device would find both.
        fs::remove(file);
    }
}

/// The save with one bit of an integer flipped: the value of the element KEY, found after each of the keys before it
/// (so that {"mysteryBoxesOpened", "0"} is the first count of that list), has bit BIT of its byte BYTE turned over.
std::string FlipBit(std::string bytes, const std::vector<std::string>& path, int byte, int bit) {
    // The length of a file around an empty document is that of the header alone, so the search
    // starts at the document and can't match bytes of the hash.
    size_t at = OlderSaves::OstrikFile("").size();
    for (const std::string& key : path) {
        // An element is laid out as a kind byte, its name, a zero byte and its value. Searching
        // for the name with its zero and stepping over both leaves the position on the value, from
        // where the next key is looked for.
        at = bytes.find(key + '\0', at);
        if (at == std::string::npos) throw std::invalid_argument("no key " + key);
        at += key.size() + 1;
    }
    // Going back over the zero byte and the name reaches the name's first letter, and one more
    // step reaches the kind; for highScore, nine letters long, that is 11 bytes before the value.
    // 0x10 marks a 32-bit integer. The check also catches a match on the tail of a longer name,
    // where a letter stands in this place.
    if (static_cast<unsigned char>(bytes[at - path.back().size() - 2]) != 0x10)
        throw std::invalid_argument("not a 32-bit integer: " + path.back());
    // Integers are little-endian, so byte 3 is the highest and its bit 7 is the sign. For 2500
    // coins, turning that bit over gives 2500 - 2147483648 = -2147481148. Byte 1, bit 0 is worth
    // 256 and byte 2, bit 4 is worth 1048576.
    bytes[at + static_cast<size_t>(byte)] ^= static_cast<char>(1 << bit);
    return bytes;
}

TEST_F(OlderSavesImport, ABitFlippedInAValueOfTheSaveIsHeldToItsRangeAndTheRestIsKept) {
    /// What the import of the whole save gives, one number for each value that a flip below may reach.
    const auto values = [](const ProfileModel& profile) {
        return std::map<std::string, int64_t>{
            {"coins", profile.Wallet->GetCurrency(CurrencyType::Coins)},
            {"keys", profile.Wallet->GetCurrency(CurrencyType::Keys)},
            {"hoverboards", profile.Wallet->GetCurrency(CurrencyType::Hoverboards)},
            {"jetpack", profile.Upgrades->GetPowerupLevel("jetpack")},
            {"magnet", profile.Upgrades->GetPowerupLevel("magnet")},
            {"high score", profile.Stats->GetDefaultHighScore()},
            {"runs", profile.Stats->GetUserStat(UserStatKind::TotalRuns)},
            {"opened boxes", profile.Wallet->GetLootBoxesOpened("mystery_box")},
        };
    };
    const std::string whole = OstrikBytes();
    Place(OstrikFile(), whole);
    const std::map<std::string, int64_t> kept = values(*Start("whole")->Current());
    // The baseline has to come from the save itself, since each case below changes one entry of it
    // and expects the others as they are here.
    ASSERT_EQ(kept.at("coins"), 2500);

    const struct {
        std::vector<std::string> path;
        int byte;
        int bit;
        std::string value;
        int64_t imported;
        // Empty where the flipped value is one that a player could hold, or one that its model keeps out.
        std::string report;
    } cases[] = {
        // The sign bit: a balance, a level, a score and counts below zero.
        {{"obfuscatedCoins"}, 3, 7, "coins", 0, "balance of Coins of -2147481148 is imported as 0"},
        {{"obfuscatedKeys"}, 3, 7, "keys", 0, "balance of Keys of"},
        {{"powerups", "hoverboard"}, 3, 7, "hoverboards", 0, "balance of Hoverboards of"},
        {{"upgrades", "jetpack"}, 3, 7, "jetpack", 0, ""},
        {{"highScore"}, 3, 7, "high score", 0, "high score of"},
        {{"completedRunCount"}, 3, 7, "runs", 0, "TotalRuns of"},
        {{"mysteryBoxesOpened", "0"}, 3, 7, "opened boxes", 0, "count of opened mystery_box of"},
        // A level far above the highest, which the upgrades keep out.
        {{"upgrades", "coinmagnet"}, 2, 4, "magnet", 0, ""},
        // A low bit: a value within its range, which nothing can tell from the player's own, is kept as it reads.
        {{"obfuscatedKeys"}, 0, 0, "keys", 31, ""},
        {{"highScore"}, 1, 0, "high score", 54321 + 256, ""},
    };
    int device = 0;
    for (const auto& [path, byte, bit, value, imported, report] : cases) {
        SCOPED_TRACE(fmt::format("{} byte {} bit {}", fmt::join(path, "."), byte, bit));
        // The flip is applied to the whole save each time, so damage doesn't add up over the
        // cases.
        Place(OstrikFile(), FlipBit(whole, path, byte, bit));
        const LogCapture log;
        const Profiles profiles = Start("flipped" + std::to_string(device++));
        const ProfileModel& profile = *profiles->Current();
        EXPECT_FALSE(profile.Identity->IsNewAccount) << "the import was dropped";
        std::map<std::string, int64_t> expected = kept;
        expected[value] = imported;
        EXPECT_EQ(values(profile), expected);
        // Counting the reports shows that one flip gives one line and that values within their
        // range give none; looking for the expected text alone would miss an extra report about
        // another value.
        const auto reports = std::ranges::count_if(
            log.Messages(), [](const std::string& line) { return line.find("An older save's") != std::string::npos; });
        if (report.empty()) {
            EXPECT_EQ(reports, 0);
        } else {
            EXPECT_EQ(reports, 1);
            EXPECT_TRUE(log.Contains("An older save's " + report))
                << fmt::format("{}", fmt::join(log.Messages(), "\n"));
        }
    }
}

}  // namespace
}  // namespace Brantel::Vovezur

namespace Brantel::Vovezur::Migration {
namespace {

/// The tag comes from a file that the player can write, so it must not lead the read out of the save's folder.
TEST_F(OlderSavesImport, TheSavesTagNamesAFileInItsFolderOrNone) {
    // The tag is added to the end of the name cloud, so 7 gives cloud7 in the same folder. A tag
    // with a slash, a backslash or two dots gives no name at all, rather than a name with those
    // characters taken out.
    const struct {
        std::string tag;
        std::string fileName;
    } cases[] = {
        {"", (AppFolders::Persistent() / "ostrik" / "Save" / "cloud").string()},
        {"7", (AppFolders::Persistent() / "ostrik" / "Save" / "cloud7").string()},
        {"/../../identity", ""},
        {"..", ""},
        {"a\\b", ""},
    };
    for (const auto& [tag, fileName] : cases) {
        Preferences::SetString(OstrikPlatform::CLOUDSAVE_TAGKEY, tag);
        EXPECT_EQ(OstrikPlatform::GetCloudsaveFilename(), fileName) << tag;
    }
    // The preference would outlive this test's loop, and other tests place their save under the
    // name without a tag. A failed EXPECT above doesn't leave the function, so this line is still
    // reached.
    Preferences::DeleteKey(OstrikPlatform::CLOUDSAVE_TAGKEY);
}

}  // namespace
}  // namespace Brantel::Vovezur::Migration
