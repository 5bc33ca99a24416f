/*
 * Checks the layout helpers with worked numbers: children spread along a curve, a pivot change
 * that leaves the rect in place, safe-area offsets, an alpha fade and a label bound to a reactive
 * value. Rect builds rects of a known size, and the geometry tests call the helpers directly and
 * read the result without stepping a frame. Only the fade needs the engine to run, because it
 * advances with time.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/layout/CanvasGroupTween.h"
#include "ui/layout/RectTransformExt.h"
#include "ui/layout/UIComponentExtensions.h"
#include "ui/layout/UICurveLayoutGroup.h"
#include "ui/objects/UIScreenSafeArea.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() { engine::Log::SetConsoleEnabled(false); }

    engine::RectTransform* Rect(const char* name, engine::Transform* parent, glm::vec2 size) {
        // The cast holds because the object is created with a RectTransform as its transform. A
        // null parent makes a root.
        auto* rect = static_cast<engine::RectTransform*>(
            &engine::GameObject::Create<engine::RectTransform>(name, parent)->GetTransform());
        rect->SetSizeDelta(size);
        return rect;
    }

    engine::Engine m_engine;
};

TEST_F(LayoutTest, TheCurveLayoutSpreadsChildrenFromTheStartOfTheCurveToItsEnd) {
    struct Case {
        int children;
        std::vector<float> xs; // fractions of the width from the left edge
    };
    // With several children, child i sits at i / (n - 1) of the curve, so three land at 0, 0.5 and
    // 1. A single child would divide by zero there and goes to the middle instead.
    for (const Case& c : {Case{3, {0.0f, 0.5f, 1.0f}}, Case{1, {0.5f}}, Case{2, {0.0f, 1.0f}}}) {
        engine::RectTransform* area = Rect("Area", nullptr, {200.0f, 100.0f});
        auto* layout = area->GetGameObject().AddComponent<UICurveLayoutGroup>();
        // Two keys at height 0 make a flat curve, so the children's x depends on the spacing
        // alone.
        layout->m_animationCurve.AddKey(0.0f, 0.0f);
        layout->m_animationCurve.AddKey(1.0f, 0.0f);
        std::vector<engine::RectTransform*> children;
        for (int i = 0; i < c.children; ++i) {
            children.push_back(Rect("Child", area, {10.0f, 10.0f}));
        }
        // The length is measured in curve units, so it is 1 although the area is 200 wide.
        EXPECT_NEAR(layout->CalculateCurveLength(50), 1.0f, 1e-5f);
        layout->UpdateLayout();
        for (int i = 0; i < c.children; ++i) {
            // Positions are relative to the centre of the area: the fraction 0.5 gives -100 + 0.5
            // * 200 = 0.
            EXPECT_NEAR(children[i]->AnchoredPosition().x, -100.0f + c.xs[i] * 200.0f, 1e-3f)
                << c.children << " children, child " << i;
        }
    }
}

TEST_F(LayoutTest, ARisingCurveLiftsTheChildrenAlongIt) {
    engine::RectTransform* area = Rect("Area", nullptr, {100.0f, 100.0f});
    auto* layout = area->GetGameObject().AddComponent<UICurveLayoutGroup>();
    // Tangents of 1 at both keys make the curve the straight line from (0, 0) to (1, 1), whose
    // length is the square root of 2.
    layout->m_animationCurve.AddKey(engine::Keyframe(0.0f, 0.0f, 1.0f, 1.0f));
    layout->m_animationCurve.AddKey(engine::Keyframe(1.0f, 1.0f, 1.0f, 1.0f));
    engine::RectTransform* first = Rect("First", area, {});
    engine::RectTransform* last = Rect("Last", area, {});
    layout->UpdateLayout();
    EXPECT_NEAR(layout->CalculateCurveLength(50), std::sqrt(2.0f), 1e-3f);
    // A curve value v maps to (v - 0.5) * 100 in this area, so 0 gives -50 and 1 gives 50.
    EXPECT_NEAR(first->AnchoredPosition().y, -50.0f, 1e-2f);
    EXPECT_NEAR(last->AnchoredPosition().y, 50.0f, 1e-2f);
}

TEST_F(LayoutTest, SetPivotKeepsTheRectInPlace) {
    engine::RectTransform* rect = Rect("Rect", nullptr, {100.0f, 50.0f});
    const glm::vec3 before = rect->LocalPosition();
    RectTransformExt::SetPivot(rect, {0.0f, 0.0f});
    EXPECT_EQ(rect->Pivot(), glm::vec2(0.0f));
    // The pivot moves from the centre to the corner, so the position must shift by -0.5 * 100 =
    // -50 and -0.5 * 50 = -25 for the rect to cover the same place.
    EXPECT_NEAR(rect->LocalPosition().x - before.x, -50.0f, 1e-4f);
    EXPECT_NEAR(rect->LocalPosition().y - before.y, -25.0f, 1e-4f);
    // A null rect is accepted; the test only needs this call to return.
    RectTransformExt::SetPivot(nullptr, {0.0f, 0.0f});
}

TEST_F(LayoutTest, SafeAreaOffsetsFollowTheChosenSides) {
    auto* safe = engine::GameObject::Create<engine::RectTransform>("Safe")->AddComponent<UIScreenSafeArea>();
    // A 1080 x 2340 screen whose safe area leaves 60 px on both sides, 90 px at the bottom and 50 px
    // at the top, on a 540 x 1920 reference: the canvas is half as wide and 1920/2340 as tall.
    const engine::Rect area(60.0f, 90.0f, 960.0f, 2200.0f);
    auto offsets = safe->ComputeOffsets({1080.0f, 2340.0f}, area, {540.0f, 1920.0f});
    // The left inset is 60 * 540 / 1080 = 30 and the bottom one 90 * 1920 / 2340 = 73.846. The
    // right and top offsets are negative because they pull those edges inward.
    EXPECT_NEAR(offsets.offsetMin.x, 30.0f, 1e-4f);
    EXPECT_NEAR(offsets.offsetMin.y, 73.846154f, 1e-4f);
    EXPECT_NEAR(offsets.offsetMax.x, -30.0f, 1e-4f);
    EXPECT_NEAR(offsets.offsetMax.y, -41.025641f, 1e-4f);
    safe->m_UpSide = false;
    safe->m_BottomSide = false;
    offsets = safe->ComputeOffsets({1080.0f, 2340.0f}, area, {540.0f, 1920.0f});
    EXPECT_NEAR(offsets.offsetMin.x, 30.0f, 1e-4f);
    EXPECT_NEAR(offsets.offsetMax.x, -30.0f, 1e-4f);
    // A side that is switched off gives exactly 0, while the left and right offsets stay as they
    // were.
    EXPECT_EQ(offsets.offsetMin.y, 0.0f);
    EXPECT_EQ(offsets.offsetMax.y, 0.0f);
}

TEST_F(LayoutTest, AGroupFadesFromItsAlphaAndALabelFollowsItsSource) {
    auto* group = engine::GameObject::Create("Group")->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(1.0f);
    CanvasGroupTween::DoAlpha(group, 0.0f, 0.5f);
    // The fade lasts 30 frames, so 15 frames stop it midway and 20 more take it past its end.
    m_engine.Run(15);
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    m_engine.Run(20);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);

    engine::ReactiveProperty<std::string> source(std::string("one"));
    auto* text = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    engine::Disposable binding = UIComponentExtensions::SubscribeToText(source, text);
    // The label takes the current value on subscribing, before the source changes.
    EXPECT_EQ(text->GetText(), "one");
    source.SetValue("two");
    EXPECT_EQ(text->GetText(), "two");
    // Disposing cuts the link but leaves the last text in place, so "three" never reaches the
    // label.
    binding.Dispose();
    source.SetValue("three");
    EXPECT_EQ(text->GetText(), "two");
}

} // namespace
} // namespace ui
