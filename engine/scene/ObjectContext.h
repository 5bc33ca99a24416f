#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {

class Context;
class DiContainer;
class Engine;

/// Base of the components that own a context (a scene's, a template instance's): templates made through
/// its container go under this object, its kernel ticks on the engine loop, and everything is disposed
/// when the object goes.
class ObjectContext : public Behaviour {
public:
    ~ObjectContext() override;

    /// Null before the context is installed and after it is disposed.
    const std::shared_ptr<DiContainer>& ContainerPtr() const { return m_container; }
    bool IsInstalled() const { return m_context != nullptr; }

protected:
    ObjectContext() = default;

    /// Installs the context (once) and registers its kernel with the running engine.
    void Run(std::unique_ptr<Context> context);
    /// Takes the kernel off the loop, then disposes the container (children first, then disposables).
    void Dispose();
    void OnDestroy() override { Dispose(); }

private:
    std::unique_ptr<Context> m_context;
    std::shared_ptr<DiContainer> m_container;
    Engine* m_engine = nullptr;
};

} // namespace engine
