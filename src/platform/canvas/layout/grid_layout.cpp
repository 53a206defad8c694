/*
 * Lays children out in equal cells, filling rows from the top left. The column count is the base
 * for everything else: rows, preferred size and offsets are derived from it, and it may itself
 * depend on the current width, so the X pass has to come before the Y pass.
 */
#include "platform/canvas/layout/grid_layout.h"

#include <algorithm>

#include "platform/base/describe.h"

namespace Brantel {
namespace {

// Keeps a cell that fits exactly from being lost to rounding.
constexpr float kFitTolerance = 0.01f;

int DivideRoundingUp(int count, int divisor) {
    return count / divisor + (count % divisor != 0 ? 1 : 0);
}

}  // namespace

DESCRIBE(GridLayout) {
    FIELD(_cell);
    FIELD(_spacing);
    FIELD(_columns);
    FIELD(_rows);
    FIELD(_alignLastRow);
}

int GridLayout::ColumnCount() {
    if (_columns > 0) return _columns;
    if (_rows > 0) return std::max(1, DivideRoundingUp(static_cast<int>(Members().size()), _rows));
    // The last column needs no gap after it, hence the extra spacing: room 320, cell 100 and
    // spacing 10 give 330.01 / 110, so 3 columns. The outer `max` keeps later divisions by the
    // column count valid.
    return std::max(1, Math::FloorToInt((Room(kAxisX) + _spacing.x + kFitTolerance) / (_cell.x + _spacing.x)));
}

float GridLayout::PreferredSize(RectAxis axis) {
    return Length(axis, CellsAlong(axis)) + PaddingAlong(axis);
}

void GridLayout::Arrange(RectAxis axis) {
    const int columns = ColumnCount();
    const int cells = CellsAlong(axis);
    const std::vector<RectTransform*>& members = Members();
    for (int index = 0; index < static_cast<int>(members.size()); ++index) {
        const int column = index % columns;
        // With 7 members in 3 columns, index 6 starts the last row and finds 1 left, so that row
        // is aligned as one cell wide.
        const int leftFromRowStart = static_cast<int>(members.size()) - (index - column);
        const int aligned = axis == kAxisX && _alignLastRow ? std::min(cells, leftFromRowStart) : cells;
        const auto place = static_cast<float>(axis == kAxisX ? column : index / columns);
        const float offset = AlignedOffset(axis, Length(axis, aligned)) + place * (_cell[axis] + _spacing[axis]);
        Place(*members[index], axis, offset, _cell[axis]);
    }
}

float GridLayout::Length(RectAxis axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (_cell[axis] + _spacing[axis]) - _spacing[axis] : 0;
}

int GridLayout::CellsAlong(RectAxis axis) {
    const int columns = ColumnCount();
    return axis == kAxisX ? columns : DivideRoundingUp(static_cast<int>(Members().size()), columns);
}

}  // namespace Brantel
