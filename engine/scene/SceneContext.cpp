/*
 * Builds the dependency container of one scene and fills it from the installers the component
 * lists. CollectPreloads names the assets while only the scene description exists, Install picks
 * them up once they are loaded, and Dispose with ReleaseAssets takes everything down. Install
 * expects those loads to be finished: it does not wait, and an installer that is not ready is left
 * out while the rest still go in.
 */
#include "engine/scene/SceneContext.h"

#include "engine/core/Engine.h"
#include "engine/di/Context.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/ContainerInjection.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/ProjectContextHolder.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

const auto sceneContextType = TypeRegistration<SceneContext>("SceneContext")
                                  .FullName("Engine.SceneContext")
                                  .Base<ObjectContext>()
                                  .Interface<IScenePreload>();

/// The referenced asset when it is loaded already, holding it through the reference; else null, logged.
template <typename T>
std::shared_ptr<T> LoadedNow(AssetReference& reference, const std::string& place, const char* kind) {
    if (!reference.RuntimeKeyIsValid()) {
        Log::Error(place + ": " + kind + " '" + reference.RuntimeKey() + "' is not an asset address or id");
        return nullptr;
    }
    const AssetOperationHandle handle = reference.LoadAssetAsync(TypeRegistry::Instance().Find<T>());
    if (!handle.IsDone()) {
        if (handle.IsValid()) {
            Log::Error(place + ": " + kind + " '" + reference.RuntimeKey() +
                       "' is not loaded yet; it must be loaded before the scene is");
        }
        // Gives back the load that was just requested, so a skipped installer leaves no asset held
        // by its reference.
        reference.ReleaseAsset();
        return nullptr;
    }
    std::shared_ptr<T> asset = reference.Asset().template As<T>();
    if (asset == nullptr) {
        // Only the type is wrong here, so the reference keeps its asset until ReleaseAssets runs.
        Log::Error(place + ": " + kind + " '" + reference.RuntimeKey() + "' did not load as a " +
                   TypeName<T>() +
                   (handle.OperationException().empty() ? "" : ": " + handle.OperationException()));
    }
    return asset;
}

} // namespace

const FieldRegistration<SceneContext> SceneContext::s_fields =
    FieldRegistration<SceneContext>()
        .Field("m_installers", &SceneContext::m_installers)
        .Field("m_assetInstallers", &SceneContext::m_assetInstallers)
        .Field("m_templateInstallers", &SceneContext::m_templateInstallers);

// Without a running engine or an installed scene manager this does nothing, so a context can also
// be constructed outside an engine.
SceneContext::SceneContext() {
    Engine* engine = Engine::Current();
    SceneManager* scenes = engine != nullptr ? SceneManager::Of(*engine) : nullptr;
    if (scenes != nullptr) {
        engine->System<ProjectContextHolder>().WatchScenes(*scenes);
    }
}

// Covers components destroyed without OnDestroy. After an OnDestroy both steps run a second time,
// so they must stay harmless when repeated.
SceneContext::~SceneContext() {
    Dispose();
    ReleaseAssets();
}

void SceneContext::Install(const Scene& scene) {
    const std::string place = "SceneContext of '" + scene.Name() + "'";
    Engine* engine = Engine::Current();
    if (IsInstalled() || engine == nullptr) {
        Log::Error(place + ": " + (engine == nullptr ? "no engine is running" : "already installed"));
        return;
    }
    ProjectContextHolder& project = engine->System<ProjectContextHolder>();
    // Has to come before ContainerPtr is read below, because that container becomes the parent of
    // the scene's own.
    project.EnsureInstalled();
    auto context = std::make_unique<Context>(scene.Name(), project.ContainerPtr());
    DiContainer& container = context->Container();
    // Not owned: the scene owns this component, and the container goes when the component does.
    container.Bind<SceneContext>().FromInstance(
        std::shared_ptr<SceneContext>(std::shared_ptr<SceneContext>(), this));
    for (const ProjectContextHolder::SceneSetup& setup : project.TakeSceneSetups(scene)) {
        setup(*context);
    }
    for (std::size_t i = 0; i < m_installers.size(); ++i) {
        // An installer handle that no longer resolves is logged with its position in the list, and
        // the loop carries on with the next.
        if (InstallerBehaviour* installer = m_installers[i].Get()) {
            AddComponentInstaller(*context, *installer);
        } else {
            Log::Error(place + ": component installer " + std::to_string(i) + " is missing");
        }
    }
    for (AssetReference& reference : m_assetInstallers) {
        if (auto installer = LoadedNow<AssetInstaller>(reference, place, "the asset installer")) {
            context->AssetInstallers().push_back(std::move(installer));
        }
    }
    for (AssetReference& reference : m_templateInstallers) {
        if (auto installerTemplate = LoadedNow<ObjectTemplate>(reference, place, "the template installer")) {
            context->TemplateInstallers().push_back(std::move(installerTemplate));
        }
    }
    // The scene lists its roots only when its record is marked loaded, which SceneManager::Build
    // does before raising sceneObjectsCreated.
    for (GameObject* root : scene.GetRootGameObjects()) {
        InjectGameObject(container, *root);
    }
    Run(std::move(context));
}

// Runs on the prototype in a scene description, before any scene object exists, so it may use only
// the deserialized fields. A key in both lists is added twice. Invalid keys are left out silently
// here and reported by LoadedNow during Install.
void SceneContext::CollectPreloads(std::vector<std::string>& keys) const {
    for (const std::vector<AssetReference>* references : {&m_assetInstallers, &m_templateInstallers}) {
        for (const AssetReference& reference : *references) {
            if (reference.RuntimeKeyIsValid()) {
                keys.push_back(reference.RuntimeKey());
            }
        }
    }
}

void SceneContext::OnDestroy() {
    // The context holds installers that came from these assets, so it is disposed before the
    // references let go of them.
    Dispose();
    ReleaseAssets();
}

void SceneContext::ReleaseAssets() {
    for (AssetReference& reference : m_assetInstallers) {
        reference.ReleaseAsset();
    }
    for (AssetReference& reference : m_templateInstallers) {
        reference.ReleaseAsset();
    }
}

} // namespace engine
