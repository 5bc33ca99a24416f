#include "engine/platform/FrameLimiter.h"

#include <gtest/gtest.h>

namespace {

using engine::FrameLimiter;
using namespace std::chrono_literals;

TEST(FrameLimiterTest, EachFrameWaitsOutItsShareAndALateLoopStartsAfresh) {
    FrameLimiter limiter(50); // 20 ms frames
    const FrameLimiter::Clock::time_point start{1s};
    EXPECT_EQ(limiter.Delay(start), 0ms);
    // The frame took 5 ms: 15 are left.
    EXPECT_EQ(limiter.Delay(start + 5ms), 15ms);
    // The next one is due at 40 ms.
    EXPECT_EQ(limiter.Delay(start + 30ms), 10ms);
    // 25 ms late, more than a frame: no wait, and no rush of frames to catch up.
    EXPECT_EQ(limiter.Delay(start + 85ms), 0ms);
    EXPECT_EQ(limiter.Delay(start + 90ms), 15ms);
}

} // namespace
