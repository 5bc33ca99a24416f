/*
 * Holds the counters of one timed task and leaves the decisions to its owner, which beats it, asks
 * whether it is due, counts down the repeats, resets it and then calls the callback.
 */
#pragma once

#include <functional>
#include <string>

namespace zx::extend {

/// One timed task of the layer, counted in heartbeats (seconds).
class Task {
public:
    /// times -1 repeats without limit; n >= 0 fires n times.
    Task(int interval, std::function<void(int)> endFunc, std::string target, int times)
        : golableTime(interval), endFunc(std::move(endFunc)), target(std::move(target)),
          isRecycle(times == -1), rTimes(times) {}

    void HeartBeat() {
        if (!pauseFlag) {
            ++cTime;
        }
    }
    bool IsEnd() const { return cTime >= golableTime; }
    bool IsRepeat() const { return rTimes > 0; }
    // May go below zero: a count of -1 after this call marks a limited task as used up.
    void Repeat() { --rTimes; }
    void Recycle() { cTime = 0; }
    void Pause() { pauseFlag = true; }
    void Resume() { pauseFlag = false; }
    bool IsRecycle() const { return isRecycle; }
    const std::string& GetTarget() const { return target; }
    int RepeatsLeft() const { return rTimes; }
    // The callback receives the repeats still left, so a task with times 2 gets 1 and then 0, and
    // an unlimited one gets -1.
    void CallEndFunc() const {
        if (endFunc) {
            endFunc(rTimes);
        }
    }

private:
    int golableTime;
    std::function<void(int)> endFunc;
    std::string target;
    bool isRecycle;
    int rTimes;
    int cTime = 0;
    bool pauseFlag = false;
};

} // namespace zx::extend
