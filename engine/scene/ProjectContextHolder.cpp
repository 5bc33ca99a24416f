/*
 * Installs the application-wide context on a "ProjectContext" object and drives the installation
 * of scene contexts. EnsureInstalled makes the object from the template or, failing that, an empty
 * one, and InstallOn binds the context to it while its components have yet to awake. WatchScenes
 * subscribes to a scene manager, so each scene's first SceneContext is installed when the scene's
 * objects are created. Setups for a scene wait in a map keyed by scene handle until
 * TakeSceneSetups removes them.
 */
#include "engine/scene/ProjectContextHolder.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/ProjectContext.h"
#include "engine/scene/ContainerInjection.h"
#include "engine/scene/InstallerBehaviour.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateInjection.h"

namespace engine {

ProjectContextHolder::ProjectContextHolder() : m_context(std::make_unique<ProjectContext>()) {}

ProjectContextHolder::~ProjectContextHolder() = default;

DiContainer& ProjectContextHolder::Container() const {
    return m_context->Container();
}

const std::shared_ptr<DiContainer>& ProjectContextHolder::ContainerPtr() const {
    return m_context->ContainerPtr();
}

bool ProjectContextHolder::IsInstalled() const {
    return m_context->IsInstalled();
}

void ProjectContextHolder::EnsureInstalled() {
    if (m_context->IsInstalled()) {
        return;
    }
    if (m_objectTemplate != nullptr) {
        // Shared by both callbacks: the first collects every new component, and the second passes
        // the finished list to InstallOn before the instance awakes.
        auto made = std::make_shared<std::vector<Handle<Component>>>();
        InstantiateSettings settings;
        settings.onComponentCreated = [made](Component& component) { made->emplace_back(&component); };
        settings.beforeAwake = [this, made](GameObject& root) { InstallOn(root, *made); };
        // A null result means the build failed before beforeAwake ran, so nothing is installed yet
        // and the empty object below takes over.
        if (m_objectTemplate->Instantiate(settings) != nullptr) {
            return;
        }
    }
    // Kept inactive while installing, so template instances made now awake only once injected.
    GameObject* object = GameObject::Create("ProjectContext");
    // With no object to live under, the context is still installed, but without a home for its
    // template instances.
    if (object == nullptr) {
        m_context->Install();
        return;
    }
    object->SetActive(false);
    InstallOn(*object, {});
    // Installing runs installer code, which may have destroyed the object.
    if (!object->IsDestroyed()) {
        object->SetActive(true);
    }
}

// The steps before Install are its preconditions: the home for templates is set, the object's
// installers are added and its components are queued for injection. The installer list is cleared
// afterwards because it holds plain pointers to components that may be destroyed later.
void ProjectContextHolder::InstallOn(GameObject& object, const std::vector<Handle<Component>>& components) {
    object.SetName("ProjectContext");
    GameObject::DontDestroyOnLoad(object);
    m_object = &object;
    UseTemplatesUnder(*m_context, object.GetTransform());
    for (InstallerBehaviour* installer : object.GetComponents<InstallerBehaviour>()) {
        AddComponentInstaller(*m_context, *installer);
    }
    QueueForInject(m_context->Container(), components);
    m_context->Install();
    m_context->ComponentInstallers().clear();
}

void ProjectContextHolder::WatchScenes(SceneManager& scenes) {
    if (m_watched == &scenes) {
        return;
    }
    m_watched = &scenes;
    // The capture is weak on purpose: a shared pointer would keep m_lifetime alive, and the check
    // could then not tell that the holder is gone.
    scenes.sceneObjectsCreated.Add([this, alive = std::weak_ptr<int>(m_lifetime)](Scene scene) {
        if (!alive.expired()) {
            InstallSceneContext(scene);
        }
    });
}

// Contexts are gathered root by root, so "first" follows the order of the scene's roots.
void ProjectContextHolder::InstallSceneContext(const Scene& scene) {
    std::vector<SceneContext*> contexts;
    for (GameObject* root : scene.GetRootGameObjects()) {
        for (SceneContext* context : root->GetComponentsInChildren<SceneContext>(true)) {
            contexts.push_back(context);
        }
    }
    if (contexts.size() > 1) {
        Log::Error("ProjectContextHolder: the scene '" + scene.Name() + "' has " +
                   std::to_string(contexts.size()) + " scene contexts; only the first, on '" +
                   contexts.front()->Name() + "', installs");
    }
    if (!contexts.empty()) {
        // Taking the setups also removes them from the map, so nothing stays queued for a scene
        // without a context.
        contexts.front()->Install(scene);
    } else if (!TakeSceneSetups(scene).empty()) {
        Log::Warning("ProjectContextHolder: the scene '" + scene.Name() +
                     "' has no scene context; the setup its loader gave is dropped");
    }
}

void ProjectContextHolder::AddSceneSetup(const Scene& scene, SceneSetup setup) {
    if (!scene.IsValid() || !setup) {
        Log::Error("ProjectContextHolder::AddSceneSetup: " +
                   std::string(!scene.IsValid() ? "the scene is not valid" : "no setup"));
        return;
    }
    // Setups for one scene keep the order in which they were added.
    m_sceneSetups[scene.Handle()].push_back(std::move(setup));
}

std::vector<ProjectContextHolder::SceneSetup> ProjectContextHolder::TakeSceneSetups(const Scene& scene) {
    const auto it = m_sceneSetups.find(scene.Handle());
    if (it == m_sceneSetups.end()) {
        return {};
    }
    // Moved out before erase destroys the stored vector. A second call for the same scene finds no
    // entry and returns an empty list.
    std::vector<SceneSetup> setups = std::move(it->second);
    m_sceneSetups.erase(it);
    return setups;
}

// This and the next two methods forward to the kernel without asking whether the context is
// installed.
void ProjectContextHolder::FixedUpdate(const Time& time) {
    m_context->Container().Kernel().FixedUpdate(time);
}

void ProjectContextHolder::Update(const Time& time) {
    m_context->Container().Kernel().Update(time);
}

void ProjectContextHolder::LateUpdate(const Time& time) {
    m_context->Container().Kernel().LateUpdate(time);
}

} // namespace engine
