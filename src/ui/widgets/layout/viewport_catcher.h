#pragma once

#include <optional>

#include "platform/base/listener.h"
#include "platform/canvas/ui_component.h"

namespace Brantel {
class Camera;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Reports whether a rectangle is within a viewport: once at first, and then whenever that changes.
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
    std::optional<bool> _insideViewport;
};

}  // namespace Brantel::Vovezur
