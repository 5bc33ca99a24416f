#pragma once

#include "engine/core/FrameSystem.h"

#include <memory>
#include <vector>

namespace engine {

class DiContainer;
class IInitializable;
class ITickable;
class ILateTickable;
class IFixedTickable;
class IDisposable;

/// Runs a container's own lifecycle services: initialises them once installing has ended, ticks them
/// from the frame loop and disposes them on teardown, each list sorted by execution order (ascending;
/// equal orders keep binding order).
class Kernel : public FrameSystem {
public:
    explicit Kernel(DiContainer& container) : m_container(container) {}
    Kernel(const Kernel&) = delete;
    Kernel& operator=(const Kernel&) = delete;

    /// Makes every service the container binds as initialisable, tickable or disposable, then initialises.
    void Initialize();
    /// Disposes once, in execution order; services are released afterwards.
    void Dispose();
    bool IsInitialized() const { return m_initialized; }

    void FixedUpdate(const Time&) override;
    void Update(const Time&) override;
    void LateUpdate(const Time&) override;

private:
    template <typename T>
    std::vector<std::shared_ptr<T>> Collect();

    DiContainer& m_container;
    std::vector<std::shared_ptr<ITickable>> m_tickables;
    std::vector<std::shared_ptr<ILateTickable>> m_lateTickables;
    std::vector<std::shared_ptr<IFixedTickable>> m_fixedTickables;
    std::vector<std::shared_ptr<IDisposable>> m_disposables;
    bool m_initialized = false;
    bool m_disposed = false;
};

} // namespace engine
