#pragma once

#include "platform/base/shared.h"
#include "runner/track/effects/shadow_effect_controller.h"

namespace Brantel::Vovezur {

/// Gives a shadow the material of each theme that is loaded.
class ShadowThemeController : public Component {
    DESCRIBED(ShadowThemeController);

    void OnCreated() override;

    Shared<Material> _defaultMaterial;
    Ref<ShadowEffectController> _shadowController;
};

}  // namespace Brantel::Vovezur
