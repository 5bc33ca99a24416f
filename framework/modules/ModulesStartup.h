#pragma once

#include "engine/di/Dependencies.h"
#include "framework/assets/PreloadAssetsCommand.h"
#include "framework/loading/IModulesStartup.h"
#include "framework/modules/ILoaderConfigs.h"
#include "framework/modules/ModulesController.h"

#include <memory>
#include <vector>

namespace framework {

/// What the modules sub-loader asks of the module system, over the controller, the preload command and
/// the loader configs.
class ModulesStartup final : public IModulesStartup {
public:
    using ConstructorDeps =
        engine::Deps<engine::Dep<ModulesController>, engine::Dep<PreloadAssetsCommand::Factory>,
                     engine::Dep<ILoaderConfigs>>;

    ModulesStartup(std::shared_ptr<ModulesController> controller,
                   std::shared_ptr<PreloadAssetsCommand::Factory> preloadFactory,
                   std::shared_ptr<ILoaderConfigs> loaderConfigs)
        : m_controller(std::move(controller)), m_preloadFactory(std::move(preloadFactory)),
          m_loaderConfigs(std::move(loaderConfigs)) {}

    std::shared_ptr<AbstractCommand> CreatePreloadCommand() override { return m_preloadFactory->Create(); }
    std::shared_ptr<AbstractCommand> GetModulesLoader() override {
        return m_controller->GetModulesLoader(true);
    }
    /// Registered modules that implement IModuleLoadingWaiter, in registration order (held weakly: their
    /// objects own them).
    std::vector<std::shared_ptr<IModuleLoadingWaiter>> LoadingWaiters() override;
    std::shared_ptr<AbstractCommand> ShowMainModule(std::string& error) override;

private:
    std::shared_ptr<ModulesController> m_controller;
    std::shared_ptr<PreloadAssetsCommand::Factory> m_preloadFactory;
    std::shared_ptr<ILoaderConfigs> m_loaderConfigs;
};

} // namespace framework
