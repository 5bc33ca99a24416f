/*
 * Pins down how anchors, pivot, anchored position and size turn into a rect inside the parent, and
 * how that rect reaches the screen. Several tests use a 400 x 200 parent with a centred pivot, so
 * its local space runs from (-200, -100) to (200, 100) with y pointing up. The last two cover
 * children that must follow a parent changed after they were made.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Rect;
using engine::RectTransform;

class RectTransformTest : public uitest::UiFixture {};

struct PlacementCase {
    const char* name;
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 anchoredPosition;
    glm::vec2 sizeDelta;
    /// Expected rect in the parent's local space (parent is 400 x 200, pivot at its centre).
    Rect inParent;
};

// On each axis the size is the anchor span times the parent size plus sizeDelta, and the pivot
// point is the spot between the anchors picked by the pivot, plus anchoredPosition. For the strip
// stretched at the top, the width is 400 + 0, the height 0 + 30 and the pivot point (0, 100 - 5);
// with pivot y 1 the bottom is 95 - 30 = 65.
TEST_F(RectTransformTest, AnchorsPivotPositionAndSizeGiveTheRectInTheParent) {
    const PlacementCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
        {"bottom-left pivot at centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {10, 20},
         {100, 50},
         {10, 20, 100, 50}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {30, 40}, {-195, -95, 30, 40}},
        {"top-right corner, pivot top-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {30, 40},
         {160, 50, 30, 40}},
        {"stretched full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}},
        {"stretched horizontally at top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}, {-200, 65, 400, 30}},
        {"half width from the left", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {-200, -100, 200, 200}},
    };
    RectTransform& parent = MakeRect("Parent", MakeCanvas().GetTransform(), {400, 200});
    for (const PlacementCase& c : cases) {
        RectTransform& child = MakeRect(c.name, parent);
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchoredPosition);
        const Rect rect = child.GetRect();
        // GetRect is relative to the child's own pivot and LocalPosition places that pivot in the
        // parent, so their sum is the corner in parent space.
        const glm::vec2 min = glm::vec2(child.LocalPosition()) + rect.Min();
        EXPECT_EQ(Rect::FromMinMax(min, min + rect.Size()), c.inParent) << c.name;
    }
}

TEST_F(RectTransformTest, OffsetsMoveTheCornersAgainstTheAnchors) {
    RectTransform& parent = MakeRect("Parent", MakeCanvas().GetTransform(), {400, 200});
    RectTransform& child = MakeRect("Child", parent);
    child.SetAnchors({0, 0}, {1, 1});
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    // The size is 400 - 10 - 30 by 200 - 20 - 40. sizeDelta is offset max minus offset min, and
    // with the centred pivot the anchored position is their midpoint: (10 - 30) / 2 and (20 - 40)
    // / 2.
    EXPECT_EQ(child.GetRect().Size(), glm::vec2(360, 140));
    EXPECT_EQ(child.OffsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(child.OffsetMax(), glm::vec2(-30, -40));
    EXPECT_EQ(child.SizeDelta(), glm::vec2(-40, -60));
    EXPECT_EQ(child.AnchoredPosition(), glm::vec2(-10, -10));
}

TEST_F(RectTransformTest, AParentResizeKeepsTheAnchoredPositionAndStretchesChildren) {
    RectTransform& parent = MakeRect("Parent", MakeCanvas().GetTransform(), {400, 200});
    RectTransform& corner = MakeRect("Corner", parent, {20, 20});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetAnchoredPosition({-10, -10});
    RectTransform& fill = MakeRect("Fill", parent);
    fill.SetAnchors({0, 0}, {1, 1});
    fill.SetSizeDelta({0, 0});

    parent.SetSizeDelta({600, 300});
    EXPECT_EQ(corner.AnchoredPosition(), glm::vec2(-10, -10));
    // The parent's top-right corner is now (300, 150) from its pivot, less 10 on both axes. Before
    // the resize the same anchored position meant (190, 90).
    EXPECT_EQ(glm::vec2(corner.LocalPosition()), glm::vec2(290, 140));
    EXPECT_EQ(fill.GetRect().Size(), glm::vec2(600, 300));
}

TEST_F(RectTransformTest, WorldCornersAreScreenPixelsOnACanvas) {
    engine::Canvas& canvas = MakeCanvas();
    m_ui->Rebuild();
    RectTransform& box = MakeRect("Box", canvas.GetTransform(), {100, 50});
    box.SetAnchors({0, 0}, {0, 0});
    box.SetPivot({0, 0});
    box.SetAnchoredPosition({10, 20});
    const auto corners = box.GetWorldCorners();
    // Corners run clockwise from the bottom-left, so for an unrotated rect index 0 is the minimum
    // and index 2 the maximum.
    EXPECT_EQ(corners[0], glm::vec3(10, 20, 0));
    EXPECT_EQ(corners[1], glm::vec3(10, 70, 0));
    EXPECT_EQ(corners[2], glm::vec3(110, 70, 0));
    EXPECT_EQ(corners[3], glm::vec3(110, 20, 0));
    EXPECT_TRUE(box.ContainsScreenPoint({60, 40}));
    EXPECT_FALSE(box.ContainsScreenPoint({120, 40}));
}

TEST_F(RectTransformTest, InsetFromAParentEdgeAnchorsToThatEdge) {
    RectTransform& parent = MakeRect("Parent", MakeCanvas().GetTransform(), {400, 200});
    RectTransform& child = MakeRect("Child", parent);
    // Each call sets one axis and must leave the other alone: the bottom lands at 100 - 10 - 30 =
    // 60 and the left side at -200 + 5 = -195.
    child.SetInsetAndSizeFromParentEdge(engine::RectEdge::Top, 10, 30);
    child.SetInsetAndSizeFromParentEdge(engine::RectEdge::Left, 5, 50);
    const glm::vec2 min = glm::vec2(child.LocalPosition()) + child.GetRect().Min();
    EXPECT_EQ(min, glm::vec2(-195, 60));
    EXPECT_EQ(child.GetRect().Size(), glm::vec2(50, 30));
}

TEST_F(RectTransformTest, ALocalMoveShowsInTheAnchoredPosition) {
    RectTransform& parent = MakeRect("Parent", MakeCanvas().GetTransform(), {400, 200});
    RectTransform& child = MakeRect("Child", parent);
    child.SetAnchors({0, 0}, {0, 0});
    child.SetLocalPosition({-150, -50, 0});
    // Both anchors sit at the parent's corner (-200, -100), and (-150, -50) is (50, 50) away from
    // it.
    EXPECT_EQ(child.AnchoredPosition(), glm::vec2(50, 50));
}

// Scene files make every object first and set fields parents first, so a child meets its parent's
// pivot and size before its own fields; it must still land where its anchors say.
TEST_F(RectTransformTest, AChildMadeBeforeItsParentIsPlacedLandsInTheFinalParentRect) {
    // Each pivot is off centre on at least one axis, so a label placed against a centred plate
    // would miss. With pivot (0.5, 1) the plate spans y from -170 to 0 in its own space, and the
    // label's centre must move to -85 while its anchored position stays 0.
    const glm::vec2 pivots[] = {{0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {1.0f, 0.5f}};
    for (const glm::vec2 pivot : pivots) {
        engine::Transform& canvas = MakeCanvas().GetTransform();
        // MakeRect would size the plate at once; here the label has to exist before the plate gets
        // its anchors, pivot or size.
        engine::GameObject* plate = engine::GameObject::Create<RectTransform>("Plate", &canvas);
        engine::GameObject* label =
            engine::GameObject::Create<RectTransform>("Label", &plate->GetTransform());
        auto& plateRect = static_cast<RectTransform&>(plate->GetTransform());
        plateRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        plateRect.SetPivot(pivot);
        plateRect.SetSizeDelta({760, 170});
        auto& labelRect = static_cast<RectTransform&>(label->GetTransform());
        labelRect.SetAnchors({0, 0}, {1, 1});
        labelRect.SetSizeDelta({0, 0});

        const Rect plateOnScreen = plateRect.ScreenRect();
        const Rect labelOnScreen = labelRect.ScreenRect();
        EXPECT_EQ(labelOnScreen.Min(), plateOnScreen.Min()) << pivot.x << ", " << pivot.y;
        EXPECT_EQ(labelOnScreen.Size(), plateOnScreen.Size()) << pivot.x << ", " << pivot.y;
        EXPECT_EQ(labelRect.AnchoredPosition(), glm::vec2(0.0f)) << pivot.x << ", " << pivot.y;
    }
}

TEST_F(RectTransformTest, AChildOfAPanelMovedUnderAnotherParentIsDrawnInThePanelsNewRect) {
    engine::Transform& canvas = MakeCanvas().GetTransform();
    RectTransform& holder = MakeRect("Holder", canvas, {0, 0});
    RectTransform& layer = MakeRect("Layer", canvas, {400, 200});
    RectTransform& panel = MakeRect("Panel", holder);
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetSizeDelta({0, 0});
    RectTransform& button = MakeRect("Button", panel, {100, 40});
    button.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    button.SetAnchoredPosition({0, 30});
    // Reading the position here settles the button against a panel of size zero, so a placement
    // that went stale would show after the move.
    EXPECT_EQ(glm::vec2(button.LocalPosition()), glm::vec2(0, 30)) << "placed in the empty holder";

    // Nothing asks the panel itself: its button alone must see the panel's new rect.
    panel.GetTransform().SetParent(&layer, false);
    const auto corners = button.GetWorldCorners();
    // In the 400 x 200 layer the panel's bottom centre is (0, -100), so the button's pivot is at y
    // -70 and its lower-left corner at (-50, -90), which is (150, 10) from the layer's corner. The
    // old local position would give (150, 110).
    EXPECT_EQ(glm::vec2(corners[0]) - glm::vec2(layer.GetWorldCorners()[0]), glm::vec2(150, 10));
    EXPECT_EQ(button.AnchoredPosition(), glm::vec2(0, 30));
}

} // namespace
