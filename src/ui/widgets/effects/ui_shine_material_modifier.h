#pragma once

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class Material;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Moves the band of light of a material such as `ui_shine`. Without a material it drives a copy of that of the image
/// on its object.
class UIShineMaterialModifier final : public Component {
public:
    void SetProgress(float progress);
    float Progress() const { return _progress; }

    Shared<Brantel::Material> Material;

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
