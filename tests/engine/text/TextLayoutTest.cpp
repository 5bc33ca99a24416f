/*
 * Builds text layouts against real fonts and checks the glyphs, measurements and quads that come
 * out. A layout is first measured into glyphs with a face, pen, line and colour; Quads then places
 * them at a point and puts missing glyph images into the library's atlas. The fixture's tests
 * share one font library, so atlas contents carry over from test to test. Coordinates have y
 * pointing up, which makes lower lines more negative.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    // The library is made once for the suite, so the faces are not loaded again for each test. The
    // sheet holds a single 64x32 sprite, at index 0.
    static void SetUpTestSuite() {
        s_library = new engine::FontLibrary();
        s_library->AddDefaultFaces();
        auto coin = std::make_shared<engine::Texture2D>(64, 32, engine::Color32(255, 200, 0, 255));
        s_library->SetSpriteSheet(engine::SpriteAtlas::Build({{"coin", coin}}));
    }
    static void TearDownTestSuite() {
        delete s_library;
        s_library = nullptr;
    }
    // The tests refer to faces by index, 0 for Latin and 1 for Chinese, so with fewer than two
    // they are skipped instead of failing.
    void SetUp() override {
        if (s_library->FaceCount() < 2) {
            GTEST_SKIP() << "the system fonts are not installed (scripts/deps installs them)";
        }
    }

    // Default settings mean a font size of 32 and no box, which the expected sizes in the tests
    // rely on.
    static engine::TextLayout Layout(std::string_view text, engine::TextSettings settings = {}) {
        return engine::TextLayout::Build(*s_library, text, settings);
    }

    static engine::FontLibrary* s_library;
};

engine::FontLibrary* TextLayoutTest::s_library = nullptr;

TEST_F(TextLayoutTest, ChineseTextResolvesToTheCjkFace) {
    for (const char* text : {"关卡 {0}", "金币不足", "完成", "双倍伤害"}) {
        const engine::TextLayout layout = Layout(text);
        ASSERT_FALSE(layout.Glyphs().empty()) << text;
        for (const auto& glyph : layout.Glyphs()) {
            // Glyph 0 is a font's missing-character glyph, so getting it means that no face had
            // the character.
            EXPECT_NE(glyph.glyph, 0) << text << " U+" << std::hex << static_cast<unsigned>(glyph.codePoint);
            // U+4E00 begins the main block of Chinese characters. The space, digit and braces in
            // the first text lie below it and may come from the Latin face.
            if (glyph.codePoint >= 0x4E00) {
                EXPECT_EQ(glyph.face, 1) << text;
            }
        }
        EXPECT_GT(layout.Width(), 0.0f);
    }
    // Latin stays on the first face.
    EXPECT_EQ(Layout("GET").Glyphs().front().face, 0);
}

TEST_F(TextLayoutTest, MeasuresWidthLinesAndHeight) {
    const engine::TextLayout one = Layout("Double");
    const engine::TextLayout two = Layout("Double\nDouble");
    EXPECT_EQ(one.LineCount(), 1);
    EXPECT_EQ(two.LineCount(), 2);
    EXPECT_FLOAT_EQ(two.Width(), one.Width());
    EXPECT_FLOAT_EQ(two.Height(), 2.0f * one.Height());
    // DejaVu's line height is a little over its em size.
    EXPECT_GT(one.Height(), 32.0f);
    EXPECT_LT(one.Height(), 45.0f);
    engine::TextSettings big;
    big.fontSize = 64.0f;
    // Twice the font size should give twice the width; the tolerance of 2 leaves room for advances
    // that do not scale exactly.
    EXPECT_NEAR(Layout("Double", big).Width(), 2.0f * one.Width(), 2.0f);
    // The second line starts one line height lower.
    EXPECT_NEAR(two.Glyphs()[6].pen.y - two.Glyphs()[0].pen.y, -one.Height(), 1e-3f);
}

TEST_F(TextLayoutTest, RichTextColoursTheRightGlyphs) {
    const engine::TextLayout layout = Layout("ab<color=#FF0000>cd</color>e<b>f</b>");
    // Tags are consumed by the parser: six letters remain, and indices count letters, not
    // characters of the source text.
    ASSERT_EQ(layout.Glyphs().size(), 6u);
    const engine::Color expected[] = {engine::Color::White, engine::Color::White, engine::Color::Red,
                                      engine::Color::Red,   engine::Color::White, engine::Color::White};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(layout.Glyphs()[i].color, expected[i]) << i;
    }
    EXPECT_TRUE(layout.Glyphs()[5].bold);
    // Bold draws the glyph twice.
    EXPECT_EQ(layout.Quads({0.0f, 0.0f}).size(), 7u);
}

TEST_F(TextLayoutTest, InlineSpriteTakesAGlyphSlot) {
    const engine::TextLayout plain = Layout("25 ");
    const engine::TextLayout withCoin = Layout("25 <sprite index=0>");
    // The trailing space is a glyph as well, so the two layouts differ by the sprite alone.
    ASSERT_EQ(withCoin.Glyphs().size(), plain.Glyphs().size() + 1);
    const auto& coin = withCoin.Glyphs().back();
    EXPECT_EQ(coin.sprite, 0);
    // A sprite has no font face, so code that looks up a face by this index must test for -1
    // first.
    EXPECT_EQ(coin.face, -1);
    EXPECT_FLOAT_EQ(coin.box.height, 32.0f);
    EXPECT_FLOAT_EQ(coin.box.width, 64.0f); // the sheet's 2:1 sprite keeps its aspect
    EXPECT_GT(withCoin.Width(), plain.Width() + 60.0f);
    const auto quads = withCoin.Quads({0.0f, 0.0f});
    ASSERT_FALSE(quads.empty());
    // The sprite is drawn from the sheet's own texture, so one layout can yield quads with
    // different textures.
    EXPECT_EQ(quads.back().texture, s_library->SpriteSheet()->GetTexture().get());
    // An index the sheet does not have keeps its slot but draws nothing.
    const engine::TextLayout missing = Layout("<sprite index=7>");
    EXPECT_EQ(missing.Glyphs().size(), 1u);
    EXPECT_TRUE(missing.Quads({0.0f, 0.0f}).empty());
}

TEST_F(TextLayoutTest, AlignsInTheBox) {
    engine::TextSettings settings;
    settings.boxSize = {400.0f, 200.0f};
    // The natural size is measured without a box, so the expected offsets do not depend on the
    // alignment being tested.
    const float width = Layout("Hi").Width();
    const float height = Layout("Hi").Height();
    struct Case {
        engine::TextAlignment horizontal;
        engine::TextVerticalAlignment vertical;
        float penX;
        float top;
    };
    const Case cases[] = {
        {engine::TextAlignment::Left, engine::TextVerticalAlignment::Top, 0.0f, 0.0f},
        {engine::TextAlignment::Center, engine::TextVerticalAlignment::Middle, (400.0f - width) / 2,
         -(200.0f - height) / 2},
        {engine::TextAlignment::Right, engine::TextVerticalAlignment::Bottom, 400.0f - width,
         -(200.0f - height)},
    };
    // The pen sits on the baseline, one ascent below the top of the line. With a height of 40, for
    // example, Middle puts the top at -(200 - 40) / 2 = -80, and the pen lies an ascent under
    // that.
    const float ascent = s_library->Face(0).Ascent(32.0f);
    for (const Case& c : cases) {
        settings.alignment = c.horizontal;
        settings.verticalAlignment = c.vertical;
        const engine::TextLayout layout = Layout("Hi", settings);
        EXPECT_NEAR(layout.Glyphs()[0].pen.x, c.penX, 1e-3f);
        EXPECT_NEAR(layout.Glyphs()[0].pen.y, c.top - ascent, 1e-3f);
    }
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBetweenChineseCharacters) {
    engine::TextSettings settings;
    settings.wordWrap = true;
    // Wrapping looks at the width; the zero height does not cut lines off.
    settings.boxSize = {150.0f, 0.0f};
    const engine::TextLayout latin = Layout("Double damage for you", settings);
    EXPECT_GT(latin.LineCount(), 1);
    EXPECT_LE(latin.Width(), 150.0f);
    // Words are never split: read line by line, the words are the text's own, whole and in order.
    std::vector<std::string> words;
    // -1 matches no real line, so the next letter opens a new word, both at the start and after a
    // space. A change of line opens one too, so a word split across lines would show up as two
    // entries and fail the comparison.
    int line = -1;
    for (const auto& glyph : latin.Glyphs()) {
        if (glyph.codePoint == U' ') {
            line = -1;
            continue;
        }
        if (glyph.line != line) {
            words.emplace_back();
            line = glyph.line;
        }
        // The narrowing cast keeps the letter because this text is plain ASCII.
        words.back() += static_cast<char>(glyph.codePoint);
    }
    EXPECT_EQ(words, (std::vector<std::string>{"Double", "damage", "for", "you"}));
    // There are no spaces to break at here. Eight characters about 32 wide need 256, so four fit
    // within 150 and the rest go to a second line.
    const engine::TextLayout chinese = Layout("双倍伤害双倍伤害", settings);
    EXPECT_EQ(chinese.LineCount(), 2);
    EXPECT_LE(chinese.Width(), 150.0f);
}

TEST_F(TextLayoutTest, QuadsFillTheAtlasOnDemandOnce) {
    // Counts are compared with a starting value because the atlas is shared. The three characters
    // must not have been drawn by another test of this fixture, or fewer than three would be
    // added.
    const std::size_t before = s_library->Atlas().GlyphCount();
    const engine::TextLayout layout = Layout("QZ金");
    EXPECT_EQ(s_library->Atlas().GlyphCount(), before); // measuring rasterises nothing
    const auto quads = layout.Quads({10.0f, 100.0f});
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(s_library->Atlas().GlyphCount(), before + 3);
    // Called for its effect on the atlas alone: the glyphs are found there and not added again.
    layout.Quads({10.0f, 100.0f});
    EXPECT_EQ(s_library->Atlas().GlyphCount(), before + 3);
    // The quad lies where the glyph's ink box says, under the top-left point.
    const auto& first = layout.Glyphs()[0];
    EXPECT_NEAR(quads[0].rect.x, 10.0f + first.box.x, 1.0f);
    EXPECT_NEAR(quads[0].rect.Max().y, 100.0f + first.box.Max().y, 1.0f);
    EXPECT_LT(quads[0].rect.Max().y, 100.0f);
    // The position checks would pass with empty texture coordinates, so the horizontal range is
    // checked as well.
    EXPECT_GT(quads[0].uv.z, quads[0].uv.x);
}

// Uses a library of its own and no fixture, so it runs even where the fonts are not installed.
// Without a face the characters keep their slots but yield no quads.
TEST(FontLibraryTest, MissingFontFileIsReportedAndLayoutStillWorks) {
    engine::LogCapture log;
    engine::FontLibrary library;
    EXPECT_FALSE(library.AddFace("/nonexistent/font.ttf"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "/nonexistent/font.ttf"));
    const engine::TextLayout layout = engine::TextLayout::Build(library, "abc", {});
    EXPECT_EQ(layout.Glyphs().size(), 3u);
    EXPECT_TRUE(layout.Quads({0.0f, 0.0f}).empty());
}

} // namespace
