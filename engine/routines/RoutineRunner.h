#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {

class Time;
class RoutineRunner;

/// Who a routine belongs to: it never resumes once the lifetime has expired, and StopAll(key)
/// stops every routine of the key. An owner without a key makes a free-standing routine.
struct RoutineOwner {
    std::weak_ptr<void> lifetime;
    const void* key = nullptr;
    /// Named in the log when the routine throws.
    std::string name;
};

/// Book-keeping of one started routine.
struct RoutineState {
    std::coroutine_handle<RoutinePromise> coroutine;
    RoutineRunner* runner = nullptr;
    RoutineOwner owner;
    RoutinePhase phase = RoutinePhase::Frame;
    /// Resumes only in frames after this one.
    std::int64_t afterFrame = 0;
    /// Null: resume as soon as the phase and frame allow.
    std::function<bool()> ready;
    bool resuming = false;
    bool finished = false;
};

/// Runs the engine's routines: starts them, resumes them in the frame loop's routine and
/// end-of-frame passes, and frees their frames when they end or are stopped.
class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time) : m_time(time) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    /// Runs the routine at once up to its first wait. An invalid routine gives an empty handle.
    RoutineHandle Start(Routine routine, RoutineOwner owner = {});
    void Stop(RoutineState& state);
    /// Stops every routine whose owner has this key.
    void StopAll(const void* ownerKey);
    void StopEverything();
    /// Routines started and not yet ended.
    std::size_t RunningCount() const;

    // Frame loop side.
    void BeginFrame() { m_inFrame = true; }
    void EndFrame() { m_inFrame = false; }
    void RunPhase(RoutinePhase phase);

    /// Registers the wait a routine is about to suspend on.
    void Suspend(RoutineState& state, const RoutineWait& wait);
    void SuspendUntil(RoutineState& state, std::function<bool()> ready);

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void FreeFrame(RoutineState& state);
    /// The frame a wait made now counts from: the current one, or the last one between frames.
    std::int64_t CurrentStamp() const;

    const Time& m_time;
    std::vector<std::shared_ptr<RoutineState>> m_routines;
    int m_passDepth = 0;
    bool m_inFrame = false;
};

} // namespace engine
