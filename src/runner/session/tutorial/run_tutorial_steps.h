#pragma once

#include "runner/character/input/gesture_input_type.h"
#include "runner/session/tutorial/tutorial_set.h"

namespace Brantel::Vovezur {

class ITutorialSystem;

/// Stops the run, points the arrow, and waits for one gesture, which it then performs.
class BaseRunTutorialForceInput : public BaseTutorialStep {
protected:
    virtual GestureInputType ForceGesture() const = 0;
    virtual TutorialArrowDirection GuideArrowDirection() const = 0;
    virtual void OnForceGestureCompleted() = 0;

    void OnStartStep() override;
    void OnStepComplete() override;

private:
    void OnGesture(GestureInputType gesture);
};

class RunTutorialForceJump final : public BaseRunTutorialForceInput {
public:
    TutorialSteps StepID() const override { return TutorialSteps::RunTutorialForceJump; }

private:
    GestureInputType ForceGesture() const override { return GestureInputType::Up; }
    TutorialArrowDirection GuideArrowDirection() const override { return TutorialArrowDirection::Up; }
    void OnForceGestureCompleted() override;
};

class RunTutorialForceSlide final : public BaseRunTutorialForceInput {
public:
    TutorialSteps StepID() const override { return TutorialSteps::RunTutorialForceSlide; }

private:
    GestureInputType ForceGesture() const override { return GestureInputType::Down; }
    TutorialArrowDirection GuideArrowDirection() const override { return TutorialArrowDirection::Down; }
    void OnForceGestureCompleted() override;
};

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
