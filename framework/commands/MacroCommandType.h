#pragma once

#include <cstdint>

namespace framework {

/// Which macro command CustomMacroCommandsFactory makes.
enum class MacroCommandType : std::int32_t {
    Sequence = 0,
    Parallel = 1,
};

} // namespace framework
