#pragma once

namespace engine {

class Time;

/// An engine service that the frame loop ticks alongside components
/// (tweens, reactive timers, physics, animation, UI). Systems run in ascending
/// Order() within each phase, before the components of that phase.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual int Order() const { return 0; }
    virtual void FixedUpdate(const Time&) {}
    virtual void Update(const Time&) {}
    virtual void LateUpdate(const Time&) {}
    virtual void EndOfFrame(const Time&) {}
};

} // namespace engine
