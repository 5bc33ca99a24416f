/*
 * Drives the name labels that float over characters, using the game's own label, message and
 * animator content. The fixture writes that content into a test catalogue, registers loaders for
 * it and points a StatsManager at the label template. A test hands characters to Setup and runs
 * frames, and the manager makes, moves or drops labels according to the place and state that
 * FakeStats reports. Setup alone isn't enough to get a label: the tests let frames pass before
 * they look for one, and check the pointer before they use it.
 */
#include "tests/engine/assets/ContentFixture.h"

#include "engine/anim/AnimatorControllerAssetLoader.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/TemplateAssetLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/IStats.h"
#include "game/ui/stats/StatsManager.h"
#include "game/ui/stats/UIStatsController.h"
#include "game/ui/stats/UIStatsMessage.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <fstream>
#include <sstream>

namespace game {
namespace {

nlohmann::json GameContent(const std::string& file) {
    std::ifstream stream(std::string(BLOCKBOUT_CONTENT_DIR) + "/" + file);
    // If the file can't be opened, the text stays empty and parse throws, so a wrong content path
    // ends in an error and not in empty content.
    std::stringstream text;
    text << stream.rdbuf();
    return nlohmann::json::parse(text.str());
}

/// A character whose place in the view the test sets; the screen is 1000 x 1000 pixels.
class FakeStats : public IStats {
public:
    std::string nickname = "Bolt";
    std::string country = "JP";
    bool alive = true;
    bool active = true;
    // x and y are fractions of the screen, 0.5 being the middle; z is the distance in front of the
    // camera, negative behind it.
    glm::vec3 viewport{0.5f, 0.5f, 9.0f};
    glm::vec3 global{1.0f, 2.0f, 0.0f};

    std::string Nickname() const override { return nickname; }
    bool IsMe() const override { return false; }
    bool IsAlive() const override { return alive; }
    bool IsActive() const override { return active; }
    void SetIsActive(bool isActive) override { active = isActive; }
    engine::Transform& Transform() const override { return *transform; }
    glm::vec3 GetGlobalPosition() const override { return global; }
    // Derived from the viewport so that the two can't disagree: 0.5, 0.5 gives pixel 500, 500, and
    // z passes through unscaled.
    glm::vec3 GetScreenPosition() const override {
        return {viewport.x * 1000.0f, viewport.y * 1000.0f, viewport.z};
    }
    glm::vec3 GetViewportPosition() const override { return viewport; }
    std::string GetCountryCode() override { return country; }

    // Must be set before Transform is called, which dereferences it; the fixture does so for both
    // characters.
    engine::Transform* transform = nullptr;
};

/// The game's label and message templates, and a manager of labels over an overlay canvas (no UI camera).
class StatsLabelsTest : public ::testing::Test {
protected:
    StatsLabelsTest() {
        engine::Log::SetConsoleEnabled(false);
        m_content.Catalog(
            {engine::testing::ContentFixture::Entry("UI/StatsLabel", "Template", "label.json"),
             engine::testing::ContentFixture::Entry("UI/StatsMessage", "Template", "message.json"),
             engine::testing::ContentFixture::Entry("Animators/StatsMessage", "AnimatorController",
                                                    "graph.json")});
        m_content.WriteJson("label.json", GameContent("ui/StatsLabel.json"));
        m_content.WriteJson("message.json", GameContent("ui/StatsMessage.json"));
        m_content.WriteJson("graph.json", GameContent("animators/StatsMessage.json"));
        m_assets = std::make_shared<engine::AssetDatabase>(m_content.Dir());
        m_assets->RegisterLoader(std::string(engine::TemplateAssetLoader::Type),
                                 std::make_shared<engine::TemplateAssetLoader>());
        m_assets->RegisterLoader(std::string(engine::AnimatorControllerAssetLoader::kType),
                                 std::make_shared<engine::AnimatorControllerAssetLoader>());
        // The engine gets the database by reference. m_assets is declared after m_engine and so
        // released before it, which is why the destructor takes the system out of the engine
        // first.
        m_engine.AddSystem(*m_assets);
        m_container->Bind<engine::AssetDatabase>().FromInstance(m_assets);
        m_container->FinishInstall();
        engine::GameObject* root = engine::GameObject::Create("Labels");
        m_manager = root->AddComponent<StatsManager>();
        m_manager->m_uiStatsControllerAssetReference = engine::AssetReference("UI/StatsLabel", m_assets);
        m_manager->m_uiStatsParentRectTransform = &root->GetTransform();
        m_manager->InjectDependencies(*m_container);
        for (FakeStats* stats : {&m_a, &m_b}) {
            stats->transform = &engine::GameObject::Create("Person")->GetTransform();
        }
        m_b.nickname = "Rook";
    }
    ~StatsLabelsTest() override {
        m_container->Dispose();
        m_engine.RemoveSystem(*m_assets);
    }

