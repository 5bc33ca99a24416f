/*
 * Checks which weapon set config a LevelWeaponSetItem offers, using four sets and a profile that
 * holds one of them. The fixture hands the same configs to the rewards manager and to the album,
 * and a helper passes both to GetConfig with the user, the choosing mode and the game data. State
 * carries over between calls: the game data keeps the last drawn set and a list of excluded ids,
 * and the slot keeps its own draw, so the order of calls within a test matters.
 */
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/profile/User.h"
#include "framework/rewards/RewardsResources.h"
#include "framework/rewards/RewardsResourcesManager.h"
#include "game/combat/LevelWeaponSetItem.h"
#include "game/combat/items/AlbumItemsConfig.h"
#include "game/combat/items/WeaponSetItem.h"
#include "game/combat/items/WeaponSetShopItemConfig.h"
#include "game/loop/GameConfig.h"
#include "tests/support/framework/DataContainer.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

/// An album of four weapon sets ("a" to "d"), their gift entries, and a profile that owns "a" in slot 0.
class WeaponSlotTest : public ::testing::Test {
protected:
    WeaponSlotTest() {
        engine::Log::SetConsoleEnabled(false);
        m_data.LoadAll();
        auto resources = std::make_shared<framework::RewardsResources>();
        framework::RewardsResourcesGroup group;
        std::vector<AlbumItemConfig> album;
        // One shared config goes into the map, the rewards group and the album, so a test can
        // compare offers by pointer. The album position is read before the entry is added, which
        // numbers "a" 0 and "d" 3.
        for (const char* id : {"a", "b", "c", "d"}) {
            auto set = std::make_shared<WeaponSetShopItemConfig>();
            set->Id = id;
            m_sets[id] = set;
            group.m_rewardResourcesDatas.push_back({set, {}, {}});
            album.emplace_back(set, static_cast<int>(album.size()));
        }
        resources->RewardsResourcesGroups().push_back(group);
        m_rewards.AddRewardsResources("Gifts", resources);
        m_album.SetAlbumItemConfigs(album);
        auto owned = std::make_shared<WeaponSetItem>();
        owned->SetId("a");
        owned->SetValue(1);
        // This index is what the slot's WeaponSlotIndex is matched with: slot 0 finds "a", slot 1
        // finds nothing.
        owned->SlotIndex = 0;
        User().AddItem(owned, false, false);
        m_config.m_wayChoosingWeapons = GameConfig::EWayChoosingWeapons::Version_A;
    }

    framework::User& User() { return *m_data.GetUser(); }
    framework::GameDataModel& GameData() { return *m_data.GetGameData(); }
    // The slot is passed by mutable reference because a draw is remembered in it. With draw false
    // the earlier pick is returned, and isUser true also bars the sets the user holds.
    std::shared_ptr<WeaponSetShopItemConfig> Offer(LevelWeaponSetItem& slot, bool draw, bool isUser) {
        return slot.GetConfig(User(), m_rewards, &m_album, m_config, draw, GameData(), isUser);
    }

    // Must stay above m_data, whose initialiser reads it; members are initialised in the order of
    // declaration.
    std::shared_ptr<engine::MemoryKeyValueStore> m_store = std::make_shared<engine::MemoryKeyValueStore>();
    framework::testing::DataStart m_data{m_store};
    framework::RewardsResourcesManager m_rewards;
    AlbumItemsConfig m_album;
    GameConfig m_config;
    std::map<std::string, std::shared_ptr<WeaponSetShopItemConfig>> m_sets;
};

TEST_F(WeaponSlotTest, OwnedSlotsOfferTheirSetAndSlotsBeyondTheOwnedOnesOfferNothing) {
    m_config.m_wayChoosingWeapons = GameConfig::EWayChoosingWeapons::Version_B;
    LevelWeaponSetItem first;
    first.WeaponSlotIndex = 0;
    ASSERT_NE(Offer(first, true, false), nullptr);
    EXPECT_EQ(Offer(first, true, false)->Id, "a");
    // Two offers of "a" have been made by now, yet the id is listed once.
    EXPECT_EQ(GameData().Data().ExceptionInRandomItemId, std::vector<std::string>{"a"});
    LevelWeaponSetItem second;
    second.WeaponSlotIndex = 1;
    EXPECT_EQ(Offer(second, true, false), nullptr) << "one set owned, no second slot";
    // No slot index is set here and the user does not hold "d", so the offer can come only from
    // the slot's own config.
    LevelWeaponSetItem specific;
    specific.IsSpecific = true;
    specific.SetWeaponSetShopItemConfig(m_sets["d"]);
    EXPECT_EQ(Offer(specific, true, false), m_sets["d"]);
}

TEST_F(WeaponSlotTest, TheRandomSlotNeverDrawsTheConfiguredNorThePreviousSetOrWithTheUserAHeldOne) {
    // A fixed seed makes the sequence of draws the same on every run.
    engine::Random::InitState(7);
    LevelWeaponSetItem random;
    random.WeaponSlotIndex = 1;
    random.SetWeaponSetShopItemConfig(m_sets["b"]);
    std::set<std::string> drawn;
    for (int i = 0; i < 40; ++i) {
        // Offered ids can end up in this list, so it is emptied each round to keep earlier rounds
        // from narrowing the draw.
        GameData().Data().ExceptionInRandomItemId.clear();
        // Read before the offer, since the draw replaces it. It may be empty on the first round,
        // hence the check below.
        const auto previous = GameData().Data().LastRandomItem;
        const auto offer = Offer(random, true, false);
        ASSERT_NE(offer, nullptr);
        EXPECT_NE(offer->Id, "b") << "the slot's own set";
        if (previous) {
            EXPECT_NE(offer->Id, *previous) << "the previous draw";
        }
        drawn.insert(offer->Id);
    }
    // "a" belongs here although the user holds it, because isUser was false.
    EXPECT_EQ(drawn, (std::set<std::string>{"a", "c", "d"}));
    const auto kept = random.RandomItem;
    EXPECT_EQ(Offer(random, false, false), kept) << "without a new draw the slot keeps its set";

    // With "a" held and "b" the slot's own set, only "c" and "d" can still come up.
    for (int i = 0; i < 20; ++i) {
        const auto offer = Offer(random, true, true);
        ASSERT_NE(offer, nullptr);
        EXPECT_NE(offer->Id, "a") << "with the user: never a set the user holds";
    }
}

TEST_F(WeaponSlotTest, AnAlbumWithNothingLeftToDrawOffersNoSetInsteadOfDrawingForEver) {
    // Together with "a" from the fixture the user now holds all four sets. The slot below gets no
    // config of its own, so the held sets alone empty the choice.
    for (const char* id : {"b", "c", "d"}) {
        auto held = std::make_shared<WeaponSetItem>();
        held->SetId(id);
        held->SetValue(1);
        User().AddItem(held, false, false);
    }
    LevelWeaponSetItem random;
    random.WeaponSlotIndex = 1;
    EXPECT_EQ(Offer(random, true, true), nullptr);
}

} // namespace
} // namespace game
