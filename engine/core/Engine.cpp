/*
 * Steps the game frame by frame and tracks which engine is current. Step passes one Time through
 * the systems, while the object registry and the routine runner take their turns between them.
 * Systems sit in a list sorted by order and are visited through snapshots, so they can come and go
 * in mid-frame. Hooks, systems and one-shot callbacks run through Guarded. Memory of destroyed
 * objects is freed near the end of the frame, after drawing.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"
#include "engine/time/ManualClock.h"

namespace engine {
namespace {

Engine* s_current = nullptr;

/// Slack for the fixed-step accumulator, so 0.01 + 0.01 of scaled time makes one 0.02 step.
constexpr double kStepTolerance = 1e-6;

} // namespace

Engine::Engine(std::unique_ptr<Clock> clock) : m_previous(s_current), m_clock(std::move(clock)) {
    if (!m_clock) {
        m_clock = std::make_unique<ManualClock>();
    }
    if (m_previous != nullptr) {
        Log::Warning("Engine: another engine is still alive; the new one is current until it is destroyed");
    }
    s_current = this;
}

Engine::~Engine() {
    // Objects go first, while this engine is still current and its systems exist, so their
    // OnDisable and OnDestroy can reach both.
    m_objects.DestroyAll();
    m_routines.StopEverything();
    m_objects.FreeDestroyed();
    m_systems.clear();
    if (s_current == this) {
        s_current = m_previous;
    }
}

Engine* Engine::Current() {
    return s_current;
}

void Engine::SetClock(std::unique_ptr<Clock> clock) {
    // A null clock is ignored, so m_clock stays set after construction and Step can use it
    // unchecked.
    if (clock) {
        m_clock = std::move(clock);
    }
}

void Engine::Step() {
    if (m_inFrame) {
        Log::Error("Engine::Step: called from inside a frame; ignored");
        return;
    }
    m_inFrame = true;
    m_time.BeginFrame(m_clock->NextDelta());
    m_routines.BeginFrame();
    if (m_inputHook) {
        Guarded("Input hook", "Engine", m_inputHook);
    }
    // Gives components their Start before the first FixedUpdate; the second call below catches
    // those added during the fixed steps.
    m_objects.RunStarts();
    RunFixedSteps();

    m_objects.RunStarts();
    ForEachSystem("Update", [this](FrameSystem& system) { system.Update(m_time); });
    m_objects.RunUpdate();
    m_routines.RunPhase(RoutinePhase::Frame);
    ForEachSystem("LateUpdate", [this](FrameSystem& system) { system.LateUpdate(m_time); });
    m_objects.RunLateUpdate();

    RunEndOfFrame();
    // Deferred destroys come before the render hook, but the memory is freed only after it and
    // after the routines' EndFrame.
    m_objects.RunDeferredDestroys();
    if (m_renderHook) {
        Guarded("Render hook", "Engine", m_renderHook);
    }
    m_routines.EndFrame();
    m_objects.FreeDestroyed();
    m_time.EndFrame();
    m_inFrame = false;
}

void Engine::Run(int frames) {
    for (int i = 0; i < frames; ++i) {
        Step();
    }
}

void Engine::RunFixedSteps() {
    const double step = m_time.FixedDeltaTime();
    m_fixedAccumulator += m_time.DeltaTime();
    int steps = 0;
    // From an empty accumulator, a step of 0.02 and a frame of 0.05 run two steps and carry 0.01
    // into the next frame. The tolerance can let a step run on slightly too little time, and the
    // max then keeps the remainder from going negative.
    while (m_fixedAccumulator + kStepTolerance >= step && steps < m_maxFixedSteps) {
        m_fixedAccumulator = std::max(0.0, m_fixedAccumulator - step);
        ++steps;
        m_time.SetInFixedStep(true);
        ForEachSystem("FixedUpdate", [this](FrameSystem& system) { system.FixedUpdate(m_time); });
        m_objects.RunFixedUpdate();
        m_time.SetInFixedStep(false);
    }
    if (m_fixedAccumulator + kStepTolerance >= step) {
        // Capped: whole steps are dropped so a long frame cannot make the next one longer.
        m_fixedAccumulator = std::fmod(m_fixedAccumulator, step);
    }
}

void Engine::RunEndOfFrame() {
    ForEachSystem("EndOfFrame", [this](FrameSystem& system) { system.EndOfFrame(m_time); });
    m_routines.RunPhase(RoutinePhase::EndOfFrame);
    // The list is emptied before the loop, so a callback that adds another fills a fresh list and
    // does not disturb this one.
    const auto callbacks = std::exchange(m_endOfFrame, {});
    for (const auto& callback : callbacks) {
        Guarded("End-of-frame callback", "Engine", callback);
    }
}

template <typename Call>
void Engine::ForEachSystem(const char* phase, Call&& call) {
    // A snapshot: systems may add or remove systems while they run.
    const auto systems = m_systems;
    for (const auto& entry : systems) {
        // The snapshot shares its entries with m_systems, so the flag cleared by RemoveSystem is
        // seen here and a system removed earlier in the phase is skipped. Sharing also keeps an
        // owned system in memory until the loop is over.
        if (entry->alive) {
            Guarded(phase, "frame system", [&] { call(*entry->system); });
        }
    }
}

void Engine::AddSystem(std::shared_ptr<FrameSystem> system) {
    if (!system) {
        return;
    }
    FrameSystem& raw = *system;
    // If the system was already added by reference, this call changes nothing and the loop below
    // only gives the existing entry ownership.
    AddSystem(raw);
    for (const auto& entry : m_systems) {
        if (entry->system == &raw) {
            entry->owned = std::move(system);
        }
    }
}

void Engine::AddSystem(FrameSystem& system) {
    const bool known = std::any_of(m_systems.begin(), m_systems.end(),
                                   [&system](const auto& entry) { return entry->system == &system; });
    if (known) {
        return;
    }
    auto entry = std::make_shared<SystemEntry>(SystemEntry{&system, nullptr, system.Order()});
    // upper_bound lands behind entries of equal order: a new 0 among -1, 0 and 5 goes just before
    // the 5.
    const auto at = std::upper_bound(m_systems.begin(), m_systems.end(), entry->order,
                                     [](int order, const auto& other) { return order < other->order; });
    m_systems.insert(at, std::move(entry));
}

void Engine::RemoveSystem(const FrameSystem& system) {
    std::erase_if(m_systems, [&system](const auto& entry) {
        if (entry->system != &system) {
            return false;
        }
        entry->alive = false;
        return true;
    });
}

void Engine::AddEndOfFrame(std::function<void()> callback) {
    if (callback) {
        m_endOfFrame.push_back(std::move(callback));
    }
}

} // namespace engine
