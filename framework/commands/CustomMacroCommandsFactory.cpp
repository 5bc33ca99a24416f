/*
 * Picks the injected factory that matches the requested kind and returns its new, still empty
 * macro command.
 */
#include "framework/commands/CustomMacroCommandsFactory.h"

#include "engine/log/Log.h"

#include <string>

namespace framework {

std::shared_ptr<MacroCommand> CustomMacroCommandsFactory::Create(MacroCommandType type) {
    switch (type) {
    case MacroCommandType::Sequence:
        return m_sequenceFactory->Create();
    case MacroCommandType::Parallel:
        return m_parallelFactory->Create();
    }
    // Reached only by a value outside the enum, such as a cast 2.
    engine::Log::Warning("CustomMacroCommandsFactory: Create: unknown macro command type " +
                         std::to_string(static_cast<int>(type)));
    return nullptr;
}

} // namespace framework
