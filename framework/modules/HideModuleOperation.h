#pragma once

#include "engine/core/Handle.h"
#include "framework/modules/ShowModuleOperation.h"

#include <memory>
#include <string>

namespace framework {

/// Hides a module (and unloads it when its config says so), as the last step of its sequence or as soon
/// as the loading overlay's visual is shown; it can first show another module or a panel.
class HideModuleOperation : public ModuleOperation {
public:
    using ConstructorDeps =
        engine::Deps<engine::Dep<ModulesLoader>, engine::Dep<ModulesContainer>,
                     engine::Dep<ActionCommand::Factory>, engine::Dep<SequenceCommand::Factory>,
                     engine::Dep<ShowModuleOperation::Factory>, engine::Dep<ILoadingAwaiter>,
                     engine::Dep<IModulePanels>>;
    class Factory : public engine::PlaceholderFactory<HideModuleOperation, Module*> {};

    HideModuleOperation(Module* module, std::shared_ptr<ModulesLoader> loader,
                        std::shared_ptr<ModulesContainer> container,
                        std::shared_ptr<ActionCommand::Factory> actionFactory,
                        std::shared_ptr<SequenceCommand::Factory> sequenceFactory,
                        std::shared_ptr<ShowModuleOperation::Factory> showFactory,
                        std::shared_ptr<ILoadingAwaiter> uiLoadingAwaiter,
                        std::shared_ptr<IModulePanels> uiManager);
    ~HideModuleOperation() override;

    /// Shows the module first, then hides this one; false (nothing changed) when it may not be shown.
    bool AndShowModule(const std::string& name, BaseModule::ArgsPtr args);
    /// Shows the panel first; the hide runs once the panel request has gone through (for a panel not loaded
    /// yet: once it has loaded), and the operation succeeds once, after that.
    void AndShowPanel(const std::string& panelId, std::shared_ptr<UIPanelData> data,
                      std::shared_ptr<engine::DiContainer> container, std::function<void()> callback,
                      bool instant);
    std::string ToString() const override { return "HideModuleOperation(" + m_moduleName + ")"; }

protected:
    void Start() override;

private:
    void HideStep();
    std::shared_ptr<ActionCommand> HideStepCommand();
    bool CanChain(const char* caller) const;
    void DropOverlayHandler();

    std::shared_ptr<SequenceCommand> m_sequenceCommand;
    engine::Handle<Module> m_hideModule;
    std::string m_moduleName;
    std::shared_ptr<ShowModuleOperation::Factory> m_showFactory;
    std::shared_ptr<ILoadingAwaiter> m_uiLoadingAwaiter;
    std::shared_ptr<IModulePanels> m_uiManager;
    /// The show whose steps run first (AndShowModule), kept while they run.
    std::shared_ptr<ShowModuleOperation> m_chainedShow;
    engine::EventHandlerId m_overlayHandler = 0;
};

} // namespace framework
