/*
 * Builds UI draw lists from small canvas hierarchies and checks what reaches them: batch order,
 * item order, and the colours, corners and clips the items carry. Build() takes no arguments and
 * picks up the canvases the fixture has made. A separate fixture at the end checks the sizes an
 * image takes from its sprite.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class DrawListTest : public uitest::UiFixture {};

TEST_F(DrawListTest, BatchesComeInSortingOrderWithGraphicsInHierarchyOrder) {
    // The canvas with the higher sorting order is made first, so creation order alone would put
    // the batches the wrong way round.
    engine::Canvas& top = MakeCanvas("Top", 5);
    MakeImage("TopImage", top.GetTransform());
    engine::Canvas& bottom = MakeCanvas("Bottom", -1);
    engine::Image& back = MakeImage("Back", bottom.GetTransform());
    MakeImage("Front", back.GetTransform());

    const engine::UiDrawList list = engine::UiDrawList::Build();
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[0].canvasId, bottom.GetGameObject().InstanceId());
    ASSERT_EQ(list.batches[0].items.size(), 2u);
    EXPECT_EQ(list.batches[0].items[0].objectId, back.GetGameObject().InstanceId()) << "parents draw first";
    EXPECT_EQ(list.batches[1].sortingOrder, 5);
}

TEST_F(DrawListTest, ItemsCarryScreenCornersColoursFillsClipsAndRuns) {
    engine::Canvas& canvas = MakeCanvas();
    auto* group = canvas.GetGameObject().AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.5f);
    engine::Image& frame = MakeImage("Frame", canvas.GetTransform(), {200, 200});
    // The mask's own graphic is hidden, yet its rect must still clip the children.
    frame.GetGameObject().AddComponent<engine::Mask>()->SetShowMaskGraphic(false);

    engine::Image& bar = MakeImage("Bar", frame.GetTransform(), {100, 50});
    bar.SetColor(engine::Color(1, 0, 0, 0.8f));
    bar.SetSprite("ui/bar", {64, 16});
    bar.SetType(engine::ImageType::Filled);
    bar.SetFillMethod(engine::FillMethod::Radial180);
    // Out of range on purpose: the item must carry 1.
    bar.SetFillAmount(1.5f);
    bar.SetPreserveAspect(true);

    auto* label = MakeRect("Label", frame.GetTransform()).GetGameObject().AddComponent<engine::Text>();
    label->SetText("<color=#00FF00>ok</color>");
    label->SetColor(engine::Color(1, 1, 1, 1));
    auto* photo = MakeRect("Photo", frame.GetTransform()).GetGameObject().AddComponent<engine::RawImage>();
    photo->SetTextureKey("render/portrait");
    // A group on the image itself brings its alpha to zero, so it should produce no item.
    MakeImage("Invisible", canvas.GetTransform())
        .GetGameObject()
        .AddComponent<engine::CanvasGroup>()
        ->SetAlpha(0);

    const engine::UiDrawList list = engine::UiDrawList::Build();
    ASSERT_EQ(list.batches.size(), 1u);
    const auto& items = list.batches[0].items;
    ASSERT_EQ(items.size(), 3u) << "hidden mask graphic and zero-alpha images are left out";

    const engine::UiDrawItem& barItem = items[0];
    EXPECT_EQ(barItem.spriteKey, "ui/bar");
    EXPECT_EQ(barItem.fillMethod, engine::FillMethod::Radial180);
    EXPECT_EQ(barItem.fillAmount, 1.0f);
    // The image's alpha of 0.8 times the group's 0.5 gives 0.4; red, green and blue are untouched.
    EXPECT_EQ(barItem.color, engine::Color(1, 0, 0, 0.4f));
    // 100 x 50 rect, 4:1 sprite: 100 x 25, centred.
    EXPECT_EQ(barItem.corners[0], glm::vec2(490, 947.5f));
    EXPECT_EQ(barItem.corners[2], glm::vec2(590, 972.5f));
    ASSERT_TRUE(barItem.clip.has_value());
    // The 200 x 200 frame around the same centre, given as x, y, width and height.
    EXPECT_EQ(*barItem.clip, (engine::Rect{440, 860, 200, 200}));

    const engine::UiDrawItem& textItem = items[1];
    EXPECT_EQ(textItem.kind, engine::UiDrawKind::Text);
    EXPECT_EQ(textItem.text, "<color=#00FF00>ok</color>");
    // Text keeps its own colour and gets the group's alpha as a separate tint, unlike the image
    // above, whose colour already has it multiplied in.
    EXPECT_EQ(textItem.textColor, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(textItem.textTint, engine::Color(1, 1, 1, 0.5f)) << "group alpha reaches markup colours too";
    EXPECT_EQ(items[2].textureKey, "render/portrait");
}

} // namespace

namespace {

class ImageTest : public uitest::UiFixture {};

TEST_F(ImageTest, NativeSizeAndPreferredSizeComeFromTheSprite) {
    engine::Image& icon = MakeImage("Icon", MakeCanvas().GetTransform(), {10, 10});
    EXPECT_EQ(icon.GetLayoutSizes(0).preferred, 0.0f) << "no sprite, no opinion beyond zero";
    icon.SetSprite("ui/coin", {64, 48});
    icon.SetNativeSize();
    EXPECT_EQ(RectOf(icon).GetRect().Size(), glm::vec2(64, 48));
    // Axis 0 is the width and axis 1 the height, so this is the sprite's 48.
    EXPECT_EQ(icon.GetLayoutSizes(1).preferred, 48.0f);
    // Below the range the fill amount is held at 0.
    icon.SetFillAmount(-0.5f);
    EXPECT_EQ(icon.FillAmount(), 0.0f);
}

} // namespace
