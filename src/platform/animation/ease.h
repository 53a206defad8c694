#pragma once

namespace Brantel {

/// How a tween spreads its change over its time. After `Linear` they come in families of in, out and in-out.
enum class Ease {
    Linear,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// The progress at time `t`: exactly 0 up to 0 and exactly 1 from 1. In between, Back and Elastic leave that range.
float Eased(Ease ease, float t);

}  // namespace Brantel
