#pragma once

#include "platform/canvas/layout/layout_component.h"

namespace Brantel {

/// Says what its rectangle asks of a group or a fitter. A negative value is no answer.
class LayoutElement final : public LayoutComponent {
public:
    static constexpr float kUnset = -1;

    /// The group leaves the rectangle alone.
    bool IgnoresLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { Assign(_ignoreLayout, ignore); }

    float Min(RectAxis axis) const { return axis == kAxisX ? _minWidth : _minHeight; }
    void SetMin(RectAxis axis, float size) { Assign(axis == kAxisX ? _minWidth : _minHeight, size); }
    float Preferred(RectAxis axis) const { return axis == kAxisX ? _preferredWidth : _preferredHeight; }
    void SetPreferred(RectAxis axis, float size) { Assign(axis == kAxisX ? _preferredWidth : _preferredHeight, size); }
    float Flexible(RectAxis axis) const { return axis == kAxisX ? _flexibleWidth : _flexibleHeight; }
    void SetFlexible(RectAxis axis, float weight) { Assign(axis == kAxisX ? _flexibleWidth : _flexibleHeight, weight); }
    bool Sizes(RectAxis axis) const { return Min(axis) >= 0 || Preferred(axis) >= 0 || Flexible(axis) >= 0; }

    /// Above 0, the rectangle's length along its row or column is this share of what the others leave.
    float Grow() const { return _grow; }
    void SetGrow(float share) { Assign(_grow, share); }

    /// Of several on one object, the highest counts.
    int Priority() const { return _priority; }
    void SetPriority(int priority) { Assign(_priority, priority); }

private:
    DESCRIBED(LayoutElement);

    bool _ignoreLayout = false;
    float _minWidth = kUnset;
    float _minHeight = kUnset;
    float _preferredWidth = kUnset;
    float _preferredHeight = kUnset;
    float _flexibleWidth = kUnset;
    float _flexibleHeight = kUnset;
    float _grow = 0;
    int _priority = 1;
};

}  // namespace Brantel
