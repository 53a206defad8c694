#include "ui/widgets/layout/viewport_catcher.h"

#include <utility>

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/camera.h"
#include "ui/widgets/layout/ui_extensions.h"

namespace Brantel::Vovezur {

DESCRIBE(ViewportCatcher) {
    FIELD(_areaToCatchRect);
    FIELD(_viewPortRect, OptionalReference());
}

void ViewportCatcher::SetRenderElements(Ref<Camera> camera, Listener<bool> onInViewport, Ref<RectTransform> viewport) {
    _renderCamera = camera;
    _onInViewport = std::move(onInViewport);
    if (!_viewPortRect) _viewPortRect = viewport;
}

void ViewportCatcher::OnUpdate() {
    // Also without a camera: the canvas is then an overlay, whose world points are its screen points. Skipped, the
    // areas of every list on an overlay would never report that they left the view.
    const bool isInside = UIExtensions::IsInsideViewport(*_areaToCatchRect, _renderCamera.Get(), _viewPortRect.Get());
    if (isInside == _insideViewport && !_firstUpdate) return;
    _firstUpdate = false;
    _insideViewport = isInside;
    if (_onInViewport) _onInViewport(isInside);
}

}  // namespace Brantel::Vovezur
