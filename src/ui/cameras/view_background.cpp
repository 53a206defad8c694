#include "ui/cameras/view_background.h"

#include "platform/base/describe.h"
#include "platform/canvas/canvas.h"
#include "platform/render/camera.h"
#include "ui/navigation/view_config.h"

namespace Brantel::Vovezur {

DESCRIBE(BaseViewBackground) {
    FIELD(_cameras);
    FIELD(_canvases);
    FIELD(_root);
}

DESCRIBE(ViewBackgroundController) {
    FIELD(_popupBackground);
}

void BaseViewBackground::ShowAtDepth(int depth) {
    for (const Ref<Camera>& camera : _cameras) {
        camera->SetDepth(static_cast<float>(depth++));
    }
    _root->SetActive(true);
}

bool ViewBackgroundController::PrepareBackgroundForView(const ViewConfig& view) {
    const bool isPopup = view.Occlusion() == ViewOcclusion::Popup;
    SetBackground(isPopup ? _popupBackground : nullptr);
    return isPopup;
}

int ViewBackgroundController::UpdateBackgroundDepth(int depth) {
    if (!_displayedBackground) return 0;
    _displayedBackground->ShowAtDepth(depth);
    return _displayedBackground->CameraCount();
}

void ViewBackgroundController::SetBackground(Ref<BaseViewBackground> background) {
    // One that stays is left on: hidden and shown again within one layout, its dim would fade in afresh from clear, and
    // flash each time a view opened or closed over a popup.
    if (_displayedBackground && _displayedBackground != background) _displayedBackground->Hide();
    _displayedBackground = background;
}

}  // namespace Brantel::Vovezur
