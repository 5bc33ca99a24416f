#pragma once

namespace engine {
class DiContainer;
}

namespace framework {

/// Binds what decides whether debug tools are reachable.
class DebugInstaller {
public:
    /// DebugSwitches from the --debug flag and, unless one is bound, an engine::DebugConsole enabled only
    /// with that flag.
    static void Install(engine::DiContainer& container, bool debugFlag);
};

} // namespace framework
