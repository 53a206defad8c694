/*
 * Settles which animations the rider gets on a board and gives the board its upgrades' run-only
 * additions, skipping null configs.
 */
#include "runner/powers/boards/run_board_controller.h"

#include "platform/base/describe.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

DESCRIBE(RunBoardController) {
    FIELD(_runAnimationData);
}

Shared<HoverboardAnimationData> RunBoardController::GetRunAnimationData(
    const std::vector<Shared<BoardUpgradeConfig>>& configs) const {
    Shared<HoverboardAnimationData> chosen = _runAnimationData;
    // Starting at -1 lets priority 0 beat the board's own data, while a negative priority cannot.
    // With priorities 1, 3 and 3 the second config wins.
    int best = -1;
    for (const Shared<BoardUpgradeConfig>& config : configs) {
        if (config && config->RunAnimationData && config->AnimationPriority > best) {
            chosen = config->RunAnimationData;
            best = config->AnimationPriority;
        }
    }
    return chosen;
}

void RunBoardController::RefreshPurposeSpecificAdditions() {
    for (const Shared<BoardUpgradeConfig>& config : _activeConfigs) {
        if (!config) continue;
        for (const BoardAddition& addition : config->RunVfx) {
            AddFromAddition(addition);
        }
    }
}

}  // namespace Brantel::Vovezur
