#pragma once

namespace engine {
class DiContainer;
}

namespace framework {

/// The module system's bindings, in the steps the bootstrap's installers run them.
class ModulesBindings {
public:
    /// ModulesController, ModulesContainer and ModulesLoader, each single (loader configs installer step),
    /// and IModulesStartup for the modules sub-loader.
    static void BindModuleSystem(engine::DiContainer& container);
    /// The scene, template and config load command factories (module framework installer step).
    static void BindLoadCommandFactories(engine::DiContainer& container);
    /// The hide, show and hide-loading operation factories.
    static void BindOperationFactories(engine::DiContainer& container);
    /// ShowModuleSignal and HideModuleSignal, subscribers optional.
    static void DeclareSignals(engine::DiContainer& container);
};

} // namespace framework
