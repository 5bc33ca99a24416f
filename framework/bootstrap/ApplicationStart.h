#pragma once

#include <memory>

namespace engine {
class ProjectContext;
class SceneManager;
class SceneOperation;
} // namespace engine

namespace framework {

/// Starts the application: registers the two pre-scene hooks on the application-wide context, binds
/// the scene steps of start-up, installs the context, makes every scene that loads receive its
/// dependencies from it, and loads the start scene (build index 0), whose CoreLoader takes over.
class ApplicationStart {
public:
    static std::shared_ptr<engine::SceneOperation> Run(engine::ProjectContext& context,
                                                       engine::SceneManager& scenes);
};

} // namespace framework
