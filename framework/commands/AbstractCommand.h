#pragma once

#include "framework/commands/ICommand.h"

#include <memory>
#include <string_view>

namespace framework {

/// Base of every command. Commands are shared objects (factories make them with std::make_shared), so
/// callbacks that may outlive one hold it weakly.
class AbstractCommand : public ICommand, public std::enable_shared_from_this<AbstractCommand> {
public:
    /// True once the command has ended, whether it succeeded or failed.
    bool IsCompleted() const { return m_isCompleted; }
    void SetIsCompleted(bool completed) { m_isCompleted = completed; }
    /// Lets routines await a command: co_await engine::WaitUntilDone(command).
    bool IsDone() const { return m_isCompleted; }

protected:
    /// Marks the command completed and raises Completed; every call raises it again.
    void OnCompleted(bool success);
    /// False (and an error naming the place) when the command is not owned by a std::shared_ptr, since
    /// its completion could then not be tracked safely.
    bool CheckShared(std::string_view place) const;

private:
    bool m_isCompleted = false;
};

} // namespace framework
