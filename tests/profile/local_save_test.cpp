/*
 * Exercises how a player's profile is written to local files and read back, with real files in a
 * test folder. A typical test starts a manager, changes a model, lets the writes finish, and then
 * reads the raw file text or starts a second manager on the same folder, so that it compares what
 * reached the disk and not what is still in memory. Failures are produced by a file size limit of
 * zero, by damaged file texts laid in place before a start, or by values that cannot be
 * serialized. Time moves by frames and by a test clock, so retries come only when a test advances
 * that clock.
 */
#include <sys/resource.h>

#include <csignal>
#include <limits>

#include <nlohmann/json.hpp>

#include "identity/identity_model.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/assets/files.h"
#include "platform/device/app_status.h"
#include "privacy/settings/settings_model.h"
#include "profile/saving/profile_save_processor_local.h"
#include "profile/stats/user_stats_model.h"
#include "profile/storage/model_local_streamer.h"
#include "profile/storage/profile_folder.h"
#include "profile/storage/profile_local_provider.h"
#include "profile/storage/profile_provider.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/crash_reports.h"
#include "tests/support/game/profile_fixture.h"
#include "tests/support/pump.h"

namespace Brantel::Vovezur {
namespace {

using namespace Testing;
using enum SaveStatus;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Collects the write statuses in a member and not in a local, so the list outlives the call to
// Watch and keeps growing while the test runs.
class LocalSave : public ProfileFixture {
protected:
    /// The statuses of the manager's writes from now on.
    const std::vector<SaveStatus>& Watch(ProfileManager& profiles) {
        // The handler writes into the fixture, which outlives the managers a test body holds. The
        // statuses come without their model, so a test that saves several models sees them mixed
        // in one list, in order of arrival.
        profiles.OnModelSaved.Add(&profiles, [this](ModelBase*, SaveStatus status) { _statuses.push_back(status); });
        return _statuses;
    }
    // Starts another manager on the same files, so the number is the one on the disk even while
    // the test's own manager holds a newer one.
    int SavedRuns() { return Start()->Current()->Stats->CurrentRun(); }

private:
    std::vector<SaveStatus> _statuses;
};

/// No file can grow while the hold lives.
Hold FillDisk() {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops to zero. The hard limit stays as it was, because a process without
    // privileges could not raise it again afterwards.
    const rlimit full{0, before.rlim_max};
    // By default this signal ends the process at the first write past the limit. Ignored, it lets
    // the write fail with an error that the code under test can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // The old limits are captured by value, since the hold runs this after the function has
    // returned.
    return Hold([before] { setrlimit(RLIMIT_FSIZE, &before); });
}

/// Has a profile or not, and counts how often it is asked.
class CountingProvider final : public ProfileProvider {
public:
    explicit CountingProvider(Shared<ProfileModel> profile) : _profile(std::move(profile)) {}

    Task<bool> Load(CancellationToken) override {
        ++Loads;
        // A null profile means there is nothing to load. Only this question is counted; Migrate
        // hands out the profile without touching the counter.
        co_return _profile != nullptr;
    }
    Task<Shared<ProfileModel>> Migrate(CancellationToken) override { co_return _profile; }
    Task<> Write(Shared<ModelBase>, CancellationToken) override { return CompletedTask(); }
    Task<> Write(Shared<ProfileModel>, CancellationToken, ProfileOrigin) override { return CompletedTask(); }

