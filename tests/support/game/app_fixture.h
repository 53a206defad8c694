#pragma once

#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {

/// An empty world in which `AppCore` and the managers exist and tick, so that assets load. Nothing is booted: there is
/// no backend, game data or profile. For the whole game, see `GameFixture`.
class AppFixture : public SceneFixture {
protected:
    AppFixture();

    /// Runs frames until the task ends, and gives its value or throws its exception.
    template <class T>
    T Finish(const Task<T>& task, int maxFrames = 600) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, maxFrames));
        return task.Result();
    }
};

}  // namespace Brantel::Testing
