#pragma once

#include <utility>

#include "platform/canvas/rect_transform.h"
#include "platform/scene/component.h"

namespace Brantel {

class Canvas;

// Canvases and rectangles are in place before any other created hook runs.
inline constexpr int kCanvasExecutionOrder = -30001;
inline constexpr int kRectExecutionOrder = -30000;

/// A component of an interface element, which therefore has a rectangle.
class UiComponent : public Component {
public:
    /// An object that has a plain transform gets a rectangle in its place.
    RectTransform& GetRectTransform() const;
    /// The nearest canvas at or above this object, or null.
    Ref<Canvas> GetCanvas() const;

protected:
    /// The rectangle's size or pivot has changed. Only after `OnCreated`; while inactive, held until activation.
    virtual void OnRectResized() {}

private:
    friend class RectTransform;
};

/// The object's first enabled component of that class or interface, whether or not the object is active; or null.
template <class T>
T* FindEnabled(const SceneObject& object) {
    for (const auto& component : object.ComponentSpan()) {
        T* match = component->IsEnabled() ? dynamic_cast<T*>(component.get()) : nullptr;
        if (match != nullptr) return match;
    }
    return nullptr;
}

/// Assigns, and tells whether that changed anything.
template <class T>
bool AssignIfDifferent(T& field, T value) {
    if (field == value) return false;
    field = std::move(value);
    return true;
}

}  // namespace Brantel
