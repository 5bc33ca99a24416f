#include "framework/commands/ParallelCommand.h"

#include "engine/log/Log.h"

#include <utility>

namespace framework {

void ParallelCommand::Add(std::shared_ptr<ICommand> command) {
    if (!command) {
        engine::Log::Error("ParallelCommand: Add: the command is null");
        return;
    }
    commands.push_back(std::move(command));
}

void ParallelCommand::Execute() {
    if (commands.empty()) {
        OnCompleted(true);
        return;
    }
    if (!CheckShared("ParallelCommand: Execute")) {
        return;
    }
    const auto keepAlive = shared_from_this();
    // Every child is counted before any starts, so one that completes at once cannot end the rest.
    for (const auto& command : commands) {
        m_running.emplace(command.get(), command);
    }
    const auto started = std::exchange(commands, {});
    for (const auto& command : started) {
        AttachChild(*command, static_cast<ChildHandler>(&ParallelCommand::OnChildCompleted));
        command->Execute();
    }
}

void ParallelCommand::OnChildCompleted(ICommand& command, bool success) {
    if (!success) {
        engine::Log::Error("Error on execute command " + command.ToString() + ". Parallel command failed.");
        if (!m_failed) {
            m_failed = true;
            OnCompleted(false);
        }
        return;
    }
    const auto it = m_running.find(&command);
    if (it == m_running.end()) {
        return;
    }
    // Held until the handler ends: the child may be inside its own completion.
    const auto finished = std::move(it->second);
    m_running.erase(it);
    if (m_running.empty() && !m_failed) {
        OnCompleted(true);
    }
}

} // namespace framework
