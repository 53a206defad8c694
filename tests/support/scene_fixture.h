#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/clock.h"
#include "platform/base/workers.h"
#include "platform/scene/component.h"
#include "tests/support/temp_folder.h"

namespace Brantel::Testing {

/// A test with an empty world, a manual clock, deterministic workers and a data folder of its own, all gone again when
/// it ends.
class SceneFixture : public ::testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    SceneFixture();
    ~SceneFixture() override;
    /// Resets the world while the members of a derived fixture are still there. An override must call it.
    void TearDown() override;

    /// Each frame moves the clock on by `seconds`.
    void RunFrames(int count = 1, double seconds = kFrameSeconds);
    void RunSeconds(double seconds);
    /// Runs frames until the condition holds; false if it still does not after `maxFrames`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600);

    /// A new object with one component.
    template <class T>
    static Ref<T> Spawn(std::string name = "object", ObjectArgument parent = nullptr) {
        return SceneObject::Create(std::move(name), parent)->AddComponent<T>();
    }
    /// An instance of a template that is written out in the test.
    Ref<SceneObject> SpawnJson(std::string json, ObjectArgument parent = nullptr);

    ManualClock& TestClock() { return _clock; }
    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }

private:
    ManualClock _clock;
    TempFolder _dataFolder;
    bool _workersWereDeterministic = Workers::IsDeterministic();
    int _inlineTemplates = 0;
};

}  // namespace Brantel::Testing