    int Loads = 0;

private:
    Shared<ProfileModel> _profile;
};

TEST_F(LocalSave, ThePrioritizedProvidersAnswerWithTheFirstThatHasAProfile) {
    const Shared<ProfileModel> found = MakeShared<ProfileModel>();
    const auto none = MakeShared<CountingProvider>(nullptr);
    const auto first = MakeShared<CountingProvider>(found);
    const auto later = MakeShared<CountingProvider>(MakeShared<ProfileModel>());
    // The order of the list is the priority: the provider without a profile comes first to show
    // that it is passed over, and the last one has a profile that must not win.
    ProfilePrioritizedProvider providers({none, first, later});
    EXPECT_EQ(Await(providers.LoadAndMigrate({})), found);
    // Load answers with the provider itself, while LoadAndMigrate above answers with that
    // provider's profile.
    EXPECT_EQ(Await(providers.Load({})), first);
    EXPECT_EQ(later->Loads, 0);
    // Asked once by each of the two calls above, so an empty answer is not remembered. The later
    // provider stays at zero because the search ends at the first hit.
    EXPECT_EQ(none->Loads, 2);
    ProfilePrioritizedProvider nothing({none});
    EXPECT_EQ(Await(nothing.LoadAndMigrate({})), nullptr);
}

TEST_F(LocalSave, AModelWithoutAFileIsLeftAloneAndTheOthersAreWritten) {
    // A folder of its own, so that no file of another profile can make HasData true.
    const fs::path folderPath = PathOf("", "walletOnly");
    const auto folder = MakeShared<ProfileFolder>(folderPath.string(), Log());
    const ProfileModel defaults;
    ModelStreamers streamers;
    for (const ModelDeclarationBase* declaration : ModelDeclarationBase::All()) {
        const Shared<ModelBase> model = declaration->Get(defaults);
        // Only the wallet gets a streamer. Every other model, the stats among them, is then one
        // that the provider has no file for.
        if (model->Identifier() != "wallet") continue;
        streamers.Add(model->GetCachedType(),
                      MakeShared<ModelLocalStreamer>(*declaration, std::string(model->Identifier()),
                                                     std::string(model->FileName()), folder, ProfileSerializer(),
                                                     MakeShared<ProfileRules>()));
    }
    ProfileLocalProvider provider(folder, streamers);
    const Shared<ProfileModel> profile = MakeShared<ProfileModel>();
    profile->Stats->SetTotalRuns(3);

    // Both ways of writing a single model, the awaited one and the immediate one, have to pass
    // over a model without a streamer and must not fail.
    Await(provider.Write(profile->Stats, {}));
    provider.WriteNow(*profile->Stats);
    EXPECT_FALSE(provider.HasData()) << "Nothing is written, not even the marker.";
    EXPECT_FALSE(fs::exists(folderPath / profile->Stats->FileName()));

    // A whole write succeeds although most models have no streamer: it writes the marker with the
    // name of the origin and the wallet's file, and it leaves the wallet clean.
    EXPECT_TRUE(Await(provider.WriteWhole(profile, {}, ProfileOrigin::FromLegacy)));
    EXPECT_EQ(Files::Read(folderPath / "profile_flag.json"), "FromLegacy");
    EXPECT_TRUE(fs::exists(folderPath / "wallet.json"));
    EXPECT_FALSE(fs::exists(folderPath / profile->Stats->FileName()));
    EXPECT_FALSE(profile->Wallet->Dirty());
}

TEST_F(LocalSave, ANewProfileIsWrittenEncryptedAndComesBack) {
    const Profiles first = Start();
    EXPECT_TRUE(first->Current()->Identity->IsNewAccount);
    EXPECT_EQ(first->Current()->Models().front()->Identifier(), "wallet");
    first->Current()->Stats->SetDefaultHighScore(12345);
    Drain(*first);

    for (const Shared<ModelBase>& model : first->Current()->Models()) {
        // The version stays readable in front, so a load can tell the format before it touches the
        // data.
        EXPECT_TRUE(Files::Read(PathOf(model->FileName())).starts_with(R"({"version":)")) << model->FileName();
        EXPECT_FALSE(model->Dirty());
    }
    EXPECT_EQ(Files::Read(PathOf("profile_flag.json")), "FromDefault");
    // The score was set above, so its field name would appear in the text if the data were stored
    // in the clear.
    EXPECT_EQ(Files::Read(PathOf("user_stats.json")).find("highScore"), std::string::npos);

    const Profiles second = Start();
    EXPECT_FALSE(second->Current()->Identity->IsNewAccount);
    // The same ID shows that the second start read the first profile and did not create another
    // one that merely looks alike.
    EXPECT_EQ(second->Current()->Identity->ProfileID, first->Current()->Identity->ProfileID);
    EXPECT_EQ(second->Current()->Stats->GetDefaultHighScore(), 12345);
}

TEST_F(LocalSave, AChangeAtAnyMomentOfAWriteIsSaved) {
    const Profiles profiles = Start();
    UserStatsModel& stats = *profiles->Current()->Stats;
    // Each round lets the write advance by a different number of frames before the second change,
    // so that the change falls into a different stage of it. Zero means directly after Update.
    for (const int pumpsBeforeTheChange : {0, 1, 2, 3}) {
        stats.AddTotalRuns(1);
        profiles->Update();
        PumpFrames(pumpsBeforeTheChange);
        stats.AddTotalRuns(1);
        // The write under way took its data before this change, so it must not leave the model
        // clean, or the second run would be lost.
        EXPECT_TRUE(stats.Dirty());
        Drain(*profiles);
        // Each round adds two runs. A file that lags by one would mean that the change during the
        // write was dropped.
        EXPECT_EQ(SavedRuns(), stats.CurrentRun()) << pumpsBeforeTheChange;
    }
}

TEST_F(LocalSave, ChangesShareOneWriteAndRestartOneThatIsUnderWay) {
    const Profiles profiles = Start();
    const auto& statuses = Watch(*profiles);
    profiles->Current()->Stats->AddTotalRuns(1);
    profiles->Current()->Stats->AddTotalRuns(1);
    profiles->Update();
    profiles->Current()->Stats->AddTotalRuns(1);
    profiles->Current()->Stats->AddTotalRuns(1);
    Drain(*profiles);
    // The first two changes share one Saving. The third cancels that write and the fourth joins
    // the restart, so four changes end in a single Completed.
    EXPECT_EQ(statuses, (std::vector{Saving, Cancelled, Saving, Completed}));
}

// If every change restarted the write without limit, a model that changes each frame would never
// be saved.
TEST_F(LocalSave, AModelThatChangesEveryFrameStillReachesTheDisk) {
    const Profiles profiles = Start();
    for (int frame = 0; frame < 10; ++frame) {
        profiles->Update();
        profiles->Current()->Stats->AddTotalRuns(1);
        PumpFrames();
    }
    // Ten runs are added and nothing is drained, so the last few may still be on their way. At
    // least six have to be on the disk.
    EXPECT_GT(SavedRuns(), 5);
}

TEST_F(LocalSave, AMarkedModelWaitsForASavePointSuchAsLosingFocus) {
    const Profiles profiles = Start();
    profiles->Current()->Settings->MusicVolume = 0.25f;
    // Marking alone starts no write, unlike the changes through the stats' setters in the other
    // tests. The value waits until something asks for a save.
    profiles->Current()->Settings->MarkAsDirty();
    EXPECT_FALSE(profiles->IsSaving());

    AppStatus::SetFocused(false);
    Drain(*profiles);
    // 0.25 has an exact binary form, so the comparison can be exact after the trip through the
    // text.
    EXPECT_EQ(Start()->Current()->Settings->MusicVolume, 0.25f);
}

TEST_F(LocalSave, QuittingSavesEverythingWithoutAnotherFrame) {
    Workers::SetDeterministic(false);
    Profiles profiles = Start();
    const Shared<ProfileModel> profile = profiles->Current();
    profile->Stats->SetTotalRuns(1);
    // Starts a write with the value 1, so that the quit meets a write under way whose data is
    // already out of date.
    profiles->Update();
    profile->Stats->SetTotalRuns(2);
    profile->Wallet->SetCurrency(CurrencyType::Coins, 77);
    // This change is made while the quit is being announced. The save has to cover what such
    // handlers still do, not only what was dirty before.
    AppStatus::Quitting().Add(profiles.Get(), [&] { profile->Tutorial->TriggerHoverboardUsed(); });
    AppStatus::AnnounceQuit();
    // Checked directly after the announcement, with no Update and no frame in between: the save
    // must be finished when the call returns.
    EXPECT_FALSE(profile->Stats->Dirty() || profile->Wallet->Dirty() || profile->Tutorial->Dirty());
    profile->Settings->SoundVolume = 0.5f;
    profile->Settings->MarkAsDirty();
    // The settings changed after the quit was handled, so letting go of the manager is the last
    // chance to write them.
    profiles = nullptr;

    const Shared<ProfileModel> saved = Start()->Current();
    EXPECT_EQ(saved->Stats->CurrentRun(), 2);
    EXPECT_EQ(saved->Wallet->GetCurrency(CurrencyType::Coins), 77);
    EXPECT_TRUE(saved->Tutorial->IsHoverboardUsed);
    EXPECT_EQ(saved->Settings->SoundVolume, 0.5f);
}

TEST_F(LocalSave, AFullDiskKeepsTheOldFileAndIsRetriedUntilItHasRoom) {
    const Profiles profiles = Start();
    const std::string before = Files::Read(PathOf("user_stats.json"));
    const auto& statuses = Watch(*profiles);
    {
        // Declared before the hold on the disk, so it is destroyed after it and covers all that
        // happens while the disk is full.
        const ExpectError failure("Write Locally Failed::UserStatsModel");  // Once, for all the retries.
        const Hold full = FillDisk();
        profiles->Current()->Stats->SetTotalRuns(9);
        Drain(*profiles);
        EXPECT_TRUE(profiles->HasFailedSaves());
        for (int retry = 0; retry < 3; ++retry) {
            TestClock().Advance(ProfileSaveProcessorLocal::RetryDelay);
            Drain(*profiles);
        }
        EXPECT_TRUE(profiles->HasFailedSaves());
    }
    // The first attempt and three retries make four pairs. Each advance of the clock by the delay
    // brings exactly one more attempt.
    EXPECT_EQ(statuses, (std::vector{Saving, Failed, Saving, Failed, Saving, Failed, Saving, Failed}));
    // A failed write must leave both the file and its previous copy as they were, since they are
    // all that a restart could load.
    EXPECT_EQ(Files::Read(PathOf("user_stats.json")), before);
    EXPECT_EQ(Files::Read(PathOf("user_stats.json.previous")), before);

    // No change and no save point: the time alone brings the write.
    Drain(*profiles);
    // The last failure began a new wait, and the clock has not moved since. Room on the disk alone
    // does not bring the retry forward.
    EXPECT_TRUE(profiles->HasFailedSaves()) << "Not before its time.";
    TestClock().Advance(ProfileSaveProcessorLocal::RetryDelay);
    Drain(*profiles);
    EXPECT_FALSE(profiles->HasFailedSaves());
    EXPECT_EQ(SavedRuns(), 9);
}

TEST_F(LocalSave, AWriteOfAllTogetherThatFailsIsRetriedWholeAndNeverSplit) {
    const Profiles profiles = Start();
    const std::string walletBefore = Files::Read(PathOf("wallet.json"));
    const std::string statsBefore = Files::Read(PathOf("user_stats.json"));
    {
        const ExpectError failures("Last Exception Stack: IOException: Could not write");
        const Hold full = FillDisk();
        profiles->Current()->Wallet->SetCurrency(CurrencyType::Coins, 600);
        profiles->Current()->Stats->SetTotalRuns(6);
        // The caller learns of the failure from the result, while the manager keeps the whole
        // group for a later retry.
        EXPECT_FALSE(Await(profiles->WriteAllTogether()));
        Drain(*profiles);
        EXPECT_TRUE(profiles->HasFailedSaves());
        EXPECT_FALSE(profiles->IsSaving()) << "Held, not under way.";
    }
    EXPECT_THAT(KeptCrashReports(), HasSubstr("VovezurException: [ProfileLocalProvider]::Write Profile Failed\n"));
    // Once there is room, a kill at any frame finds both changes on the disk or neither: the models that were to land
    // together are not written one by one.
    TestClock().Advance(ProfileSaveProcessorLocal::RetryDelay);
    // The limit of 200 frames turns a write that never ends into a failed check below instead of a
    // test that hangs.
    for (int frame = 0; frame < 200 && (profiles->IsSaving() || profiles->HasFailedSaves()); ++frame) {
        profiles->Update();
        PumpFrames(1);
        // Any difference from the text before counts as landed. Both files are read after every
        // frame, as a restart after a kill at that point would find them.
        const bool walletLanded = Files::Read(PathOf("wallet.json")) != walletBefore;
        const bool statsLanded = Files::Read(PathOf("user_stats.json")) != statsBefore;
        ASSERT_EQ(walletLanded, statsLanded) << "Split at frame " << frame;
    }
    EXPECT_FALSE(profiles->HasFailedSaves());
    const Shared<ProfileModel> saved = Start()->Current();
    EXPECT_EQ(saved->Wallet->GetCurrency(CurrencyType::Coins), 600);
    EXPECT_EQ(saved->Stats->CurrentRun(), 6);
}

TEST_F(LocalSave, AFullDiskFailsNeitherAMigrationNorAMerge) {
    Start();
    // Puts stats of version 1 over the ones just written, so the next load has to migrate them and
    // tries to write the result to the full disk.
    WriteModel("user_stats.json", 1, R"({"totalRuns":4})");
    Profiles profiles;
    {
        const ExpectError failures("[ProfileSaveProcessor]::Write Locally Failed::");
        const ExpectError writeBack("Last Exception Stack: IOException: Could not write");
        const Hold full = FillDisk();
        profiles = StartAndMerge(CloudText("stats", 2, R"({"highScoreCollection":{"default":50}})"));
    }
    const std::string reports = KeptCrashReports();
    EXPECT_THAT(reports, HasSubstr("VovezurException: [ModelLocalStreamer]::Write::user_stats.json\n"));
    EXPECT_THAT(reports, HasSubstr("VovezurException: [ProfileLocalProvider]::Write Profile Failed\n"));
    // The clock is not advanced here, so this save point has to bring the write that failed during
    // the start.
    profiles->ExecuteLocalSavePoint();
    Drain(*profiles);
    const Shared<UserStatsModel> saved = Start()->Current()->Stats;
    // The 4 runs come from the migrated local file and the 50 from the cloud text. Both lived only
    // in memory while the disk was full.
    EXPECT_EQ(saved->CurrentRun(), 4);
    EXPECT_EQ(saved->GetDefaultHighScore(), 50);
}

TEST_F(LocalSave, AModelThatCannotBeSerializedIsRetriedOnceAndHoldsNothingUp) {
    const Profiles profiles = Start();
    const auto& statuses = Watch(*profiles);
    const ExpectError failure("Write Locally Failed::SettingsModel - JsonSerializationException");
    const ExpectError reported("Last Exception Stack: JsonSerializationException: Cannot serialize NaN");
    // JSON has no form for NaN, so this model fails on every attempt, however much room the disk
    // has.
    profiles->Current()->Settings->MusicVolume = std::numeric_limits<float>::quiet_NaN();
    profiles->Current()->Settings->NotifyChanges();
    profiles->Current()->Stats->SetTotalRuns(3);
    Drain(*profiles);
    // The settings fail first and are put off with Retry, the stats are completed in between, and
    // the second attempt at the settings ends in Failed. A model that cannot be written thus does
    // not block the others.
    EXPECT_EQ(statuses, (std::vector{Saving, Retry, Saving, Completed, Saving, Failed}));
    EXPECT_THAT(KeptCrashReports(),
                HasSubstr("VovezurException: [ProfileSaveProcessor]::Write Locally Failed::SettingsModel\n"));
    EXPECT_EQ(SavedRuns(), 3);
}

TEST_F(LocalSave, ADamagedForeignOrNewerFileGivesWayToItsPreviousCopy) {
    const Profiles first = Start();
    first->Current()->Wallet->SetCurrency(CurrencyType::Keys, 5);
    first->Current()->Stats->SetTotalRuns(4);
    Drain(*first);
    const std::string whole = Files::Read(PathOf("user_stats.json"));
    // The previous copy is already equal to the latest save, so a restoration loses no progress.
    // The cases below rely on this.
    ASSERT_EQ(Files::Read(PathOf("user_stats.json.previous")), whole);
    std::string flipped = whole;
    // One flipped bit keeps the length, so this damage differs from the cut file above all in that
    // the check has to find it.
    flipped[whole.size() / 2] ^= 0x04;
    // The text laid in place of the stats file, and the part of the log message that names what is
    // wrong with it.
    struct Case {
        std::string damaged;
        const char* problem;
    };
    // The cases fail at different stages: no record at all, a check that does not match, another
    // model's file, a version above the 2 that the stats are written with, data that is not JSON,
    // and data of the wrong shape. Records without a check still get as far as the later stages.
    const Case cases[] = {
        {whole.substr(0, whole.size() / 2), "holds no record"},
        {"", "is empty"},
        {"[]", "holds no record"},
        {flipped, "fails its check"},
        {Files::Read(PathOf("wallet.json")), "holds the model \"wallet\""},
        {R"({"version":3,"data":"{\"secret\":1}"})", "is of the version 3"},
        {R"({"version":2,"data":"{\"userStatCollection\":}"})", "holds data that cannot be read"},
        {R"({"version":2,"data":"{\"secret\":12x4}"})", "holds data that cannot be read"},
        {R"({"version":2,"data":"{\"userStatCollection\":[1]}"})", "holds data that does not fit the model"},
        {R"({"version":2,"data":"{\"secret\":1}","model":"stats","check":"AAAA"})", "fails its check"},
    };
    int number = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.damaged);
        Files::WriteAtomically(PathOf("user_stats.json"), test.damaged);
        const LogCapture log;
        const Profiles profiles = Start();
        EXPECT_EQ(profiles->Current()->Stats->CurrentRun(), 4);
        EXPECT_EQ(profiles->Current()->Wallet->GetCurrency(CurrencyType::Keys), 5);
        EXPECT_TRUE(log.Contains(fmt::format("The stats model's file {}", test.problem)));
        EXPECT_TRUE(log.Contains("it is restored from its previous copy"));
        // Several cases carry this word in their data. The log may name the problem but must not
        // quote the player's data.
        EXPECT_FALSE(log.Contains("secret"));
        ASSERT_EQ(profiles->Restorations().size(), 1u);
        // The damaged text is kept under a rising number, so ten cases leave ten files and none
        // replaces an earlier one.
        EXPECT_EQ(Files::Read(PathOf(fmt::format("user_stats.json.unread-{}", ++number))), test.damaged);
        EXPECT_EQ(Files::Read(PathOf("user_stats.json")), whole) << "It is put back at once.";
    }

