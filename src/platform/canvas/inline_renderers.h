#pragma once

#include "platform/scene/component.h"

namespace Brantel {

/// Has the particles and meshes on and below its object drawn by the canvas, in their place among the graphics, in
/// canvas units. Masks and group alpha do not apply, except that an alpha of 0 hides them.
class InlineRenderers final : public Component {
protected:
    void OnEnabled() override { SetDrawnByCanvas(true); }
    void OnDisabled() override { SetDrawnByCanvas(false); }
    void OnChildrenChanged() override { SetDrawnByCanvas(IsActiveAndEnabled()); }

private:
    void SetDrawnByCanvas(bool byCanvas) const;
};

}  // namespace Brantel
