#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Places children in cells of one size, filling rows (or columns) from a start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    /// The corner the first cell sits in.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    /// The direction cells fill first.
    enum class Axis { Horizontal = 0, Vertical = 1 };
    /// What limits the number of columns or rows.
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    glm::vec2 CellSize() const { return m_cellSize; }
    void SetCellSize(glm::vec2 size);
    glm::vec2 Spacing() const { return m_spacing; }
    void SetSpacing(glm::vec2 spacing);
    Corner StartCorner() const { return m_startCorner; }
    void SetStartCorner(Corner corner);
    Axis StartAxis() const { return m_startAxis; }
    void SetStartAxis(Axis axis);
    Constraint GetConstraint() const { return m_constraint; }
    void SetConstraint(Constraint constraint);
    int ConstraintCount() const { return m_constraintCount; }
    /// At least 1.
    void SetConstraintCount(int count);

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

private:
    /// Cells that fit along an axis of the given size (at least 1).
    int CellsThatFit(int axis, float size) const;

    glm::vec2 m_cellSize{100.0f};
    glm::vec2 m_spacing{0.0f};
    Corner m_startCorner = Corner::UpperLeft;
    Axis m_startAxis = Axis::Horizontal;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

} // namespace engine
