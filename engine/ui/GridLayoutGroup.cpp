/*
 * Arranges children in a grid of equal cells and reports the size that grid needs.
 * CalculateLayoutInput works out column and row counts per axis, and SetLayout then places the
 * children. The horizontal pass has to come first on both sides: it collects the children, and the
 * flexible row count depends on the width the group has by then. Setters mark the layout dirty
 * instead of moving anything themselves.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

static const auto s_gridGroupType = TypeRegistration<GridLayoutGroup>("GridLayoutGroup")
                                        .FullName("Engine.GridLayoutGroup")
                                        .Base<LayoutGroup>();

namespace {

// Division rounded up, for the lines needed to hold all cells: 7 cells at 3 per line give 9 / 3 =
// 3.
int CeilDiv(int count, int per) {
    return per > 0 ? (count + per - 1) / per : count;
}

} // namespace

void GridLayoutGroup::SetCellSize(glm::vec2 size) {
    m_cellSize = size;
    MarkDirty();
}

void GridLayoutGroup::SetSpacing(glm::vec2 spacing) {
    m_spacing = spacing;
    MarkDirty();
}

void GridLayoutGroup::SetStartCorner(Corner corner) {
    m_startCorner = corner;
    MarkDirty();
}

void GridLayoutGroup::SetStartAxis(Axis axis) {
    m_startAxis = axis;
    MarkDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
    m_constraint = constraint;
    MarkDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    // The count is used as a divisor for the other direction, so it is kept at 1 or more.
    m_constraintCount = std::max(1, count);
    MarkDirty();
}

int GridLayoutGroup::CellsThatFit(int axis, float size) const {
    const float step = m_cellSize[axis] + m_spacing[axis];
    if (step <= 0.0f) {
        return INT_MAX;
    }
    // One spacing is added because n cells have only n - 1 gaps. Cells of 100 with spacing 10 in
    // an unpadded 320 give 330 / 110 = 3. The small extra term keeps an exact fit from being
    // floored to one cell fewer by float rounding.
    return std::max(
        1, static_cast<int>(std::floor((size - Padding().Along(axis) + m_spacing[axis] + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    if (axis == 0) {
        CollectRectChildren();
    }
    const int count = static_cast<int>(RectChildren().size());
    int minCells = 1;
    int preferredCells = 1;
    const bool columnsFixed = m_constraint == Constraint::FixedColumnCount;
    const bool rowsFixed = m_constraint == Constraint::FixedRowCount;
    if (axis == 0) {
        if (columnsFixed) {
            minCells = preferredCells = m_constraintCount;
        } else if (rowsFixed) {
            minCells = preferredCells = CeilDiv(count, m_constraintCount);
        } else {
            // Aims for a roughly square grid: 7 children prefer 3 columns, while the minimum stays
            // at one column.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
    } else {
        if (columnsFixed) {
            minCells = CeilDiv(count, m_constraintCount);
        } else if (rowsFixed) {
            minCells = m_constraintCount;
        } else {
            minCells = CeilDiv(count, CellsThatFit(0, OwnRect().GetRect().width));
        }
        preferredCells = minCells;
    }
    const float step = m_cellSize[axis] + m_spacing[axis];
    const float padding = Padding().Along(axis);
    // The step counts a gap after each cell, so the last one is taken off: 3 cells of 100 with
    // spacing 10 need 330 - 10 = 320, plus padding.
    SetLayoutInputForAxis(padding + step * minCells - m_spacing[axis],
                          padding + step * preferredCells - m_spacing[axis], -1.0f, axis);
}

void GridLayoutGroup::SetLayout(int axis) {
    const std::vector<RectTransform*>& children = RectChildren();
    if (axis == 0) {
        // Widths first, so children that size their content by width see the cell width.
        for (RectTransform* child : children) {
            SetChildAlongAxis(*child, 0, 0.0f, m_cellSize.x);
        }
        // Positions wait for the vertical pass, which sets both axes once the group's width and
        // height are known.
        return;
    }
    const int count = static_cast<int>(children.size());
    const Rect rect = OwnRect().GetRect();
    int cellsX = CellsThatFit(0, rect.width);
    int cellsY = CellsThatFit(1, rect.height);
    if (m_constraint == Constraint::FixedColumnCount) {
        cellsX = m_constraintCount;
        cellsY = CeilDiv(count, cellsX);
    } else if (m_constraint == Constraint::FixedRowCount) {
        cellsY = m_constraintCount;
        cellsX = CeilDiv(count, cellsY);
    }
    const bool rowsFirst = m_startAxis == Axis::Horizontal;
    // Cells per line run along the start axis: columns when rows fill first, rows when columns
    // fill first.
    const int perLine = std::max(1, rowsFirst ? cellsX : cellsY);
    const int lines = std::max(1, CeilDiv(count, perLine));
    // Along the fill direction the used cells are capped at the child count, so alignment works on
    // the occupied block: 2 children in a row with room for 5 count as 2 columns wide.
    const int usedX =
        rowsFirst ? std::clamp(cellsX, 1, std::max(1, count)) : std::min(std::max(1, cellsX), lines);
    const int usedY =
        rowsFirst ? std::min(std::max(1, cellsY), lines) : std::clamp(cellsY, 1, std::max(1, count));
    const glm::vec2 required(usedX * m_cellSize.x + (usedX - 1) * m_spacing.x,
                             usedY * m_cellSize.y + (usedY - 1) * m_spacing.y);
    const glm::vec2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    const int corner = static_cast<int>(m_startCorner);
    for (int i = 0; i < count; ++i) {
        int column = rowsFirst ? i % perLine : i / perLine;
        int row = rowsFirst ? i / perLine : i % perLine;
        // The tests rely on the enum's values: odd corners are on the right and mirror the
        // columns, and values from 2 up are at the bottom and mirror the rows. In a 3 by 3 grid
        // filled by rows from LowerRight, child 3 starts at column 0, row 1 and ends at column 2,
        // row 1.
        if (corner % 2 == 1) {
            column = usedX - 1 - column;
        }
        if (corner / 2 == 1) {
            row = usedY - 1 - row;
        }
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (m_cellSize.x + m_spacing.x) * column, m_cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (m_cellSize.y + m_spacing.y) * row, m_cellSize.y);
    }
}

} // namespace engine
