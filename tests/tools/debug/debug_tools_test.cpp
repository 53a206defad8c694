/*
 * Checks the debug tools on their own, without booting the game: the server key that the debug
 * settings choose, the repeatable random generator, the boot steps that fail or wait on purpose,
 * and the frame-rate report. The boot steps run through a Bootstrapper as one-step sequences, and
 * the fixture's frames and seconds drive the delay and the sampling.
 */
#include "libs/boot/bootstrap_builder.h"
#include "libs/boot/bootstrapper.h"
#include "platform/scene/scene_object.h"
#include "tests/support/pump.h"
#include "tests/support/scene_fixture.h"
#include "tools/debug/debug_bootstrap_crash_step.h"
#include "tools/debug/debug_settings.h"
#include "tools/debug/frame_rate_tracker.h"
#include "tools/debug/mt_random_gen_test.h"

namespace Brantel::Vovezur {
namespace {

using DebugToolsTest = Testing::SceneFixture;

TEST(DebugInGameSettings, TheServerOverrideNamesTheChosenEnvironment) {
    Meta::DebugInGameSettings settings;
    const std::vector<std::pair<Meta::MetaServer, std::string>> cases = {
        {Meta::MetaServer::External, "vovezur-local"},
        {Meta::MetaServer::Production, "vovezur-prod"},
        {Meta::MetaServer::Staging, "vovezur-staging"},
        {Meta::MetaServer::Dev, "vovezur-dev"},
    };
    for (const auto& [server, key] : cases) {
        settings.MetaServer = server;
        // The argument is the same in each case and equals External's key alone; for the other
        // servers the key must follow from the server.
        EXPECT_EQ(settings.GetMetaServerKeyOverride("vovezur-local"), key);
    }
}

TEST(MTRandomGenTest, AGeneratorStartedAgainFromItsCountGoesOnAsTheFirst) {
    EXPECT_EQ(MTRandomGenTest::TestIncrement(), "MTRandomGenTest.TestIncrement: SUCCESS");
}

TEST_F(DebugToolsTest, TheCrashStepFailsEveryBootButTheRunnersAndTheDelayStepWaits) {
    const auto run = [](Shared<INamedBootstrapExecutable> step) {
        BootstrapSequenceBuilder sequence("debug");
        AddItem(sequence, step);
        const Bootstrapper bootstrapper(Log::Null(), nullptr, nullptr, /*analyticsLogEnabled=*/false);
        return bootstrapper.Execute(sequence.Build());
    };
    EXPECT_NO_THROW(Testing::Await(run(MakeShared<DEBUG_BootstrapCrashStep>(Scene::MainRunner))));
    try {
        Testing::Await(run(MakeShared<DEBUG_BootstrapCrashStep>(Scene::PhotoMode)));
        // ADD_FAILURE records the failure without throwing by default, so it does not land in the
        // catch below and pass for the crash.
        ADD_FAILURE() << "the crash step let the photo-mode boot pass";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("Forced crash step"), std::string::npos) << error.what();
    }

    const Task<> delayed = run(MakeShared<DEBUG_BootstrapDelayStep>(2000));
    // The delay is in milliseconds: 2000 is still pending after 1.9 s and done by 2.1 s.
    RunSeconds(1.9);
    EXPECT_FALSE(delayed.IsCompleted());
    RunSeconds(0.2);
    EXPECT_TRUE(delayed.IsCompleted());
}

TEST_F(DebugToolsTest, TheFrameRateReportHoldsATenthOfASecondsSamplesWithDecimalPoints) {
    float fps = 59.5f;
    FrameRateTracker::SetFrameRateSource([&fps] { return fps; });
    const Ref<SceneObject> object = SceneObject::Create("tracker");
    const Ref<FrameRateTracker> tracker = object->AddComponent<FrameRateTracker>();
    tracker->SetTrackMode(FPSTrackMode::Default);
    RunFrames();
    EXPECT_EQ(tracker->GetCsvReport(), "Time,CurrentFPS,ChunkName,RunNumber\n");
    // At ten samples a second, 6000 of them cover 600 seconds.
    EXPECT_EQ(tracker->Capacity(), 6000);

    // A sample every tenth of a second; the rates round half to even, and the times always have a decimal point.
    RunFrames(8, 0.05);
    // The eight frames so far make 0.4 s, so four samples of 59.5, written as 60; the next two
    // frames make one sample of 58.5, written as 58.
    fps = 58.5f;
    RunFrames(2, 0.05);
    const std::string report = tracker->GetCsvReport();
    EXPECT_EQ(report,
              "Time,CurrentFPS,ChunkName,RunNumber\n"
              "0.12,60,,0\n0.22,60,,0\n0.32,60,,0\n0.42,60,,0\n0.52,58,,0\n");
    // The source is static and holds a reference to the local fps, so it has to go before this
    // test returns.
    FrameRateTracker::SetFrameRateSource(nullptr);
}

}  // namespace
}  // namespace Brantel::Vovezur
