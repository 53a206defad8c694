#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/canvas/input/pointer_event.h"
#include "platform/canvas/ui_component.h"

namespace Brantel {
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Reports taps on the links in a label.
class RichTextClickLink final : public UiComponent, public ITapHandler {
public:
    void OnPointerTap(const PointerEvent& event) override;

    /// With the link's id, and its place among the text's links.
    Event<std::string, int> OnLinkClicked;

private:
    DESCRIBED(RichTextClickLink);

    /// Its own label where none is given.
    Ref<TextLabel> _textComponent;
};

/// Makes the label on its object say what another says: once at the start, or all the time.
class CopyTextWidget final : public Component {
protected:
    void OnStart() override;

private:
    DESCRIBED(CopyTextWidget);

    void OnLateUpdate() override;

    Ref<TextLabel> _referenceText;
    bool _dynamic = false;
    Ref<TextLabel> _myText;
};

}  // namespace Brantel::Vovezur
