/*
 * Places and sizes the mask image, carries an optional label along with it, and raises one of two
 * events by whether a tap falls inside the image's rectangle.
 */
#include "ui/widgets/input/ui_mask.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/camera.h"

namespace Brantel::Vovezur {

DESCRIBE(UIMask) {
    FIELD(_mask);
    FIELD(_label, OptionalReference());
    FIELD(_labelOffset);
}

void UIMask::SetSize(Vector2 size) {
    _mask->GetRectTransform().SetSize(size);
}

void UIMask::SetPosition(Vector3 worldPosition) {
    _mask->GetTransform().SetPosition(worldPosition);
    if (!_label) return;
    Transform& label = _label->GetTransform();
    label.SetPosition(worldPosition);
    // Added after the world position, which would overwrite it, and in the parent's local units:
    // an offset of 300 puts the label 300 of them above.
    label.SetLocalPosition(label.LocalPosition() + Math::kUp * _labelOffset);
}

void UIMask::OnPointerTap(const PointerEvent& event) {
    const bool isInside = _mask->GetRectTransform().ContainsScreenPoint(event.Position, event.PressCamera.Get());
    (isInside ? OnClickedInsideMask : OnClickedOutsideMask)();
}

}  // namespace Brantel::Vovezur
