/*
 * Runs a callback-style action as a command, dropping an answer that arrives after the command is
 * gone.
 */
#include "framework/commands/ActionCommand.h"

namespace framework {

void ActionCommand::Execute() {
    if (!m_action || !CheckShared("ActionCommand: Execute")) {
        return;
    }
    std::weak_ptr<AbstractCommand> weakSelf = weak_from_this();
    m_action([weakSelf](bool success) {
        if (auto self = weakSelf.lock()) {
            // OnCompleted is protected, so it must be reached through ActionCommand, not the base
            // pointer.
            static_cast<ActionCommand&>(*self).OnCompleted(success);
        }
    });
}

} // namespace framework
