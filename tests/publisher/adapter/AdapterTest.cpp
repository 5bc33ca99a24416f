/*
 * Checks the publisher adapter with its exit dialog and settings view against a simulated platform
 * side that records every call made to it. A test builds the world first, with its channel and ad
 * settings, then the adapter objects in it, whose set-up calls are wiped. It then acts through the
 * manager, a view or the back key, lets time pass where something is delayed, and compares the
 * recorded calls and the objects' visibility. Reading the ad calls also empties the record, so
 * successive looks see separate steps.
 */
#include "engine/core/GameObject.h"
#include "publisher/adapter/ExitView.h"
#include "publisher/adapter/SettingView.h"
#include "publisher/adapter/TQZXManager.h"
#include "tests/support/publisher/AudioSwitches.h"
#include "tests/support/publisher/PublisherTestWorld.h"

#include <gtest/gtest.h>

namespace {

using publisher::TQZXManager;
using publisher::testing::AudioSwitches;
using publisher::testing::PublisherTestWorld;
using publisher::testing::With;

/// The player's level as the adapter reads it.
class FixedLevel final : public publisher::IPublisherUser {
public:
    explicit FixedLevel(int index) : m_index(index) {}
    // Counted from zero; the plaque test below expects index 0 to be sent as level "1".
    int CurrentLevelIndex() const override { return m_index; }

private:
    int m_index;
};

/// The adapter as a scene lays it out: holders, the exit dialog and the settings view, hidden.
struct Adapter {
    // The manager is added last, when its holders and panels already stand below it under their
    // names. The panels are switched off before they get their views, so a dialog is first shown
    // by the test itself.
    explicit Adapter(PublisherTestWorld& world) : world(world) {
        engine::GameObject* object = engine::GameObject::Create("TQZXManager");
        mainHT = engine::GameObject::Create("mainHT", &object->GetTransform());
        bottomHT = engine::GameObject::Create("bottomHT", &object->GetTransform());
        exitPanel = engine::GameObject::Create("ExitPanel", &object->GetTransform());
        exitPanel->SetActive(false);
        exitPanel->AddComponent<publisher::ExitView>();
        settingPanel = engine::GameObject::Create("SettingPanel", &object->GetTransform());
        settingPanel->SetActive(false);
        settings = settingPanel->AddComponent<publisher::SettingView>();
        adapter = object->AddComponent<TQZXManager>();
        adapter->SetUser(std::make_shared<FixedLevel>(0));
        // Adding the manager already makes calls, such as the "app_loading_show" event. They are
        // dropped so that a test sees only what it causes.
        world.side->ClearCalls();
    }
    /// The ad calls (name and placement) made since the last look, channel reads left out.
    std::vector<std::string> TakeAdCalls() {
        std::vector<std::string> calls;
        for (const publisher::SimulatedCall& call : world.side->Calls()) {
            // Only these two queries are filtered out; "isAdBeOpenInLevel" stays and appears in
            // the expected lists.
            if (call.method != "getChannel" && call.method != "isAdReady") {
                // Just the first argument is kept, giving entries such as "closeAd banner";
                // further arguments go unchecked by the tests that use this list.
                calls.push_back(call.method + " " + call.Text(0));
            }
        }
        // This empties the world's own record, so CallsOf no longer finds these calls either.
        world.side->ClearCalls();
        return calls;
    }

