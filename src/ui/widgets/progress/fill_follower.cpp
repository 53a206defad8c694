#include "ui/widgets/progress/fill_follower.h"

#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"

namespace Brantel::Vovezur {

DESCRIBE(FillFollower) {
    FIELD(_fillImage);
    FIELD(_fillTip);
}

void FillFollower::OnCreated() {
    const Log& log = AppLegacyLoggers::Instance().UI;
    if (const std::string fault = FindFault(); !fault.empty()) {
        log.Error(fault + "\nFillFollower script will be disabled.");
        SetEnabled(false);
    } else if (_fillTip->GetObject().ChildCount() == 0) {
        log.Warning(
            "It seems like your fillTip has no children objects. It's recommended to use the (empty gameObject) "
            "fillTip as root for your effect(s) rather than referencing your effect as the tip directly.");
    }
}

std::string FillFollower::FindFault() const {
    if (!_fillImage) {
        return "No reference found to fillImage. A reference to a fillImage must be provided in order to follow it's "
               "fill.";
    }
    if (!_fillTip) {
        return "No reference found to fillTip. A reference to an object must be provided in order for it to follow the "
               "fill of the fillImage.";
    }
    if (_fillTip->GetObject().ParentPointer() != &_fillImage->GetObject()) {
        return fmt::format("The fillTip object '{}' must be parented under the fillImage object '{}'.",
                           _fillTip->ObjectName(), _fillImage->ObjectName());
    }
    if (_fillImage->Type() != ImageType::Filled && _fillImage->Type() != ImageType::SlicedFilled) {
        return fmt::format("The Image Type '{}' is not supported. Image Type must be 'Filled'.",
                           EnumName(_fillImage->Type()));
    }
    if (_fillImage->GetFillMethod() == FillMethod::Radial) {
        return "The fillMethod 'Radial' on the referenced fillImage is not currently supported. Only Vertical and "
               "Horizontal fills is supported at the moment.";
    }
    return {};
}

void FillFollower::OnLateUpdate() {
    const FillMethod method = _fillImage->GetFillMethod();
    if (method != FillMethod::Horizontal && method != FillMethod::Vertical) {
        AppLegacyLoggers::Instance().UI.Error(
            "The FillImage referenced in FillFollower has it's Image Fill Method set to something different than "
            "Horizonal or Vertical. Only Horizontal and Vertical is supported.");
        return _fillTip->SetLocalPosition(Vector3(0));
    }
    const bool isVertical = method == FillMethod::Vertical;
    // Every origin has its place: an image fills from the start of its axis unless its origin is the far end, and a
    // tip put in the middle for an origin of the other axis would stand apart from the fill it follows.
    const bool isReversed = _fillImage->GetFillOrigin() == (isVertical ? FillOrigin::Top : FillOrigin::Right);
    const RectAxis axis = isVertical ? kAxisY : kAxisX;
    // Measured from the image's middle rather than from its pivot: for an image pivoted at an edge, a tip placed from
    // the pivot would stand half the image's length away from the end of the fill.
    const Rect area = _fillImage->GetRectTransform().LocalRect();
    Vector2 tip = area.Center();
    tip[axis] += (_fillImage->FillAmount() - 0.5f) * area.Size()[axis] * (isReversed ? -1 : 1);
    _fillTip->SetLocalPosition(Vector3(tip, 0));
}

}  // namespace Brantel::Vovezur
