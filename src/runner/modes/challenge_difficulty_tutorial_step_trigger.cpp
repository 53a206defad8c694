/*
 * Moves an active tutorial to the step named in the current run's difficulty config when `Trigger`
 * is called.
 */
#include "runner/modes/challenge_difficulty_tutorial_step_trigger.h"

#include "core/systems/system_provider.h"
#include "platform/base/describe.h"
#include "runner/modes/challenge_difficulty.h"
#include "runner/session/tutorial/tutorial_system.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeDifficultyTutorialStepTrigger) {
    METHOD(Trigger);
}

void ChallengeDifficultyTutorialStepTrigger::Trigger() {
    const Ref<ITutorialSystem> tutorials = GetSystem<ITutorialSystem>();
    if (!tutorials || !tutorials->IsTutorialActive()) return;
    // A rewind passes the trigger again on its way back.
    if (const Shared<ITutorialRevive> revive = tutorials->ReviveSystem(); revive && revive->IsReviving()) return;
    // The run info is looked up at each call and not stored; a trigger passed with no run info or
    // no config leaves the tutorial where it is.
    const Shared<DifficultyEnabledRunInfo> info = DifficultyEnabledRunInfo::Current();
    if (!info || !info->Config) return;
    tutorials->SetCurrentTutorialStep(info->Config->TutorialStepRequired);
}

}  // namespace Brantel::Vovezur
