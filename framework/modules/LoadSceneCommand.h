#pragma once

#include "engine/core/Event.h"
#include "engine/di/Dependencies.h"
#include "engine/di/PlaceholderFactory.h"
#include "framework/commands/AbstractCommand.h"
#include "framework/modules/ISceneLoader.h"

#include <memory>

namespace framework {

/// Loads one scene and completes when that scene (not any other) has loaded, or fails when its load did.
class LoadSceneCommand : public AbstractCommand {
public:
    using ConstructorDeps = engine::Deps<engine::Dep<ISceneLoader>>;
    class Factory : public engine::PlaceholderFactory<LoadSceneCommand, SceneLoadingSettings> {};

    LoadSceneCommand(SceneLoadingSettings sceneSettings, std::shared_ptr<ISceneLoader> sceneLoader)
        : m_sceneSettings(std::move(sceneSettings)), _sceneLoader(std::move(sceneLoader)) {}
    ~LoadSceneCommand() override;

    void Execute() override;
    std::string ToString() const override { return "LoadSceneCommand(" + m_sceneSettings.m_name + ")"; }

protected:
    /// What the new scene's container gets while it installs; nothing for a plain scene.
    virtual ISceneLoader::ExtraBindings ExtraBindingsFunc() const { return {}; }

private:
    void StopListening();

    SceneLoadingSettings m_sceneSettings;
    std::shared_ptr<ISceneLoader> _sceneLoader;
    engine::EventHandlerId m_loadedHandler = 0;
    engine::EventHandlerId m_failedHandler = 0;
};

} // namespace framework
