/*
 * Drives the ad manager directly and plays the platform's part where needed, by sending answers
 * through the bridge. OpenAd stores a callback for a position, an answer sent to "ADManager" is
 * delivered on a later Step, and the callback then gets the result. Tests that set answerVideos to
 * false do so to keep the simulated side from answering first.
 */
#include "publisher/sdk/ad/ADManager.h"
#include "engine/platform/PlatformBridge.h"
#include "tests/support/publisher/PublisherTestWorld.h"

#include <gtest/gtest.h>

namespace {

using publisher::testing::PublisherTestWorld;
using publisher::testing::With;

TEST(AdManagerTest, TheBannerIsAskedForEvenWhenThePlatformSaysItIsNotReady) {
    PublisherTestWorld world(With([](auto& s) {
        s.adReady["banner"] = false;
        s.adReady["coin_mfzs"] = false;
    }));
    std::vector<int> results;
    const auto record = [&results](int result, const zx::ADParam*) { results.push_back(result); };
    zx::ADManager::Instance()->OpenAd("banner", record);
    zx::ADManager::Instance()->OpenAd("coin_mfzs", record);
    // Both positions are reported as not ready, yet the banner still reaches the platform. The
    // other one is refused with -1 before any frame has run.
    ASSERT_EQ(world.side->CallsOf("openAd").size(), 1u);
    EXPECT_EQ(world.side->CallsOf("openAd")[0].Text(0), "banner");
    EXPECT_EQ(results, std::vector<int>{-1}) << "only the other position fails at once";
}

TEST(AdManagerTest, AResultOfSixOrMoreHashPartsIsIgnored) {
    struct Case {
        const char* marks;
        bool delivered;
    };
    // Parts are counted between the marks: four marks make five parts and pass, five make six and
    // are dropped, eight make nine and are dropped.
    for (const Case c : {Case{"####", true}, Case{"#####", false}, Case{"########", false}}) {
        PublisherTestWorld world(With([](auto& s) { s.answerVideos = false; }));
        std::vector<int> results;
        zx::ADManager::Instance()->OpenAd(
            "coin_mfzs", [&results](int result, const zx::ADParam*) { results.push_back(result); });
        // A well-formed record for the awaited position, with the marks inside one of its texts.
        world.engine.System<engine::PlatformBridge>().SendMessage(
            "ADManager", "VideoCallBack",
            std::string(R"({"adName":"coin_mfzs","adResult":0,"openType":")") + c.marks + "\"}");
        world.engine.Step();
        EXPECT_EQ(results, c.delivered ? std::vector<int>{0} : std::vector<int>{}) << c.marks;
        // A dropped answer does not end the request, so the position goes on waiting.
        EXPECT_EQ(zx::ADManager::Instance()->IsAwaitingResult("coin_mfzs"), !c.delivered) << c.marks;
    }
}

TEST(AdManagerTest, AMessageAdsAnswerDuringARewardedVideoLeavesTheVideosSoundHoldAlone) {
    PublisherTestWorld world(With([](auto& s) { s.answerVideos = false; }));
    zx::ADManager* ads = zx::ADManager::Instance();
    std::vector<int> video;
    ads->OpenAd("gift_mfzs", [&video](int result, const zx::ADParam*) { video.push_back(result); });
    ASSERT_TRUE(world.audio.Paused()) << "the video holds the sound";
    int messages = 0;
    ads->ShowMsgAD("load_msg", {}, {}, [&messages](int, const zx::ADParam*) { ++messages; }, {});
    auto& bridge = world.engine.System<engine::PlatformBridge>();
    // The message ad is answered on both channels, its own and the video's, while gift_mfzs is
    // still open. Its callback must run only once, and the pause belongs to the video.
    bridge.SendMessage("ADManager", "MsgCallBack", R"({"adName":"load_msg","adResult":0})");
    bridge.SendMessage("ADManager", "VideoCallBack", R"({"adName":"load_msg","adResult":0})");
    world.engine.Step();
    EXPECT_EQ(messages, 1);
    EXPECT_TRUE(world.audio.Paused()) << "the message ad took no hold, so it gives none back mid-video";
    bridge.SendMessage("ADManager", "VideoCallBack", R"({"adName":"gift_mfzs","adResult":0})");
    world.engine.Step();
    EXPECT_EQ(video, std::vector<int>{0});
    EXPECT_FALSE(world.audio.Paused()) << "the video gives its own hold back";
}

} // namespace
