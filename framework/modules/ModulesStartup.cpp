#include "framework/modules/ModulesStartup.h"

#include "framework/modules/LoadingModuleConfig.h"

namespace framework {

std::vector<std::shared_ptr<IModuleLoadingWaiter>> ModulesStartup::LoadingWaiters() {
    std::vector<std::shared_ptr<IModuleLoadingWaiter>> waiters;
    for (IModuleLoadingWaiter* waiter :
         m_controller->Container().GetModulesRealisation<IModuleLoadingWaiter>()) {
        waiters.push_back(std::shared_ptr<IModuleLoadingWaiter>(std::shared_ptr<void>(), waiter));
    }
    return waiters;
}

void ModulesStartup::ShowMainModule() {
    if (std::shared_ptr<LoadingModuleConfig> main = m_loaderConfigs->MainModuleConfig()) {
        m_controller->TryShowModule(*main);
    }
}

} // namespace framework
