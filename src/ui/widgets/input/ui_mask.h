#pragma once

#include "platform/base/event.h"
#include "platform/canvas/input/pointer_event.h"
#include "platform/canvas/ui_component.h"

namespace Brantel {
class Image;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// An overlay that highlights something through a hole, with a label above it, and tells where it is tapped.
class UIMask final : public UiComponent, public ITapHandler {
public:
    void SetActive(bool active) { GetObject().SetActive(active); }
    /// Of the hole.
    void SetSize(Vector2 size);
    void SetPosition(Vector3 worldPosition);

    void OnPointerTap(const PointerEvent& event) override;

    Event<> OnClickedInsideMask;
    Event<> OnClickedOutsideMask;

private:
    DESCRIBED(UIMask);

    Ref<Image> _mask;
    Ref<TextLabel> _label;
    float _labelOffset = 300;
};

}  // namespace Brantel::Vovezur
