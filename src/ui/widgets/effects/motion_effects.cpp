/*
 * Moves or blinks things a little each frame, scaled by the frame's length so that the pace does
 * not depend on the frame rate.
 */
#include "ui/widgets/effects/motion_effects.h"

#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/scene/frame_time.h"

namespace Brantel::Vovezur {

DESCRIBE(UIRotate) {
    FIELD(_degreesPerSecond);
}

DESCRIBE(ImageFlickering::ImageFlickerEntry) {
    FIELD(Image);
    FIELD(ToggleTime);
    FIELD(Time);
}

DESCRIBE(ImageFlickering) {
    FIELD(_images);
}

void UIRotate::OnUpdate() {
    GetTransform().Rotate({0, 0, _degreesPerSecond * FrameTime::UnscaledDelta()});
}

void ImageFlickering::OnUpdate() {
    for (ImageFlickerEntry& entry : _images) {
        entry.Time += FrameTime::Delta();
        if (entry.Time < entry.ToggleTime) continue;
        // Subtracted, not zeroed, to keep the rhythm: 0.52 against 0.5 carries 0.02 over.
        entry.Time -= entry.ToggleTime;
        entry.Image->SetEnabled(!entry.Image->IsEnabled());
    }
}

}  // namespace Brantel::Vovezur
