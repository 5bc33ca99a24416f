#pragma once

#include <memory>
#include <string>

namespace framework {

class ShowModuleOperation;

/// Fired on the application-wide bus when a module show operation has started its wait.
struct ShowModuleSignal {
    std::shared_ptr<ShowModuleOperation> Operation;
    std::string ModuleName;
};

} // namespace framework
