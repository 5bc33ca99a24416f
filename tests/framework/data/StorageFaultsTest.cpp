/*
 * Checks that a failing load or save keeps the player's original text and does not hold up the
 * other model. A text that cannot be read in full is copied under its key plus ".unreadable", with
 * a number added if a different text is already there, and what could not be read keeps its
 * defaults. RefusingStore acts as a normal store until refuseWrites is set, which lets a test
 * choose whether the first load or a later save fails.
 */
#include "engine/log/Log.h"
#include "engine/store/DeviceStore.h"
#include "framework/data/Storage.h"
#include "tests/support/framework/DataContainer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

namespace framework::testing {
namespace {

class StorageFaultsTest : public ::testing::Test {
protected:
    StorageFaultsTest() { engine::Log::SetConsoleEnabled(false); }

    std::shared_ptr<RefusingStore> m_store = std::make_shared<RefusingStore>();
};

TEST_F(StorageFaultsTest, AnUnreadableTextIsKeptAsideLoggedAndLeavesTheOtherModelsAlone) {
    m_store->SetString(GameDataKey, R"({"BonusLevelIndex": 7})");
    m_store->SetString(UserKey, "{");
    engine::LogCapture log;
    DataStart start(m_store);

    // The user profile comes first in the result and fails; the game data loads after it all the
    // same.
    EXPECT_EQ(start.LoadAll(), (std::vector<bool>{false, true}));
    // One line of the form "Error on load {0} by key '{1}': {2}\r\n{3}" with message and trace.
    std::vector<std::string> loadErrors;
    for (const engine::LogEntry& entry : log.Entries()) {
        if (entry.message.find("Error on load") != std::string::npos) {
            EXPECT_EQ(entry.level, engine::LogLevel::Error);
            loadErrors.push_back(entry.message);
        }
    }
    ASSERT_EQ(loadErrors.size(), 1u);
    const std::string prefix = std::string("Error on load ") + UserKey + " by key '" + UserKey + "': ";
    EXPECT_TRUE(loadErrors[0].starts_with(prefix)) << loadErrors[0];
    const std::size_t lineBreak = loadErrors[0].find("\r\n");
    ASSERT_NE(lineBreak, std::string::npos) << loadErrors[0];
    // The line is prefix, message, line break, trace. A break past the prefix proves that a
    // message is there, and the 2 added below steps over the break itself.
    EXPECT_GT(lineBreak, prefix.size()) << "the error's own message";
    EXPECT_GT(loadErrors[0].size(), lineBreak + 2) << "the trace after the line break";
    EXPECT_EQ(m_store->GetString(std::string(UserKey) + ".unreadable"), "{");
    EXPECT_EQ(start.GetGameData()->Data().BonusLevelIndex, 7);
    const auto user = start.GetUser();
    // Defaults after a failed read are not a new profile, so JustCreate stays false.
    EXPECT_FALSE(user->JustCreate());
    EXPECT_EQ(user->Data().CurrentLevelNumber, 1);

    user->Save();
    EXPECT_NE(m_store->GetString(UserKey), "{");
    EXPECT_EQ(m_store->GetString(std::string(UserKey) + ".unreadable"), "{");
}

TEST_F(StorageFaultsTest, ASecondUnreadableTextGetsABackupOfItsOwn) {
    // The first backup name is taken by a different text, so "[1]" has to go to ".unreadable.2"
    // and leave "older" alone.
    m_store->SetString(std::string(UserKey) + ".unreadable", "older");
    m_store->SetString(UserKey, "[1]");
    DataStart start(m_store);
    start.LoadAll();
    EXPECT_EQ(m_store->GetString(std::string(UserKey) + ".unreadable"), "older");
    EXPECT_EQ(m_store->GetString(std::string(UserKey) + ".unreadable.2"), "[1]");
}

TEST_F(StorageFaultsTest, AnUnreadableTextAlreadyKeptIsNotCopiedAgainOnLaterStarts) {
    m_store->SetString(UserKey, "{");
    // Each pass is a new start on the same store. Without a comparison with the copy already kept,
    // a later start that meets "{" again would add a numbered backup.
    for (int start = 0; start < 3; ++start) {
        DataStart(m_store).LoadAll();
    }
    EXPECT_EQ(m_store->GetString(std::string(UserKey) + ".unreadable"), "{");
    EXPECT_FALSE(m_store->HasKey(std::string(UserKey) + ".unreadable.2"));
}

TEST_F(StorageFaultsTest, ATextNestedTooDeepIsKeptAsideAndTheModelStartsFromItsDefaults) {
    // The brackets are balanced, so depth alone makes the read fail. With 90000 levels, a reader
    // that recursed without a limit could run out of stack instead of returning an error.
    const std::string deep = R"({"Items": )" + std::string(90000, '[') + std::string(90000, ']') + "}";
    m_store->SetString(UserKey, deep);
    engine::LogCapture log;
    DataStart start(m_store);
    EXPECT_EQ(start.LoadAll(), (std::vector<bool>{false, true}));
    EXPECT_EQ(start.GetUser()->Data().CurrentLevelNumber, 1);
    EXPECT_EQ(m_store->GetString(std::string(UserKey) + ".unreadable"), deep);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nested deeper than"));
}

TEST_F(StorageFaultsTest, AReadableTextWithARejectedValueIsReadAndItsOriginalKept) {
    const std::string original = R"({"CurrentLevelNumber": "five", "AttemptsCount": 3})";
    m_store->SetString(UserKey, original);
    engine::LogCapture log;
    DataStart start(m_store);
    // A value of the wrong type costs just its own member: the level stays at its default 1,
    // AttemptsCount is read as 3, and the load counts as a success. The original is still copied,
    // because the next save replaces "five".
    EXPECT_EQ(start.LoadAll(), (std::vector<bool>{true, true}));
    EXPECT_EQ(start.GetUser()->Data().CurrentLevelNumber, 1);
    EXPECT_EQ(start.GetUser()->Data().AttemptsCount, 3);
    EXPECT_EQ(m_store->GetString(std::string(UserKey) + ".unreadable"), original);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "kept under"));
    start.GetUser()->Save();
    EXPECT_EQ(m_store->GetString(std::string(UserKey) + ".unreadable"), original)
        << "the next save cannot drop the player's original value";
}

