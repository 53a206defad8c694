#include <gtest/gtest.h>

#include "core/events/event_provider.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "runner/session/run_debug_system.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/runner_bot.h"
#include "tools/authoring/current_chunk_finder.h"
#include "tools/debug/debug_console_bridge.h"
#include "tools/debug/frame_rate_tracker.h"
#include "tools/debug/main_run_debug_system.h"

namespace Brantel::Vovezur {
namespace {

using RunDebugOverlayTest = Testing::GameFixture;

// A developer build's runner scene shows the chunk under the courier, records the frame rates of its runs and makes
// the debug console's bridge.
TEST_F(RunDebugOverlayTest, TheRunSceneNamesTheChunkUnderTheCourierRecordsTheRunsFrameRatesAndMakesTheConsoleBridge) {
    CurrentChunkFinder::Instance().ResetForTesting();
    Boot();
    const Ref<RunDebugSystem> system = GetSystem<RunDebugSystem>();
    ASSERT_TRUE(system);
    const Ref<SceneObject> overlay = dynamic_cast<MainRunDebugSystem&>(*system).Overlay();
    ASSERT_TRUE(overlay);
    // Its data sits under the scene's systems with the others', though the scene's own content cannot name it.
    const Ref<MainRunDebugSystemData> data = dynamic_cast<MainRunDebugSystem&>(*system).Data();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetObject().Parent()->Name(), "Systems");
    const Ref<CurrentChunkLabel> chunk = World::FindFirst<CurrentChunkLabel>();
    const Ref<FrameRateTracker> tracker = World::FindFirst<FrameRateTracker>();
    ASSERT_TRUE(chunk);
    ASSERT_TRUE(tracker);
    // The debug console's bridge is made with the scene, for the code that asks it.
    EXPECT_TRUE(overlay->GetComponent<DebugConsole::DebugConsoleInitializer>());

    Testing::SetRunnerInvincible(true);
    EventProvider::State_PlayerStartedRun.DispatchEvent();
    const Ref<TextLabel> label = chunk->GetComponent<TextLabel>();
    ASSERT_TRUE(RunUntil([&] { return label->Text().starts_with("Chunk: ") && label->Text().size() > 7; }, 600))
        << label->Text();
    RunFrames(120);
    Testing::SetRunnerInvincible(false);
    const std::string report = tracker->GetCsvReport();
    EXPECT_GT(std::count(report.begin(), report.end(), '\n'), 5) << report;
    // The label names the chunk's instance; the record names it without the clone's suffix.
    const std::string instance = label->Text().substr(7);
    const std::string chunkName = instance.substr(0, instance.find("(Clone)"));
    EXPECT_NE(report.find("," + chunkName + ",1\n"), std::string::npos) << instance << "\n" << report;
}

}  // namespace
}  // namespace Brantel::Vovezur
