#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Brantel {
class Image;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Spins its object about z, in unscaled time.
class UIRotate final : public Component {
private:
    DESCRIBED(UIRotate);

    void OnUpdate() override;

    float _degreesPerSecond = 50;
};

/// Blinks images on and off, in game time.
class ImageFlickering final : public Component {
public:
    struct ImageFlickerEntry {
        Ref<Brantel::Image> Image;
        float ToggleTime = 0;
        /// Since the last toggle; a value in content shifts the rhythm.
        float Time = 0;
    };

private:
    DESCRIBED(ImageFlickering);

    void OnUpdate() override;

    std::vector<ImageFlickerEntry> _images;
};

}  // namespace Brantel::Vovezur