TEST(StorageValueKindsTest, AValueStoredAsAnotherSqlTypeIsReadForWhatItIsAndKeptWhenUnreadable) {
    engine::Log::SetConsoleEnabled(false);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "blockbout-storage-kinds";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((dir / engine::DeviceStore::FileName).c_str(), &database), SQLITE_OK);
        // The value column has no declared type, so SQLite keeps the blob and the integer 42 as
        // they are; a TEXT column would turn 42 into text.
        const std::string sql =
            std::string("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs "
                        "VALUES('") +
            UserKey + "', CAST('{\"CurrentLevelNumber\": 4}' AS BLOB)), ('" + GameDataKey + "', 42)";
        ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }
    std::shared_ptr<engine::KeyValueStore> store = engine::DeviceStore::Open(dir);
    engine::LogCapture log;
    {
        DataStart start(store);
        // The blob is taken as text and loads; 42 is no JSON object, so the game data fails and is
        // kept aside as "42".
        EXPECT_EQ(start.LoadAll(), (std::vector<bool>{true, false}));
        EXPECT_EQ(start.GetUser()->Data().CurrentLevelNumber, 4) << "a blob of UTF-8 JSON reads as text";
    }
    EXPECT_EQ(store->GetString(std::string(GameDataKey) + ".unreadable"), "42");
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "empty")) << "the value is named for what it is";
    // Lets go of the store before its directory is removed; the DataStart that shared it has
    // already ended with its scope.
    store.reset();
    std::filesystem::remove_all(dir);
}

TEST_F(StorageFaultsTest, AModelIsLoadedOnceItsLoadHasEndedWhetherItReadOrKeptItsDefaults) {
    m_store->SetString(UserKey, "{");
    DataStart start(m_store);
    int loads = 0;
    // Raised once even though this load fails, so a listener cannot take it as proof that the text
    // was read.
    start.GetUser()->Loaded.Add([&loads] { ++loads; });
    EXPECT_FALSE(start.GetUser()->IsLoaded());
    EXPECT_FALSE(start.GetGameData()->IsLoaded());
    start.LoadAll();
    EXPECT_TRUE(start.GetUser()->IsLoaded()) << "an unreadable text leaves the defaults, which may be saved";
    EXPECT_TRUE(start.GetGameData()->IsLoaded());
    EXPECT_EQ(loads, 1);
}

TEST_F(StorageFaultsTest, ARefusedWriteIsLoggedAndReportedAsFailure) {
    DataStart start(m_store);
    start.LoadAll();
    // Set after LoadAll, so the first start could still write its defaults and just the save
    // fails.
    m_store->refuseWrites = true;
    engine::LogCapture log;
    auto command = start.Container().Resolve<SaveDataCommand::Factory>()->Create(start.GetUser());
    // Starts as true, so a false can come from the handler alone.
    bool reported = true;
    command->Completed.Add([&reported](ICommand&, bool success) { reported = success; });
    command->Execute();
    EXPECT_TRUE(command->IsCompleted());
    EXPECT_FALSE(reported);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, std::string("the store refused the text of ") + UserKey));
}

TEST_F(StorageFaultsTest, AFirstStartWhoseDefaultsCannotBeWrittenFailsTheLoadAndKeepsTheDefaults) {
    m_store->refuseWrites = true;
    DataStart start(m_store);
    EXPECT_EQ(start.LoadAll(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(start.GetUser()->JustCreate());
    EXPECT_EQ(start.GetGameData()->Data().CurrentSkinCount, 3);
}

TEST_F(StorageFaultsTest, CoinsWithoutACoinsItemReadAsZeroWithAnError) {
    DataStart start(m_store);
    engine::LogCapture log;
    // Without LoadAll the profile has no coins item. Reading gives 0 with one error and setting 5
    // logs another, which makes the 2 counted below.
    EXPECT_EQ(start.GetUser()->CoinsCount(), 0.0);
    start.GetUser()->SetCoinsCount(5);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no coins item"));
}

} // namespace
} // namespace framework::testing
