#pragma once

#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Handle.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/scene/IScenePreload.h"
#include "engine/scene/InstallerBehaviour.h"
#include "engine/scene/ObjectContext.h"

namespace engine {

class Scene;

/// The context of one scene, placed on a scene object ("SceneContext" in scene files). When the scene's
/// objects exist and none has awoken, it makes the scene's container (a child of the application-wide
/// one, installed first when needed), binds itself, applies the scene loader's setup, installs plain,
/// asset, component and template installers in that order, injects every IInjectable component under
/// the scene's roots (inactive ones too), makes non-lazy bindings and starts its kernel on the loop.
/// Unloading the scene disposes all of it. The engine's ProjectContextHolder starts it; making one
/// (a scene file being read does) sets the holder watching the engine's scene loads.
///   {"type": "SceneContext", "fields": {"m_installers": [{"$ref": "installer"}],
///    "m_assetInstallers": ["Configs/Game"], "m_templateInstallers": ["Templates/AudioInstaller"]}}
/// Asset and template installers are loaded before the scene is built (the scene manager preloads them
/// through its asset database); one that is not loaded by then is reported and skipped.
class SceneContext : public ObjectContext, public IScenePreload {
public:
    SceneContext();
    ~SceneContext() override;

    /// Installs for the scene now; a scene load does this when its objects are created.
    void Install(const Scene& scene);
    /// The keys of the asset and template installers.
    void CollectPreloads(std::vector<std::string>& keys) const override;

    const std::vector<Handle<InstallerBehaviour>>& Installers() const { return m_installers; }
    const std::vector<AssetReference>& AssetInstallers() const { return m_assetInstallers; }
    const std::vector<AssetReference>& TemplateInstallers() const { return m_templateInstallers; }

protected:
    void OnDestroy() override;

private:
    static const FieldRegistration<SceneContext> s_fields;

    void ReleaseAssets();

    /// Component installers on scene objects, installed in list order.
    std::vector<Handle<InstallerBehaviour>> m_installers;
    /// Configuration assets that are installers.
    std::vector<AssetReference> m_assetInstallers;
    /// Templates whose roots carry component installers; instances go under this object.
    std::vector<AssetReference> m_templateInstallers;
};

} // namespace engine
