#pragma once

#include "engine/core/Event.h"

#include <string>

namespace framework {

/// An asynchronous unit of work: started once with Execute, it reports its end with a success flag
/// through Completed, in the same call or frames later.
class ICommand {
public:
    virtual ~ICommand() = default;

    /// Raised with (this command, success) when the command ends.
    engine::Event<ICommand&, bool> Completed;

    virtual void Execute() = 0;
    /// How logs name the command: its type's full name unless a command says more.
    virtual std::string ToString() const;
};

} // namespace framework
