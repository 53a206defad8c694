/*
 * Registers the fields of the reward and milestone colour structs for reflection; a new field
 * needs an entry here too.
 */
#include "ui/widgets/colors/reward_color_data.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(RewardLayoutColorData) {
    FIELD(BaseColor);
    FIELD(LabelFontColor);
}

DESCRIBE(RewardContainerColorData) {
    FIELD(RewardNameFontColor);
}

DESCRIBE(MilestoneColorData) {
    FIELD(BgColor);
    FIELD(BgGradientTop);
    FIELD(BgGradientBottom);
}

}  // namespace Brantel::Vovezur
