#pragma once

#include <optional>
#include <string>

#include "tools/testlab/testlab_abstract_scenario.h"

namespace Brantel::Vovezur::Testlab {

// Every scenario here plays what its key names, through the steps of its base, rather than only lingering two
// seconds: a body that only waited would pass a build that cannot do what the key names, a failure reported as success.

/// Plays one unattended run of a given length, with or without the 3D world drawn.
class TestLabScenarioRunOnce final : public TestLabAbstractScenario {
public:
    TestLabScenarioRunOnce(int runDurationMilliseconds, bool disable3DRendering, std::string scenarioKey)
        : _runDuration(runDurationMilliseconds),
          _disable3DRendering(disable3DRendering),
          _scenarioKey(std::move(scenarioKey)) {}

    Task<> Execute(EnvironmentVariables variables, CancellationToken token) override;
    std::string Key() const override { return _scenarioKey; }

private:
    int _runDuration;
    bool _disable3DRendering;
    std::string _scenarioKey;
};

/// Makes each courier the player's and picks it in turn.
class TestLabScenarioTryAllCharacters final : public TestLabAbstractScenario {
public:
    Task<> Execute(EnvironmentVariables variables, CancellationToken token) override;
    std::string Key() const override { return "TryAllCharacters"; }
};

/// Makes each board the player's and picks it in turn.
class TestLabScenarioTryAllBoards final : public TestLabAbstractScenario {
public:
    Task<> Execute(EnvironmentVariables variables, CancellationToken token) override;
    std::string Key() const override { return "TryAllBoards"; }
};

/// Loads another city and builds its track.
class TestLabScenarioTravelToCity final : public TestLabAbstractScenario {
public:
    Task<> Execute(EnvironmentVariables variables, CancellationToken token) override;
    std::string Key() const override { return "TravelToCity"; }
};

/// Runs through the track and measures the frame rate of each chunk.
class TestLabScenarioBenchmarkChunks final : public TestLabAbstractScenario {
public:
    static constexpr int kRunMilliseconds = 15000;

    Task<> Execute(EnvironmentVariables variables, CancellationToken token) override;
    std::string Key() const override { return "BenchmarkChunks"; }
};

}  // namespace Brantel::Vovezur::Testlab
