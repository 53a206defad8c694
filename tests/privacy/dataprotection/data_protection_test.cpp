#include "privacy/dataprotection/data_protection_manager.h"

#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_manager.h"
#include "identity/auth_manager.h"
#include "identity/social/social_provider_connection_helper.h"
#include "libs/analytics/analytics_manager.h"
#include "libs/analytics/analytics_service.h"
#include "libs/analytics/persistent_event_log.h"
#include "libs/core/storage/file_storage.h"
#include "messaging/mailbox/mailbox_manager.h"
#include "platform/assets/app_folders.h"
#include "platform/assets/preferences.h"
#include "platform/base/clock.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/world.h"
#include "platform/sdk/advertising_id_service.h"
#include "platform/sdk/sdk_analytics.h"
#include "privacy/consent/att_handler.h"
#include "privacy/consent/consent_manager.h"
#include "privacy/dataprotection/data_consent_model.h"
#include "privacy/dataprotection/data_consent_sensitive_ui_element.h"
#include "privacy/settings/settings_slice.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/core_runner_manager.h"
#include "server/local_backend.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/crash_reports.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/pump.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/buttons/toggle_button.h"

namespace Brantel::Vovezur {
namespace {

using Testing::Await;

class DataProtectionRules : public Testing::SceneFixture {
protected:
    DataProtectionRules() { TestClock().SetUtcNow(DateTime::Utc(2025, 1, 15, 12)); }

    /// A manager that has loaded this record; none for a missing file.
    Shared<DataProtectionManager> Loaded(std::optional<std::string> record) {
        FileStorage storage(AppFolders::Persistent().string());
        if (record) storage.WriteTransactional(Consent::ConsentManager::kStorageId, *record);
        auto manager = MakeShared<DataProtectionManager>();
        Await(manager->Load({}));
        return manager;
    }
};

TEST_F(DataProtectionRules, AgeAndConsentDecideWhatIsAskedAndAllowed) {
    const struct {
        std::optional<std::string> record;
        bool hasAge, safe, social, consent, ask;
    } cases[] = {
        {std::nullopt, false, false, false, false, true},
        {R"({"age":12,"registrationDate":"2025-01-15T00:00:00Z"})", true, false, false, false, false},
        {R"({"age":12,"registrationDate":"2024-01-14T00:00:00Z"})", true, false, true, false, false},
        {R"({"age":0,"registrationDate":"2025-01-15T00:00:00Z"})", false, false, false, false, false},
        {R"({"age":200})", false, false, false, false, false},
        {R"({"age":20,"registrationDate":"2025-01-01T00:00:00Z","gdprConsent":false})", true, true, true, false, false},
        {R"({"age":16,"registrationDate":"2025-01-01T00:00:00Z"})", true, true, true, false, true},
        {R"({"age":15,"registrationDate":"2025-01-01T00:00:00Z"})", true, false, true, false, false},
        {R"({"age":15,"registrationDate":"2024-01-14T00:00:00Z"})", true, true, true, false, true},
        {R"({"age":30,"registrationDate":"2025-01-01T00:00:00Z","gdprConsent":true})", true, true, true, true, false},
    };
    for (const auto& test : cases) {
        const Shared<DataProtectionManager> manager = Loaded(test.record);
        const std::string name = test.record.value_or("no record");
        EXPECT_EQ(manager->HasAgeData(), test.hasAge) << name;
        EXPECT_EQ(manager->IsOfSafeAge(), test.safe) << name;
        EXPECT_EQ(manager->AreSocialProvidersAllowed(), test.social) << name;
        EXPECT_EQ(manager->IsConsentGiven(), test.consent) << name;
        EXPECT_EQ(manager->ShouldAskForDataConsent(), test.ask) << name;
        FrameLoop::Reset();  // A new consent manager reads the next record.
    }
}

class DataRequests : public Testing::GameFixture {
protected:
    DataConsentModel& Flags() { return *AppManagers::Profiles().Current()->DataConsent; }

