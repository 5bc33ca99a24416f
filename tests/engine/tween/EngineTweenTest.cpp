#include "engine/core/Engine.h"
#include "engine/log/Log.h"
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
    engine.Run(31);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(fired);
}

} // namespace
