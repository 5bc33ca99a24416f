/*
 * Checks how analytics events are filled, written as text and passed on, using real framework
 * classes and a captured log instead of a recording sink. The proxy hands events to the dummy, the
 * dummy logs them, and the tests read the logged line back. Time comes from a manual clock, so the
 * seconds written into an event follow from how many frames a test runs first. The last test goes
 * through the container and shows that log errors become analytics events between initialization
 * and disposal.
 */
#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/time/ManualClock.h"
#include "framework/analytics/AnalyticsInstaller.h"
#include "framework/analytics/QuarnAnalitycsDummy.h"
#include "framework/analytics/QuarnAnalyticsProxy.h"

#include <gtest/gtest.h>

namespace {

using framework::AnalyticsEvent;
using framework::AnalyticsParameters;
using framework::QuarnAnalyticsProxy;

/// An engine whose frames last a quarter of a second of real time.
class AnalyticsTest : public ::testing::Test {
protected:
    // Frames are advanced by hand, so a test's seconds are its frame count times 0.25.
    engine::Engine m_engine{std::make_unique<engine::ManualClock>(0.25f)};
    engine::LogCapture m_log;
};

TEST_F(AnalyticsTest, DefaultParametersAddWholeSecondsInGameAndReplaceAnEarlierValue) {
    // 11 × 0.25 = 2.75, chosen so that dropping the fraction gives 2 while rounding would give 3.
    m_engine.Run(11); // 2.75 s

    const AnalyticsParameters fresh = QuarnAnalyticsProxy::SetDefaultParameters(std::nullopt);
    ASSERT_EQ(fresh.Size(), 1u);
    EXPECT_EQ(std::get<int>(*fresh.Find("secs_in_game")), 2);

    AnalyticsParameters given;
    given.Set("coins", 5.5);
    // A value set beforehand does not win: 99 comes out as 2, while coins passes through
    // untouched.
    given.Set("secs_in_game", 99);
    const AnalyticsParameters filled = QuarnAnalyticsProxy::SetDefaultParameters(given);
    EXPECT_EQ(AnalyticsEvent::Describe("e", filled), R"(e ("coins": "5.5", "secs_in_game": "2"))");
}

TEST_F(AnalyticsTest, EventTextListsParametersQuotedInOrder) {
    EXPECT_EQ(AnalyticsEvent("x").ToString(), "x ()");
    AnalyticsEvent event("x");
    event.AddParameter("a", 1).AddParameter("b", "two").AddParameter("c", true);
    EXPECT_EQ(event.ToString(), R"(x ("a": "1", "b": "two", "c": "True"))");
    // Adding a name twice logs an error and keeps the first value, so "a" is still 1 and not 3.
    event.AddParameter("a", 3);
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "'a' is already set"));
    EXPECT_EQ(std::get<int>(*event.Parameters().Find("a")), 1);
}

TEST_F(AnalyticsTest, ProxyForwardsAndFillersLandInTheDummysListWhichLogsEachEvent) {
    auto dummy = std::make_shared<framework::QuarnAnalitycsDummy>();
    QuarnAnalyticsProxy proxy(dummy);
    proxy.ParametersFiller().push_back([](std::optional<AnalyticsParameters> parameters) {
        AnalyticsParameters filled = parameters.value_or(AnalyticsParameters{});
        filled.Set("level_number", 3);
        return filled;
    });
    // The proxy exposes the dummy's own list. It holds the filler pushed above plus one that was
    // there already, and that one runs first: secs_in_game stands before level_number in the text
    // below.
    EXPECT_EQ(dummy->ParametersFiller().size(), 2u);
    // Four frames make 1.0 s, hence secs_in_game "1".
    m_engine.Run(4);

    AnalyticsParameters parameters;
    parameters.Set("placement", "shop");
    proxy.CustomEvent("ad_rewarded_start", parameters);
    // Passing false as the last argument leaves the event as it is: neither filler touches it and
    // it logs as "quiet ()".
    proxy.CustomEvent(AnalyticsEvent("quiet"), framework::AnalyticsType::Default, false);
    proxy.OnShareAnalyticsDataValueSet(framework::AnalyticsStatus::Awaiting);

    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Info,
                               R"(Analytics event: ad_rewarded_start ("placement": "shop", )"
                               R"("secs_in_game": "1", "level_number": "3"))"));
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Info, "Analytics event: quiet ()"));
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Info,
                               "Modules.Core.Scripts.QuarnAnalitycsDummy. "
                               "OnShareAnalyticsDataValueSet: Awaiting (IsEnabled=True)"));
}

TEST_F(AnalyticsTest, EveryErrorLineReachesAnalyticsAsOneExceptionEventWhileInstalled) {
    auto container = engine::DiContainer::Create("Project");
    framework::AnalyticsInstaller::InstallDummy(*container);
    framework::AnalyticsInstaller::InstallProxy(*container);
    container->FinishInstall();
    container->Kernel().Initialize();
    EXPECT_NE(std::dynamic_pointer_cast<QuarnAnalyticsProxy>(container->Resolve<framework::IAnalytics>()),
              nullptr);

    engine::Log::Warning("only a warning");
    engine::Log::Error("the message is not sent");
    engine::Log::Exception(std::runtime_error("thrown"));
    // Disposing ends the forwarding, so the error logged next must add no event.
    container->Dispose();
    engine::Log::Error("after teardown");

    std::size_t exceptionEvents = 0;
    for (const engine::LogEntry& entry : m_log.Entries()) {
        if (entry.message == R"(Analytics event: Exception ("secs_in_game": "0"))") {
            ++exceptionEvents;
        }
    }
    // One event for the Error and one for the Exception; the warning and the late error give none.
    // The text matched has no message in it, and its seconds are 0 because no frame has run.
    EXPECT_EQ(exceptionEvents, 2u);
}

} // namespace
