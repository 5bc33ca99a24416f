/*
 * Checks which graphic a pointer position hits, using scenes built with the fixture's helpers on a
 * 1080 x 1920 screen. A test overlaps images at offsets from kCentre and compares the name of the
 * front hit with the expected one. The hits are read straight after a change, with no Rebuild or
 * Step in between.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class RaycastTest : public uitest::UiFixture {
protected:
    // Relies on RaycastAll returning the topmost hit first. An empty result becomes "nothing", so
    // a miss compares like a name.
    std::string TopmostAt(glm::vec2 point) const {
        const auto hits = m_events.RaycastAll(point);
        return hits.empty() ? "nothing" : hits.front().gameObject->Name();
    }

    engine::EventSystem m_events;
};

// Back covers 200 units to either side of the centre, Child x from -125 to -75 and Front x from 50
// to 150. The point at -100 therefore meets just Child and Back, and 300 lies outside all three.
TEST_F(RaycastTest, LaterSiblingsAndChildrenAreOnTop) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Image& back = MakeImage("Back", canvas.GetTransform(), {400, 400});
    MakeImage("Child", back.GetTransform(), {50, 50}, {-100, 0});
    MakeImage("Front", canvas.GetTransform(), {100, 100}, {100, 0});
    EXPECT_EQ(TopmostAt(kCentre + glm::vec2(100, 0)), "Front");
    EXPECT_EQ(TopmostAt(kCentre + glm::vec2(-100, 0)), "Child");
    EXPECT_EQ(TopmostAt(kCentre), "Back");
    EXPECT_EQ(TopmostAt(kCentre + glm::vec2(300, 0)), "nothing");
    const auto all = m_events.RaycastAll(kCentre + glm::vec2(-100, 0));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_GT(all[0].depth, all[1].depth);
}

struct GroupCase {
    const char* name;
    float alpha;
    bool interactable;
    bool blocksRaycasts;
    bool childIgnoresParents;
    const char* expected;
};

TEST_F(RaycastTest, CanvasGroupsDecideWhatBlocksThePointer) {
    const GroupCase cases[] = {
        {"plain group", 1.0f, true, true, false, "Panel"},
        {"click-through group", 1.0f, true, false, false, "Below"},
        {"invisible but blocking", 0.0f, true, true, false, "Panel"},
        {"not interactable still blocks", 1.0f, false, true, false, "Panel"},
        {"a child group ignoring a click-through parent", 1.0f, true, false, true, "Panel"},
    };
    for (const GroupCase& c : cases) {
        engine::Canvas& canvas = MakeCanvas(c.name);
        // Below lies outside the group, so it catches the pointer once the group lets it through.
        // Group has no graphic and can't be a hit itself.
        MakeImage("Below", canvas.GetTransform(), {300, 300});
        engine::RectTransform& group = MakeRect("Group", canvas.GetTransform(), {200, 200});
        auto* canvasGroup = group.GetGameObject().AddComponent<engine::CanvasGroup>();
        canvasGroup->SetAlpha(c.alpha);
        canvasGroup->SetInteractable(c.interactable);
        canvasGroup->SetBlocksRaycasts(c.blocksRaycasts);
        engine::Image& panel = MakeImage("Panel", group);
        if (c.childIgnoresParents) {
            // The panel's own group keeps its default for blocking; the hit on Panel shows that
            // the parent's false no longer reaches it.
            auto* own = panel.GetGameObject().AddComponent<engine::CanvasGroup>();
            own->SetIgnoreParentGroups(true);
        }
        EXPECT_EQ(TopmostAt(kCentre), c.expected) << c.name;
        // The cases share one centre and sorting order, so a canvas left alive could answer the
        // next case's raycast with its own Panel.
        engine::Object::DestroyImmediate(&canvas.GetGameObject());
    }
}

TEST_F(RaycastTest, GraphicsThatAreNoRaycastTargetOrUnderADisabledRaycasterLetThePointerThrough) {
    engine::Canvas& lower = MakeCanvas("Lower", 0);
    MakeImage("LowerImage", lower.GetTransform(), {300, 300});
    engine::Canvas& upper = MakeCanvas("Upper", 1);
    engine::Image& upperImage = MakeImage("UpperImage", upper.GetTransform(), {300, 300});
    EXPECT_EQ(TopmostAt(kCentre), "UpperImage");
    upper.GetComponent<engine::GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(TopmostAt(kCentre), "LowerImage");
    // Enabled again first, so that the last check depends on the raycast target flag alone.
    upper.GetComponent<engine::GraphicRaycaster>()->SetEnabled(true);
    upperImage.SetRaycastTarget(false);
    EXPECT_EQ(TopmostAt(kCentre), "LowerImage");
}

TEST_F(RaycastTest, MasksClipHitsToTheirRect) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Image& viewport = MakeImage("Viewport", canvas.GetTransform(), {200, 200});
    viewport.GetGameObject().AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    // Inside reaches 300 units up and down but 50 sideways: (0, 250) is in its rect yet past the
    // mask's limit of 100, and (80, 0) misses it but still meets Viewport.
    MakeImage("Inside", viewport.GetTransform(), {100, 600});
    engine::RectTransform& strip = MakeRect("Strip", canvas.GetTransform(), {200, 200}, {300, 0});
    strip.GetGameObject().AddComponent<engine::RectMask2D>();
    // Clipped spans x from 0 to 600, but the strip lets through only 200 to 400. The point at x =
    // 100 is cut off there and lies on Viewport's right edge, which has to count as inside.
    MakeImage("Clipped", strip, {600, 100});

    EXPECT_EQ(TopmostAt(kCentre + glm::vec2(0, 50)), "Inside");
    EXPECT_EQ(TopmostAt(kCentre + glm::vec2(0, 250)), "nothing") << "the tall child is cut off past the mask";
    EXPECT_EQ(TopmostAt(kCentre + glm::vec2(80, 0)), "Viewport") << "a hidden mask graphic still takes hits";
    EXPECT_EQ(TopmostAt(kCentre + glm::vec2(300, 0)), "Clipped");
    EXPECT_EQ(TopmostAt(kCentre + glm::vec2(100, 0)), "Viewport") << "left of the strip's rect";
}

TEST_F(RaycastTest, CanvasesAreHitInSortingOrderWhateverTheirHierarchyOrder) {
    engine::Canvas& popup = MakeCanvas("Popup", 10);
    MakeImage("PopupImage", popup.GetTransform(), {300, 300});
    engine::Canvas& hud = MakeCanvas("Hud", 0);
    engine::Image& hudImage = MakeImage("HudImage", hud.GetTransform(), {600, 600});
    EXPECT_EQ(TopmostAt(kCentre), "PopupImage");

    // A nested canvas that overrides sorting leaves its parent's order.
    engine::RectTransform& badge = MakeRect("Badge", hudImage.GetTransform(), {50, 50});
    // Canvas and image share one object, so the hit reports Badge. Its order 20 beats Popup's 10
    // although the parent canvas has 0; raising Popup to 30 reverses that at the next raycast.
    auto* badgeCanvas = badge.GetGameObject().AddComponent<engine::Canvas>();
    badgeCanvas->SetOverrideSorting(true);
    badgeCanvas->SetSortingOrder(20);
    badge.GetGameObject().AddComponent<engine::GraphicRaycaster>();
    badge.GetGameObject().AddComponent<engine::Image>();
    EXPECT_EQ(TopmostAt(kCentre), "Badge");
    popup.SetSortingOrder(30);
    EXPECT_EQ(TopmostAt(kCentre), "PopupImage");
}

} // namespace
