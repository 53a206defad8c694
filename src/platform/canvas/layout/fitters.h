#pragma once

#include "platform/canvas/layout/layout_component.h"

namespace Brantel {

/// Gives its rectangle the preferred size of its content. The rectangle grows away from its pivot.
class SizeFitter final : public LayoutComponent {
public:
    bool Fits(RectAxis axis) const { return axis == kAxisX ? _width : _height; }
    void SetFits(RectAxis axis, bool fits) { Assign(axis == kAxisX ? _width : _height, fits); }

    /// For `Layout`.
    void Fit(RectAxis axis);

private:
    DESCRIBED(SizeFitter);

    bool _width = false;
    bool _height = false;
};

enum class AspectMode { HeightFromWidth, WidthFromHeight, FitParent, CoverParent };

/// Keeps its rectangle at a ratio of width to height.
class AspectFitter final : public LayoutComponent {
public:
    AspectMode Mode() const { return _mode; }
    void SetMode(AspectMode mode) { Assign(_mode, mode); }
    float Ratio() const { return _ratio; }
    /// Anything but a positive finite ratio leaves the rectangle alone.
    void SetRatio(float ratio) { Assign(_ratio, ratio); }

    /// For `Layout`.
    bool Decides(RectAxis axis) const;
    void Fit(RectAxis axis);

private:
    DESCRIBED(AspectFitter);

    void OnLateUpdate() override;

    AspectMode _mode = AspectMode::FitParent;
    float _ratio = 1;
    Vector2 _knownParentSize{0};
};

}  // namespace Brantel
