/*
 * Takes profiles through saving to the cloud and merging from it, against a test backend that
 * keeps one copy for each player. A signed-in start downloads and merges the player's copy, a save
 * point uploads the profile, and a start without an account shows what has reached the disk alone.
 * The sync token in the profile ties the two sides together: a completed upload sets it, and a
 * device that finds its own token in the cloud has nothing to merge. The other tests damage the
 * copy, the transport or the upload, and check that neither side loses data.
 */
#include <nlohmann/json.hpp>

#include "core/gamedata/game_data_manager.h"
#include "identity/identity_model.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/assets/files.h"
#include "privacy/settings/settings_model.h"
#include "profile/cloud/cloud_sync_model.h"
#include "profile/stats/user_stats_model.h"
#include "profile/storage/profile_hash.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/crash_reports.h"
#include "tests/support/game/profile_fixture.h"
#include "tests/support/game/test_backend.h"
#include "tests/support/pump.h"

namespace Brantel::Vovezur {
namespace {

using namespace Testing;
using enum SaveStatus;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kPath = "/v1.0/profile";
// Faults are matched by method and address, so a failing download leaves uploads to the same path
// alone.
constexpr const char* kDownload = "GET api.brantel.localhost/v1.0/profile";
constexpr const char* kUpload = "POST api.brantel.localhost/v1.0/profile";

class CloudSave : public ProfileFixture {
protected:
    CloudSave() {
        Workers::SetDeterministic(false);
        backend.ConnectAppServices("ada");
    }

    // The identifier is the one that `token` is issued to, so that Store and Stored reach the same
    // copy as the profile manager.
    static CloudAccount SignedIn() {
        return {[] { return true; }, [] { return "ada"; }};
    }
    Profiles StartSignedIn(std::string_view device = kDevice) { return Start(device, SignedIn()); }

    /// Gives how the upload ended.
    static SaveStatus Upload(ProfileManager& profiles) {
        // Stays None when no status is raised at all, as for a player without an account.
        // Otherwise the last status wins, so Saving gives way to the outcome. Drain has to finish
        // before the return, since the handler writes to this local variable.
        SaveStatus last = None;
        const Object listener;
        profiles.OnRemoteSaved.Add(&listener, [&](SaveStatus status) { last = status; });
        profiles.ExecuteRemoteSavePoint();
        Drain(profiles);
        return last;
    }

    // Puts a copy in the cloud without a profile manager, so that it can hold text that no manager
    // would write.
    void Store(std::string_view text, int version) {
        const nlohmann::json body{{"profile", text}, {"version", version}};
        ASSERT_EQ(TestBackend::Send("POST", kPath, body.dump(), token).status, 204);
    }
    std::string Stored(std::string_view bearer) {
        return nlohmann::json::parse(TestBackend::Send("GET", kPath, {}, bearer).body).at("profile");
    }

