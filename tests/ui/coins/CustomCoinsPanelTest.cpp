/*
 * Checks a coin counter against an in-memory balance: what it adds, saves and shows depending on
 * the bound no-ads channel and on whether the balance has loaded. ShownCounter builds the
 * container, the balance and the panel and shows the panel once, so a test body starts after the
 * first show. The tests then change, load or re-show and read the coins and the save count from
 * the balance and the displayed number from the panel. An Engine is created ahead of the counter
 * in each test and so outlives it.
 */
#include "ui/coins/CustomCoinsPanel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/coins/MemoryBalance.h"
#include "ui/coins/ICoinsBalance.h"
#include "ui/coins/INoAdsChannel.h"
#include "ui/manager/Installer.h"

#include <gtest/gtest.h>
#include <optional>

namespace ui {
namespace {

class Channel : public INoAdsChannel {
public:
    explicit Channel(bool noAds) : m_noAds(noAds) {}
    bool IsNoAdsChannel() const override { return m_noAds; }

private:
    bool m_noAds;
};

/// A counter shown once on a container with the balance and, when given, the channel.
struct ShownCounter {
    // An empty noAds leaves INoAdsChannel unbound, which is a separate case from a bound channel
    // that answers false.
    ShownCounter(double coins, std::optional<bool> noAds, bool loaded = true)
        : balance(std::make_shared<MemoryBalance>(coins, loaded)) {
        container = engine::DiContainer::Create("coins");
        engine::SignalBusInstaller::Install(*container);
        Installer::DeclareSignals(*container);
        container->Bind<ICoinsBalance>().FromInstance(balance);
        if (noAds) {
            container->Bind<INoAdsChannel>().FromInstance(std::make_shared<Channel>(*noAds));
        }
        engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>("Coins");
        panel = root->AddComponent<CustomCoinsPanel>();
        panel->m_coinsValue = root->AddComponent<engine::Text>();
        // The bindings above must exist by now, because the panel takes its dependencies from the
        // container here, before it is initialized and shown.
        panel->InjectDependencies(*container);
        panel->Initialize(nullptr);
        panel->ShowPanel(true);
    }

    std::shared_ptr<engine::DiContainer> container;
    std::shared_ptr<MemoryBalance> balance;
    CustomCoinsPanel* panel = nullptr;
};

TEST(CustomCoinsPanelTest, ANoAdsChannelTopsUpAnEmptyBalanceAndSavesOnEveryShow) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    struct Case {
        double coins;
        std::optional<bool> noAds;
        double shown;
        int saves;
    };
    // The top-up is added to the balance, not written over it: -30 becomes -30 + 900000 = 899970.
    // A balance of 12.5 is left alone, yet the no-ads channel still causes one save.
    for (const Case& c : {Case{0.0, true, 900000.0, 1}, Case{-30.0, true, 899970.0, 1},
                          Case{12.5, true, 12.5, 1}, Case{0.0, false, 0.0, 0}, Case{-30.0, false, -30.0, 0},
                          Case{12.5, false, 12.5, 0}, Case{0.0, std::nullopt, 0.0, 0}}) {
        ShownCounter counter(c.coins, c.noAds);
        const std::string label =
            std::to_string(c.coins) + (c.noAds ? (*c.noAds ? " no-ads" : " ads") : " unbound");
        EXPECT_DOUBLE_EQ(counter.balance->CoinsCount(), c.shown) << label;
        EXPECT_DOUBLE_EQ(counter.panel->ShowedCoins(), c.shown) << label;
        EXPECT_EQ(counter.balance->saves, c.saves) << label;
        counter.panel->HidePanel(true);
        counter.panel->ShowPanel(true);
        // Each show saves once on a no-ads channel, so two shows give 2; in the other cases the
        // count stays 0.
        EXPECT_EQ(counter.balance->saves, 2 * c.saves) << label << ": the second show";
        EXPECT_DOUBLE_EQ(counter.balance->CoinsCount(), c.shown) << label << ": only an empty balance grows";
    }
}

TEST(CustomCoinsPanelTest, ACounterShownBeforeTheProfileLoadsWaitsForItToTopUpOrSave) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    for (const double saved : {0.0, 500.0}) {
        // The panel is shown while the balance still reads 0 and is not loaded; topping up now
        // would save 900000 before the real coins arrive.
        ShownCounter counter(0.0, true, false);
        EXPECT_EQ(counter.balance->saves, 0) << "nothing is saved over the player's coins";
        EXPECT_DOUBLE_EQ(counter.balance->CoinsCount(), 0.0);
        // Load sets the coins before it runs the waiting actions, so the deferred check sees the
        // loaded value: 0 grows to 900000, 500 stays 500, and either way one save follows.
        counter.balance->Load(saved);
        EXPECT_EQ(counter.balance->saves, 1);
        EXPECT_DOUBLE_EQ(counter.balance->CoinsCount(), saved > 0.0 ? saved : 900000.0);
        EXPECT_DOUBLE_EQ(counter.panel->ShowedCoins(), counter.balance->CoinsCount());
    }
}

TEST(CustomCoinsPanelTest, TheContentIsLaidOutAgainAfterEveryChangeOfTheShownValue) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    ShownCounter counter(5.0, std::nullopt);
    engine::GameObject* content =
        engine::GameObject::Create<engine::RectTransform>("Content", &counter.panel->GetTransform());
    auto* layout = content->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetChildControlWidth(true);
    layout->SetChildForceExpandWidth(false);
    engine::GameObject* icon =
        engine::GameObject::Create<engine::RectTransform>("Icon", &content->GetTransform());
    icon->AddComponent<engine::LayoutElement>()->SetPreferredWidth(40.0f);
    // The content fields are set after the first show, so only the change from 5 to 6 can cause
    // the layout. No frame is stepped before the check, so the icon must get its preferred width
    // of 40 within SetCoinsCount itself.
    counter.panel->m_contentRectTransform = static_cast<engine::RectTransform*>(&content->GetTransform());
    counter.panel->m_contentLayoutGroup = layout;
    counter.balance->SetCoinsCount(6.0);
    EXPECT_FLOAT_EQ(static_cast<engine::RectTransform&>(icon->GetTransform()).SizeDelta().x, 40.0f);
}

} // namespace
} // namespace ui
