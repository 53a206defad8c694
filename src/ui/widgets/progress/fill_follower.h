#pragma once

#include <string>

#include "platform/canvas/ui_component.h"

namespace Brantel {
class Image;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Keeps a child of a filled image at the moving end of the fill. It disables itself when it is set up wrongly.
class FillFollower final : public UiComponent {
protected:
    void OnCreated() override;

private:
    DESCRIBED(FillFollower);

    void OnLateUpdate() override;
    /// Empty when all is well.
    std::string FindFault() const;

    Ref<Image> _fillImage;
    Ref<RectTransform> _fillTip;
};

}  // namespace Brantel::Vovezur
