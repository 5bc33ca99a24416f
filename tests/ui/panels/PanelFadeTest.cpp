/*
 * Plays the panel animation graph from the content directory on a bare panel root and checks
 * alpha, position and scale at the end of shows and hides. The constructor loads the graph once
 * per test, MakePanel attaches it to a new root and lets it settle, and the UIPanelAnimator then
 * starts the animations. RunUntil steps the engine until the driver reports the wanted state, so
 * the tests do not depend on exact clip lengths.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/ObjectTree.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/UIPanelAnimator.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

/// The shipped show and hide graph of panels, driving a panel root at rest at the given position.
class PanelFadeTest : public ::testing::Test {
protected:
    PanelFadeTest() {
        engine::Log::SetConsoleEnabled(false);
        std::string error;
        // A constructor cannot use the ASSERT macros, because they return from the function. A
        // failed load is recorded with EXPECT, and the fallback values below let construction
        // finish.
        const auto json =
            engine::ReadJsonFile(std::string(BLOCKBOUT_CONTENT_DIR) + "/animators/UiPanel.json", error);
        EXPECT_TRUE(json.has_value()) << error;
        auto graph = engine::AnimatorController::FromJson(json.value_or(nlohmann::json::object()), error);
        EXPECT_TRUE(graph.has_value()) << error;
        m_graph = std::make_shared<engine::AnimatorController>(
            std::move(graph.value_or(engine::AnimatorController{})));
    }

    /// A panel root whose animator has reached its hidden rest.
    void MakePanel(glm::vec3 restPosition, UIPanelAnimator::Config config) {
        engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>("Panel");
        // The rest position is set before the animator exists, so the animation starts from a
        // panel that is already in place.
        root->GetTransform().SetLocalPosition(restPosition);
        m_group = root->AddComponent<engine::CanvasGroup>();
        m_driver.m_animator = root->AddComponent<engine::Animator>();
        m_driver.m_animator->SetController(m_graph);
        // Show and hide share one configuration, so a panel moves out the same way as it comes in.
        m_driver.m_showConfig = m_driver.m_hideConfig = config;
        // Lets the animator enter its hidden state, where alpha is 0, before a test starts a show.
        m_engine.Run(2);
    }
    /// Frames until the test holds, at most two seconds' worth.
    bool RunUntil(const std::function<bool()>& done) {
        // The condition is tested before each step, so no frame runs if it already holds. It is
        // tested once more after the loop, which makes a timeout return false.
        for (int frame = 0; frame < 120 && !done(); ++frame) {
            m_engine.Step();
        }
        return done();
    }
    glm::vec3 Position() const { return m_driver.m_animator->GetTransform().LocalPosition(); }

    engine::Engine m_engine;
    std::shared_ptr<const engine::AnimatorController> m_graph;
    engine::CanvasGroup* m_group = nullptr;
    UIPanelAnimator m_driver;
};

UIPanelAnimator::Config Moving(MoveHorizontalAlign horizontal, MoveVerticalAlign vertical,
                               bool scale = false) {
    UIPanelAnimator::Config config;
    config.m_horizontalAlign = horizontal;
    config.m_verticalAlign = vertical;
    config.m_useScale = scale;
    return config;
}

TEST_F(PanelFadeTest, EveryShowFadesInToFullAlphaAndEveryHideFadesOutToNone) {
    struct Case {
        UIPanelAnimator::Config config;
        glm::vec3 rest;
        glm::vec3 hiddenAt; // where the hide leaves the panel
    };
    // A rest position away from the origin shows that a centred fade leaves the panel where it was
    // and does not pull it to zero.
    const glm::vec3 corner(-32.0f, -56.0f, 0.0f);
    // The sideways cases end 1080 units away and the vertical ones 1920. Right combined with Top
    // is expected at x = 1080 and y = 0, so the horizontal choice wins when both are set.
    for (const Case& c : {
             Case{Moving(MoveHorizontalAlign::Center, MoveVerticalAlign::Center, true), corner, corner},
             Case{Moving(MoveHorizontalAlign::Center, MoveVerticalAlign::Center), corner, corner},
             Case{Moving(MoveHorizontalAlign::Left, MoveVerticalAlign::Center), {}, {-1080.0f, 0.0f, 0.0f}},
             Case{Moving(MoveHorizontalAlign::Right, MoveVerticalAlign::Top), {}, {1080.0f, 0.0f, 0.0f}},
             Case{Moving(MoveHorizontalAlign::Center, MoveVerticalAlign::Top), {}, {0.0f, 1920.0f, 0.0f}},
             Case{Moving(MoveHorizontalAlign::Center, MoveVerticalAlign::Bottom), {}, {0.0f, -1920.0f, 0.0f}},
         }) {
        // Builds a name for the case from the numeric enum values, since the same checks run for
        // every row and a failure would otherwise not say which one.
        const std::string label = std::to_string(static_cast<int>(c.config.m_horizontalAlign)) + "/" +
                                  std::to_string(static_cast<int>(c.config.m_verticalAlign)) +
                                  (c.config.m_useScale ? " scaled" : "");
        MakePanel(c.rest, c.config);
        EXPECT_FLOAT_EQ(m_group->Alpha(), 0.0f) << label;
        m_driver.PlayShow(false);
        // Three frames are enough to start the fade but not to finish it, so alpha must lie
        // strictly between 0 and 1.
        m_engine.Run(3);
        EXPECT_GT(m_group->Alpha(), 0.0f) << label;
        EXPECT_LT(m_group->Alpha(), 1.0f) << label << ": half way in";
        ASSERT_TRUE(RunUntil([&] { return m_driver.IsShow(); })) << label;
        EXPECT_FLOAT_EQ(m_group->Alpha(), 1.0f) << label;
        EXPECT_EQ(Position(), c.rest) << label;
        // Scale must be back at 1 after the show, in the row with m_useScale as well as in the
        // others.
        EXPECT_EQ(m_driver.m_animator->GetTransform().LocalScale(), glm::vec3(1.0f)) << label;
        m_driver.PlayHide(false);
        ASSERT_TRUE(RunUntil([&] { return m_driver.IsHide(); })) << label;
        EXPECT_FLOAT_EQ(m_group->Alpha(), 0.0f) << label;
        // The end of a move is checked loosely, within 100 units. For the left move, x = -1000
        // would pass, being 80 away from -1080, while a panel still at its rest would fail.
        EXPECT_NEAR(glm::distance(Position(), c.hiddenAt), 0.0f, 100.0f) << label << ": moved out";
    }
}

TEST_F(PanelFadeTest, AnInstantShowAfterAMoveOutPutsThePanelBackInPlace) {
    // The first show and hide leave the panel off to the left, which gives the instant show a
    // position to undo.
    MakePanel({}, Moving(MoveHorizontalAlign::Left, MoveVerticalAlign::Center));
    m_driver.PlayShow(false);
    ASSERT_TRUE(RunUntil([&] { return m_driver.IsShow(); }));
    m_driver.PlayHide(false);
    ASSERT_TRUE(RunUntil([&] { return m_driver.IsHide(); }));
    // An instant show has to restore position as well as alpha; with alpha alone the panel would
    // be opaque but still out of place.
    m_driver.PlayShow(true);
    ASSERT_TRUE(RunUntil([&] { return m_driver.IsShow(); }));
    EXPECT_FLOAT_EQ(m_group->Alpha(), 1.0f);
    EXPECT_EQ(Position(), glm::vec3(0.0f));
}

} // namespace
} // namespace ui
