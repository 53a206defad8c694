#pragma once

#include <vector>

#include "platform/canvas/layout/layout_group.h"

namespace Brantel {

/// Lines up its children. Each gets its preferred length; when room is short they shrink towards their minimum, and
/// spare room goes to the flexible ones. See `Layout::Measure` for what a child asks.
class LinearLayout : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Assign(_spacing, spacing); }
    /// The last child comes first.
    void SetReversed(bool reversed) { Assign(_reversed, reversed); }

    float PreferredSize(RectAxis axis) override;
    void Arrange(RectAxis axis) override;

protected:
    LinearLayout(RectAxis direction, Alignment alignment) : LayoutGroup(alignment), _direction(direction) {}

private:
    DESCRIBED(LinearLayout);

    struct Slot {
        RectTransform* rect;
        LayoutSize size;
    };

    /// Fills `slots`, and returns their sum with the spacing.
    LayoutSize MeasureAlong(std::vector<Slot>& slots, bool sharing);
    void ArrangeAlong(std::vector<Slot>& slots);
    void ArrangeAcross(std::vector<Slot>& slots, RectAxis axis);

    RectAxis _direction;
    float _spacing = 0;
    bool _reversed = false;
    std::vector<Slot> _spareSlots;
};

/// From left to right.
class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(kAxisX, Alignment::Center) {}
};

/// From top to bottom.
class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(kAxisY, Alignment::Top) {}
};

}  // namespace Brantel
