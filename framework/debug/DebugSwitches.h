#pragma once

namespace framework {

/// Whether debug-only switches (skipping rewarded videos, crash tests) may be used: in debug builds, or
/// when the game was started with --debug. Release players never reach them.
class DebugSwitches {
public:
#ifdef NDEBUG
    static constexpr bool IsDebugBuild = false;
#else
    static constexpr bool IsDebugBuild = true;
#endif

    explicit DebugSwitches(bool debugFlag, bool debugBuild = IsDebugBuild)
        : m_allowed(debugFlag || debugBuild) {}

    bool Allowed() const {
        return m_allowed;
    }

private:
    bool m_allowed;
};

} // namespace framework
