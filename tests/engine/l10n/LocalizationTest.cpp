/*
 * Tests how language tables are loaded, how a language is chosen and how keys are looked up in it.
 * The fixture loads the two usable tables from the fixtures directory before each of its tests,
 * while the load tests build their own Localization so that they can watch the loading itself.
 * LanguageNames is tested apart, as the step that turns locale strings and environment variables
 * into plain language names.
 */
#include "engine/l10n/Localization.h"
#include "engine/l10n/LanguageNames.h"
#include "engine/log/Log.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

using engine::LanguageNames;
using engine::Localization;

// Derived from the path of this source file, so the tables are found beside it as long as the path
// recorded at build time is valid where the test runs.
const std::filesystem::path kFixtures = std::filesystem::path(__FILE__).parent_path() / "fixtures";

class LocalizationTest : public ::testing::Test {
protected:
    // The exact count also guards the directory's contents: adding another valid table makes the
    // whole fixture fail here. A fatal assertion in SetUp keeps the test body from running with
    // missing tables.
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        ASSERT_EQ(localization.LoadDirectory(kFixtures), 2);
    }

    Localization localization;
};

// Region, encoding and a bracketed suffix are ignored, "_" and "-" both separate the region, and
// letter case does not matter for names, as "german" shows. Neutral, empty and unlisted locales
// give "Unknown" rather than a guess, while a name without a code gives an empty string.
TEST(LanguageNamesTest, LocalesAndNamesMapToLanguageNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "Chinese"},
        {"en_US", "English"},
        {"pt-BR", "Portuguese"},
        {"fr", "French"},
        {"Chinese (Simplified)", "Chinese"},
        {"german", "German"},
        {"sr@latin", "Unknown"},
        {"C", "Unknown"},
        {"", "Unknown"},
    };
    for (const auto& [locale, name] : cases) {
        EXPECT_EQ(LanguageNames::FromLocale(locale), name) << locale;
    }
    EXPECT_EQ(LanguageNames::CodeOf("Chinese"), "zh");
    EXPECT_EQ(LanguageNames::CodeOf("Klingon"), "");
}

// LC_ALL normally takes priority over LANG, but "C" carries no language, so the search has to go
// on past it and past the unset LC_MESSAGES. When LANG is neutral as well, nothing is left and the
// result is "Unknown".
TEST(LanguageNamesTest, EnvironmentSkipsNeutralLocales) {
    ScopedEnvironment environment;
    environment.Set("LC_ALL", "C");
    environment.Set("LC_MESSAGES", std::nullopt);
    environment.Set("LANG", "zh_CN.UTF-8");
    EXPECT_EQ(LanguageNames::FromEnvironment(), "Chinese");
    environment.Set("LANG", "POSIX");
    EXPECT_EQ(LanguageNames::FromEnvironment(), "Unknown");
}

// The device string may be a name or a locale. Selection still returns true when it falls back to
// English, so the return value does not tell whether the device language itself was found.
TEST_F(LocalizationTest, DeviceLanguageMatchesIgnoringRegionElseEnglish) {
    EXPECT_EQ(localization.Languages(), (std::vector<std::string>{"Chinese", "English"}));
    const std::pair<const char*, const char*> cases[] = {
        {"Chinese", "Chinese"}, {"zh_TW", "Chinese"},   {"zh", "Chinese"}, {"en_GB", "English"},
        {"ja_JP", "English"},   {"Unknown", "English"}, {"", "English"},
    };
    for (const auto& [device, selected] : cases) {
        EXPECT_TRUE(localization.SelectDeviceLanguage(device));
        EXPECT_EQ(localization.CurrentLanguage(), selected) << device;
    }
    localization.SelectDeviceLanguage("zh_TW");
    // The code belongs to the loaded table, not to the request: asking for "zh_TW" still reports
    // "zh-CN".
    EXPECT_EQ(localization.CurrentLanguageCode(), "zh-CN");
}

