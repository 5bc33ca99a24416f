/*
 * Installs the simulated side, points the SDK runtime at it and queues the installer that later
 * creates the adapter. Nothing is bound here: the installer's bindings run when the project
 * context installs.
 */
#include "publisher/setup/PublisherAppSetup.h"

#include "engine/core/Engine.h"
#include "engine/di/ProjectContext.h"
#include "engine/scene/ProjectContextHolder.h"
#include "publisher/setup/PublisherInstaller.h"
#include "publisher/simulated/SimulatedPlatformSide.h"

namespace publisher {

std::shared_ptr<SimulatedPlatformSide> PublisherAppSetup::Install(engine::Engine& engine,
                                                                  const SimulatedPlatformSettings& settings,
                                                                  const zx::PublisherDevice& device) {
    std::shared_ptr<SimulatedPlatformSide> side = SimulatedPlatformSide::Install(engine, settings);
    zx::PublisherRuntime& runtime = engine.System<zx::PublisherRuntime>();
    // A copy is edited and handed back, so settings other than the two class names keep the values
    // they had.
    zx::PublisherSettings publisherSettings = runtime.Settings();
    // The SDK layer looks for the very classes the simulated side answers as.
    publisherSettings.classes.bridgeClass = settings.bridgeClass;
    publisherSettings.classes.activityClass = settings.activityClass;
    runtime.SetSettings(std::move(publisherSettings));
    runtime.SetDevice(device);
    engine.System<engine::ProjectContextHolder>().Project().Installers().push_back(
        std::make_shared<PublisherInstaller>());
    return side;
}

} // namespace publisher
