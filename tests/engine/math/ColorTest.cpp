/*
 * Tests float colours, their hex text forms and the byte-based Color32. Float results are compared
 * with a small tolerance, while hex strings and byte colours must match exactly, which pins how
 * each conversion rounds and clamps.
 */
#include "engine/log/Log.h"
#include "engine/math/Color32.h"
#include "engine/math/Gradient.h"

#include "tests/engine/math/ExpectColorNear.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorTest, ArithmeticIsChannelByChannel) {
    const engine::Color a(0.2f, 0.4f, 0.6f, 1.0f);
    ExpectColorNear(a * 0.5f, engine::Color(0.1f, 0.2f, 0.3f, 0.5f));
    ExpectColorNear(a * engine::Color(0.5f, 0.0f, 1.0f, 0.5f), engine::Color(0.1f, 0.0f, 0.6f, 0.5f));
    ExpectColorNear(a + engine::Color::White - a, engine::Color::White);
    ExpectColorNear(engine::Color::Lerp(engine::Color::Black, engine::Color::White, 0.25f),
                    engine::Color(0.25f, 0.25f, 0.25f, 1.0f));
    // A factor above 1 is clamped; without that, the colour channels would reach 2.
    ExpectColorNear(engine::Color::Lerp(engine::Color::Black, engine::Color::White, 2.0f),
                    engine::Color::White);
}

TEST(ColorTest, HexParsesGoodTextAndRefusesBadText) {
    ExpectColorNear(*engine::Color::FromHex("#FF0000"), engine::Color::Red);
    // Lower-case digits are accepted, and eight digits add an alpha: 80 in hex is 128, so alpha is
    // 128/255 rather than exactly 0.5.
    ExpectColorNear(*engine::Color::FromHex("#00ff0080"), engine::Color(0.0f, 1.0f, 0.0f, 128.0f / 255.0f));
    ExpectColorNear(*engine::Color::FromHex("#336699"), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    // Covers a missing "#", digit counts other than six or eight, characters that are not hex
    // digits, and a space after the "#".
    const char* bad[] = {"",        "#",           "FF0000",   "#FF00",  "#FF00000",
                         "#GG0000", "#FF0000FF00", "# FF0000", "#12345z"};
    for (const char* text : bad) {
        EXPECT_FALSE(engine::Color::FromHex(text).has_value()) << text;
    }
    EXPECT_EQ(engine::Color(0.2f, 0.4f, 0.6f, 0.5f).ToHexRGB(), "336699");
    // Channels are scaled by 255 and rounded: 0.2 gives 51, which is 33 in hex, and 0.5 gives
    // 127.5, which rounds up to 128, or 80. Out-of-range channels are clamped first, as the next
    // line shows.
    EXPECT_EQ(engine::Color(0.2f, 0.4f, 0.6f, 0.5f).ToHexRGBA(), "33669980");
    EXPECT_EQ(engine::Color(2.0f, -1.0f, 0.0f, 1.0f).ToHexRGBA(), "FF0000FF");
}

TEST(ColorTest, Color32RoundsAndRoundTrips) {
    EXPECT_EQ(engine::Color32::FromColor(engine::Color(0.5f, 1.0f, 0.0f, 0.2f)),
              engine::Color32(128, 255, 0, 51));
    EXPECT_EQ(engine::Color32::FromColor(engine::Color(1.5f, -0.5f, 0.0f, 1.0f)),
              engine::Color32(255, 0, 0, 255));
    // Runs through all 256 byte values, in opposite directions for red and green, since a
    // conversion that truncated could lose one step for some of them.
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        const engine::Color32 color(byte, static_cast<std::uint8_t>(255 - value), byte, 255);
        EXPECT_EQ(engine::Color32::FromColor(color.ToColor()), color);
    }
    // Byte interpolation drops the fraction, so halfway to 255 is 127, whereas FromColor above
    // rounds 0.5 to 128. The two must not be swapped.
    EXPECT_EQ(engine::Color32::Lerp(engine::Color32(0, 0, 0, 0), engine::Color32(255, 100, 10, 255), 0.5f),
              engine::Color32(127, 50, 5, 127));
}

} // namespace
