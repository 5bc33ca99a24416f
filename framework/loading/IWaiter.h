#pragma once

#include "framework/bootstrap/IOrder.h"
#include "framework/commands/AbstractCommand.h"

#include <memory>

namespace framework {

/// A start-up gate: its command runs before the app's sub-loaders, in ascending Order.
class IWaiter : public IOrder {
public:
    /// The command that performs the gate, or none.
    virtual std::shared_ptr<AbstractCommand> GetWaiter() = 0;
};

} // namespace framework
