#pragma once

#include "engine/debug/DebugOptionContainer.h"

#include <memory>

namespace engine {
class DiContainer;
}

namespace framework {

/// The framework's own debug-console group: a crash test under "Tools".
class DebugTools : public engine::DebugOptionContainer {
public:
    static constexpr const char* Category = "Tools";

    DebugTools();

    /// Runs once after the first scene has loaded: makes the group, keeps it in the container and adds it
    /// to the container's debug console (which lists nothing unless the game runs with --debug).
    static std::shared_ptr<DebugTools> AfterSceneLoad(engine::DiContainer& container);

    /// Starts a CrashReportTester on a new object.
    static void TestCrash();
};

} // namespace framework
