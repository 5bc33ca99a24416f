/*
 * Keeps started routines in one list and resumes them from RunPhase once the phase, frame stamp
 * and ready check of their last wait allow it. A routine runs inside Resume until its next
 * suspending co_await, which calls Suspend or SuspendUntil to record the new wait in its
 * RoutineState. Resume then frees the coroutine frame if the routine ended or was stopped
 * meanwhile. Routines may start and stop others during a pass, so entries leave the list only when
 * no pass is walking it.
 */
#include "engine/routines/RoutineRunner.h"

#include "engine/core/Guard.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

/// Slack for time waits, so that waiting 0.3 s with frames of 0.1 s ends on the third frame.
constexpr double kTimeTolerance = 1e-5;

} // namespace

RoutineRunner::~RoutineRunner() {
    StopEverything();
}

RoutineHandle RoutineRunner::Start(Routine routine, RoutineOwner owner) {
    const auto coroutine = routine.Release();
    if (!coroutine) {
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->coroutine = coroutine;
    state->runner = this;
    state->owner = std::move(owner);
    // Waits find the state through the promise, so it must be set before the first resume.
    coroutine.promise().SetState(state.get());
    m_routines.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void RoutineRunner::Stop(RoutineState& state) {
    state.finished = true;
    // A coroutine that is executing can't be destroyed; Resume frees it once control comes back.
    if (!state.resuming) {
        FreeFrame(state);
    }
}

void RoutineRunner::StopAll(const void* ownerKey) {
    // Null is the key of free-standing routines, which this call leaves running.
    if (ownerKey == nullptr) {
        return;
    }
    // A copy, since destroying a frame runs destructors that may start routines and grow the list.
    const auto routines = m_routines;
    for (const auto& state : routines) {
        if (state->owner.key == ownerKey && !state->finished) {
            Stop(*state);
        }
    }
}

void RoutineRunner::StopEverything() {
    const auto routines = m_routines;
    for (const auto& state : routines) {
        Stop(*state);
    }
    // A running pass still indexes the list, so the entries are left for it to erase.
    if (m_passDepth == 0) {
        m_routines.clear();
    }
}

std::size_t RoutineRunner::RunningCount() const {
    std::size_t count = 0;
    for (const auto& state : m_routines) {
        count += state->finished ? 0 : 1;
    }
    return count;
}

std::int64_t RoutineRunner::CurrentStamp() const {
    // With FrameCount() at 10, a wait made inside the frame gets 10 and resumes from 11; one made
    // between frames gets 9 and may resume in 10.
    return m_inFrame ? m_time.FrameCount() : m_time.FrameCount() - 1;
}

void RoutineRunner::Suspend(RoutineState& state, const RoutineWait& wait) {
    state.phase = wait.Phase();
    // An end-of-frame wait may still resume in the current frame; the others wait for a later one.
    state.afterFrame = wait.Phase() == RoutinePhase::EndOfFrame ? m_time.FrameCount() - 1 : CurrentStamp();
    switch (wait.WaitKind()) {
    case RoutineWait::Kind::Frame:
        state.ready = nullptr;
        break;
    case RoutineWait::Kind::Seconds: {
        const Time& time = m_time;
        if (wait.Clock() == TimeKind::Scaled) {
            const double end = time.TimeSinceStart() + wait.Seconds();
            state.ready = [&time, end] { return time.TimeSinceStart() + kTimeTolerance >= end; };
        } else {
            const double end = time.RealtimeSinceStart() + wait.Seconds();
            state.ready = [&time, end] { return time.RealtimeSinceStart() + kTimeTolerance >= end; };
        }
        break;
    }
    case RoutineWait::Kind::Condition:
        state.ready = wait.Condition();
        break;
    }
}

void RoutineRunner::SuspendUntil(RoutineState& state, std::function<bool()> ready) {
    state.phase = RoutinePhase::Frame;
    state.afterFrame = CurrentStamp();
    state.ready = std::move(ready);
}

void RoutineRunner::Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->finished) {
        return;
    }
    if (state->owner.key != nullptr && state->owner.lifetime.expired()) {
        Stop(*state);
        return;
    }
    // Cleared before resuming, because the routine may set its next condition inside resume().
    state->ready = nullptr;
    state->resuming = true;
    state->coroutine.resume();
    state->resuming = false;
    if (state->coroutine.done() || state->finished) {
        state->finished = true;
        FreeFrame(*state);
    }
}

void RoutineRunner::FreeFrame(RoutineState& state) {
    if (state.coroutine) {
        // Emptied before destroy(), so a Stop made by a destructor in the frame finds nothing to
        // free.
        std::exchange(state.coroutine, {}).destroy();
    }
}

void RoutineRunner::RunPhase(RoutinePhase phase) {
    ++m_passDepth;
    const std::int64_t frame = m_time.FrameCount();
    // Routines started during the pass are appended and first looked at in the next one.
    const std::size_t count = m_routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Holds its own reference, since a resumed routine may add to the list and reallocate it.
        const std::shared_ptr<RoutineState> state = m_routines[i];
        if (state->finished || state->resuming || state->phase != phase || state->afterFrame >= frame) {
            continue;
        }
        if (state->ready) {
            bool ready = false;
            if (!Guarded("Routine wait", state->owner.name, [&] { ready = state->ready(); })) {
                Stop(*state);
                continue;
            }
            if (!ready) {
                continue;
            }
        }
        Resume(state);
    }
    --m_passDepth;
    // A nested pass must not erase, as that would shift the indices of the outer loop.
    if (m_passDepth == 0) {
        std::erase_if(m_routines, [](const auto& state) { return state->finished && !state->coroutine; });
    }
}

} // namespace engine
