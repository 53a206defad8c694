/*
 * Looks up an element's rectangle and canvas afresh on each call.
 */
#include "platform/canvas/ui_component.h"

#include "platform/base/describe.h"
#include "platform/canvas/canvas.h"
#include "platform/scene/needs_transform.h"

namespace Brantel {

DESCRIBE(UiComponent) {
    ATTRIBUTE(NeedsTransform(TypeOf<RectTransform>()));
}

RectTransform& UiComponent::GetRectTransform() const {
    RectTransform* rect = RectTransform::Of(GetObject());
    // Adding a missing rectangle here lets callers take a reference without a null check.
    return rect != nullptr ? *rect : *GetObject().AddComponent<RectTransform>();
}

Ref<Canvas> UiComponent::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

}  // namespace Brantel
