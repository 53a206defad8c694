/*
 * Splits a forced move into a shared waiting step and small subclasses that answer three
 * questions: which gesture to wait for, which way the arrow points, and what the character does.
 * The arrow and the gesture are separate overrides, so a new step must keep them in agreement
 * itself.
 */
#pragma once

#include "runner/character/input/gesture_input_type.h"
#include "runner/session/tutorial/tutorial_set.h"

namespace Brantel::Vovezur {

/// Stops the run, points the arrow, and waits for one gesture, which it then performs.
class BaseRunTutorialForceInput : public BaseTutorialStep {
protected:
    virtual GestureInputType ForceGesture() const = 0;
    virtual TutorialArrowDirection GuideArrowDirection() const = 0;
    // Called once the awaited gesture arrives and before CompleteStep, so character input is still
    // blocked at that point; an override has to move the character by another way, as both do here
    // through the motor.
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

}  // namespace Brantel::Vovezur
