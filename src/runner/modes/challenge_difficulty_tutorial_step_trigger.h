#pragma once

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// Placed on the track where the tutorial of a run with levels ends: it moves the tutorial to the step that the run's
/// difficulty settings wait for, which starts the levels. Track content calls `Trigger`.
class ChallengeDifficultyTutorialStepTrigger final : public Component {
public:
    void Trigger();

private:
    DESCRIBED(ChallengeDifficultyTutorialStepTrigger);
};

}  // namespace Brantel::Vovezur
