/*
 * Feeds raw pointer and back-key events into an InputSystem and checks the finger state and
 * callbacks they produce. Events are queued and take effect at the next BeginFrame, so each test
 * alternates between feeding input and starting a frame. BeginFrame's argument is the elapsed time
 * that swipe detection measures against.
 */
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

namespace {

// The handlers capture `this`, so a recorder has to stay at its address and be alive whenever a
// frame begins.
struct Recorder {
    std::vector<std::string> calls;
    explicit Recorder(engine::InputSystem& input) {
        input.OnFingerDown.Add(
            [this](const engine::Finger& f) { calls.push_back("down " + std::to_string(f.index)); });
        input.OnFingerUpdate.Add(
            [this](const engine::Finger& f) { calls.push_back("update " + std::to_string(f.index)); });
        input.OnFingerUp.Add(
            [this](const engine::Finger& f) { calls.push_back("up " + std::to_string(f.index)); });
        input.OnFingerSwipe.Add(
            [this](const engine::Finger& f) { calls.push_back("swipe " + std::to_string(f.index)); });
        input.OnBack.Add([this] { calls.push_back("back"); });
    }
};

TEST(InputSystemTest, PointerStateLastsOneFrameAndEventsFollowTheFinger) {
    engine::InputSystem input;
    Recorder recorder(input);
    input.PointerDown(0, {10, 10});
    EXPECT_FALSE(input.GetPointer(0)) << "nothing changes before the next frame";
    input.BeginFrame(0.016f);
    EXPECT_TRUE(input.GetPointerDown(0));
    EXPECT_TRUE(input.GetPointer(0));
    input.PointerMove(0, {12, 10});
    input.BeginFrame(0.016f);
    EXPECT_FALSE(input.GetPointerDown(0));
    // The delta is measured from the previous frame: x goes from 10 to 12, which gives (2, 0).
    EXPECT_EQ(input.FindFinger(0)->ScreenDelta(), glm::vec2(2, 0));
    input.PointerUp(0, {14, 10});
    input.BeginFrame(0.016f);
    // A released finger stays visible for the frame of its release and is gone in the next one.
    EXPECT_TRUE(input.GetPointerUp(0));
    input.BeginFrame(0.016f);
    EXPECT_FALSE(input.GetPointer(0));
    // Only the middle frame reports an update; the frames of the press and the release report just
    // those.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"down 0", "update 0", "up 0"}));
}

TEST(InputSystemTest, SwipeNeedsDistanceWithinTimeAndBackKeyIsOneFrame) {
    engine::InputSystem input;
    Recorder recorder(input);
    input.PointerDown(1, {0, 0});
    // Zero elapsed time here leaves the whole duration to the release frame: 120 units in 0.1 s is
    // a swipe, the same distance in 1.0 s is not.
    input.BeginFrame(0.0f);
    input.PointerUp(1, {0, 120});
    input.BeginFrame(0.1f);
    input.PointerDown(2, {0, 0});
    input.BeginFrame(0.0f);
    input.PointerUp(2, {0, 120});
    input.BeginFrame(1.0f); // too slow for a swipe
    input.BackKey();
    input.BeginFrame(0.0f);
    EXPECT_TRUE(input.BackPressed());
    input.BeginFrame(0.0f);
    EXPECT_FALSE(input.BackPressed());
    // The swipe is reported after the "up" of its finger.
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"down 1", "up 1", "swipe 1", "down 2", "up 2", "back"}));
}

TEST(InputSystemTest, FingerStartingOnUiIsMarkedAndStrayEventsAreIgnored) {
    engine::InputSystem input;
    input.SetUiHitTest([](glm::vec2 p) { return p.y > 100.0f; });
    // Neither finger 5 nor finger 6 was pressed, so these create no entry and the count below
    // stays at 2.
    input.PointerMove(5, {1, 1});
    input.PointerUp(6, {1, 1});
    input.PointerDown(0, {50, 150});
    // The hit test takes y above 100 as UI: finger 0 at 150 starts on it, finger 1 at 50 does not.
    input.PointerDown(1, {50, 50});
    input.BeginFrame(0.0f);
    EXPECT_EQ(input.Fingers().size(), 2u);
    EXPECT_TRUE(input.FindFinger(0)->startedOverGui);
    EXPECT_FALSE(input.FindFinger(1)->startedOverGui);
}

} // namespace
