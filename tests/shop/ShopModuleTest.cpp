/*
 * Covers buying through ShopModule and choosing the next album item through the picker configs.
 * ShopModuleTest injects one module from a finished container and checks the profile after each
 * purchase, then reads the store again as a second start would. PickerTest builds a picker of the
 * wanted type inside a ShopConfig and feeds it small albums whose ids show which entry was chosen.
 * Both work on the profile and game data of ShopFixture.
 */
#include "shop/ShopModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/combat/items/AlbumItemsConfig.h"
#include "game/combat/items/PersonSkinItem.h"
#include "game/combat/items/WeaponSetItem.h"
#include "shop/configs/CustomOrderedRandomNextAlbumItemConfig.h"
#include "shop/configs/OrderedNextAlbumItemConfig.h"
#include "shop/configs/ShopConfig.h"
#include "shop/model/ShopDataModel.h"
#include "tests/shop/ShopFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace shop {
namespace {

using game::AlbumItemConfig;
using game::PersonSkinShopItemConfig;
using game::WeaponSetShopItemConfig;
using testing::Entry;

// The container is finished before the module is injected, and is disposed in the destructor body
// while the engine and the fixture's data still exist.
class ShopModuleTest : public ::testing::Test, public testing::ShopFixture {
protected:
    ShopModuleTest() {
        m_container = Container();
        m_container->FinishInstall();
        m_module = engine::GameObject::Create("ShopModule")->AddComponent<ShopModule>();
        m_module->InjectDependencies(*m_container);
    }
    ~ShopModuleTest() override { m_container->Dispose(); }

    // Members are built before the constructor body runs, so the engine is there when the body
    // creates the module's game object.
    engine::Engine m_engine;
    std::shared_ptr<engine::DiContainer> m_container;
    ShopModule* m_module = nullptr;
};

TEST_F(ShopModuleTest, ABalanceEqualToThePriceIsEnough) {
    User()->SetCoinsCount(300);
    EXPECT_TRUE(m_module->CanBuyItem(*Entry<WeaponSetShopItemConfig>("axes", 300)));
    // Prices are fractional: 300 coins do not cover 300.5, so the comparison must not round.
    EXPECT_FALSE(m_module->CanBuyItem(*Entry<WeaponSetShopItemConfig>("guns", 300.5)));
    User()->SetCoinsCount(0);
    EXPECT_TRUE(m_module->CanBuyItem(*Entry<WeaponSetShopItemConfig>("free", 0)));
}

TEST_F(ShopModuleTest, BuyingPaysAddsAndWearsASkinButOnlyAddsASet) {
    User()->SetCoinsCount(1000);
    const auto skin = Entry<PersonSkinShopItemConfig>("ninja", 300);
    m_module->BuyItem(*skin);
    // Both calls charge the price: 1000 - 300 - 300 leaves 400. The second copy raises the value
    // of the owned item to 2 and adds no second entry.
    m_module->BuyRandomItem(*skin);
    EXPECT_EQ(User()->CoinsCount(), 400.0);
    EXPECT_EQ(User()->GetItem("ninja")->Value(), 2.0);
    EXPECT_EQ(User()->GetItems<game::PersonSkinItem>().size(), 1u);
    EXPECT_EQ(User()->GetEquippedItem(typeid(game::PersonSkinItem))->Id(), "ninja");

    // Granted, not bought: the default price of 100 is not taken, and the balance read back below
    // is still 400.
    m_module->GetRewardItem(*Entry<WeaponSetShopItemConfig>("bows"));
    const auto set = User()->GetItem<game::WeaponSetItem>();
    ASSERT_NE(set, nullptr);
    // -1 shows that the new set was put in no slot, in line with the missing equipped set below.
    EXPECT_EQ(set->SlotIndex, -1);
    EXPECT_EQ(User()->GetEquippedItem(typeid(game::WeaponSetItem)), nullptr);

    // "pirate" is not the skin being worn, so taking it off must leave "ninja" equipped.
    m_module->UnequipItem(*Entry<PersonSkinShopItemConfig>("pirate"));
    EXPECT_EQ(User()->Data().EquippedItems().size(), 1u);
    // Every change was saved: a fresh read of the store sees it.
    framework::testing::DataStart restart(m_store);
    // A second DataStart over the same store has its own models, so what it returns was read from
    // the saved data and not from memory.
    restart.LoadAll();
    EXPECT_EQ(restart.GetUser()->CoinsCount(), 400.0);
    EXPECT_NE(restart.GetUser()->GetItem("bows"), nullptr);
}

TEST_F(ShopModuleTest, AShowWithoutArgumentsOpensOnTheFirstTab) {
    m_module->LoadAssets(nullptr, nullptr);
    // The cast gives null when the arguments have another type, so the assert covers both missing
    // and wrong arguments.
    const auto args = std::dynamic_pointer_cast<ShopModule::ShowArgs>(m_module->BaseArgs());
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->StartTab, 0);
}

/// An album of weapon sets with the given open indexes, entry i named "s<i>".
std::shared_ptr<game::AlbumItemsConfig> Album(const std::vector<int>& openIndexes) {
    auto album = std::make_shared<game::AlbumItemsConfig>();
    std::vector<AlbumItemConfig> entries;
    for (std::size_t i = 0; i < openIndexes.size(); ++i) {
        // Album({5, 3}) gives "s0" with open index 5 and "s1" with open index 3, each at the
        // default price of 100.
        entries.emplace_back(Entry<WeaponSetShopItemConfig>("s" + std::to_string(i)), openIndexes[i]);
    }
    album->SetAlbumItemConfigs(entries);
    return album;
}

