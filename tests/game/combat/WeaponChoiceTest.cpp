/*
 * Tests how the weapon row offers sets before a sub-level and what a tap on a button leads to. The
 * fixture binds the services into a container, puts a test level into the game data and builds
 * three buttons by hand. A test fills the level's slots, shows the widget so that it reads them,
 * taps a button and then checks the chosen indexes, the analytics text, the publisher calls or the
 * announced signal. Ad choices need simulated time to pass before they are announced. The last two
 * tests turn to the random flicker and to how a slot resolves its set.
 */
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/QuarnAdsSimulationConfig.h"
#include "framework/ads/QuarnAdsSimulator.h"
#include "framework/rewards/RewardsResourcesManager.h"
#include "game/combat/AnimationSelectRandomItem.h"
#include "game/combat/WeaponsWidget.h"
#include "game/combat/items/WeaponSetItem.h"
#include "game/combat/items/WeaponSetShopItemConfig.h"
#include "game/loop/GameSignals.h"
#include "publisher/adapter/TQZXManager.h"
#include "tests/framework/ads/RecordingAnalytics.h"
#include "tests/game/combat/CombatFixture.h"
#include "tests/support/framework/DataContainer.h"
#include "tests/support/publisher/PublisherTestWorld.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::TestFightLevel;

std::shared_ptr<WeaponSetShopItemConfig> Set(const std::string& id) {
    auto set = std::make_shared<WeaponSetShopItemConfig>();
    set->Id = id;
    set->Icon = engine::AssetReference("Icons/" + id);
    return set;
}

class WeaponChoiceTest : public ::testing::Test {
protected:
    WeaponChoiceTest() {
        engine::Log::SetConsoleEnabled(false);
        // Loading comes before the bindings below, which hand out the user and the game data that
        // it provides.
        m_data.LoadAll();
        m_container->Bind<framework::User>().FromInstance(m_data.GetUser());
        m_container->Bind<framework::GameDataModel>().FromInstance(m_data.GetGameData());
        m_container->Bind<GameConfig>().FromInstance(m_config);
        m_container->Bind<framework::RewardsResourcesManager>().FromInstance(
            std::make_shared<framework::RewardsResourcesManager>());
        m_container->Bind<framework::IAnalytics>().FromInstance(m_analytics);
        m_container->Bind<framework::IAds>().FromInstance(m_ads);
        m_container->Bind<engine::SignalBus>().FromInstance(m_bus);
        m_container->FinishInstall();
        // The signal is declared before anyone subscribes to it, and every announced choice is
        // kept in order for the tests to inspect.
        m_bus->DeclareSignal<SelectedSignal>().WithId(GameSignals::OnSelected);
        m_bus->Subscribe<SelectedSignal>(GameSignals::OnSelected,
                                         [this](const SelectedSignal& item) { m_selected.push_back(item); });

        engine::GameObject* adapterObject = engine::GameObject::Create("TQZXManager");
        adapterObject->AddComponent<publisher::TQZXManager>();
        m_level = engine::GameObject::Create("Level")->AddComponent<TestFightLevel>();
        m_data.GetGameData()->SetAbstractCustomLevelInfo(m_level);

        engine::GameObject* row = engine::GameObject::Create<engine::RectTransform>("Weapons");
        m_widget = row->AddComponent<WeaponsWidget>();
        // The three buttons are in place before the row is injected, so the widget has its full
        // set from the start.
        for (int i = 0; i < 3; ++i) {
            m_widget->m_weaponSelectButtons.emplace_back(Button("Button" + std::to_string(i), row));
        }
        m_widget->InjectDependencies(*m_container);
        // Drops whatever publisher calls the setup caused, so that a test sees only its own.
        m_world.side->ClearCalls();
    }
    ~WeaponChoiceTest() override { m_container->Dispose(); }

