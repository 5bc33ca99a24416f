#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Handle.h"

namespace engine {

class Component;
class Context;
class DiContainer;
class Engine;
class GameObject;
class ProjectContext;
class ObjectTemplate;
class Scene;
class SceneManager;

/// The engine's application-wide context, found through the engine (engine.System<ProjectContextHolder>())
/// rather than a global. The application configures it (installer lists, pre-install handlers) before the
/// first scene loads; the first scene context installs it when the application has not. Its kernel ticks
/// with this system; template instances it makes live under a "ProjectContext" object kept across loads.
/// It also carries the setup a scene loader wants applied to one scene's context before that installs.
class ProjectContextHolder : public FrameSystem {
public:
    /// Applied to a scene's context before it installs: add plain installers or extra bindings.
    using SceneSetup = std::function<void(engine::Context&)>;

    ProjectContextHolder();
    ~ProjectContextHolder() override;
    ProjectContextHolder(const ProjectContextHolder&) = delete;
    ProjectContextHolder& operator=(const ProjectContextHolder&) = delete;

    ProjectContext& Project() const { return *m_context; }
    DiContainer& Container() const;
    const std::shared_ptr<DiContainer>& ContainerPtr() const;

    /// The template the "ProjectContext" object is made from: its root's component installers are the
    /// context's own (installed after the asset installers), its components are injected from the context.
    /// Without one the object is empty. Set before installing.
    void SetObjectTemplate(std::shared_ptr<const ObjectTemplate> objectTemplate) {
        m_objectTemplate = std::move(objectTemplate);
    }

    /// Makes the "ProjectContext" object (kept across loads), runs the pre-install handlers and installs,
    /// all before any of the object's components awakes; once, later calls do nothing.
    void EnsureInstalled();
    bool IsInstalled() const;

    /// Installs the scene context of every scene the manager builds, when its objects are created;
    /// once per manager.
    void WatchScenes(SceneManager& scenes);

    /// Queues setup for the scene's context (the scene of a load that has not built yet).
    void AddSceneSetup(const Scene& scene, SceneSetup setup);
    /// The setups queued for the scene, removed from the holder.
    std::vector<SceneSetup> TakeSceneSetups(const Scene& scene);

    /// Before the scene manager, so services tick before scene objects react.
    int Order() const override { return -950; }
    void FixedUpdate(const Time& time) override;
    void Update(const Time& time) override;
    void LateUpdate(const Time& time) override;

private:
    void InstallSceneContext(const Scene& scene);
    /// Installs with the object as the home of the context's template instances.
    void InstallOn(GameObject& object, const std::vector<Handle<Component>>& components);

    std::unique_ptr<ProjectContext> m_context;
    /// Scene handlers outlive the holder when the manager does; they check this first.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>();
    SceneManager* m_watched = nullptr;
    std::shared_ptr<const ObjectTemplate> m_objectTemplate;
    Handle<GameObject> m_object;
    std::unordered_map<int, std::vector<SceneSetup>> m_sceneSetups;
};

} // namespace engine