    /// Sends every event that waits on the device, and expects the backend to have taken some, none of them `ids`.
    void ExpectUploadsWithoutAny(const std::vector<std::string>& ids) {
        Analytics::DefaultAnalyticsService& analytics = *Analytics::AnalyticsManager::Service();
        analytics.Flush();
        ASSERT_TRUE(RunUntil([&] { return !analytics.InFlush() && !analytics.EventLog()->HasData(); }, 3000));
        std::vector<std::string> uploaded;
        Backend().WithDatabase([&](Server::Database& database) {
            for (const Server::Row& row :
                 database.Query("SELECT json_extract(body, '$.event_id') FROM analytics_events")) {
                uploaded.push_back(row.at(0).Text());
            }
        });
        EXPECT_FALSE(uploaded.empty());
        for (const std::string& id : ids) {
            EXPECT_EQ(std::ranges::count(uploaded, id), 0) << id;
        }
    }
};

// The settings' consent buttons follow each change of the consent: the question shows for a player of safe age who has
// not given it, its withdrawal for one who has. The age is read again at the next change.
TEST_F(DataRequests, TheSettingsOfferTheConsentByConsentAndAge) {
    Boot();
    DataProtectionManager& manager = AppManagers::DataProtection();
    const auto settle = [&](const Task<>& task) { return RunUntil([&] { return task.IsCompleted(); }); };
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiSettingsView);
    Ref<SettingsSlice> settings;
    ASSERT_TRUE(RunUntil([&] { return (settings = World::FindFirst<SettingsSlice>()) != nullptr; }));
    const auto shown = [&](std::string_view name) {
        const Ref<SceneObject> button = settings->GetObject().FindDescendant(name);
        return button && button->IsActiveSelf();
    };
    // The launch answered as an adult who consents.
    EXPECT_TRUE(shown("withdrawConsentButton"));
    EXPECT_FALSE(shown("improveAdExperienceButton"));

    ASSERT_TRUE(settle(manager.SetConsent(false)));
    EXPECT_FALSE(shown("withdrawConsentButton"));
    EXPECT_TRUE(shown("improveAdExperienceButton"));

    const struct {
        int age;
        bool asked;
    } ages[] = {{15, false}, {16, true}};
    for (const auto& [age, asked] : ages) {
        ASSERT_TRUE(settle(manager.SetUserAge(age)));
        ASSERT_TRUE(settle(manager.SetConsent(false)));
        EXPECT_EQ(shown("improveAdExperienceButton"), asked) << age;
        EXPECT_FALSE(shown("withdrawConsentButton")) << age;
    }
}

// An entry to the data protection screens shows where the game data offers them, and not during a run.
TEST_F(DataRequests, TheDataProtectionEntryShowsOnlyWhereOfferedAndOutsideARun) {
    Boot();
    GeneralData& general = *GameDataManager::Instance().General();
    const auto entryShown = [] {
        const Ref<SceneObject> entry = SceneObject::Create("entry");
        entry->AddComponent<DataProtectionUIVisibility>();
        const bool shown = entry->IsActiveSelf();
        entry->Destroy();
        return shown;
    };
    EXPECT_TRUE(entryShown());
    general.DataProtectionAndroidSupport = false;
    EXPECT_FALSE(entryShown());
    general.DataProtectionAndroidSupport = true;

    AppManagers::CoreRunner().StartRun();
    EXPECT_FALSE(entryShown());
    AppManagers::CoreRunner().FinishRun();
    EXPECT_TRUE(entryShown());
}

// A deletion that the backend fails says so and leaves the screen as it was: the funnel's first step, logged when the
// screen showed its choice, is not logged again.
TEST_F(DataRequests, AFailedDeletionRequestLeavesTheScreenAsItWas) {
    Boot();
    const auto steps = [](std::string_view subType) {
        return std::ranges::count_if(SdkAnalytics::Events(), [&](const SdkAnalytics::LoggedEvent& event) {
            const auto found = std::ranges::find(event.parameters, "sub_type", &SdkAnalytics::Parameter::name);
            return found != event.parameters.end() &&
                   found->value == SdkAnalytics::ParameterValue(std::string(subType));
        });
    };
    const auto shown = [](std::string_view name) {
        for (const Ref<SceneObject>& root : World::Roots()) {
            const Ref<SceneObject> found = root->FindDescendant(name);
            if (found && found->IsActiveInHierarchy()) return found;
        }
        return Ref<SceneObject>();
    };
    const auto before = steps("settings");
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiDataProtectionPopupView);
    ASSERT_TRUE(RunUntil([&] { return steps("settings") == before + 1; }));

