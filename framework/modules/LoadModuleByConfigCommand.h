#pragma once

#include "engine/di/Dependencies.h"
#include "engine/di/PlaceholderFactory.h"
#include "framework/commands/AbstractCommand.h"
#include "framework/commands/MacroCommandsFactory.h"
#include "framework/modules/LoadModuleSceneCommand.h"
#include "framework/modules/LoadModuleTemplateCommand.h"
#include "framework/modules/LoadingModuleConfig.h"

#include <memory>

namespace framework {

/// Brings one module into memory by its config: its template when the config has a valid one, else its
/// scenes in order. A start-up load of a module that does not load on start does nothing.
class LoadModuleByConfigCommand : public AbstractCommand {
public:
    using ConstructorDeps =
        engine::Deps<engine::Dep<MacroCommandsFactory>, engine::Dep<LoadModuleSceneCommand::Factory>,
                     engine::Dep<LoadModuleTemplateCommand::Factory>>;
    class Factory : public engine::PlaceholderFactory<LoadModuleByConfigCommand,
                                                      std::shared_ptr<LoadingModuleConfig>, bool> {};

    LoadModuleByConfigCommand(std::shared_ptr<LoadingModuleConfig> config, bool onStart,
                              std::shared_ptr<MacroCommandsFactory> macroCommandsFactory,
                              std::shared_ptr<LoadModuleSceneCommand::Factory> sceneFactory,
                              std::shared_ptr<LoadModuleTemplateCommand::Factory> templateFactory)
        : m_macroCommandsFactory(std::move(macroCommandsFactory)), m_sceneFactory(std::move(sceneFactory)),
          m_templateFactory(std::move(templateFactory)), _config(std::move(config)), _onStart(onStart) {}

    void Execute() override;
    std::string ToString() const override { return "LoadModuleByConfigCommand(" + _config->Name() + ")"; }

private:
    std::shared_ptr<MacroCommandsFactory> m_macroCommandsFactory;
    std::shared_ptr<LoadModuleSceneCommand::Factory> m_sceneFactory;
    std::shared_ptr<LoadModuleTemplateCommand::Factory> m_templateFactory;
    std::shared_ptr<LoadingModuleConfig> _config;
    bool _onStart;
    std::shared_ptr<MacroCommand> m_sequence;
};

} // namespace framework
