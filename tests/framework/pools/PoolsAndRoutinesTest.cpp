/*
 * Exercises the object pool and the routine helpers on a real engine whose frames are run by hand.
 * The pool fixture counts template calls in made, which tells a reused instance from a new one.
 * The routine tests start their routines on a script component and watch what the callbacks
 * recorded after a number of frames.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "framework/pools/SceneObjectPool.h"
#include "framework/routines/RoutineUtility.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using framework::RoutineUtility;

/// A plain script component to own routines.
class Script : public engine::Behaviour {};

class PoolTest : public testing::Test {
protected:
    // The pool may keep this template for later pops, and it captures the fixture, so it is only
    // usable while the fixture lives.
    framework::ObjectTemplate Template() {
        return [this] {
            ++made;
            engine::GameObject* instance = engine::GameObject::Create("label");
            instance->AddComponent<Script>();
            return instance;
        };
    }
    engine::Engine engine;
    framework::SceneObjectPool<int> pool;
    int made = 0;
};

TEST_F(PoolTest, APushedInstanceComesBackFirstThenANewOne) {
    engine::GameObject* first = pool.Pop(3, Template());
    pool.Push(3, first);
    EXPECT_FALSE(first->ActiveSelf());
    // Push switched the instance off; popping it switches it on again. The free instance is used
    // first, so no template is needed.
    EXPECT_EQ(pool.Pop(3, nullptr), first);
    EXPECT_TRUE(first->ActiveSelf());
    // No free instance is left and no template is given, yet a new object appears: the pool falls
    // back on the template from the first Pop, which raises made to 2.
    engine::GameObject* second = pool.Pop(3, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(made, 2);
}

TEST_F(PoolTest, ADestroyedFreeInstanceIsSkipped) {
    engine::GameObject* first = pool.Pop(1, Template());
    pool.Push(1, first);
    engine::Object::Destroy(first);
    // The frame lets the destruction take effect while the pool still lists the instance. Pop has
    // to pass over that dead entry and build another.
    engine.Step();
    engine::GameObject* next = pool.Pop(1, Template());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(made, 2);
}

TEST_F(PoolTest, PopWithoutTemplateOrFreeInstanceGivesNone) {
    EXPECT_EQ(pool.Pop(), nullptr);
    // The template passed with key 5 also serves the pop without a key below, which returned null
    // before.
    pool.Pop(5, Template());
    EXPECT_NE(pool.Pop(), nullptr);
}

TEST_F(PoolTest, DelayedPushNeedsAScriptAndWaitsGameTime) {
    engine::GameObject* bare = engine::GameObject::Create("bare");
    // The object has no script to run the delay on, so the push does nothing: it stays active
    // after 60 frames and the pool remains empty.
    pool.Push(bare, 0.5f);
    engine.Run(60);
    EXPECT_TRUE(bare->ActiveSelf());
    EXPECT_EQ(pool.Pop(), nullptr);

    engine::GameObject* scripted = pool.Pop(Template());
    // Half a second lies between 20 and 40 frames, so the push falls into the second run.
    pool.Push(scripted, 0.5f);
    engine.Run(20);
    EXPECT_TRUE(scripted->ActiveSelf());
    engine.Run(20);
    EXPECT_FALSE(scripted->ActiveSelf());
    EXPECT_EQ(pool.Pop(), scripted);
}

class RoutineUtilityTest : public testing::Test {
protected:
    engine::Engine engine;
    // Creating the object needs a running engine, which is why engine is declared above this
    // member.
    Script* owner = engine::GameObject::Create("owner")->AddComponent<Script>();
    std::vector<float> values;
    std::function<void(float)> record = [this](float v) { values.push_back(v); };
};

TEST_F(RoutineUtilityTest, LerpRisesBelowOneAndEndsWithExactlyOneEvenWhenGameTimeIsPaused) {
    // With a time scale of zero game time stands still, so the routine can only finish by
    // following unscaled time.
    engine.GetTime().SetTimeScale(0.0f);
    auto routine = owner->StartRoutine(RoutineUtility::LerpRoutine(record, 2.0f));
    engine.Run(130);
    EXPECT_TRUE(routine.IsDone());
    ASSERT_GT(values.size(), 100u);
    EXPECT_EQ(values.back(), 1.0f);
    // Values rise strictly and the last is exactly 1, so 1 is reported once and not before the
    // end.
    for (std::size_t i = 1; i < values.size(); ++i) {
        EXPECT_LE(values[i], 1.0f);
        EXPECT_GT(values[i], values[i - 1]);
    }
}

TEST_F(RoutineUtilityTest, ZeroDurationEndsAtOnceWithOne) {
    // StartRoutine runs the routine up to its first wait. A zero duration has none, so the value
    // is there without a frame.
    owner->StartRoutine(RoutineUtility::LerpRoutine(record, 0.0f));
    EXPECT_EQ(values, std::vector<float>{1.0f});
}

TEST_F(RoutineUtilityTest, ZeroDelayCallsInTheFirstStep) {
    int calls = 0;
    owner->StartRoutine(RoutineUtility::CallActionDelayRoutine(0.0f, [&calls] { ++calls; }));
    EXPECT_EQ(calls, 1);
    owner->StartRoutine(RoutineUtility::CallActionDelayRoutine(0.1f, [&calls] { ++calls; }));
    EXPECT_EQ(calls, 1);
    engine.Run(7);
    EXPECT_EQ(calls, 2);
}

TEST_F(RoutineUtilityTest, ClickNeedsADownThenAnUp) {
    engine::InputSystem input;
    auto routine = owner->StartRoutine(RoutineUtility::WaitForClick(input));
    // A release without a press before it must not count as a click.
    input.PointerUp(0, {1, 1});
    input.BeginFrame(0.016f);
    engine.Step();
    EXPECT_FALSE(routine.IsDone());
    // Press and release within one frame are enough. BeginFrame precedes Step so that the routine
    // finds the new input when it runs.
    input.PointerDown(0, {1, 1});
    input.PointerUp(0, {1, 1});
    input.BeginFrame(0.016f);
    engine.Step();
    EXPECT_TRUE(routine.IsDone());
}

} // namespace
