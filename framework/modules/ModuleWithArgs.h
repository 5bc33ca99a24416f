#pragma once

#include "engine/di/TypeName.h"
#include "engine/log/Log.h"
#include "framework/modules/Module.h"

#include <memory>

namespace framework {

/// A module whose show takes arguments of type T: Args() holds them while the module is shown.
template <typename T>
class ModuleWithArgs : public Module {
public:
    const std::shared_ptr<T>& Args() const { return m_args; }

protected:
    /// The arguments of a load without arguments; none by default.
    virtual std::shared_ptr<T> CreateDefaultModuleArgs() { return nullptr; }

    ArgsPtr CreateDefaultArgs() override { return CreateDefaultModuleArgs(); }
    void OnShow() override {
        Module::OnShow();
        m_args = std::dynamic_pointer_cast<T>(BaseArgs());
        if (m_args == nullptr && BaseArgs() != nullptr) {
            engine::Log::Error("ModuleWithArgs: OnShow: " + TypeName() +
                               " was shown with arguments that are not " + engine::TypeName<T>() +
                               "; it shows without arguments");
        }
    }
    void OnHide() override {
        m_args = nullptr;
        Module::OnHide();
    }

private:
    std::shared_ptr<T> m_args;
};

} // namespace framework