    // A folder in its place, and a lost previous copy.
    fs::remove(PathOf("user_stats.json"));
    // A folder cannot be read or replaced like a file. It has to be moved aside whole, under the
    // next number, before the previous copy can take its place.
    fs::create_directory(PathOf("user_stats.json"));
    EXPECT_EQ(Start()->Current()->Stats->CurrentRun(), 4);
    EXPECT_TRUE(fs::is_directory(PathOf(fmt::format("user_stats.json.unread-{}", ++number))));
    fs::remove(PathOf("user_stats.json.previous"));
    // Now the main file is the only whole one. The load reads it and writes the missing copy
    // again, without any change to the model.
    EXPECT_EQ(Start()->Current()->Stats->CurrentRun(), 4);
    EXPECT_EQ(Files::Read(PathOf("user_stats.json.previous")), whole) << "The whole file is kept again.";
}

TEST_F(LocalSave, WithoutAWholeCopyOnlyTheDamagedModelStartsAfresh) {
    const Profiles first = Start();
    first->Current()->Wallet->SetCurrency(CurrencyType::Keys, 5);
    first->Current()->Stats->SetTotalRuns(4);
    Drain(*first);
    const std::string whole = Files::Read(PathOf("user_stats.json"));
    // Both copies are damaged, so nothing is left to restore the stats from.
    for (const char* file : {"user_stats.json", "user_stats.json.previous"}) {
        Files::WriteAtomically(PathOf(file), whole.substr(0, whole.size() / 2));
    }
    const ExpectError reported("Last Exception Stack: InvalidDataException: The file holds no record");
    const Profiles profiles = Start();
    EXPECT_THAT(KeptCrashReports(), HasSubstr("VovezurException: [ModelLocalStreamer]::Read::user_stats.json\n"));
    profiles->Current()->Stats->AddTotalRuns(1);
    Drain(*profiles);
    EXPECT_EQ(profiles->Current()->Wallet->GetCurrency(CurrencyType::Keys), 5);
    // The stats began again at zero, so the one run added makes 1. With the old 4 it would be 5.
    EXPECT_EQ(SavedRuns(), 1);
    // Both unreadable texts are kept aside, although neither could be used.
    EXPECT_EQ(Files::Read(PathOf("user_stats.json.unread-1")), whole.substr(0, whole.size() / 2));
    EXPECT_EQ(Files::Read(PathOf("user_stats.json.previous.unread-1")), whole.substr(0, whole.size() / 2));
}

