#pragma once

#include "runner/session/tutorial/tutorial_set.h"

namespace Brantel::Vovezur {

/// Offers a board for a double tap that spends none of the player's.
class BaseRunTutorialHoverboard : public BaseTutorialStep {
protected:
    virtual void HandleHoverboardTriggered() = 0;

    void OnStartStep() override;
    void OnStepComplete() override;

private:
    void OnHoverboardStateChanged(bool active);
};

/// Until the player takes a board, the end of the board stretch carries the runner back to try again.
class RunTutorialStepForceHoverboard final : public BaseRunTutorialHoverboard {
public:
    TutorialSteps StepID() const override { return TutorialSteps::RunTutorialForceHoverboard; }

private:
    void OnStartStep() override;
    void OnStepComplete() override;
    void HandleHoverboardTriggered() override { CompleteStep(false); }
    void OnEndOfHoverboardArea();
    void OnGameUnpaused();
};

/// Not required: the board is offered once, and the set may end without it.
class RunTutorialStepAllowHoverboard final : public BaseRunTutorialHoverboard {
public:
    TutorialSteps StepID() const override { return TutorialSteps::RunTutorialAllowHoverboard; }
    bool IsRequired() const override { return false; }

private:
    void HandleHoverboardTriggered() override;
};

}  // namespace Brantel::Vovezur
