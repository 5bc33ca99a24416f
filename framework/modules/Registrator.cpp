/*
 * Ties a module's registration to its container's life: Initialize adds it, Dispose takes it out
 * again.
 */
#include "framework/modules/Registrator.h"

#include "engine/di/DiContainer.h"
#include "framework/modules/ModulesController.h"

namespace framework {

void Registrator::Initialize() {
    if (auto container = m_container.lock()) {
        // Keeps the controller's answer, so Dispose removes only what was really added.
        m_registered = m_controller->AddModuleFromContainer(*container);
    }
}

void Registrator::Dispose() {
    if (!m_registered) {
        return;
    }
    // Cleared first, so a second Dispose does nothing.
    m_registered = false;
    if (auto container = m_container.lock()) {
        m_controller->RemoveModule(*container);
    }
}

void Registrator::Bind(engine::DiContainer& container) {
    container.Bind<engine::IInitializable, engine::IDisposable>().To<Registrator>().AsSingle();
    container.BindExecutionOrder<Registrator>(-1);
}

} // namespace framework
