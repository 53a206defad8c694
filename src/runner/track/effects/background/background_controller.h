#pragma once

#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "runner/track/effects/background_configuration.h"

namespace Brantel::Vovezur {

class ThemeConfig;

/// Shows the loaded city's skyline at a fixed distance ahead of the camera. A second, depth-only copy hides whatever
/// lies beyond it.
class BackgroundController : public Component {
    DESCRIBED(BackgroundController);

    void OnCreated() override;
    void OnLateUpdate() override;

    void HandleThemePrepared(const Shared<ThemeConfig>& config);
    Shared<Material> CreateMaterial(const BackgroundConfiguration& configuration) const;

    Shared<Material> _baseMaterial;
    Shared<Material> _DepthMaterial;
    float _distanceToPlayer = 0;
    Ref<BackgroundLayerObject> _background;
    Ref<BackgroundLayerObject> _backgroundDepth;
};

}  // namespace Brantel::Vovezur
