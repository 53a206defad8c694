/*
 * Runs a scene by hand: the clock and the frame loop move on together, a step at a time. The data
 * folder, preferences and worker mode outlive a fixture, so the destructor resets what the
 * constructor set.
 */
#include "tests/support/scene_fixture.h"

#include <fmt/core.h>

#include "platform/assets/app_folders.h"
#include "platform/assets/catalog.h"
#include "platform/assets/preferences.h"
#include "platform/base/maths.h"
#include "platform/base/workers.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene_template.h"

namespace Brantel::Testing {

SceneFixture::SceneFixture() {
    AppFolders::SetDataFolder(DataFolder());
    Preferences::Forget();
    Workers::SetDeterministic(true);
}

SceneFixture::~SceneFixture() {
    // Covers objects left when `TearDown` did not run, as after a fatal failure in a constructor.
    FrameLoop::Reset();
    Workers::SetDeterministic(_workersWereDeterministic);
    Preferences::Forget();
    AppFolders::SetDataFolder({});
}

void SceneFixture::TearDown() {
    FrameLoop::Reset();
}

void SceneFixture::RunFrames(int count, double seconds) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock moves first, so that a frame already sees its own time.
        _clock.AdvanceSeconds(seconds);
        FrameLoop::RunFrame(seconds);
    }
}

void SceneFixture::RunSeconds(double seconds) {
    // Rounds to whole frames: 0.5 seconds is 30 frames, and 0.005 is none.
    RunFrames(Math::RoundToInt(seconds / kFrameSeconds));
}

bool SceneFixture::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) return true;
        RunFrames();
    }
    // The last frame may have fulfilled the condition, so it is asked once more.
    return condition();
}

Ref<SceneObject> SceneFixture::SpawnJson(std::string json, ObjectArgument parent) {
    const std::string key = fmt::format("inline{}", ++_inlineTemplates);
    Catalog::AddInline(key, "template", std::move(json));
    return Assets::Load<SceneTemplate>(key)->Instantiate(parent);
}

}  // namespace Brantel::Testing