    // Puts together one button with all the parts the widget refers to. Its dependencies are
    // injected last, once every reference is filled in.
    WeaponSelectButton* Button(const std::string& name, engine::GameObject* row) {
        engine::GameObject* object =
            engine::GameObject::Create<engine::RectTransform>(name, &row->GetTransform());
        auto* button = object->AddComponent<engine::Button>();
        auto* widget = object->AddComponent<WeaponSelectButton>();
        widget->m_button = button;
        const auto image = [object](const char* part) {
            return engine::GameObject::Create<engine::RectTransform>(part, &object->GetTransform())
                ->AddComponent<engine::Image>();
        };
        widget->m_bgImage = image("Background");
        widget->m_bg2Image = image("Background2");
        widget->m_iconImage = image("Icon");
        widget->m_iconAdImage = image("AdIcon");
        widget->m_bonusEffect = image("Badge");
        widget->m_adGroupRectTransform =
            engine::GameObject::Create<engine::RectTransform>("AdMark", &object->GetTransform())
                ->GetComponent<engine::RectTransform>();
        widget->m_defaultBgSprite = "bg/plain";
        widget->m_adBgSprite = "bg/ad";
        widget->InjectDependencies(*m_container);
        return widget;
    }
    /// Specific slots in Order, the i-th offering set i.
    void Slots(int count, bool firstIsAd = false) {
        // Only the slot at index 0 can be an ad. Slots(3, true) therefore gives set0 as an ad
        // choice and set1 and set2 as plain ones.
        for (int i = 0; i < count; ++i) {
            LevelWeaponSetItem slot;
            slot.IsSpecific = true;
            slot.Order = i;
            slot.IsAd = firstIsAd && i == 0;
            slot.SetWeaponSetShopItemConfig(Set("set" + std::to_string(i)));
            m_level->slots.push_back(slot);
        }
    }
    // Reads the marks in button order, so a whole row can be compared in one check.
    std::vector<bool> AdMarks() const {
        std::vector<bool> marks;
        for (const auto& button : m_widget->m_weaponSelectButtons) {
            marks.push_back(button->isAd());
        }
        return marks;
    }
    // Fires the click handler directly, without going through pointer input or layout.
    void Tap(std::size_t button) { m_widget->m_weaponSelectButtons[button]->m_button->OnClick.Invoke(); }
    // Collects the first argument of each recorded call to one publisher method, in call order.
    std::vector<std::string> SideCalls(const std::string& method) const {
        std::vector<std::string> texts;
        for (const auto& call : m_world.side->CallsOf(method)) {
            texts.push_back(call.Text(0));
        }
        return texts;
    }

    // Members are built in this order and destroyed in reverse. The world therefore exists before
    // the objects that live in it and outlasts them, and the store has to precede the data that is
    // constructed from it.
    publisher::testing::PublisherTestWorld m_world;
    std::shared_ptr<engine::MemoryKeyValueStore> m_store = std::make_shared<engine::MemoryKeyValueStore>();
    framework::testing::DataStart m_data{m_store};
    std::shared_ptr<engine::DiContainer> m_container = engine::DiContainer::Create("Hud");
    std::shared_ptr<GameConfig> m_config = std::make_shared<GameConfig>();
    std::shared_ptr<adstest::RecordingAnalytics> m_analytics =
        std::make_shared<adstest::RecordingAnalytics>();
    std::shared_ptr<framework::QuarnAdsSimulator> m_ads = std::make_shared<framework::QuarnAdsSimulator>(
        std::make_shared<framework::QuarnAdsSimulationConfig>());
    std::shared_ptr<engine::SignalBus> m_bus = std::make_shared<engine::SignalBus>();
    std::vector<SelectedSignal> m_selected;
    TestFightLevel* m_level = nullptr;
    WeaponsWidget* m_widget = nullptr;
};

// The list holds one slot index per sub-level played. Showing the row cuts it down to the number
// of the current sub-level, and the slots still listed become ad choices.
TEST_F(WeaponChoiceTest, WithPreviewsAdASlotChosenEarlierInTheLevelBecomesAnAdChoice) {
    m_config->m_weaponSelectLogic = GameConfig::EWeaponSelectLogic::PreviewsAd;
    Slots(3);
    auto& subLevel = m_data.GetUser()->Data().CurrentSubLevel;
    // A reference to the live list, so changes made by the widget show up here without reading it
    // again.
    auto& chosen = m_data.GetGameData()->SelectedWeaponSlotIndexes;
    // Leftovers from an earlier run. At sub-level 0 no entry may remain, so both are dropped.
    chosen = {2, 1};

    subLevel.SetValue(0);
    m_widget->ShowWidget(nullptr, true);
    EXPECT_TRUE(chosen.empty()) << "a level's first sub-level starts afresh";
    EXPECT_EQ(AdMarks(), (std::vector<bool>{false, false, false}));
    Tap(0);
    EXPECT_EQ(chosen, std::vector<int>{0});

    subLevel.SetValue(1);
    m_widget->ShowWidget(nullptr, true);
    // Slot 0 was chosen in the first sub-level and now costs an ad, while the other two stay free.
    EXPECT_EQ(AdMarks(), (std::vector<bool>{true, false, false}));
    Tap(1);
    EXPECT_EQ(chosen, (std::vector<int>{0, 1}));

    // A restart replays sub-level 1: its choice and the later ones are dropped.
    m_widget->ShowWidget(nullptr, true);
    // The list {0, 1} is cut to one entry for sub-level 1, which takes away the choice being
    // replayed but keeps the one before it.
    EXPECT_EQ(chosen, std::vector<int>{0});
    EXPECT_EQ(AdMarks(), (std::vector<bool>{true, false, false}));
}

