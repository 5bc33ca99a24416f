/*
 * Covers the social service, its answer dialog and the records that platform answers are read
 * into. Record tests feed JSON or plain fields to a record and check what it derives or leaves at
 * its default. Service tests run in a PublisherTestWorld: a request goes out through the manager,
 * the answer is sent back as a bridge message, and the callback is checked after an engine step.
 * Swapping in the desktop platform shows the same requests ending without an answer.
 */
#include "engine/core/GameObject.h"
#include "engine/json/JsonRecord.h"
#include "engine/ui/Button.h"
#include "publisher/sdk/records/GameClubBase.h"
#include "publisher/sdk/records/LocationInfo.h"
#include "publisher/sdk/records/Permission.h"
#include "publisher/sdk/records/PushConfig.h"
#include "publisher/sdk/records/UpdateInfo.h"
#include "publisher/sdk/social/ResponseDialog.h"
#include "publisher/sdk/social/SocialManager.h"
#include "publisher/sdk/social/SocialPc.h"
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
    // Flags 1 and 2 offer an update, forced or optional, while 3 offers none.
    for (const Case& c : {Case{"1", zx::UpdateInfo::UpdateFlags::Force, true},
                          Case{"2", zx::UpdateInfo::UpdateFlags::Optional, true},
                          Case{"3", zx::UpdateInfo::UpdateFlags::None, false}}) {
        zx::UpdateInfo info;
        info.flag = c.flag;
        info.version = "2.0";
        info.downurl = "https://example.invalid/app";
        EXPECT_EQ(info.UpdateFlag(), c.expected) << c.flag;
        EXPECT_EQ(info.CanUpdate(), c.canUpdate) << c.flag;
        // The version is set to 2.0 in each case, yet GetVersion hides it when no update is
        // offered: flag 3 yields an empty text.
        EXPECT_EQ(info.GetVersion(), c.canUpdate ? "2.0" : "") << c.flag;
    }
}

TEST(SocialAndRecordsTest, APermissionAnswerWithoutStatusIsRefused) {
    zx::Permission permission;
    ASSERT_TRUE(engine::JsonRecord::Read(
        nlohmann::json::parse(R"({"requestCode":3,"list":[{"permission":"cam"}]})"), permission, "test"));
    EXPECT_FALSE(permission.IsGranted());
    ASSERT_EQ(permission.list.size(), 1u);
    // The entry has no grantResult, so the field keeps -1, and IsGranted takes that as a refusal.
    // A missing status must not pass for consent.
    EXPECT_EQ(permission.list[0].grantResult, -1);
}

TEST(SocialAndRecordsTest, UserInfoAnswersParseOnSuccessAndKeepTheTokenOutOfTheLog) {
    struct Case {
        std::string suffix;
        bool success;
        std::string nickname;
    };
    // The text after the hash carries the outcome. With #false the callback still runs, but the
    // record stays empty although the JSON holds a nickname.
    for (const Case& c : {Case{"#true", true, "Mo"}, Case{"#false", false, ""}}) {
        PublisherTestWorld world;
        zx::SocialManager* social = zx::SocialManager::Instance();
        // The optional separates no answer at all from an answer that reports failure.
        std::optional<std::pair<bool, zx::SocialUserInfo>> got;
        social->GetUserInfo(zx::LoginType::TYPE_WX, [&](bool result, const zx::SocialUserInfo& info) {
            got = {result, info};
        });
        world.engine.System<engine::PlatformBridge>().SendMessage(
            "SocialManager", "GetUserInfoCallBack",
            R"({"openid":"o1","accesstoken":"tok-secret","nickname":"Mo"})" + c.suffix);
        // The result is read only after a full frame, so the test does not depend on the message
        // being handled inside SendMessage.
        world.engine.Step();
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->first, c.success) << c.suffix;
        EXPECT_EQ(got->second.nickname, c.nickname) << c.suffix;
        EXPECT_FALSE(world.log.Contains("tok-secret"));
        // The login type travels to the platform as text, and TYPE_WX arrives there as 1.
        EXPECT_EQ(world.side->CallsOf("getUserInfo").at(0).Text(0), "1");
    }
}

