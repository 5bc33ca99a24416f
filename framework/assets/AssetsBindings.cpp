/*
 * Binds one shared provider and the preload command's factory, so commands made by the container
 * wait on the same provider that other consumers use.
 */
#include "framework/assets/AssetsBindings.h"

#include "engine/di/DiContainer.h"
#include "framework/assets/AssetsProvider.h"
#include "framework/assets/PreloadAssetsCommand.h"

namespace framework {

void AssetsBindings::BindAssetsProvider(engine::DiContainer& container) {
    container.Bind<AssetsProvider>().AsSingle();
}

void AssetsBindings::BindPreloadCommandFactory(engine::DiContainer& container) {
    container.BindFactory<PreloadAssetsCommand::Factory>();
}

} // namespace framework
