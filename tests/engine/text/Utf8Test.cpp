/*
 * Checks UTF-8 decoding, including its replacement of malformed bytes, and that encoding restores
 * valid text.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8Test, DecodesAndReplacesMalformedSequences) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // A malformed sequence here gives one U+FFFD, however many bytes it has. The literal after
    // \xFF is split because the hex escape would otherwise take in the b.
    const Case cases[] = {
        {"GET 5", U"GET 5"},
        {"\xE5\x85\xB3\xE5\x8D\xA1", U"关卡"},
        {"\xF0\x9F\x98\x80!", U"\U0001F600!"},
        {"a\xFF"
         "b",
         U"a\uFFFDb"},
        {"\xE5\x85", U"\uFFFD"},       // truncated at the end
        {"\xC0\xAF", U"\uFFFD"},       // overlong slash
        {"\xED\xA0\x80x", U"\uFFFDx"}, // a surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::DecodeUtf8(c.bytes), c.expected) << c.bytes;
    }
}

TEST(Utf8Test, EncodeIsTheInverseForValidText) {
    const std::string text = "完成 double \xE2\x82\xAC \xF0\x9F\x98\x80";
    EXPECT_EQ(engine::EncodeUtf8(engine::DecodeUtf8(text)), text);
}

} // namespace
