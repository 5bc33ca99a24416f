/*
 * Checks how a player's level index becomes a zone and how the level strips draw it. The fixture
 * fills a ZonesConfig and a LevelsConfig by hand, binds them with the profile and the state hub in
 * one container, and builds the strips from bare game objects. SetLevel writes the profile, then
 * ShowWidget or a state entry on the hub makes a strip read it, so a test moves the level before
 * it triggers a redraw. StripWindow::Layout is also checked alone, without the fixture, and the
 * gradient code on plain materials and images.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelsConfig.h"
#include "game/levels/zones/MaskableGraphicExt.h"
#include "game/levels/zones/MaterialExtension.h"
#include "game/levels/zones/StripWindow.h"
#include "game/levels/zones/SubLevelCell.h"
#include "game/levels/zones/SublevelsWidget.h"
#include "game/levels/zones/ZonesConfig.h"
#include "game/levels/zones/ZonesWidget.h"
#include "game/levels/zones/ZonesWidgetLevelCell.h"
#include "game/levels/zones/ZonesWidgetZoneCell.h"
#include "game/loop/CustomSubLevelStartState.h"
#include "game/loop/GameCoreConfig.h"
#include "game/loop/StateManagerProxy.h"
#include "tests/support/framework/DataContainer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace game {
namespace {

using Kind = StripWindow::CellKind;

// Lets a gradient be written as one expression inside a zone or a call, since SetKeys needs an
// object to work on. Both key lists are taken by value and moved on.
engine::Gradient Gradient(std::vector<engine::GradientColorKey> colors,
                          std::vector<engine::GradientAlphaKey> alphas) {
    engine::Gradient gradient;
    gradient.SetKeys(std::move(colors), std::move(alphas));
    return gradient;
}

// The icon names are built from the scene name, so a sprite such as "Desert/next" tells a test
// both which zone was picked and which of its two icons. The gradient runs from red at 0 to blue
// at 1, which makes red the expected first colour whichever zone is used.
ZonesConfig::ZoneItem Zone(int levels, bool endless, const std::string& scene) {
    ZonesConfig::ZoneItem zone;
    zone.LevelsCount = levels;
    zone.IsEndless = endless;
    zone.EnvironmentSceneName = scene;
    zone.PrevIconSprite = scene + "/prev";
    zone.NextIconSprite = scene + "/next";
    zone.CellBgGradient = Gradient({{engine::Color::Red, 0.0f}, {engine::Color::Blue, 1.0f}}, {{1.0f, 0.0f}});
    return zone;
}

/// What the cells of a strip read: their numbers or "...", "-" for a hidden cell.
template <typename Cell>
std::vector<std::string> Texts(const std::vector<engine::Handle<Cell>>& cells) {
    std::vector<std::string> texts;
    for (const auto& cell : cells) {
        texts.push_back(cell->GetGameObject().ActiveSelf() ? cell->m_levelText->GetText() : "-");
    }
    return texts;
}

/// An engine, a profile, the zones 10, 20 and endless, and a level order of 40 levels with three
/// sub-levels each.
class ZonesTest : public ::testing::Test {
protected:
    // Order matters here: the data is loaded before its user is bound, and the zones config is
    // injected last, when the bindings are in place.
    ZonesTest() {
        engine::Log::SetConsoleEnabled(false);
        m_data.LoadAll();
        // Counted from 0, these zones cover the level indices 0 to 9, 10 to 29, and 30 upward. The
        // endless zone stores 0 levels, so it adds nothing to SumLevels.
        m_zones->m_zoneItems = {Zone(10, false, "Meadow"), Zone(20, false, "Desert"), Zone(0, true, "Night")};
        // Flags are keyed by level id, and the ids count from 1, so "level_3" is level index 2.
        m_zones->m_zoneFlag = {{"level_3", ZonesConfig::ZoneFlag::SpritesFlag::Skull}};
        auto levels = std::make_shared<LevelsConfig>();
        for (int i = 0; i < 40; ++i) {
            // The three sub-levels are why a sub-level strip of seven cells shows 1 to 3 and hides
            // the other four.
            levels->Levels.push_back({"level_" + std::to_string(i + 1), true, {"a", "b", "c"}});
        }
        m_coreConfig->SetLevelsConfig(levels);
        m_container->Bind<framework::User>().FromInstance(m_data.GetUser());
        m_container->Bind<ZonesConfig>().FromInstance(m_zones);
        m_container->Bind<GameCoreConfig>().FromInstance(m_coreConfig);
        m_container->Bind<StateManagerProxy>().FromInstance(m_hub);
        m_container->FinishInstall();
        m_zones->InjectDependencies(*m_container);
    }
    // The destructor body runs before the members are destroyed, so the objects held by the
    // fixture still exist while the container is disposed.
    ~ZonesTest() override { m_container->Dispose(); }

    // Both values count from 0. Leaving out subLevel sets it back to 0, so a test that moves to
    // another level does not carry over the progress of the last one.
    void SetLevel(int levelIndex, int subLevel = 0) {
        m_data.GetUser()->Data().CurrentLevelIndex.SetValue(levelIndex);
        m_data.GetUser()->Data().CurrentSubLevel.SetValue(subLevel);
    }

    static engine::GameObject* Ui(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create<engine::RectTransform>(
            name, parent != nullptr ? &parent->GetTransform() : nullptr);
    }

    // Builds the part that both kinds of cell share; the strip builders add the flags or the
    // animator afterwards. The three backgrounds and the label sit on child objects of their own,
    // because a test tells a passed, current or coming level by which child is active.
    template <typename Cell>
    Cell* MakeCell(const std::string& name, engine::GameObject* row) {
        engine::GameObject* object = Ui(name, row);
        auto* cell = object->AddComponent<Cell>();
        cell->m_prevLevelBgImage = Ui("Prev", object)->AddComponent<engine::Image>();
        cell->m_currentLevelBgImage = Ui("Current", object)->AddComponent<engine::Image>();
        cell->m_nextLevelBgImage = Ui("Next", object)->AddComponent<engine::Image>();
        cell->m_levelText = Ui("Text", object)->AddComponent<engine::Text>();
        cell->InjectDependencies(*m_container);
        return cell;
    }

    ZonesWidget* MakeZoneStrip(int cells) {
        engine::GameObject* root = Ui("Zones");
        auto* widget = root->AddComponent<ZonesWidget>();
        // With this off, the first draw is the test's own ShowWidget call, made after it has set
        // the level.
        widget->m_showOnAwake = false;
        // The conditional assignment at the end of the loop fills two handles in turn. On the
        // first pass the current handle is still empty and takes the cell; on the second it is
        // set, so the next handle takes it. The order of the two names therefore decides which
        // object plays which part.
        for (const char* name : {"ZoneCurrent", "ZoneNext"}) {
            engine::GameObject* object = Ui(name, root);
            auto* zoneCell = object->AddComponent<ZonesWidgetZoneCell>();
            zoneCell->m_bgImage = Ui("Bg", object)->AddComponent<engine::Image>();
            zoneCell->m_iconImage = Ui("Icon", object)->AddComponent<engine::Image>();
            (widget->m_zonesWidgetZoneCellCurrent ? widget->m_zonesWidgetZoneCellNext
                                                  : widget->m_zonesWidgetZoneCellCurrent) = zoneCell;
        }
        for (int i = 0; i < cells; ++i) {
            auto* cell = MakeCell<ZonesWidgetLevelCell>("Level" + std::to_string(i), root);
            cell->m_flag = Ui("Flag", &cell->GetGameObject())->AddComponent<engine::Image>();
            cell->m_currentFlag = Ui("CurrentFlag", &cell->GetGameObject())->AddComponent<engine::Image>();
            // The letter names the list and the digit the position, so a sprite read back shows
            // which list and index were used: "p4" is the fifth entry of the flags for passed
            // levels.
            cell->m_prevFlags = {"p0", "p1", "p2", "p3", "p4"};
            cell->m_currentFlags = {"c0", "c1", "c2", "c3", "c4"};
            cell->m_nextFlags = {"n0", "n1", "n2", "n3", "n4"};
            widget->m_zonesWidgetLevelCells.emplace_back(cell);
        }
        // The strip is injected after its cells are in the list, so it is complete by the time it
        // gets its dependencies.
        widget->InjectDependencies(*m_container);
        return widget;
    }

    SublevelsWidget* MakeSubLevelStrip(int cells) {
        engine::GameObject* root = Ui("SubLevels");
        auto* widget = root->AddComponent<SublevelsWidget>();
        widget->m_showOnStart = false;
        widget->m_currentLevelText = Ui("Current", root)->AddComponent<engine::Text>();
        widget->m_nextLevelText = Ui("Next", root)->AddComponent<engine::Text>();
        std::string error;
        // A single state without transitions is enough, because the tests read the parameters that
        // the cells set and not an animation. The names have to match those the cells use:
        // "is_current" and "is_completed" are read back in the test.
        auto graph = engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
          "parameters": [{"name": "completed", "type": "Trigger"}, {"name": "is_current", "type": "Bool"},
                         {"name": "is_completed", "type": "Bool"}],
          "layers": [{"default": "idle", "states": [{"name": "idle"}]}]})"),
                                                          error);
        // The cells share one controller, but parameter values belong to the Animator of a cell,
        // so cell 0 can be completed while cell 1 is not.
        auto controller = std::make_shared<engine::AnimatorController>(std::move(*graph));
        for (int i = 0; i < cells; ++i) {
            auto* cell = MakeCell<SubLevelCell>("Cell" + std::to_string(i), root);
            cell->m_animator = cell->GetGameObject().AddComponent<engine::Animator>();
            cell->m_animator->SetController(controller);
            // A cell's place in this list stands for the sub-level index: cell 0 is the first
            // sub-level and reads "1".
            widget->m_subLevelCells.emplace_back(cell);
        }
        widget->InjectDependencies(*m_container);
        return widget;
    }

    // Members are built in this order and destroyed in reverse. The engine comes first and so
    // outlives the rest, and m_store has to stand before m_data, whose initializer reads it.
    engine::Engine m_engine;
    std::shared_ptr<engine::MemoryKeyValueStore> m_store = std::make_shared<engine::MemoryKeyValueStore>();
    framework::testing::DataStart m_data{m_store};
    std::shared_ptr<engine::DiContainer> m_container = engine::DiContainer::Create("zones");
    std::shared_ptr<ZonesConfig> m_zones = std::make_shared<ZonesConfig>();
    std::shared_ptr<GameCoreConfig> m_coreConfig = std::make_shared<GameCoreConfig>();
    std::shared_ptr<StateManagerProxy> m_hub = std::make_shared<StateManagerProxy>();
};

TEST_F(ZonesTest, LookupsFindEachLevelsZoneAndTheEndlessZoneHoldsEveryLaterLevel) {
    struct Case {
        int levelIndex;
        const char* scene;
        int min;
        int max;
    };
    // Indices 0, 9, 10 and 29 sit on the edges of the two finite zones. In the endless zone the
    // lower end stays at 30, while the upper end moves with the index asked for: 35 gives 74 and
    // 500 gives 539, both 39 above it.
    for (const Case& c :
         {Case{0, "Meadow", 0, 9}, Case{9, "Meadow", 0, 9}, Case{10, "Desert", 10, 29},
          Case{29, "Desert", 10, 29}, Case{35, "Night", 30, 74}, Case{500, "Night", 30, 539}}) {
        const ZonesConfig::ZoneItem* zone = m_zones->GetZoneItem(c.levelIndex);
        ASSERT_NE(zone, nullptr) << c.levelIndex;
        EXPECT_EQ(zone->EnvironmentSceneName, c.scene) << c.levelIndex;
        EXPECT_EQ(zone->MinLevelIndex, c.min) << c.levelIndex;
        EXPECT_EQ(zone->MaxLevelIndex, c.max) << c.levelIndex;
    }
    // Index 5 lies in the first zone, so the second one follows. Index 100 lies in the endless
    // zone, which ends the list, so the lookup wraps round.
    EXPECT_EQ(m_zones->GetNextZoneItem(5)->EnvironmentSceneName, "Desert");
    EXPECT_EQ(m_zones->GetNextZoneItem(100)->EnvironmentSceneName, "Meadow")
        << "after the last comes the first";
    // A zone that is not an element of the list has no successor, and the lookup falls back to the
    // first zone.
    ZonesConfig::ZoneItem stranger;
    EXPECT_EQ(m_zones->GetNextZoneItem(&stranger)->EnvironmentSceneName, "Meadow");
    // Lookup by place fills in the level range too: the 10 levels before this zone make 10 its
    // first index, and its own 20 make 29 its last.
    const ZonesConfig::ZoneItem* second = m_zones->GetZoneByIndex(1);
    EXPECT_EQ(second->MinLevelIndex, 10);
    EXPECT_EQ(second->MaxLevelIndex, 29);
    EXPECT_EQ(m_zones->SumLevels(), 30) << "the endless zone counts its stored value";

    // Called without an index, the scene name follows the level in the profile.
    SetLevel(12);
    EXPECT_EQ(m_zones->GetEnvironmentSceneName(), "Desert");
    SetLevel(31);
    EXPECT_EQ(m_zones->GetEnvironmentSceneName(), "Night");
}

// Tells two cases apart. A filled list in which no zone matches gives null and a log line, so a
// caller has to check for it; an empty list is logged as well, but gives m_lastZoneItem.
TEST_F(ZonesTest, AnIndexNoZoneHoldsOrAnEmptyListIsLoggedAndNeverLeavesCallersWithout) {
    // Without the endless zone the list ends at index 29, which makes 30 the first index outside
    // it.
    m_zones->m_zoneItems.pop_back();
    engine::LogCapture capture;
    EXPECT_EQ(m_zones->GetZoneItem(30), nullptr);
    EXPECT_TRUE(capture.Contains("ZonesConfig: GetZoneItem: result is NULL! lvlIndex=30"));

    m_zones->m_zoneItems.clear();
    m_zones->m_lastZoneItem = Zone(0, true, "Last");
    const ZonesConfig::ZoneItem* last = m_zones->GetZoneItem(4);
    EXPECT_TRUE(capture.Contains("ZonesConfig: GetZoneItem: m_zoneItems is NULL!"));
    ASSERT_EQ(last, &m_zones->m_lastZoneItem);
    // The end of this zone follows the index as well: 4 + 9 = 13. The same 9 fits the endless zone
    // of the test above, which starts at 30: 30 + 35 + 9 = 74.
    EXPECT_EQ(last->MaxLevelIndex, 13);
    EXPECT_EQ(m_zones->GetNextZoneItem(4), &m_zones->m_lastZoneItem);
    SetLevel(4);
    EXPECT_EQ(m_zones->GetEnvironmentSceneName(), "Last");
}

// Traced for 1 to 10 at 5: the current number goes into the fourth of seven cells, which gives 2
// to 8, and both end cells turn into dots because the range goes on beyond them. At 8 the centred
// window of 5 to 11 would pass the last number, so it moves back to 4 to 10 and just the first
// cell becomes dots.
TEST(StripWindowTest, SevenCellsCentreTheCurrentNumberAndCutTheEndsWithDots) {
    struct Case {
        int first;
        int last;
        int current;
        std::vector<std::string> cells;
    };
    // Dots replace a number and take no extra cell, so at 30 in 11 to 30 six numbers remain, 25 to
    // 30. A range shorter than the strip gets no dots and ends in hidden cells.
    const std::vector<Case> cases = {
        {1, 10, 1, {"1", "2", "3", "4", "5", "6", "..."}},
        {1, 10, 5, {"...", "3", "4", "5", "6", "7", "..."}},
        {1, 10, 8, {"...", "5", "6", "7", "8", "9", "10"}},
        {1, 5, 3, {"1", "2", "3", "4", "5", "-", "-"}},
        {11, 30, 30, {"...", "25", "26", "27", "28", "29", "30"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts;
        for (const StripWindow::Cell& cell : StripWindow::Layout(7, c.first, c.last, c.current)) {
            texts.push_back(cell.kind == Kind::Hidden ? "-"
                            : cell.kind == Kind::Dots ? "..."
                                                      : std::to_string(cell.number));
        }
        EXPECT_EQ(texts, c.cells) << c.first << ".." << c.last << " at " << c.current;
    }
}

// Level index 4 is level number 5, so cell 3, the middle one, holds the current level. One passed,
// one current and one coming cell are looked at closely, and then the same strip is drawn for
// another zone.
TEST_F(ZonesTest, TheZoneStripShowsTheZonesAndTheLevelsAroundTheCurrentOneWithFlagsAndABounce) {
    ZonesWidget* strip = MakeZoneStrip(7);
    SetLevel(4);
    strip->ShowWidget(nullptr, true);
    EXPECT_EQ(Texts(strip->m_zonesWidgetLevelCells),
              (std::vector<std::string>{"...", "3", "4", "5", "6", "7", "..."}));
    EXPECT_EQ(strip->m_zonesWidgetZoneCellCurrent->m_iconImage->Sprite(), "Meadow/prev");
    EXPECT_EQ(strip->m_zonesWidgetZoneCellNext->m_iconImage->Sprite(), "Desert/next");

    // Cell 1 reads "3", which is the flagged level. As that level is already passed, its flag
    // comes from m_prevFlags.
    ZonesWidgetLevelCell* passedFlagged = strip->m_zonesWidgetLevelCells[1].Get();
    EXPECT_TRUE(passedFlagged->m_prevLevelBgImage->GetGameObject().ActiveSelf());
    EXPECT_TRUE(passedFlagged->m_flag->GetGameObject().ActiveSelf()) << "level 3 carries the skull";
    EXPECT_EQ(passedFlagged->m_flag->Sprite(), "p4");
    ZonesWidgetLevelCell* current = strip->m_zonesWidgetLevelCells[3].Get();
    EXPECT_TRUE(current->m_currentLevelBgImage->GetGameObject().ActiveSelf());
    EXPECT_TRUE(current->IsBouncing());
    EXPECT_FALSE(current->m_flag->GetGameObject().ActiveSelf());
    ZonesWidgetLevelCell* coming = strip->m_zonesWidgetLevelCells[4].Get();
    EXPECT_TRUE(coming->m_nextLevelBgImage->GetGameObject().ActiveSelf());
    EXPECT_EQ(coming->m_levelText->GetColor(), coming->m_levelTextColorNext);
    EXPECT_EQ(coming->m_nextLevelBgImage->SharedMaterial(), nullptr) << "coming levels stay uncoloured";

    // The current cell is coloured with its zone's gradient, and the first key of that is red.
    const engine::Material* colour = current->m_currentLevelBgImage->SharedMaterial().get();
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->GetColor("_Color0"), engine::Color::Red);

    // Drawing the same strip again shows that a cell gives up its former part. Number 13 in the
    // middle would make the window start at 10, which belongs to the zone before, so it starts at
    // 11 and the current level lands in cell 2.
    SetLevel(12);
    strip->ShowWidget(nullptr, true);
    EXPECT_EQ(Texts(strip->m_zonesWidgetLevelCells),
              (std::vector<std::string>{"11", "12", "13", "14", "15", "16", "..."}))
        << "the window starts at the zone's first level";
    EXPECT_FALSE(current->IsBouncing()) << "cell 3 now stands for a coming level";
    EXPECT_TRUE(strip->m_zonesWidgetLevelCells[2]->IsBouncing());
    EXPECT_EQ(strip->m_zonesWidgetZoneCellNext->m_iconImage->Sprite(), "Night/next");
}

// The extra zone goes in front, so level indices 0 to 4 belong to it and the other zones move up
// by five. Its five levels leave two of the seven cells over, and those are switched off.
TEST_F(ZonesTest, AFiveLevelZoneHidesTheSpareCells) {
    m_zones->m_zoneItems.insert(m_zones->m_zoneItems.begin(), Zone(5, false, "Tiny"));
    ZonesWidget* strip = MakeZoneStrip(7);
    SetLevel(2);
    strip->ShowWidget(nullptr, true);
    EXPECT_EQ(Texts(strip->m_zonesWidgetLevelCells),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "-", "-"}));
}

// Follows one strip through several state entries. A win is seen as a sub-level index that has
// moved up by one, so an entry at sub-level 1 completes cell 0.
TEST_F(ZonesTest, TheSubLevelStripPlaysTheCompletionOfTheSubLevelJustWonOnEveryLevel) {
    SublevelsWidget* strip = MakeSubLevelStrip(7);
    SetLevel(2, 0);
    strip->ShowWidget(nullptr, true);
    EXPECT_EQ(Texts(strip->m_subLevelCells), (std::vector<std::string>{"1", "2", "3", "-", "-", "-", "-"}));
    EXPECT_EQ(strip->m_currentLevelText->GetText(), "3");
    EXPECT_EQ(strip->m_nextLevelText->GetText(), "4");
    for (const auto& cell : strip->m_subLevelCells) {
        EXPECT_FALSE(cell->IsCompleteAnimationPending()) << "nothing was won yet";
    }
    EXPECT_TRUE(strip->m_subLevelCells[0]->m_animator->GetBool("is_current"));

    SetLevel(2, 1);
    CustomSubLevelStartState state;
    // ShowWidget is not called again: the state entry reported through the hub is what makes the
    // strip read the profile and start the animation.
    m_hub->OnStateEnter(state);
    SubLevelCell* won = strip->m_subLevelCells[0].Get();
    EXPECT_TRUE(won->m_animator->GetBool("is_completed"));
    EXPECT_TRUE(won->IsCompleteAnimationPending());
    EXPECT_FALSE(strip->m_subLevelCells[1]->IsCompleteAnimationPending());
    // The completion waits for a time and not for an event: it has to be pending still after this
    // run and be over after the next one.
    m_engine.Run(20);
    EXPECT_TRUE(won->IsCompleteAnimationPending()) << "0.5 s have not passed";
    m_engine.Run(20);
    EXPECT_FALSE(won->IsCompleteAnimationPending());

    // The next level starts at sub-level 0 with the strip still alive, then wins its first sub-level.
    SetLevel(3, 0);
    // This entry at sub-level 0 stands between two entries at sub-level 1. Cell 0 completing a
    // second time shows that the strip tells the two levels apart.
    m_hub->OnStateEnter(state);
    SetLevel(3, 1);
    m_hub->OnStateEnter(state);
    EXPECT_TRUE(strip->m_subLevelCells[0]->IsCompleteAnimationPending());

    // Cell 1 is the one to watch after this, as an entry at sub-level 2 would complete it.
    strip->HideWidget(true);
    SetLevel(3, 2);
    m_hub->OnStateEnter(state);
    EXPECT_EQ(strip->m_subLevelCells[1]->m_animator->GetBool("is_completed"), false)
        << "a hidden strip listens no more";
}

TEST_F(ZonesTest, AGradientFillsItsSlotsAndAStripSetUpAgainKeepsOneMaterialCopy) {
    engine::Material material("Gradient");
    MaterialExtension::SetGradient(
        material,
        Gradient({{engine::Color::Red, 0.0f}, {engine::Color::Green, 0.4f}, {engine::Color::Blue, 1.0f}},
                 {{1.0f, 0.0f}, {0.5f, 1.0f}}));
    // The key counts go into "_Colors" and "_Alphas", and a key fills one slot for its value and
    // one for its time. The second colour key, green at 0.4, therefore lands in "_Color1" and
    // "_ColorTime1".
    EXPECT_EQ(material.GetInt("_Colors"), 3);
    EXPECT_EQ(material.GetInt("_Alphas"), 2);
    EXPECT_EQ(material.GetColor("_Color1"), engine::Color::Green);
    EXPECT_FLOAT_EQ(material.GetFloat("_ColorTime1"), 0.4f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Alpha1"), 0.5f);
    EXPECT_FLOAT_EQ(material.GetFloat("_AlphaTime1"), 1.0f);
    // Slots beyond the given keys are written too, colours with magenta and times with -1. A
    // material that carried a longer gradient before thus keeps none of its old keys. Three colour
    // keys leave slots 3 to 7, two alpha keys leave 2 to 7.
    for (int k = 3; k < 8; ++k) {
        EXPECT_EQ(material.GetColor("_Color" + std::to_string(k)), engine::Color(1.0f, 0.0f, 1.0f, 1.0f))
            << k;
        EXPECT_FLOAT_EQ(material.GetFloat("_ColorTime" + std::to_string(k)), -1.0f) << k;
    }
    for (int k = 2; k < 8; ++k) {
        EXPECT_FLOAT_EQ(material.GetFloat("_Alpha" + std::to_string(k)), -1.0f) << k;
        EXPECT_FLOAT_EQ(material.GetFloat("_AlphaTime" + std::to_string(k)), -1.0f) << k;
    }

    // Both images start from one material, so a gradient written straight into it would colour b
    // as well. The first setup gives a its own copy, and the second, for a level in another zone,
    // has to write into that same copy.
    auto shared = std::make_shared<engine::Material>("Gradient");
    engine::Image* a = Ui("A")->AddComponent<engine::Image>();
    engine::Image* b = Ui("B")->AddComponent<engine::Image>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    MaskableGraphicExt::SetupBgGradient(*a, 0, *m_zones);
    const engine::Material* copy = a->SharedMaterial().get();
    MaskableGraphicExt::SetupBgGradient(*a, 15, *m_zones);
    EXPECT_EQ(a->SharedMaterial().get(), copy) << "one copy per graphic";
    EXPECT_NE(copy, shared.get());
    EXPECT_FALSE(shared->HasProperty("_Colors")) << "the template's material is left alone";
    EXPECT_EQ(b->SharedMaterial(), shared);
    MaskableGraphicExt::SetupBgGradient(*b, 9000, *m_zones);
    EXPECT_EQ(b->SharedMaterial()->GetColor("_Color0"), engine::Color::Red) << "the endless zone's gradient";
}

} // namespace
} // namespace game
