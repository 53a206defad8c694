/*
 * Tests the app's services against simulated device, clock and SDK state: crash reports, life
 * cycle, network time, storage, dialogs, email, permissions and sessions. Most tests boot the app
 * fixture, set the simulated state, run frames and read the result from what the platform side
 * recorded, such as the crash log, the breadcrumbs, the last opened link or the permission file.
 * Crash calls made before the SDK starts are queued, so many tests depend on whether StartSdk
 * comes before or after the calls they check. Services that answer over several frames are awaited
 * with RunUntil or Finish.
 */
#include <gmock/gmock.h>
#include <filesystem>
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/assets/asset_manager_settings.h"
#include "app/services/app_email.h"
#include "app/services/app_life_cycle.h"
#include "app/services/app_native_dialog.h"
#include "app/services/app_network.h"
#include "app/services/app_permissions.h"
#include "app/services/app_storage_space.h"
#include "app/services/app_time.h"
#include "app/services/crash_reporter.h"
#include "app/services/mobile_sdk_init_helper.h"
#include "app/services/network_check.h"
#include "app/services/permission_implementations.h"
#include "app/services/session_manager.h"
#include "backend/rest/app_services_settings.h"
#include "core/events/event_provider.h"
#include "libs/core/crash_reports.h"
#include "libs/core/settings/settings_reader.h"
#include "meta/shop/iap/debug_iap_settings.h"
#include "platform/assets/app_folders.h"
#include "platform/assets/catalog.h"
#include "platform/assets/files.h"
#include "platform/base/culture.h"
#include "platform/device/app_status.h"
#include "platform/device/device_info.h"
#include "platform/device/external_links.h"
#include "platform/device/system_alerts.h"
#include "platform/device/system_permissions.h"
#include "platform/scene/routine.h"
#include "platform/sdk/crash_service.h"
#include "privacy/localization/library/localization_runtime_settings.h"
#include "privacy/localization/localization_settings.h"
#include "runner/track/cities/cities_manager.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/app_fixture.h"
#include "tests/support/game/test_game_data.h"
#include "tests/support/game/ui_fixture.h"
#include "tools/debug/debug_settings.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Pair;

class Services : public Testing::AppFixture {
protected:
    // The simulated outcome is set first, so that the start-up already meets it. The three frames
    // at the end give the result time to come through and the queued calls time to be sent.
    void StartSdk(SdkDependencyStatus outcome = SdkDependencyStatus::Available) {
        MobileSdkApplication::Simulate(outcome);
        MobileSdkInitHelper::Initialize();
        MobileSdkApplication::Init();
        RunFrames(3);
    }
};

TEST_F(Services, ReportsWaitForTheSdkAndAFloodOfLinesPushesOutOnlyLines) {
    const Testing::ExpectError expected("early trouble");
    CrashReporter::SetProfileId("p1");
    CrashReporter::SetAuthID("", true);
    CrashReporter::Log("oldest line");
    // Together with the line before it, this is one line more than the queue's limit, and the
    // profile id was queued earlier still. An id that nevertheless arrives shows that lines are
    // given up before other calls.
    for (std::size_t i = 0; i < CrashReporter::kMaxQueuedActions; ++i) {
        CrashReporter::Log("filler");
    }
    CrashReports::LogVovezurException("early trouble");
    CrashReporter::Log("after the report");
    // Nothing may be written while the SDK has not started, not even the report.
    EXPECT_FALSE(std::filesystem::exists(CrashService::LogFile()));

    StartSdk();
    const std::string report = Files::Read(CrashService::LogFile());
    EXPECT_THAT(report, HasSubstr("early trouble"));
    EXPECT_THAT(report, HasSubstr("platform = google"));
    // The report holds what had been logged up to its own moment, although it was sent together
    // with the later line.
    EXPECT_THAT(report, Not(HasSubstr("after the report")));
    EXPECT_THAT(CrashService::UserProperties(), Contains(Pair("vovezur_profile_id", "p1")));

    // Once the SDK runs, ordinary log lines reach the breadcrumbs as well, without a call to
    // CrashReporter.
    Diagnostics::Info("a line of the log");
    EXPECT_THAT(CrashService::Breadcrumbs(), Contains("a line of the log"));
}