TEST_F(WeaponChoiceTest, AnAdChoicePlaysBothVideosThenAnnouncesTheSetWithoutKeepingIt) {
    Slots(3, true);
    m_widget->ShowWidget(nullptr, true);
    EXPECT_EQ(m_analytics->Take(), R"(offer_show_popup ("popup_name": "select_weapon_segment"))");
    // Clears the calls made while the row was being shown, so the check below counts only what the
    // taps cause.
    m_world.side->ClearCalls();

    Tap(0);
    Tap(0);
    EXPECT_EQ(SideCalls("openAd"), std::vector<std::string>{"item_mfzs"}) << "the second tap is ignored";
    EXPECT_TRUE(m_selected.empty());
    // The two videos end one after the other. By 0.6 s the offer counts as accepted but nothing is
    // announced; the remaining 0.4 s let the second one finish, and only then does the signal go
    // out.
    m_world.Seconds(0.6f);
    EXPECT_EQ(m_analytics->Take(), R"(offer_accept_popup ("popup_name": "select_weapon_segment"))");
    EXPECT_FALSE(m_world.side->Calls().empty()) << "the publisher statistics of the ready video";
    EXPECT_TRUE(m_selected.empty()) << "the framework video is still running";
    m_world.Seconds(0.4f);
    ASSERT_EQ(m_selected.size(), 1u);
    EXPECT_EQ(m_selected[0]->ToString(), "[WeaponSetItem Id=set0 SlotIndex=-1]");
    EXPECT_EQ(m_data.GetUser()->GetItem("set0"), nullptr) << "a choice is for this sub-level only";
}

TEST_F(WeaponChoiceTest, APlainChoiceNextToAnAdOneIsReportedAsASkippedOffer) {
    Slots(3, true);
    std::shared_ptr<WeaponSetShopItemConfig> announced;
    m_widget->EventWeaponSelected.Add([&](const auto& set) { announced = set; });
    m_widget->ShowWidget(nullptr, true);
    // Discards the event for showing the offer, leaving only what the tap reports.
    m_analytics->Take();
    Tap(2);
    // No time is stepped after the tap: a plain choice is announced at once, unlike one that waits
    // for videos. The check also guards the dereference below.
    ASSERT_NE(announced, nullptr);
    EXPECT_EQ(announced->Id, "set2");
    EXPECT_EQ(m_analytics->Take(), R"(offer_skip_popup ("popup_name": "select_weapon_segment"))");
}