    shown("deleteToggle")->GetComponent<ToggleButton>()->Toggle();
    shown("requestButton")->GetComponent<SimpleButton>()->OnClick.Invoke();
    ASSERT_TRUE(RunUntil(
        [&] { return shown("negativeButton") != nullptr && !NavigationManager::Instance().IsLoadingAnyView(); }));
    Backend().Switches().Add({.where = "/gdpr/delete", .status = 500});
    shown("negativeButton")->GetComponent<SimpleButton>()->OnClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return steps("proceed_confirmation") == 1 && !ThinkingOverlay::IsShowing(); }));
    RunFrames(60);
    EXPECT_EQ(steps("settings"), before + 1);
    EXPECT_FALSE(Flags().HasJobStatus(DataProtectionJobStatus::AskForDeletion));
    EXPECT_TRUE(shown("requestButton"));
}

// Where the system asks the player whether apps may track them, the tracking screen takes the answer as the consent and
// keeps its number for the rules that ask about the prompt; a request that fails counts as undetermined.
TEST_F(DataRequests, TheTrackingScreenTakesTheSystemsAnswerAsTheConsentAndKeepsItsNumber) {
    Boot();
    DataProtectionManager& manager = AppManagers::DataProtection();
    const auto settle = [&](const Task<>& task) { return RunUntil([&] { return task.IsCompleted(); }); };
    const struct {
        TrackingAuthorizationStatus answer;
        int age;
        bool consent;
        int stored;
    } cases[] = {
        {TrackingAuthorizationStatus::Authorized, 30, true, 3},
        {TrackingAuthorizationStatus::Denied, 30, false, 2},
        {TrackingAuthorizationStatus::Authorized, 12, false, 0},  // A child may not be asked.
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.stored);
        ASSERT_TRUE(settle(manager.SetUserAge(test.age)));
        AdvertisingIdService::SimulateTrackingPrompt(test.answer);
        const std::optional<Testing::ExpectError> failure =
            test.stored == 0 ? std::optional<Testing::ExpectError>(
                                   std::in_place, "Last Exception Stack: NotAllowedException: This call is not allowed")
                             : std::nullopt;
        const Ref<SceneObject> screen = SpawnJson(R"({"components": {"AttHandler": {"continueButton": "continue"}},
            "children": {"continue": {"extends": "kit/button"}}})");
        const Task<> confirmed = screen->GetComponent<AttHandler>()->GetConfirmation({});
        RunFrames(1);
        screen->FindDescendant("continue")->GetComponent<SimpleButton>()->OnClick.Invoke();
        ASSERT_TRUE(settle(confirmed));
        EXPECT_EQ(manager.IsConsentGiven(), test.consent);
        EXPECT_EQ(Preferences::GetInt(AttHandler::ATTPlayerPref, -1), test.stored);
        EXPECT_EQ(Testing::KeptCrashReports().find("VovezurException: Att Issue\n") != std::string::npos,
                  test.stored == 0);
    }
    AdvertisingIdService::SimulateTrackingPrompt(std::nullopt);
}

