#pragma once

#include <memory>
#include <string>

namespace framework {

class HideModuleOperation;

/// Fired when a module hide operation is created; subscribers may chain onto it before it starts.
struct HideModuleSignal {
    std::shared_ptr<HideModuleOperation> Operation;
    std::string ModuleName;
};

} // namespace framework
