#pragma once

namespace engine {
class DiContainer;
}

namespace framework {

/// The asset-access bindings of the module framework's installer: the provider over the container's
/// engine::AssetDatabase and the preload command's factory.
class AssetsBindings {
public:
    static void BindAssetsProvider(engine::DiContainer& container);
    static void BindPreloadCommandFactory(engine::DiContainer& container);
};

} // namespace framework
