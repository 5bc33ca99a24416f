#include "engine/log/Log.h"
#include "framework/data/Storage.h"
#include "tests/support/framework/DataContainer.h"

#include <gtest/gtest.h>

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
    EXPECT_GT(lineBreak, prefix.size()) << "the error's own message";
    EXPECT_GT(loadErrors[0].size(), lineBreak + 2) << "the trace after the line break";
    EXPECT_EQ(m_store->GetString(std::string(UserKey) + ".unreadable"), "{");
    EXPECT_EQ(start.GetGameData()->Data().BonusLevelIndex, 7);
    const auto user = start.GetUser();
    EXPECT_FALSE(user->JustCreate());
    EXPECT_EQ(user->Data().CurrentLevelNumber, 1);

    user->Save();
    EXPECT_NE(m_store->GetString(UserKey), "{");
    EXPECT_EQ(m_store->GetString(std::string(UserKey) + ".unreadable"), "{");
}

TEST_F(StorageFaultsTest, ASecondUnreadableTextGetsABackupOfItsOwn) {
    m_store->SetString(std::string(UserKey) + ".unreadable", "older");
    m_store->SetString(UserKey, "[1]");
    DataStart start(m_store);
    start.LoadAll();
    EXPECT_EQ(m_store->GetString(std::string(UserKey) + ".unreadable"), "older");
    EXPECT_EQ(m_store->GetString(std::string(UserKey) + ".unreadable.2"), "[1]");
}

TEST_F(StorageFaultsTest, ARefusedWriteIsLoggedAndReportedAsFailure) {
    DataStart start(m_store);
    start.LoadAll();
    m_store->refuseWrites = true;
    engine::LogCapture log;
    auto command = start.Container().Resolve<SaveDataCommand::Factory>()->Create(start.GetUser());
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
    EXPECT_EQ(start.GetUser()->CoinsCount(), 0.0);
    start.GetUser()->SetCoinsCount(5);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no coins item"));
}

} // namespace
} // namespace framework::testing
