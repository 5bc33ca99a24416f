#pragma once

#include "framework/bootstrap/AutoBindDataModels.h"

#include <span>

namespace engine {
class DiContainer;
}

namespace framework {

/// The saved-data bindings of the application-wide container, in the steps the bootstrap runs them.
class DataBindings {
public:
    /// IStorage as the single Storage over the container's engine::KeyValueStore (core installer step).
    static void BindStorage(engine::DiContainer& container);
    /// The profile, then every auto-bound data model of AutoBindModels (first step of the module
    /// framework's installer, in place of the bare AutoBindDataModels::BindAll).
    static void BindDataModels(engine::DiContainer& container);
    /// The framework's auto-bound data models in their fixed binding order: the game data.
    static std::span<const AutoBindDataModels::Entry> AutoBindModels();
    /// The load and save command factories.
    static void BindCommandFactories(engine::DiContainer& container);
};

} // namespace framework
