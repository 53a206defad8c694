/*
 * Runs the scenario runner on a scripted scenario and checks the results file, the Done call, the
 * quit request and the outcome. The fixture's Start adds the runner to a scene object, registers
 * the scenario at the end of its table and hands over a FileContext, through which the results
 * land in the fixture's folder and the Done call in its Launch. A pass ends in Done and a quit; a
 * failure does so only with the quit-on-failure switch set, and otherwise leaves the game open.
 * The last test uses no scripted scenario and checks how a number chooses from the table.
 */
#include <nlohmann/json.hpp>

#include "platform/base/diagnostics.h"
#include "platform/device/app_status.h"
#include "platform/scene/scene_object.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/testlab/testlab_context.h"
#include "tools/testlab/testlab_scenario_runner.h"

namespace Brantel::Vovezur::Testlab {
namespace {

/// Keeps what the runner writes, and whether it said it was done.
struct Launch {
    // Filled from the file by the fixture's Written, not by the context.
    std::string written;
    bool done = false;
};

/// The launch context of a file, which also hears when the runner is done.
class FileContext final : public Build::Testlab::ITestlabContext {
public:
    FileContext(Launch& launch, const std::string& path, int scenario)
        : _file(Build::Testlab::TestlabLaunchContext::Create(Log::Null(), scenario, path)), _launch(launch) {}

    int Scenario() const override { return _file->Scenario(); }
    std::unique_ptr<Build::Testlab::ResultsStream> Results() const override { return _file->Results(); }
    // Noted for the test and not passed on to the context of the file.
    void Done() override { _launch.done = true; }

private:
    std::unique_ptr<Build::Testlab::TestlabLaunchContext> _file;
    // A reference, because the context itself is given away to the runner and the test can no
    // longer ask it. The Launch must therefore outlive the context.
    Launch& _launch;
};

/// A scenario whose body is given by the test.
class ScriptedScenario final : public TestLabAbstractScenario {
public:
    enum class Ending { Pass, Throw, Hang };

    explicit ScriptedScenario(Ending ending) : _ending(ending) {}

    Task<> Execute(EnvironmentVariables /*variables*/, CancellationToken token) override {
        co_await Yield();
        switch (_ending) {
            case Ending::Pass:
                break;
            case Ending::Throw:
                throw ScenarioCheckFailure("the menu never came");
            case Ending::Hang:
                // Only the token ends this loop, by throwing once the run is cancelled. The yield
                // gives control back on every round; without it the frames would stand still and
                // nothing could cancel the run.
                for (;;) {
                    token.ThrowIfCancellationRequested();
                    co_await Yield();
                }
        }
    }
    std::string Key() const override { return "Scripted"; }

private:
    Ending _ending;
};

class TestLabRunnerTest : public Testing::SceneFixture {
protected:
    /// Starts the scenario as the runner's start does, on the runner's own log.
    void Start(ScriptedScenario::Ending ending, bool headless) {
        const Ref<SceneObject> object = SceneObject::Create("testLab");
        _runner = object->AddComponent<TestLabScenarioRunner>();
        // After the table of fifteen, so the scenario's number is 16.
        _runner->RegisterScenario(std::make_unique<ScriptedScenario>(ending));
        // In these tests headless means no more than this switch.
        _runner->SetQuitOnFailure(headless);
        // Scenarios are numbered from 1, so the size of the table is the number of the one
        // registered last. The context passes to the runner.
        _runner->Execute(std::make_unique<FileContext>(_launch, (_folder / "results.json").string(),
                                                       static_cast<int>(_runner->Scenarios().size())),
                         RunnerLog(), _runner->RunToken());
    }

    /// Runs the scenario to the runner's quit, and gives the results.
    nlohmann::json RunToQuit(ScriptedScenario::Ending ending, bool headless, double waitSeconds = 0) {
        // waitSeconds is for a scenario that needs time before it ends, such as one that hangs
        // until its limit.
        Start(ending, headless);
        if (waitSeconds > 0) RunSeconds(waitSeconds);
        // The quit must still be ahead at this point; one that came without the two delays would
        // leave the launcher no time to take the file.
        EXPECT_FALSE(AppStatus::IsQuitRequested());
        // The runner waits for the launcher to take the file, then quits.
        RunSeconds((TestLabScenarioRunner::kDoneDelayMilliseconds + TestLabScenarioRunner::kQuitDelayMilliseconds) /
                   1000.0);
        // The scenario's own frames come on top of the two delays, so the quit may fall a little
        // after their sum.
        EXPECT_TRUE(RunUntil([] { return AppStatus::IsQuitRequested(); }, 10));
        return Written();
    }

    // Reads the file anew on each call. The parser throws on an empty or half-written document, so
    // a test also fails here when the results are not complete.
    nlohmann::json Written() {
        _launch.written = _folder.Read("results.json");
        return nlohmann::json::parse(_launch.written);
    }

    static Log RunnerLog() {
        return Log(LogChannels::Engine("TestLabRunner", LogLevel::Error | LogLevel::Warning | LogLevel::Info));
    }

