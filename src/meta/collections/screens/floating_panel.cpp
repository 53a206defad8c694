#include "meta/collections/screens/floating_panel.h"

#include "core/assets/image_loaders.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "ui/widgets/buttons/button_base.h"

namespace Brantel::Vovezur {

DESCRIBE(FloatingPanel) {
    FIELD(_headline, OptionalReference());
    FIELD(_subHeadline, OptionalReference());
    FIELD(_closeButton);
    FIELD(_imageLoader);
}

// The floating panel.

void FloatingPanel::Init(std::string headline, std::string subHeadline, std::string imageId,
                         std::function<void()> onClose) {
    _closeButton->OnClick.RemoveAll(this);
    _closeButton->OnClick.Add(this, &FloatingPanel::HandleCloseSelf);
    _onClose = std::move(onClose);
    UpdateDisplay(headline, subHeadline, imageId);
}

void FloatingPanel::UpdateDisplay(const std::string& headline, const std::string& subHeadline,
                                  const std::string& imageId) {
    const Ref<SceneObject> parent = _imageLoader->GetObject().Parent();
    if (!imageId.empty()) {
        // The frame that a collection without a picture hid comes back: the panel is reused from one collection to
        // the next, and the next one's picture would otherwise load into a frame that stays hidden.
        if (parent) parent->SetActive(true);
        _imageLoader->GetObject().SetActive(true);
        _imageLoader->Request(imageId);
    } else if (parent) {
        parent->SetActive(false);
    }
    UpdateHeadline(headline);
    UpdateSubHeadline(subHeadline);
    GetObject().SetActive(true);
}

void FloatingPanel::UpdateHeadline(const std::string& text) {
    if (_headline) _headline->SetText(text);
}

void FloatingPanel::UpdateSubHeadline(const std::string& text) {
    if (_subHeadline) _subHeadline->SetText(text);
}

void FloatingPanel::HandleCloseSelf() {
    _closeButton->OnClick.RemoveAll(this);
    if (_onClose) _onClose();
}

}  // namespace Brantel::Vovezur
