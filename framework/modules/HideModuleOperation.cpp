/*
 * Hides one module through a command sequence that may first show another module or a panel. The
 * constructor prepares a plain hide, and a chain call made before the start replaces that
 * sequence. In parallel, the overlay's shown event can trigger the hide early, while the new
 * content is still loading behind it. Both routes go through HideStep, which does nothing the
 * second time.
 */
#include "framework/modules/HideModuleOperation.h"

#include "engine/log/Log.h"

namespace framework {

HideModuleOperation::HideModuleOperation(Module* module, std::shared_ptr<ModulesLoader> loader,
                                         std::shared_ptr<ModulesContainer> container,
                                         std::shared_ptr<ActionCommand::Factory> actionFactory,
                                         std::shared_ptr<SequenceCommand::Factory> sequenceFactory,
                                         std::shared_ptr<ShowModuleOperation::Factory> showFactory,
                                         std::shared_ptr<ILoadingAwaiter> uiLoadingAwaiter,
                                         std::shared_ptr<IModulePanels> uiManager)
    : ModuleOperation(std::move(loader), std::move(container), std::move(actionFactory),
                      std::move(sequenceFactory)),
      m_hideModule(module), m_moduleName(module != nullptr ? module->TypeName() : std::string()),
      m_showFactory(std::move(showFactory)), m_uiLoadingAwaiter(std::move(uiLoadingAwaiter)),
      m_uiManager(std::move(uiManager)) {
    // Listens from construction on, so an overlay shown before Start also hides the module.
    m_overlayHandler = m_uiLoadingAwaiter->LoadingVisualShown().Add([this] {
        // Unsubscribes first, so one overlay event is enough and later ones are not heard.
        DropOverlayHandler();
        HideStep();
    });
    m_sequenceCommand = NewSequence();
    m_sequenceCommand->Add(HideStepCommand());
}

HideModuleOperation::~HideModuleOperation() {
    DropOverlayHandler();
}

void HideModuleOperation::DropOverlayHandler() {
    // An id of 0 means no subscription, which lets the event, the completion and the destructor
    // each call this in any order.
    if (m_overlayHandler != 0) {
        m_uiLoadingAwaiter->LoadingVisualShown().Remove(m_overlayHandler);
        m_overlayHandler = 0;
    }
}

void HideModuleOperation::HideStep() {
    Module* module = m_hideModule.Get();
    // The handle is empty if the module was destroyed, and a module already hidden is left alone.
    // If the overlay hid it during a chained show, the last step ends here and still reports
    // success.
    if (module == nullptr || !module->IsShowed().Value()) {
        return;
    }
    module->Hide();
    Loader->TryUnloadModule(*module);
}

std::shared_ptr<ActionCommand> HideModuleOperation::HideStepCommand() {
    return Step([this](ActionCommand::CompletionCallback done) {
        HideStep();
        done(true);
    });
}

bool HideModuleOperation::CanChain(const char* caller) const {
    // Chaining swaps the prepared sequence, which would have no effect on one already running.
    if (IsStarted()) {
        engine::Log::Error(std::string("HideModuleOperation::") + caller + ": the hide of " + m_moduleName +
                           " has started; nothing more can be chained onto it");
        return false;
    }
    return true;
}

bool HideModuleOperation::AndShowModule(const std::string& name, BaseModule::ArgsPtr args) {
    if (!CanChain("AndShowModule") || !IsCanShow(name, args)) {
        return false;
    }
    // Created before the sequence is replaced, so a failure here leaves the earlier sequence to
    // run.
    m_chainedShow = m_showFactory->Create(name, std::move(args));
    if (m_chainedShow == nullptr) {
        return false;
    }
    m_sequenceCommand = NewSequence();
    m_sequenceCommand->Add(m_chainedShow->Command());
    // The hide follows the show's command, so the old module stays up until the new one is ready,
    // unless the overlay hides it sooner.
    m_sequenceCommand->Add(HideStepCommand());
    return true;
}

void HideModuleOperation::AndShowPanel(const std::string& panelId, std::shared_ptr<UIPanelData> data,
                                       std::shared_ptr<engine::DiContainer> container,
                                       std::function<void()> callback, bool instant) {
    if (!CanChain("AndShowPanel")) {
        return;
    }
    m_sequenceCommand = NewSequence();
    // The panel is requested right here, not in Start; only the hide and any returned command wait
    // for the sequence.
    PanelRequest request =
        m_uiManager->ShowPanel(panelId, std::move(data), std::move(container), std::move(callback), instant);
    // The panel is still loading: this single step hides the module and completes when the load
    // reports back. Returning afterwards avoids adding a second hide step.
    if (request.whenPanelLoaded) {
        m_sequenceCommand->Add(
            Step([this, whenLoaded = request.whenPanelLoaded](ActionCommand::CompletionCallback done) {
                whenLoaded([this, done] {
                    HideStep();
                    done(true);
                });
            }));
        return;
    }
    if (request.command != nullptr) {
        m_sequenceCommand->Add(request.command);
    }
    m_sequenceCommand->Add(HideStepCommand());
}

void HideModuleOperation::Start() {
    std::shared_ptr<AbstractCommand> self = shared_from_this();
    // The id is known only after Add returns, but the handler needs it to remove itself, so both
    // share it through this pointer.
    auto handler = std::make_shared<engine::EventHandlerId>(0);
    // The overlay handler goes with the operation's end, so a later overlay cannot reach it.
    *handler = Completed.Add([this, self, handler](ICommand&, bool) {
        Completed.Remove(*handler);
        DropOverlayHandler();
        m_chainedShow.reset();
    });
    RunSequence(m_sequenceCommand);
}

} // namespace framework
