/*
 * Checks how text with markup is split into runs, each with its own colour, size, boldness or
 * sprite index. The caller passes the base colour and size, which apply outside the tags and
 * return once a tag closes. Markup that cannot be understood is kept as visible text.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;

TEST(RichTextTest, TagsStyleTheRightRunsAndClosingRestores) {
    const auto runs = engine::ParseRichText(
        "a<color=#FF0000>red<size=50%><b>small</b></size></color><color=\"#00FF0080\">g</color>z",
        Color::White, 40.0f);
    // Tags that follow each other with no text between them add no empty runs.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, U"a");
    EXPECT_EQ(runs[0].color, Color::White);
    EXPECT_EQ(runs[1].text, U"red");
    EXPECT_EQ(runs[1].color, Color::Red);
    EXPECT_EQ(runs[2].text, U"small");
    EXPECT_TRUE(runs[2].bold);
    // The percentage applies to the base size: 50% of 40 is 20.
    EXPECT_FLOAT_EQ(runs[2].size, 20.0f);
    EXPECT_EQ(runs[2].color, Color::Red);
    EXPECT_EQ(runs[3].text, U"g");
    // The last hex pair is alpha: 0x80 is 128 of 255.
    EXPECT_FLOAT_EQ(runs[3].color.a, 128.0f / 255.0f);
    EXPECT_EQ(runs[4].text, U"z");
    EXPECT_FALSE(runs[4].bold);
    EXPECT_FLOAT_EQ(runs[4].size, 40.0f);
}

TEST(RichTextTest, SpriteTagsBecomeTheirOwnRuns) {
    const auto runs = engine::ParseRichText("GET 25 <sprite index=0><sprite=3>", Color::White, 32.0f);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, U"GET 25 ");
    EXPECT_EQ(runs[1].sprite, 0);
    EXPECT_TRUE(runs[1].text.empty());
    EXPECT_EQ(runs[2].sprite, 3);
}

TEST(RichTextTest, UnknownMalformedAndDisabledTagsStayText) {
    struct Case {
        const char* text;
        bool richText;
        std::u32string expected;
    };
    // Unknown names and bad values stay as typed, but a stray closing tag is dropped. With rich
    // text off, even valid tags remain.
    const Case cases[] = {
        {"1 < 2 and <wave>x", true, U"1 < 2 and <wave>x"},
        {"<color=#GG0000>x", true, U"<color=#GG0000>x"},
        {"<size=-3>x", true, U"<size=-3>x"},
        {"<sprite index=a>", true, U"<sprite index=a>"},
        {"</color></b>x", true, U"x"},
        {"<b>x</b>", false, U"<b>x</b>"},
    };
    for (const Case& c : cases) {
        const auto runs = engine::ParseRichText(c.text, Color::White, 32.0f, c.richText);
        std::u32string joined;
        for (const auto& run : runs) {
            // Joined because only the visible text matters here, not where it is split.
            joined += run.text;
        }
        EXPECT_EQ(joined, c.expected) << c.text;
    }
}

} // namespace