// Keeps the containers made by Picker alive until the test ends, since the pickers work with
// services injected from them.
class PickerTest : public ::testing::Test, public testing::ShopFixture {
protected:
    template <typename P>
    std::shared_ptr<P> Picker() {
        auto container = Container();
        // The model must be bound before FinishInstall. It is kept so that a test can read the
        // saved counter the picker moves.
        m_shopData = framework::DataModel::BindData<model::DataModel>(*container);
        container->FinishInstall();
        auto picker = std::make_shared<P>();
        auto config = std::make_shared<ShopConfig>();
        // The picker is put into the config before injection, because it gets its dependencies
        // through the config.
        config->SetNextAlbumItemConfig(picker);
        config->InjectDependencies(*container);
        m_containers.push_back(container);
        return picker;
    }
    ~PickerTest() override {
        for (const auto& container : m_containers) {
            container->Dispose();
        }
    }
    static std::string IdOf(const AlbumItemConfig* entry) {
        // Turns "nothing to offer" into a plain value that can be compared like an id.
        return entry != nullptr ? entry->ShopItemConfig()->Id : "none";
    }

    std::shared_ptr<model::DataModel> m_shopData;
    std::vector<std::shared_ptr<engine::DiContainer>> m_containers;
};

TEST_F(PickerTest, TheGamePickerDrawsAmongTheLowestOpenIndexOfWhatIsLeft) {
    const auto picker = Picker<CustomOrderedRandomNextAlbumItemConfig>();
    // The lowest open index is 3, shared by "s1" and "s2", so "s0" with 5 must wait until both are
    // out.
    const auto album = Album({5, 3, 3});
    std::map<std::string, int> drawn;
    for (int i = 0; i < 200; ++i) {
        ++drawn[IdOf(picker->GetNextAlbumItem(*album))];
    }
    // Checked before the lookups below, because operator[] on a map would add a missing id and
    // change the size.
    EXPECT_EQ(drawn.size(), 2u);
    // An even draw gives about 100 each out of 200, so 70 leaves wide room for chance while still
    // catching a one-sided pick.
    EXPECT_GT(drawn["s1"], 70);
    EXPECT_GT(drawn["s2"], 70);

    // Same seed, same draws.
    engine::Random::InitState(5);
    const std::string first = IdOf(picker->GetNextAlbumItem(*album));
    engine::Random::InitState(5);
    EXPECT_EQ(IdOf(picker->GetNextAlbumItem(*album)), first);

    // Rules out both entries with index 3 without owning them, which leaves "s0" even though its
    // index is 5.
    GameData().CurrentSkinOnFortuneWheel = "s1";
    GameData().ShopItemsOrderWeaponSets = {"s2"};
    EXPECT_EQ(IdOf(picker->GetNextAlbumItem(*album)), "s0") << "the wheel's and past items are never offered";
    // With "s0" owned as well, no candidate is left and the picker returns null.
    User()->AddItem(album->AlbumItemConfigs()[0].ShopItemConfig()->GetRewardItem(), false, false);
    EXPECT_EQ(IdOf(picker->GetNextAlbumItem(*album)), "none");
}

TEST_F(PickerTest, FreeEntriesAndEntriesWithoutAnItemAreNeverOffered) {
    const auto picker = Picker<CustomOrderedRandomNextAlbumItemConfig>();
    auto album = Album({0, 1});
    auto entries = album->AlbumItemConfigs();
    // The vector is a copy but the item config is shared, so this changes the album's own entry.
    // "s0" has the lowest index, 0, and would win if free entries counted.
    entries[0].ShopItemConfig()->PriceType = game::ShopPriceType::Free;
    entries.emplace_back(nullptr, 0);
    album->SetAlbumItemConfigs(entries);
    // The capture must exist before the pick, which is what logs the error for the entry with a
    // null item.
    engine::LogCapture log;
    EXPECT_EQ(IdOf(picker->GetNextAlbumItem(*album)), "s1");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no shop item"));
}

TEST_F(PickerTest, TheOrderedPickerFollowsItsSavedCounter) {
    const auto picker = Picker<OrderedNextAlbumItemConfig>();
    // Sorted by open index the order is "s1" (0), then "s0" (1), the reverse of the order in the
    // album.
    const auto album = Album({1, 0});
    EXPECT_EQ(IdOf(picker->GetNextAlbumItem(*album)), "s1");
    picker->ApplyAlbumItem(*picker->GetNextAlbumItem(*album));
    // Picks again because the first apply moved the counter from 0 to 1. This one moves it to 2,
    // past the last of two entries, so the next pick is null.
    picker->ApplyAlbumItem(*picker->GetNextAlbumItem(*album));
    EXPECT_EQ(m_shopData->Data().AlbumIndex(), 2);
    EXPECT_EQ(IdOf(picker->GetNextAlbumItem(*album)), "none");
    // Looks into the stored text, since the model in memory would show 2 even if nothing had been
    // saved.
    EXPECT_NE(m_store->GetString("Quarn.Modules.Shop.Model.DataModel").find("\"AlbumIndex\": 2"),
              std::string::npos)
        << m_store->GetString("Quarn.Modules.Shop.Model.DataModel");
}

} // namespace
} // namespace shop
