#pragma once

#include "framework/modules/Module.h"

namespace framework {

/// The scene-side presentation part of a module; shares the module lifecycle.
class ModuleViewBase : public BaseModule {
public:
    using InjectDeps = engine::Deps<engine::OptionalDep<engine::SignalBus>, engine::Dep<Module>>;

    void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<Module> module) {
        BaseModule::Inject(std::move(signalBus));
        m_module = std::move(module);
    }
    /// The module this view belongs to.
    const std::shared_ptr<Module>& GetBaseModule() const { return m_module; }

protected:
    void InjectMembers(engine::DiContainer& container) override;
    const engine::TypeInfo& BaseClass() const override;
    void OnBindingInherited(engine::DiContainer&, const engine::TypeInfo&) override {}

private:
    std::shared_ptr<Module> m_module;
};

} // namespace framework
