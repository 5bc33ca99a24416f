/*
 * Checks number and text formatting by comparing whole output strings. A parameter table runs
 * doubles through FormatNumber with custom, sectioned and standard formats. Plain tests then cover
 * floats, integers and NaN, and FormatText, which puts its arguments into numbered placeholders
 * using the same number formats.
 */
#include "engine/text/TextFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::FormatArgument;
using engine::FormatNumber;
using engine::FormatText;

struct NumberCase {
    double value;
    const char* format;
    const char* expected;
};

class DoubleFormatTest : public ::testing::TestWithParam<NumberCase> {};

// The value and format are streamed on failure because the generated test name carries just an
// index.
TEST_P(DoubleFormatTest, WritesAsTheFormatAsks) {
    EXPECT_EQ(FormatNumber(GetParam().value, GetParam().format), GetParam().expected)
        << GetParam().value << " with \"" << GetParam().format << "\"";
}

// 1.005 is stored slightly below its decimal form, so rounding the raw binary value would give
// 1.00; taking 15 digits first restores the half and gives 1.01. A comma after the last digit
// place divides by a thousand: 1234567 becomes 1234.567 and prints as 1,235. A negative value that
// rounds to zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Formats, DoubleFormatTest,
    ::testing::Values(
        // Halves round away from zero, after the value is taken to 15 significant digits.
        NumberCase{1.005, "0.00", "1.01"}, NumberCase{2.675, "0.00", "2.68"},
        NumberCase{0.125, "0.00", "0.13"}, NumberCase{-0.125, "0.00", "-0.13"}, NumberCase{2.5, "0", "3"},
        NumberCase{-2.5, "0", "-3"}, NumberCase{0.5, "0", "1"}, NumberCase{1.0 / 3.0, "0.00", "0.33"},
        NumberCase{-0.001, "0.00", "0.00"}, NumberCase{9.999, "0.00", "10.00"},
        NumberCase{1500.0, "0.00", "1500.00"},
        // Places, groups, scaling, percent, optional digits.
        NumberCase{7.0, "00", "07"}, NumberCase{123.0, "00", "123"},
        NumberCase{1234567.891, "#,##0.00", "1,234,567.89"}, NumberCase{1234567.0, "#,##0,", "1,235"},
        NumberCase{0.256, "0%", "26%"}, NumberCase{0.4, "#", ""}, NumberCase{1.5, "0.#", "1.5"},
        NumberCase{1.0, "0.#", "1"}, NumberCase{0.05, "#.##", ".05"},
        // Sections, literals and escapes.
        NumberCase{5.0, "+0;-0;zero", "+5"}, NumberCase{-5.0, "+0;-0;zero", "-5"},
        NumberCase{0.0, "+0;-0;zero", "zero"}, NumberCase{3.0, "0 'pts'", "3 pts"},
        NumberCase{3.0, "\\#0", "#3"}, NumberCase{12.0, "0x", "12x"},
        // Standard and general forms.
        NumberCase{1234.5, "F2", "1234.50"}, NumberCase{1234.5, "N0", "1,235"},
        NumberCase{0.1 + 0.2, "", "0.3"}, NumberCase{12345.0, "", "12345"}, NumberCase{0.0001, "", "0.0001"},
        NumberCase{0.00001, "", "1E-05"}, NumberCase{1e16, "", "1E+16"}, NumberCase{-2.5, "G", "-2.5"}));

TEST(TextFormatTest, FloatsAndIntegersKeepTheirOwnPrecision) {
    // Widened to double, this sum would read 0.300000011920929 at 15 digits, so a float has to be
    // cut to fewer digits.
    EXPECT_EQ(FormatNumber(0.1f + 0.2f, ""), "0.3");
    EXPECT_EQ(FormatNumber(2.25f, "0.0"), "2.3");
    EXPECT_EQ(FormatNumber(1.5f / 1000.0f, "0.00"), "0.00");
    EXPECT_EQ(FormatNumber(7, "D3"), "007");
    // The magnitude of this value does not fit in int64, so negating it before writing the digits
    // would overflow.
    EXPECT_EQ(FormatNumber(std::numeric_limits<std::int64_t>::min(), "0"), "-9223372036854775808");
    // Eighteen digits are more than a double can hold, so going through double would change the
    // last ones.
    EXPECT_EQ(FormatNumber(std::int64_t{123456789012345678}, "#,##0"), "123,456,789,012,345,678");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "0.00"), "NaN");
}

TEST(TextFormatTest, CompositeFormatsFillTheirPlaceholders) {
    EXPECT_EQ(FormatText("{0:00}:{1:00}:{2:00}", {1, 5, 9}), "01:05:09");
    EXPECT_EQ(FormatText("{0:0.00} CpS", 1.5), "1.50 CpS");
    // The percent sign stands outside the braces, so it is plain text and does not multiply by
    // 100.
    EXPECT_EQ(FormatText("{0:0}%", 49.6), "50%");
    EXPECT_EQ(FormatText("Plane {0:0.0}x{1:0.0}", {2.25f, 1.0f}), "Plane 2.3x1.0");
    EXPECT_EQ(FormatText("x{0}", 2.5), "x2.5");
    // The number after the comma is a minimum width: 5 pads on the left, -4 pads on the right.
    EXPECT_EQ(FormatText("[{0,5}|{1,-4}]", {42, "ab"}), "[   42|ab  ]");
    // What it cannot fill stays as written.
    EXPECT_EQ(FormatText("{0} of {1} {2}", {1, 3}), "1 of 3 {2}");
    // Doubled braces come out as single ones and do not open a placeholder.
    EXPECT_EQ(FormatText("{{0}} {0}", FormatArgument("a")), "{0} a");
    EXPECT_EQ(FormatText("{x} { {0,} }", 1), "{x} { {0,} }");
}

} // namespace
