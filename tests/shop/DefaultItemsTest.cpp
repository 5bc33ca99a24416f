/*
 * Checks what a player owns, wears and holds after the default shop items are installed. The tests
 * fill the config, and in some cases the saved profile, and then call Start, which injects and
 * initialises a CustomDefaultItemsInstaller; the last test runs DefaultItemsInstaller with its own
 * config. Results are read from the user's items and from the order lists in the game data.
 */
#include "game/combat/items/PersonSkinItem.h"
#include "game/combat/items/ShopItemsConfig.h"
#include "game/combat/items/WeaponSetItem.h"
#include "shop/CustomDefaultItemsInstaller.h"
#include "shop/DefaultItemsInstaller.h"
#include "shop/configs/ShopConfig.h"
#include "tests/shop/ShopFixture.h"

#include <gtest/gtest.h>

namespace shop {
namespace {

using game::PersonSkinShopItemConfig;
using game::WeaponSetItem;
using game::WeaponSetShopItemConfig;
using testing::Entry;

class DefaultItemsTest : public ::testing::Test, public testing::ShopFixture {
protected:
    // Each call uses a fresh installer on the same profile and config, so a second call plays the
    // part of a restart.
    void Start() {
        CustomDefaultItemsInstaller installer;
        installer.Inject(User(), m_config, m_data.GetGameData(), m_rewards);
        installer.Initialize();
    }
    // The slots come in the order in which the user's sets are listed; -1 means owned but held in
    // no slot.
    std::vector<int> Slots() {
        std::vector<int> slots;
        for (const auto& set : User()->GetItems<WeaponSetItem>()) {
            slots.push_back(set->SlotIndex);
        }
        return slots;
    }
    using Ids = std::vector<std::string>;
};

TEST_F(DefaultItemsTest, ANewPlayerWearsTheFirstSkinAndHoldsTheSetsInTheFreeSlots) {
    // Skins and sets are mixed, yet only sets use up slots: three sets meet two slots, so swords
    // gets 0, bows 1 and axes -1. The entry guns, whose last argument is false, is not granted.
    Add(Entry<WeaponSetShopItemConfig>("swords", 0, true));
    Add(Entry<PersonSkinShopItemConfig>("knight", 0, true));
    Add(Entry<WeaponSetShopItemConfig>("bows", 0, true));
    Add(Entry<WeaponSetShopItemConfig>("axes", 0, true));
    Add(Entry<PersonSkinShopItemConfig>("ninja", 0, true));
    Add(Entry<WeaponSetShopItemConfig>("guns", 500, false));
    Start();

    EXPECT_EQ(Slots(), (std::vector<int>{0, 1, -1}));
    for (const auto& set : User()->GetItems<WeaponSetItem>()) {
        EXPECT_EQ(set->Value(), 1.0);
    }
    const auto worn = User()->GetEquippedItem(typeid(game::PersonSkinItem));
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->Id(), "knight");
    EXPECT_NE(User()->GetItem("ninja"), nullptr);
    EXPECT_EQ(User()->GetItem("guns"), nullptr);
    EXPECT_EQ(GameData().ShopItemsOrderWeaponSets, (Ids{"swords", "bows", "axes"}));
    EXPECT_EQ(GameData().ShopItemsOrderPersonSkins, (Ids{"knight", "ninja"}));

    // What was saved is what a restart reads, and a restart grants and appends nothing.
    Start();
    EXPECT_EQ(Slots(), (std::vector<int>{0, 1, -1}));
    EXPECT_EQ(User()->GetItems<game::PersonSkinItem>().size(), 2u);
    EXPECT_EQ(GameData().ShopItemsOrderWeaponSets, (Ids{"swords", "bows", "axes"}));
    // The one equipped item is the skin; sets held in slots are not counted here.
    EXPECT_EQ(User()->Data().EquippedItems().size(), 1u);
}

TEST_F(DefaultItemsTest, ADefaultSetTakesTheLowestFreeSlotSoNoTwoShareOne) {
    auto held =
        std::static_pointer_cast<WeaponSetItem>(Entry<WeaponSetShopItemConfig>("won")->GetRewardItem());
    held->SlotIndex = 1;
    User()->AddItem(held, false, false);
    User()->Save(); // the installer reads the profile afresh
    // The set won already holds slot 1, so swords takes 0 and bows finds none left. The expected
    // slots begin with 1 because won was in the profile first.
    Add(Entry<WeaponSetShopItemConfig>("won"));
    Add(Entry<WeaponSetShopItemConfig>("swords", 0, true));
    Add(Entry<WeaponSetShopItemConfig>("bows", 0, true));
    Start();
    EXPECT_EQ(Slots(), (std::vector<int>{1, 0, -1}));
    EXPECT_EQ(GameData().ShopItemsOrderWeaponSets, (Ids{"swords", "bows", "won"}))
        << "an owned set missing from the order comes after the new defaults";
}

TEST_F(DefaultItemsTest, APlayerWhoWearsASkinKeepsIt) {
    // The worn skin is in the profile but not in the config. The default knight is still granted,
    // only not equipped.
    auto worn = Entry<PersonSkinShopItemConfig>("pirate");
    User()->AddItem(worn->GetRewardItem(), true, true);
    User()->Save();
    Add(Entry<PersonSkinShopItemConfig>("knight", 0, true));
    Start();
    EXPECT_EQ(User()->GetEquippedItem(typeid(game::PersonSkinItem))->Id(), "pirate");
    EXPECT_NE(User()->GetItem("knight"), nullptr);
}

TEST_F(DefaultItemsTest, TheFrameworkVariantEquipsTheFirstDefaultOfEveryKind) {
    auto tab = std::make_shared<game::ShopItemsConfig>();
    tab->SetItems(
        {Entry<WeaponSetShopItemConfig>("swords", 0, true), Entry<WeaponSetShopItemConfig>("bows", 0, true)});
    auto config = std::make_shared<ShopConfig>();
    config->SetTabs({tab});
    DefaultItemsInstaller installer;
    installer.Inject(User(), config);
    installer.Initialize();
    // Here the first set is equipped like a skin, whereas the custom installer hands out slots to
    // sets.
    const auto equipped = User()->GetEquippedItem(typeid(WeaponSetItem));
    ASSERT_NE(equipped, nullptr);
    EXPECT_EQ(equipped->Id(), "swords");
    EXPECT_NE(User()->GetItem("bows"), nullptr);
}

} // namespace
} // namespace shop
