/*
 * Binds the services and command factories that the rest of the application-wide container draws
 * on. InstallBindings sets up everything, with the simulated ads and dummy analytics as its ad and
 * analytics choices, while BindCommandFactories offers just the factories to other containers.
 */
#include "framework/bootstrap/CoreInstaller.h"

#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBusInstaller.h"
#include "framework/ads/AdsInstaller.h"
#include "framework/analytics/AnalyticsInstaller.h"
#include "framework/commands/ActionCommand.h"
#include "framework/commands/CustomMacroCommandsFactory.h"
#include "framework/commands/MacroCommandsFactory.h"
#include "framework/commands/ParallelCommand.h"
#include "framework/commands/SequenceCommand.h"
#include "framework/data/DataBindings.h"

namespace framework {

void CoreInstaller::InstallBindings(engine::DiContainer& container) {
    engine::SignalBusInstaller::Install(container);
    container.BindFactory<MacroCommandsFactory>().FromFactory<CustomMacroCommandsFactory>();
    container.BindFactory<SequenceCommand::Factory>();
    container.BindFactory<ParallelCommand::Factory>();
    AdsInstaller::InstallSimulator(container);
    DataBindings::BindStorage(container);
    container.BindFactory<ActionCommand::Factory>();
    AnalyticsInstaller::InstallDummy(container);
}

// Repeats the four factory bindings of InstallBindings, and neither method calls the other, so a
// command factory added to one list has to be added to the other by hand.
void CoreInstaller::BindCommandFactories(engine::DiContainer& container) {
    container.BindFactory<MacroCommandsFactory>().FromFactory<CustomMacroCommandsFactory>();
    container.BindFactory<SequenceCommand::Factory>();
    container.BindFactory<ParallelCommand::Factory>();
    container.BindFactory<ActionCommand::Factory>();
}

} // namespace framework
