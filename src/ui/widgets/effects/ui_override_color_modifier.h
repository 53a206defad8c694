#pragma once

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class Material;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Feeds a material, such as `ui_flash`, an intensity that an animation drives.
class UiOverrideColorModifier final : public Component {
public:
    /// The material stays at 0 until the intensity changes again.
    void ResetOverride();

    Shared<Brantel::Material> Material;
    float OverrideIntensity = 0;

protected:
    /// Without a material of its own it drives its image's, itself: every image that shares it flashes along.
    void OnCreated() override;

private:
    DESCRIBED(UiOverrideColorModifier);

    void OnUpdate() override;

    float _lastIntensity = 0;
};

}  // namespace Brantel::Vovezur
