/*
 * Follows a rewarded offer from the adapter through the ad manager to the simulated platform and
 * back. Show starts an offer, and world.Seconds lets time pass until the answer or the timeout
 * arrives; then either the success or the error counter goes up. The tests also watch the sound,
 * which is paused while a video is open and must return to its earlier state, and the tip text
 * that explains a failure.
 */
#include "engine/core/GameObject.h"
#include "publisher/adapter/ITipLabel.h"
#include "publisher/adapter/TQZXManager.h"
#include "publisher/sdk/ad/ADManager.h"
#include "tests/support/publisher/PublisherTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using publisher::TQZXManager;
using publisher::testing::PublisherTestWorld;
using publisher::testing::With;

/// The tip label, as the UI would give it.
class TipLabel final : public engine::Behaviour, public publisher::ITipLabel {
public:
    void SetTipText(const std::string& text) override { shown = text; }
    std::string shown;
};

/// The adapter on its object with a tip child, and counters of the offers' outcomes.
struct Offers {
    // The tip child is in place before the adapter component is added, so the adapter can find it
    // from the start. Clearing the calls afterwards leaves only what the offers themselves cause.
    explicit Offers(PublisherTestWorld& world) : world(world) {
        engine::GameObject* object = engine::GameObject::Create("TQZXManager");
        tip = engine::GameObject::Create("Tip", &object->GetTransform())->AddComponent<TipLabel>();
        adapter = object->AddComponent<TQZXManager>();
        world.side->ClearCalls();
    }
    void Show(const std::string& placement) {
        adapter->OnShowAd(
            placement, [this] { ++successes; }, [this] { ++errors; });
    }
    /// The platform calls about ads, in order (channel reads left out).
    std::vector<std::string> AdCalls() const {
        // Channel reads are removed because they say nothing about ads and would tie the expected
        // sequences to how often the channel is looked up.
        std::vector<std::string> calls = world.side->MethodSequence();
        std::erase(calls, "getChannel");
        return calls;
    }

    PublisherTestWorld& world;
    TipLabel* tip = nullptr;
    TQZXManager* adapter = nullptr;
    int successes = 0;
    int errors = 0;
};

TEST(RewardedOfferTest, AnsweredVideoSucceedsOnceWithTheSoundPausedMeanwhile) {
    PublisherTestWorld world;
    Offers offers(world);
    offers.Show("gift_mfzs");
    // Readiness is asked twice before the video is opened, and the comparison fixes both the
    // number and the order of these calls.
    EXPECT_EQ(offers.AdCalls(), (std::vector<std::string>{"isAdReady", "isAdReady", "openAd"}));
    EXPECT_EQ(world.side->CallsOf("openAd")[0].Text(0), "gift_mfzs");
    EXPECT_TRUE(world.audio.Paused());
    EXPECT_EQ(offers.successes, 0);

    world.Seconds(1.0f);
    EXPECT_EQ(offers.successes, 1);
    EXPECT_EQ(offers.errors, 0);
    EXPECT_FALSE(world.audio.Paused());
    // Five more seconds show that neither a second answer nor a late timeout pays the reward
    // again.
    world.Seconds(5.0f);
    EXPECT_EQ(offers.successes, 1);
}

TEST(RewardedOfferTest, FailedOrMissingVideosEndInTheErrorWithATip) {
    struct Case {
        const char* name;
        publisher::SimulatedPlatformSettings settings;
        const char* tip;
        std::size_t opened;
    };
    // The first two cases open the video and fail by its answer, where the unknown result 7 counts
    // as a failure like 1. The third never opens it, hence 0 calls and a different tip.
    const std::vector<Case> cases = {
        {"failed result", With([](auto& s) { s.videoResult["coin_mfzs"] = 1; }), "打开视频失败", 1},
        {"unknown result", With([](auto& s) { s.videoResult["coin_mfzs"] = 7; }), "打开视频失败", 1},
        {"not ready", With([](auto& s) { s.adReady["coin_mfzs"] = false; }), "沒有视频广告", 0},
    };
    for (const Case& c : cases) {
        PublisherTestWorld world(c.settings);
        Offers offers(world);
        offers.Show("coin_mfzs");
        world.Seconds(1.0f);
        EXPECT_EQ(offers.successes, 0) << c.name;
        EXPECT_EQ(offers.errors, 1) << c.name;
        EXPECT_EQ(offers.tip->shown, c.tip) << c.name;
        EXPECT_EQ(world.side->CallsOf("openAd").size(), c.opened) << c.name;
        EXPECT_FALSE(world.audio.Paused()) << c.name;
    }
}

TEST(RewardedOfferTest, TwoOffersBeforeOneAnswerBothSucceedAndTheSoundComesBackOnce) {
    PublisherTestWorld world;
    Offers offers(world);
    offers.Show("item_mfzs");
    // The second offer for the same position comes before the first is answered. Both callbacks
    // are kept, and one second later both have succeeded and nothing is awaited.
    offers.Show("item_mfzs");
    EXPECT_TRUE(world.audio.Paused());
    world.Seconds(1.0f);
    EXPECT_EQ(offers.successes, 2);
    EXPECT_FALSE(world.audio.Paused());
    EXPECT_FALSE(zx::ADManager::Instance()->IsAwaitingResult("item_mfzs"));
}

