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
    ASSERT_EQ(world.side->CallsOf("openAd").size(), 1u);
    EXPECT_EQ(world.side->CallsOf("openAd")[0].Text(0), "banner");
    EXPECT_EQ(results, std::vector<int>{-1}) << "only the other position fails at once";
}

TEST(AdManagerTest, AResultOfSixOrMoreHashPartsIsIgnored) {
    struct Case {
        const char* marks;
        bool delivered;
    };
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
        EXPECT_EQ(zx::ADManager::Instance()->IsAwaitingResult("coin_mfzs"), !c.delivered) << c.marks;
    }
}

} // namespace
