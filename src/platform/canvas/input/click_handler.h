#pragma once

#include "platform/canvas/input/pointer_event.h"
#include "platform/canvas/ui_component.h"
#include "platform/scene/callback_list.h"

namespace Brantel {

/// Reports taps on its rectangle and on what lies below its object, with no look or sound of its own.
class ClickHandler final : public UiComponent, public ITapHandler {
public:
    void OnPointerTap(const PointerEvent& /*event*/) override { OnClick(); }

    CallbackList<> OnClick;
};

}  // namespace Brantel
