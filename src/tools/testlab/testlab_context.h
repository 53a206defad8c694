#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "libs/core/logging/log.h"
#include "libs/core/settings/settings.h"
#include "platform/base/described.h"

namespace Brantel::Build::Testlab {

/// A write-only stream onto the results file of a test-lab launch, over a descriptor that it does not own. With no
/// descriptor, what is written goes nowhere.
class ResultsStream {
public:
    explicit ResultsStream(int descriptor) : _descriptor(descriptor) {}
    ~ResultsStream();
    ResultsStream(const ResultsStream&) = delete;
    ResultsStream& operator=(const ResultsStream&) = delete;

    /// Writes every byte, going on after a short write. Throws `IOException` when the file takes no more.
    void Write(std::span<const std::byte> bytes);
    void Write(std::string_view text);
    /// Forces what was written to storage. Throws `IOException` when that fails.
    void Flush();

private:
    int _descriptor;
};

/// What launched the game for a test-lab run: which scenario, and where its results go.
class ITestlabContext {
public:
    virtual ~ITestlabContext() = default;

    /// From 1; 0 when the game was not launched for a test-lab run.
    virtual int Scenario() const = 0;
    /// A new stream onto the one results file on every call.
    virtual std::unique_ptr<ResultsStream> Results() const = 0;
    /// Tells the launcher that the results are complete.
    virtual void Done() = 0;
};

/// The launch of this platform: the command line names the scenario and the results file.
class TestlabLaunchContext final : public ITestlabContext {
public:
    /// Opens the file for writing, emptying it. When it cannot be opened the failure is logged and the results go
    /// nowhere; `Scenario` still holds.
    static std::unique_ptr<TestlabLaunchContext> Create(const Log& log, int scenario, const std::string& resultsPath);

    TestlabLaunchContext(int scenario, int descriptor) : _scenario(scenario), _descriptor(descriptor) {}
    /// Closes the file.
    ~TestlabLaunchContext() override;

    int Scenario() const override { return _scenario; }
    std::unique_ptr<ResultsStream> Results() const override { return std::make_unique<ResultsStream>(_descriptor); }
    void Done() override {}

private:
    int _scenario;
    int _descriptor;
};

/// The scenario and results file given on the command line, if any.
struct TestlabLaunch {
    int scenario = 0;
    std::string resultsPath;
    /// With no window to close, a failed run quits all the same.
    bool quitOnFailure = false;
};

/// Set once at launch by the command line.
void SetLaunch(TestlabLaunch launch);
const TestlabLaunch& Launch();
/// The context of this launch.
std::unique_ptr<ITestlabContext> MakeContext(const Log& log);

/// One scenario as a tool lists it.
struct TestlabScenario {
    std::string Label;
    std::string Name;

    bool operator==(const TestlabScenario&) const = default;
};

/// Which scenario a developer runs without a launcher.
class TestlabSettings final : public ISettingsMergable<TestlabSettings> {
public:
    std::string MainScene;
    int DefaultEditorScenarioIndex = 0;
    std::vector<TestlabScenario> Scenarios;

    /// A later copy counts only where it says something: a non-zero index, a scene that is not blank, a list.
    void MergeSettings(const TestlabSettings& other) override;

private:
    DESCRIBED(TestlabSettings);
};

}  // namespace Brantel::Build::Testlab
