/*
 * Reads a module's load settings from JSON and applies them to containers. Read reports bad fields
 * through the context and carries on with what it has, so one faulty entry does not stop the rest.
 * InstallConfigs and InstallBindings fill a container with the module's assets and bindings, while
 * InjectDependencies only queues the validator.
 */
#include "framework/modules/LoadingModuleConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

namespace framework {
namespace {

const auto regLoadingModuleConfig = engine::TypeRegistration<LoadingModuleConfig>("LoadingModuleConfig")
                                        .Base<engine::ConfigAsset>()
                                        .Interface<engine::IInjectable>();
const auto regValidator =
    engine::TypeRegistration<ModuleShowValidator>("ModuleShowValidator").Base<engine::ConfigAsset>();
const auto regInstaller = engine::TypeRegistration<ScriptableModuleInstaller>("ScriptableModuleInstaller")
                              .Base<engine::ConfigAsset>();

} // namespace

bool LoadingModuleConfig::IsCanShow(const BaseModule::ArgsPtr& args) const {
    return m_validator == nullptr || m_validator->CanShow(args);
}

void LoadingModuleConfig::InstallConfigs(engine::DiContainer& container) {
    for (const auto& config : m_configs) {
        const engine::TypeInfo* type =
            config != nullptr ? engine::TypeRegistry::Instance().Find(typeid(*config)) : nullptr;
        if (type == nullptr) {
            engine::Log::Error("LoadingModuleConfig: InstallConfigs: a config asset of '" + m_name +
                               "' is missing or not registered; it is not bound");
            continue;
        }
        // The pointer handed over shares ownership with the config but holds the most derived
        // object's address, to match the type found through typeid.
        container.BindInterfacesAndSelfToInstance(
            *type, std::shared_ptr<void>(config, const_cast<void*>(dynamic_cast<const void*>(config.get()))));
        if (auto injectable = std::dynamic_pointer_cast<engine::IInjectable>(config)) {
            container.QueueForInject(injectable);
        }
    }
}

void LoadingModuleConfig::InstallBindings(engine::DiContainer& container) {
    if (m_installer != nullptr) {
        m_installer->InstallBindings(container);
    }
}

void LoadingModuleConfig::InjectDependencies(engine::DiContainer& container) {
    // The cast gives null both for a missing validator and for one that takes no injection, so
    // neither is queued.
    if (auto injectable = std::dynamic_pointer_cast<engine::IInjectable>(m_validator)) {
        container.QueueForInject(injectable);
    }
}

void LoadingModuleConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "m_validator", m_validator);
    context.ReadField(fields, "m_installer", m_installer);
    context.ReadField(fields, "m_configs", m_configs);
    context.ReadField(fields, "m_name", m_name);
    // Starts from the current mode, so a config without the field keeps it.
    int mode = static_cast<int>(m_loadMode);
    if (context.ReadField(fields, "m_loadMode", mode)) {
        // Only 0, 2, 4 and 6 pass. For example, 5 leaves bit 1 outside the mask of 6, so it is
        // reported and the earlier mode stays.
        if (mode < 0 || (mode & ~static_cast<int>(Mode::All)) != 0) {
            context.FieldError("m_loadMode",
                               "must be a combination of 2 (load on start) and 4 (unload on hide)");
        } else {
            m_loadMode = static_cast<Mode>(mode);
        }
    }
    const auto scenes = fields.find("m_scenes");
    if (scenes != fields.end() && scenes->is_array()) {
        for (std::size_t i = 0; i < scenes->size(); ++i) {
            const nlohmann::json& scene = (*scenes)[i];
            // The object check must come first, because value() throws on other JSON types. A
            // missing name becomes a null value and fails the text check.
            if (!scene.is_object() || !scene.value("m_name", nlohmann::json()).is_string()) {
                context.FieldError("m_scenes/" + std::to_string(i), "must be an object with a text m_name");
                continue;
            }
            // A missing or non-integer mode counts as 1. Only 0 selects Single, so 1 and 7 both
            // load additively.
            const nlohmann::json sceneModeJson = scene.value("m_mode", nlohmann::json(1));
            const int sceneMode = sceneModeJson.is_number_integer() ? sceneModeJson.get<int>() : 1;
            m_scenes.push_back({sceneMode == 0 ? SceneLoadMode::Single : SceneLoadMode::Additive,
                                scene["m_name"].get<std::string>()});
        }
    }
    context.ReadField(fields, "m_moduleRef", m_moduleRef);
    // A config that names no module or gives it nothing to load from would fail only when shown.
    if (!fields.contains("m_name")) {
        context.FieldError("m_name", "the module's class name is missing; the config is named " + m_name);
    }
    // This has to follow the reading of both scenes and template reference. Scene entries skipped
    // above do not count, so a list of only bad entries is reported here as well.
    if (!IsAssetRefValid() && m_scenes.empty()) {
        context.FieldError("m_moduleRef", "neither a module template nor scenes: the module cannot load");
    }
}

} // namespace framework
