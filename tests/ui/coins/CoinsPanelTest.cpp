/*
 * Checks the coins counter: a grant splits into parts, pooled coins fly to the icon, and each
 * landing raises the number shown until it meets the balance. Two inputs drive the panel: a
 * CoinsAwaiter signal announces that a rise is coming, and the balance change then starts the
 * flight. Without an awaiter a change is shown at once. Throughout, the tests hold the panel to
 * two rules: an awaiter's callback runs exactly once, however the flight ends, and the shown value
 * does not pass the balance.
 */
#include "ui/coins/CoinsPanel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/signals/SignalBus.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/coins/MemoryBalance.h"
#include "ui/coins/FlyMultipleItemLogic.h"
#include "ui/coins/ICoinsBalance.h"
#include "ui/manager/Installer.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(FlyMultipleItemLogicTest, AnAmountSplitsIntoAtMostTenCentRoundedParts) {
    FlyMultipleItemLogic logic;
    struct Case {
        double amount;
        std::size_t count;
        double part;
        double last;
    };
    // Ten parts at most, each a whole number of cents, with the last taking what rounding left
    // over. For 10.005 a tenth is 1.0005, which becomes 1.00; nine of those make 9, so the last
    // part is 1.005. Small amounts use fewer parts: 3 gives three of 1, and 0.5 stays whole.
    for (const Case& c : {Case{1000.0, 10, 100.0, 100.0}, Case{10.005, 10, 1.0, 1.005},
                          Case{0.5, 1, 0.5, 0.5}, Case{3.0, 3, 1.0, 1.0}}) {
        const std::vector<double> parts = logic.SplitParts(c.amount);
        ASSERT_EQ(parts.size(), c.count) << c.amount;
        EXPECT_DOUBLE_EQ(parts.front(), c.part) << c.amount;
        EXPECT_NEAR(parts.back(), c.last, 1e-9) << c.amount;
        double sum = 0.0;
        for (double part : parts) {
            sum += part;
        }
        EXPECT_NEAR(sum, c.amount, 1e-9);
    }
}

// Assembles the panel by hand. The signal bus is installed before it is resolved, the signals are
// declared before a test fires one, and the panel's fields are filled in before InjectDependencies
// and Initialize run.
class CoinsPanelTest : public ::testing::Test {
protected:
    CoinsPanelTest() {
        engine::Log::SetConsoleEnabled(false);
        m_container = engine::DiContainer::Create("coins");
        engine::SignalBusInstaller::Install(*m_container);
        m_balance = std::make_shared<MemoryBalance>();
        // Set before the panel is initialised, so the counter starts from 50; the tests take this
        // as their base value.
        m_balance->SetCoinsCount(50.0);
        m_container->Bind<ICoinsBalance>().FromInstance(m_balance);
        m_bus = m_container->Resolve<engine::SignalBus>();
        Installer::DeclareSignals(*m_container);

        engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>("Coins");
        engine::GameObject* icon =
            engine::GameObject::Create<engine::RectTransform>("Icon", &root->GetTransform());
        icon->GetTransform().SetPosition(glm::vec3(300.0f, 900.0f, 0.0f));
        engine::GameObject* coin =
            engine::GameObject::Create<engine::RectTransform>("Coin", &root->GetTransform());
        // The prototype stays inactive, so it is neither visible nor counted as a flying coin.
        coin->SetActive(false);
        m_source = engine::GameObject::Create("Chest");
        m_panel = root->AddComponent<CoinsPanel>();
        m_panel->m_targetTag = &icon->GetTransform();
        m_panel->m_coinPool.m_proto = &coin->GetTransform();
        m_panel->m_coinsValue = root->AddComponent<engine::Text>();
        m_panel->m_flyItemLogic = std::make_shared<FlyMultipleItemLogic>();
        m_panel->InjectDependencies(*m_container);
        m_panel->Initialize(nullptr);
        m_panel->ShowPanel(false);
    }

    /// The pooled coins now out of the pool (active copies of the prototype).
    std::size_t FlyingCoins() const {
        std::size_t flying = 0;
        const engine::Transform& root = m_panel->GetTransform();
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            const engine::GameObject& child = root.GetChild(i)->GetGameObject();
            flying += child.Name() == "Coin" && child.ActiveSelf() ? 1 : 0;
        }
        return flying;
    }

    /// Fires an awaiter counting its callbacks, then adds the coins.
    void Grant(double coins) {
        m_bus->Fire(CoinsAwaiter(coins, &m_source->GetTransform(), [this] { ++callbacks; }));
        m_balance->SetCoinsCount(m_balance->CoinsCount() + coins);
    }

    engine::Engine m_engine;
    std::shared_ptr<engine::DiContainer> m_container;
    std::shared_ptr<MemoryBalance> m_balance;
    std::shared_ptr<engine::SignalBus> m_bus;
    engine::GameObject* m_source = nullptr;
    CoinsPanel* m_panel = nullptr;
    int callbacks = 0;
};

