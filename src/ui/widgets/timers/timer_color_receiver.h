#pragma once

#include <vector>

#include "ui/widgets/colors/color_receiver.h"

namespace Brantel::Vovezur {

/// Colours a countdown from `TimerColorData`: its plate, the clock's images and both texts. Every part is optional.
class TimerColorReceiver final : public DefaultUIElementColorReceiver {
public:
    void ApplyColorData(const ColorData& data) override;

private:
    DESCRIBED(TimerColorReceiver);

    Ref<Image> _bg;
    std::vector<Ref<Image>> _animatedImages;
    Ref<TextLabel> _timerText;
    Ref<TextLabel> _endsInText;
};

}  // namespace Brantel::Vovezur