TEST_F(LocalSave, AFileOfAnEarlierBuildIsReadAndGainsItsCheck) {
    WriteModel("wallet.json", 3, R"({"currencies":{"1":{"value":7}}})");
    const Shared<ProfileModel> profile = Start()->Current();
    EXPECT_EQ(profile->Wallet->GetCurrency(CurrencyType::Coins), 7);
    // Nothing was changed after the load, so the new fields come from the start itself, which
    // rewrites the record and its previous copy.
    const nlohmann::json record = nlohmann::json::parse(Files::Read(PathOf("wallet.json")));
    EXPECT_EQ(record.at("model"), "wallet");
    EXPECT_EQ(record.at("check").get<std::string>().size(), 44u);
    EXPECT_EQ(Files::Read(PathOf("wallet.json.previous")), Files::Read(PathOf("wallet.json")));
}

TEST_F(LocalSave, ALostMarkerCostsNothingButWithoutAReadableFileThereIsNoProfile) {
    const Profiles first = Start();
    first->Current()->Wallet->SetCurrency(CurrencyType::Keys, 5);
    Drain(*first);
    const std::string oldId = first->Current()->Identity->ProfileID;

    fs::remove(PathOf("profile_flag.json"));
    // The model files are enough to recognize the profile: it keeps its ID, is not taken for a new
    // account, and the marker is written again.
    const Shared<ProfileModel> again = Start()->Current();
    EXPECT_EQ(again->Identity->ProfileID, oldId);
    EXPECT_FALSE(again->Identity->IsNewAccount);
    EXPECT_EQ(again->Wallet->GetCurrency(CurrencyType::Keys), 5);
    EXPECT_EQ(Files::Read(PathOf("profile_flag.json")), "FromDefault");

    fs::remove(PathOf("profile_flag.json"));
    const std::string oldWallet = Files::Read(PathOf("wallet.json"));
    // Leaves only the wallet. Its previous copy goes too, so once it is cut in half below there is
    // no readable file in the folder.
    for (const fs::directory_entry& file : fs::directory_iterator(DataFolder() / kDevice)) {
        if (file.path().filename() != "wallet.json") fs::remove(file.path());
    }
    Files::WriteAtomically(PathOf("wallet.json"), oldWallet.substr(0, oldWallet.size() / 2));
    const ExpectError unreadable;
    const Shared<ProfileModel> fresh = Start()->Current();
    // Without any readable file a new profile is made, but the damaged wallet is still set aside
    // and not simply overwritten.
    EXPECT_NE(fresh->Identity->ProfileID, oldId);
    EXPECT_TRUE(fresh->Identity->IsNewAccount);
    EXPECT_EQ(Files::Read(PathOf("wallet.json.unread-1")), oldWallet.substr(0, oldWallet.size() / 2));
}

