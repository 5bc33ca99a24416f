#pragma once

#include "framework/commands/AbstractCommand.h"

namespace framework {

/// A command that starts at the end of the frame after the one it is executed in, so callers can chain
/// onto it first.
class Operation : public AbstractCommand {
public:
    void Execute() override;

protected:
    virtual void Start() = 0;
    bool IsStarted() const { return m_started; }

private:
    bool m_started = false;
};

} // namespace framework
