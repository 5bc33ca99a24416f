#pragma once

#include "engine/di/Dependencies.h"
#include "engine/di/Lifecycle.h"

#include <memory>

namespace engine {
class DiContainer;
}

namespace framework {

class ModulesController;

/// Registers its container's module with the controller when the container starts, and removes it when
/// the container is disposed, before the container's other disposables.
class Registrator final : public engine::IInitializable, public engine::IDisposable {
public:
    using ConstructorDeps = engine::Deps<engine::Dep<engine::DiContainer>, engine::Dep<ModulesController>>;

    Registrator(std::shared_ptr<engine::DiContainer> container, std::shared_ptr<ModulesController> controller)
        : m_container(container), m_controller(std::move(controller)) {}

    void Initialize() override;
    void Dispose() override;

    /// Binds a Registrator into the container, single, started with the container, disposed first.
    static void Bind(engine::DiContainer& container);

private:
    /// Weak: the container owns this registrator.
    std::weak_ptr<engine::DiContainer> m_container;
    std::shared_ptr<ModulesController> m_controller;
    bool m_registered = false;
};

} // namespace framework