TEST_F(LocalizationTest, MissingKeyGivesTheKeyAndLogsOnce) {
    localization.SelectLanguage("Chinese");
    EXPECT_EQ(localization.Get("not_enough_money"), "金币不足");
    EXPECT_TRUE(localization.HasKey("SPIN!"));

    // Starts after the successful lookups, so the count below covers just the missing key. HasKey
    // and two calls to Get together leave a single warning, which keeps a key read repeatedly from
    // flooding the log.
    engine::LogCapture capture;
    EXPECT_FALSE(localization.HasKey("SPIN AGAIN!"));
    EXPECT_EQ(localization.Get("SPIN AGAIN!"), "SPIN AGAIN!");
    EXPECT_EQ(localization.Get("SPIN AGAIN!"), "SPIN AGAIN!");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains("SPIN AGAIN!"));
    EXPECT_EQ(localization.GetOr("SPIN AGAIN!", "Error, try again"), "Error, try again");
    // The fallback is used only when the key is missing; here the key exists, so the empty
    // fallback is ignored.
    EXPECT_EQ(localization.GetOr("SPIN!", ""), "旋转！");
}

// Does not use the fixture, because the capture has to exist before the file is loaded and SetUp
// would already have loaded it. One bad entry costs only that entry: the load succeeds and the
// warning names the key.
TEST(LocalizationLoadTest, NonTextEntryIsSkippedWithItsKeyNamed) {
    engine::Log::SetConsoleEnabled(false);
    engine::LogCapture capture;
    Localization fresh;
    ASSERT_TRUE(fresh.LoadFile(kFixtures / "Chinese.json"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "\"broken\""));
    fresh.SelectLanguage("Chinese");
    EXPECT_FALSE(fresh.HasKey("broken"));
}

TEST_F(LocalizationTest, SelectionIsRememberedThroughTheStore) {
    std::map<std::string, std::string> prefs;
    // The first function gives the saved name, or no value before anything was saved, and the
    // second saves a new one. Both share the same map, so a selection made through one
    // Localization is visible to the next.
    const Localization::SelectionStore store{[&]() -> std::optional<std::string> {
                                                 const auto found = prefs.find("language");
                                                 return found != prefs.end() ? std::optional(found->second)
                                                                             : std::nullopt;
                                             },
                                             [&](const std::string& name) { prefs["language"] = name; }};

    localization.SetSelectionStore(store);
    std::vector<std::string> changes;
    localization.LanguageChanged.Add([&](const std::string& name) { changes.push_back(name); });
    EXPECT_TRUE(localization.SelectLanguage("Chinese"));
    // A language without a table is refused: the current language stays, and the change list below
    // shows that no event was raised for it.
    EXPECT_FALSE(localization.SelectLanguage("Klingon"));
    EXPECT_EQ(localization.CurrentLanguage(), "Chinese");
    EXPECT_EQ(changes, std::vector<std::string>{"Chinese"});

    // Acts as a second program run, sharing nothing with the first object but the store. The
    // tables are loaded before RestoreSelection, since a saved name can be selected only if its
    // table is there.
    Localization restarted;
    restarted.LoadDirectory(kFixtures);
    restarted.SetSelectionStore(store);
    EXPECT_TRUE(restarted.RestoreSelection());
    EXPECT_EQ(restarted.CurrentLanguage(), "Chinese");

    // A saved name that no longer has a table makes the restore fail without disturbing the
    // language already selected.
    prefs["language"] = "Klingon";
    EXPECT_FALSE(restarted.RestoreSelection());
    EXPECT_EQ(restarted.CurrentLanguage(), "Chinese");
}

TEST(LocalizationLoadTest, BadTablesAreRejectedNamingTheSource) {
    engine::Log::SetConsoleEnabled(false);
    // In order: text that does not parse, a root that is not an object, no language, an empty
    // language, no entries, and entries of the wrong type.
    const char* cases[] = {
        "not json",
        "[]",
        R"({"entries": {}})",
        R"({"language": "", "entries": {}})",
        R"({"language": "French"})",
        R"({"language": "French", "entries": ["a"]})",
    };
    Localization localization;
    for (const char* text : cases) {
        // Created afresh for each text, so an error logged for an earlier one cannot satisfy the
        // check.
        engine::LogCapture capture;
        EXPECT_FALSE(localization.LoadJson(text, "French.json")) << text;
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "French.json")) << text;
    }
    // None of the rejected texts may leave a partly loaded language behind, not even those that
    // name "French" properly. A directory that does not exist counts as zero tables rather than an
    // exception.
    EXPECT_TRUE(localization.Languages().empty());
    EXPECT_EQ(localization.LoadDirectory(kFixtures / "absent"), 0);
}

} // namespace