TEST_F(LocalSave, AWriteOfSeveralFilesThatWasCutShortIsFinishedOnlyIfItHadCommitted) {
    const Profiles profiles = Start();
    // Gives both models the same value and waits for the writes, so the returned texts are a
    // matching pair. Called with 5 and 7, it yields the old and the new state that the cases are
    // built from.
    const auto saveAll = [&](int value) {
        profiles->Current()->Wallet->SetCurrency(CurrencyType::Coins, value);
        profiles->Current()->Stats->SetTotalRuns(value);
        Drain(*profiles);
        return std::pair{Files::Read(PathOf("wallet.json")), Files::Read(PathOf("user_stats.json"))};
    };
    const auto [oldWallet, oldStats] = saveAll(5);
    const auto [newWallet, newStats] = saveAll(7);

    struct Case {
        const char* what;
        bool walletInPlace, walletStaged, statsStaged, committed;
        int expected;
    };
    // The commit file decides. Without it the staged files are dropped and both models stay at 5,
    // even if both were staged; with it the remaining moves are finished and both reach 7. In the
    // last case the wallet is already moved, so only the stats are still staged.
    const Case cases[] = {
        {"staged, not committed", false, true, true, false, 5},
        {"one staged, not committed", false, true, false, false, 5},
        {"committed, nothing moved", false, true, true, true, 7},
        {"committed, one moved", true, false, true, true, 7},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Every case lays out both files anew, because the start in the case before has changed
        // them.
        Files::WriteAtomically(PathOf("wallet.json"), test.walletInPlace ? newWallet : oldWallet);
        Files::WriteAtomically(PathOf("user_stats.json"), oldStats);
        if (test.walletStaged) Files::WriteAtomically(PathOf("wallet.json.staged"), newWallet);
        if (test.statsStaged) Files::WriteAtomically(PathOf("user_stats.json.staged"), newStats);
        if (test.committed) Files::WriteAtomically(PathOf(ProfileFolder::CommitFile), "");

        const Shared<ProfileModel> profile = Start()->Current();
        EXPECT_EQ(profile->Wallet->GetCurrency(CurrencyType::Coins), test.expected);
        EXPECT_EQ(profile->Stats->CurrentRun(), test.expected);
        // Leftovers must go in either outcome, or a later start could act on them again.
        for (const char* left : {"wallet.json.staged", "user_stats.json.staged", "profile_commit.json"}) {
            EXPECT_FALSE(fs::exists(PathOf(left))) << left;
        }
    }
}