TEST_F(DataRequests, ARequestInTheWayOfAnotherIsNoSuccessOfIt) {
    Boot();
    DataProtectionManager& manager = AppManagers::DataProtection();
    EXPECT_EQ(Finish(manager.RequestDownload())->Kind, DataProcessingJobKind::Assemble);
    EXPECT_TRUE(Flags().HasJobStatus(DataProtectionJobStatus::AskForDownload));

    // The backend answers 409 with the running copy, which does not make the deletion one that was asked for.
    const Shared<DataProcessingJob> job = Finish(manager.RequestDeletion());
    ASSERT_TRUE(job);
    EXPECT_EQ(job->Kind, DataProcessingJobKind::Assemble);
    EXPECT_FALSE(Flags().HasJobStatus(DataProtectionJobStatus::AskForDeletion));
}

TEST_F(DataRequests, OpeningACopyKeepsAPendingDeletion) {
    Boot();
    Flags().UpdateJobStatus(DataProtectionJobStatus::AskForDownload | DataProtectionJobStatus::AskForDeletion);
    AppManagers::DataProtection().CleanJobStatus();
    EXPECT_TRUE(Flags().HasJobStatus(DataProtectionJobStatus::AskForDeletion));
    EXPECT_FALSE(Flags().HasJobStatus(DataProtectionJobStatus::AskForDownload));
}

TEST_F(DataRequests, EventsLoggedBeforeAFinishedDeletionAreNeverUploadedUnderTheNewAccount) {
    Boot();
    Backend().Switches().Add({.where = "/v1.0/analytics/", .status = 503});
    Analytics::DefaultAnalyticsService& analytics = *Analytics::AnalyticsManager::Service();
    analytics.WaitForAppends();
    const std::optional<std::pair<std::string, std::string>> waiting =
        analytics.EventLog()->GetDecoratedChunkForSending();
    ASSERT_TRUE(waiting);
    const nlohmann::json chunk = nlohmann::json::parse(waiting->first);
    std::vector<std::string> oldEvents;
    for (const nlohmann::json& event : chunk.at("events")) {
        oldEvents.push_back(event.at("event_id").get<std::string>());
    }
    ASSERT_FALSE(oldEvents.empty());

    Flags().UpdateJobStatus(DataProtectionJobStatus::AskForDeletion);
    AppManagers::DataProtection().OnFinishDeletionAction(UIDialogWindowResult::Positive);
    ASSERT_TRUE(RunUntil([&] { return !Flags().HasJobStatus(DataProtectionJobStatus::AskForDeletion); }, 600));
    Backend().Switches().Clear();
    ExpectUploadsWithoutAny(oldEvents);
}

// The backend ends the deleted account's session once the deletion falls due, and whatever asks first with it hears of
// the end as a refused session, here the mailbox. That refusal is the answer that the deletion is done: the events
// still waiting are the deleted account's and go, a new account is registered, and finishing keeps that one.
TEST_F(DataRequests, ARefusedSessionWhileADeletionIsAskedForIsItsEnd) {
    Boot();
    DataProtectionManager& manager = AppManagers::DataProtection();
    AuthManager& auth = AppManagers::Auth();
    const std::string deleted = auth.GetUserId();
    Backend().Switches().Add({.where = "/v1.0/analytics/", .status = 503});
    Analytics::DefaultAnalyticsService& analytics = *Analytics::AnalyticsManager::Service();
    analytics.WaitForAppends();
    ASSERT_TRUE(analytics.EventLog()->HasData());
    ASSERT_TRUE(Finish(manager.RequestDeletion()));
    ASSERT_TRUE(Flags().HasJobStatus(DataProtectionJobStatus::AskForDeletion));
    EXPECT_FALSE(manager.HasAnyDeletionJobPending());

    TestClock().Advance(TimeSpan::FromSeconds(30));
    {
        // The mailbox asks first, with the deleted account's session, and logs its failed fetch.
        const Testing::ExpectError refused("while trying to fetch auth token");
        Finish(AppManagers::MailBox().Refresh());
    }
    EXPECT_TRUE(manager.HasAnyDeletionJobPending());
    EXPECT_FALSE(analytics.EventLog()->HasData());
    ASSERT_TRUE(RunUntil([&] { return auth.HasValidToken(); }));
    const std::string successor = auth.GetUserId();
    EXPECT_NE(successor, deleted);

    // The status, asked now with the new account or failing, says no otherwise.
    EXPECT_TRUE(Finish(manager.GetStatus()));
    EXPECT_TRUE(manager.HasAnyDeletionJobPending());
    Backend().Switches().Add({.where = "/v1.0/gdpr/status", .status = 500, .times = 1});
    Finish(manager.GetStatus());
    EXPECT_TRUE(manager.HasAnyDeletionJobPending());

    manager.OnFinishDeletionAction(UIDialogWindowResult::Positive);
    ASSERT_TRUE(RunUntil([&] { return !Flags().HasJobStatus(DataProtectionJobStatus::AskForDeletion); }, 600));
    EXPECT_EQ(auth.GetUserId(), successor);
    EXPECT_FALSE(manager.HasAnyDeletionJobPending());
}

