/*
 * Builds the framework's debug group, fills its dependencies, and publishes the one shared object
 * in both the container and the console. Its button spawns an object whose component throws on
 * purpose.
 */
#include "framework/debug/DebugTools.h"

#include "engine/core/GameObject.h"
#include "engine/debug/DebugConsole.h"
#include "engine/di/DiContainer.h"
#include "framework/debug/CrashReportTester.h"

namespace framework {

DebugTools::DebugTools() {
    AddButton(Category, "TestCrash", &DebugTools::TestCrash);
}

std::shared_ptr<DebugTools> DebugTools::AfterSceneLoad(engine::DiContainer& container) {
    auto tools = std::make_shared<DebugTools>();
    container.Inject(*tools);
    container.Bind<DebugTools>().FromInstance(tools);
    if (auto console = container.TryResolve<engine::DebugConsole>()) {
        console->AddContainer(tools);
    } else {
        engine::Log::Warning(
            "DebugTools: AfterSceneLoad: no debug console is bound; the tools are not listed");
    }
    return tools;
}

// The new component's countdown starts at zero, so its first Update throws. When no object can be
// created, the press does nothing.
void DebugTools::TestCrash() {
    if (engine::GameObject* object = engine::GameObject::Create("CrashReportTester")) {
        object->AddComponent<CrashReportTester>();
    }
}

} // namespace framework
