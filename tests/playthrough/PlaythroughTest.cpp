#include "tests/playthrough/PlaySession.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

namespace {

using playthrough::PlaySession;
using playthrough::ReadSavedProgress;

class PlaythroughTest : public ::testing::Test {
protected:
    app::Options Options() const {
        app::Options options = playthrough::PlayerOptions(m_directory.Path());
        options.debug = true;
        return options;
    }
    TempDirectory m_directory;
};

TEST_F(PlaythroughTest, ANewPlayerFightsTheFirstLevelAtOnceAndLandsOnTheHomePanelWithItSaved) {
    {
        PlaySession session(Options());
        const app::ScriptOutcome outcome = session.Play("level01.script");
        ASSERT_EQ(outcome.exitCode, 0) << outcome.message << "\n" << session.Dump();
        EXPECT_EQ(session.PanelsShown(),
                  (std::vector<std::string>{"UI/TransactPanel", "UI/CoinsPanel", "UI/GamePanel",
                                            "UI/ResultPanel", "UI/CoinsPanel", "UI/MenuPanel"}));
        EXPECT_EQ(session.StatesEntered(),
                  (std::vector<std::string>{"Loading", "Menu", "LevelStart", "SubLevelStart",
                                            "SubLevelComplete", "LevelComplete", "Menu"}));
        EXPECT_EQ(
            session.Events("game_complete_load"),
            (std::vector<std::string>{
                R"(game_complete_load ("level_number": "1", "sublevel_id": "duel_tutorial", "coins": "0"))"}));
        EXPECT_EQ(session.Errors(), (std::vector<std::string>{}));
    }
    const playthrough::SavedProgress saved = ReadSavedProgress(m_directory.Path());
    EXPECT_EQ(saved.levelIndex, 1);
    EXPECT_EQ(saved.attempts, 1);
    EXPECT_EQ(saved.coins, 100.0);
}

} // namespace
