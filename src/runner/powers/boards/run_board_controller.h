#pragma once

#include <vector>

#include "presentation/boards/board_controller.h"

namespace Brantel::Vovezur {

/// A board as the runner rides it: adds its upgrades' run-only additions (trails and the like) and picks the rider's
/// animations from the highest-ranked upgrade that has some.
class RunBoardController : public BoardController {
public:
    /// For the upgrades shown on this board.
    Shared<HoverboardAnimationData> GetRunAnimationData() const { return GetRunAnimationData(_activeConfigs); }
    /// The board's own data unless a config has run animations and outranks the others; on equal ranks the first wins.
    Shared<HoverboardAnimationData> GetRunAnimationData(const std::vector<Shared<BoardUpgradeConfig>>& configs) const;

private:
    DESCRIBED(RunBoardController);

    void RefreshPurposeSpecificAdditions() override;

    /// The rider's animations on this board when no upgrade brings its own; may be null.
    Shared<HoverboardAnimationData> _runAnimationData;
};

}  // namespace Brantel::Vovezur
