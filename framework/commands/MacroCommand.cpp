/*
 * Links a child's completion to its parent without the child keeping the parent alive.
 */
#include "framework/commands/MacroCommand.h"

namespace framework {

void MacroCommand::AttachChild(ICommand& child, ChildHandler handler) {
    // The id exists only after Add returns, so the lambda reads it through this shared box.
    auto handlerId = std::make_shared<engine::EventHandlerId>(0);
    std::weak_ptr<AbstractCommand> weakSelf = weak_from_this();
    *handlerId = child.Completed.Add([weakSelf, handlerId, handler](ICommand& command, bool success) {
        command.Completed.Remove(*handlerId);
        if (auto self = std::static_pointer_cast<MacroCommand>(weakSelf.lock())) {
            ((*self).*handler)(command, success);
        }
    });
}

} // namespace framework
