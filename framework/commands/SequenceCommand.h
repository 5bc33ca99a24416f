#pragma once

#include "engine/di/PlaceholderFactory.h"
#include "framework/commands/MacroCommand.h"

#include <deque>
#include <memory>

namespace framework {

/// Runs its commands one after another and stops at the first that fails. Children that complete
/// inside their own Execute are run from a loop, so any number of them keeps the stack flat.
class SequenceCommand : public MacroCommand {
public:
    class Factory : public engine::PlaceholderFactory<SequenceCommand> {};

    /// Puts the command at the end of the queue.
    void Add(std::shared_ptr<ICommand> command) override;
    void Execute() override { RunNextCommand(); }

private:
    void RunNextCommand();
    void OnChildCompleted(ICommand& command, bool success);

    std::deque<std::shared_ptr<ICommand>> _commands;
    /// The child that runs now, held until it completes.
    std::shared_ptr<ICommand> m_current;
    /// RunNextCommand's loop is on the stack: a child completing now only asks it to go on.
    bool m_running = false;
    bool m_advance = false;
};

} // namespace framework
