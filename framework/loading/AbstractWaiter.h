#pragma once

#include "engine/di/Dependencies.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "framework/commands/ActionCommand.h"
#include "framework/loading/IWaiter.h"

#include <memory>

namespace framework {

/// Base of the start-up gates: the gate's own Execute does its work and calls Complete once; the
/// command reports that result on a later frame, never inside the call that completed it.
/// Gates take their own services as constructor dependencies; this base is given the command factory.
class AbstractWaiter : public IWaiter {
public:
    using InjectDeps = engine::Deps<engine::Dep<ActionCommand::Factory>>;
    void Inject(std::shared_ptr<ActionCommand::Factory> commandFactory) {
        m_commandFactory = std::move(commandFactory);
    }

    /// A new command whose action is this gate's work.
    std::shared_ptr<AbstractCommand> GetWaiter() override;

protected:
    /// The gate's own work.
    virtual void Execute() = 0;
    /// Records the end of the gate's work.
    void Complete(bool result);

private:
    void Execute(ActionCommand::CompletionCallback callback);
    /// Checks at once, then once a frame; reports the result once Complete has been called.
    engine::Routine WaitResult();

    std::shared_ptr<ActionCommand::Factory> m_commandFactory;
    ActionCommand::CompletionCallback m_completedCallback;
    bool m_completed = false;
    bool m_result = false;
    engine::RoutineHandle m_waitResult;
    /// Owns the poll: it never resumes once this gate is gone.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace framework