    void Frames(int count) { m_engine.Run(count); }
    // LabelOf gives null for a character without a label, so a test must know that the label
    // exists before it asks for the place.
    glm::vec2 LabelPlace(const IStats& stats) const {
        return glm::vec2(m_manager->LabelOf(stats)->GetTransform().LocalPosition());
    }

    engine::Engine m_engine;
    engine::testing::ContentFixture m_content;
    std::shared_ptr<engine::AssetDatabase> m_assets;
    std::shared_ptr<engine::DiContainer> m_container = engine::DiContainer::Create("labels");
    StatsManager* m_manager = nullptr;
    FakeStats m_a;
    FakeStats m_b;
};

TEST_F(StatsLabelsTest, ALabelComesIntoViewWithTheLivingAndGoesWhenTheyLeaveIt) {
    m_manager->Setup({&m_a}, nullptr);
    Frames(2);
    UIStatsController* label = m_manager->LabelOf(m_a);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->m_nicknameText->GetText(), "Bolt");
    EXPECT_EQ(label->m_flagImage->Sprite(), "Sprites/Flags/JP");
    EXPECT_TRUE(label->m_flagImage->GetGameObject().ActiveSelf());

    struct Case {
        glm::vec3 viewport;
        bool alive;
        bool labelled;
    };
    // The steps run in turn on one character, one frame each. A little past the edge still counts
    // as in view: 1.05 keeps the label, while 1.15 and -0.12 lose it. A character behind the
    // camera or a dead one gets none, even at the centre. The third and last steps show that a
    // lost label comes back, and the final count of 1 that none was left over.
    for (const Case& step : {Case{{1.05f, 0.5f, 9.0f}, true, true}, Case{{1.15f, 0.5f, 9.0f}, true, false},
                             Case{{1.05f, 0.5f, 9.0f}, true, true}, Case{{0.5f, -0.12f, 9.0f}, true, false},
                             Case{{0.5f, 0.5f, -1.0f}, true, false}, Case{{0.5f, 0.5f, 9.0f}, false, false},
                             Case{{0.5f, 0.5f, 9.0f}, true, true}}) {
        m_a.viewport = step.viewport;
        m_a.alive = step.alive;
        Frames(1);
        EXPECT_EQ(m_manager->LabelOf(m_a) != nullptr, step.labelled)
            << "viewport (" << step.viewport.x << ", " << step.viewport.y << ", " << step.viewport.z
            << "), alive " << step.alive;
    }
    EXPECT_EQ(m_manager->LabelCount(), 1u);
}

TEST_F(StatsLabelsTest, AnInactiveCharacterKeepsItsLabelAndOneLeftOutOfTheListLosesIt) {
    m_manager->Setup({&m_a, &m_b}, nullptr);
    Frames(2);
    ASSERT_EQ(m_manager->LabelCount(), 2u);
    m_a.active = false;
    // At x = 3 an active character would lose its label, but an inactive one isn't judged by its
    // place. The label goes in the first frame after active is true again.
    m_a.viewport.x = 3.0f;
    Frames(2);
    EXPECT_NE(m_manager->LabelOf(m_a), nullptr) << "inactive: the label stays as it is";
    m_a.active = true;
    Frames(1);
    EXPECT_EQ(m_manager->LabelOf(m_a), nullptr) << "active again and out of view";

    // The new list replaces the old one. The first character is listed but still at x = 3, the
    // second is in view but no longer listed, so no label remains.
    m_manager->Setup({&m_a}, nullptr);
    Frames(1);
    EXPECT_EQ(m_manager->LabelOf(m_b), nullptr) << "no longer in the list";
    EXPECT_EQ(m_manager->LabelCount(), 0u);

    m_manager->Setup({&m_b}, nullptr);
    Frames(1);
    // The second character is listed and in view, so it would qualify for a label in the frames
    // that follow; Dispose must keep the manager from making one.
    m_manager->Dispose();
    Frames(3);
    EXPECT_EQ(m_manager->LabelCount(), 0u) << "disposed labels do not come back while the owner hides";
}

TEST_F(StatsLabelsTest, TheLabelGlidesToItsCharacterScalesWithDistanceAndHidesTheNameAtTheOrigin) {
    m_manager->Setup({&m_a}, nullptr);
    Frames(2);
    UIStatsController* label = m_manager->LabelOf(m_a);
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(glm::distance(LabelPlace(m_a), glm::vec2(500.0f, 500.0f)), 0.0f, 1e-3f)
        << "put there at once";
    // The scale is the label's reference distance divided by z, so going from 9 to 18 halves it.
    EXPECT_NEAR(label->m_contentRectTransform->LocalScale().x, label->m_playerViewportPositionZ / 9.0f,
                1e-5f);

    m_a.viewport = {0.6f, 0.4f, 18.0f};
    Frames(1);
    // One frame covers part of the way from 500, 500 to 600, 400, so some distance is left; ten
    // more bring the label within the tolerance.
    const float firstStep = glm::distance(LabelPlace(m_a), glm::vec2(600.0f, 400.0f));
    EXPECT_GT(firstStep, 0.0f) << "it glides";
    Frames(10);
    EXPECT_NEAR(glm::distance(LabelPlace(m_a), glm::vec2(600.0f, 400.0f)), 0.0f, 1e-3f);
    EXPECT_NEAR(label->m_contentRectTransform->LocalScale().x, label->m_playerViewportPositionZ / 18.0f,
                1e-5f)
        << "twice as far, half as big";
    EXPECT_TRUE(label->m_nicknameText->GetGameObject().ActiveSelf());
    // A global position of zero counts as not placed: the name is hidden, while the label itself
    // stays.
    m_a.global = glm::vec3(0.0f);
    Frames(1);
    EXPECT_FALSE(label->m_nicknameText->GetGameObject().ActiveSelf()) << "not placed yet";
}

TEST_F(StatsLabelsTest, ALabelSetUpWhileItsPanelStillGrowsEndsOverItsCharacter) {
    // The home panel's show animation scales the labels' parent while they are made.
    m_manager->GetTransform().SetLocalScale(glm::vec3(0.6f));
    m_a.viewport = {0.25f, 0.5f, 9.0f};
    m_manager->Setup({&m_a}, nullptr);
    Frames(2);
    ASSERT_NE(m_manager->LabelOf(m_a), nullptr);
    m_manager->GetTransform().SetLocalScale(glm::vec3(1.0f));
    Frames(10);
    // Position is the place on screen, with the parent's scale applied, unlike the local place
    // that LabelPlace reads; 0.25 of 1000 pixels gives 250.
    const glm::vec3 onScreen = m_manager->LabelOf(m_a)->GetTransform().Position();
    EXPECT_NEAR(glm::distance(glm::vec2(onScreen), glm::vec2(250.0f, 500.0f)), 0.0f, 1e-2f)
        << "the character stood still: the label follows its parent's new placement";
}

TEST_F(StatsLabelsTest, ACountryWithoutAFlagHidesTheFlag) {
    m_a.country = "default";
    m_manager->Setup({&m_a}, nullptr);
    Frames(2);
    ASSERT_NE(m_manager->LabelOf(m_a), nullptr);
    EXPECT_FALSE(m_manager->LabelOf(m_a)->m_flagImage->GetGameObject().ActiveSelf());
}

TEST_F(StatsLabelsTest, APoppedMessageReturnsToThePoolWhenItsAnimationEnds) {
    m_manager->Setup({&m_a}, nullptr);
    Frames(2);
    UIStatsController* label = m_manager->LabelOf(m_a);
    ASSERT_NE(label, nullptr);
    label->ShowMessage("+1 KILL");
    Frames(3);
    // Messages are made beside the label, so the search starts at its parent. Passing true
    // includes inactive objects, which keeps pooled messages in the count.
    std::vector<UIStatsMessage*> messages =
        label->GetTransform().Parent()->GetGameObject().GetComponentsInChildren<UIStatsMessage>(true);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(messages[0]->m_statsMessageText->GetText(), "+1 KILL");
    // 90 frames are enough for the animation to end. The message is switched off and not
    // destroyed, so messages[0] stays valid and can be seen active again after the second
    // ShowMessage.
    Frames(90);
    EXPECT_FALSE(messages[0]->GetGameObject().ActiveSelf()) << "back in the pool";
    label->ShowMessage("+2");
    Frames(1);
    EXPECT_EQ(
        label->GetTransform().Parent()->GetGameObject().GetComponentsInChildren<UIStatsMessage>(true).size(),
        1u)
        << "the pooled message is reused";
    EXPECT_TRUE(messages[0]->GetGameObject().ActiveSelf());
}

TEST_F(StatsLabelsTest, ALabelTemplateThatCannotLoadIsReportedOnceAndNotTriedEveryFrame) {
    // Captures the log from here on. UI/Missing isn't in the catalogue, so the load fails; a retry
    // in every frame would log some 30 errors over the 30 frames, far above the 2 allowed.
    engine::LogCapture log;
    engine::GameObject* root = engine::GameObject::Create("Broken");
    auto* broken = root->AddComponent<StatsManager>();
    broken->m_uiStatsControllerAssetReference = engine::AssetReference("UI/Missing", m_assets);
    broken->m_uiStatsParentRectTransform = &root->GetTransform();
    broken->InjectDependencies(*m_container);
    broken->Setup({&m_a}, nullptr);
    Frames(30);
    EXPECT_EQ(broken->LabelCount(), 0u);
    EXPECT_LE(log.Count(engine::LogLevel::Error), 2u) << "reported once, not every frame";
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
}

} // namespace
} // namespace game
