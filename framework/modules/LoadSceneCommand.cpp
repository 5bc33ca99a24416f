/*
 * Waits on the scene loader's shared events until one names this command's scene, then stops
 * listening to both before it completes.
 */
#include "framework/modules/LoadSceneCommand.h"

#include "engine/log/Log.h"

namespace framework {

LoadSceneCommand::~LoadSceneCommand() {
    StopListening();
}

void LoadSceneCommand::Execute() {
    if (!CheckShared("LoadSceneCommand::Execute")) {
        return;
    }
    // Both handlers own the command, so it stays alive while it waits. They are added before
    // LoadScene so that a result raised during that call is not missed.
    std::shared_ptr<AbstractCommand> self = shared_from_this();
    m_loadedHandler = _sceneLoader->SceneLoaded().Add([this, self](const std::string& sceneName) {
        // A zero id means this command has stopped listening, so a late call cannot complete it
        // twice.
        if (sceneName != m_sceneSettings.m_name || m_loadedHandler == 0) {
            return;
        }
        StopListening();
        OnCompleted(true);
    });
    m_failedHandler = _sceneLoader->SceneLoadFailed().Add(
        [this, self](const std::string& sceneName, const std::string& reason) {
            if (sceneName != m_sceneSettings.m_name || m_failedHandler == 0) {
                return;
            }
            StopListening();
            engine::Log::Error("LoadSceneCommand: the scene '" + sceneName + "' did not load: " + reason);
            OnCompleted(false);
        });
    _sceneLoader->LoadScene(m_sceneSettings.m_name, m_sceneSettings.m_mode, ExtraBindingsFunc());
}

// Clearing each id makes repeated calls harmless, including the destructor's call after completion
// or without any Execute.
void LoadSceneCommand::StopListening() {
    if (m_loadedHandler != 0) {
        _sceneLoader->SceneLoaded().Remove(m_loadedHandler);
        m_loadedHandler = 0;
    }
    if (m_failedHandler != 0) {
        _sceneLoader->SceneLoadFailed().Remove(m_failedHandler);
        m_failedHandler = 0;
    }
}

} // namespace framework
