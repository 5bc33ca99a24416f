#pragma once

namespace engine {
class DiContainer;
}

namespace framework {

/// The saved-data bindings of the application-wide container, in the steps the bootstrap runs them.
class DataBindings {
public:
    /// IStorage as the single Storage over the container's engine::KeyValueStore (core installer step).
    static void BindStorage(engine::DiContainer& container);
    /// The profile, then every auto-bound data model of AutoBindDataModels::Entries (first step of the
    /// module framework's installer).
    static void BindDataModels(engine::DiContainer& container);
    /// The load and save command factories.
    static void BindCommandFactories(engine::DiContainer& container);
};

} // namespace framework
