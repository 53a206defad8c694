#pragma once

#include "platform/canvas/ui_component.h"

namespace Brantel {

/// Fades its object and all below it, and can make them transparent to pointers. Nested groups multiply.
class CanvasGroup final : public UiComponent {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Math::Clamp01(alpha); }

    /// When false, pointers pass through to whatever lies behind. Alpha has no say in this.
    bool TakesHits() const { return _takesHits; }
    void SetTakesHits(bool takesHits) { _takesHits = takesHits; }

private:
    DESCRIBED(CanvasGroup);

    float _alpha = 1;
    bool _takesHits = true;
};

}  // namespace Brantel
