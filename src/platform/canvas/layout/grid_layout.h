#pragma once

#include "platform/canvas/layout/layout_group.h"

namespace Brantel {

/// Gives its children equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    GridLayout() : LayoutGroup(Alignment::Top) {}

    Vector2 CellSize() const { return _cell; }
    void SetCellSize(Vector2 size) { Assign(_cell, size); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { Assign(_spacing, spacing); }
    /// With 0 the number of columns follows from the fixed rows or, without those, from the width.
    void SetFixedColumns(int columns) { Assign(_columns, columns); }
    void SetFixedRows(int rows) { Assign(_rows, rows); }
    /// The number of cells in a full row; at least 1.
    int ColumnCount();

    float PreferredSize(RectAxis axis) override;
    void Arrange(RectAxis axis) override;

private:
    DESCRIBED(GridLayout);

    float Length(RectAxis axis, int cells) const;
    int CellsAlong(RectAxis axis);

    Vector2 _cell{100};
    Vector2 _spacing{0};
    int _columns = 0;
    int _rows = 0;
    /// A last row that is not full is aligned by itself instead of under the first columns.
    bool _alignLastRow = false;
};

}  // namespace Brantel
