/*
 * Runs queued commands in order: RunNextCommand takes the front one and executes it, and
 * OnChildCompleted either asks for the next or drops the rest and fails the sequence.
 */
#include "framework/commands/SequenceCommand.h"

#include "engine/log/Log.h"

namespace framework {

void SequenceCommand::Add(std::shared_ptr<ICommand> command) {
    if (!command) {
        engine::Log::Error("SequenceCommand: Add: the command is null");
        return;
    }
    _commands.push_back(std::move(command));
}

void SequenceCommand::RunNextCommand() {
    if (m_running) {
        m_advance = true;
        return;
    }
    if (!CheckShared("SequenceCommand: Execute")) {
        return;
    }
    // A listener of OnCompleted may let go of the sequence; this reference keeps its members valid
    // until the loop ends.
    const auto keepAlive = shared_from_this();
    m_running = true;
    // Two children that complete at once take three passes: the third finds the queue empty and
    // completes the sequence.
    do {
        m_advance = false;
        if (_commands.empty()) {
            m_current.reset();
            m_running = false;
            OnCompleted(true);
            return;
        }
        m_current = std::move(_commands.front());
        _commands.pop_front();
        AttachChild(*m_current, static_cast<ChildHandler>(&SequenceCommand::OnChildCompleted));
        // A failure resets m_current inside the child's own Execute; this copy keeps the child
        // alive until that call returns.
        const auto child = m_current;
        child->Execute();
    } while (m_advance);
    m_running = false;
}

void SequenceCommand::OnChildCompleted(ICommand& command, bool success) {
    if (success) {
        RunNextCommand();
        return;
    }
    engine::Log::Error("Error on execute command " + command.ToString() + ". Sequence command failed.");
    _commands.clear();
    m_current.reset();
    OnCompleted(false);
}

} // namespace framework
