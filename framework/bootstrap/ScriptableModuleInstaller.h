#pragma once

#include "engine/assets/ConfigAsset.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "framework/data/DataModel.h"

#include <memory>

namespace framework {

/// Base of each module's installer asset; its bindings go into the container it is given.
class ScriptableModuleInstaller : public engine::ConfigAsset {
public:
    engine::DiContainer* Container() const { return m_container; }
    void SetContainer(engine::DiContainer* container) { m_container = container; }

    /// Stores the container; every module's installer calls this first, then binds its own.
    virtual void InstallBindings(engine::DiContainer& container) { m_container = &container; }

protected:
    /// Registers the module's saved data model T in the installed container (loaded at start-up under its
    /// full type name with the other data models).
    template <typename T>
    std::shared_ptr<T> BindData() {
        return RequireContainer("BindData") ? DataModel::BindData<T>(*m_container) : nullptr;
    }
    /// Creates the debug option group T and binds it, under its interfaces and its own type, as a single
    /// instance made at once, queued for injection.
    template <typename T>
    std::shared_ptr<T> InitDebug() {
        if (!RequireContainer("InitDebug")) {
            return nullptr;
        }
        auto group = std::make_shared<T>();
        m_container->BindInterfacesAndSelfTo<T>().FromInstance(group).AsSingle().NonLazy();
        m_container->QueueForInject(group);
        return group;
    }

private:
    bool RequireContainer(const char* operation) const {
        if (m_container == nullptr) {
            engine::Log::Error(std::string("ScriptableModuleInstaller: ") + operation + ": " + Name() +
                               " has no container: InstallBindings of the base runs first");
        }
        return m_container != nullptr;
    }

    engine::DiContainer* m_container = nullptr;
};

} // namespace framework
