/*
 * Pins the exact texts that the two number formatters produce, along with a few string edits. Both
 * shorten large values with a unit, but GameStrings cuts or rounds depending on the argument's
 * type, while StringUtils rounds. The expected texts double as the specification, so a changed
 * digit, space or unit is a visible change for players.
 */
#include "framework/utils/GameStrings.h"
#include "framework/utils/StringUtils.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

using framework::GameStrings;
using framework::StringUtils;

struct MoneyCase {
    double value;
    const char* expected;
};

TEST(GameStringsTest, DoubleFormCutsInDecimal) {
    // Shortened values keep three digits and cut the rest: 12345 becomes 12.3 and 1999 becomes
    // 1.99. The cut works in decimal because 2.3 and 4.1 are stored slightly too low in binary,
    // and a plain cut would give 2.29 and 4.09. Values below 1000 are rounded whole without a
    // unit, so 999.5 reads "1000", and negative ones are not shortened.
    for (const MoneyCase c : {MoneyCase{999, "999"}, MoneyCase{1500, "1.50 k"}, MoneyCase{12345, "12.3 k"},
                              MoneyCase{123456, "123 k"}, MoneyCase{1000000, "1.00 m"},
                              MoneyCase{2500000000.0, "2.50 bil"}, MoneyCase{-5000, "-5000"},
                              MoneyCase{1999, "1.99 k"}, MoneyCase{2300, "2.30 k"}, MoneyCase{4100, "4.10 k"},
                              MoneyCase{0, "0"}, MoneyCase{999.5, "1000"}, MoneyCase{1e303, "1.00 cen"}}) {
        EXPECT_EQ(GameStrings::GetMoneyShortVariant(c.value), c.expected) << c.value;
    }
}

TEST(GameStringsTest, IntegerFormRoundsAndDefaultFormatsApply) {
    // An int argument selects the integer form, which rounds: 1.999 becomes 2.00 here, where the
    // double form gives 1.99.
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(1999), "2.00 k");
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(2300), "2.30 k");
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(999), "999");
    // The format argument applies to values too small for a unit.
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(12.345, "0.00"), "12.35");
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(7, "0.0"), "7.0");
}

TEST(GameStringsTest, TextsIgnoreTheProcessLocale) {
    // Copied into a string because a later setlocale call may overwrite the buffer it returned.
    // When the German locale is missing, the failed call changes nothing, so the skip has nothing
    // to restore.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no German locale installed";
    }
    // German writes a decimal comma, so code that used the process locale would give "1,50 k".
    // EXPECT is used so that a failure still reaches the restoring call.
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(1500.0), "1.50 k");
    EXPECT_EQ(StringUtils::ToFormatedValue(1500), "1.50K");
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(StringUtilsTest, ShortValues) {
    EXPECT_EQ(StringUtils::ToFormatedValue(999), "999");
    EXPECT_EQ(StringUtils::ToFormatedValue(1000), "1.00K");
    EXPECT_EQ(StringUtils::ToFormatedValue(std::int64_t{1500000}), "1.50M");
    // Negative values stay whole, as in GameStrings, but 1999.9 below is rounded up to 2.00K
    // instead of cut.
    EXPECT_EQ(StringUtils::ToFormatedValue(-2000), "-2000");
    EXPECT_EQ(StringUtils::ToFormatedValue(1999.9), "2.00K");
}

TEST(StringUtilsTest, TextEdits) {
    EXPECT_EQ(StringUtils::PascalToKebabCase("HelloWorldUI"), "hello-world-ui");
    EXPECT_EQ(StringUtils::PascalToKebabCase(""), "");
    // A hyphen goes before a capital that follows a small letter or precedes one, so "aBCd" splits
    // as a, B, Cd, while the closing "UI" above stays together.
    EXPECT_EQ(StringUtils::PascalToKebabCase("aBCd"), "a-b-cd");
    // The second number is an end position, not a length: positions 1 and 2, "bc", are replaced
    // and "def" stays. An end past the text, 9 in the next line, leaves it unchanged.
    EXPECT_EQ(StringUtils::ReplaceSubstr("abcdef", 1, 3, "XY"), "aXYdef");
    EXPECT_EQ(StringUtils::ReplaceSubstr("abc", 2, 9, "X"), "abc");
    EXPECT_EQ(StringUtils::RemoveSuffix("Panel.json", ".json"), "Panel");
    EXPECT_EQ(StringUtils::RemoveSuffix("Panel.JSON", ".json"), "Panel.JSON");
    EXPECT_EQ(
        StringUtils::RemoveSuffix("Panel.JSON", ".json", framework::StringComparison::OrdinalIgnoreCase),
        "Panel");
    EXPECT_EQ(StringUtils::RemovePrefix("m_value", "m_"), "value");
}

} // namespace
