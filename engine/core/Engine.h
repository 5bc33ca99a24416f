#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace engine {

/// The running engine: time, objects, routines and frame systems, stepped one frame at a time.
/// Tests make one and throw it away; while it lives it is Engine::Current(). One frame (Step) runs:
/// input hook; fixed steps (scaled time, at most MaxFixedStepsPerFrame); Update; routines;
/// LateUpdate; end of frame (systems, end-of-frame routines, one-shot callbacks); deferred
/// destroys; render hook. Every call into game code is guarded: an exception is logged and the
/// frame goes on.
class Engine {
public:
    /// Without a clock, a ManualClock of 1/60 s drives the frames.
    explicit Engine(std::unique_ptr<Clock> clock = nullptr);
    /// Destroys every object (OnDisable and OnDestroy run) and stops every routine.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The live engine, or null. Creating a second one while one lives makes the new one current
    /// (logged) until it is destroyed.
    static Engine* Current();

    Time& GetTime() { return m_time; }
    const Time& GetTime() const { return m_time; }
    ObjectRegistry& Objects() { return m_objects; }
    RoutineRunner& Routines() { return m_routines; }
    Clock& GetClock() { return *m_clock; }
    void SetClock(std::unique_ptr<Clock> clock);

    /// Runs one frame with the clock's next delta. Refused (logged) from inside a frame.
    void Step();
    /// Runs the given number of frames.
    void Run(int frames);
    bool InFrame() const { return m_inFrame; }

    /// Systems run in ascending Order() (taken when added; equal orders in the order added), before
    /// the components of each phase. The engine keeps a shared one alive; a plain reference must
    /// be removed before it dies. Adding one twice is ignored.
    void AddSystem(std::shared_ptr<FrameSystem> system);
    void AddSystem(FrameSystem& system);
    void RemoveSystem(const FrameSystem& system);
    /// The first added system of type T, or null.
    template <typename T>
    T* FindSystem() const;
    /// The engine's system of type T, created and added on first use: how components reach
    /// the services that tick them (scenes, animators, physics) without globals.
    template <typename T>
    T& System();

    /// Runs once at the end of the current frame (or of the next, when added during the end of frame).
    void AddEndOfFrame(std::function<void()> callback);

    /// The window fills these: read input at the start of a frame, draw at its end.
    void SetInputHook(std::function<void()> hook) { m_inputHook = std::move(hook); }
    void SetRenderHook(std::function<void()> hook) { m_renderHook = std::move(hook); }

    int MaxFixedStepsPerFrame() const { return m_maxFixedSteps; }
    /// A long frame runs at most this many fixed steps and drops the rest of its time (at least 1).
    void SetMaxFixedStepsPerFrame(int steps) { m_maxFixedSteps = steps < 1 ? 1 : steps; }

private:
    struct SystemEntry {
        FrameSystem* system;
        std::shared_ptr<FrameSystem> owned;
        int order;
        bool alive = true;
    };

    void RunFixedSteps();
    void RunEndOfFrame();
    template <typename Call>
    void ForEachSystem(const char* phase, Call&& call);

    Engine* m_previous;
    std::unique_ptr<Clock> m_clock;
    Time m_time;
    ObjectRegistry m_objects;
    RoutineRunner m_routines{m_time};
    std::vector<std::shared_ptr<SystemEntry>> m_systems;
    std::vector<std::function<void()>> m_endOfFrame;
    std::function<void()> m_inputHook;
    std::function<void()> m_renderHook;
    double m_fixedAccumulator = 0.0;
    int m_maxFixedSteps = 8;
    bool m_inFrame = false;
};

template <typename T>
T* Engine::FindSystem() const {
    for (const auto& entry : m_systems) {
        if (entry->alive) {
            if (auto* typed = dynamic_cast<T*>(entry->system)) {
                return typed;
            }
        }
    }
    return nullptr;
}

template <typename T>
T& Engine::System() {
    if (T* existing = FindSystem<T>()) {
        return *existing;
    }
    auto created = std::make_shared<T>();
    T& result = *created;
    AddSystem(std::move(created));
    return result;
}

} // namespace engine
