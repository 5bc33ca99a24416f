/*
 * Checks the debug tools in a container filled by the real installers: what the console lists with
 * and without the debug flag, how the crash tester's exceptions reach the log and analytics, and
 * how a module's button group registers itself. In the container tests the engine is created
 * first, the container is installed and initialised next, and DebugTools::AfterSceneLoad runs
 * before the console is queried.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/debug/DebugConsole.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/time/ManualClock.h"
#include "framework/analytics/AnalyticsInstaller.h"
#include "framework/debug/CrashReportTester.h"
#include "framework/debug/DebugInstaller.h"
#include "framework/debug/DebugSwitches.h"
#include "framework/debug/DebugTools.h"
#include "framework/debug/ModuleDebugShow.h"

#include <gtest/gtest.h>

namespace {

using framework::DebugTools;

// Bindings must all be made before FinishInstall, and the kernel is initialised after it. The flag
// reaches only DebugInstaller; analytics gets the dummy and the proxy in both cases.
std::shared_ptr<engine::DiContainer> Installed(bool debugFlag) {
    auto container = engine::DiContainer::Create("Project");
    framework::DebugInstaller::Install(*container, debugFlag);
    framework::AnalyticsInstaller::InstallDummy(*container);
    framework::AnalyticsInstaller::InstallProxy(*container);
    container->FinishInstall();
    container->Kernel().Initialize();
    return container;
}

TEST(DebugTest, TheToolsAreListedOnlyWhenTheGameRunsWithDebug) {
    engine::Engine engine;
    for (const bool debugFlag : {false, true}) {
        auto container = Installed(debugFlag);
        auto tools = DebugTools::AfterSceneLoad(*container);
        auto console = container->Resolve<engine::DebugConsole>();
        EXPECT_EQ(container->Resolve<DebugTools>(), tools);
        EXPECT_EQ(console->OptionsIn("Tools").size(), debugFlag ? 1u : 0u);
        container->Dispose();
    }
    EXPECT_FALSE(framework::DebugSwitches(false, false).Allowed());
    EXPECT_TRUE(framework::DebugSwitches(true, false).Allowed());
}

TEST(DebugTest, TheCrashTesterThrowsEverySixtyFirstFrameAndTheLoopLogsAndGoesOn) {
    engine::Engine engine{std::make_unique<engine::ManualClock>(0.1f)};
    engine::LogCapture log;
    auto container = Installed(true);
    auto tools = DebugTools::AfterSceneLoad(*container);
    // front() relies on the debug flag being true, since without it the "Tools" list is empty.
    container->Resolve<engine::DebugConsole>()->OptionsIn("Tools").front()->Press();
    ASSERT_NE(engine::GameObject::Find("CrashReportTester"), nullptr);

    engine.Run(61);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, framework::CrashReportTester::Message));
    // The very next frame, the 62nd, already brings the second exception, so the first one did not
    // stop the loop.
    engine.Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 2u);
    std::size_t exceptionEvents = 0;
    for (const engine::LogEntry& entry : log.Entries()) {
        // Each logged exception should also have produced one analytics event, so this count must
        // match the two exceptions above.
        exceptionEvents += entry.message.starts_with("Analytics event: Exception (") ? 1 : 0;
    }
    EXPECT_EQ(exceptionEvents, 2u);
    container->Dispose();
}

/// A feature module's group.
class ShopDebug : public framework::ModuleDebugShow {
public:
    ShopDebug() {
        AddButton(DebugCategory, "ShowShop", [] {});
    }
};

TEST(DebugTest, ModuleGroupsListUnderModulesOnceInitialised) {
    engine::DebugConsole console(true);
    // Init needs the group to be held by a shared_ptr; the stack object further down shows that
    // otherwise an error is logged.
    auto group = std::make_shared<ShopDebug>();
    group->Init(console);
    EXPECT_EQ(console.OptionsIn("Modules").size(), 1u);

    engine::LogCapture log;
    ShopDebug unowned;
    unowned.Init(console);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not owned by a std::shared_ptr"));
}

} // namespace
