/*
 * Checks the small widgets: progress bar, button, announcer and level caption. Objects are built
 * by hand, fields are assigned directly, and dependencies come from a container filled with fixed
 * test objects. The bar and the announcer animate, so their tests advance the engine and look at
 * the state at chosen times. For the button and level widgets the order of setup matters: the
 * object stays inactive until the fields are set, because activation runs the code that uses them.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/AnnouncerWidget.h"
#include "ui/widgets/ButtonWidget.h"
#include "ui/widgets/CustomAnnouncerWidget.h"
#include "ui/widgets/IPlayerLevel.h"
#include "ui/widgets/LevelWidget.h"
#include "ui/widgets/ProgressBar.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class WidgetsTest : public ::testing::Test {
protected:
    WidgetsTest() { engine::Log::SetConsoleEnabled(false); }

    /// Frames of 1/60 s until the time has passed.
    void Seconds(float seconds) { m_engine.Run(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Builds a bar whose parts are child images. The four sprite names are plain words, so a test
    // can read from a part which role it was given.
    ProgressBar* Bar(int parts) {
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("Bar");
        auto* bar = object->AddComponent<ProgressBar>();
        for (int i = 0; i < parts; ++i) {
            engine::GameObject* part =
                engine::GameObject::Create<engine::RectTransform>("Part", &object->GetTransform());
            bar->m_barParts.emplace_back(part->AddComponent<engine::Image>());
        }
        bar->m_full = "full";
        bar->m_empty = "empty";
        bar->m_fall = "fall";
        bar->m_current = "current";
        return bar;
    }
    // Sprite names in part order, for comparing the whole bar at once.
    static std::vector<std::string> Sprites(const ProgressBar& bar) {
        std::vector<std::string> sprites;
        for (const auto& part : bar.m_barParts) {
            sprites.push_back(part->Sprite());
        }
        return sprites;
    }

    // Drives the animations; Seconds turns a time into a rounded number of its frames.
    engine::Engine m_engine;
};

using SpriteList = std::vector<std::string>;

TEST_F(WidgetsTest, AWonBarFillsTheBrokenPartsOneByOneMarkingTheLastThrow) {
    ProgressBar* bar = Bar(5);
    // Of 5 parts 2 are left, so 3 get filled. The last throw broke 2 of them, which makes the
    // first "full" and the next two "current".
    bar->SetProgress(2, true, 2);
    EXPECT_EQ(Sprites(*bar), (SpriteList{"empty", "empty", "empty", "empty", "empty"}));
    Seconds(0.35f); // each part takes its sprite 0.3 s after its start
    EXPECT_EQ(Sprites(*bar), (SpriteList{"full", "empty", "empty", "empty", "empty"}));
    Seconds(0.25f);
    EXPECT_EQ(Sprites(*bar), (SpriteList{"full", "current", "empty", "empty", "empty"}));
    Seconds(0.25f);
    EXPECT_EQ(Sprites(*bar), (SpriteList{"full", "current", "current", "empty", "empty"}));
    // Waits well past the last fill to show that the parts still left stay empty.
    Seconds(1.0f);
    EXPECT_EQ(Sprites(*bar)[3], "empty");
}

TEST_F(WidgetsTest, ALostBarMarksTheNextPartToBreak) {
    ProgressBar* bar = Bar(5);
    // The same numbers as in the won case, but the 3 broken parts are all "full", and the part
    // after them, index 3, gets "fall".
    bar->SetProgress(2, false, 2);
    Seconds(0.85f);
    EXPECT_EQ(Sprites(*bar), (SpriteList{"full", "full", "full", "empty", "empty"}));
    Seconds(0.25f);
    EXPECT_EQ(Sprites(*bar), (SpriteList{"full", "full", "full", "fall", "empty"}));
}

TEST_F(WidgetsTest, AWonBarWithNothingLeftFadesOutAndGoes) {
    ProgressBar* bar = Bar(2);
    // The handle turns false once the bar is destroyed, so the end can be checked without touching
    // the raw pointer.
    const engine::Handle<ProgressBar> kept(bar);
    bar->SetProgress(0, true, 1);
    // The bar is still opaque at 1.9 s, transparent at 2.6 s and destroyed by 3.1 s. The colour is
    // read for the last time while the handle still holds.
    Seconds(1.9f);
    EXPECT_FLOAT_EQ(bar->m_barParts[0]->GetColor().a, 1.0f);
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(bar->m_barParts[0]->GetColor().a, 0.0f);
    EXPECT_TRUE(kept);
    Seconds(0.5f);
    EXPECT_FALSE(kept);
}

TEST_F(WidgetsTest, ProgressOutsideTheBarDoesNothing) {
    ProgressBar* bar = Bar(3);
    // 4 is more than the bar's 3 parts and -1 is below zero; both calls must return before any
    // part gets a sprite.
    bar->SetProgress(4, true, 1);
    bar->SetProgress(-1, false, 1);
    Seconds(1.0f);
    EXPECT_EQ(Sprites(*bar), (SpriteList{"", "", ""}));
}

/// Counts the clicks that reach the widget's own handler.
class CountingButton : public ButtonWidget {
public:
    int clicks = 0;
    void OnClick() override {
        // The base handler runs first, so the widget's normal click behaviour is kept.
        ButtonWidget::OnClick();
        ++clicks;
    }
};

TEST_F(WidgetsTest, RemoveAllListenersAlsoRemovesTheWidgetsOwnClick) {
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("Button");
    auto* button = object->AddComponent<engine::Button>();
    // On an active object Awake would run as soon as the widget is added, before its button is
    // assigned, and the own click would not be connected.
    object->SetActive(false);
    auto* widget = object->AddComponent<CountingButton>();
    widget->m_button = button;
    object->SetActive(true); // Awake runs with the button set
    int extra = 0;
    widget->AddListener([&] { ++extra; });
    button->OnClick.Invoke();
    EXPECT_EQ(widget->clicks, 1);
    EXPECT_EQ(extra, 1);
    widget->ShowWidget(nullptr, true);
    EXPECT_TRUE(widget->IsInteractable());
    EXPECT_TRUE(widget->IsShowed().Value());
    // Clears the button completely: neither the added listener nor the widget's own OnClick is
    // called by the next click, so both counts stay at 1.
    widget->RemoveAllListeners();
    button->OnClick.Invoke();
    EXPECT_EQ(widget->clicks, 1);
    EXPECT_EQ(extra, 1);
    widget->HideWidget(true);
    EXPECT_FALSE(widget->IsInteractable());
}

TEST_F(WidgetsTest, AButtonWidgetWithoutItsButtonLogsAndGoesOn) {
    auto* widget = engine::GameObject::Create("Lonely")->AddComponent<ButtonWidget>();
    engine::LogCapture log;
    widget->ShowWidget(nullptr, false);
    widget->HideWidget(false);
    // Without a button there is nothing to listen to, and the returned id is 0.
    EXPECT_EQ(widget->AddListener([] {}), 0u);
    EXPECT_FALSE(widget->IsInteractable());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ButtonWidget on 'Lonely'"));
    EXPECT_FALSE(widget->IsShowed().Value());
}

TEST_F(WidgetsTest, TypedWidgetsRejectDataOfAnotherTypeWithALogLine) {
    auto* announcer = engine::GameObject::Create("Announcer")->AddComponent<AnnouncerWidget>();
    EXPECT_EQ(announcer->RequiredPanelDataType(), &typeid(AnnouncerWidgetData));
    engine::LogCapture log;
    // Plain UIPanelData is not the required type, so it is refused and Data stays null.
    announcer->ShowWidget(std::make_shared<UIPanelData>(), false);
    EXPECT_EQ(announcer->Data(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "on 'Announcer'"));
}

TEST_F(WidgetsTest, AnnouncerKeysMapToTheirTextsAndUnknownOnesToNothing) {
    auto* widget = engine::GameObject::Create("Custom")->AddComponent<CustomAnnouncerWidget>();
    EXPECT_EQ(widget->AnnouncerText("Completed"), "完成");
    EXPECT_EQ(widget->AnnouncerText("Double damage"), "双倍伤害");
    // An unknown key gives an empty text, not the key itself.
    EXPECT_EQ(widget->AnnouncerText("Mega hit"), "");
}

/// An announcer configuration with one entry whose key has no translation.
class OneAnnouncer : public IAnnouncerConfig {
public:
    // Gives out a pointer to its own member, valid as long as this configuration lives; other
    // names give null.
    const AnnouncerItem* GetAnnouncer(AnnouncerName name) const override {
        return name == AnnouncerName::DoubleDamage ? &item : nullptr;
    }
    AnnouncerItem item{"Mega hit", engine::Color(1.0f, 0.8f, 0.1f, 1.0f)};
};

TEST_F(WidgetsTest, AnUntranslatedAnnouncerStillJumpsInWithAnEmptyText) {
    auto container = engine::DiContainer::Create("widgets");
    container->Bind<IAnnouncerConfig>().FromInstance(std::make_shared<OneAnnouncer>());
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("Custom");
    auto* custom = object->AddComponent<CustomAnnouncerWidget>();
    // Must come before ShowAnnouncerText, which needs the configuration to find the entry.
    custom->InjectDependencies(*container);
    engine::GameObject* label =
        engine::GameObject::Create<engine::RectTransform>("Label", &object->GetTransform());
    // Starts 400 units below its resting place, so ending at the origin proves that the jump was
    // played.
    label->GetTransform().SetLocalPosition(glm::vec3(0.0f, -400.0f, 0.0f));
    auto* announcer = object->AddComponent<AnnouncerWidget>();
    announcer->m_text = label->AddComponent<engine::Text>();
    // The old text shows that the missing translation really overwrites the label.
    announcer->m_text->SetText("old");
    custom->m_announcerWidget = announcer;
    // DoubleDamage leads to the entry with the key "Mega hit", which has no translation. The
    // announcer is shown all the same, with an empty text.
    custom->ShowAnnouncerText(AnnouncerName::DoubleDamage);
    EXPECT_TRUE(announcer->IsShowed().Value());
    EXPECT_EQ(announcer->m_text->GetText(), "");
    Seconds(0.6f);
    EXPECT_NEAR(glm::length(label->GetTransform().LocalPosition()), 0.0f, 1e-3f);
}

/// A player at a fixed level.
class FixedLevel : public IPlayerLevel {
public:
    // Index 0 is the first level, which the caption must show as 1.
    int CurrentLevelIndex() const override { return 0; }
};

TEST_F(WidgetsTest, TheLevelCaptionCountsFromOne) {
    auto container = engine::DiContainer::Create("widgets");
    container->Bind<IPlayerLevel>().FromInstance(std::make_shared<FixedLevel>());
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("Level");
    auto* text = object->AddComponent<engine::Text>();
    // Kept inactive until the text and the level source are in place, since the widget writes its
    // caption and shows itself on activation.
    object->SetActive(false);
    auto* widget = object->AddComponent<LevelWidget>();
    widget->m_levelText = text;
    widget->InjectDependencies(*container);
    object->SetActive(true);
    EXPECT_EQ(text->GetText(), "关卡 1");
    EXPECT_TRUE(widget->IsShowed().Value());
}

} // namespace
} // namespace ui
