/*
 * Runs the home panel over a loaded profile, a signal bus and a container, with a state hub that
 * just counts completions. The fixture wakes the panel once it is wired and injected; a test then
 * puts a level behind it, shows it and runs a few engine frames before it looks at the buttons.
 * From there the tests press start, check the shop button, or fire a hide request for the coin
 * counter and see whether it gets cancelled.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/signals/SignalBus.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/profile/User.h"
#include "game/levels/FightLevelInfo.h"
#include "game/loop/IStateComplete.h"
#include "game/loop/MenuPanelData.h"
#include "game/ui/CustomMenuPanel.h"
#include "game/ui/PanelIds.h"
#include "tests/support/framework/DataContainer.h"
#include "ui/commands/HidePanelCommand.h"
#include "ui/panels/PanelSignals.h"
#include "ui/widgets/ButtonWidget.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class CountingStateComplete : public IStateComplete {
public:
    int completes = 0;
    engine::Event<>& OnStateCompleteEvent() override { return m_event; }
    // Counts and doesn't raise the event, so a test sees how often the panel asked to complete the
    // state.
    void OnStateComplete() override { ++completes; }

private:
    engine::Event<> m_event;
};

/// A fight level behind the panel: its enemies are the ones put under it.
class HomeFightLevel : public FightLevelInfo {
protected:
    void ShowLevelResult(bool, float, float, const std::vector<PersonBase*>&) override {}
};
class HomeOtherLevel : public AbstractCustomLevelInfo {};

const auto kFight = engine::TypeRegistration<HomeFightLevel>("HomeFightLevel").Base<FightLevelInfo>();
const auto kOther =
    engine::TypeRegistration<HomeOtherLevel>("HomeOtherLevel").Base<AbstractCustomLevelInfo>();

/// The home panel with its start and shop buttons, over a profile that has played a level.
class HomePanelTest : public ::testing::Test {
protected:
    HomePanelTest() {
        engine::Log::SetConsoleEnabled(false);
        m_data.LoadAll();
        // Index 1 is past the first level, which the shop button needs; the first-level test sets
        // it back to 0.
        m_data.GetUser()->Data().CurrentLevelIndex.SetValue(1);
        m_container->Bind<framework::User>().FromInstance(m_data.GetUser());
        m_container->Bind<framework::GameDataModel>().FromInstance(m_data.GetGameData());
        m_container->Bind<IStateComplete>().FromInstance(m_hub);
        // HideGoesAhead fires this signal, so it must be declared first; the optional subscriber
        // lets it be fired while nobody listens.
        m_bus->DeclareSignal<ui::StartHidePanelSignal>().OptionalSubscriber();
        m_container->Bind<engine::SignalBus>().FromInstance(m_bus);
        m_container->FinishInstall();
        engine::GameObject* holder = engine::GameObject::Create<engine::RectTransform>("Holder");
        // The panel is built under an inactive holder so that its wake-up waits until the widgets
        // are set and the dependencies injected. Switching the holder on at the end wakes a
        // complete panel.
        holder->SetActive(false);
        engine::GameObject* object =
            engine::GameObject::Create<engine::RectTransform>("MenuPanel", &holder->GetTransform());
        m_panel = object->AddComponent<CustomMenuPanel>();
        m_panel->m_startButtonWidget = Widget("Start", object);
        m_panel->m_shopButtonWidget = Widget("Shop", object);
        m_panel->InjectDependencies(*m_container);
        holder->SetActive(true);
    }
    ~HomePanelTest() override { m_container->Dispose(); }

    static ui::ButtonWidget* Widget(const char* name, engine::GameObject* parent) {
        engine::GameObject* object =
            engine::GameObject::Create<engine::RectTransform>(name, &parent->GetTransform());
        auto* widget = object->AddComponent<ui::ButtonWidget>();
        widget->m_button = object->AddComponent<engine::Button>();
        return widget;
    }
    void Show() {
        m_panel->Initialize(std::make_shared<MenuPanelData>(false));
        m_panel->ShowPanel(true);
    }
    template <typename Level>
    Level* Behind() {
        auto* level = engine::GameObject::Create("Level")->AddComponent<Level>();
        // The panel finds its level through the game data, so a test may set one before or after
        // the show.
        m_data.GetGameData()->SetAbstractCustomLevelInfo(level);
        return level;
    }
    void Start() { m_panel->m_startButtonWidget->m_button->OnClick.Invoke(); }
    /// Whether a hide of the panel asked for now goes ahead.
    bool HideGoesAhead(const char* panelId) {
        // A new command per call keeps an earlier cancel out of this answer. The command is shared
        // with the signal, and a subscriber that objects cancels it during Fire, which is why it
        // can be read straight afterwards.
        auto hide = std::make_shared<ui::HidePanelCommand>(nullptr, true, nullptr);
        m_bus->Fire(ui::StartHidePanelSignal{panelId, hide});
        return !hide->Canceled();
    }

    // Members are built in this order and destroyed in reverse: the engine exists before a game
    // object is made and outlives the other members, and the store must be there before the data
    // built on it.
    engine::Engine m_engine;
    std::shared_ptr<engine::MemoryKeyValueStore> m_store = std::make_shared<engine::MemoryKeyValueStore>();
    framework::testing::DataStart m_data{m_store};
    std::shared_ptr<engine::DiContainer> m_container = engine::DiContainer::Create("Home");
    std::shared_ptr<engine::SignalBus> m_bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<CountingStateComplete> m_hub = std::make_shared<CountingStateComplete>();
    CustomMenuPanel* m_panel = nullptr;
};

TEST_F(HomePanelTest, AFightLevelWithoutEnemiesLetsTheButtonsWakeAndTheLevelStartsOnce) {
    Show();
    m_engine.Run(3);
    EXPECT_FALSE(m_panel->ButtonsInteractable()) << "no level behind the panel yet";
    Start();
    EXPECT_EQ(m_hub->completes, 0);

    Behind<HomeFightLevel>();
    m_engine.Run(2);
    ASSERT_TRUE(m_panel->ButtonsInteractable()) << "no enemy to wait for";
    EXPECT_TRUE(m_panel->m_shopButtonWidget->GetGameObject().ActiveSelf()) << "a player past the first level";
    Start();
    Start();
    EXPECT_EQ(m_hub->completes, 1) << "the second press finds the buttons off";
    EXPECT_FALSE(m_panel->m_shopButtonWidget->IsInteractable());

    // Shown again for the next level: one press, one start.
    m_panel->HidePanel(true);
    // The level is still in the game data, so a new show is enough to arm the button again, and
    // the count goes from 1 to 2.
    Show();
    m_engine.Run(2);
    Start();
    EXPECT_EQ(m_hub->completes, 2);
}

TEST_F(HomePanelTest, ALevelThatIsNoFightHidesTheShopAndDoesNotWait) {
    // HomeOtherLevel doesn't derive from FightLevelInfo, so the panel has no enemies to wait for.
    Behind<HomeOtherLevel>();
    Show();
    m_engine.Run(2);
    EXPECT_TRUE(m_panel->ButtonsInteractable());
    EXPECT_FALSE(m_panel->m_shopButtonWidget->GetGameObject().ActiveSelf());
}

TEST_F(HomePanelTest, AtTheFirstLevelTheShopIsNeverShown) {
    m_data.GetUser()->Data().CurrentLevelIndex.SetValue(0);
    Behind<HomeFightLevel>();
    Show();
    m_engine.Run(2);
    EXPECT_TRUE(m_panel->ButtonsInteractable());
    EXPECT_FALSE(m_panel->m_shopButtonWidget->IsShowed().Value());
}

TEST_F(HomePanelTest, TheCoinCounterStaysOnTheHomeScreenUntilTheLevelStarts) {
    Behind<HomeFightLevel>();
    EXPECT_TRUE(HideGoesAhead(PanelIds::CoinsPanel)) << "before the home screen shows";
    Show();
    // The result screen's coin widget switches off after the home screen has shown the counter.
    EXPECT_FALSE(HideGoesAhead(PanelIds::CoinsPanel));
    EXPECT_TRUE(HideGoesAhead(PanelIds::GamePanel)) << "only the counter is kept";
    m_engine.Run(2);
    EXPECT_FALSE(HideGoesAhead(PanelIds::CoinsPanel));

    Start();
    EXPECT_TRUE(HideGoesAhead(PanelIds::CoinsPanel)) << "the level's HUD takes it down";
    // Shown again so that the last check covers the other way the counter is released: HidePanel,
    // with no start before it.
    Show();
    m_engine.Run(2);
    m_panel->HidePanel(true);
    EXPECT_TRUE(HideGoesAhead(PanelIds::CoinsPanel));
}

} // namespace
} // namespace game
