#pragma once

#include "engine/di/PlaceholderFactory.h"
#include "framework/commands/MacroCommand.h"
#include "framework/commands/MacroCommandType.h"

namespace framework {

/// The container's factory of macro commands by kind; CustomMacroCommandsFactory makes them.
class MacroCommandsFactory : public engine::PlaceholderFactory<MacroCommand, MacroCommandType> {};

} // namespace framework