TEST(SocialAndRecordsTest, MiniGameButtonsWriteTheirStyleFirstThenTheirKind) {
    // The ordered variant keeps keys as they were written. Plain json sorts them, which would put
    // icon first and hide the order under test.
    const nlohmann::ordered_json image = nlohmann::ordered_json::parse(zx::GameClubImage().ToString());
    EXPECT_EQ(image.begin().key(), "style");
    EXPECT_EQ(image["type"], "image");
    EXPECT_EQ(image["image"], "images/green.png");
    EXPECT_EQ(image["icon"], "green");
    EXPECT_EQ(image["style"]["textAlign"], "center");
    EXPECT_EQ(image["style"]["fontSize"], 16);
    EXPECT_EQ(image["style"]["lineHeight"], 40);
    zx::GameClubText text;
    text.text = "Club \"A\"";
    // Parsing throws if the quotes inside the text were written unescaped, so this line checks the
    // escaping as well.
    const nlohmann::json written = nlohmann::json::parse(text.ToString());
    EXPECT_EQ(written["type"], "text");
    EXPECT_EQ(written["text"], "Club \"A\"");
}

TEST(SocialAndRecordsTest, NestedAnswersReadIntoTheirRecords) {
    zx::LocationInfo location;
    ASSERT_TRUE(engine::JsonRecord::Read(
        nlohmann::json::parse(R"({"ip":"10.0.0.1","location":{"city":"Hangzhou","country_code":"CN"}})"),
        location, "test"));
    EXPECT_EQ(location.location.city, "Hangzhou");
    EXPECT_EQ(location.location.country_code, "CN");
    // Fields absent from the answer keep their empty default instead of failing the read. The same
    // holds for splashList below.
    EXPECT_EQ(location.location.province, "");

    zx::PushConfig config;
    ASSERT_TRUE(engine::JsonRecord::Read(
        nlohmann::json::parse(
            R"({"gameConfig":{"cash":"1"},"bannerList":[{"gameName":"A"},{"gameName":"B"}],"projectVer":"7"})"),
        config, "test"));
    EXPECT_EQ(config.gameConfig.cash, "1");
    ASSERT_EQ(config.bannerList.size(), 2u);
    EXPECT_EQ(config.bannerList[1].gameName, "B");
    EXPECT_TRUE(config.splashList.empty());
    EXPECT_EQ(config.projectVer, "7");
}

TEST(SocialAndRecordsTest, TheDesktopSocialServiceAnswersNothing) {
    PublisherTestWorld world;
    zx::SocialManager* social = zx::SocialManager::Instance();
    // From here on requests go to the desktop service, so the recorded platform side must stay
    // untouched.
    social->SetPlatform(std::make_unique<zx::SocialPc>());
    int answers = 0;
    social->Login(zx::LoginType::TYPE_WX, [&](bool) { ++answers; });
    social->GetUserInfo(zx::LoginType::TYPE_WX, [&](bool, const zx::SocialUserInfo&) { ++answers; });
    social->OpenWxCustomer("c", "u", [&](int, const std::string&) { ++answers; });
    // One second of world time gives a delayed answer the chance to show up before the count is
    // checked.
    world.Seconds(1.0f);
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(world.side->Calls().empty());
    EXPECT_TRUE(world.log.Contains("模拟登录请求"));
}

TEST(SocialAndRecordsTest, AnAnswerDialogClosesOnItsButtonsAndAnswersOnlyWhenAsked) {
    struct Case {
        bool sure;
        bool asked;
    };
    // Both buttons are tried with an answer requested. The third case clicks Sure without
    // SetAnswer, where the dialog must close and stay silent.
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        PublisherTestWorld world;
        engine::GameObject* object = engine::GameObject::Create("ResponseDialog");
        engine::GameObject* sure = engine::GameObject::Create("Sure", &object->GetTransform());
        engine::GameObject* cancel = engine::GameObject::Create("Cancel", &object->GetTransform());
        sure->AddComponent<engine::Button>();
        cancel->AddComponent<engine::Button>();
        object->SetActive(false); // awakes once its buttons are set, as a scene's dialog does
        auto* dialog = object->AddComponent<zx::ResponseDialog>();
        dialog->sureBtn = sure;
        dialog->cancelBtn = cancel;
        object->SetActive(true);
        std::vector<std::pair<bool, std::string>> answers;
        if (c.asked) {
            dialog->SetAnswer(
                "info", [&](bool isSure, const std::string& info) { answers.emplace_back(isSure, info); });
        }
        (c.sure ? sure : cancel)->GetComponent<engine::Button>()->OnClick.Invoke();
        // A frame passes before the lookup, so removal of the dialog may wait until the click has
        // been handled.
        world.engine.Step();
        EXPECT_EQ(engine::GameObject::Find("ResponseDialog"), nullptr);
        // The callback gets the button's meaning and the text given to SetAnswer, exactly once:
        // Cancel yields one entry of false and info.
        const std::vector<std::pair<bool, std::string>> expected =
            c.asked ? std::vector<std::pair<bool, std::string>>{{c.sure, "info"}}
                    : std::vector<std::pair<bool, std::string>>{};
        EXPECT_EQ(answers, expected);
    }
}

} // namespace
