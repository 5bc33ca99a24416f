/*
 * Turns the position of a swinging handle into a throw power and the power into a band of the
 * targets config. The bar and the config meet in the container, and ShowWidget builds one coloured
 * sector per band and starts the swing. A tap stops the handle, sends the power over the signal
 * bus, where the fixture collects it in m_powers, and shows the word of the band that was hit. The
 * bar has to be shown again before another tap counts. The config's sorting, lookup and text form
 * are checked without the bar.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/final/CatapultPowerBar.h"
#include "game/combat/final/FinalTargetsConfig.h"
#include "game/loop/GameSignals.h"
#include "ui/widgets/AnnouncerWidget.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

using Band = FinalTargetsConfig::ThrowPowerItem;

// MinPowerRatio is left alone here, since the config derives it from the band below when it sorts.
// The upper limit doubles as the red channel, so a sector's colour tells which band it was made
// from.
Band MakeBand(float max, int parts, const std::string& key) {
    Band band;
    band.MaxPowerRatio = max;
    band.DestroyPartsCount = parts;
    band.AnnouncerKey = key;
    band.BarSectorColor = engine::Color(max, 0.0f, 0.0f, 1.0f);
    return band;
}

/// The bands of the shipped game, listed out of order: [0, 0.5] none, [0.5, 0.8] two, [0.8, 1] three.
std::shared_ptr<FinalTargetsConfig> Config() {
    auto config = std::make_shared<FinalTargetsConfig>();
    config->m_throwPowerItems = {MakeBand(0.8f, 2, "announcer_good"), MakeBand(1.0f, 3, "announcer_perfect"),
                                 MakeBand(0.5f, 0, "")};
    return config;
}

// Each band starts where the one before it ends and the first starts at 0, so the list order 0.8,
// 1.0, 0.5 becomes 0 to 0.5, 0.5 to 0.8 and 0.8 to 1.
TEST(FinalTargetsConfigTest, BandsAreSortedAndARatioOnABorderFallsIntoTheLowerBand) {
    auto config = Config();
    const auto& sorted = config->SortedThrowPowerItems();
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_FLOAT_EQ(sorted[0].MinPowerRatio, 0.0f);
    EXPECT_FLOAT_EQ(sorted[1].MinPowerRatio, 0.5f);
    EXPECT_FLOAT_EQ(sorted[2].MinPowerRatio, 0.8f);
    struct Case {
        float ratio;
        int parts;
    };
    // The upper limit belongs to the band: 0.5 still breaks none and 0.51 breaks two. Ratios
    // outside 0 to 1 are not refused: -3 gets the lowest band and 1.2 the highest.
    for (const Case& c : {Case{0.0f, 0}, Case{-3.0f, 0}, Case{0.3f, 0}, Case{0.5f, 0}, Case{0.51f, 2},
                          Case{0.8f, 2}, Case{0.9f, 3}, Case{1.0f, 3}, Case{1.2f, 3}}) {
        const Band* band = config->GetThrowPowerItem(c.ratio);
        ASSERT_NE(band, nullptr) << c.ratio;
        EXPECT_EQ(band->DestroyPartsCount, c.parts) << c.ratio;
    }
    // The red of 0.8 is written twice, as 204 of 255, which is CC in hex, and as the plain
    // fraction.
    EXPECT_EQ(sorted[1].ToString(),
              "[ThrowPowerItem PowerRatio=[0.5, 0.8] DestroyPartsCount=2 BarSectorColor=<color=#CC0000FF>"
              "RGBA(0.800, 0.000, 0.000, 1.000)</color>]");

    auto gap = std::make_shared<FinalTargetsConfig>();
    // The single band ends at 0.6, so 0.9 is a valid ratio that no band covers. The lookup then
    // returns null and logs an error, and callers must be ready for the null.
    gap->m_throwPowerItems = {MakeBand(0.6f, 1, "")};
    engine::LogCapture capture;
    EXPECT_EQ(gap->GetThrowPowerItem(0.9f), nullptr);
    EXPECT_TRUE(capture.Contains(
        "ERROR: FinalTargetsConfig: GetThrowPowerItem(powerRatio=0.9): ThrowPowerItem does not found!"));
}

TEST(FinalTargetsConfigTest, AnnouncersAreFoundByTheirNamesValue) {
    FinalTargetsConfig config;
    config.m_announcerProgress = {{"Double damage", engine::Color::Red}, {"Completed", engine::Color::Green}};
    ASSERT_NE(config.GetAnnouncer(ui::AnnouncerName::Completed), nullptr);
    EXPECT_EQ(config.GetAnnouncer(ui::AnnouncerName::Completed)->AnnouncerKey, "Completed");
    EXPECT_EQ(config.AnnouncerProgresses().size(), 2u);
    // Drops the entry that was found a moment ago, so a lookup that remembered its earlier result
    // would fail the next check.
    config.m_announcerProgress.resize(1);
    EXPECT_EQ(config.GetAnnouncer(ui::AnnouncerName::Completed), nullptr);
}

/// A power bar with three sector slots' template, a handle, a tap area, a caption and an announcer.
class PowerBarTest : public ::testing::Test {
protected:
    // Wires by hand what the bar needs. The signal is declared before it is subscribed to, the bus
    // and the config are bound before FinishInstall, and InjectDependencies comes last, when every
    // widget field is filled.
    PowerBarTest() {
        engine::Log::SetConsoleEnabled(false);
        m_bus->DeclareSignal<CatapultPowerSignal>().WithId(GameSignals::CatapultPower);
        m_bus->Subscribe<CatapultPowerSignal>(
            GameSignals::CatapultPower,
            [this](const CatapultPowerSignal& power) { m_powers.push_back(power); });
        m_container->Bind<engine::SignalBus>().FromInstance(m_bus);
        m_container->Bind<FinalTargetsConfig>().FromInstance(m_config);
        m_container->FinishInstall();

        engine::GameObject* root = Ui("PowerBar");
        m_bar = root->AddComponent<CatapultPowerBar>();
        m_bar->m_eventTriggerImage = Ui("TapArea", root)->AddComponent<engine::Image>();
        m_bar->m_tapToFireText = Ui("Caption", root)->AddComponent<engine::Text>();
        engine::GameObject* sectors = Ui("Sectors", root);
        // The only child of the group at this point; it serves as the template that the bar copies
        // for its bands.
        Ui("Sector", sectors)->AddComponent<engine::Image>();
        m_bar->m_sectorsGroupRectTransform = engine::AsRectTransform(&sectors->GetTransform());
        m_bar->m_handleRotatorRectTransform = engine::AsRectTransform(&Ui("Handle", root)->GetTransform());
        engine::GameObject* announcerObject = Ui("Announcer", root);
        m_announcer = announcerObject->AddComponent<ui::AnnouncerWidget>();
        m_announcer->m_text = Ui("Text", announcerObject)->AddComponent<engine::Text>();
        m_bar->m_announcerWidget = m_announcer;
        m_bar->InjectDependencies(*m_container);
    }
    // A destructor body runs before the members are destroyed, so the container is disposed while
    // the bus, the config and the engine still exist.
    ~PowerBarTest() override { m_container->Dispose(); }

    // Creates the object with a RectTransform as its transform, which the AsRectTransform calls in
    // the constructor rely on. Without a parent it becomes a root object.
    static engine::GameObject* Ui(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create<engine::RectTransform>(
            name, parent != nullptr ? &parent->GetTransform() : nullptr);
    }

    float HandleAngle() const { return m_bar->m_handleRotatorRectTransform->LocalEulerAngles().z; }

    // Members are built in this order and destroyed in reverse, so the engine is there before the
    // constructor creates game objects and outlives the other members.
    engine::Engine m_engine;
    std::shared_ptr<engine::SignalBus> m_bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<engine::DiContainer> m_container = engine::DiContainer::Create("power bar");
    std::shared_ptr<FinalTargetsConfig> m_config = Config();
    CatapultPowerBar* m_bar = nullptr;
    ui::AnnouncerWidget* m_announcer = nullptr;
    std::vector<float> m_powers;
};

// The sectors overlap instead of lying side by side. A band's fill is 1 minus its lower limit and
// its angle is 90 times that limit: for the top band 1 - 0.8 = 0.2 and 90 * 0.8 = 72. On the
// handle's 180 degree swing, 0.2 is 36 degrees, from 72 to 108, centred on the middle at 90.
TEST_F(PowerBarTest, TheSectorsWidenFromTheHighestBandInTheMiddle) {
    m_bar->ShowWidget(nullptr, true);
    engine::Transform& group = *m_bar->m_sectorsGroupRectTransform;
    ASSERT_EQ(group.ChildCount(), 4u) << "the template and one copy per band";
    EXPECT_FALSE(group.GetChild(0)->GetGameObject().ActiveSelf());
    struct Expected {
        std::size_t child;
        float fill;
        float angle;
        float bandMax;
    };
    // The copies follow the template from the lowest band at child 1 to the highest at child 3, so
    // the narrower sectors come later among the siblings.
    for (const Expected& e :
         {Expected{3, 0.2f, 72.0f, 1.0f}, Expected{2, 0.5f, 45.0f, 0.8f}, Expected{1, 1.0f, 0.0f, 0.5f}}) {
        engine::Transform* sector = group.GetChild(e.child);
        auto* image = sector->GetGameObject().GetComponent<engine::Image>();
        EXPECT_TRUE(sector->GetGameObject().ActiveSelf());
        EXPECT_NEAR(image->FillAmount(), e.fill, 1e-5f) << e.child;
        EXPECT_NEAR(sector->LocalEulerAngles().z, e.angle, 1e-3f) << e.child;
        EXPECT_FLOAT_EQ(image->GetColor().r, e.bandMax) << "the band's colour";
    }
    m_bar->HideWidget(true);
    m_bar->ShowWidget(nullptr, true);
    EXPECT_EQ(group.ChildCount(), 4u) << "showing again clones nothing more";
}

TEST_F(PowerBarTest, ThePowerIsOneInTheMiddleAndZeroAtTheEnds) {
    // The power falls evenly on both sides of the middle: 0.9 is 0.4 away from 0.5, and 1 - 2 *
    // 0.4 = 0.2. A value past the end, such as 1.4, gives 0 and not a negative power.
    for (const auto& [value, power] : std::vector<std::pair<float, float>>{
             {0.5f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.25f, 0.5f}, {0.9f, 0.2f}, {1.4f, 0.0f}}) {
        m_bar->SetSliderValue(value);
        EXPECT_NEAR(m_bar->PowerRatio(), power, 1e-5f) << value;
    }
}

TEST_F(PowerBarTest, TheHandleSwingsAndTurnsAtBothEndsWithoutOvershooting) {
    // Equal ends leave only one possible speed, so the number of frames needed does not vary
    // between runs.
    m_bar->m_speedRange = {3.0f, 3.0f};
    m_bar->ShowWidget(nullptr, true);
    EXPECT_FLOAT_EQ(HandleAngle(), 0.0f);
    float highest = 0.0f;
    float lowestAfterTop = 1.0f;
    bool reachedTop = false;
    bool backAtBottom = false;
    for (int frame = 0; frame < 60; ++frame) {
        m_engine.Step();
        const float value = m_bar->SliderValue();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        EXPECT_NEAR(HandleAngle(), value * 180.0f, 1e-3f);
        highest = std::max(highest, value);
        // Exact equality works for a float here because a step past the end is set to 1 itself; a
        // turn just short of it would not count.
        reachedTop = reachedTop || value == 1.0f;
        // The handle also starts at 0, so the bottom counts only once the top has been reached.
        if (reachedTop) {
            lowestAfterTop = std::min(lowestAfterTop, value);
            backAtBottom = backAtBottom || value == 0.0f;
        }
    }
    EXPECT_TRUE(reachedTop) << "values above 1 are set to 1";
    EXPECT_TRUE(backAtBottom) << "and below 0 to 0, then it turns again";
}

TEST_F(PowerBarTest, ATapFiresThePowerOnceAndTheAnnouncerNamesTheBand) {
    m_bar->ShowWidget(nullptr, true);
    // Puts the handle in the middle, for a power of 1 and the top band, whatever the swing has
    // done so far.
    m_bar->SetSliderValue(0.5f);
    m_bar->OnEventTriggerCatapultFire();
    m_bar->OnEventTriggerCatapultFire();
    ASSERT_EQ(m_powers.size(), 1u) << "a second tap before the next show fires nothing";
    EXPECT_FLOAT_EQ(m_powers[0], 1.0f);
    EXPECT_FALSE(m_bar->IsRunning());
    EXPECT_FALSE(m_bar->m_eventTriggerImage->Enabled());
    EXPECT_FALSE(m_bar->m_tapToFireText->GetGameObject().ActiveSelf());
    EXPECT_TRUE(m_announcer->IsShowed().Value());
    EXPECT_TRUE(m_announcer->GetGameObject().ActiveSelf());
    EXPECT_EQ(m_announcer->m_text->GetText(), "完美");

    // Shown again without HideWidget in between: this alone must arm the tap area and clear the
    // old word.
    m_bar->ShowWidget(nullptr, true);
    EXPECT_FALSE(m_announcer->IsShowed().Value());
    EXPECT_FALSE(m_announcer->GetGameObject().ActiveSelf())
        << "a retried throw's bar does not show the last tap's word (the word has no hide animation)";
    EXPECT_TRUE(m_bar->m_eventTriggerImage->Enabled());
    // A value of 0.1 is 0.4 away from the middle, so the power is 0.2, inside the lowest band.
    m_bar->SetSliderValue(0.1f);
    m_bar->OnEventTriggerCatapultFire();
    ASSERT_EQ(m_powers.size(), 2u);
    EXPECT_NEAR(m_powers[1], 0.2f, 1e-5f);
    EXPECT_FALSE(m_announcer->IsShowed().Value()) << "the lowest band has no announcer key";
}

// No band in Config uses the bad and nice keys, so the bar tests above never reach their words.
TEST(PowerBarMessagesTest, EachKeyHasItsWord) {
    EXPECT_EQ(CatapultPowerBar::AnnouncerMessage("announcer_bad"), "一般");
    EXPECT_EQ(CatapultPowerBar::AnnouncerMessage("announcer_nice"), "普通");
    EXPECT_EQ(CatapultPowerBar::AnnouncerMessage("announcer_good"), "优秀");
    EXPECT_EQ(CatapultPowerBar::AnnouncerMessage("announcer_perfect"), "完美");
    EXPECT_EQ(CatapultPowerBar::AnnouncerMessage("announcer_other"), "");
}

} // namespace
} // namespace game
