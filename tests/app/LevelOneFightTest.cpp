#include "app/GameRunner.h"
#include "app/Script.h"
#include "engine/core/FindObjects.h"
#include "engine/store/DeviceStore.h"
#include "game/characters/Enemy.h"
#include "game/characters/Player.h"
#include "tests/app/HeadlessRun.h"
#include "tests/support/framework/DataContainer.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

class LevelOneFightTest : public app::testing::DataDirTest {
protected:
    static app::ScriptOutcome Play(app::GameRunner& runner, const std::string& text) {
        return app::testing::PlayScript(runner, text, "fight.script");
    }
};

TEST_F(LevelOneFightTest, TheTutorialDuelIsWonWithTheFirstWeaponSetAndPaysTheLevelsCoins) {
    app::GameRunner runner(app::testing::HeadlessOptions(m_dataDir));
    std::string error;
    ASSERT_TRUE(runner.Start(error)) << error;

    // A new player skips the home panel: the enemy poses, then the camera turns to the player for the
    // weapon choice.
    app::ScriptOutcome outcome = Play(runner, "wait-until-state SubLevelStart 20\n"
                                              "wait-until-state UserPose 15\n"
                                              "wait-until-button WeaponButton0 5\n"
                                              "tap WeaponButton0\n"
                                              "wait-until-button Start Button 5\n");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.message;
    const std::vector<game::Enemy*> enemies = engine::FindObjectsOfType<game::Enemy>();
    ASSERT_EQ(enemies.size(), 1u) << "the tutorial is one duel";
    EXPECT_TRUE(enemies.front()->IsAlive());

    // The push runs the fighter into the enemy: it bursts, and the result shows the win.
    outcome = Play(runner, "tap Start Button\n"
                           "wait-until-panel 007c4070b9869462dacbaf6f0a04eaed 20\n");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.message;
    EXPECT_FALSE(enemies.front()->IsAlive());
    const std::vector<game::Player*> players = engine::FindObjectsOfType<game::Player>();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_TRUE(players.front()->IsAlive());

    // Declining the multiplier banks the level's coins and goes home at level 2.
    outcome = Play(runner, "wait-until-button NoThanksButton 10\n"
                           "tap NoThanksButton\n"
                           "wait-until-panel d4876a922262b4097803be66e6f555fa 10\n"
                           // The result screen goes after the home screen has come up: the counter stays.
                           "wait 2\n"
                           "expect-panel 15d617a8cbbb645e5bd1aa43a77f8057\n");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.message;
    const auto store = engine::DeviceStore::Open(m_dataDir);
    const nlohmann::json profile = nlohmann::json::parse(store->GetString(framework::testing::UserKey, "{}"));
    EXPECT_EQ(profile["CurrentLevelIndex"]["Value"], 1);
    EXPECT_EQ(profile["AttemptsCount"], 1);
    double coins = -1.0;
    for (const nlohmann::json& item : profile.value("Items", nlohmann::json::array())) {
        if (item.value("Id", "") == "Coins") {
            coins = item.value("Value", -1.0);
        }
    }
    EXPECT_EQ(coins, 100.0) << "the won level's coins";
}

} // namespace
