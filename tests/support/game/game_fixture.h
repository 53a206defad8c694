#pragma once

#include "platform/base/hold.h"
#include "platform/base/object.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Server {
class LocalBackend;
}

namespace Brantel::Testing {

/// The real game without a window: its managers, scenes and content, the local backend, and a data folder of its own.
/// Set the stage (files, settings, the backend's faults), then call `Boot`.
class GameFixture : public SceneFixture {
protected:
    static constexpr int kMaxBootFrames = 60 * 120;

    GameFixture();
    ~GameFixture() override;
    void TearDown() override;

    /// Launches the game and runs it until the main menu is up. Throws, failing the test, if the boot does not succeed.
    void Boot();
    /// The two halves of `Boot`.
    void Launch();
    void WaitForMainMenu();
    /// Closes the game as a player does. The data folder and the backend stay.
    void Quit();
    void Restart();

    Server::LocalBackend& Backend();
    /// From now on every request is refused.
    void StopBackend() { _backend.Release(); }

    /// Whether `Launch` answers the age gate and the consent question for a player who has not, as an adult who
    /// consents. A test of a first launch turns it off.
    bool AnswersConsent = true;
    /// Whether `Boot` reaches the main menu as a player past the first run's tutorial. A test of the tutorial turns it
    /// off.
    bool SkipsTutorial = true;

    /// Runs frames until the task ends, and gives its value or throws its exception.
    template <class T>
    T Finish(const Task<T>& task, int maxFrames = 600) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, maxFrames));
        return task.Result();
    }

private:
    Hold _backend;
    Object _tutorialSkipper;
};

}  // namespace Brantel::Testing