// A deletion that falls due while the game is closed is heard at the next start, as the refusal of the old session,
// before the profile says that it was asked for. The events that waited on the device are the deleted account's, and
// the new account, registered there and then, must never upload them as its own.
TEST_F(DataRequests, EventsWaitingWhenADeletionFallsDueWhileClosedAreNeverUploadedUnderTheNewAccount) {
    Boot();
    const std::string deleted = AppManagers::Auth().GetUserId();
    Backend().Switches().Add({.where = "/v1.0/analytics/", .status = 503});
    ASSERT_TRUE(Finish(AppManagers::DataProtection().RequestDeletion()));
    ASSERT_TRUE(Flags().HasJobStatus(DataProtectionJobStatus::AskForDeletion));
    std::vector<std::string> oldEvents;
    {
        Analytics::AnalyticsManager::PostEvent("logged_before_the_deletion", Analytics::EventParameters());
        Analytics::DefaultAnalyticsService& analytics = *Analytics::AnalyticsManager::Service();
        analytics.WaitForAppends();
        const std::optional<std::pair<std::string, std::string>> waiting =
            analytics.EventLog()->GetDecoratedChunkForSending();
        ASSERT_TRUE(waiting);
        const nlohmann::json chunk = nlohmann::json::parse(waiting->first);
        for (const nlohmann::json& event : chunk.at("events")) {
            oldEvents.push_back(event.at("event_id").get<std::string>());
        }
    }
    ASSERT_FALSE(oldEvents.empty());
    Quit();

    TestClock().Advance(TimeSpan::FromSeconds(60));
    Backend().Switches().Clear();
    Boot();
    AuthManager& auth = AppManagers::Auth();
    EXPECT_NE(auth.GetUserId(), deleted);
    EXPECT_TRUE(AppManagers::DataProtection().HasAnyDeletionJobPending());
    ExpectUploadsWithoutAny(oldEvents);
}

TEST_F(DataRequests, AFailedFinishingKeepsTheDeletionMarkedAndHidesTheOverlay) {
    Boot();
    ASSERT_TRUE(Finish(SocialProviderConnectionHelper::ConnectToSocialProvider(AuthProvider::Facebook)));
    Flags().UpdateJobStatus(DataProtectionJobStatus::AskForDeletion);
    StopBackend();  // No new account can be registered.
    const Testing::ExpectError failure;
    AppManagers::DataProtection().OnFinishDeletionAction(UIDialogWindowResult::Positive);
    RunFrames(600);
    EXPECT_TRUE(Flags().HasJobStatus(DataProtectionJobStatus::AskForDeletion));
    EXPECT_FALSE(ThinkingOverlay::IsShowing());
    EXPECT_NE(NavigationManager::Instance().CurrentViewId(), ViewConfigIds::UiDialogWindowPopupView);
}

}  // namespace
}  // namespace Brantel::Vovezur