TEST_F(WeaponChoiceTest, ANotReadyAdButtonIsHiddenAndIsNoOffer) {
    // Set before the row is shown, because that is when the widget decides which buttons to offer.
    // With its only ad button hidden, no offer event is sent either.
    m_world.side->Settings().adReady["item_mfzs"] = false;
    Slots(3, true);
    m_widget->ShowWidget(nullptr, true);
    EXPECT_FALSE(m_widget->m_weaponSelectButtons[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(m_widget->m_weaponSelectButtons[1]->GetGameObject().ActiveSelf());
    EXPECT_EQ(m_analytics->Take(), "");
}

TEST_F(WeaponChoiceTest, OnlyAsManySlotsAsButtonsAreOfferedAndAShortRowIsGuarded) {
    Slots(4);
    m_widget->ShowWidget(nullptr, true);
    for (const auto& button : m_widget->m_weaponSelectButtons) {
        EXPECT_TRUE(button->GetGameObject().ActiveSelf());
    }
    // Four slots meet three buttons, so the last button takes the slot with Order 2 and the one
    // with Order 3 is left out.
    EXPECT_EQ(m_widget->m_weaponSelectButtons[2]->GetLevelWeaponSetItem()->Order, 2);

    // One slot leaves nothing to switch to. The re-roll then logs an error and stops, and asking
    // for another weapon gives null.
    m_level->slots.resize(1);
    m_widget->ShowWidget(nullptr, true);
    engine::LogCapture log;
    m_widget->RandomWeapon();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a re-roll needs two slots and two buttons"));
    EXPECT_EQ(m_widget->GetRandomWeaponWithStart(nullptr), nullptr);
}

TEST_F(WeaponChoiceTest, TheOneWindowFlickerSlowsDownAndShowsEachSpriteOnce) {
    Slots(3);
    WeaponSelectButton* button = m_widget->m_weaponSelectButtons[0].Get();
    button->UseRandom = true;
    button->IsLocked = true;
    m_config->m_timeRandomSelectionItemOneWindow = 0.15f;
    engine::GameObject* object =
        engine::GameObject::Create<engine::RectTransform>("Random", &button->GetTransform());
    auto* window = engine::GameObject::Create<engine::RectTransform>("Window", &object->GetTransform())
                       ->AddComponent<engine::Image>();
    auto* animation = object->AddComponent<AnimationSelectRandomItem>();
    animation->m_panelShowWeaponSprites = window;
    animation->m_weaponSprites = {"a", "b", "c", "d", "e"};
    animation->SetupUseRandom(button, Set("drawn"));
    // The animation destroys its own object when it ends. The handle notices that, whereas the raw
    // window pointer would be left dangling.
    const engine::Handle<engine::GameObject> alive(object);

    std::vector<std::pair<int, std::string>> shown;
    std::string last;
    int gone = -1;
    for (int frame = 0; frame < 60 && gone < 0; ++frame) {
        m_world.engine.Step();
        // This is tested first so that the window is not read after its object is gone.
        if (!alive) {
            gone = frame;
        } else if (window->Sprite() != last) {
            last = window->Sprite();
            shown.emplace_back(frame, last);
        }
    }
    // Waits of 0, 0.03, 0.06, 0.09 and 0.12 s at 60 frames a second: changes about 0, 2, 4 and 5 frames
    // apart; the fifth sprite comes with the end, 0.12 s after the fourth.
    ASSERT_EQ(shown.size(), 4u);
    // Each wait is rounded up to whole frames: 1.8, 3.6, 5.4 and 7.2 become 2, 4, 6 and 8.
    // Counting from frame 1 gives changes at 3, 7 and 13, and the end at 21.
    const int expected[] = {1, 3, 7, 13};
    std::set<std::string> sprites;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_NEAR(shown[i].first, expected[i], 1) << "change " << i;
        sprites.insert(shown[i].second);
    }
    // Four changes with four different names mean that no sprite came up twice.
    EXPECT_EQ(sprites.size(), 4u);
    EXPECT_NEAR(gone, 21, 2) << "the animation goes once its time is up";
}

TEST_F(WeaponChoiceTest, ASlotOffersNoneWhenItsOwnedSetIsMissingOrEverySetIsOwned) {
    framework::User& user = *m_data.GetUser();
    // The user owns two sets but they sit in slots 0 and 2, which leaves a hole at 1.
    for (const auto& [id, slot] : std::vector<std::pair<std::string, int>>{{"axe", 0}, {"bow", 2}}) {
        auto set = std::make_shared<WeaponSetItem>();
        set->SetId(id);
        set->SlotIndex = slot;
        user.AddItem(set, false, false);
    }
    // A fresh manager with nothing added to it, separate from the one in the container, so there
    // is no set to draw from.
    framework::RewardsResourcesManager rewards;
    framework::GameDataModel& gameData = *m_data.GetGameData();

    // Two owned sets in slots 0 and 2: slot 1 lies inside the offered count and holds nothing.
    engine::LogCapture log;
    LevelWeaponSetItem gap;
    // Index 1 is below the count of two owned sets, yet neither of them has that slot. The result
    // is null and not a neighbour's set.
    gap.WeaponSlotIndex = 1;
    EXPECT_EQ(gap.GetConfig(user, rewards, nullptr, *m_config, true, gameData, true), nullptr);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "LevelWeaponSetItem")) << "no set was looked up";

    // The random slot of the one-slot choice, with no set left to draw, ends with none.
    m_config->m_wayChoosingWeapons = GameConfig::EWayChoosingWeapons::Version_A;
    LevelWeaponSetItem random;
    random.WeaponSlotIndex = 1;
    EXPECT_EQ(random.GetConfig(user, rewards, nullptr, *m_config, true, gameData, true), nullptr);
    // The failed draw also leaves no random item behind on the slot.
    EXPECT_EQ(random.RandomItem, nullptr);
}

} // namespace
} // namespace game
