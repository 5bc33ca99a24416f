#pragma once

#include "framework/commands/AbstractCommand.h"
#include "framework/loading/IModuleLoadingWaiter.h"

#include <memory>
#include <string>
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
    /// Starts the show of the main module of the loader configs and gives its operation; none, with the
    /// reason, when no show can start (no main module config, or it may not be shown).
    virtual std::shared_ptr<AbstractCommand> ShowMainModule(std::string& error) = 0;
};

} // namespace framework
