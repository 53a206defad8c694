/*
 * Turns the rectangle's height into a uniform scale for the target.
 */
#include "ui/widgets/layout/scale_with_height.h"

#include <algorithm>

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(ScaleWithHeight) {
    FIELD(_target);
    FIELD(_referenceHeight);
    FIELD(_minScale);
    FIELD(_maxScale);
}

float ScaleWithHeight::ScaleFor(float height) const {
    if (_referenceHeight <= 0) return _minScale;
    // With reference 100 and limits 1 to 1.5, height 130 gives 1.3 and 200 gives 1.5. The inner
    // max keeps the bounds ordered, as std::clamp requires.
    return std::clamp(height / _referenceHeight, _minScale, std::max(_minScale, _maxScale));
}

void ScaleWithHeight::Apply() {
    if (_target) _target->SetLocalScale(Vector3(ScaleFor(GetRectTransform().Height())));
}

}  // namespace Brantel::Vovezur
