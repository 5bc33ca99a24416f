#pragma once

#include "engine/di/Dependencies.h"
#include "framework/commands/MacroCommandsFactory.h"
#include "framework/loading/IWaiter.h"
#include "framework/loading/IWaitersController.h"

#include <memory>
#include <string_view>
#include <vector>

namespace framework {

/// Runs every bound gate in one sequence sorted by ascending order, built once and kept.
class WaitersController : public IWaitersController {
public:
    /// Id of the boolean that says whether the sequence is built as soon as this is injected.
    static constexpr std::string_view AUTO_START_WAITERS_ID = "AutoStartWaiters";

    using InjectDeps = engine::Deps<engine::OptionalDep<bool, "AutoStartWaiters">, engine::AllOf<IWaiter>,
                                    engine::Dep<MacroCommandsFactory>>;
    void Inject(std::shared_ptr<bool> autoStart, std::vector<std::shared_ptr<IWaiter>> waiters,
                std::shared_ptr<MacroCommandsFactory> macroCommandsFactory);

    /// The same command on every call (logged after the first); an empty sequence without gates.
    std::shared_ptr<AbstractCommand> GetWaitersLoader() override;

    bool AutoStart() const { return m_autoStart; }
    const std::vector<std::shared_ptr<IWaiter>>& Waiters() const { return m_waiters; }

private:
    void Init();

    std::shared_ptr<AbstractCommand> m_waitersLoader;
    bool m_autoStart = true;
    std::vector<std::shared_ptr<IWaiter>> m_waiters;
    std::shared_ptr<MacroCommandsFactory> m_macroCommandsFactory;
};

} // namespace framework