    TestBackend backend;
    // Declared after the backend, because members are initialised in that order and the token
    // comes from it.
    const std::string token = backend.IssueToken("ada");
};

TEST_F(CloudSave, AModelWithoutAWholeLocalCopyIsRestoredFromTheCloud) {
    const Profiles first = StartSignedIn();
    first->Current()->Wallet->SetCurrency(CurrencyType::Coins, 4'321);
    first->Current()->Stats->SetTotalRuns(3);
    ASSERT_EQ(Upload(*first), Completed);
    // The previous copy has to go as well, or the wallet could be read from it and the cloud would
    // not be needed. "{}" is valid JSON but lacks the wallet's data.
    for (const char* file : {"wallet.json", "wallet.json.previous"}) {
        Files::WriteAtomically(PathOf(file), "{}");
    }

    const LogCapture log;
    const Profiles again = StartSignedIn();
    EXPECT_EQ(again->Current()->Wallet->GetCurrency(CurrencyType::Coins), 4'321);
    EXPECT_EQ(again->Current()->Stats->CurrentRun(), 3);
    EXPECT_TRUE(
        log.Contains("The wallet model's file holds data that cannot be read; it is restored from the cloud save"))
        << "Once, for the model alone.";
    // This start has no account, so the coins can only come from the disk.
    EXPECT_EQ(Start()->Current()->Wallet->GetCurrency(CurrencyType::Coins), 4'321) << "It is saved again.";
}

TEST_F(CloudSave, ASecondDeviceMergesTheUploadAndTheFirstSkipsItsOwn) {
    const Profiles first = StartSignedIn();
    first->Current()->Wallet->SetCurrency(CurrencyType::Coins, 90'000);
    first->Current()->Stats->SetTotalRuns(7);
    // The name is the very text that the sync token holds before the first upload. Replacing that
    // text throughout the saved profile would change the name too.
    first->Current()->Identity->SetNameAndProfilePicture(std::string(CloudSyncModel::DefaultValue), {});
    ASSERT_EQ(Upload(*first), Completed);
    // The cloud still says 90,000 while the disk says 80,000. Merging the device's own upload
    // would give the spent coins back.
    first->Current()->Wallet->RemoveCurrency(CurrencyType::Coins, 10'000);
    Drain(*first);
    EXPECT_EQ(StartSignedIn()->Current()->Wallet->GetCurrency(CurrencyType::Coins), 80'000) << "Spent stays spent.";

    TestClock().Advance(TimeSpan::FromHours(1));
    // The second device plays without an account first, so it has a high score of its own when the
    // signed-in start below merges the cloud's copy.
    const Profiles offline = Start("second");
    offline->Current()->Stats->SetDefaultHighScore(500);
    Drain(*offline);
    StartSignedIn("second");

    // Read without an account, which shows that the merged profile was written to the disk. The
    // coins and runs come from the first device, the high score from the second.
    const Shared<ProfileModel> merged = Start("second")->Current();
    EXPECT_EQ(merged->Wallet->GetCurrency(CurrencyType::Coins), 90'000);
    EXPECT_EQ(merged->Stats->CurrentRun(), 7);
    EXPECT_EQ(merged->Stats->GetDefaultHighScore(), 500);
    EXPECT_EQ(merged->Identity->ProfileID, first->Current()->Identity->ProfileID);
    EXPECT_EQ(merged->Identity->Name, CloudSyncModel::DefaultValue) << "Only the token itself is replaced.";
    EXPECT_EQ(merged->CloudSync->LastSync, first->Current()->CloudSync->LastSync);
    EXPECT_EQ(merged->CloudSync->LastSync.size(), 40u);
}

TEST_F(CloudSave, NothingIsAskedOfAPlayerWhoMayNotSync) {
    EXPECT_EQ(Upload(*Start()), None);
    EXPECT_TRUE(backend.Switches().Recorded(kPath).empty());
}

TEST_F(CloudSave, ACopyThatCannotBeReadIsNeverOverwritten) {
    const ExpectError reported("Last Exception Stack: ");
    const ExpectError parserMessages;
    // Each pair is a text and the version sent with it. The first has a copy version above the 2
    // and 3 that load elsewhere in these tests, the second a stats record above version 2, the
    // third is cut short, and the last is an array instead of an object.
    const std::pair<std::string, int> copies[] = {
        {CloudText("stats", 2, "{}"), 4}, {CloudText("stats", 3, "{}"), 2}, {"{\"stats\":", 2}, {"[]", 3}};
    for (const auto& [text, version] : copies) {
        Store(text, version);
        EXPECT_EQ(Upload(*StartSignedIn()), Failed) << text;
        EXPECT_EQ(Stored(token), text);
    }
    EXPECT_THAT(KeptCrashReports(), HasSubstr("VovezurException: [ProfileRemoteProvider]::Read Profile Failed\n"));
}

TEST_F(CloudSave, ANullRecordIsReportedAndLeavesThatModelAtItsDefaults) {
    const ExpectError reported("Last Exception Stack: InvalidDataException: The record is null.");
    Store(R"({"stats":null,"wallet":{"version":3,"data":"{\"currencies\":{}}"}})", 2);
    const Profiles profiles = StartSignedIn();
    // The null record does not stop the start: the profile is there, with no runs counted.
    EXPECT_EQ(profiles->Current()->Stats->CurrentRun(), 0);
    const std::string reports = KeptCrashReports();
    EXPECT_THAT(reports, HasSubstr("ProfileManager:: Null entry"));
    EXPECT_THAT(reports, HasSubstr("ProfileManager::Failed to Deserialize"));
}

TEST_F(CloudSave, AnUnreadableRecordIsReportedWithItsDataAndLeavesThatModelAtItsDefaults) {
    const ExpectError reported("Last Exception Stack: ");
    const ExpectError parserMessages;
    // The stats data is well formed and would give 40 runs under version 2, so a count of 0 shows
    // that version 0 was turned away unread. The missions record has the opposite trouble: its
    // version is accepted, but its data is not JSON.
    Store(R"({"stats":{"version":0,"data":"{\"userStatCollection\":{\"1\":40}}"},)"
          R"("missions":{"version":1,"data":"abcd"}})",
          2);
    const Profiles profiles = StartSignedIn();
    EXPECT_EQ(profiles->Current()->Stats->CurrentRun(), 0);
    const std::string reports = KeptCrashReports();
    for (const std::string_view line : {
             R"({"userStatCollection":{"1":40}})",
             "ProfileManager::Version not supported - 0 - ",
             "abcd",
             "ProfileManager::Failed to deserialize file - 1 - ",
         }) {
        // The line break shows that each message ends after its version number, with the record's
        // data on a line of its own.
        EXPECT_THAT(reports, HasSubstr(std::string(line) + "\n"));
    }
}

TEST_F(CloudSave, AfterAFailedDownloadOnlyACopyWithNothingNewIsReplaced) {
    const ExpectError transportMessages;
    // An error status, a body that is not JSON, an empty body and a broken connection. Each is
    // used up by one request.
    const Server::Fault faults[] = {{.where = kDownload, .status = 500, .times = 1},
                                    {.where = kDownload, .body = "<html>", .times = 1},
                                    {.where = kDownload, .body = "", .times = 1},
                                    {.where = kDownload, .cut = true, .times = 1}};
    const std::string theirs = CloudText("stats", 2, R"({"userStatCollection":{"1":40}})");
    Store(theirs, 2);
    for (const Server::Fault& fault : faults) {
        backend.Switches().Add(fault);
        // The cloud holds 40 runs that this device has not merged, so an upload now would wipe
        // them out.
        EXPECT_EQ(Upload(*StartSignedIn()), Failed);
        EXPECT_EQ(Stored(token), theirs);
    }

    const Profiles merged = StartSignedIn();
    EXPECT_EQ(merged->Current()->Stats->CurrentRun(), 40);
    EXPECT_EQ(Upload(*merged), Completed);

    // The download fails again, but this device has already merged and uploaded the copy. Nothing
    // in the cloud is new to it, so the upload may go ahead.
    backend.SetDown(true);
    const Profiles startedOffline = StartSignedIn();
    backend.SetDown(false);
    EXPECT_EQ(Upload(*startedOffline), Completed);
}

TEST_F(CloudSave, ARefusedUploadKeepsTheTokenAndReportsTheLargestModel) {
    const Profiles profiles = StartSignedIn();
    // The 5,000 dots make the identity the largest model, which is the one that the report has to
    // name.
    profiles->Current()->Identity->SetNameAndProfilePicture("Lovelace" + std::string(5000, '.'), {});
    const LogCapture log;
    const ExpectError refusal("Last Exception Stack: ProfileRemoteSaveCriticalException");
    const ExpectError others;
    for (const int status : {400, 408, 503}) {
        backend.Switches().Add({.where = kUpload, .status = status, .times = 1});
        EXPECT_EQ(Upload(*profiles), Failed);
        EXPECT_EQ(profiles->Current()->CloudSync->LastSync, CloudSyncModel::DefaultValue);
    }
    // The model's text belongs in the crash report and must not show up in the log.
    EXPECT_FALSE(log.Contains("Lovelace"));
    const std::string reports = KeptCrashReports();
    EXPECT_THAT(reports, HasSubstr("[ProfileSaveProcessor]::Write Remotely Failure: ada - size: "));
    EXPECT_THAT(reports, HasSubstr("key: identity"));
    EXPECT_THAT(reports, HasSubstr("Lovelace....."));
}

TEST_F(CloudSave, AnEmptyTokenIsHashedAsTheDefaultAndStaysEmptyAfterAFailure) {
    const Profiles profiles = StartSignedIn();
    profiles->Current()->CloudSync->LastSync.clear();
    {
        // Ends with this block, so it does not cover the upload that has to succeed below.
        const ExpectError failure;
        backend.Switches().Add({.where = kUpload, .status = 503, .times = 1});
        EXPECT_EQ(Upload(*profiles), Failed);
    }
    // A failed upload puts back the token that was there before, here the empty one and not the
    // default.
    EXPECT_EQ(profiles->Current()->CloudSync->LastSync, "");

    ASSERT_EQ(Upload(*profiles), Completed);
    const std::string sync = profiles->Current()->CloudSync->LastSync;
    // The token is part of the text it is the digest of, so it is calculated with the default in
    // its place. Putting the default back where the token stands must therefore lead to the same
    // digest.
    std::string hashed = Stored(token);
    const size_t at = hashed.find(sync);
    ASSERT_NE(at, std::string::npos);
    hashed.replace(at, sync.size(), CloudSyncModel::DefaultValue);
    EXPECT_EQ(ProfileHash::CalculateHash(hashed), sync) << "the token is the digest of the text with the default";
}

TEST_F(CloudSave, AChangeCancelsTheUploadAndTheNextSavePointBringsItBack) {
    const Profiles profiles = StartSignedIn();
    std::vector<SaveStatus> statuses;
    profiles->OnRemoteSaved.Add(profiles.Get(), [&](SaveStatus status) { statuses.push_back(status); });
    profiles->ExecuteRemoteSavePoint();
    profiles->Update();
    // Changes the profile while its upload is under way, which cancels that upload.
    profiles->Current()->Stats->SetTotalRuns(3);
    Drain(*profiles);
    // Compares the token on this device's disk with the one a new device gets from the cloud. They
    // agree although the upload was reported as cancelled.
    EXPECT_TRUE(Start()->Current()->CloudSync->IsInSyncWith(*StartSignedIn("second")->Current()->CloudSync))
        << "What has reached the service must not be merged back.";
    Upload(*profiles);
    // The first pair belongs to the upload that the change cancelled, the second to the next save
    // point.
    EXPECT_EQ(statuses, (std::vector{Saving, Cancelled, Saving, Completed}));
}

TEST_F(CloudSave, SigningInMergesIntoTheLiveProfileAndSanitizesIt) {
    Store(CloudText("settings", 1, R"({"soundEnabled":false,"selectedMusic":"withdrawn"})"), 3);
    const Profiles profiles = Start();
    // Taken before the merge and read after it: the merge has to change this same object, because
    // the running game may hold on to it.
    const Shared<SettingsModel> settings = profiles->Current()->Settings;
    profiles->SetCloudAccount(SignedIn());
    EXPECT_TRUE(Await(profiles->LoadRemoteMigrateAndMerge({}, GameDataManager::Instance().DataObject())));
    EXPECT_FALSE(settings->SoundEnabled);
    // No music goes by the name in the cloud's copy, so the selection is cleared while the sound
    // setting is kept.
    EXPECT_FALSE(settings->SelectedMusic);
    EXPECT_EQ(Upload(*profiles), Completed);
}

TEST_F(CloudSave, TheServiceKeepsPlayersApartAndRefusesBadBodies) {
    // The service treats the profile as plain text, so quotes and SQL words must come back
    // unchanged.
    Store("mine'; DROP TABLE profiles; --", 2);
    EXPECT_EQ(Stored(backend.IssueToken("bram")), "");
    EXPECT_EQ(TestBackend::Send("GET", kPath).status, 401);
    // Nothing at all, an array, a missing version, a profile that is not text, an empty profile,
    // and a version far beyond the range of an int.
    for (const char* body : {"", "[]", R"({"profile":"x"})", R"({"profile":1,"version":2})",
                             R"({"profile":"","version":2})", R"({"profile":"x","version":1e300})"}) {
        EXPECT_EQ(TestBackend::Send("POST", kPath, body, token).status, 400) << body;
    }
    // None of the six refused bodies has touched the stored copy.
    EXPECT_EQ(Stored(token), "mine'; DROP TABLE profiles; --");
}

}  // namespace
}  // namespace Brantel::Vovezur
