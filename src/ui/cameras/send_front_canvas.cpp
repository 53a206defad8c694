/*
 * Waits two frame ends after the start, then moves a list of elements under another canvas root;
 * the same list can be switched on or off as one.
 */
#include "ui/cameras/send_front_canvas.h"

#include "platform/base/describe.h"
#include "platform/canvas/canvas.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

DESCRIBE(SendFrontCanvas) {
    FIELD(_frontCanvasRoot);
    FIELD(_frontElements);
    METHOD(SetFrontCanvasActive);
}

void SendFrontCanvas::SetFrontCanvasActive(bool active) {
    for (const Ref<SceneObject>& element : _frontElements) {
        if (element) element->SetActive(active);
    }
}

void SendFrontCanvas::SetFrontElements(Ref<SceneObject> frontCanvasRoot, std::vector<Ref<SceneObject>> frontElements) {
    _frontCanvasRoot = std::move(frontCanvasRoot);
    _frontElements = std::move(frontElements);
}

Routine SendFrontCanvas::MoveToFront() {
    co_await Wait::EndOfFrame();
    co_await Wait::EndOfFrame();
    // Moving them under no root would take them out of every canvas, where nothing draws them.
    if (!_frontCanvasRoot) co_return;
    // Brings the canvases up to date first, because the move keeps each element's world pose, and
    // a pose still awaiting layout would be carried over.
    Canvas::UpdateAll();
    for (const Ref<SceneObject>& element : _frontElements) {
        if (!element) continue;
        element->SetParent(_frontCanvasRoot, Keep::WorldPose);
        // Keeping the world pose can leave a local scale that makes up for the difference between
        // the two parents; one lets the new root's scale apply.
        element->GetTransform().SetLocalScale(Math::kOne);
    }
}

}  // namespace Brantel::Vovezur