TEST_F(Services, QueuedCallsAreSentInTheOrderOfTheirDates) {
    TestClock().SetUtcNow(DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc));
    CrashReporter::Log("made second");
    CrashReporter::SetCustomKey("screen", "shop", false);
    // The clock is put back: the line made next carries the earlier date and goes first.
    TestClock().SetUtcNow(DateTime(2026, 3, 1, 11, 0, 0, DateTimeKind::Utc));
    CrashReporter::Log("made first");
    StartSdk();

    const std::vector<std::string> lines = CrashService::Breadcrumbs();
    const auto first = std::ranges::find(lines, "made first");
    // Has to stop the test here: the comparison below needs an iterator to a line that was found.
    ASSERT_NE(first, lines.end());
    EXPECT_LT(first, std::ranges::find(lines, "made second"));
    // With false as its last argument the value goes to the custom keys and must not show up among
    // the user properties.
    EXPECT_THAT(CrashService::CustomKeys(), Contains(Pair("screen", "shop")));
    EXPECT_THAT(CrashService::UserProperties(), Not(Contains(Pair("screen", "shop"))));

    CrashReporterAction earlier{.Date = DateTime(2026, 1, 1)};
    CrashReporterAction later{.Date = DateTime(2026, 1, 2)};
    // Used as an ordering: true just when the first action is the earlier one.
    EXPECT_TRUE(CrashReporter::SortByDate(earlier, later));
    EXPECT_FALSE(CrashReporter::SortByDate(later, earlier));
}

TEST_F(Services, NoReportIsKeptOnceCollectionIsDisabled) {
    // Queued before collection is disabled, so the test covers reports that are already waiting as
    // well as the switch itself.
    CrashReporter::LogException(std::make_exception_ptr(Exception("private")));
    CrashReporter::DisableCollection();
    StartSdk();
    EXPECT_FALSE(std::filesystem::exists(CrashService::LogFile()));
}

TEST_F(Services, AReportWithACauseLogsTheCauseAloneAndSendsTheMessageWithIt) {
    StartSdk();
    const Testing::ExpectError logged("Last Exception Stack: Exception: worn out");
    // Created after the SDK has started, so that lines from the start-up do not end up in the
    // capture.
    const Testing::LogCapture log;
    CrashReporter::LogVovezurException("A step failed", std::make_exception_ptr(Exception("worn out")));
    EXPECT_THAT(log.Messages(), ::testing::ElementsAre("Last Exception Stack: Exception: worn out"));
    // The log names the cause alone, while the written report has the message with the cause below
    // it.
    EXPECT_THAT(Files::Read(CrashService::LogFile()),
                HasSubstr("VovezurException: A step failed\n Inner exception:worn out"));
}

TEST_F(Services, MisuseOfTheEventBusIsReportedOnlyWhenTheGameDataAsks) {
    struct Ear : Object {
        void Hear() {}
    } ear;
    // Declared after the ear and so run before the ear is destroyed; otherwise the global event
    // would keep a listener whose object is gone.
    const ScopeExit removeEar([&] { EventProvider::RunStarted.RemoveListeners(&ear); });
    const Testing::ExpectError twice("RunStarted was added twice!");
    StartSdk();
    EventProvider::RunStarted.AddListener(&ear, &Ear::Hear);
    // The duplicate that causes the message. Without the setting it may be logged, but no report
    // may be written.
    EventProvider::RunStarted.AddListener(&ear, &Ear::Hear);
    {
        // Game data without the setting, in force for this block.
        const Testing::TestGameData off;
        EventProvider::RunStarted.AddListener(&ear, &Ear::Hear);
    }
    EXPECT_FALSE(std::filesystem::exists(CrashService::LogFile()));

    const Testing::TestGameData on({{"general", R"({"logDuplicatedEventListeners": true})"}});
    EventProvider::RunStarted.AddListener(&ear, &Ear::Hear);
    EXPECT_THAT(Files::Read(CrashService::LogFile()), HasSubstr("RunStarted was added twice!"));
}

