/*
 * Gives the container its debug switches and a debug console, both built from the same flag.
 */
#include "framework/debug/DebugInstaller.h"

#include "engine/debug/DebugConsole.h"
#include "engine/di/DiContainer.h"
#include "framework/debug/DebugSwitches.h"

namespace framework {

void DebugInstaller::Install(engine::DiContainer& container, bool debugFlag) {
    container.Bind<DebugSwitches>().FromInstance(std::make_shared<DebugSwitches>(debugFlag));
    // A console bound before this call is kept, so binding one first replaces the default.
    if (!container.HasBinding<engine::DebugConsole>()) {
        container.Bind<engine::DebugConsole>().FromInstance(
            std::make_shared<engine::DebugConsole>(debugFlag));
    }
}

} // namespace framework
