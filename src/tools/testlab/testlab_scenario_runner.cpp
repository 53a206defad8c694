#include "tools/testlab/testlab_scenario_runner.h"

#include <CLI/CLI.hpp>

#include "app/boot/bootstraps_loader.h"
#include "app/launch_extensions.h"
#include "core/async/cancellation_extensions.h"
#include "json/json_api.h"
#include "libs/core/settings/settings.h"
#include "platform/assets/packaged_files.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "platform/base/scheduler.h"
#include "platform/base/text.h"
#include "platform/device/app_status.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/scene_object.h"
#include "runner/track/cities/cities_manager.h"
#include "tools/testlab/testlab_context.h"
#include "tools/testlab/testlab_profiler_metrics.h"
#include "tools/testlab/testlab_scenario_bootstrap_and_close.h"
#include "tools/testlab/testlab_scenario_run_once.h"
#include "tools/testlab/testlab_scenario_watch_ad.h"

namespace Brantel::Vovezur::Testlab {
namespace {

constexpr std::string_view kTestlabScene = "testlab";
constexpr std::string_view kUnknownBranch = "unknown";

/// The exception's type and message, then its stack.
std::string FullText(const std::exception_ptr& error) {
    std::string text = DescribeException(error);
    if (const auto* ours = ExceptionAs<Exception>(error)) text += "\n" + ours->StackTrace();
    return text;
}

std::optional<bool> outcome;

/// The test lab's options of the game's command line.
class TestlabLaunchExtension final : public LaunchExtension {
public:
    void DeclareOptions(CLI::App& parser) override {
        parser.add_option("--test-lab", _scenario, "Run this test-lab scenario (from 1) with no window, and quit")
            ->type_name("N");
        parser.add_option("--test-lab-results", _results, "Write the test-lab results here")->type_name("FILE");
        parser.add_flag("--test-lab-window", _window, "Show the test lab's run in a window");
    }

    std::optional<std::string> FirstScene() const override {
        if (!_scenario) return std::nullopt;
        Build::Testlab::SetLaunch({.scenario = *_scenario, .resultsPath = _results, .quitOnFailure = !_window});
        return std::string(kTestlabScene);
    }

    bool Headless() const override { return _scenario && !_window; }