// Built on the plain scene fixture and not on AppFixture, because the test needs AppCore before it
// has a life cycle.
class AppCoreFirstUse : public Testing::SceneFixture {};

// Counts once as soon as it starts, before its first wait, so a count of 0 means that it was never
// run. The counter is shared because the routine may outlive the scope that made it.
Routine CountFrames(Shared<int> frames) {
    for (;;) {
        ++*frames;
        co_await Wait::Frame();
    }
}

TEST_F(AppCoreFirstUse, KeepsTheFoldersItFirstReadAndLeavesRoutinesAloneUntilItHasALifeCycle) {
    const std::string persistent = AppCore::PersistentPath();
    const std::string cache = AppCore::TempCachePath();
    // The folders have been read by now, so moving the data folder must not change what AppCore
    // returns.
    AppFolders::SetDataFolder(DataFolder() / "elsewhere");
    EXPECT_EQ(AppCore::PersistentPath(), persistent);
    EXPECT_EQ(AppCore::TempCachePath(), cache);

    const auto started = MakeShared<int>(0);
    EXPECT_FALSE(AppCore::StartGlobalRoutine(CountFrames(started)).IsRunning());
    const auto elsewhere = MakeShared<int>(0);
    // A routine that really runs, hosted by a component, so that the stop below has something it
    // could wrongly end.
    const RoutineHandle handle = Spawn<Component>()->StartRoutine(CountFrames(elsewhere));
    AppCore::StopGlobalRoutine(handle);
    RunFrames(2);
    EXPECT_EQ(*started, 0);
    EXPECT_TRUE(handle.IsRunning());
}

TEST_F(Services, LowMemoryIsNotedAtEachWarningUntilTheQuit) {
    StartSdk();
    const Ref<AppLifeCycle> lifeCycle = AppCore::Instance().LifeCycle();
    ASSERT_TRUE(lifeCycle);
    // Counts anew at each call, so the same check works before and after the quit.
    const auto warnings = [] { return std::ranges::count(CrashService::Breadcrumbs(), "Application::LowMemoryEvent"); };
    for (int i = 0; i < 2; ++i) {
        AppStatus::LowMemory().Invoke();
        RunFrames(1);
    }
    RunFrames(3);
    EXPECT_EQ(warnings(), 2);

    // Taken before the event is raised, since the life cycle removes its own listener while
    // handling it.
    const int listeners = lifeCycle->OnApplicationQuitEvent.Count();
    lifeCycle->OnApplicationQuitEvent();
    EXPECT_EQ(lifeCycle->OnApplicationQuitEvent.Count(), listeners - 1) << "lets go of the quit too";
    // After the quit a warning must leave no further breadcrumb, so the count stays at two.
    AppStatus::LowMemory().Invoke();
    RunFrames(3);
    EXPECT_EQ(warnings(), 2);
}

TEST_F(Services, TwoLowMemoryWarningsInARowUnloadOnce) {
    StartSdk();
    Catalog::AddInline("memory_probe", "text", "probe");
    // Gives back a weak reference, and nothing in the test holds the asset. It stays loaded until
    // a clean-up unloads it, which makes it a probe for whether one ran.
    const auto loadUnheld = [] { return Weak<TextAsset>(Assets::Load<TextAsset>("memory_probe")); };
    const Weak<TextAsset> first = loadUnheld();
    ASSERT_TRUE(first);
    AppStatus::LowMemory().Invoke();
    RunFrames(1);
    ASSERT_FALSE(first) << "the first warning unloads";

    const Weak<TextAsset> second = loadUnheld();
    // Comes one frame after the first warning, while that clean-up is still going on, so the
    // second asset survives.
    AppStatus::LowMemory().Invoke();
    RunFrames(3);
    EXPECT_TRUE(second) << "the next frame's warning finds the clean-up in progress";
    // Both warnings are noted, though just one of them unloaded.
    EXPECT_EQ(std::ranges::count(CrashService::Breadcrumbs(), "Application::LowMemoryEvent"), 2);
}