TEST(RewardedOfferTest, OverlappingVideosRestoreTheSoundFoundBeforeTheFirst) {
    struct Case {
        bool pausedBefore;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        PublisherTestWorld world;
        // The state is set before the first video. The second video starts while the sound is
        // already paused, so taking that moment as the state to restore would leave the sound off
        // for good.
        world.audio.SetPaused(c.pausedBefore);
        Offers offers(world);
        offers.Show("rotary_mfzs");
        world.Seconds(0.25f);
        offers.Show("coin_mfzs");
        // At this point the first video has run for 0.60 seconds and the second for 0.35, so only
        // one success is counted and the sound must still be held.
        world.Seconds(0.35f); // the first has answered, the second still plays
        EXPECT_EQ(offers.successes, 1);
        EXPECT_TRUE(world.audio.Paused()) << "paused before: " << c.pausedBefore;
        world.Seconds(0.5f);
        EXPECT_EQ(offers.successes, 2);
        // The sound returns to what it was before the first video: playing in the first case,
        // still paused in the second.
        EXPECT_EQ(world.audio.Paused(), c.pausedBefore);
    }
}

TEST(RewardedOfferTest, AnUnansweredOrMalformedVideoTimesOutIntoTheErrorPath) {
    PublisherTestWorld world(With([](auto& s) { s.answerVideos = false; }));
    zx::PublisherSettings settings;
    settings.adAnswerTimeoutSeconds = 10.0f;
    // The shorter timeout is set before the offer starts, so that the wait for this video uses it.
    zx::PublisherRuntime::Current()->SetSettings(settings);
    Offers offers(world);
    offers.Show("box_mfzs");
    // Text that is not JSON must neither end the offer nor stop its timeout.
    world.engine.System<engine::PlatformBridge>().SendMessage("ADManager", "VideoCallBack", "{not json");
    world.engine.GetTime().SetTimeScale(0.0f); // real time runs on
    // With a limit of 10 seconds, nothing may have happened after 9. The 2 seconds that follow
    // bring the total to 11 and trigger the error.
    world.Seconds(9.0f);
    EXPECT_EQ(offers.errors, 0);
    EXPECT_TRUE(world.audio.Paused());
    world.Seconds(2.0f);
    EXPECT_EQ(offers.errors, 1);
    EXPECT_EQ(offers.successes, 0);
    EXPECT_EQ(offers.tip->shown, "打开视频失败");
    EXPECT_FALSE(world.audio.Paused());
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "box_mfzs"));
}

TEST(RewardedOfferTest, NoAdsChannelSucceedsAtOnceWithoutAskingThePlatform) {
    for (const char* channel : {"sucai", "common"}) {
        PublisherTestWorld world(With([&](auto& s) { s.channel = channel; }));
        Offers offers(world);
        offers.Show("skin_mfzs");
        // Success is counted with no frame run in between, so on these channels the reward does
        // not wait for an answer.
        EXPECT_EQ(offers.successes, 1) << channel;
        EXPECT_TRUE(offers.adapter->CheckAdReady("anything"));
        offers.adapter->OnShowAdPlaque("game_win");
        offers.adapter->ShowAdBanner();
        offers.adapter->OnShowZx();
        EXPECT_TRUE(offers.AdCalls().empty()) << channel;
        // The message ad is the exception: it still reaches the platform on these channels, as
        // openYsAd.
        offers.adapter->OnShowMSG("load_msg");
        EXPECT_EQ(offers.AdCalls(), std::vector<std::string>{"openYsAd"}) << channel;
        EXPECT_EQ(world.side->CallsOf("openYsAd")[0].Text(0), "load_msg");
    }
}

TEST(RewardedOfferTest, AdResultRecordReadsItsFields) {
    const auto record = zx::ADParam::FromText(R"({"adName":"x","adResult":7,"rewardStatus":9,"isPlayAgain":0,
        "error":{"errCode":"a","err_code":"b"}})",
                                              "test");
    ASSERT_TRUE(record.has_value());
    // Values out of range fall back: result 7 reads as -1 and reward status 9 as 0. A play-again
    // value of 0 reads as true, and err_code wins over errCode when both are present.
    EXPECT_EQ(record->GetResult(), -1);
    EXPECT_EQ(record->GetRewardStatus(), 0);
    EXPECT_TRUE(record->GetIsPlayAgain());
    ASSERT_TRUE(record->error.has_value());
    EXPECT_EQ(record->error->GetErrCode(), "b");
    // Blank text still gives a record, with result 1 and an empty name, whereas a JSON array gives
    // none.
    const auto blank = zx::ADParam::FromText("  ", "test");
    ASSERT_TRUE(blank.has_value());
    EXPECT_EQ(blank->GetResult(), 1);
    EXPECT_EQ(blank->adName, "");
    EXPECT_FALSE(zx::ADParam::FromText("[1]", "test").has_value());
}

} // namespace
