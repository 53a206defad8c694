/*
 * Checks the order in which the boot step works and how its task ends, with a recording system in
 * place of the real hoverboard system. The fixture registers that system, the step calls it, and
 * the test plays the part of the loader by invoking the stored callback with success or failure.
 * The task is then judged one frame later.
 */
#include "runner/powers/boards/hoverboard_boot_step.h"

#include <gmock/gmock.h>

#include "core/systems/system_provider.h"
#include "runner/powers/boards/hoverboard_system.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Vovezur {
namespace {

using testing::ElementsAre;

/// Records what the boot step asks of it; the run's board loads when the test says so.
class RecordingHoverboardSystem final : public Object, public IGenericSystem, public HoverboardSystem {
public:
    void InitializeData(Ref<SystemDataContainer>) override {}
    void Setup() override {}
    std::type_index Interface() const override { return typeid(HoverboardSystem); }
    void Destroy() override {}

    Shared<PowerConfig> SelectedHoverboardPowerConfig() const override { return nullptr; }
    const Shared<Hoverboard>& SelectedHoverboard() const override { return _none; }
    BoardInfo GetBoardInfo() const override { return {}; }
    bool HasActiveHoverboard() const override { return false; }
    const HoverboardPowerUIVisuals* GetDefaultVisualsForPower(HoverboardPowerType) const override { return nullptr; }
    void LoadSelectedRunBoard(Listener<bool> callback) override {
        // The callback is kept rather than called, so the load stays pending until the test
        // invokes loaded.
        calls.emplace_back("load");
        loaded = std::move(callback);
    }
    void RefreshSelectedBoard() override {}
    void TurnOnBoardUpgrade(std::string_view, std::string_view) override {}
    void TurnOffBoardUpgrade(std::string_view, std::string_view) override {}
    void SetupRandomBoards() override { calls.emplace_back("random boards"); }
    void RequestRandomOwnedHoverboard() override {}

    // Both calls go into one list, so their order can be checked as well as their presence.
    std::vector<std::string> calls;
    Listener<bool> loaded;

private:
    // SelectedHoverboard() returns a reference, so the empty pointer has to be a member that
    // outlives the call.
    Shared<Hoverboard> _none;
};

class HoverboardBootStep : public Testing::SceneFixture {
protected:
    // Members are initialized before the constructor's body runs, so _system already exists when
    // it is registered.
    HoverboardBootStep() { _id = SystemProvider::Instance().Register(_system); }
    // The provider is a singleton that outlasts the test, so the recorder has to be taken out
    // again.
    ~HoverboardBootStep() override { SystemProvider::Instance().Unregister(_id); }

    const Shared<RecordingHoverboardSystem> _system = MakeShared<RecordingHoverboardSystem>();
    const Shared<BootstrapHoverboardLoading> _step = MakeShared<BootstrapHoverboardLoading>();

private:
    int _id = 0;
};

TEST_F(HoverboardBootStep, DrawsTheRandomBoardsWhileTheRunsBoardLoads) {
    const Task<> run = _step->Execute(BootstrapContext());
    // Both calls are in before any frame has run, so the random boards do not wait for the load.
    EXPECT_THAT(_system->calls, ElementsAre("load", "random boards"));
    EXPECT_FALSE(run.IsCompleted());
    _system->loaded(true);
    // The task is given a frame to take up the callback's result before its state is read.
    RunFrames(1);
    EXPECT_TRUE(run.IsSucceeded());
}

TEST_F(HoverboardBootStep, AFailedBoardFailsTheStepWithTheRandomBoardsAlreadyDrawn) {
    // Declared before the task, so it is in place for the whole step and is destroyed after it.
    const Testing::ExpectError failed("Could not load board: ");
    const Task<> run = _step->Execute(BootstrapContext());
    _system->loaded(false);
    RunFrames(1);
    EXPECT_TRUE(run.IsFaulted());
    EXPECT_THAT(_system->calls, ElementsAre("load", "random boards"));
}

}  // namespace
}  // namespace Brantel::Vovezur
