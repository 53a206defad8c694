#include "runner/powers/power_configs.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(PowerConfigJetpack) {}
DESCRIBE(PowerConfigMagnet) {}
DESCRIBE(PowerConfigSuperSneaker) {}
DESCRIBE(PowerConfigDoubleScore) {}
DESCRIBE(PowerConfigSpeedBoost) {}
DESCRIBE(PowerConfigMysteryDoubleJump) {}
DESCRIBE(PowerConfigMysteryDoubleCoin) {}
DESCRIBE(PowerConfigMysteryPlus10ScoreMultiplier) {}
DESCRIBE(PowerConfigBoard) {}
DESCRIBE(PowerConfigMysteryRandomBoard) {}

DESCRIBE(PowerConfigDefaultBoard) {
    FIELD(RandomBoardConfig);
}

std::vector<Shared<PowerConfig>> PowerConfigDefaultBoard::BuildPausedBy() const {
    std::vector<Shared<PowerConfig>> pausers = PowerConfig::BuildPausedBy();
    pausers.push_back(RandomBoardConfig);
    return pausers;
}

}  // namespace Brantel::Vovezur
