/*
 * Plays through the HUD's offers: the start button, the continue button that may wait behind a
 * video offer, the coin button that pays in coins or power pops, and the weapon choice with its
 * enemy previews. The fixture binds the services; a test may then change the profile, the store or
 * the ad settings before it calls Build, which wakes and initializes the panel. Time moves when a
 * test passes seconds to the publisher world, and delays and video rewards arrive with it.
 * Listeners on the signal bus and on the panel's own event count pushes and continues.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/signals/SignalBus.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/IAds.h"
#include "framework/ads/QuarnAdsSimulationConfig.h"
#include "framework/ads/QuarnAdsSimulator.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/profile/User.h"
#include "game/cameras/CamerasManager.h"
#include "game/cameras/SilhouetteCamerasManager.h"
#include "game/combat/WeaponsWidget.h"
#include "game/loop/GameSignals.h"
#include "game/ui/GamePanel.h"
#include "game/ui/SilhouetteWidget.h"
#include "publisher/adapter/TQZXManager.h"
#include "tests/framework/ads/RecordingAnalytics.h"
#include "tests/support/framework/DataContainer.h"
#include "tests/support/publisher/PublisherTestWorld.h"
#include "ui/widgets/ButtonWidget.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// The HUD's start, continue and coin buttons and the continue area's offer parts, over the simulated
/// publisher side (every placement ready and every video won unless a test says otherwise).
class HudOffersTest : public ::testing::Test {
protected:
    HudOffersTest() {
        engine::Log::SetConsoleEnabled(false);
        m_data.LoadAll();
        m_container->Bind<framework::User>().FromInstance(m_data.GetUser());
        m_container->Bind<framework::GameDataModel>().FromInstance(m_data.GetGameData());
        m_container->Bind<engine::KeyValueStore>().FromInstance(m_store);
        m_container->Bind<framework::IAnalytics>().FromInstance(m_analytics);
        m_container->Bind<framework::IAds>().FromInstance(m_ads);
        m_container->Bind<engine::SignalBus>().FromInstance(m_bus);
        // Two enemy preview cameras, the second one switched off.
        engine::GameObject* cameras = engine::GameObject::Create("Cameras");
        auto* manager = cameras->AddComponent<CamerasManager>();
        manager->m_silhouetteCamerasManager = cameras->AddComponent<SilhouetteCamerasManager>();
        // Just the first camera is active. With the three widgets made in Build, this gives one
        // preview with its camera on, one with its camera off and one with no camera at all.
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* preview = engine::GameObject::Create("Preview", &cameras->GetTransform());
            manager->m_silhouetteCamerasManager->m_enemySilhouetteCameras.emplace_back(
                preview->AddComponent<engine::Camera>());
            preview->SetActive(i == 0);
        }
        // The aliasing constructor with an empty owner gives a shared pointer that refers to the
        // manager but never deletes it. The component belongs to its game object, and a second
        // owner would destroy it twice.
        m_container->Bind<CamerasManager>().FromInstance(
            std::shared_ptr<CamerasManager>(std::shared_ptr<CamerasManager>(), manager));
        m_container->FinishInstall();
        // The signals are declared before Build, so they exist when the panel wakes, and OnPush
        // has to be declared before the subscription that counts it.
        m_bus->DeclareSignal<PushSignal>().WithId(GameSignals::OnPush);
        m_bus->DeclareSignal<NearWallSignal>().WithId(GameSignals::OnNearWall).OptionalSubscriber();
        m_bus->Subscribe<PushSignal>(GameSignals::OnPush, [this](const PushSignal&) { ++m_pushes; });
        engine::GameObject::Create("TQZXManager")->AddComponent<publisher::TQZXManager>();
        // Index and number are separate fields, and here both stand for the second level. A test
        // that needs another level changes the one it depends on before Build.
        m_data.GetUser()->Data().CurrentLevelIndex.SetValue(1);
        m_data.GetUser()->Data().CurrentLevelNumber = 2;
    }
    ~HudOffersTest() override { m_container->Dispose(); }

    /// The panel, made inactive so that it wakes up injected.
    void Build() {
        // This is kept out of the constructor so that a test can change the profile, store and ad
        // settings before the panel wakes. The order matters: attach the parts, inject, activate
        // the holder, then Initialize. Activating earlier would wake a panel with empty
        // references.
        engine::GameObject* holder = engine::GameObject::Create<engine::RectTransform>("Holder");
        holder->SetActive(false);
        engine::GameObject* object =
            engine::GameObject::Create<engine::RectTransform>("GamePanel", &holder->GetTransform());
        m_panel = object->AddComponent<GamePanel>();
        m_panel->m_startButton = Widget("Start", object);
        m_panel->m_continueButtonWidget = Widget("Continue", object);
        m_panel->m_coinButton = Child("Coin", object)->AddComponent<engine::Button>();
        m_panel->m_randomButton = Child("Random", object)->AddComponent<engine::Button>();
        m_panel->m_getWeaponPanel = Child("Gift", object);
        m_panel->m_weaponsWidget = Child("Weapons", object)->AddComponent<WeaponsWidget>();
        // The nested widgets are injected here too, while the holder is still inactive, so they
        // also wake up with their dependencies.
        m_panel->m_weaponsWidget->InjectDependencies(*m_container);
        for (int i = 0; i < 3; ++i) {
            auto* widget = Child("Silhouette", object)->AddComponent<SilhouetteWidget>();
            widget->InjectDependencies(*m_container);
            m_panel->m_enemySilhouetteWidgets.emplace_back(widget);
        }
        // The loop goes over the addresses of the fields, because copies in the list would leave
        // the panel's own fields empty.
        for (auto* part : {&m_panel->m_videoGetCoin, &m_panel->m_videoGetPower, &m_panel->m_continueGetCoin,
                           &m_panel->m_continueGetPower, &m_panel->m_GetPowerTitle}) {
            *part = Child("Part", object);
        }
        m_panel->InjectDependencies(*m_container);
        holder->SetActive(true);
        m_panel->Initialize(nullptr);
        m_panel->EventContinueBtnClicked.Add([this] { ++m_continues; });
    }
    static engine::GameObject* Child(const char* name, engine::GameObject* parent) {
        return engine::GameObject::Create<engine::RectTransform>(name, &parent->GetTransform());
    }
    static ui::ButtonWidget* Widget(const char* name, engine::GameObject* parent) {
        engine::GameObject* object = Child(name, parent);
        auto* widget = object->AddComponent<ui::ButtonWidget>();
        widget->m_button = object->AddComponent<engine::Button>();
        return widget;
    }
    bool Shown(const engine::Component* component) const { return component->GetGameObject().ActiveSelf(); }
    static void Press(engine::Button* button) { button->OnClick.Invoke(); }
    double Coins() { return m_data.GetUser()->CoinsCount(); }

    publisher::testing::PublisherTestWorld m_world;
    // The store is declared before the data because m_data is built from it; the tests later read
    // and write the same store directly.
    std::shared_ptr<engine::MemoryKeyValueStore> m_store = std::make_shared<engine::MemoryKeyValueStore>();
    framework::testing::DataStart m_data{m_store};
    std::shared_ptr<engine::DiContainer> m_container = engine::DiContainer::Create("Hud");
    std::shared_ptr<adstest::RecordingAnalytics> m_analytics =
        std::make_shared<adstest::RecordingAnalytics>();
    std::shared_ptr<framework::QuarnAdsSimulator> m_ads = std::make_shared<framework::QuarnAdsSimulator>(
        std::make_shared<framework::QuarnAdsSimulationConfig>());
    std::shared_ptr<engine::SignalBus> m_bus = std::make_shared<engine::SignalBus>();
    GamePanel* m_panel = nullptr;
    int m_pushes = 0;
    int m_continues = 0;
};

TEST_F(HudOffersTest, TheStartButtonPushesOnceAndPreparesTheCoinOffer) {
    Build();
    EXPECT_FALSE(Shown(m_panel->m_startButton.Get())) << "hidden until a weapon set is chosen";
    // Both weapon offers are switched on by hand first, or the checks that the start hides them
    // would prove nothing.
    m_panel->m_randomButton->GetGameObject().SetActive(true);
    m_panel->m_getWeaponPanel->SetActive(true);
    m_panel->m_startButton->m_button->OnClick.Invoke();
    EXPECT_EQ(m_pushes, 1);
    EXPECT_FALSE(Shown(m_panel->m_randomButton.Get())) << "no weapon offer once the run starts";
    EXPECT_FALSE(m_panel->m_getWeaponPanel->ActiveSelf());
    EXPECT_FALSE(Shown(m_panel->m_startButton.Get()));
    EXPECT_TRUE(m_panel->m_videoGetCoin->ActiveSelf()) << "level 2 earns no power pop: the coin offer";
    EXPECT_FALSE(m_panel->m_videoGetPower->ActiveSelf());
}

TEST_F(HudOffersTest, WithTheCoinVideoReadyContinueWaitsAndTheCoinsArriveOnlyWithAWonVideo) {
    Build();
    m_panel->ShowContinueButton();
    EXPECT_TRUE(Shown(m_panel->m_coinButton.Get()));
    EXPECT_FALSE(Shown(m_panel->m_continueButtonWidget.Get())) << "continue comes 3 s later";
    // 3.1 s is just past the 3 s wait, so continue must have appeared by now.
    m_world.Seconds(3.1f);
    EXPECT_TRUE(Shown(m_panel->m_continueButtonWidget.Get()));

    const double before = Coins();
    // The press acts at two moments: the continue event fires inside the click, while the 200
    // coins wait for the video to be won, for which 1.2 s is enough here.
    Press(m_panel->m_coinButton.Get());
    EXPECT_EQ(m_continues, 1) << "the sub-level goes on at once";
    m_world.Seconds(1.2f);
    EXPECT_DOUBLE_EQ(Coins(), before + 200.0);

    // A lost video still moves on, without coins.
    m_world.side->Settings().videoResult["buff_mfzs"] = 1;
    Press(m_panel->m_coinButton.Get());
    EXPECT_EQ(m_continues, 2);
    m_world.Seconds(1.2f);
    EXPECT_DOUBLE_EQ(Coins(), before + 200.0);
    m_panel->HideContinueButton();
    EXPECT_FALSE(Shown(m_panel->m_coinButton.Get()));
}

TEST_F(HudOffersTest, WithoutTheCoinVideoContinueShowsAtOnceAndTheCoinButtonStaysOff) {
    // Set before Build, so the video is already unavailable when the panel wakes. With nothing to
    // offer, continue isn't held back and shows with no time passed.
    m_world.side->Settings().adReady["buff_mfzs"] = false;
    Build();
    m_panel->ShowContinueButton();
    EXPECT_TRUE(Shown(m_panel->m_continueButtonWidget.Get()));
    EXPECT_FALSE(Shown(m_panel->m_coinButton.Get()));
    m_panel->m_continueButtonWidget->m_button->OnClick.Invoke();
    EXPECT_EQ(m_continues, 1);
}

TEST_F(HudOffersTest, OnALevelThatEarnsAPowerPopTheCoinButtonOffersTwoPops) {
    // Level number 3 earns a power pop, unlike the 2 set by the fixture, so the offer changes from
    // coins to pops.
    m_data.GetUser()->Data().CurrentLevelNumber = 3;
    Build();
    m_panel->SetPowerPopCount(1);
    m_panel->ShowContinueButton();
    Press(m_panel->m_coinButton.Get());
    EXPECT_EQ(m_continues, 1);
    m_world.Seconds(1.2f);
    // One pop was set and the won video adds two: 1 + 2 = 3. The store must give the same 3, so
    // the new count has been written by then.
    EXPECT_EQ(m_panel->PowerPopCount(), 3);
    EXPECT_EQ(m_store->GetInt(GamePanel::PowerPopCountKey, 0), 3) << "kept on the device";
}

TEST_F(HudOffersTest, TheChoiceWaitsOffAndShowsOnlyThePreviewsOfActiveCameras) {
    Build();
    EXPECT_FALSE(Shown(m_panel->m_weaponsWidget.Get())) << "off until the enemies have posed";
    m_panel->ShowWeaponsWidget();
    EXPECT_TRUE(Shown(m_panel->m_weaponsWidget.Get()));
    const auto& previews = m_panel->m_enemySilhouetteWidgets;
    EXPECT_TRUE(Shown(previews[0].Get()));
    EXPECT_TRUE(previews[0]->IsShowed().Value());
    EXPECT_FALSE(Shown(previews[1].Get())) << "its camera is off";
    EXPECT_FALSE(Shown(previews[2].Get())) << "no third camera";
}

TEST_F(HudOffersTest, TheFirstLevelStartsWithOnePowerPop) {
    // A panel that took over the saved count would show 5; at level index 0 it has 1. Both values
    // are set before Build so that they are in place when the panel wakes.
    m_store->SetInt(GamePanel::PowerPopCountKey, 5);
    m_data.GetUser()->Data().CurrentLevelIndex.SetValue(0);
    Build();
    EXPECT_EQ(m_panel->PowerPopCount(), 1);
}

} // namespace
} // namespace game
