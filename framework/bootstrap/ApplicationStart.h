#pragma once

#include <memory>

namespace engine {
class ProjectContextHolder;
class SceneManager;
class SceneOperation;
} // namespace engine

namespace framework {

/// Starts the application: registers the two pre-scene hooks on the engine's application-wide context,
/// binds the scene steps of start-up and the module system's scene loader and template instantiator,
/// installs the context, has every scene's context installed from it
/// and loads the start scene (build index 0), whose CoreLoader takes over.
class ApplicationStart {
public:
    static std::shared_ptr<engine::SceneOperation> Run(engine::ProjectContextHolder& holder,
                                                       engine::SceneManager& scenes);
};

} // namespace framework
