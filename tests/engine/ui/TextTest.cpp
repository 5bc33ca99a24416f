#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/FixedAdvanceTextMeasurer.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Color;
using engine::TextRun;

constexpr Color kBase = Color::White;

TextRun Plain(const char* text, float size = 20.0f, Color color = kBase, bool bold = false) {
    return TextRun{text, color, size, bold, -1};
}

TextRun Sprite(int index, float size = 20.0f) {
    return TextRun{"", kBase, size, false, index};
}

struct MarkupCase {
    const char* markup;
    std::vector<TextRun> runs;
};

TEST(RichTextTest, MarkupBecomesStyledRuns) {
    const MarkupCase cases[] = {
        {"plain", {Plain("plain")}},
        {"a <color=#FF0000>red</color> word", {Plain("a "), Plain("red", 20, Color::Red), Plain(" word")}},
        {"<color=red>named</color>", {Plain("named", 20, Color::Red)}},
        {"<color=\"#00FF0080\">half</color>", {Plain("half", 20, Color(0, 1, 0, 128.0f / 255.0f))}},
        {"<size=40>big</size><size=50%>small</size>", {Plain("big", 40), Plain("small", 10)}},
        {"<b>bold <size=30>and big</size></b>",
         {Plain("bold ", 20, kBase, true), Plain("and big", 30, kBase, true)}},
        {"x <sprite index=3> y<sprite=0>", {Plain("x "), Sprite(3), Plain(" y"), Sprite(0)}},
        {"金币 <color=#FFFF00>100</color>", {Plain("金币 "), Plain("100", 20, Color(1, 1, 0, 1))}},
        {"1 < 2 and <unknown> tag", {Plain("1 < 2 and <unknown> tag")}},
        {"stray </color> and </b> stay", {Plain("stray </color> and </b> stay")}},
        {"<color=#nothex>x</color>", {Plain("<color=#nothex>x</color>")}},
        {"open <b", {Plain("open <b")}},
    };
    for (const MarkupCase& c : cases) {
        EXPECT_EQ(engine::RichText::Parse(c.markup, kBase, 20.0f, true), c.runs) << c.markup;
    }
    EXPECT_EQ(engine::RichText::Parse("<b>as is</b>", kBase, 20.0f, false),
              std::vector<TextRun>{Plain("<b>as is</b>")});
}

TEST(Utf8Test, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(engine::DecodeUtf8("a关卡"), U"a关卡");
    EXPECT_EQ(engine::DecodeUtf8("\xF0\x9F\x98\x80"), U"\U0001F600");
    EXPECT_EQ(engine::DecodeUtf8("a\xFF"
                                 "b"),
              U"a\uFFFD"
              "b");
    EXPECT_EQ(engine::DecodeUtf8("\xE5\x85"), U"\uFFFD") << "truncated sequence";
    EXPECT_EQ(engine::DecodeUtf8("\xC0\x80"), U"\uFFFD") << "overlong encoding";
}

TEST(FixedAdvanceTextMeasurerTest, EveryCodePointAdvancesAlikeAndLinesWrap) {
    const engine::FixedAdvanceTextMeasurer measurer(0.5f, 1.2f);
    EXPECT_EQ(measurer.MeasureText("关卡 12", 20.0f, false), glm::vec2(50, 24));
    EXPECT_EQ(measurer.MeasureText("ab\ncdef", 20.0f, false), glm::vec2(40, 48));
    EXPECT_EQ(measurer.MeasureText("abcdef", 20.0f, false, {}, 35.0f), glm::vec2(30, 48)) << "three per line";
    EXPECT_EQ(measurer.MeasureText("a<sprite=1>", 20.0f, true), glm::vec2(30, 24))
        << "a sprite is one em wide";
    EXPECT_EQ(measurer.MeasureText("a<size=40>b</size>", 20.0f, true), glm::vec2(30, 48));
    EXPECT_EQ(measurer.MeasureText("", 20.0f, true), glm::vec2(0, 0));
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
    EXPECT_EQ(RectOf(*label).GetRect().Size(), glm::vec2(80, 48));

    m_ui->SetTextMeasurer(std::make_shared<engine::FixedAdvanceTextMeasurer>(1.0f, 1.0f));
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_EQ(RectOf(*label).GetRect().Size(), glm::vec2(160, 40)) << "the plugged-in measurer decides";
}

} // namespace
