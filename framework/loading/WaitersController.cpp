/*
 * Collects the commands of the injected waiters into one sequence and hands out that same sequence
 * from then on. Injection stores the dependencies and may build the sequence at once; otherwise
 * the first request builds it. Building only assembles the commands; nothing here starts them.
 */
#include "framework/loading/WaitersController.h"

#include "engine/log/Log.h"
#include "framework/bootstrap/OrderExtension.h"

namespace framework {

void WaitersController::Inject(std::shared_ptr<bool> autoStart, std::vector<std::shared_ptr<IWaiter>> waiters,
                               std::shared_ptr<MacroCommandsFactory> macroCommandsFactory) {
    // An unbound flag counts as true, so the sequence is built at injection unless a bound value
    // turns it off.
    m_autoStart = autoStart ? *autoStart : true;
    m_waiters = std::move(waiters);
    m_macroCommandsFactory = std::move(macroCommandsFactory);
    // Has to come last, since building reads the waiters and the factory stored above.
    Init();
}

void WaitersController::Init() {
    if (m_autoStart) {
        GetWaitersLoader();
    }
}

std::shared_ptr<AbstractCommand> WaitersController::GetWaitersLoader() {
    if (m_waitersLoader) {
        engine::Log::Info("Return existing waiter");
        return m_waitersLoader;
    }
    if (!m_macroCommandsFactory) {
        engine::Log::Error("WaitersController: GetWaitersLoader: not injected, no macro command factory");
        // Nothing is kept on this path, so a call after injection can still build the sequence.
        return nullptr;
    }
    auto sequence = m_macroCommandsFactory->Create(MacroCommandType::Sequence);
    OrderExtension::Sort(m_waiters);
    for (const auto& waiter : m_waiters) {
        // A null waiter, or one that gives no command, is left out and the rest keep their order.
        if (auto command = waiter ? waiter->GetWaiter() : nullptr) {
            sequence->Add(std::move(command));
        }
    }
    m_waitersLoader = sequence;
    return m_waitersLoader;
}

} // namespace framework
