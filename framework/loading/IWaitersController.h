#pragma once

#include "framework/commands/AbstractCommand.h"

#include <memory>

namespace framework {

/// Gives the one command that runs every start-up gate.
class IWaitersController {
public:
    virtual ~IWaitersController() = default;
    virtual std::shared_ptr<AbstractCommand> GetWaitersLoader() = 0;
};

} // namespace framework