TEST_F(CoinsPanelTest, AGrantFliesInTenCoinsThatCountTheBalanceUpWithOneCallback) {
    EXPECT_EQ(m_panel->m_coinsValue->GetText(), "50.00");
    Grant(1000.0);
    // No frame has run yet, so the balance is already 1050 while the counter still shows 50.
    EXPECT_DOUBLE_EQ(m_panel->ShowedCoins(), 50.0);
    std::vector<double> shown;
    // Records each distinct value shown and stops at the callback, with 180 frames as a limit
    // should it never come.
    for (int frame = 0; frame < 180 && callbacks == 0; ++frame) {
        m_engine.Step();
        if (shown.empty() || shown.back() != m_panel->ShowedCoins()) {
            shown.push_back(m_panel->ShowedCoins());
        }
    }
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(m_panel->m_coinsValue->GetText(), "1050.00");
    // Ten parts of 100 take the counter from 50 through 150, 250 and so on to 1050. Eleven
    // distinct values also mean that no two coins landed in the same frame.
    EXPECT_EQ(shown.size(), 11u) << "the start value and ten landings";
    EXPECT_LE(*std::max_element(shown.begin(), shown.end()), 1050.0);
    EXPECT_EQ(m_panel->m_coinPool.CreatedCount(), 10u);
    // Runs on past the end of the flight to catch a callback that fires a second time.
    m_engine.Run(60);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(CoinsPanelTest, TheTemplatesFormatWritesTheBalance) {
    // Changed after initialisation, and used from the next balance change onwards. The optional
    // decimals vanish when they are zero, unlike the two fixed ones the counter shows by default.
    m_panel->m_defaultFormat = "0.##";
    m_balance->SetCoinsCount(100.0);
    EXPECT_EQ(m_panel->m_coinsValue->GetText(), "100") << "whole coins without decimals";
    m_balance->SetCoinsCount(10.5);
    EXPECT_EQ(m_panel->m_coinsValue->GetText(), "10.5");
}

TEST_F(CoinsPanelTest, AChangeWithoutAnAwaiterShowsAtOnceAndLandingsNeverOvershoot) {
    m_balance->SetCoinsCount(20.0);
    EXPECT_EQ(m_panel->m_coinsValue->GetText(), "20.00");
    // Raises the balance from 20 to 120. Thirty frames later it is cut to 40, and coins from this
    // flight must not lift the counter above that. The peak is measured only after the cut, as
    // values above 40 are legitimate before it.
    Grant(100.0);
    m_engine.Run(30);
    m_balance->SetCoinsCount(40.0); // a purchase during the flight
    double highest = 0.0;
    for (int frame = 0; frame < 180; ++frame) {
        m_engine.Step();
        highest = std::max(highest, m_panel->ShowedCoins());
    }
    EXPECT_LE(highest, 40.0);
    EXPECT_DOUBLE_EQ(m_panel->ShowedCoins(), 40.0);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(CoinsPanelTest, HidingDuringAFlightKeepsTheValueAndStillCallsBackOnce) {
    Grant(1000.0);
    m_engine.Run(20);
    // Makes sure that coins really are in the air; otherwise the checks on hiding would pass
    // without testing anything.
    ASSERT_GT(FlyingCoins(), 0u);
    const double shown = m_panel->ShowedCoins();
    m_panel->HidePanel(false);
    // No frame runs between hiding and these checks, so HidePanel itself has to call back and
    // return the coins.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(FlyingCoins(), 0u) << "every coin went back to the pool";
    m_engine.Run(180);
    // The balance is already 1050, yet the hidden panel keeps the value it had reached, and no
    // late landing may change it.
    EXPECT_DOUBLE_EQ(m_panel->ShowedCoins(), shown);
    EXPECT_EQ(callbacks, 1);

    // The next grant flies the same ten coins again.
    m_panel->ShowPanel(false);
    Grant(1000.0);
    m_engine.Run(20);
    // The count stays at ten only if hiding returned each coin; any that was lost would have to be
    // created anew here.
    EXPECT_EQ(m_panel->m_coinPool.CreatedCount(), 10u);
}

TEST_F(CoinsPanelTest, AnAwaiterWhileHiddenCallsBackAtOnce) {
    m_panel->HidePanel(false);
    // A hidden panel will fly no coins, so whoever waits is released straight away. The null
    // source shows that a start point is not required for this.
    m_bus->Fire(CoinsAwaiter(5.0, nullptr, [this] { ++callbacks; }));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(CoinsPanelTest, ASecondAwaiterReleasesTheFirstWithAWarningAndADecreaseEndsItAtOnce) {
    engine::LogCapture log;
    m_bus->Fire(CoinsAwaiter(5.0, nullptr, [this] { ++callbacks; }));
    // Only one awaiter is held at a time. The second pushes out the first, whose callback still
    // has to run so that its sender is not left waiting.
    m_bus->Fire(CoinsAwaiter(5.0, nullptr, [this] { ++callbacks; }));
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Some awaiter not cleared"));
    // The balance falls from 50 to 10, so there is nothing to fly. The remaining awaiter is
    // released, which brings the count to two, and the lower value is shown without running a
    // frame.
    m_balance->SetCoinsCount(10.0);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(m_panel->m_coinsValue->GetText(), "10.00");
}

} // namespace
} // namespace ui