    std::optional<int> ExitStatus() const override {
        if (!_scenario) return std::nullopt;
        return TestLabScenarioRunner::Outcome().value_or(false) ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    std::optional<int> _scenario;
    std::string _results;
    bool _window = false;
};

const bool registered = [] {
    LaunchExtensions::Register(std::make_unique<TestlabLaunchExtension>());
    return true;
}();

}  // namespace

DESCRIBE(TestLabScenarioRunner) {}

std::optional<bool> TestLabScenarioRunner::Outcome() {
    return outcome;
}

void TestLabScenarioRunner::OnCreated() {
    // The boot unloads every scene but the shared one; the runner must see its scenario to the end.
    GetObject().KeepAcrossScenes();
}

void TestLabScenarioRunner::OnEnabled() {
    _source.emplace();
    _quitOnFailure = Build::Testlab::Launch().quitOnFailure;
    _log = Log(LogChannels::Engine("TestLabRunner", LogLevel::Error | LogLevel::Warning | LogLevel::Info));
    RegisterTable();
    AppStatus::Quitting().Add(this, &TestLabScenarioRunner::OnApplicationQuitting);
    _logHook = Diagnostics::AddHook([this](const LogEntry& entry) { OnLogMessageReceived(entry); });
    // The boot's reports go into the results.
    BootstrapsLoader::SetReporter(&TestLabProfilerMetrics::Instance());
}

void TestLabScenarioRunner::RegisterTable() {
    _scenariosList.reserve(10);
    RegisterScenario(std::make_unique<TestLabScenarioBootstrapAndClose>());
    RegisterScenario(std::make_unique<TestLabScenarioBootstrapContinuationAndClose>());
    RegisterScenario(std::make_unique<TestLabScenarioRunOnce>(5000, false, "RunOnce5Sec"));
    RegisterScenario(std::make_unique<TestLabScenarioRunOnce>(30000, false, "RunOnce30Sec"));
    RegisterScenario(std::make_unique<TestLabScenarioRunOnce>(300000, false, "RunOnce5Min"));
    RegisterScenario(std::make_unique<TestLabScenarioTryAllCharacters>());
    RegisterScenario(std::make_unique<TestLabScenarioTryAllBoards>());
    RegisterScenario(std::make_unique<TestLabScenarioTravelToCity>());
    RegisterScenario(std::make_unique<TestLabScenarioWatchAd>(3));
    RegisterScenario(std::make_unique<TestLabScenarioRunOnce>(300000, true, "RunOnce5MinNoRendering"));
    RegisterScenario(std::make_unique<TestLabScenarioCrossPromoVideo>());
    RegisterScenario(std::make_unique<TestLabScenarioSharing>());
    RegisterScenario(std::make_unique<TestLabScenarioRecording>(5000, true));
    RegisterScenario(std::make_unique<TestLabScenarioBenchmarkChunks>());
    RegisterScenario(std::make_unique<TestLabScenarioInitializeAds>());
}

void TestLabScenarioRunner::OnStart() {
    if (_running) return;
    Execute(Build::Testlab::MakeContext(_log), _log, RunToken());
}

void TestLabScenarioRunner::OnUpdate() {
    // The metrics' frame-rate samples need a frame clock, and in a test-lab launch nothing else ticks them.
    TestLabProfilerMetrics::Instance().Update(FrameTime::UnscaledDelta());
}

void TestLabScenarioRunner::OnDestroyed() {
    _logHook = {};
    _timeLimit = {};
    BootstrapsLoader::SetReporter(nullptr);
}

void TestLabScenarioRunner::RegisterScenario(std::unique_ptr<TestLabAbstractScenario> scenario) {
    _scenariosList.push_back(std::move(scenario));
}

TestLabAbstractScenario& TestLabScenarioRunner::ChooseScenario(int number) const {
    if (number < 1 || number > static_cast<int>(_scenariosList.size())) return *_scenariosList.front();
    return *_scenariosList[static_cast<std::size_t>(number - 1)];
}

EnvironmentVariables TestLabScenarioRunner::ReadEnvironment() {
    const PackagedFiles files;
    if (!files.Exists(EnvironmentFileLocation)) return {};
    const std::string text = files.Read(EnvironmentFileLocation);
    if (Strings::IsBlank(text)) return {};
    const std::optional<EnvironmentVariables> variables =
        JsonApi::Deserialize<std::optional<EnvironmentVariables>>(text);
    if (!variables) throw FormatException(fmt::format("{} holds no object of texts", EnvironmentFileLocation));
    return *variables;
}

void TestLabScenarioRunner::Execute(std::unique_ptr<Build::Testlab::ITestlabContext> context, Log log,
                                    CancellationToken token) {
    _running = true;
    _timeLimitReached = false;
    Run(std::move(context), std::move(log), std::move(token));
}

Task<> TestLabScenarioRunner::Run(std::unique_ptr<Build::Testlab::ITestlabContext> context, Log log,
                                  CancellationToken token) {
    co_await Yield();
    int number = 0;
    try {
        number = context->Scenario();
    } catch (const std::exception&) {
        // An unreadable number runs the first scenario; it is no failure of the run.
    }
    TestLabAbstractScenario& scenario = ChooseScenario(number);
    TestLabProfilerMetrics& metrics = TestLabProfilerMetrics::Instance();

    std::exception_ptr failure;
    try {
        const EnvironmentVariables variables = ReadEnvironment();
        const auto branch = variables.find(std::string(BranchKey));
        metrics.Start(scenario.Key(), branch != variables.end() ? branch->second : std::string(kUnknownBranch));
        if (const auto city = variables.find(std::string(ScenarioCity)); city != variables.end()) {
            Settings::Fetch<ThemeSettings>()->CityOverrideID = city->second;
        }
        if (_quitOnFailure) {
            _timeLimit = Scheduler::After(TimeSpan::FromSeconds(kScenarioLimitSeconds), [this] { OnTimeLimit(); });
        }
        log.Info(scenario.Key() + " in progress");
        co_await scenario.Execute(variables, token);
        log.Info(scenario.Key() + " Completed");
    } catch (...) {
        failure = std::current_exception();
    }
    _timeLimit = {};
    if (failure) {
        // Logging it raises an exception entry, which the hook turns into the results' failure and the run's stop.
        metrics.Fail(FullText(failure));
        log.Exception(failure);
        // The stack of a stopped scenario does not say why it was stopped.
        if (_timeLimitReached) metrics.Fail(TimeLimitText() + "\n" + metrics.Failure());
    }

    const std::string results = metrics.Finish();
    log.InfoFormat("Results Data size: {0}", Strings::Utf16Length(results));
    log.Info("Writing results");
    bool written = true;
    try {
        const std::unique_ptr<Build::Testlab::ResultsStream> stream = context->Results();
        stream->Write(results);
        stream->Flush();
        log.Info("Results written");
    } catch (const std::exception& error) {
        // A results file that cannot be written would otherwise end the run here, before it tells the launcher and
        // quits, and leave a headless launch running with no one to close it.
        written = false;
        log.Exception(error);
    }
    outcome = written && !failure && !token.IsCancellationRequested();

    // A failed run stops here with its token cancelled and leaves the game open, so that a developer can look at
    // it. A headless launch has no one to close it: there the waits ignore the token, and a failed run still tells
    // the launcher and quits with a failing status.
    const CancellationToken waits = _quitOnFailure ? CancellationToken() : token;
    try {
        co_await DelayMilliseconds(kDoneDelayMilliseconds, waits);
        log.Info("Context Done");
        context->Done();
        co_await DelayMilliseconds(kQuitDelayMilliseconds, waits);
    } catch (const OperationCanceledException& stopped) {
        // The platform ends a cancelled task without a line in the log, so a run stopped here would leave no word of
        // why the game never quit.
        log.Warning("The run stopped before it was done: " + DescribeException(stopped));
        throw;
    }
    log.Info("Quitting the test");
    AppStatus::RequestQuit();
}

void TestLabScenarioRunner::OnApplicationQuitting() {
    _log.Info("Application quitting");
    CancelAndDispose(_source);
    // A quit from outside before the results were written is no pass.
    if (!outcome) outcome = false;
}

void TestLabScenarioRunner::OnLogMessageReceived(const LogEntry& entry) {
    if (entry.kind != LogKind::Exception) return;
    TestLabProfilerMetrics::Instance().Fail("Exception: " + entry.stackTrace);
    // Forgotten here too: cancelling the disposed source again at the next exception entry would only log an error
    // of its own, which says nothing of the failure and would stand in the log beside the real one.
    CancelAndDispose(_source);
}

std::string TestLabScenarioRunner::TimeLimitText() {
    return fmt::format("The scenario did not end within {} s", kScenarioLimitSeconds);
}

void TestLabScenarioRunner::OnTimeLimit() {
    _timeLimitReached = true;
    _log.Warning(TimeLimitText());
    CancelAndDispose(_source);
}

}  // namespace Brantel::Vovezur::Testlab
