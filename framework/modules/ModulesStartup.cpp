/*
 * Answers start-up questions by asking the modules controller and the loader configs. One method
 * collects the registered modules that loading waits on; the other turns the main module's config
 * into a show command, or returns null with a reason.
 */
#include "framework/modules/ModulesStartup.h"

#include "framework/modules/LoadingModuleConfig.h"

namespace framework {

std::vector<std::shared_ptr<IModuleLoadingWaiter>> ModulesStartup::LoadingWaiters() {
    std::vector<std::shared_ptr<IModuleLoadingWaiter>> waiters;
    for (IModuleLoadingWaiter* waiter :
         m_controller->Container().GetModulesRealisation<IModuleLoadingWaiter>()) {
        // Aliasing an empty owner gives a pointer with no count: it never deletes the waiter nor
        // keeps it alive.
        waiters.push_back(std::shared_ptr<IModuleLoadingWaiter>(std::shared_ptr<void>(), waiter));
    }
    return waiters;
}

std::shared_ptr<AbstractCommand> ModulesStartup::ShowMainModule(std::string& error) {
    std::shared_ptr<LoadingModuleConfig> main = m_loaderConfigs->MainModuleConfig();
    if (main == nullptr) {
        error = "the built-in resource LoaderConfigs names no main module (m_mainModuleConfig)";
        return nullptr;
    }
    std::shared_ptr<AbstractCommand> show = m_controller->TryShowModule(*main);
    // Null here means refusal; error is written only on the two failing paths.
    if (show == nullptr) {
        error =
            "the main module '" + main->Name() +
            "' cannot be shown (no module config of that name in LoaderConfigs, or its validator refuses)";
    }
    return show;
}

} // namespace framework
