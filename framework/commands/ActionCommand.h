#pragma once

#include "engine/di/PlaceholderFactory.h"
#include "framework/commands/AbstractCommand.h"

#include <functional>

namespace framework {

/// Turns an operation that takes a completion callback into a command: it completes (each time) the
/// action calls the callback, with the flag it passes.
class ActionCommand : public AbstractCommand {
public:
    using CompletionCallback = std::function<void(bool success)>;
    using Action = std::function<void(CompletionCallback)>;
    class Factory : public engine::PlaceholderFactory<ActionCommand, Action> {};

    explicit ActionCommand(Action action) : m_action(std::move(action)) {}

    /// Calls the action once; without an action nothing happens and the command never completes.
    void Execute() override;

private:
    Action m_action;
};

} // namespace framework
