/*
 * Exercises the static text helpers of ToolManager: hashing, signing, dictionary formats, Base64,
 * JSON checks, random strings and the choice of content type. Most are plain input and output
 * pairs. Signing without an explicit key reads the settings of the current runtime, so that test
 * needs a PublisherTestWorld.
 */
#include "publisher/sdk/tool/ToolManager.h"
#include "tests/support/publisher/PublisherTestWorld.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using zx::ToolManager;

TEST(ToolStringsTest, Md5IsUpperCaseHexOfTheUtf8Bytes) {
    // A 64-byte block also has to hold a marker byte and an 8-byte length: 55 + 1 + 8 fills it
    // exactly, while 56 spills into a second block. The last text is 6 bytes in UTF-8.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        // One byte short of a second padding block, then exactly on it.
        {std::string(55, 'a'), "EF1772B6DFF9A122358552954AD0DF65"},
        {std::string(56, 'a'), "3B0C8AC703F828B04C6C197006D17218"},
        {std::string(1000, 'x'), "398533D48111E9F664B1F64CB10C4B63"},
        {"金币", "7402599BC6350C095FB3CA545D950480"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(ToolManager::Md5(text), digest) << text;
    }
}

TEST(ToolStringsTest, GenSignSkipsEmptyValuesButKeepsABlankOne) {
    const ToolManager::Dictionary dic = {{"b", "2"}, {"a", "1"}, {"empty", ""}, {"space", " "}};
    // Pairs are signed in key order, not as listed: a comes before b. The empty value vanishes
    // together with its key, the single blank stays, and the secret is appended last.
    EXPECT_EQ(ToolManager::GenSign("secret", dic), ToolManager::Md5("a=1&b=2&space= &key=secret"));
}

TEST(ToolStringsTest, TheSigningKeyComesFromTheSettings) {
    publisher::testing::PublisherTestWorld world;
    // Without a key the signature is empty and an error is logged, so callers can tell that
    // nothing was signed.
    EXPECT_EQ(ToolManager::GenSign({{"a", "1"}}), "");
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "no signing key"));
    zx::PublisherSettings settings;
    settings.signingKey = "from-settings";
    zx::PublisherRuntime::Current()->SetSettings(settings);
    EXPECT_EQ(ToolManager::GenSign({{"a", "1"}}), ToolManager::GenSign("from-settings", {{"a", "1"}}));
}

TEST(ToolStringsTest, DictionaryToJsonEscapesKeysAndValues) {
    const std::string text = ToolManager::DictionaryToJson({{"k\"ey", "va\"l\\ue"}});
    const nlohmann::json parsed = nlohmann::json::parse(text);
    EXPECT_EQ(parsed.at("k\"ey"), "va\"l\\ue");
    EXPECT_EQ(ToolManager::DictionaryToJson({}), "{}");
}

TEST(ToolStringsTest, DicToStringAndBack) {
    // A pair is written as key, bar, value and a closing backslash, doubled here only by C++
    // escaping.
    EXPECT_EQ(ToolManager::DicToString({{"a", "1"}}), "a|1\\");
    EXPECT_EQ(ToolManager::StringToDic("a|1\\"), (ToolManager::Dictionary{{"a", "1"}}));
    // Entries that do not split into exactly two parts are skipped: broken has one, b|2|3 has
    // three. The last entry needs no closing backslash.
    EXPECT_EQ(ToolManager::StringToDic("a|1\\broken\\b|2|3\\c|3"),
              (ToolManager::Dictionary{{"a", "1"}, {"c", "3"}}));
    EXPECT_EQ(ToolManager::DicToString({}), "");
}

TEST(ToolStringsTest, Base64AndJsonChecks) {
    // The lengths 0 to 4 cover the padding: one leftover byte gives two equals signs, two give
    // one, and three give none.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(ToolManager::Base64Encode(plain), encoded) << plain;
    }
    EXPECT_TRUE(ToolManager::IsJson(R"({"a":1})"));
    // An array is valid JSON but is refused here, unlike the object above.
    EXPECT_FALSE(ToolManager::IsJson("[1,2]"));
    EXPECT_FALSE(ToolManager::IsJson("{broken"));
}

TEST(ToolStringsTest, RandomStringsUseTheAlphabet) {
    EXPECT_EQ(ToolManager::GetRandomString(0), "");
    // 200 characters give a stray one outside the letters and digits a fair chance to show.
    const std::string text = ToolManager::GetRandomString(200);
    ASSERT_EQ(text.size(), 200u);
    EXPECT_EQ(text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"),
              std::string::npos);
}

} // namespace

namespace {

TEST(ToolStringsTest, LittleGameDataAnywhereInTheUrlSendsOctetStream) {
    // The marker counts in the query as well as in the path; other addresses get the form type.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://a.example.invalid/postLittleGameData", "application/octet-stream"},
        {"https://a.example.invalid/api?to=postLittleGameData", "application/octet-stream"},
        {"https://a.example.invalid/api", "application/x-www-form-urlencoded"},
    };
    for (const auto& [url, contentType] : cases) {
        EXPECT_EQ(zx::ToolManager::ContentTypeFor(url), contentType) << url;
    }
}

} // namespace
