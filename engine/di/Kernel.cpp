/*
 * Gathers a container's lifecycle services into sorted lists and runs them from the frame
 * callbacks. Initialize fills the lists once; before that they are empty, so the updates do
 * nothing and Dispose returns early. Dispose empties the tick lists before it calls the
 * disposables, so no later frame reaches a service from them.
 */
#include "engine/di/Kernel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Lifecycle.h"

#include <algorithm>

namespace engine {
namespace {

// Registered so BindInterfacesTo finds them among a service's interfaces.
const auto regInitializable = TypeRegistration<IInitializable>("IInitializable").AsInterface();
const auto regTickable = TypeRegistration<ITickable>("ITickable").AsInterface();
const auto regLateTickable = TypeRegistration<ILateTickable>("ILateTickable").AsInterface();
const auto regFixedTickable = TypeRegistration<IFixedTickable>("IFixedTickable").AsInterface();
const auto regDisposable = TypeRegistration<IDisposable>("IDisposable").AsInterface();

/// Indexes instead of iterating, since a tick may tear the container (and these lists) down.
template <typename T>
void TickEach(const std::vector<std::shared_ptr<T>>& services, void (T::*tick)()) {
    // The size is read again on each pass: if the second of three services disposes the kernel,
    // the list is empty and the third is not ticked. The copied pointer keeps the running service
    // alive meanwhile.
    for (std::size_t i = 0; i < services.size(); ++i) {
        const std::shared_ptr<T> service = services[i];
        ((*service).*tick)();
    }
}

} // namespace

template <typename T>
std::vector<std::shared_ptr<T>> Kernel::Collect() {
    struct Entry {
        std::shared_ptr<T> service;
        int order;
    };
    std::vector<Entry> entries;
    for (auto& [object, concrete] : m_container.ResolveLocal(typeid(T))) {
        // One object can come back from several bindings of T; only its first position is kept, so
        // it is called once per phase.
        const bool seen = std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) {
            return entry.service.get() == object.get();
        });
        if (!seen) {
            entries.push_back({std::static_pointer_cast<T>(object), m_container.ExecutionOrderOf(concrete)});
        }
    }
    // Orders 10, 0, 0 for A, B, C give B, C, A: the stable sort keeps B ahead of C.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    std::vector<std::shared_ptr<T>> services;
    for (auto& entry : entries) {
        services.push_back(std::move(entry.service));
    }
    return services;
}

void Kernel::Initialize() {
    if (m_initialized) {
        Log::Warning("Kernel of '" + m_container.Name() + "': already initialised");
        return;
    }
    // Set before collecting, so a nested call made while services are built stops at the warning.
    // All lists are filled before the first service initialises.
    m_initialized = true;
    auto initializables = Collect<IInitializable>();
    m_tickables = Collect<ITickable>();
    m_lateTickables = Collect<ILateTickable>();
    m_fixedTickables = Collect<IFixedTickable>();
    m_disposables = Collect<IDisposable>();
    for (auto& service : initializables) {
        service->Initialize();
    }
}

void Kernel::Dispose() {
    if (!m_initialized || m_disposed) {
        return;
    }
    m_disposed = true;
    m_tickables.clear();
    m_lateTickables.clear();
    m_fixedTickables.clear();
    // Moving the list into a local keeps the loop independent of the member and releases these
    // references on return.
    const auto disposables = std::move(m_disposables);
    for (const auto& service : disposables) {
        service->Dispose();
    }
}

void Kernel::FixedUpdate(const Time&) {
    TickEach(m_fixedTickables, &IFixedTickable::FixedTick);
}

void Kernel::Update(const Time&) {
    TickEach(m_tickables, &ITickable::Tick);
}

void Kernel::LateUpdate(const Time&) {
    TickEach(m_lateTickables, &ILateTickable::LateTick);
}

} // namespace engine
