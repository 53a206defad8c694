#pragma once

#include "runner/session/tutorial/tutorial_set.h"

namespace Brantel::Vovezur {

class ITutorialSystem;

/// Completes at once, so that the start of the tutorial is saved.
class RunTutorialStart final : public BaseTutorialStep {
public:
    TutorialSteps StepID() const override { return TutorialSteps::RunTutorialStart; }

private:
    void OnStartStep() override;
    void OnStepComplete() override {}
};

/// A message that shows and completes at once.
class RunTutorialMessageStep : public BaseTutorialStep {
public:
    void ShowUI() override;

protected:
    explicit RunTutorialMessageStep(const char* text) : _text(text) {}

    void OnStartStep() override;
    void OnStepComplete() override {}

private:
    const char* _text;
};

class RunTutorialStepDodged final : public RunTutorialMessageStep {
public:
    RunTutorialStepDodged() : RunTutorialMessageStep("ui.tutorial.freshMoves") {}
    TutorialSteps StepID() const override { return TutorialSteps::RunTutorialDodged; }
};

/// The last step: the player has done it all.
class RunTutorialComplete final : public RunTutorialMessageStep {
public:
    RunTutorialComplete() : RunTutorialMessageStep("ui.tutorial.youRock") {}
    TutorialSteps StepID() const override { return TutorialSteps::RunTutorialComplete; }

private:
    void OnStepComplete() override;
};

}  // namespace Brantel::Vovezur
