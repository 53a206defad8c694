#pragma once

#include "platform/base/color.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class Material;
}

namespace Brantel::Vovezur {

/// Blends the loaded theme's sky and fog to other colours and back. The end of a run restores them at once.
class SkyboxColorModifier : public Component {
    DESCRIBED(SkyboxColorModifier);

public:
    void OnChangeColor() { StartBlend({_targetTopColor, _targetBottomColor, _targetFogColor}); }
    void OnRevertColor() { StartBlend(_original); }
    /// Redirects the running blend without restarting it.
    void SetTargetColors(Color top, Color bottom, Color fog) { _blendTarget = {top, bottom, fog}; }
    void ResetValues();

private:
    struct SkyColors {
        Color top;
        Color bottom;
        Color fog;
    };

    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override { ResetValues(); }

    void StartBlend(const SkyColors& target);
    SkyColors Present() const;
    void Apply(const SkyColors& colors);

    Color _targetTopColor;
    Color _targetBottomColor;
    Color _targetFogColor;
    float _duration = 0;
    Shared<Material> _sourceMaterial;
    SkyColors _original;
    SkyColors _blendSource;
    SkyColors _blendTarget;
    float _currentTime = 0;
    bool _changeColor = false;
};

}  // namespace Brantel::Vovezur
