#pragma once

#include "platform/canvas/layout/layout.h"
#include "platform/canvas/ui_component.h"

namespace Brantel {

/// A component that has a say in layout, so that any change to it queues a rebuild.
class LayoutComponent : public UiComponent {
protected:
    void MarkLayoutDirty() { Layout::MarkDirty(GetRectTransform()); }

    template <class T>
    void Assign(T& field, T value) {
        if (AssignIfDifferent(field, value)) MarkLayoutDirty();
    }

    void OnEnabled() override { MarkLayoutDirty(); }
    void OnDisabled() override { MarkLayoutDirty(); }

private:
    DESCRIBED(LayoutComponent);
};

}  // namespace Brantel
