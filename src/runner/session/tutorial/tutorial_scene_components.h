#pragma once

#include "platform/scene/component.h"
#include "runner/session/tutorial/tutorial_ids.h"

namespace Brantel {
class Animator;
}

namespace Brantel::Vovezur {

/// On the tutorial's track: moves the current set to its step when the runner passes. Ignored with no set, and while
/// a rewind carries the runner back over it.
class TutorialStepTrigger : public Component {
    DESCRIBED(TutorialStepTrigger);

public:
    void Trigger();

private:
    TutorialSteps _tutorialStep = TutorialSteps::None;
};

/// Where a rewind carries the runner back to. The initial one of a section counts as soon as it is switched on.
class TutorialCheckpoint : public Component {
    DESCRIBED(TutorialCheckpoint);

public:
    void OnCharacterEnter();

private:
    void OnEnabled() override;

    bool _isInitialPoint = false;
};

/// The guide arrow in front of the camera, which points the way to swipe.
class TutorialArrow : public Component {
    DESCRIBED(TutorialArrow);

public:
    /// Degrees about the view's axis: 0 points up.
    void ShowArrow(float rotation, bool isLoop);
    void StopLoop();

private:
    Ref<Animator> _animator;
};

}  // namespace Brantel::Vovezur
