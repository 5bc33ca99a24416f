#pragma once

#include "framework/modules/Module.h"
#include "framework/modules/UIPanelData.h"

#include <memory>

namespace framework {

/// Panel data that carries the module a UI part belongs to. `ModuleUiPanelData<>` holds the module as a
/// plain Module; `ModuleUiPanelData<TModule>` adds it under its own type.
template <typename TModule = Module>
class ModuleUiPanelData;

template <>
class ModuleUiPanelData<Module> : public UIPanelData {
public:
    explicit ModuleUiPanelData(std::shared_ptr<Module> moduleBase) : ModuleBase(std::move(moduleBase)) {}

    std::shared_ptr<Module> ModuleBase;
};

template <typename TModule>
class ModuleUiPanelData : public ModuleUiPanelData<Module> {
public:
    explicit ModuleUiPanelData(std::shared_ptr<TModule> module)
        : ModuleUiPanelData<Module>(module), m_module(std::move(module)) {}

    const std::shared_ptr<TModule>& GetModule() const { return m_module; }

private:
    std::shared_ptr<TModule> m_module;
};

/// Module panel data whose arguments read through to the module's current show (none while hidden).
template <typename TModule, typename TModuleArgs>
class ModuleWithArgsUiPanelData : public ModuleUiPanelData<TModule> {
public:
    using ModuleUiPanelData<TModule>::ModuleUiPanelData;

    std::shared_ptr<TModuleArgs> Args() const {
        const auto& module = this->GetModule();
        return module != nullptr ? module->Args() : nullptr;
    }
};

} // namespace framework
