#pragma once

#include "framework/commands/AbstractCommand.h"

#include <functional>
#include <memory>

namespace framework {

/// A command made of other commands; filled with Add, then executed once.
class MacroCommand : public AbstractCommand {
public:
    virtual void Add(std::shared_ptr<ICommand> command) = 0;

protected:
    using ChildHandler = void (MacroCommand::*)(ICommand& command, bool success);
    /// Runs the handler on this macro command once, when the child completes; the handler is detached
    /// first and is skipped when this macro command is gone by then.
    void AttachChild(ICommand& child, ChildHandler handler);
};

} // namespace framework
