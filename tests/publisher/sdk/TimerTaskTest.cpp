/*
 * Drives the heartbeat timer by hand: tasks are added with an interval, a target name and a repeat
 * count, and one InitTimer call makes one beat. Callbacks record what fired, so firing, expiry and
 * removal can be checked beat by beat.
 */
#include "publisher/sdk/extend/TimerTask.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using zx::extend::TimerTask;

TEST(TimerTaskTest, RepeatsCountDownAndTheTaskGoesAtItsNextDueBeat) {
    struct Case {
        int interval;
        int times;
        std::vector<std::pair<int, int>> expected; // heartbeat, value passed
        int beats;
        std::size_t leftAfter;
    };
    // With interval 3 and 2 repeats the task fires at beats 3 and 6, passing the repeats left, 1
    // then 0. It goes only at beat 9, so after 8 beats it is still counted. Zero repeats means
    // removal at beat 2 without firing, and -1 repeats without end.
    const std::vector<Case> cases = {
        {3, 2, {{3, 1}, {6, 0}}, 9, 0},
        {3, 2, {{3, 1}, {6, 0}}, 8, 1},
        {2, 0, {}, 2, 0},
        {2, -1, {{2, -1}, {4, -1}, {6, -1}}, 6, 1},
    };
    for (const Case& c : cases) {
        TimerTask tasks;
        std::vector<std::pair<int, int>> fired;
        int beat = 0;
        tasks.AddTask(
            c.interval,
            [&](int value) {
                fired.push_back({beat, value});
            },
            "t", c.times);
        // The callback captures beat by reference, so it records the beat now running.
        for (beat = 1; beat <= c.beats; ++beat) {
            tasks.InitTimer();
        }
        EXPECT_EQ(fired, c.expected) << "interval " << c.interval << " times " << c.times;
        EXPECT_EQ(tasks.Count(), c.leftAfter) << "interval " << c.interval << " times " << c.times;
    }
}

TEST(TimerTaskTest, RemoveByTargetTakesTheLaterTaskOnly) {
    TimerTask tasks;
    std::vector<std::string> fired;
    tasks.AddTask(
        1, [&](int) { fired.push_back("first"); }, "same", -1);
    tasks.AddTask(
        1, [&](int) { fired.push_back("second"); }, "same", -1);
    tasks.RemoveTaskByTarget("same");
    EXPECT_TRUE(tasks.HaveTargetTask("same"));
    tasks.InitTimer();
    EXPECT_EQ(fired, std::vector<std::string>{"first"});
}

TEST(TimerTaskTest, ACallbackThatRemovesAnotherTaskDoesNotBreakTheBeat) {
    TimerTask tasks;
    int otherFired = 0;
    auto other = tasks.AddTask(
        1, [&](int) { ++otherFired; }, "other", -1);
    tasks.AddTask(
        1, [&](int) { tasks.RemoveTask(other); }, "remover", -1);
    // Both tasks are due on this beat and other was added first, yet it must not fire: the later
    // task runs first and removes it.
    tasks.InitTimer();
    tasks.InitTimer();
    EXPECT_EQ(otherFired, 0);
    EXPECT_FALSE(tasks.HaveTargetTask("other"));
}

} // namespace
