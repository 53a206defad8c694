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

public:
    /// The render queue of the skyline's first part; a part of rendering index k is drawn in this plus k.
    static constexpr int SkylineFirstDrawQueue = 1900;

private:
    void OnCreated() override;
    void OnLateUpdate() override;
    void OnDestroyed() override;

    void HandleThemePrepared(const Shared<ThemeConfig>& config);
    /// Destroys both copies of the skyline and forgets its material.
    void Clean();
    Shared<Material> CreateMaterial(const BackgroundConfiguration& configuration) const;
    /// The skyline in colour, its parts drawn in the order of their indices.
    void Prepare();
    /// The depth-only copy, which keeps the skyline behind the world.
    void ForceSkylineToBack(const Shared<Material>& depthMaterial);

    Shared<Material> _baseMaterial;
    Shared<Material> _DepthMaterial;
    BackgroundConfiguration _backgroundConfiguration;
    Shared<Material> _backgroundTemplateMaterial;
    float _distanceToPlayer = 0;
    Ref<BackgroundLayerObject> _background;
    Ref<BackgroundLayerObject> _backgroundDepth;
};

}  // namespace Brantel::Vovezur