    // Held by reference, so the world must be declared before the adapter and outlive it.
    PublisherTestWorld& world;
    engine::GameObject* mainHT = nullptr;
    engine::GameObject* bottomHT = nullptr;
    engine::GameObject* exitPanel = nullptr;
    engine::GameObject* settingPanel = nullptr;
    publisher::SettingView* settings = nullptr;
    TQZXManager* adapter = nullptr;
};

TEST(AdapterTest, BackKeyOpensTheGameDialogOnlyOnChannelsWithoutTheirOwn) {
    struct Case {
        std::string channel;
        bool sdkExit;
        bool gameDialog;
    };
    // The two outcomes are independent: "common" gets both dialogs, "oppo" neither. Names are
    // compared with their case, so "Vivo" counts as a channel without a dialog of its own, unlike
    // "vivo".
    const std::vector<Case> cases = {
        {"", false, true},      {"common", true, true},   {"vivo", true, false},
        {"oppo", false, false}, {"xiaomi", false, false}, {"Vivo", false, true},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh world, so a dialog opened in one case cannot show up in the next.
        PublisherTestWorld world(With([&](auto& s) {
            s.channel = c.channel;
            s.supportExit = c.sdkExit;
        }));
        Adapter adapter(world);
        world.PressBack();
        EXPECT_EQ(world.side->CallsOf("openExitGame").size(), c.sdkExit ? 1u : 0u) << c.channel;
        EXPECT_EQ(adapter.exitPanel->ActiveSelf(), c.gameDialog) << c.channel;
    }
}

TEST(AdapterTest, BackKeyWhileTheDialogIsShownStillOpensTheSdkDialog) {
    PublisherTestWorld world(With([](auto& s) { s.supportExit = true; }));
    Adapter adapter(world);
    world.PressBack();
    world.PressBack();
    // The second press is neither swallowed nor taken as a toggle: it asks the SDK again and
    // leaves the game's dialog open.
    EXPECT_EQ(world.side->CallsOf("openExitGame").size(), 2u);
    EXPECT_TRUE(adapter.exitPanel->ActiveSelf());
}

TEST(AdapterTest, ExitDialogPausesAndRestoresTheTimeScaleItFound) {
    PublisherTestWorld world;
    Adapter adapter(world);
    // An odd value on purpose: with 1 the test could not tell restoring the found scale from
    // simply resetting it.
    world.engine.GetTime().SetTimeScale(0.3f);
    adapter.exitPanel->SetActive(true);
    EXPECT_EQ(world.engine.GetTime().TimeScale(), 0.0f);
    // The whole list is compared, so the order counts: the mini video closes first, the level
    // check comes before the exit ad, and the banner goes after the message ad has opened.
    EXPECT_EQ(adapter.TakeAdCalls(),
              (std::vector<std::string>{"closeAd mini_video", "isAdBeOpenInLevel exit_game",
                                        "openAd exit_game", "openYsAd load_msg", "closeAd banner"}));
    adapter.exitPanel->GetComponent<publisher::ExitView>()->OnClose();
    EXPECT_FLOAT_EQ(world.engine.GetTime().TimeScale(), 0.3f);
}

TEST(AdapterTest, ClosingTheExitDialogKeepsTheMessageAdForTheSettingsViewOrARewardPanel) {
    struct Case {
        const char* name;
        bool settingsOpen;
        bool rewardPanel;
        bool messageClosed;
    };
    // Either of the two other users of the message ad is enough to keep it open; it closes only
    // when neither is there.
    const std::vector<Case> cases = {
        {"nothing else open", false, false, true},
        {"settings open", true, false, false},
        {"reward panel shown", false, true, false},
    };
    for (const Case& c : cases) {
        PublisherTestWorld world;
        Adapter adapter(world);
        if (c.settingsOpen) {
            adapter.adapter->ShowSettingPanel();
        }
        if (c.rewardPanel) {
            // No panel object is needed: the manager goes by these notifications alone.
            adapter.adapter->RewardPanelShown();
        }
        adapter.exitPanel->SetActive(true);
        // Throws away the calls of opening, so the search below sees only what hiding the dialog
        // does.
        adapter.TakeAdCalls();
        adapter.exitPanel->SetActive(false);
        const std::vector<std::string> calls = adapter.TakeAdCalls();
        const bool closed = std::find(calls.begin(), calls.end(), "closeAd load_msg") != calls.end();
        EXPECT_EQ(closed, c.messageClosed) << c.name;
    }
}

TEST(AdapterTest, TheAdapterIsReachableAndKeptAcrossSceneLoadsWithItsCanvas) {
    PublisherTestWorld world;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    engine::GameObject* object = engine::GameObject::Create("TQZXManager", &canvas->GetTransform());
    TQZXManager* adapter = object->AddComponent<TQZXManager>();
    EXPECT_EQ(TQZXManager::Instance(), adapter);
    EXPECT_EQ(object->GetTransform().Parent(), &canvas->GetTransform());
    // The manager sits below a canvas, and it is this parent that is moved to the kept scene, with
    // the manager still attached to it.
    EXPECT_EQ(canvas->SceneId(), engine::GameObject::kDontDestroyOnLoadScene);
    // Seen here because this test adds the manager itself and does not clear the calls. at(0)
    // throws when no event was sent, which fails the test.
    EXPECT_EQ(world.side->CallsOf("TJCustomEvent").at(0).Text(0), "app_loading_show");
}

TEST(AdapterTest, RewardPanelFlagClearsWhenTheLastRewardPanelHides) {
    PublisherTestWorld world;
    Adapter adapter(world);
    // Two panels are reported shown, so one hide must not clear the flag.
    adapter.adapter->RewardPanelShown();
    adapter.adapter->RewardPanelShown();
    adapter.adapter->RewardPanelHidden();
    EXPECT_TRUE(adapter.adapter->isRewardPanel());
    adapter.adapter->RewardPanelHidden();
    // One hide more than there were shows; the flag still reads false afterwards.
    adapter.adapter->RewardPanelHidden();
    EXPECT_FALSE(adapter.adapter->isRewardPanel());
}

TEST(AdapterTest, HidingAnotherMessageLeavesLoadMsgOpenAndTheBannerComesBackLater) {
    PublisherTestWorld world;
    Adapter adapter(world);
    adapter.adapter->OnShowMSG("load_msg");
    EXPECT_TRUE(adapter.bottomHT->ActiveSelf());
    // Time runs before the look, so calls made with a delay are in the list as well.
    world.Seconds(0.2f);
    EXPECT_EQ(adapter.TakeAdCalls(), (std::vector<std::string>{"openYsAd load_msg", "closeAd banner"}));
    adapter.adapter->OnHideMSG("other_msg");
    world.Seconds(0.2f);
    // The exact list also proves that "load_msg" got no close call, and that the banner returns
    // although that message is still open.
    EXPECT_EQ(adapter.TakeAdCalls(), (std::vector<std::string>{"closeAd other_msg", "openAd banner"}));
}

TEST(AdapterTest, LevelStatisticsNumberLevelsFromOne) {
    PublisherTestWorld world;
    Adapter adapter(world);
    adapter.adapter->OnTjStartLevel(1);
    adapter.adapter->OnTjStartWin(1);
    adapter.adapter->OnTjLevelFail(12);
    adapter.adapter->OnTjCustom("ad_video_ready", "ad_pos", "gift_mfzs");
    // The numbers passed in are used as they are, 1 as "L_1" and 12 as "L_12", with nothing added,
    // unlike the zero-based index of the player's level.
    EXPECT_EQ(adapter.TakeAdCalls(),
              (std::vector<std::string>{"startLevel L_1", "finishLevel L_1", "failLevel L_12",
                                        "TJCustomEvent ad_video_ready"}));
}

TEST(AdapterTest, PlaqueAsksAtTheCurrentLevelNumber) {
    PublisherTestWorld world;
    Adapter adapter(world);
    adapter.adapter->OnShowAdPlaque("game_fail");
    const auto asked = world.side->CallsOf("isAdBeOpenInLevel");
    // Asserted rather than expected, since the next line reads the first element.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Text(1), "1");
}

TEST(AdapterTest, MiniVideoWaitsUntilReadyAndSkipsChannelsWithoutIt) {
    // The ad starts out not ready, so the first request has to wait instead of opening.
    PublisherTestWorld world(With([](auto& s) { s.adReady["mini_video"] = false; }));
    Adapter adapter(world);
    adapter.adapter->OnShowZx();
    adapter.adapter->OnShowZx();
    // The second request comes while the first still waits and is refused with this warning.
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "Don't open same positionName repeated!"));
    world.Seconds(2.0f);
    EXPECT_TRUE(world.side->CallsOf("openYsAd").empty());
    world.side->Settings().adReady["mini_video"] = true;
    // The waiting request must notice the change within 1.1 seconds without being asked again. One
    // opening, not two, shows that the repeated request was not queued.
    world.Seconds(1.1f);
    EXPECT_EQ(world.side->CallsOf("openYsAd").size(), 1u);

    for (const char* channel : {"oppo", "xiaomi", "sucai"}) {
        // The channel is switched under the living adapter, so the manager has to read it at the
        // time of the call. The ad is ready by now, so a lack of readiness is not what keeps it
        // closed.
        world.side->Settings().channel = channel;
        world.side->ClearCalls();
        adapter.adapter->OnShowZx();
        EXPECT_TRUE(world.side->CallsOf("openYsAd").empty()) << channel;
    }
}

