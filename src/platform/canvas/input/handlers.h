#pragma once

#include "platform/base/diagnostics.h"
#include "platform/canvas/ui_component.h"

namespace Brantel {

/// The nearest object at or above `object` that has an enabled `Handler`, or null.
template <class Handler>
SceneObject* FindHandlerAbove(SceneObject* object) {
    while (object != nullptr && FindEnabled<Handler>(*object) == nullptr) {
        object = object->ParentPointer();
    }
    return object;
}

/// Calls `method` on each enabled `Handler` of an active object. An exception from one is logged.
template <class Handler, class Parameter, class Argument>
void SendToHandlers(const Ref<SceneObject>& object, void (Handler::*method)(Parameter), const Argument& argument) {
    for (size_t i = 0; object && i < object->ComponentSpan().size(); ++i) {
        Component& component = *object->ComponentSpan()[i];
        auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
        if (handler != nullptr) Diagnostics::Guard([&] { (handler->*method)(argument); });
    }
}

}  // namespace Brantel
