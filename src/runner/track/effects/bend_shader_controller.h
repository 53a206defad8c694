#pragma once

#include "platform/base/maths.h"

namespace Brantel::Vovezur {

/// Curves the whole world away from the camera. The world is bent from the first use on.
class BendShaderController {
public:
    static BendShaderController& Instance();

    void ApplyBend(float x, float y);
    void EnableBend() { ApplyBend(_defaultBend.x, _defaultBend.y); }
    void DisableBend() { ApplyBend(0, 0); }
    Vector2 GetBend() const;
    bool IsEnabled() const { return GetBend() != Vector2(0); }

private:
    BendShaderController() { EnableBend(); }

    Vector2 _defaultBend{-0.0005f, -0.0003f};
};

}  // namespace Brantel::Vovezur
