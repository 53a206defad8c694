#pragma once

#include "runner/modes/mode_tutorial_steps.h"
#include "runner/session/tutorial/tutorial_set.h"

namespace Brantel::Vovezur {

/// A hurdle run's first time: the runner keeps its first speed and has no double tap until the track's triggers move
/// the set on.
class MysteryHurdleTutorialSet final : public SimplifiedRunTutorialSet {
public:
    using SimplifiedRunTutorialSet::SimplifiedRunTutorialSet;

    void StartTutorial() override;

protected:
    Shared<BaseTutorialStep> CreateTutorialStep(TutorialSteps step) override;
};

/// A plant invasion's first time, which also decides whether its introduction and intro vines are shown.
class PlantInvasionTutorialSet final : public BaseTutorialSet {
public:
    using BaseTutorialSet::BaseTutorialSet;

    void StartTutorial() override;

protected:
    Shared<BaseTutorialStep> CreateTutorialStep(TutorialSteps step) override;
};

}  // namespace Brantel::Vovezur
