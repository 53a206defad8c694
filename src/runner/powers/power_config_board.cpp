/*
 * Gives boards pausing flags that can change at run time, and makes the random board hold the
 * default one.
 */
#include "runner/powers/power_config_board.h"

#include "meta/inventory/boards/hoverboard_power.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(PowerConfigBoard) {}
DESCRIBE(PowerConfigMysteryRandomBoard) {}

DESCRIBE(PowerConfigDefaultBoard) {
    FIELD(RandomBoardConfig);
}

RuntimePowerPauseFlags RuntimePausePowerFlagsConverter::ConvertFrom(HoverboardPowerType type) {
    switch (type) {
        case HoverboardPowerType::SuperJump:
            return RuntimePowerPauseFlags::SuperJump;
        case HoverboardPowerType::DoubleJump:
            return RuntimePowerPauseFlags::DoubleJump;
        default:
            return RuntimePowerPauseFlags::None;
    }
}

void PowerConfigBoard::AddRuntimePausing(HoverboardPowerType type) {
    // Flags add up: a super jump and then a double jump give 2 | 4 = 6. Other types add 0 and
    // change nothing.
    _runtimePausing = static_cast<RuntimePowerPauseFlags>(
        static_cast<int>(_runtimePausing) | static_cast<int>(RuntimePausePowerFlagsConverter::ConvertFrom(type)));
}

std::vector<Shared<PowerConfig>> PowerConfigDefaultBoard::BuildPausedBy() const {
    std::vector<Shared<PowerConfig>> pausers = PowerConfig::BuildPausedBy();
    // Added even when no paused-by set is assigned, since the base then returns an empty list.
    pausers.push_back(RandomBoardConfig);
    return pausers;
}

}  // namespace Brantel::Vovezur