    Testing::TempFolder _folder;
    Launch _launch;
    Ref<TestLabScenarioRunner> _runner;
};

TEST_F(TestLabRunnerTest, APassingScenarioWritesItsResultsTellsTheLauncherAndQuits) {
    const nlohmann::json results = RunToQuit(ScriptedScenario::Ending::Pass, false);
    EXPECT_EQ(results["name"], "Scripted");
    EXPECT_EQ(results["clientBranch"], "main");
    EXPECT_FALSE(results.contains("innerException"));
    EXPECT_TRUE(_launch.done);
    EXPECT_EQ(TestLabScenarioRunner::Outcome(), true);
}

TEST_F(TestLabRunnerTest, AThrowingScenarioWritesItsStackAndLeavesTheGameOpen) {
    const Testing::ExpectError failed("the menu never came");
    Start(ScriptedScenario::Ending::Throw, false);
    RunSeconds(1);
    const nlohmann::json results = Written();
    const std::string failure = results["innerException"];
    // The logged failure's stack stands in for its message.
    EXPECT_TRUE(failure.starts_with("Exception: ")) << failure;
    EXPECT_EQ(failure.find("the menu never came"), std::string::npos) << failure;
    // Gives a late Done or quit the time to show itself before the checks that neither came.
    RunSeconds(10);
    EXPECT_FALSE(_launch.done);
    EXPECT_FALSE(AppStatus::IsQuitRequested());
    EXPECT_EQ(TestLabScenarioRunner::Outcome(), false);
}

TEST_F(TestLabRunnerTest, AHeadlessLaunchQuitsAfterAFailure) {
    const Testing::ExpectError failed("the menu never came");
    const nlohmann::json results = RunToQuit(ScriptedScenario::Ending::Throw, true);
    EXPECT_TRUE(results["innerException"].get<std::string>().starts_with("Exception: "));
    EXPECT_TRUE(_launch.done);
    EXPECT_EQ(TestLabScenarioRunner::Outcome(), false);
}

TEST_F(TestLabRunnerTest, AnExceptionLoggedByTheGameStopsTheScenario) {
    const Testing::ExpectError broke("a widget broke");
    // Two errors are due: the one that the game logs, and the cancellation that it brings about in
    // the scenario.
    const Testing::ExpectError stopped("OperationCanceledException");
    Start(ScriptedScenario::Ending::Hang, false);
    // A few frames take the scenario into its loop, so that the exception meets it while it runs.
    RunFrames(3);
    // The scenario does not throw this itself. It is logged from outside, and without the runner
    // acting on it the loop would not end.
    Diagnostics::Exception(std::runtime_error("a widget broke"));
    RunSeconds(1);
    const std::string failure = Written()["innerException"];
    EXPECT_TRUE(failure.starts_with("Exception: ")) << failure;
    RunSeconds(10);
    EXPECT_FALSE(_launch.done);
    EXPECT_FALSE(AppStatus::IsQuitRequested());
}

TEST_F(TestLabRunnerTest, AHeadlessScenarioThatHangsIsStoppedAtItsLimit) {
    const Testing::ExpectError stopped("OperationCanceledException");
    // The wait goes one second past the limit, so the cancellation falls within it, while
    // RunToQuit still expects no quit at its end. This holds only as long as the runner's two
    // delays together are longer than what remains of that second.
    const nlohmann::json results =
        RunToQuit(ScriptedScenario::Ending::Hang, true, TestLabScenarioRunner::kScenarioLimitSeconds + 1);
    // The results name the limit as the reason, not the cancellation through which the scenario
    // was stopped.
    EXPECT_NE(results["innerException"].get<std::string>().find("did not end within"), std::string::npos);
    EXPECT_TRUE(_launch.done);
}

TEST_F(TestLabRunnerTest, EveryNumberOutsideTheTableRunsTheFirstScenario) {
    const Ref<SceneObject> object = SceneObject::Create("testLab");
    const Ref<TestLabScenarioRunner> runner = object->AddComponent<TestLabScenarioRunner>();
    // Start is not used here, so no scripted scenario is added: the table ends at 15, and 16 lies
    // outside it.
    ASSERT_EQ(runner->Scenarios().size(), 15u);
    // 1 and 15 are the ends of the table, and 0 and 16 their neighbours outside. A number outside
    // is neither brought to the nearest end nor wrapped round: 16 gives the first scenario, not
    // the fifteenth.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "BootstrapAndClose"}, {3, "RunOnce5Sec"},       {9, "WatchAds"},           {10, "RunOnce5MinNoRendering"},
        {15, "InitializeAds"},    {0, "BootstrapAndClose"}, {16, "BootstrapAndClose"}, {-3, "BootstrapAndClose"}};
    for (const auto& [number, key] : cases)
        EXPECT_EQ(runner->ChooseScenario(number).Key(), key) << number;
}

}  // namespace
}  // namespace Brantel::Vovezur::Testlab
