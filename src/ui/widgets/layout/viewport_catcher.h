#pragma once

#include "platform/base/listener.h"
#include "platform/canvas/ui_component.h"

namespace Brantel {
class Camera;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Watches, each frame, whether a rectangle is within a viewport, and reports it at the first check and whenever it
/// changes. It watches with no callback too: one given later hears only of the changes from then on.
class ViewportCatcher final : public UiComponent {
public:
    /// Starts the watch. The camera is null on an overlay. A viewport that content has set stays; none means the
    /// screen.
    void SetRenderElements(Ref<Camera> camera, Listener<bool> onInViewport, Ref<RectTransform> viewport);

private:
    DESCRIBED(ViewportCatcher);

    void OnUpdate() override;

    Ref<RectTransform> _areaToCatchRect;
    Ref<RectTransform> _viewPortRect;
    Ref<Camera> _renderCamera;
    Listener<bool> _onInViewport;
    bool _firstUpdate = true;
    bool _insideViewport = true;
};

}  // namespace Brantel::Vovezur
