/*
 * Starts the whole game against a local backend, lets it boot under good and bad conditions, and
 * checks where it ends up. Faults, manifest changes and older saves are put in place before the
 * launch that is to meet them. After Launch a test runs the frames itself and watches the flags of
 * BootstrapsLoader or the list of running steps, while Boot is followed directly by the checks.
 * Data on disk outlasts Quit and Restart, so a second launch shows what the first one stored.
 * Expected errors are declared by a guard object that has to live while they are logged.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>
#include "ads/ad_manager.h"
#include "ads/data/ad_user_data.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/boot/boot_step.h"
#include "app/boot/bootstraps_loader.h"
#include "app/boot/main_sequence.h"
#include "app/scenes/scene_manager.h"
#include "app/screens/native_splash_screen.h"
#include "app/services/app_native_store_manager.h"
#include "app/services/app_network.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "identity/identity_model.h"
#include "libs/analytics/analytics_manager.h"
#include "libs/analytics/audience/audience_manager.h"
#include "libs/boot/bootstrap_report.h"
#include "libs/boot/bootstrap_tree.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/products/product_modifier.h"
#include "platform/assets/app_folders.h"
#include "platform/assets/asset.h"
#include "platform/assets/catalog.h"
#include "platform/assets/files.h"
#include "platform/device/app_status.h"
#include "platform/device/external_links.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/sdk/crash_service.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "server/local_backend.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/older_saves.h"
#include "ui/menu/main_menu_view_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/colors/color_schemas.h"

namespace Brantel::Vovezur {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class GameBoot : public Testing::GameFixture {
protected:
    // Needs a boot that has ended, since the current scene is read without a check. A splash that
    // is still there counts as a failure even when the menu is behind it.
    static void ExpectMainMenu() {
        EXPECT_EQ(AppManagers::Scenes().Current()->SceneEnumType(), Scene::MainRunner);
        EXPECT_TRUE(NavigationManager::Instance().IsInHistory(DefaultMainMenuViewProvider().GetView()));
        EXPECT_FALSE(NativeSplashScreen::Instance());
    }

    /// The backend answers with the packaged manifest, changed by a JSON merge patch.
    void PublishManifest(std::string_view patch) {
        auto manifest = nlohmann::json::parse(Files::Read(AppFolders::Packaged() / "daraver/client/manifest.json"));
        // Members that the patch does not name keep their packaged value, at each level:
        // {"metadata": {"terms_url": "x"}} changes that one entry and leaves the rest of metadata
        // alone.
        manifest.merge_patch(nlohmann::json::parse(patch));
        Server::Fault answer;
        answer.where = "manifests.";
        answer.body = manifest.dump();
        Backend().Switches().Add(answer);
    }
};

TEST_F(GameBoot, ReachesTheMainMenuAndRemembersEachLaunch) {
    Object listener;
    int announcements = 0;
    // Added once, before the first boot; the count of 2 at the end shows that the listener
    // outlives the restart and is called once for each boot.
    EventProvider::BootstrapCompleted.AddListener(&listener, [&] { ++announcements; });
    Boot();
    ExpectMainMenu();
    EXPECT_TRUE(AppCore::Network().IsAvailable());
    EXPECT_TRUE(LoggedBootstrapExecuteable::RunningSteps().empty());
    EXPECT_EQ(Screen::SleepTimeout(), Screen::kNeverSleep);
    EXPECT_EQ(UIManager::Instance()->Schemas().Schemas(), Assets::Load<UIColorSchemaCollection>("ui_color_schemas"))
        << "the shared scene's setup hands the interface its colour schemas";

    Restart();
    ExpectMainMenu();
    EXPECT_EQ(announcements, 2);
    EXPECT_EQ(AppManagers::Profiles().Current()->Stats->LastBootstrapTimes.size(), 2u);
}

TEST_F(GameBoot, AnalyticsKnowTheProfileAndAPayerByTheCoinDoubler) {
    Boot();
    ProfileModel& profile = *AppManagers::Profiles().Current();
    EXPECT_EQ(Analytics::AnalyticsManager::CommonProperty("profile_id"),
              Analytics::ParameterValue(profile.Identity->ProfileID));
    const auto payer = [] {
        for (const auto& [key, value] : Audience::AudienceManager::GetAudienceParams())
            if (key == "payer") return value;
        // A missing parameter gives an empty text, which matches neither "false" nor "true", so
        // its absence fails the test.
        return std::string();
    };
    EXPECT_EQ(payer(), "false");

    const Shared<ProductModifier> doubler =
        GameDataManager::Instance().DataObject()->Products->GetProductModifier(UpgradesModel::kDoubleCoins);
    profile.Upgrades->SetPermanentModifier(*doubler->Modifiers.at(0));
    // The mark comes before the save point and the save point before the restart, because the
    // second boot has to find the modifier in the stored profile.
    profile.Upgrades->MarkAsDirty();
    AppManagers::Profiles().ExecuteLocalSavePoint();
    Restart();
    EXPECT_EQ(payer(), "true");
}

TEST_F(GameBoot, NoCameraDrawsForTheScreenUnderTheSplashAndTheMenusCamerasDrawOnceItHides) {
    const auto screenCameras = [] {
        return std::ranges::count_if(Camera::All(), [](const Camera* camera) { return !camera->Target(); });
    };
    Launch();
    int coveredFrames = 0;
    int drawnUnder = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The condition doubles as a probe: besides telling when the boot is done, it counts
            // the frames under the splash and those in which a camera would draw there.
            if (NativeSplashScreen::CoversScreen()) {
                ++coveredFrames;
                if (screenCameras() > 0) ++drawnUnder;
            }
            return BootstrapsLoader::BootstrapDone();
        },
        kMaxBootFrames));
    // Without a covered frame the zero below would prove nothing.
    EXPECT_GT(coveredFrames, 0);
    EXPECT_EQ(drawnUnder, 0);

    WaitForMainMenu();
    ExpectMainMenu();
    EXPECT_TRUE(Camera::Main()) << "the world's";
    EXPECT_GE(screenCameras(), 2) << "the world's and the views'";
}

TEST_F(GameBoot, NoListenerOrSenderMistakesWhatAnEventCarries) {
    const Testing::LogCapture log;
    Boot();
    for (const std::string& message : log.Messages()) {
        // A listener that takes no data may listen to an event that carries some, through the event's wrapper: that
        // warns by design, and the listener is still called. A payload of the wrong type, or a dispatch that reaches
        // nobody, is the mistake looked for here.
        if (message.ends_with("- Adding to Wrapper") || message.ends_with("- Removing from Wrapper")) continue;
        EXPECT_THAT(message, Not(HasSubstr("Invalid data type")));
    }
}

// Each item of the main list moves the splash's bar by one step, so the list keeps its items: a pile of boxes is
// opened as the characters are listed, not by an item of its own.
TEST(MainSequence, FinishesTheProfileInItsOwnSteps) {
    std::vector<std::string> ids;
    const Shared<const IBootstrapStage> sequence =
        BuildMainSequence(Scene::MainRunner, &BootstrapsLoader::GetSceneData, CancellationTokenSource());
    for (const Shared<const IBootstrapStage>& stage : sequence->Stages()) {
        ids.push_back(stage->ID());
    }
    // The list is compared exactly from here to its end, so a step added, moved or renamed after
    // this point fails the test, while the steps before it are left open.
    const auto synchronization = std::ranges::find(ids, "Synchronization");
    ASSERT_NE(synchronization, ids.end());
    EXPECT_THAT(std::vector(synchronization, ids.end()),
                ElementsAre("Synchronization", "FinishProfile", "SanitizeProfile", "TryLogCollectiblesInfo",
                            "SetAudienceUserInformation", "SetSessionDataInformation", "stage_after_profile",
                            "NotifyProfileLoaded", "BuildManagerData", "AssetsSyncPoint",
                            "SceneActivation (SharedScene)", "SceneActivation (MainRunner)", "EventDispatch"));
}

TEST_F(GameBoot, ReachesTheMainMenuWithTheBackendDown) {
    const Testing::ExpectError failedRequests;
    StopBackend();
    Boot();
    ExpectMainMenu();
    EXPECT_FALSE(AppCore::Network().IsAvailable());
}

TEST_F(GameBoot, ReachesTheMainMenuWithTheBackendHanging) {
    const Testing::ExpectError failedRequests;
    // Requests must really run beside the frames for their time-outs to strike.
    Workers::SetDeterministic(false);
    Server::Fault hang;
    // Longer than the test runs, so no answer comes and only the time-outs of the requests can
    // move the boot on.
    hang.delay = std::chrono::hours(1);
    Backend().Switches().Add(hang);
    Launch();
    const auto isOver = [] {
        // Time-outs need real time, which frames without a pause would not give them. A failed
        // boot ends the wait too, instead of using up the frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return BootstrapsLoader::BootstrapDone() || BootstrapsLoader::BootstrapFailed();
    };
    ASSERT_TRUE(RunUntil(isOver, 10 * kMaxBootFrames));
    WaitForMainMenu();
    ExpectMainMenu();
}

struct Garbage {
    int status;
    const char* body;
    bool cut = false;
};

class GameBootOnGarbage : public GameBoot, public ::testing::WithParamInterface<Garbage> {};

TEST_P(GameBootOnGarbage, ReachesTheMainMenuAndKeepsNoneOfIt) {
    {
        // The guard ends with this block, so errors are accepted while the bad answers last and
        // fail the test in the second boot.
        const Testing::ExpectError badAnswers;
        Server::Fault garbage;
        garbage.status = GetParam().status;
        garbage.body = GetParam().body;
        garbage.cut = GetParam().cut;
        Backend().Switches().Add(garbage);
        Boot();
        ExpectMainMenu();
        Quit();
    }
    Backend().Switches().Clear();
    // The same data is used again, now with good answers: had the first run stored something that
    // a boot cannot read, it would show here.
    Boot();
    ExpectMainMenu();
}

// Status 200 comes with a web page, nothing at all, JSON of the wrong shape and a byte that no
// UTF-8 text may hold, so the status alone cannot tell a bad answer from a good one.
INSTANTIATE_TEST_SUITE_P(Answers, GameBootOnGarbage,
                         ::testing::Values(Garbage{200, "<html>Sign in to the hotel's network</html>"},
                                           Garbage{200, ""}, Garbage{200, "{}"}, Garbage{200, "null"},
                                           Garbage{200, "[1, \"\xff\"]"}, Garbage{200, R"({"game": "vovezur"})", true},
                                           Garbage{401, "{}"}, Garbage{500, "Oops"}));

struct ChildAdsSwitch {
    // The text goes into the manifest as a string: " false " is read without its blanks as false,
    // "True" is taken in spite of its capital, and "maybe" is reported and counts as true.
    const char* value;
    bool forced;
    bool reported;
};

class GameBootWithChildAdsSwitch : public GameBoot, public ::testing::WithParamInterface<ChildAdsSwitch> {};

// The manifest's switch to the child ad configuration is a boolean in any case. One that is no boolean is reported and
// keeps the child configuration, where failing the ads step would keep every player out of the game.
TEST_P(GameBootWithChildAdsSwitch, GivesTheAdsTheConfigurationItNames) {
    // Doubled braces print as single ones, and the value stands in quotes, so "True" gives
    // {"metadata": {"force_coppa_only": "True"}}.
    PublishManifest(fmt::format(R"({{"metadata": {{"force_coppa_only": "{}"}}}})", GetParam().value));
    // The guard exists only for the case that is to be reported; in the others a logged error
    // fails the test.
    std::optional<Testing::ExpectError> reported;
    if (GetParam().reported) reported.emplace("force_coppa_only");
    Boot();
    ExpectMainMenu();
    EXPECT_EQ(Ads::AdManager::Instance().UserData()->ForceCOPPAOnlyConfiguration, GetParam().forced);
}

INSTANTIATE_TEST_SUITE_P(Values, GameBootWithChildAdsSwitch,
                         ::testing::Values(ChildAdsSwitch{" false ", false, false}, ChildAdsSwitch{"True", true, false},
                                           ChildAdsSwitch{"maybe", true, true}));

TEST_F(GameBoot, AFailureReportsItsCauseAndLeavesTheSplashUp) {
    const Testing::ExpectError failure("Could not load the fonts");
    // A plain text takes the place of the font configuration, so the step that needs it cannot
    // load it and the boot fails.
    Catalog::AddInline("tmp_font_configuration", "text", "no fonts");
    Launch();
    ASSERT_TRUE(RunUntil(&BootstrapsLoader::BootstrapFailed, kMaxBootFrames));
    RunSeconds(1);
    EXPECT_TRUE(NativeSplashScreen::Instance()->IsShowing());
    EXPECT_FALSE(BootstrapsLoader::BootstrapDone());
    const std::string report = Files::Read(CrashService::LogFile());
    EXPECT_THAT(report, ::testing::HasSubstr("Bootstrap Failed"));
    EXPECT_THAT(report, ::testing::Not(::testing::HasSubstr("Bootstrap Failed at")));
    EXPECT_THAT(report, ::testing::HasSubstr("Could not load the fonts"));
}

TEST_F(GameBoot, AWithdrawnVersionOnlyOffersTheStore) {
    PublishManifest(R"({"lifecycle": "retired", "metadata": {"google_update_app_url": "https://store.example/new",
                        "terms_url": "file:///etc/passwd"}})");
    Launch();
    // The step is meant to stay open, so there is no flag to wait for; after five seconds it must
    // still be the only one running.
    RunSeconds(5);
    EXPECT_THAT(LoggedBootstrapExecuteable::RunningSteps(), ElementsAre("CheckAppUpdate"));

    const Ref<SceneObject> button = World::FindObject("downloadButton");
    ASSERT_TRUE(button && button->IsActiveInHierarchy());
    button->GetComponent<SimpleButton>()->OnClick();
    EXPECT_EQ(ExternalLinks::LastOpened(), "https://store.example/new");
    // The manifest names a file address for the terms, and the store manager answers with its own
    // address instead.
    EXPECT_EQ(AppCore::Instance().NativeStoreManager().GetTermsAndConditionsUrl(),
              AppNativeStoreManager::TermsOfService);
}

/// Keeps the report of the boot's last run.
class BootReports final : public Object, public IBootstrapReporter {
public:
    void OnBootstrapReport(const BootstrapReport& report) override { _last = MakeShared<BootstrapReport>(report); }

    bool HasReport() const { return _last != nullptr; }
    /// That of the node of this id, anywhere in the tree.
    BootstrapState StateOf(std::string_view id) const {
        // Needs HasReport to be true, as _last is dereferenced here. An unknown id throws, so a
        // renamed step cannot pass for one in some state.
        const IBootstrapReport* node = Find(*_last, id);
        if (node == nullptr) throw Exception("The boot has no node " + std::string(id));
        return node->State;
    }

private:
    static const IBootstrapReport* Find(const IBootstrapReport& node, std::string_view id) {
        if (node.ID == id) return &node;
        // Only a BootstrapReport has stages. For a leaf the cast gives null and the loop runs over
        // an empty list.
        const auto* list = dynamic_cast<const BootstrapReport*>(&node);
        // The loop works on a copy of the list, but its shared pointers lead to the same nodes, so
        // the result stays valid as long as _last holds the tree.
        for (const Shared<IBootstrapReport>& stage : list ? list->Stages : std::vector<Shared<IBootstrapReport>>{}) {
            if (const IBootstrapReport* found = Find(*stage, id)) return found;
        }
        return nullptr;
    }

    Shared<BootstrapReport> _last;
};

// A quit while the profile is being finished, here while an older save is written as today's files, gives the boot up
// quietly: finishing the profile is not what failed, nothing after it runs, and the next launch imports the save.
TEST_F(GameBoot, AQuitWhileTheProfileIsFinishedIsNoFailureOfThatStep) {
    const std::filesystem::path olderSave = AppFolders::Persistent() / "Hollin" / "local_storage.json";
    std::filesystem::create_directories(olderSave.parent_path());
    Files::WriteAtomically(olderSave, Testing::OlderSaves::LegacyProfile().Serialize());
    BootReports reports;
    // The loader is given the address of a local, so reports has to outlive the boots of this
    // test.
    BootstrapsLoader::SetReporter(&reports);
    Launch();
    const auto isFinishingProfile = [] {
        const std::vector<std::string> running = LoggedBootstrapExecuteable::RunningSteps();
        return std::ranges::find(running, "FinishProfile") != running.end();
    };
    ASSERT_TRUE(RunUntil(isFinishingProfile, kMaxBootFrames));

    AppStatus::AnnounceQuit();
    ASSERT_TRUE(RunUntil([&] { return reports.HasReport(); }, 60));
    // The step that was running finishes its work. The quit shows at the next one, which is marked
    // as failed, and what comes later is never reached and stays Pending.
    EXPECT_EQ(reports.StateOf("FinishProfile"), BootstrapState::Completed);
    EXPECT_EQ(reports.StateOf("SanitizeProfile"), BootstrapState::Failed);
    EXPECT_EQ(reports.StateOf("NotifyProfileLoaded"), BootstrapState::Pending);
    EXPECT_FALSE(BootstrapsLoader::BootstrapFailed());
    EXPECT_FALSE(BootstrapsLoader::BootstrapDone());

    Quit();
    Boot();
    EXPECT_EQ(AppManagers::Profiles().Current()->Identity->ProfileID, "7d1f4c2a-0b8e-4d55-9a61-3c2e8f0b1a77")
        << "the next launch imports the older save";
}

TEST_F(GameBoot, AQuitAtAnyStageLeavesNothingInTheWayOfTheNextLaunch) {
    constexpr int kFramesBetweenTries = 7;
    bool wasDone = false;
    // The quit comes after 1, 8, 15 and so on frames, until a launch gets as far as done; the next
    // launch starts from the data the last one left.
    for (int frames = 1; !wasDone; frames += kFramesBetweenTries) {
        ASSERT_LT(frames, kMaxBootFrames);
        Launch();
        RunFrames(frames);
        ASSERT_FALSE(BootstrapsLoader::BootstrapFailed());
        wasDone = BootstrapsLoader::BootstrapDone();
        Quit();
    }
}

}  // namespace

}  // namespace Brantel::Vovezur
