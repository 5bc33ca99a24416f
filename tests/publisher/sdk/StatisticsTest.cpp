/*
 * Checks what the statistics manager passes to the platform: parameters arrive as JSON text in the
 * first argument of a recorded call. With the plain base platform installed, the same manager
 * sends nothing.
 */
#include "publisher/sdk/tj/TjManager.h"
#include "tests/support/publisher/PublisherTestWorld.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using publisher::testing::PublisherTestWorld;

TEST(StatisticsTest, ParametersAreJsonObjectsWithEscapedTexts) {
    PublisherTestWorld world;
    zx::TjManager* tj = zx::TjManager::Instance();
    ASSERT_NE(tj, nullptr);
    tj->SetCommonParameter({{"k", "v\"quoted\""}, {"two", "2"}});
    tj->SetTjLevelId("L_\"1");

    const auto common = world.side->CallsOf("setCommonParameter");
    ASSERT_EQ(common.size(), 1u);
    // Comparing parsed objects leaves key order and spacing free, while a badly escaped quote
    // would make the parse throw.
    EXPECT_EQ(nlohmann::json::parse(common[0].Text(0)), (nlohmann::json{{"k", "v\"quoted\""}, {"two", "2"}}));
    const auto level = world.side->CallsOf("setTjParameter");
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(level[0].Text(0)).at("level_id"), "L_\"1");
}

TEST(StatisticsTest, WithoutThePlatformSideEveryCallIsDropped) {
    PublisherTestWorld world;
    zx::TjManager* tj = zx::TjManager::Instance();
    // TjBase replaces the platform that records calls, so neither an event nor a level start may
    // reach the recorder.
    tj->SetPlatform(std::make_unique<zx::TjBase>());
    tj->TJCustomEvent("e", zx::TjAttributes{{"a", "b"}});
    tj->StartLevel("L_1");
    EXPECT_TRUE(world.side->Calls().empty());
}

} // namespace
