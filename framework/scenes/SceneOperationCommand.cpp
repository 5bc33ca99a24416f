/*
 * Runs the stored starter; the command completes at once as a failure when no operation results,
 * otherwise from the operation's Completed event.
 */
#include "framework/scenes/SceneOperationCommand.h"

#include "engine/log/Log.h"

namespace framework {

void SceneOperationCommand::Execute() {
    m_operation = m_start ? m_start() : nullptr;
    if (!m_operation) {
        engine::Log::Error("SceneOperationCommand: Execute: no scene operation was started");
        OnCompleted(false);
        return;
    }
    // A strong capture would make a cycle, since the command holds the operation.
    std::weak_ptr<AbstractCommand> weakSelf = weak_from_this();
    m_operation->Completed.Add([weakSelf](engine::SceneOperation& operation) {
        if (auto self = weakSelf.lock()) {
            static_cast<SceneOperationCommand&>(*self).OnCompleted(operation.Succeeded());
        }
    });
}

} // namespace framework
