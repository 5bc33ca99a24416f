#pragma once

#include "engine/core/Handle.h"
#include "engine/di/Dependencies.h"
#include "engine/di/PlaceholderFactory.h"
#include "framework/modules/ILoadingAwaiter.h"
#include "framework/modules/IModulePanels.h"
#include "framework/modules/ModuleOperation.h"

#include <memory>
#include <string>

namespace framework {

/// Shows a module behind the loading overlay: overlay up, module loaded (when it is not yet) and its
/// assets loaded, overlay down once it may go, then the module shown if it still may be. A failed load
/// takes the overlay down and fails the operation.
class ShowModuleOperation : public ModuleOperation {
public:
    using ConstructorDeps =
        engine::Deps<engine::Dep<ModulesLoader>, engine::Dep<ModulesContainer>,
                     engine::Dep<ActionCommand::Factory>, engine::Dep<SequenceCommand::Factory>,
                     engine::Dep<IModulePanels>, engine::Dep<ILoadingAwaiter>>;
    class Factory : public engine::PlaceholderFactory<ShowModuleOperation, std::string, BaseModule::ArgsPtr> {
    };

    ShowModuleOperation(std::string moduleName, BaseModule::ArgsPtr args,
                        std::shared_ptr<ModulesLoader> loader, std::shared_ptr<ModulesContainer> container,
                        std::shared_ptr<ActionCommand::Factory> actionFactory,
                        std::shared_ptr<SequenceCommand::Factory> sequenceFactory,
                        std::shared_ptr<IModulePanels> uiManager,
                        std::shared_ptr<ILoadingAwaiter> uiLoadingAwaiter);

    /// The four steps, for a hide operation that shows this module as its first part.
    const std::shared_ptr<SequenceCommand>& Command() const { return m_sequenceCommand; }
    /// Keeps the overlay up after the module is shown.
    void DontHideLoading() { m_hideLoading = false; }
    const std::string& ModuleName() const { return m_moduleName; }
    std::string ToString() const override { return "ShowModuleOperation(" + m_moduleName + ")"; }

protected:
    void Start() override { RunSequence(m_sequenceCommand); }

private:
    void HideLoadingPanel() { m_uiManager->HidePanel(ILoadingAwaiter::LoadingPanelId, nullptr, false); }

    std::string m_moduleName;
    BaseModule::ArgsPtr m_args;
    std::shared_ptr<IModulePanels> m_uiManager;
    std::shared_ptr<ILoadingAwaiter> m_uiLoadingAwaiter;
    std::shared_ptr<SequenceCommand> m_sequenceCommand;
    engine::Handle<Module> m_module;
    bool m_hideLoading = true;
};

} // namespace framework
