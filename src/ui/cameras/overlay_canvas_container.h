/*
 * Holds a list of canvases and a tooltip object, and gives out the canvases as an
 * IUiCanvasProvider, the form in which the UI camera controller registers them.
 */
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "ui/cameras/ui_canvas_provider.h"

namespace Brantel::Vovezur {

/// The canvases that are drawn above every view.
class OverlayCanvasContainer : public Component, public IUiCanvasProvider {
public:
    // Refers to the member itself, so the result is valid only while this component lives.
    const std::vector<Ref<Canvas>>& Canvases() override { return _canvases; }
    Ref<SceneObject> TooltipContainer() const { return _tooltipContainer; }

private:
    DESCRIBED(OverlayCanvasContainer);

    std::vector<Ref<Canvas>> _canvases;
    Ref<SceneObject> _tooltipContainer;
};

}  // namespace Brantel::Vovezur
