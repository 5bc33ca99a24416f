/*
 * Runs one set of tests against two key-value stores, one backed by SQLite and one held in memory,
 * so that either can stand in for the other. Each test gets a new store from the maker passed as
 * its parameter. Together they fix the rules for defaults, value kinds, empty texts and deletion.
 */
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"

#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

/// The same contract runs against the SQLite store and its in-memory twin.
struct StoreMaker {
    // Becomes the suffix of the test names, so it must be unique and hold only characters
    // GoogleTest accepts there.
    const char* name;
    std::function<std::unique_ptr<engine::KeyValueStore>(const std::filesystem::path&)> make;
};

class KeyValueStoreTest : public ::testing::TestWithParam<StoreMaker> {
protected:
    void SetUp() override { m_store = GetParam().make(m_directory.Path() / "prefs.sqlite3"); }

    // Declared before the store, so the store is closed before its directory is removed.
    TempDirectory m_directory;
    std::unique_ptr<engine::KeyValueStore> m_store;
};

TEST_P(KeyValueStoreTest, StringsAndIntegersRoundTripAndReplace) {
    ASSERT_NE(m_store, nullptr);
    EXPECT_EQ(m_store->GetString("name", "fallback"), "fallback");
    EXPECT_EQ(m_store->GetInt("count", -5), -5);

    // Quotes, a semicolon and non-ASCII letters must come back unchanged, which would fail if the
    // value were pasted into an SQL statement.
    EXPECT_TRUE(m_store->SetString("name", "Grüße \"quoted\" ' ; DROP TABLE prefs; --"));
    EXPECT_TRUE(m_store->SetInt("count", 42));
    EXPECT_EQ(m_store->GetString("name"), "Grüße \"quoted\" ' ; DROP TABLE prefs; --");
    EXPECT_EQ(m_store->GetInt("count"), 42);

    // The smallest 32-bit int, written as a subtraction because 2147483648 by itself does not fit
    // an int.
    EXPECT_TRUE(m_store->SetInt("count", -2147483647 - 1));
    EXPECT_EQ(m_store->GetInt("count"), -2147483647 - 1);
    EXPECT_TRUE(m_store->SetString("name", std::string(10000, 'x')));
    EXPECT_EQ(m_store->GetString("name"), std::string(10000, 'x'));
}

TEST_P(KeyValueStoreTest, AValueReadAsTheOtherKindGivesTheDefault) {
    ASSERT_TRUE(m_store->SetString("text", "12"));
    ASSERT_TRUE(m_store->SetInt("number", 12));
    // The text "12" is not parsed into a number; a value of the other kind gives the default.
    EXPECT_EQ(m_store->GetInt("text", 7), 7);
    EXPECT_EQ(m_store->GetString("number", "none"), "none");
    // Writing the other kind to an existing key replaces both the value and its kind.
    ASSERT_TRUE(m_store->SetInt("text", 3));
    EXPECT_EQ(m_store->GetInt("text"), 3);
}

TEST_P(KeyValueStoreTest, HasKeyCountsAnEmptyTextAsAbsent) {
    EXPECT_FALSE(m_store->HasKey("missing"));
    ASSERT_TRUE(m_store->SetString("empty", ""));
    EXPECT_FALSE(m_store->HasKey("empty"));
    ASSERT_TRUE(m_store->SetString("text", "{}"));
    EXPECT_TRUE(m_store->HasKey("text"));
    // Only an empty text counts as absent; the integer 0 is a value like any other.
    ASSERT_TRUE(m_store->SetInt("zero", 0));
    EXPECT_TRUE(m_store->HasKey("zero"));
}

TEST_P(KeyValueStoreTest, DeleteRemovesTheKeyAndAcceptsAMissingOne) {
    ASSERT_TRUE(m_store->SetString("text", "value"));
    EXPECT_TRUE(m_store->DeleteKey("text"));
    EXPECT_FALSE(m_store->HasKey("text"));
    EXPECT_EQ(m_store->GetString("text", "gone"), "gone");
    // Success means the key is gone afterwards, not that it was there before.
    EXPECT_TRUE(m_store->DeleteKey("never-there"));
}

INSTANTIATE_TEST_SUITE_P(
    Stores, KeyValueStoreTest,
    ::testing::Values(
        StoreMaker{"Sqlite",
                   [](const std::filesystem::path& file) -> std::unique_ptr<engine::KeyValueStore> {
                       return engine::SqliteKeyValueStore::Open(file);
                   }},
        StoreMaker{"Memory",
                   [](const std::filesystem::path&) -> std::unique_ptr<engine::KeyValueStore> {
                       return std::make_unique<engine::MemoryKeyValueStore>();
                   }}),
    [](const ::testing::TestParamInfo<StoreMaker>& info) { return std::string(info.param.name); });

} // namespace
