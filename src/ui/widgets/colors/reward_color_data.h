/*
 * Colour sets for reward layouts, reward containers and milestones, each a `ColorData` so that
 * code taking the base can receive it.
 */
#pragma once

#include "platform/base/color.h"
#include "ui/widgets/colors/color_data.h"

namespace Brantel::Vovezur {

struct RewardLayoutColorData : ColorData {
    Color BaseColor;
    LabelFontData LabelFontColor;
};

struct RewardContainerColorData : ColorData {
    LabelFontData RewardNameFontColor;
};

struct MilestoneColorData : ColorData {
    Color BgColor;
    Color BgGradientTop;
    Color BgGradientBottom;
};

}  // namespace Brantel::Vovezur
