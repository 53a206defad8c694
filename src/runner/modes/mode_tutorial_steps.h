#pragma once

#include "runner/session/tutorial/tutorial_set.h"

namespace Brantel::Vovezur {

/// Waits for the player to start the run.
class ModeTutorialStartStep : public BaseTutorialStep {
public:
    explicit ModeTutorialStartStep(TutorialSteps id) : _id(id) {}
    TutorialSteps StepID() const override { return _id; }

private:
    void OnStartStep() override;
    void OnStepComplete() override;

    TutorialSteps _id;
};

/// The end of a mode's introduction: it completes at once and shows its UI.
class ModeTutorialCompletedStep : public BaseTutorialStep {
public:
    explicit ModeTutorialCompletedStep(TutorialSteps id) : _id(id) {}
    TutorialSteps StepID() const override { return _id; }

private:
    void OnStartStep() override { CompleteStep(false); }
    void OnStepComplete() override { ShowUI(); }

    TutorialSteps _id;
};

/// The steps of the two modes' introductions, which differ only in their ids.
class MysteryHurdleStepStart final : public ModeTutorialStartStep {
public:
    MysteryHurdleStepStart() : ModeTutorialStartStep(TutorialSteps::MysteryHurdleStart) {}
};
class MysteryHurdleStepCompleted final : public ModeTutorialCompletedStep {
public:
    MysteryHurdleStepCompleted() : ModeTutorialCompletedStep(TutorialSteps::MysteryHurdleCompleted) {}
};
class PlantInvasionStepStart final : public ModeTutorialStartStep {
public:
    PlantInvasionStepStart() : ModeTutorialStartStep(TutorialSteps::PlantInvasionStart) {}
};
class PlantInvasionStepCompleted final : public ModeTutorialCompletedStep {
public:
    PlantInvasionStepCompleted() : ModeTutorialCompletedStep(TutorialSteps::PlantInvasionCompleted) {}
};

/// From here on the runner speeds up; a tutorial rewind takes every power away.
class MysteryHurdleStepSpeed final : public BaseTutorialStep {
public:
    TutorialSteps StepID() const override { return TutorialSteps::MysteryHurdleSpeed; }
    bool AutoCompleted() const override { return true; }

private:
    void OnStartStep() override;
    void OnStepComplete() override;
    void OnReviveStarted();
};

}  // namespace Brantel::Vovezur
