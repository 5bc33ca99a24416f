#pragma once

#include "engine/debug/DebugOptionContainer.h"

#include <memory>

namespace engine {
class DebugConsole;
}

namespace framework {

/// Base of the debug-console groups of feature modules, whose entries go under "Modules".
class ModuleDebugShow : public engine::DebugOptionContainer,
                        public std::enable_shared_from_this<ModuleDebugShow> {
public:
    static constexpr const char* DebugCategory = "Modules";

    /// Called once the group has been injected: lists it in the console. The group must be owned by a
    /// std::shared_ptr (the container keeps it).
    void Init(engine::DebugConsole& console);
};

} // namespace framework
