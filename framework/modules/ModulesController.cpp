/*
 * Registers modules as their containers come and go, and starts show and hide operations on
 * request. Adding a module also subscribes to its shown state, which is passed on as the
 * controller's show and hide events until the module is removed. A show is first checked against
 * the module's config, while a hide needs the module itself. Either operation is executed first
 * and then announced on the signal bus, if there is one.
 */
#include "framework/modules/ModulesController.h"

#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/rx/Stream.h"
#include "framework/modules/HideModuleSignal.h"
#include "framework/modules/ShowModuleSignal.h"

namespace framework {

ModulesController::ModulesController(std::shared_ptr<ShowModuleOperation::Factory> showFactory,
                                     std::shared_ptr<HideModuleOperation::Factory> hideFactory,
                                     std::shared_ptr<engine::SignalBus> signalBus,
                                     std::shared_ptr<ModulesContainer> container,
                                     std::shared_ptr<ModulesLoader> loader)
    : m_showFactory(std::move(showFactory)), m_hideFactory(std::move(hideFactory)),
      m_signalBus(std::move(signalBus)), m_container(std::move(container)), m_loader(std::move(loader)) {}

// The subscriptions capture this, so they must end before the controller does.
ModulesController::~ModulesController() {
    for (auto& [module, subscription] : m_subscribes) {
        subscription.Dispose();
    }
}

bool ModulesController::AddModuleFromContainer(engine::DiContainer& container) {
    const std::vector<std::shared_ptr<Module>> modules = container.ResolveAll<Module>();
    if (modules.empty()) {
        engine::Log::Error("ModulesController::AddModuleFromContainer: no module in '" + container.Name() +
                           "'");
        return false;
    }
    // Several modules are an error but not a refusal: the names are logged as \"A, B\" and the
    // first module is still registered.
    if (modules.size() > 1) {
        std::string names;
        for (const auto& module : modules) {
            names += (names.empty() ? "" : ", ") + module->TypeName();
        }
        engine::Log::Error("Found many modules for " + container.Name() + " that: " + names);
    }
    Module& module = *modules.front();
    const framework::Container entry(&module, container.TryResolve<ModuleViewBase>().get(),
                                     container.TryResolve<DependedUiBase>().get());
    if (!m_container->AddModuleFromContainer(container, entry)) {
        return false;
    }
    engine::Handle<Module> handle(&module);
    // Skip(1) drops the first value the stream delivers; each later one raises a show event for
    // true and a hide event for false. The handle is checked at that moment, so a value that
    // arrives without a live module raises nothing.
    m_subscribes[&module] =
        module.IsShowed().AsObservable().Skip(1).Subscribe([this, handle](const bool& isShowed) {
            if (Module* shown = handle.Get()) {
                (isShowed ? OnModuleShowEvent : OnModuleHideEvent)(*shown);
            }
        });
    // Raised last, so a listener already finds the module in the registry and its later shows are
    // already followed.
    ModuleAddedEvent(module);
    return true;
}

void ModulesController::RemoveModule(engine::DiContainer& container) {
    Module* module = m_container->GetModule(container);
    // A module that was refused on adding has no entry for its container, so it ends here without
    // a remove event.
    if (module == nullptr) {
        return;
    }
    // Raised while the module is still registered, so listeners can look it up. The subscription
    // goes next, and no show or hide event follows the removal.
    ModuleRemoveEvent(*module);
    if (auto subscription = m_subscribes.find(module); subscription != m_subscribes.end()) {
        subscription->second.Dispose();
        m_subscribes.erase(subscription);
    }
    m_container->RemoveContainer(container);
}

bool ModulesController::IsCanShow(const std::string& name, const BaseModule::ArgsPtr& args) const {
    std::shared_ptr<LoadingModuleConfig> config = m_loader->GetLoadModuleConfig(name);
    return config != nullptr && config->IsCanShow(args);
}

std::shared_ptr<ShowModuleOperation> ModulesController::TryShowModule(const std::string& name,
                                                                      BaseModule::ArgsPtr args) {
    // An unknown name, a name shared by two configs and a refusal by the config all end in null
    // here, before an operation is created.
    if (!IsCanShow(name, args)) {
        return nullptr;
    }
    std::shared_ptr<ShowModuleOperation> operation = m_showFactory->Create(name, std::move(args));
    if (operation == nullptr) {
        return nullptr;
    }
    operation->Execute();
    // Subscribers receive an operation that has already started and may even have completed, so
    // they should not rely on seeing its Completed event.
    if (m_signalBus != nullptr) {
        m_signalBus->Fire(ShowModuleSignal{operation, name});
    }
    return operation;
}

std::shared_ptr<ShowModuleOperation> ModulesController::TryShowModule(const LoadingModuleConfig& config,
                                                                      BaseModule::ArgsPtr args) {
    // Only the config's name is used: the config is looked up again, so one that the loader does
    // not list gives null.
    return TryShowModule(config.Name(), std::move(args));
}

std::shared_ptr<HideModuleOperation> ModulesController::HideModule(std::string_view name) {
    Module* module = m_container->GetModule(name);
    return module != nullptr ? HideModule(*module) : nullptr;
}

std::shared_ptr<HideModuleOperation> ModulesController::HideModule(Module& module) {
    std::shared_ptr<HideModuleOperation> operation = m_hideFactory->Create(&module);
    if (operation == nullptr) {
        return nullptr;
    }
    operation->Execute();
    if (m_signalBus != nullptr) {
        m_signalBus->Fire(HideModuleSignal{operation, module.TypeName()});
    }
    return operation;
}

} // namespace framework
