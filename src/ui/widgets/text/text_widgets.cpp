/*
 * Two helpers for labels: one turns a tap into an event for the link under it, the other copies a
 * second label's text onto the label of its own object.
 */
#include "ui/widgets/text/text_widgets.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/camera.h"

namespace Brantel::Vovezur {

DESCRIBE(RichTextClickLink) {
    FIELD(_textComponent, OptionalReference());
}

DESCRIBE(CopyTextWidget) {
    FIELD(_referenceText, OptionalReference());
    FIELD(_dynamic);
}

void RichTextClickLink::OnPointerTap(const PointerEvent& event) {
    if (!_textComponent) _textComponent = GetComponent<TextLabel>();
    if (const auto link = _textComponent->LinkAt(event.Position, event.PressCamera.Get())) {
        OnLinkClicked(link->Id, link->Index);
    }
}

void CopyTextWidget::OnStart() {
    _myText = GetComponent<TextLabel>();
    // With no source there is nothing to copy, so the component turns itself off.
    if (!_referenceText) return SetEnabled(false);
    if (_myText->Text() != _referenceText->Text()) _myText->SetText(_referenceText->Text());
}

void CopyTextWidget::OnLateUpdate() {
    // The texts are compared first, so that an unchanged one is not set again in every frame.
    if (_dynamic && _referenceText && _myText->Text() != _referenceText->Text())
        _myText->SetText(_referenceText->Text());
}

}  // namespace Brantel::Vovezur
