/*
 * Checks the player's profile: items, equipping, coins, attempts, level offers and the timed
 * bonus. The fixture loads a user from an empty in-memory store and turns each equip event into a
 * short string in m_events, so a test can compare both the resulting values and the exact order of
 * events. The offer cases reuse that fixture through a table, while the bonus test builds its own
 * engine and a clock it moves by hand.
 */
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/time/ManualDateTimeClock.h"
#include "framework/profile/CoinsCurrency.h"
#include "tests/support/framework/DataContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace framework::testing {
namespace {

/// An equipable item class of its own, as the game's skins are.
class Hat final : public Item {
public:
    bool IsEquipable() const override { return true; }
    // Deliberately does nothing: a hat stays equipable whatever is set.
    void SetIsEquipable(bool) override {}
};

std::shared_ptr<IItem> MakeHat(const std::string& id, double amount = 1) {
    auto hat = std::make_shared<Hat>();
    hat->SetId(id);
    hat->SetValue(amount);
    return hat;
}

class UserTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so m_user is fetched ahead of LoadAll and
    // has to be the same user that LoadAll fills.
    UserTest() {
        engine::Log::SetConsoleEnabled(false);
        m_start.LoadAll();
        // The handlers are added after loading, so m_events holds nothing from the load itself.
        m_user->EventItemEquiped.Add(
            [this](const User::ItemPtr& item) { m_events.push_back("equip " + Name(item)); });
        m_user->EventItemUnequiped.Add(
            [this](const User::ItemPtr& item) { m_events.push_back("unequip " + Name(item)); });
        m_user->EventEquipedItemChanged.Add([this](const User::ItemPtr& old, const User::ItemPtr& item) {
            m_events.push_back("changed " + Name(old) + ">" + Name(item));
        });
    }
    // Events may carry no item, as when nothing was equipped before, and an item may have no id;
    // these become "null" and "?".
    static std::string Name(const User::ItemPtr& item) {
        return item != nullptr ? item->Id().value_or("?") : "null";
    }
    // Counts entries rather than asking whether one exists, because the same id can be equipped
    // twice.
    int EquippedCount(const std::string& id) const {
        int count = 0;
        for (const auto& entry : m_user->Data().EquippedItems()) {
            count += entry->Id() == id ? 1 : 0;
        }
        return count;
    }

    // The order of these members matters: m_start is built from m_store, and m_user is taken from
    // m_start.
    std::shared_ptr<engine::MemoryKeyValueStore> m_store = std::make_shared<engine::MemoryKeyValueStore>();
    DataStart m_start{m_store};
    std::shared_ptr<User> m_user = m_start.GetUser();
    std::vector<std::string> m_events;
};

TEST_F(UserTest, AFreshProfileHoldsOnlyAnUnequippedCoinsItemOfNothing) {
    ASSERT_TRUE(m_user->JustCreate());
    ASSERT_EQ(m_user->Data().Items().size(), 1u);
    const User::ItemPtr& coins = m_user->Data().Items()[0];
    EXPECT_NE(std::dynamic_pointer_cast<CoinsCurrency>(coins), nullptr);
    EXPECT_EQ(coins->Id(), std::optional<std::string>("Coins"));
    EXPECT_EQ(coins->Value(), 0.0);
    EXPECT_FALSE(coins->IsEquipable());
    EXPECT_TRUE(m_user->Data().EquippedItems().empty());
}

TEST_F(UserTest, CoinsAddedAsANewItemMergeIntoTheCoinsItem) {
    std::vector<double> seen;
    // A new subscriber receives the current value at once, which is where the leading 0 in the
    // expected list comes from.
    m_user->CoinsCountReactive().Subscribe([&seen](const double& value) { seen.push_back(value); });
    m_user->SetCoinsCount(100);
    // No id is set, yet the amount joins the coins already held: 100 + 50 = 150 in a single item.
    // Coins cannot be equipped, so no event is raised.
    auto more = std::make_shared<CoinsCurrency>();
    more->SetValue(50);
    m_user->AddItem(more);
    EXPECT_EQ(m_user->GetItems<CoinsCurrency>().size(), 1u);
    EXPECT_EQ(m_user->CoinsCount(), 150.0);
    EXPECT_EQ(seen, (std::vector<double>{0, 100, 150}));
    EXPECT_TRUE(m_events.empty());
}

