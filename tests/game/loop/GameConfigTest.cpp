/*
 * Checks the values that GameConfig derives from its weapon variant and the defaults of a new
 * GameCoreConfig.
 */
#include "game/loop/GameConfig.h"
#include "game/loop/GameCoreConfig.h"

#include <gtest/gtest.h>

namespace {

TEST(GameConfigTest, WeaponSetSlotsCountFollowsTheVariantAndIsWrittenBack) {
    game::GameConfig config;
    config.m_wayChoosingWeapons = game::GameConfig::EWayChoosingWeapons::Version_A;
    config.m_weaponSetSlotsCount = 2;
    // Reading the count also stores it: Version_A turns the stored 2 into 1. Version_B then gives
    // 2 although 1 is stored, so the variant decides and not the old value.
    EXPECT_EQ(config.WeaponSetSlotsCount(), 1);
    EXPECT_EQ(config.m_weaponSetSlotsCount, 1);
    config.m_wayChoosingWeapons = game::GameConfig::EWayChoosingWeapons::Version_B;
    EXPECT_EQ(config.WeaponSetSlotsCount(), 2);
}

TEST(GameConfigTest, AFreshGameCoreConfigHasTheLoopDefaults) {
    const game::GameCoreConfig config;
    EXPECT_FALSE(config.UnloadLevelBeforeResult);
    EXPECT_TRUE(config.LevelPreLoads);
    EXPECT_TRUE(config.ShowMenu);
    EXPECT_FALSE(config.ShowLevelOnMenu);
    EXPECT_TRUE(config.ShowRateUs);
    EXPECT_EQ(config.Restarts, 0);
}

} // namespace