TEST(AdapterTest, SettingsViewSwitchesVibrationAndShowsButtonsByChannel) {
    struct Case {
        std::string channel;
        bool moreGames;
        bool feedback;
    };
    for (const Case& c :
         {Case{"oppo", true, false}, Case{"vivo", false, true}, Case{"xiaomi", false, false}}) {
        PublisherTestWorld world(With([&](auto& s) { s.channel = c.channel; }));
        Adapter adapter(world);
        auto make = [](const char* name) { return engine::GameObject::Create(name); };
        // The buttons and icons are assigned before the view is shown, because showing it is what
        // sets their visibility.
        adapter.settings->_moreGameButton = make("more");
        adapter.settings->_oppoQQText = make("qq");
        adapter.settings->_userFeedbackButton = make("feedback");
        adapter.settings->_vibrationsOnIcon = make("on");
        adapter.settings->_vibrationsOffIcon = make("off");
        adapter.adapter->ShowSettingPanel();
        EXPECT_TRUE(adapter.adapter->IsSettingPanelShow());
        EXPECT_EQ(adapter.settings->_moreGameButton->ActiveSelf(), c.moreGames) << c.channel;
        EXPECT_EQ(adapter.settings->_oppoQQText->ActiveSelf(), c.moreGames) << c.channel;
        EXPECT_EQ(adapter.settings->_userFeedbackButton->ActiveSelf(), c.feedback) << c.channel;
        // Nothing is stored yet in this fresh world, so vibration starts switched on.
        EXPECT_TRUE(adapter.settings->_vibrationsOnIcon->ActiveSelf());
        EXPECT_FALSE(adapter.settings->_vibrationsOffIcon->ActiveSelf());
        EXPECT_TRUE(world.platform.GetHaptics().Enabled());

        auto switches = std::make_shared<AudioSwitches>();
        // The switches start out different. If each were flipped by itself, the first press would
        // turn sound on; following music, both end up off.
        switches->sound = false;
        adapter.settings->SetAudioManager(switches);
        adapter.settings->OnSound();
        EXPECT_FALSE(switches->music);
        EXPECT_FALSE(switches->sound);
        adapter.settings->OnSound();
        EXPECT_TRUE(switches->music);
        EXPECT_TRUE(switches->sound); // both follow the music switch

        adapter.settings->OnVibrations();
        // The fallback of -1 tells a stored 0 (off) from a key that was never written. The icon
        // and the haptics must follow at once.
        EXPECT_EQ(world.store.GetInt(publisher::SettingView::kVibrationsKey, -1), 0);
        EXPECT_FALSE(adapter.settings->_vibrationsOnIcon->ActiveSelf());
        EXPECT_FALSE(world.platform.GetHaptics().Enabled());
    }
}

} // namespace
