#pragma once

#include "platform/canvas/ui_component.h"

namespace Brantel::Vovezur {

/// Keeps its rectangle as wide or as high as another.
class CopyRect final : public UiComponent {
private:
    DESCRIBED(CopyRect);

    void OnUpdate() override;

    Ref<RectTransform> _sourceRect;
    bool _copyWidth = false;
    bool _copyHeight = false;
};

}  // namespace Brantel::Vovezur
