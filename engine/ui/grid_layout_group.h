/*
 * Declares the grid layout group, whose public settings are plain fields that ValuesChanged
 * compares with the values last seen.
 */
#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

// Places its children in cells of one size, filling rows (or columns) from a corner.
class GridLayoutGroup final : public LayoutGroup {
public:
    // SetLayout splits these numbers with % 2 and / 2, so they must not be renumbered.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class GridAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    explicit GridLayoutGroup(GameObject& owner) : LayoutGroup(owner) {}

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    // Columns or rows, depending on constraint; Flexible does not read it.
    int constraintCount = 2;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;
    bool ValuesChanged() override;

private:
    // The types follow the argument order in ValuesChanged.
    LastValues<RectOffset, TextAnchor, Vector2, Vector2, Corner, GridAxis, Constraint, int> seen_;
};

}  // namespace engine
