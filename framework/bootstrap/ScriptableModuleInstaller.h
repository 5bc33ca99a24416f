#pragma once

#include "engine/assets/ConfigAsset.h"

#include <memory>

namespace engine {
class DiContainer;
}

namespace framework {

/// Base of each module's installer asset; its bindings go into the container it is given.
class ScriptableModuleInstaller : public engine::ConfigAsset {
public:
    engine::DiContainer* Container() const { return m_container; }
    void SetContainer(engine::DiContainer* container) { m_container = container; }

    /// Stores the container; every module's installer calls this first, then binds its own.
    virtual void InstallBindings(engine::DiContainer& container) { m_container = &container; }

private:
    engine::DiContainer* m_container = nullptr;
};

} // namespace framework
