#pragma once

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class Image;
class Material;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Moves the band of light of a material such as `ui_shine`. Without an image it drives the material of the image on
/// its object, itself, so that every image that shares the material shines with it.
class UIShineMaterialModifier final : public Component {
public:
    /// Written to the material at once.
    void SetProgress(float progress);
    float Progress() const { return _progress; }

    Shared<Brantel::Material> Material;
    Ref<Brantel::Image> Image;

protected:
    void OnCreated() override;

private:
    DESCRIBED(UIShineMaterialModifier);

    void OnUpdate() override;

    float _progress = 0;
    /// Follows an animation of the progress.
    bool _runInUpdate = false;
    float _prevProgress = 0;
};

}  // namespace Brantel::Vovezur
