#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "ui/widgets/colors/color_receiver.h"

namespace Brantel::Vovezur {

struct SeasonHuntData;

/// Tints parts of a screen with the running season's own colours, each part by its index into the season's
/// "uiColors".
class SeasonHuntColorReceiver final : public Component {
public:
    void ApplyColors(const SeasonHuntData& data) const;

private:
    DESCRIBED(SeasonHuntColorReceiver);

    std::vector<ColorReceiver> _colorReceivers;
};

}  // namespace Brantel::Vovezur
