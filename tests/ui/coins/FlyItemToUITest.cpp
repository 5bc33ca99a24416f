/*
 * Checks an item's curved flight to a finish point and the timing of its appearance animation by
 * stepping the engine a known number of frames. The fixture creates a camera and an item at the
 * origin, and Fly starts a flight whose callback records the item in arrivals. The tests compare
 * the position, the number of arrivals or the animator state with the time that has passed.
 */
#include "ui/coins/FlyItemToUI.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ui {
namespace {

class FlyItemToUITest : public ::testing::Test {
protected:
    FlyItemToUITest() {
        engine::Log::SetConsoleEnabled(false);
        // A fixed seed makes each run draw the same random numbers, so a failure can be repeated.
        engine::Random::InitState(7);
        m_camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        m_item = engine::GameObject::Create("Gem")->AddComponent<FlyItemToUI>();
    }

    void Fly(glm::vec4 offsets, float delay, float duration) {
        m_item->ShowFlyAnimation(
            *m_camera, [this](FlyItemToUI& item) { arrivals.push_back(&item); }, m_finish, offsets, delay,
            duration);
    }

    engine::Engine m_engine; // 1/60 s frames
    engine::Camera* m_camera = nullptr;
    FlyItemToUI* m_item = nullptr;
    glm::vec3 m_finish{6.0f, 3.0f, 0.0f};
    std::vector<FlyItemToUI*> arrivals;
};

TEST_F(FlyItemToUITest, TheItemWaitsThenBendsOnItsWayAndLandsOnTheFinishOnce) {
    Fly({1.0f, 1.0f, 1.0f, 1.0f}, 0.1f, 0.5f);
    // 5 frames are about 0.083 s, just short of the 0.1 s delay.
    m_engine.Run(5);
    EXPECT_EQ(m_item->GetTransform().Position(), glm::vec3(0.0f)) << "still waiting";
    bool bent = false;
    // The delay and flight take 0.6 s, about 36 frames, and 5 have run, so 40 more are enough; the
    // loop stops at the arrival.
    for (int frame = 0; frame < 40 && arrivals.empty(); ++frame) {
        m_engine.Step();
        const glm::vec3 at = m_item->GetTransform().Position();
        // Projects the position onto the line from the origin to the finish. For (3, 3, 0) the
        // factor is 27 / 45 = 0.6, giving (3.6, 1.8, 0), about 1.34 off the line.
        const glm::vec3 onLine = m_finish * (glm::dot(at, m_finish) / glm::dot(m_finish, m_finish));
        bent = bent || glm::length(at - onLine) > 0.1f;
    }
    EXPECT_TRUE(bent) << "the control point lies off the straight line";
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals.front(), m_item);
    EXPECT_EQ(m_item->GetTransform().Position(), m_finish);
    EXPECT_EQ(m_item->m_FinishPosition, m_finish);
    m_engine.Run(30);
    EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(FlyItemToUITest, AnItemDestroyedOnTheWayStillReportsItsArrivalOnce) {
    Fly({0.0f, 0.0f, 0.0f, 0.0f}, 0.0f, 1.0f);
    m_engine.Run(10);
    engine::Object::Destroy(&m_item->GetGameObject());
    // About 0.8 s of the 1 s flight is still left, so the arrival can only come from the
    // destruction.
    m_engine.Run(2);
    EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(FlyItemToUITest, TheAppearanceStartsAfterItsDelayAtTheSpeedThatFitsItsDuration) {
    std::string error;
    auto graph = engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "show_item", "type": "Trigger"},
                     {"name": "appearance_anim_duration", "type": "Float", "default": 0.6},
                     {"name": "appearance_anim_speed", "type": "Float"}],
      "clips": [{"name": "still", "length": 1}],
      "layers": [{"states": [{"name": "hidden", "clip": "still"}, {"name": "appearing", "clip": "still"}],
                  "anyState": [{"to": "appearing", "conditions": [{"parameter": "show_item"}]}]}]
    })"),
                                                      error);
    ASSERT_TRUE(graph.has_value()) << error;
    auto* animator = m_item->GetGameObject().AddComponent<engine::Animator>();
    animator->SetController(std::make_shared<engine::AnimatorController>(std::move(*graph)));
    m_item->m_Animator = animator;
    m_item->ShowAppearanceAnimation(0.2f, 0.3f);
    // 6 frames are 0.1 s, inside the 0.2 s delay; the next 14 bring the total to about 0.33 s,
    // past it.
    m_engine.Run(6);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("hidden"));
    m_engine.Run(14);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("appearing"));
    // The speed is the graph's default duration over the requested one: 0.6 / 0.3 = 2.
    EXPECT_FLOAT_EQ(animator->GetFloat("appearance_anim_speed"), 2.0f);
}

} // namespace
} // namespace ui
