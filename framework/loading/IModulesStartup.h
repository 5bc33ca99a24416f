#pragma once

#include "framework/commands/AbstractCommand.h"
#include "framework/loading/IModuleLoadingWaiter.h"

#include <memory>
#include <vector>

namespace framework {

/// What the modules sub-loader asks of the module system; implemented over the modules controller, the
/// asset preloading command and the loader configs.
class IModulesStartup {
public:
    virtual ~IModulesStartup() = default;
    /// A new command that preloads every asset labelled "Preload".
    virtual std::shared_ptr<AbstractCommand> CreatePreloadCommand() = 0;
    /// The command that loads every data model, then every module that loads on start.
    virtual std::shared_ptr<AbstractCommand> GetModulesLoader() = 0;
    /// The loaded modules that hold the loading screen, in the container's order.
    virtual std::vector<std::shared_ptr<IModuleLoadingWaiter>> LoadingWaiters() = 0;
    /// Shows the main module of the loader configs, when one is set.
    virtual void ShowMainModule() = 0;
};

} // namespace framework