// A network check that the test controls through one value: while serverTime is empty it counts as
// unavailable and without a server time. Setting the value is not enough, as the test also calls
// NotifyChange to announce it.
struct ScriptedCheck : AbstractNetworkCheck {
    void Initialize(Shared<IHttpRequester> /*requester*/, Log /*logger*/) override {}
    bool IsAvailable() const override { return HasServerTime(); }
    // Valid only when HasServerTime is true, as an empty optional must not be dereferenced.
    DateTime ServerUtcTime() const override { return *serverTime; }
    bool HasServerTime() const override { return serverTime.has_value(); }
    int LastInternetCheckTimeMS() const override { return 0; }
    NetworkStatus Status() const override { return {}; }

    std::optional<DateTime> serverTime;
};

TEST_F(Services, ServerTimeIsTheClientsUntilTheBackendHasGivenItsDate) {
    const auto check = MakeShared<ScriptedCheck>();
    AppNetwork network;
    network.Initialize(check);
    AppTime time;
    time.Initialize(network);
    const DateTime start = time.UTCTime();

    // Half a second later the time still reads as it did at the start.
    TestClock().AdvanceSeconds(0.5);
    EXPECT_EQ(time.UTCTime(), start);
    TestClock().AdvanceSeconds(4.5);
    // 0.5 and 4.5 seconds have passed, and without a date from the backend the server time follows
    // the client's.
    EXPECT_EQ(time.ServerUtcTime(), start.AddSeconds(5));

    check->serverTime = DateTime::Utc(2030, 1, 1);
    check->NotifyChange(true);
    TestClock().AdvanceSeconds(60);
    // From the announced date on, the clock's own progress is added: 60 seconds after midnight is
    // 00:01.
    EXPECT_EQ(time.ServerUtcTime(), DateTime::Utc(2030, 1, 1, 0, 1));
    // 0.5 + 4.5 + 60 seconds, in milliseconds. The jump to 2030 does not count as elapsed time.
    EXPECT_EQ(time.GetAppElapsedTime(), 65'000);
    // The client's day stays that of its own clock, whatever date the server gave.
    EXPECT_EQ(time.ClientUnixToday(), start.Date().ToUnixMilliseconds());
}

TEST_F(Services, StorageSpaceIsMeasuredInWholeMegabytesAndWarnsInTheDevicesLanguage) {
    const AppStorageSpace space;
    // One megabyte decides: 190 is too little and 191 is enough.
    DeviceInfo::SimulateFreeMegabytes(190);
    EXPECT_FALSE(space.HasMinimumSpace());
    DeviceInfo::SimulateFreeMegabytes(191);
    EXPECT_TRUE(space.HasMinimumSpace());
    DeviceInfo::SimulateFreeMegabytes(std::nullopt);

    // Each unit is 1024 of the one below: 1536 megabytes make 1.50 GB. Terabytes are the largest
    // unit, so 2^51 bytes read as 2048.00 TB.
    const std::pair<int64_t, const char*> sizes[] = {
        {1023, "0.00 B"}, {1024, "1.00 KB"}, {int64_t{1536} << 20, "1.50 GB"}, {int64_t{1} << 51, "2048.00 TB"}};
    for (const auto& [bytes, text] : sizes) {
        EXPECT_EQ(AppStorageSpace::GetFormattedBytes(bytes), text);
    }
    EXPECT_EQ(space.GetConfirmLabel(Culture::Get("es")), "Vale");
    // A regional culture does not take the text of its parent language: es has "Vale", es-MX has
    // "Ok", and fr-CA gets the English header.
    EXPECT_EQ(space.GetConfirmLabel(Culture::Get("es-MX")), "Ok");
    EXPECT_EQ(space.GetWarningHeader(Culture::Get("fr-CA")), "Low disk space!");
}

TEST_F(Services, ANativeAlertEndsOnlyWithItsButton) {
    AppNativeDialog& dialog = AppCore::Instance().NativeDialog();
    bool called = false;
    dialog.ShowAlert("Title", "Body", "Ok", [&] { called = true; });
    ASSERT_TRUE(RunUntil([] { return SystemAlerts::Current() != nullptr; }));
    // Frames without an answer must not end the alert; the callback has to wait for the button.
    RunFrames(3);
    EXPECT_FALSE(called);
    SystemAlerts::Answer(0);
    EXPECT_TRUE(RunUntil([&] { return called; }));

    // The same rule for the overload that gives a task in place of a callback.
    const Task<> alert = dialog.ShowAlert("Title", "Body", "Ok");
    ASSERT_TRUE(RunUntil([] { return SystemAlerts::Current() != nullptr; }));
    RunFrames(3);
    EXPECT_FALSE(alert.IsCompleted());
    SystemAlerts::Answer(0);
    EXPECT_TRUE(RunUntil([&] { return alert.IsCompleted(); }));
}

TEST_F(Services, AnEmailEscapesAllThatItIsGiven) {
    AppEmail().SetAddress("a@b").SetSubject("x&cc=y").AddToBody("a b").AddToBreakLineToBody().Send();
    // The & and = of the subject are escaped, so the text cannot add a cc field of its own to the
    // link. The %0A at the end are the line feeds of the body.
    EXPECT_EQ(ExternalLinks::LastOpened(), "mailto:a%40b?subject=x%26cc%3Dy&body=a%20b%0A%0A%0A");
}

TEST_F(Services, APermissionIsAskedForOnceAndNotedDespiteADamagedRecord) {
    const auto record = AppFolders::Persistent() / "permissions" / AppPermissions::StorageFileName;
    // The camera entry is a number where a boolean belongs. It has to read as never asked, without
    // spoiling the entry beside it.
    Files::WriteAtomically(record, R"({"ReadStorage":true,"Camera":7})");
    AppPermissions& permissions = AppCore::Instance().Permissions();
    EXPECT_EQ(permissions.GetCameraPermission(), AppPermissionStatus::NotDetermined);

    const Task<bool> request = permissions.RequestCameraPermission();
    ASSERT_TRUE(RunUntil([] { return SystemAlerts::Current() != nullptr; }));
    SystemAlerts::Answer(0);
    EXPECT_FALSE(Finish(request));
    EXPECT_EQ(permissions.GetCameraPermission(), AppPermissionStatus::Rejected);
    // No alert is answered this time: the request ends by itself, because the camera has been
    // asked for already.
    EXPECT_FALSE(Finish(permissions.RequestCameraPermission()));
    // The record notes that a permission was asked for, not that it was given: the camera is true
    // here although it was refused. The storage entry is kept.
    EXPECT_EQ(Files::Read(record), R"({"ReadStorage":true,"Camera":true})");
    // The system reports the camera only as authorised or not: once asked for, one not authorised is refused.
    SystemPermissions::Decide(SystemPermission::Camera, PermissionState::Undecided);
    EXPECT_EQ(permissions.GetCameraPermission(), AppPermissionStatus::Rejected);
    // A grant by the system counts over the earlier refusal.
    SystemPermissions::Decide(SystemPermission::Camera, PermissionState::Granted);
    EXPECT_EQ(permissions.GetCameraPermission(), AppPermissionStatus::Granted);

    // Push notifications were never asked for in this test, so there is nothing to store.
    EXPECT_FALSE(Finish(permissions.StorePushNotificationsPermissionsIfHasBeenRequested()));
    StartSdk();
    EXPECT_FALSE(permissions.GetPermissionsToken().empty());
}

using PermissionDialogs = Testing::UiFixture;

TEST_F(PermissionDialogs, OverlappingExplanationsAllEndWithThePlayersAnswer) {
    // Decided beforehand, so the explanation is the one thing the requests still wait for.
    SystemPermissions::Decide(SystemPermission::Notifications, PermissionState::Granted);
    Open(ViewConfigIds::UiEmptyView);
    AppPermissions& permissions = AppCore::Instance().Permissions();
    const auto first = permissions.RequestPushNotificationsWithExplanationUI();
    // Made while the first request is still open; both must end with the one answer given below.
    const auto second = permissions.RequestPushNotificationsWithExplanationUI();
    Settle();
    EXPECT_TRUE(ShowsText("Never miss a delivery"));
    EXPECT_TRUE(first.IsPending());
    PressBack();
    EXPECT_EQ(Finish(first), AppPermissionStatus::Granted);
    EXPECT_EQ(Finish(second), AppPermissionStatus::Granted);
}

TEST_F(Services, ASessionEndsOnlyWithoutTheFocusAndKeepsItsLoadingTimes) {
    SessionManager& session = AppManagers::Session();
    session.Initialize();
    session.StartSession();
    const DateTime started = session.SessionStarted();
    EXPECT_EQ(session.NextRestartDateTime(), started.AddHours(24));
    // A banner impression leaves no data behind, while the rewarded video does.
    session.AdsWatcher.OnAdImpression("menu", "banner");
    EXPECT_FALSE(session.AdsWatcher.Data.HasData());
    session.AdsWatcher.OnAdImpression("menu", "rewarded_video");
    session.AdsWatcher.OnRewardedAdLoaded(5);

    // Asked for while the app has the focus, so the session goes on. The request is not kept for
    // later either, as losing the focus afterwards does not end the session.
    session.Debug_ForceEndSession();
    RunSeconds(3);
    AppStatus::SetFocused(false);
    RunSeconds(3);
    EXPECT_EQ(session.SessionStarted(), started);

    // Now without the focus, the same request starts a new session within a frame.
    session.Debug_ForceEndSession();
    RunFrames();
    EXPECT_GT(session.SessionStarted(), started);
    EXPECT_FALSE(session.AdsWatcher.Data.HasData());
    // The new session drops the ad data but keeps the average loading time of 5 from the old one.
    EXPECT_EQ(session.AdsWatcher.Data.GetAverageLoadingTime(), 5);
}

TEST(SettingsIds, EachGameSettingsFileHasItsOwnName) {
    // The ids cannot be worked out from the type names: DebugInGameSettings has
    // "debug_game_settings", and DebugDevicePermissionsSettings has no "settings" at its end.
    // Renaming a type must leave its id as it is here.
    const std::pair<const TypeInfo*, std::string_view> cases[] = {
        {&TypeOf<Localization::LocalizationRuntimeSettings>(), "brantel.localization"},
        {&TypeOf<LocalizationSettings>(), "localization_settings"},
        {&TypeOf<ThemeSettings>(), "theme_settings"},
        {&TypeOf<AssetManagerSettings>(), "asset_manager_settings"},
        {&TypeOf<AppServicesSettings>(), "app_services_settings"},
        {&TypeOf<Meta::DebugInGameSettings>(), "debug_game_settings"},
        {&TypeOf<DebugIAPSettings>(), "debug_iap_settings"},
        {&TypeOf<DebugDevicePermissionsSettings>(), "debug_device_permissions"},
    };
    for (const auto& [type, id] : cases)
        EXPECT_EQ(SettingsHelper::MakeID(*type), id);
}

}  // namespace

}  // namespace Brantel::Vovezur
