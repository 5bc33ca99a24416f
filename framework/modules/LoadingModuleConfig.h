#pragma once

#include "engine/assets/ConfigAsset.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IInjectable.h"
#include "framework/bootstrap/ScriptableModuleInstaller.h"
#include "framework/modules/BaseModule.h"
#include "framework/modules/ModuleShowValidator.h"
#include "framework/modules/SceneLoadingSettings.h"
#include "framework/modules/TemplateModuleInstaller.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace framework {

/// How one module is loaded and shown: its name (the module class's simple name), a template or scenes,
/// when it loads and whether it unloads on hide, its config assets, its installer and a show validator.
class LoadingModuleConfig : public engine::ConfigAsset, public engine::IInjectable {
public:
    /// Load mode flags.
    enum class Mode : std::int32_t {
        LoadOnStart = 2,
        UnloadOnHide = 4,
        All = 6,
    };

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    Mode LoadMode() const { return m_loadMode; }
    void SetLoadMode(Mode mode) { m_loadMode = mode; }
    const std::vector<SceneLoadingSettings>& Scenes() const { return m_scenes; }
    std::vector<SceneLoadingSettings>& Scenes() { return m_scenes; }
    ModuleAssetReference& ModuleRef() { return m_moduleRef; }
    void SetModuleRef(ModuleAssetReference moduleRef) { m_moduleRef = std::move(moduleRef); }
    void SetValidator(std::shared_ptr<ModuleShowValidator> validator) { m_validator = std::move(validator); }
    void SetInstaller(std::shared_ptr<ScriptableModuleInstaller> installer) {
        m_installer = std::move(installer);
    }
    std::vector<std::shared_ptr<engine::ConfigAsset>>& Configs() { return m_configs; }

    bool HasMode(Mode mode) const {
        return (static_cast<std::int32_t>(m_loadMode) & static_cast<std::int32_t>(mode)) != 0;
    }
    bool LoadOnStart() const { return HasMode(Mode::LoadOnStart); }
    bool IsAssetRefValid() const { return m_moduleRef.RuntimeKeyIsValid(); }

    /// True without a validator, else the validator's answer.
    bool IsCanShow(const BaseModule::ArgsPtr& args) const;
    /// Binds the config assets under their interfaces and types, queued for injection.
    void InstallConfigs(engine::DiContainer& container);
    /// Runs the module's installer when there is one.
    void InstallBindings(engine::DiContainer& container);
    /// Queues the validator for injection.
    void InjectDependencies(engine::DiContainer& container) override;

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

private:
    std::shared_ptr<ModuleShowValidator> m_validator;
    std::shared_ptr<ScriptableModuleInstaller> m_installer;
    std::vector<std::shared_ptr<engine::ConfigAsset>> m_configs;
    std::string m_name = "ModuleName";
    Mode m_loadMode = Mode::UnloadOnHide;
    std::vector<SceneLoadingSettings> m_scenes;
    ModuleAssetReference m_moduleRef;
};

} // namespace framework
