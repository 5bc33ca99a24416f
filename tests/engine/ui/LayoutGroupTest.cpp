/*
 * Checks where row, column and grid layout groups put their children, and how sizes pass between
 * children and groups. Tests build a group with MakeGroupRect(), add children, run a rebuild and
 * compare rects read through InParent(). With the group's pivot at its lower left, y grows
 * upwards, so the first row or child of a top-aligned group has the largest y. All but the last
 * test force the rebuild directly; that one leaves it to the engine's frame.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Rect;
using engine::RectTransform;

class LayoutGroupTest : public uitest::UiFixture {
protected:
    /// A 400 x 200 group rect with pivot at its lower-left, so child rects read in group-local units.
    RectTransform& MakeGroupRect() {
        RectTransform& group = MakeRect("Group", MakeCanvas().GetTransform(), {400, 200});
        group.SetPivot({0, 0});
        return group;
    }

    // Thirds such as 120.667 appear in the expected rects, so each component gets a small
    // tolerance.
    static void ExpectNear(const Rect& actual, const Rect& expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
        EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
        EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
    }

    // GetRect() is measured from the child's own pivot, so adding the pivot's position in the
    // parent gives the lower-left corner. With a centred pivot at (35, 175), a 50 x 40 child has
    // its minimum at (-25, -20), which gives (10, 155). This holds for children that are neither
    // rotated nor scaled.
    static Rect InParent(const RectTransform& child) {
        const glm::vec2 min = glm::vec2(child.LocalPosition()) + child.GetRect().Min();
        return Rect::FromMinMax(min, min + child.GetRect().Size());
    }
};

// One group setup and the rects due for its three children, in the order they are made. control
// and expand each apply to both width and height.
struct LineCase {
    const char* name;
    bool vertical;
    bool control;
    bool expand;
    engine::TextAnchor alignment;
    std::vector<Rect> expected;
};

TEST_F(LayoutGroupTest, RowsAndColumnsPlaceChildrenByPaddingSpacingAlignmentAndControl) {
    using A = engine::TextAnchor;
    // Children are 50 x 40, 80 x 20 and 30 x 60; padding left 10, right 20, top 5, bottom 15; spacing 4.
    const LineCase cases[] = {
        {"row, upper left",
         false,
         false,
         false,
         A::UpperLeft,
         {{10, 155, 50, 40}, {64, 175, 80, 20}, {148, 135, 30, 60}}},
        {"row, middle centre",
         false,
         false,
         false,
         A::MiddleCenter,
         {{111, 85, 50, 40}, {165, 95, 80, 20}, {249, 75, 30, 60}}},
        // 202 spare units split over three expanded cells; each child sits at its cell's right end.
        {"row, expanded cells, lower right",
         false,
         false,
         true,
         A::LowerRight,
         {{77.333f, 15, 50, 40}, {198.667f, 15, 80, 20}, {350, 15, 30, 60}}},
        {"row, controlled and expanded",
         false,
         true,
         true,
         A::UpperLeft,
         {{10, 15, 120.667f, 180}, {134.667f, 15, 120.667f, 180}, {259.333f, 15, 120.667f, 180}}},
        {"column, upper left",
         true,
         false,
         false,
         A::UpperLeft,
         {{10, 155, 50, 40}, {10, 131, 80, 20}, {10, 67, 30, 60}}},
        {"column, controlled and expanded",
         true,
         true,
         true,
         A::UpperLeft,
         {{10, 137.667f, 370, 57.333f}, {10, 76.333f, 370, 57.333f}, {10, 15, 370, 57.333f}}},
    };
    for (const LineCase& c : cases) {
        // Each case gets a canvas and group of its own, so no settings or children carry over from
        // the case before.
        RectTransform& groupRect = MakeGroupRect();
        // The shared base type lets one block of setters serve both rows and columns.
        engine::HorizontalOrVerticalLayoutGroup* group = nullptr;
        if (c.vertical) {
            group = groupRect.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
        } else {
            group = groupRect.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
        }
        // The order is left, right, top, bottom.
        group->SetPadding({10, 20, 5, 15});
        group->SetSpacing(4);
        group->SetChildAlignment(c.alignment);
        group->SetChildControlWidth(c.control);
        group->SetChildControlHeight(c.control);
        group->SetChildForceExpandWidth(c.expand);
        group->SetChildForceExpandHeight(c.expand);
        // Creation order is sibling order, and the group places children in that order.
        std::vector<RectTransform*> children = {&MakeRect("A", groupRect, {50, 40}),
                                                &MakeRect("B", groupRect, {80, 20}),
                                                &MakeRect("C", groupRect, {30, 60})};
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(groupRect);
        for (std::size_t i = 0; i < children.size(); ++i) {
            ExpectNear(InParent(*children[i]), c.expected[i],
                       std::string(c.name) + ", child " + std::to_string(i));
        }
    }
}

TEST_F(LayoutGroupTest, LayoutElementsGiveMinPreferredAndFlexibleSizes) {
    RectTransform& groupRect = MakeGroupRect();
    auto* group = groupRect.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    group->SetChildControlWidth(true);
    // With forced expansion off, spare width goes just to children that ask for it through a
    // flexible width.
    group->SetChildForceExpandWidth(false);
    RectTransform& fixed = MakeRect("Fixed", groupRect);
    auto* fixedElement = fixed.GetGameObject().AddComponent<engine::LayoutElement>();
    fixedElement->SetPreferredWidth(100);
    RectTransform& flexible = MakeRect("Flexible", groupRect);
    auto* flexibleElement = flexible.GetGameObject().AddComponent<engine::LayoutElement>();
    flexibleElement->SetPreferredWidth(50);
    flexibleElement->SetFlexibleWidth(1);
    RectTransform& ignored = MakeRect("Ignored", groupRect, {10, 10});
    // Neither this child nor the inactive one below may take up room or count towards the group's
    // preferred width.
    ignored.GetGameObject().AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    RectTransform& inactive = MakeRect("Inactive", groupRect, {10, 10});
    inactive.GetGameObject().SetActive(false);

    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(groupRect);
    EXPECT_EQ(InParent(fixed).width, 100);
    EXPECT_EQ(InParent(flexible), (Rect{100, 100, 300, 100})) << "takes the 250 left over beyond its 50";
    // 100 + 50, with nothing from the ignored and inactive children.
    EXPECT_EQ(group->GetLayoutSizes(0).preferred, 150);
    EXPECT_EQ(group->RectChildren().size(), 2u);

    // Squeezed below the preferred total, children shrink towards their minimums together.
    fixedElement->SetMinWidth(50);
    flexibleElement->SetMinWidth(0);
    // The minimums add up to 50 and the preferred widths to 150, so a width of 75 is a quarter of
    // the way between them. The fixed child gets 50 + 0.25 x 50 = 62.5 and the flexible one 0 +
    // 0.25 x 50 = 12.5.
    groupRect.SetSizeDelta({75, 200});
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(groupRect);
    EXPECT_FLOAT_EQ(InParent(fixed).width, 62.5f);
    EXPECT_FLOAT_EQ(InParent(flexible).width, 12.5f);
}

// mins holds the lower-left corner due for each cell, in child order; the size is the same for all
// cells.
struct GridCase {
    const char* name;
    engine::GridLayoutGroup::Constraint constraint;
    engine::GridLayoutGroup::Corner corner;
    engine::GridLayoutGroup::Axis axis;
    std::vector<glm::vec2> mins;
};

TEST_F(LayoutGroupTest, GridFillsCellsFromTheStartCorner) {
    using G = engine::GridLayoutGroup;
    // Cells 100 x 50, spacing 10 x 5, 5 children in a 400 x 200 rect: 3 columns fit.
    const GridCase cases[] = {
        {"flexible, upper left, rows first",
         G::Constraint::Flexible,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         {{0, 150}, {110, 150}, {220, 150}, {0, 95}, {110, 95}}},
        {"two columns",
         G::Constraint::FixedColumnCount,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         {{0, 150}, {110, 150}, {0, 95}, {110, 95}, {0, 40}}},
        {"flexible, lower right, rows first",
         G::Constraint::Flexible,
         G::Corner::LowerRight,
         G::Axis::Horizontal,
         {{220, 95}, {110, 95}, {0, 95}, {220, 150}, {110, 150}}},
        {"flexible, columns first",
         G::Constraint::Flexible,
         G::Corner::UpperLeft,
         G::Axis::Vertical,
         {{0, 150}, {0, 95}, {0, 40}, {110, 150}, {110, 95}}},
    };
    for (const GridCase& c : cases) {
        RectTransform& groupRect = MakeGroupRect();
        auto* grid = groupRect.GetGameObject().AddComponent<engine::GridLayoutGroup>();
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 5});
        grid->SetConstraint(c.constraint);
        // Only the fixed-column case is affected by the count; the flexible cases still get three
        // to a line.
        grid->SetConstraintCount(2);
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        std::vector<RectTransform*> children;
        for (int i = 0; i < 5; ++i) {
            // The children's own 10 x 10 must be replaced by the cell size.
            children.push_back(&MakeRect("Cell", groupRect, {10, 10}));
        }
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(groupRect);
        for (std::size_t i = 0; i < children.size(); ++i) {
            ExpectNear(InParent(*children[i]), {c.mins[i].x, c.mins[i].y, 100, 50},
                       std::string(c.name) + ", cell " + std::to_string(i));
        }
    }
}

TEST_F(LayoutGroupTest, NestedGroupsReportTheirPreferredSizeUpwards) {
    RectTransform& outerRect = MakeGroupRect();
    auto* outer = outerRect.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    // The outer group must control the height to write the row's preferred height into its rect.
    // With expansion left on, the row could be stretched into the group's spare height.
    outer->SetChildControlHeight(true);
    outer->SetChildForceExpandHeight(false);
    RectTransform& rowRect = MakeRect("Row", outerRect);
    auto* row = rowRect.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    // Top 7 and bottom 3, which with the 60 of the tallest child make up the 70 expected below.
    row->SetPadding({0, 0, 7, 3});
    row->SetChildForceExpandHeight(false);
    MakeRect("Tall", rowRect, {20, 60});
    MakeRect("Short", rowRect, {20, 30});
    // One call on the outer group has to settle the nested row as well, since the row's height
    // depends on its own children.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(outerRect);
    EXPECT_EQ(rowRect.GetRect().height, 70) << "tallest child plus vertical padding";
}

TEST_F(LayoutGroupTest, TheUiSystemRebuildsWhenChildrenChange) {
    RectTransform& groupRect = MakeGroupRect();
    auto* group = groupRect.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    RectTransform& first = MakeRect("First", groupRect, {50, 50});
    RectTransform& second = MakeRect("Second", groupRect, {50, 50});
    // No rebuild is forced here: adding the children must be enough for the frame to lay them out.
    m_engine.Step();
    EXPECT_EQ(InParent(second).x, 50);
    first.GetGameObject().SetActive(false);
    m_engine.Step();
    EXPECT_EQ(InParent(second).x, 0) << "the group saw a child leave and the frame's end rebuilt it";
}

} // namespace
