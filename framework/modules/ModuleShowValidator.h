#pragma once

#include "engine/assets/ConfigAsset.h"
#include "engine/di/TypeName.h"
#include "engine/log/Log.h"
#include "framework/modules/BaseModule.h"

namespace framework {

/// A configuration asset that decides whether a module may be shown with the given arguments.
class ModuleShowValidator : public engine::ConfigAsset {
public:
    virtual bool CanShow(const BaseModule::ArgsPtr& args) = 0;
};

/// A show validator for arguments of type T; arguments of another type are refused with an error.
template <typename T>
class ModuleShowValidatorArgs : public ModuleShowValidator {
public:
    bool CanShow(const BaseModule::ArgsPtr& args) override {
        if (args == nullptr) {
            return CanShowArgs(nullptr);
        }
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(args);
        if (typed == nullptr) {
            engine::Log::Error("ModuleShowValidatorArgs: CanShow: the arguments are not " +
                               engine::TypeName<T>());
            return false;
        }
        return CanShowArgs(typed);
    }

protected:
    virtual bool CanShowArgs(const std::shared_ptr<T>& args) = 0;
};

} // namespace framework