TEST_F(LocalSave, LosingTheIdentityDoesNotSetUpTheOtherModelsAgain) {
    WriteModel("wallet.json", 3, R"({"currencies":{"1":{"value":7}}})");
    // The tutorial is listed without any completed steps, and there is no identity file. The
    // account therefore counts as new while two of its models have data.
    WriteModel("tutorial.json", 2, R"({"TutorialCompleted":{"0":{}}})");
    const Shared<ProfileModel> profile = Start()->Current();
    EXPECT_TRUE(profile->Identity->IsNewAccount);
    EXPECT_EQ(profile->Wallet->GetCurrency(CurrencyType::Coins), 7);
    // The file names no steps, so all seven come from the patch. The wallet's 7 above shows that
    // the new identity brought no new defaults.
    EXPECT_EQ(profile->Tutorial->GetTutorialCompleteData(TutorialID::FTUERun).CompletedSteps.Count(), 7)
        << "Its pending patch must run.";
}

TEST_F(LocalSave, AnOlderFileIsMigratedAndRewrittenByTheLoad) {
    WriteModel("user_stats.json", 1, R"({"totalRuns":4,"totalTimeInRuns":12.9,"highscore":900,"patchVersion":3})");
    ProfileManager loadOnly(DataFolder() / kDevice);
    // Only the load runs, without a change or an Update, so the version 2 text on the disk must
    // come from the load itself.
    Await(loadOnly.LoadProfile());
    EXPECT_TRUE(Files::Read(PathOf("user_stats.json")).starts_with(R"({"version":2,)"));

    const Shared<UserStatsModel> stats = Start()->Current()->Stats;
    EXPECT_EQ(stats->CurrentRun(), 4);
    // The time of 12.9 becomes 12: the migration drops the fraction and does not round.
    EXPECT_EQ(stats->GetUserStat(UserStatKind::TotalTimeInRuns), 12);
    EXPECT_EQ(stats->GetDefaultHighScore(), 900);
    EXPECT_EQ(stats->Patch, 3);
}

TEST_F(LocalSave, AProfileCanBeImportedAndDeleted) {
    const auto profiles = MakeShared<ProfileManager>(DataFolder() / kDevice);
    // The second entry matches no model and must not keep the stats from being imported. The stats
    // are of version 1, so they are migrated on the way.
    profiles->ImportLatestFrom(R"({"stats":{"version":1,"data":{"totalRuns":6}},"../unknown":{"version":1}})");
    // No write is awaited in between, so the import has to be on the disk when the call returns.
    EXPECT_EQ(SavedRuns(), 6);

    profiles->DeleteAll();
    EXPECT_FALSE(profiles->HasLocal());
    // The folder itself has to remain, since is_empty throws for a path that does not exist.
    EXPECT_TRUE(fs::is_empty(DataFolder() / kDevice));
}

}  // namespace
}  // namespace Brantel::Vovezur
