/*
 * Builds, in the constructor, the sequence that shows one module behind the loading panel; nothing
 * runs until Start or a hide operation runs it. Each step reports through done, and the loaded
 * module passes from the second step to the last in m_module.
 */
#include "framework/modules/ShowModuleOperation.h"

namespace framework {

ShowModuleOperation::ShowModuleOperation(std::string moduleName, BaseModule::ArgsPtr args,
                                         std::shared_ptr<ModulesLoader> loader,
                                         std::shared_ptr<ModulesContainer> container,
                                         std::shared_ptr<ActionCommand::Factory> actionFactory,
                                         std::shared_ptr<SequenceCommand::Factory> sequenceFactory,
                                         std::shared_ptr<IModulePanels> uiManager,
                                         std::shared_ptr<ILoadingAwaiter> uiLoadingAwaiter)
    : ModuleOperation(std::move(loader), std::move(container), std::move(actionFactory),
                      std::move(sequenceFactory)),
      m_moduleName(std::move(moduleName)), m_args(std::move(args)), m_uiManager(std::move(uiManager)),
      m_uiLoadingAwaiter(std::move(uiLoadingAwaiter)), m_sequenceCommand(NewSequence()) {
    // The steps run while the operation (or the hide operation that took them) holds this object.
    m_sequenceCommand->Add(Step([this](ActionCommand::CompletionCallback done) {
        // Reports done at once, without waiting on the panel.
        m_uiManager->ShowPanel(ILoadingAwaiter::LoadingPanelId, nullptr, nullptr, nullptr, false);
        done(true);
    }));
    m_sequenceCommand->Add(Step([this](ActionCommand::CompletionCallback done) {
        LoadModule(m_moduleName, m_args, [this, done](bool success, Module* module) {
            if (!success) {
                // A failed load takes the panel down even after DontHideLoading, since the later
                // steps are not meant to follow.
                HideLoadingPanel();
                done(false);
                return;
            }
            m_module = module;
            done(true);
        });
    }));
    m_sequenceCommand->Add(Step([this](ActionCommand::CompletionCallback done) {
        // Read when the step runs, not when it is built, so DontHideLoading works at any time
        // before this point.
        if (!m_hideLoading) {
            done(true);
            return;
        }
        m_uiLoadingAwaiter->Wait([this, done] {
            HideLoadingPanel();
            done(true);
        });
    }));
    m_sequenceCommand->Add(Step([this](ActionCommand::CompletionCallback done) {
        Module* module = m_module.Get();
        // The wait may have taken a while, so the handle is resolved again and permission asked
        // again; a module destroyed meanwhile gives null and fails the step.
        if (module == nullptr || !IsCanShow(m_moduleName, m_args)) {
            done(false);
            return;
        }
        module->Show(nullptr);
        done(true);
    }));
}

} // namespace framework
