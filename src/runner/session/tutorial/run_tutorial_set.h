#pragma once

#include "runner/session/tutorial/tutorial_set.h"

namespace Brantel::Vovezur {

/// The first run's tutorial: jump, roll and ride a board on a section of its own. While it lasts the runner does not
/// speed up, the multipliers of the crew count nothing, every run counts as the first, and a double tap spends no
/// board.
class RunTutorialSet : public SimplifiedRunTutorialSet {
public:
    using SimplifiedRunTutorialSet::SimplifiedRunTutorialSet;

protected:
    Shared<BaseTutorialStep> CreateTutorialStep(TutorialSteps step) override;
    void Simplify(bool simplified) override;
};

/// The same, but the run stands still until the player makes each move, and every rewind ends in a countdown.
class RunTutorialForceSet final : public RunTutorialSet {
public:
    using RunTutorialSet::RunTutorialSet;

    void StartTutorial() override;
};

}  // namespace Brantel::Vovezur
