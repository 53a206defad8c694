#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/core/logging/log.h"
#include "platform/base/cancellation.h"
#include "platform/base/hold.h"
#include "platform/base/task.h"
#include "platform/scene/component.h"
#include "tools/testlab/testlab_abstract_scenario.h"

namespace Brantel {
struct LogEntry;
}

namespace Brantel::Build::Testlab {
class ITestlabContext;
}

namespace Brantel::Vovezur::Testlab {

/// Runs the one scenario that the launch names, writes its results to the launch's results file and quits the game.
/// It lives in the test lab's own scene, which the game opens in place of the boot scene for a test-lab launch; the
/// scenario boots the game from there.
///
/// A failed run (the scenario throws, or anything logs an exception) still writes its results, with the failure as
/// "Exception: " and the stack of the last exception logged, and then stays open. A headless launch quits all the
/// same, with a failing status, and stops a scenario that outlasts its time limit.
class TestLabScenarioRunner final : public Component {
public:
    static constexpr std::string_view BranchKey = "-branch";
    static constexpr std::string_view ScenarioCity = "-selectcity";
    static constexpr std::string_view EnvironmentFileLocation = "Test/environment_variables.json";
    /// In a headless launch, the most that a scenario may take; then it is stopped as failed.
    static constexpr int kScenarioLimitSeconds = 600;
    static constexpr int kDoneDelayMilliseconds = 5000;
    static constexpr int kQuitDelayMilliseconds = 2000;

    /// Whether the last run passed; nothing while none has finished.
    static std::optional<bool> Outcome();

    /// Appends the scenario: its number is then the length of the list.
    void RegisterScenario(std::unique_ptr<TestLabAbstractScenario> scenario);
    const std::vector<std::unique_ptr<TestLabAbstractScenario>>& Scenarios() const { return _scenariosList; }
    /// The scenario of a number from 1; the first for any number outside the list.
    TestLabAbstractScenario& ChooseScenario(int number) const;
    /// The environment variables of the packaged file; empty without one. Throws when its text is no object of texts.
    static EnvironmentVariables ReadEnvironment();

    /// Whether a failed run quits all the same, and a scenario has a time limit; a headless launch sets it.
    void SetQuitOnFailure(bool quit) { _quitOnFailure = quit; }

    void Execute(std::unique_ptr<Build::Testlab::ITestlabContext> context, Log log, CancellationToken token);
    /// The token that a failure, the time limit or quitting cancels; the start passes it to `Execute`.
    CancellationToken RunToken() const { return _source ? _source->Token() : CancellationToken(); }

private:
    DESCRIBED(TestLabScenarioRunner);

    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    void RegisterTable();
    Task<> Run(std::unique_ptr<Build::Testlab::ITestlabContext> context, Log log, CancellationToken token);
    void OnApplicationQuitting();
    void OnLogMessageReceived(const LogEntry& entry);
    void OnTimeLimit();
    static std::string TimeLimitText();

    std::optional<CancellationTokenSource> _source;
    Log _log;
    std::vector<std::unique_ptr<TestLabAbstractScenario>> _scenariosList;
    Hold _logHook;
    Hold _timeLimit;
    bool _quitOnFailure = false;
    bool _timeLimitReached = false;
    bool _running = false;
};

}  // namespace Brantel::Vovezur::Testlab
