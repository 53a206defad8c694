#pragma once

#include "ui/cameras/ui_canvas_provider.h"
#include "ui/navigation/view_config.h"

namespace Brantel::Vovezur {

/// What the slice manager needs of the bar that views share. The implementation is a component.
class ITopBar : public IUiCanvasProvider {
public:
    virtual void Show(TopBarElementsVisibility elements) = 0;
    virtual void Hide() = 0;
    /// Gives the bar's cameras their depths from `depth` up, and returns how many they are.
    virtual int SetRenderingDepth(int depth) = 0;

protected:
    ~ITopBar() = default;
};

}  // namespace Brantel::Vovezur
