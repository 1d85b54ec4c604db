/*
 * Measures and places children in equal cells, one axis at a time. CalculateLayoutInput turns the
 * child count into columns, then rows; SetLayout writes the cell sizes on axis 0 and the positions
 * on axis 1. The flexible row count reads the rectangle's current width, so the horizontal layout
 * has to be applied before the vertical measure.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// Rounds up for a non-negative a: 7 children in rows of 3 give (7 + 3 - 1) / 3 = 3 rows, and no
// children give 0.
int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    const int count = static_cast<int>(RectChildren().size());
    // A count of zero or less is read as 1.
    const int fixed = std::max(1, constraintCount);
    if (axis == 0) {
        int minColumns = 1;
        int preferredColumns = 1;
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = fixed;
        } else if (constraint == Constraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(count, fixed);
        } else {
            // Prefers a roughly square grid: 7 children have a root of about 2.65, so 3 columns.
            // The minimum stays at one column.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
        // Each column brings one spacing, one more than there are gaps, so one is taken off: 3
        // columns of 100 with spacing 10 give 330 - 10 = 320 plus padding.
        SetLayoutInputForAxis(
            padding.Horizontal() + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
            padding.Horizontal() + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, 0, 0);
        return;
    }
    int minRows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, fixed);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = fixed;
    } else {
        const float width = Rect().GetRect().width;
        // The added spacing makes up for the last cell having no gap after it, and 0.001 keeps a
        // rounding error from losing a column that fits exactly: an inner width of 320 with cells
        // of 100 and spacing 10 gives 330.001 / 110, so 3.
        const int perRow = std::max(1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) /
                                                                   (cellSize.x + spacing.x))));
        minRows = CeilDiv(count, perRow);
    }
    const float height = padding.Vertical() + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(height, height, 0, 1);
}

void GridLayoutGroup::SetLayout(int axis) {
    // Cells are sized on the horizontal pass and placed on the vertical one, when both sizes are known.
    const std::vector<RectTransform*> children = RectChildren();
    if (axis == 0) {
        for (RectTransform* child : children) {
            SetChildAlongAxis(*child, 0, 0, cellSize.x);
            SetChildAlongAxis(*child, 1, 0, cellSize.y);
        }
        return;
    }
    const int count = static_cast<int>(children.size());
    // The clamps below need an upper bound of at least 1, which an empty grid would not give.
    if (count == 0) return;
    const engine::Rect r = Rect().GetRect();
    int cellsX = 1;
    int cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = std::max(1, constraintCount);
        cellsY = CeilDiv(count, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = std::max(1, constraintCount);
        cellsX = CeilDiv(count, cellsY);
    } else {
        auto fit = [](float available, float cell, float gap) {
            if (cell + gap <= 0) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((available + gap + 0.001f) / (cell + gap))));
        };
        cellsX = fit(r.width - padding.Horizontal(), cellSize.x, spacing.x);
        cellsY = fit(r.height - padding.Vertical(), cellSize.y, spacing.y);
    }
    // The corner's low bit means right and its high bit means lower: LowerLeft is 2, giving
    // cornerX 0 and cornerY 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    if (startAxis == GridAxis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, count);
        // Shrinks the block to the cells in use, so that alignment and mirroring ignore empty
        // rows: 7 children with room for 4 by 5 cells use 4 by 2.
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    const Vector2 required(static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                           static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x = startAxis == GridAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == GridAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors the index inside the used block: with 4 columns, the first child goes to column
        // 3.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0,
                          start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1,
                          start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

// A setting the layout reads has to be in this list, or a change to it goes unnoticed here.
bool GridLayoutGroup::ValuesChanged() {
    return seen_.Changed(padding, childAlignment, cellSize, spacing, startCorner, startAxis, constraint,
                         constraintCount);
}

}  // namespace engine