TEST_F(UserTest, ReaddingAHeldEquippedItemReequipsIt) {
    m_user->AddItem(MakeHat("cap"));
    // Adding the first cap equipped it, and those events are not under test.
    m_events.clear();
    // The amounts add up to 1 + 2 = 3 in the held item, which is then taken off and put on again;
    // hence "changed cap>cap" with the same id on both sides.
    m_user->AddItem(MakeHat("cap", 2));
    EXPECT_EQ(m_user->GetItem("cap")->Value(), 3.0);
    EXPECT_EQ(m_events, (std::vector<std::string>{"unequip cap", "equip cap", "changed cap>cap"}));
    EXPECT_EQ(EquippedCount("cap"), 1);

    // With the last argument false the entry already equipped is not taken off first, so the cap
    // is listed twice.
    m_user->AddItem(MakeHat("cap"), true, false);
    EXPECT_EQ(EquippedCount("cap"), 2);
}

TEST_F(UserTest, EquippingAnotherOfTheSameClassSwapsThemInOrder) {
    m_user->AddItem(MakeHat("cap"));
    // The second argument keeps the crown from being equipped, so the cap is still on when the
    // swap begins.
    m_user->AddItem(MakeHat("crown"), false);
    m_events.clear();
    m_user->EquipItem("crown", true);
    EXPECT_EQ(m_events, (std::vector<std::string>{"unequip cap", "equip crown", "changed cap>crown"}));
    EXPECT_FALSE(m_user->IsEquippedItem(m_user->GetItem("cap")));
    m_events.clear();
    // A blank id is ignored and raises nothing. Unequipping afterwards raises only its own event,
    // without a "changed" one.
    m_user->EquipItem("  ");
    m_user->UnequipItem("crown");
    EXPECT_EQ(m_events, (std::vector<std::string>{"unequip crown"}));
}

TEST_F(UserTest, DecreaseMatchesClassAndIdAndHasNoLowerBound) {
    m_user->AddItem(MakeHat("cap", 1));
    // 1 - 3 gives -2: the amount is not stopped at zero.
    m_user->DecreaseItem(std::static_pointer_cast<Hat>(MakeHat("cap", 3)));
    EXPECT_EQ(m_user->GetItem("cap")->Value(), -2.0);
    // Same id but another class, so the cap keeps its -2.
    auto coins = std::make_shared<CoinsCurrency>();
    coins->SetId("cap");
    coins->SetValue(5);
    m_user->DecreaseItem(coins);
    EXPECT_EQ(m_user->GetItem("cap")->Value(), -2.0);
}

TEST_F(UserTest, AttemptsCountPerLevelIndexAndSave) {
    m_user->Data().CurrentLevelIndex.SetValue(3);
    m_user->IncAttemptsCount();
    // Moving to another level index starts the count anew: one attempt on level 3 and two on level
    // 4 leave 2, not 3.
    m_user->Data().CurrentLevelIndex.SetValue(4);
    m_user->IncAttemptsCount();
    m_user->IncAttemptsCount();
    EXPECT_EQ(m_user->Data().AttemptsLevel, 4);
    EXPECT_EQ(m_user->Data().AttemptsCount, 2);
    // Nothing is saved explicitly here, so the count must have been stored by IncAttemptsCount.
    // The search text includes the space after the colon and depends on how the JSON is laid out.
    EXPECT_NE(m_store->GetString(UserKey).find("\"AttemptsCount\": 2"), std::string::npos);
}

// The first three fields set up the model, the last two are the expected answers.
struct OfferCase {
    int levelNumber;
    int subLevel;
    bool powerPopTaken;
    bool canGetPowerPop;
    bool canShowWeapon;
};

