#include "engine/json/JsonRecord.h"
#include "publisher/sdk/records/Permission.h"
#include "publisher/sdk/records/UpdateInfo.h"
#include "publisher/sdk/social/SocialManager.h"
#include "tests/support/publisher/PublisherTestWorld.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using publisher::testing::PublisherTestWorld;

TEST(SocialAndRecordsTest, UpdateFlagsDecideWhatAnUpdateOffers) {
    struct Case {
        std::string flag;
        zx::UpdateInfo::UpdateFlags expected;
        bool canUpdate;
    };
    for (const Case& c : {Case{"1", zx::UpdateInfo::UpdateFlags::Force, true},
                          Case{"2", zx::UpdateInfo::UpdateFlags::Optional, true},
                          Case{"3", zx::UpdateInfo::UpdateFlags::None, false}}) {
        zx::UpdateInfo info;
        info.flag = c.flag;
        info.version = "2.0";
        info.downurl = "https://example.invalid/app";
        EXPECT_EQ(info.UpdateFlag(), c.expected) << c.flag;
        EXPECT_EQ(info.CanUpdate(), c.canUpdate) << c.flag;
        EXPECT_EQ(info.GetVersion(), c.canUpdate ? "2.0" : "") << c.flag;
    }
}

TEST(SocialAndRecordsTest, APermissionAnswerWithoutStatusIsRefused) {
    zx::Permission permission;
    ASSERT_TRUE(engine::JsonRecord::Read(
        nlohmann::json::parse(R"({"requestCode":3,"list":[{"permission":"cam"}]})"), permission, "test"));
    EXPECT_FALSE(permission.IsGranted());
    ASSERT_EQ(permission.list.size(), 1u);
    EXPECT_EQ(permission.list[0].grantResult, -1);
}

TEST(SocialAndRecordsTest, UserInfoAnswersParseOnSuccessAndKeepTheTokenOutOfTheLog) {
    struct Case {
        std::string suffix;
        bool success;
        std::string nickname;
    };
    for (const Case& c : {Case{"#true", true, "Mo"}, Case{"#false", false, ""}}) {
        PublisherTestWorld world;
        zx::SocialManager* social = zx::SocialManager::Instance();
        std::optional<std::pair<bool, zx::SocialUserInfo>> got;
        social->GetUserInfo(zx::LoginType::TYPE_WX, [&](bool result, const zx::SocialUserInfo& info) {
            got = {result, info};
        });
        world.engine.System<engine::PlatformBridge>().SendMessage(
            "SocialManager", "GetUserInfoCallBack",
            R"({"openid":"o1","accesstoken":"tok-secret","nickname":"Mo"})" + c.suffix);
        world.engine.Step();
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->first, c.success) << c.suffix;
        EXPECT_EQ(got->second.nickname, c.nickname) << c.suffix;
        EXPECT_FALSE(world.log.Contains("tok-secret"));
        EXPECT_EQ(world.side->CallsOf("getUserInfo").at(0).Text(0), "1");
    }
}

} // namespace
