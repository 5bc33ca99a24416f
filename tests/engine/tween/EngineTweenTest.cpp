/*
 * Runs tweens and timers inside a real Engine instead of a test fixture. Creating the engine is
 * enough: its TweenManager becomes the current one, and Run steps it frame by frame.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/rx/Observable.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

namespace {

TEST(EngineTweenTest, TheLiveEngineStepsTweensAndTimersWithoutSetUp) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine; // 1/60 s frames
    float value = 0.0f;
    bool fired = false;
    engine::Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f);
    engine::Observable::Timer(0.25f).Subscribe([&](std::int64_t) { fired = true; });
    EXPECT_EQ(engine::TweenManager::Current(), engine.FindSystem<engine::TweenManager>());
    // Half a second is 30 frames of 1/60 s; the extra frame absorbs rounding in the summed time.
    engine.Run(31);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(fired);
}

TEST(EngineTweenTest, DestroyedGameObjectIsLeftAloneAndColoursEaseByACurve) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    engine::GameObject* box = engine::GameObject::Create("box");
    engine::Transform* transform = &box->GetTransform();
    int writes = 0;
    // The lambdas hold a raw Transform pointer, which dangles once the box is gone. SetTarget ties
    // the tween to the box's lifetime, and that is what stops further calls.
    engine::Tween::To([transform] { return transform->LocalPosition(); },
                      [transform, &writes](const glm::vec3& p) {
                          ++writes;
                          transform->SetLocalPosition(p);
                      },
                      glm::vec3(1.0f), 1.0f)
        .SetTarget(box->Lifetime());
    engine::Color colour(1.0f, 1.0f, 1.0f, 1.0f);
    const engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Tween::To([&] { return colour; }, [&](const engine::Color& c) { colour = c; },
                      engine::Color(1.0f, 1.0f, 1.0f, 0.0f), 0.5f)
        .SetEase([curve](float t) { return curve.Evaluate(t); });
    // Ten frames leave the one-second move unfinished, so it would go on writing if the destroyed
    // box were not noticed.
    engine.Run(10);
    engine::Object::Destroy(box);
    engine.Run(1);
    // Counted after the frame that follows Destroy, so a write during that frame is still allowed.
    const int writesAtDestroy = writes;
    engine.Run(60);
    EXPECT_EQ(writes, writesAtDestroy);
    EXPECT_FLOAT_EQ(colour.a, 0.0f);
}

} // namespace
