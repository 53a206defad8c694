#include "privacy/dataprotection/data_protection_manager.h"

#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "identity/auth_manager.h"
#include "identity/social/social_provider_connection_helper.h"
#include "libs/analytics/analytics_manager.h"
#include "libs/analytics/analytics_service.h"
#include "libs/analytics/persistent_event_log.h"
#include "libs/core/storage/file_storage.h"
#include "messaging/mailbox/mailbox_manager.h"
#include "platform/assets/app_folders.h"
#include "platform/base/clock.h"
#include "platform/scene/frame_loop.h"
#include "privacy/consent/consent_manager.h"
#include "privacy/dataprotection/data_consent_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "server/local_backend.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/pump.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"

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
};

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
    analytics.Flush();
    ASSERT_TRUE(RunUntil([&] { return !analytics.InFlush() && !analytics.EventLog()->HasData(); }, 3000));

    std::vector<std::string> uploaded;
    Backend().WithDatabase([&](Server::Database& database) {
        for (const Server::Row& row : database.Query("SELECT event_id FROM analytics_events")) {
            uploaded.push_back(row.at(0).Text());
        }
    });
    EXPECT_FALSE(uploaded.empty());
    for (const std::string& id : oldEvents) {
        EXPECT_EQ(std::ranges::count(uploaded, id), 0) << id;
    }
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
    Finish(AppManagers::MailBox().Refresh());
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
    EXPECT_EQ(NavigationManager::Instance().CurrentViewId(), ViewConfigIds::UiDialogWindowPopupView);
}

}  // namespace
}  // namespace Brantel::Vovezur