class OfferTest : public UserTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferTest, OffersFollowLevelNumberSubLevelAndTheStoreFlags) {
    const OfferCase& c = GetParam();
    UserModel& model = m_user->Data();
    model.CurrentLevelNumber = c.levelNumber;
    model.CurrentSubLevel.SetValue(c.subLevel);
    if (c.powerPopTaken) {
        model.SetPowerPopState(true);
    }
    EXPECT_EQ(model.CanGetPowerPop(), c.canGetPowerPop);
    EXPECT_EQ(model.CanShowWeapon(), c.canShowWeapon);
    // In spite of its name this reads back the state set by SetPowerPopState, so it is true once
    // the power pop has been taken.
    EXPECT_EQ(model.isCanGetPowerPop(), c.powerPopTaken);
}

// In these rows the power pop is offered on levels 3, 5 and 7 and the weapon on 3, 6 and 9. Level
// 3 therefore offers both, but neither on sub-level 1, and levels 1 and 4 offer nothing. On level
// 9 the power pop is already taken while the weapon is still offered.
INSTANTIATE_TEST_SUITE_P(
    Levels, OfferTest,
    ::testing::Values(OfferCase{3, 0, false, true, true}, OfferCase{5, 0, false, true, false},
                      OfferCase{7, 0, false, true, false}, OfferCase{4, 0, false, false, false},
                      OfferCase{3, 1, false, false, false}, OfferCase{6, 0, false, false, true},
                      OfferCase{9, 0, true, false, true}, OfferCase{1, 0, false, false, false}));

TEST_F(UserTest, MoreThanThirtyNonEquipableItemsUnlockTheWeaponAndStopItsOffer) {
    UserModel& model = m_user->Data();
    model.CurrentLevelNumber = 6;
    // The profile starts with the coins item, so 29 more make 30, which is not yet enough; the one
    // added afterwards makes 31. Each needs its own id, or they would merge into one item.
    for (int i = 0; i < 29; ++i) {
        auto coin = std::make_shared<CoinsCurrency>();
        coin->SetId("c" + std::to_string(i));
        m_user->AddItem(coin);
    }
    EXPECT_EQ(model.Items().size(), 30u);
    EXPECT_TRUE(model.CanShowWeapon());
    auto last = std::make_shared<CoinsCurrency>();
    last->SetId("last");
    m_user->AddItem(last);
    EXPECT_TRUE(model.GetWeaponUnlocked());
    EXPECT_FALSE(model.CanShowWeapon());
}

TEST(UserBonusTest, ABonusRunsForItsDurationAndItsTimerStopsWithinASecondOfTheEnd) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    engine::ManualDateTimeClock clock(638000000000000000);
    DataStart start(std::make_shared<engine::MemoryKeyValueStore>());
    start.LoadAll();
    UserModel& model = start.GetUser()->Data();

    // The first number is a percentage and the second a length in seconds: 150 gives a multiplier
    // of 1.5, so 10 becomes 15, and 60 gives one minute left.
    model.SetBonusTime(150, 60);
    EXPECT_TRUE(model.FirstBonusTimeReceived);
    EXPECT_TRUE(model.IsBonusTimeActive.Value());
    EXPECT_FLOAT_EQ(model.GetBonusMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(model.GetTotalBonusTime(10), 15.0f);
    EXPECT_EQ(model.GetBonusTimeLeft(), engine::TimeSpan(0, 1, 0));

    // Only the clock moves here, not the engine. The multiplier reads the clock and drops to 0 at
    // once, whereas the active flag waits for the timer, which needs engine frames.
    clock.Advance(engine::TimeSpan(0, 1, 0));
    EXPECT_EQ(model.GetBonusMultiplier(), 0.0f);
    EXPECT_TRUE(model.IsBonusTimeActive.Value());
    engine.Run(61);
    EXPECT_FALSE(model.IsBonusTimeActive.Value());
    EXPECT_EQ(model.GetBonusTimeLeft(), engine::TimeSpan::Zero());
}

} // namespace
} // namespace framework::testing
