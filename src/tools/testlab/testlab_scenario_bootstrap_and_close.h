#pragma once

#include <optional>
#include <string>

#include "tools/testlab/testlab_abstract_scenario.h"

namespace Brantel::Vovezur::Testlab {

// Every scenario here plays what its key names, through the steps of its base, rather than only lingering two
// seconds: a body that only waited would pass a build that cannot do what the key names, a failure reported as success.

/// Boots into the main menu and stays there for two seconds.
class TestLabScenarioBootstrapAndClose final : public TestLabAbstractScenario {
public:
    Task<> Execute(EnvironmentVariables variables, CancellationToken token) override;
    std::string Key() const override { return "BootstrapAndClose"; }
};

/// Boots, then loads the main runner scene again as the end of a run does, and comes back to the same player.
class TestLabScenarioBootstrapContinuationAndClose final : public TestLabAbstractScenario {
public:
    Task<> Execute(EnvironmentVariables variables, CancellationToken token) override;
    std::string Key() const override { return "BootstrapContinuationAndClose"; }
};

}  // namespace Brantel::Vovezur::Testlab
