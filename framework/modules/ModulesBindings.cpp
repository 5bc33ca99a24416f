/*
 * Binds the module system into a dependency container in four separate steps, so that installers
 * can run them at different points. The steps depend on each other when objects are resolved: the
 * controller's constructor needs the show and hide operation factories, and the loader's needs the
 * factory of the load-by-config command. The signals need a bus that the container can already
 * resolve.
 */
#include "framework/modules/ModulesBindings.h"

#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/signals/SignalBus.h"
#include "framework/modules/HideLoadingOperation.h"
#include "framework/modules/HideModuleSignal.h"
#include "framework/modules/LoadModuleByConfigCommand.h"
#include "framework/modules/ModulesController.h"
#include "framework/modules/ModulesStartup.h"
#include "framework/modules/ShowModuleSignal.h"

namespace framework {

void ModulesBindings::BindModuleSystem(engine::DiContainer& container) {
    container.Bind<ModulesController>().AsSingle();
    // One registry has to serve the controller and the operations; with an instance each, a module
    // added through the controller would be unknown to the others.
    container.Bind<ModulesContainer>().AsSingle();
    container.Bind<ModulesLoader>().AsSingle();
    container.Bind<IModulesStartup>().To<ModulesStartup>().AsSingle();
}

void ModulesBindings::BindLoadCommandFactories(engine::DiContainer& container) {
    container.BindFactory<LoadSceneCommand::Factory>();
    container.BindFactory<LoadModuleSceneCommand::Factory>();
    container.BindFactory<LoadModuleTemplateCommand::Factory>();
    container.BindFactory<LoadModuleByConfigCommand::Factory>();
}

void ModulesBindings::BindOperationFactories(engine::DiContainer& container) {
    container.BindFactory<HideModuleOperation::Factory>();
    container.BindFactory<ShowModuleOperation::Factory>();
    container.BindFactory<HideLoadingOperation::Factory>();
}

void ModulesBindings::DeclareSignals(engine::DiContainer& container) {
    std::shared_ptr<engine::SignalBus> bus = container.TryResolve<engine::SignalBus>();
    if (bus == nullptr) {
        engine::Log::Error("ModulesBindings::DeclareSignals: no signal bus in '" + container.Name() + "'");
        return;
    }
    // With subscribers optional, the controller can fire a show or hide that nobody listens to.
    bus->DeclareSignal<ShowModuleSignal>().OptionalSubscriber();
    bus->DeclareSignal<HideModuleSignal>().OptionalSubscriber();
}

} // namespace framework
