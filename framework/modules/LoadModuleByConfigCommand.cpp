/*
 * Turns one module config into a sequence of load commands, either a single template load or one
 * load per scene, and finishes with that sequence's result.
 */
#include "framework/modules/LoadModuleByConfigCommand.h"

#include "engine/log/Log.h"

namespace framework {

void LoadModuleByConfigCommand::Execute() {
    if (!CheckShared("LoadModuleByConfigCommand::Execute")) {
        return;
    }
    if (_onStart && !_config->LoadOnStart()) {
        OnCompleted(true);
        return;
    }
    m_sequence = m_macroCommandsFactory->Create(MacroCommandType::Sequence);
    if (m_sequence == nullptr) {
        engine::Log::Error("LoadModuleByConfigCommand: no sequence command for " + _config->Name());
        OnCompleted(false);
        return;
    }
    if (_config->IsAssetRefValid()) {
        m_sequence->Add(m_templateFactory->Create(_config->ModuleRef()));
    } else {
        for (const SceneLoadingSettings& scene : _config->Scenes()) {
            m_sequence->Add(m_sceneFactory->Create(scene));
        }
    }
    // The sequence is a member and holds this handler, so capturing a strong pointer would make a
    // cycle that keeps both alive. The handler's id sits in shared storage because Add returns it
    // only after the lambda is built.
    std::weak_ptr<AbstractCommand> weakSelf = weak_from_this();
    auto handler = std::make_shared<engine::EventHandlerId>(0);
    *handler = m_sequence->Completed.Add([this, weakSelf, handler](ICommand&, bool success) {
        if (weakSelf.expired()) {
            return;
        }
        m_sequence->Completed.Remove(*handler);
        OnCompleted(success);
    });
    m_sequence->Execute();
}

} // namespace framework
