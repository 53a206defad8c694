/*
 * Passes what the runner meets on the track to the tutorial system, and plays the guide arrow's
 * animation. Triggers and checkpoints keep no progress themselves: they look the system up at each
 * call and do nothing without one.
 */
#include "runner/session/tutorial/tutorial_scene_components.h"

#include "core/systems/scene_systems.h"
#include "platform/animation/animator.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"
#include "runner/session/tutorial/tutorial_system.h"

namespace Brantel::Vovezur {

DESCRIBE(TutorialStepTrigger) {
    FIELD(_tutorialStep);
    METHOD(Trigger);
}

DESCRIBE(TutorialCheckpoint) {
    FIELD(_isInitialPoint);
    METHOD(OnCharacterEnter);
}

DESCRIBE(TutorialArrow) {
    FIELD(_animator);
}

void TutorialStepTrigger::Trigger() {
    const Ref<ITutorialSystem> tutorials = GetSystem<ITutorialSystem>();
    if (!tutorials || !tutorials->IsTutorialActive()) return;
    // A set that does not rewind has no revive system, and its steps then move on unhindered.
    if (const Shared<ITutorialRevive> revive = tutorials->ReviveSystem(); revive && revive->IsReviving()) return;
    tutorials->SetCurrentTutorialStep(_tutorialStep);
}

void TutorialCheckpoint::OnEnabled() {
    if (_isInitialPoint) OnCharacterEnter();
}

void TutorialCheckpoint::OnCharacterEnter() {
    if (const Ref<ITutorialSystem> tutorials = GetSystem<ITutorialSystem>()) {
        tutorials->PlayerReachedCheckpoint(&GetTransform());
    }
}

void TutorialArrow::ShowArrow(float rotation, bool isLoop) {
    GetTransform().SetEulerAngles({0, 180, rotation});
    _animator->SetTrigger("Play");
    // A call without a loop leaves the flag as it is, so a loop begun earlier lasts until
    // StopLoop.
    if (isLoop) _animator->SetBool("Loop", true);
}

void TutorialArrow::StopLoop() {
    _animator->SetBool("Loop", false);
}

}  // namespace Brantel::Vovezur
