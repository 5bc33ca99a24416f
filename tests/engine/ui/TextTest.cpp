/*
 * Checks text measuring by itself, then through a layout pass that sizes a label. The
 * fixed-advance measurer gives sums that don't depend on installed fonts, so layout results can be
 * compared as exact numbers. The measurer that uses real fonts is tested only by how its results
 * relate to one another.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/text/FontLibrary.h"
#include "engine/ui/FixedAdvanceTextMeasurer.h"
#include "engine/ui/FontTextMeasurer.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

TEST(FixedAdvanceTextMeasurerTest, EveryCodePointAdvancesAlikeAndLinesWrap) {
    const engine::FixedAdvanceTextMeasurer measurer(0.5f, 1.2f);
    // Five code points of 0.5 * 20 give 50, and one line is 1.2 * 20 = 24 high; counting UTF-8
    // bytes would make it wider. A last argument of 0 means no wrapping.
    EXPECT_EQ(measurer.Measure("关卡 12", 20.0f, false, {}, 0.0f), glm::vec2(50, 24));
    EXPECT_EQ(measurer.Measure("ab\ncdef", 20.0f, false, {}, 0.0f), glm::vec2(40, 48));
    EXPECT_EQ(measurer.Measure("abcdef", 20.0f, false, {}, 35.0f), glm::vec2(30, 48)) << "three per line";
    EXPECT_EQ(measurer.Measure("a<sprite=1>", 20.0f, true, {}, 0.0f), glm::vec2(30, 24))
        << "a sprite is one em wide";
    // The largest size sets the line height, 1.2 * 40 = 48, while the widths add up as 10 + 20.
    EXPECT_EQ(measurer.Measure("a<size=40>b</size>", 20.0f, true, {}, 0.0f), glm::vec2(30, 48));
    EXPECT_EQ(measurer.Measure("", 20.0f, true, {}, 0.0f), glm::vec2(0, 0));
}

class TextLayoutTest : public uitest::UiFixture {};

TEST_F(TextLayoutTest, ALabelInARowIsSizedByItsText) {
    engine::RectTransform& row = MakeRect("Row", MakeCanvas().GetTransform(), {1000, 100});
    auto* group = row.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    auto* label = MakeRect("Label", row).GetGameObject().AddComponent<engine::Text>();
    label->SetFontSize(40);
    label->SetText("关卡 <color=#FF0000>7</color>");
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // The tags take no width, leaving four code points of 20 each, and without forced expansion
    // the row's 1000 units don't show in the result. The second measurer gives 4 * 40 by 40.
    EXPECT_EQ(RectOf(*label).GetRect().Size(), glm::vec2(80, 48));

    m_ui->SetTextMeasurer(std::make_shared<engine::FixedAdvanceTextMeasurer>(1.0f, 1.0f));
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_EQ(RectOf(*label).GetRect().Size(), glm::vec2(160, 40)) << "the plugged-in measurer decides";
}

} // namespace

namespace {

TEST(FontTextMeasurerTest, MeasuresWithTheRealFontsAndWrapsAtTheWidth) {
    engine::FontLibrary library;
    library.AddDefaultFaces();
    if (library.FaceCount() < 2) {
        GTEST_SKIP() << "the system fonts are not installed (scripts/deps installs them)";
    }
    const engine::FontTextMeasurer measurer(library);
    const glm::vec2 oneLine = measurer.Measure("金币 coins coins", 32.0f, true, {}, 0.0f);
    EXPECT_GT(oneLine.x, 0.0f);
    EXPECT_GT(oneLine.y, 0.0f);
    // At 60 percent of its full width the text can't stay on one line; the width check leaves half
    // a unit of slack.
    const glm::vec2 wrapped = measurer.Measure("金币 coins coins", 32.0f, true, {}, oneLine.x * 0.6f);
    EXPECT_LE(wrapped.x, oneLine.x * 0.6f + 0.5f);
    EXPECT_GT(wrapped.y, oneLine.y) << "more lines";
    EXPECT_GT(measurer.Measure("<size=64>big</size>", 32.0f, true, {}, 0.0f).y,
              measurer.Measure("big", 32.0f, true, {}, 0.0f).y);
}

} // namespace
