#pragma once

#include "framework/modules/ModuleViewBase.h"

#include <memory>

namespace framework {

/// A view that knows its module's class.
template <typename TModule>
class ModuleView : public ModuleViewBase {
public:
    std::shared_ptr<TModule> GetModule() const { return std::dynamic_pointer_cast<TModule>(GetBaseModule()); }
};

/// A view that reads the arguments of its module's current show (none while the module is hidden).
template <typename TModule, typename TShowArgs>
class ModuleViewWithArgs : public ModuleView<TModule> {
public:
    std::shared_ptr<TShowArgs> Args() const {
        auto module = this->GetModule();
        return module != nullptr ? module->Args() : nullptr;
    }
};

} // namespace framework
