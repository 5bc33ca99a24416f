/*
 * Makes sure that what third parties answer does not end up in the log. A marker word is put into
 * answers for three managers, each answer is delivered through the bridge, and the captured log is
 * then searched for the marker. Statistics parameters set by the game are held to the same rule.
 */
#include "engine/platform/PlatformBridge.h"
#include "publisher/sdk/ad/ADManager.h"
#include "publisher/sdk/core/CoreManager.h"
#include "publisher/sdk/social/SocialManager.h"
#include "publisher/sdk/tj/TjManager.h"
#include "tests/support/publisher/PublisherTestWorld.h"

#include <gtest/gtest.h>

namespace {

using publisher::testing::PublisherTestWorld;

TEST(AnswerLoggingTest, ThirdPartyAnswersAreLoggedByKindAndSizeOnly) {
    struct Case {
        const char* manager;
        const char* method;
        std::string answer;
    };
    const std::string secret = "SECRETX";
    // The marker sits where each format carries free text: after a mark, inside a JSON field, or
    // as the whole answer.
    const std::vector<Case> cases = {
        {"CoreManager", "GetQuestionDataCallBack", "close#" + secret},
        {"CoreManager", "GetSurveyDataCallBack", "queryPopList#" + secret},
        {"CoreManager", "ApkUpdateCallBack", R"({"version":")" + secret + R"("})"},
        {"CoreManager", "RequestPermissionsCallBack", R"({"status":0,"name":")" + secret + R"("})"},
        {"CoreManager", "QuestionnaireCallBack", secret},
        {"ADManager", "VideoCallBack",
         R"({"adName":"gift_mfzs","tradeId":")" + secret + R"(","openType":")" + secret + R"("})"},
        {"ADManager", "AdStart", "true#" + secret},
        {"ADManager", "MsgCallBack", R"({"adName":"load_msg","sid":")" + secret + R"("})"},
        {"ADManager", "CoolSplashCallBack", "1#" + secret},
        {"SocialManager", "LoginCallBack", secret},
        {"SocialManager", "WxConsumerCallBack", "1000#" + secret},
    };
    PublisherTestWorld world;
    // The managers are created first, so that there is an object to receive each message by name.
    zx::CoreManager::Instance();
    zx::ADManager::Instance();
    zx::SocialManager::Instance();
    for (const Case& c : cases) {
        world.engine.System<engine::PlatformBridge>().SendMessage(c.manager, c.method, c.answer);
        world.engine.Step();
    }
    for (const engine::LogEntry& entry : world.log.Entries()) {
        EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
    }
    // Without these two checks the search above would also pass if nothing had been logged at all;
    // they show that answers are logged by kind.
    EXPECT_TRUE(world.log.Contains("(ad answer, "));
    EXPECT_TRUE(world.log.Contains("(questionnaire answer, "));

    zx::TjManager::Instance()->SetTjExtraData({{"player", secret}});
    EXPECT_FALSE(world.log.Contains(secret)) << "statistics parameters are the player's data";
}

} // namespace
