#pragma once

#include "framework/modules/Module.h"
#include "framework/modules/UIPanelData.h"

#include <memory>

namespace framework {

/// Panel data that carries the module a UI part belongs to.
class ModuleUiPanelData : public UIPanelData {
public:
    explicit ModuleUiPanelData(std::shared_ptr<Module> moduleBase) : ModuleBase(std::move(moduleBase)) {}

    std::shared_ptr<Module> ModuleBase;
};

} // namespace framework
