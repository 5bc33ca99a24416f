/*
 * Checks shop entries for weapon sets and skins from the config to the item a player owns, to the
 * saved profile and to the badge drawn for it. An entry makes reward items that carry its id, and
 * these pass through a save and a fresh load by way of one shared store. Albums find entries by
 * open index. The badge part loads its lookup tables through a real asset database and applies
 * entries of chosen rarity and effect to one badge, whose state carries over between calls to
 * Apply.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/items/AlbumItemsConfig.h"
#include "game/combat/items/BonusEffectBadge.h"
#include "game/combat/items/PersonSkinItem.h"
#include "game/combat/items/PersonSkinShopItemConfig.h"
#include "game/combat/items/ShopItemsConfig.h"
#include "game/combat/items/WeaponSetItem.h"
#include "tests/engine/assets/ContentFixture.h"
#include "tests/support/framework/DataContainer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace game {
namespace {

using Rarity = WeaponSetShopItemConfig::WeaponRarityType;
using Effect = WeaponSetShopItemConfig::WeaponBonusEffect;

// The defaults give a common entry without an effect. The name and the weapon set stay unset, and
// the tests that need them add them.
std::shared_ptr<WeaponSetShopItemConfig> WeaponEntry(const std::string& id, Rarity rarity = Rarity::Common,
                                                     Effect effect = Effect::Nothing) {
    auto entry = std::make_shared<WeaponSetShopItemConfig>();
    entry->Id = id;
    entry->SetRarity(rarity);
    entry->SetBonusEffect(effect);
    return entry;
}

// Every call must make a new item, because an item holds state of its own: a slot index changed on
// a shared one would change for all its holders.
TEST(ShopItemsTest, RewardItemsAreFreshOnesOfTheEntrysIdAndKind) {
    const auto weapon = WeaponEntry("sword_set");
    PersonSkinShopItemConfig skin;
    skin.Id = "knight";

    const auto first = std::dynamic_pointer_cast<WeaponSetItem>(weapon->GetRewardItem());
    const auto second = weapon->GetRewardItem();
    ASSERT_NE(first, nullptr);
    // The two pointers have different static types, and the comparison is by address: equal
    // contents would not make them equal.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Id(), "sword_set");
    EXPECT_EQ(second->Id(), "sword_set");
    EXPECT_EQ(first->SlotIndex, -1);
    EXPECT_EQ(first->Value(), 1.0);
    // The item and its entry each answer whether the thing can be equipped, and the two answers
    // must agree for both kinds.
    EXPECT_FALSE(first->IsEquipable());
    EXPECT_FALSE(weapon->CanEquip());

    const auto skinItem = std::dynamic_pointer_cast<PersonSkinItem>(skin.GetRewardItem());
    ASSERT_NE(skinItem, nullptr);
    EXPECT_EQ(skinItem->Id(), "knight");
    EXPECT_EQ(skinItem->Value(), 1.0);
    EXPECT_TRUE(skinItem->IsEquipable());
    EXPECT_TRUE(skin.CanEquip());
}

// The strings are compared whole, so spacing, brackets and field order all count. Nested objects
// print their own text form inside the outer one.
TEST(ShopItemsTest, TextForms) {
    WeaponSetItem item;
    item.SetId("X");
    item.SlotIndex = 0;
    EXPECT_EQ(item.ToString(), "[WeaponSetItem Id=X SlotIndex=0]");
    PersonSkinItem skinItem;
    skinItem.SetId("X");
    EXPECT_EQ(skinItem.ToString(), "[PersonSkinItem Id=X]");

    PersonSkinShopItemConfig skin;
    skin.Id = "X";
    EXPECT_EQ(skin.ToString(), "[PersonSkinShopItemConfig Id=X WeaponSets=[]]");
    auto axes = WeaponEntry("axes");
    axes->SetName("AxesSet");
    auto bows = WeaponEntry("bows");
    bows->SetName("BowsSet");
    skin.SetWeaponConfigs({axes, bows});
    // Weapon entries are listed here by name and not by id: the entry with id axes appears as
    // AxesSet.
    EXPECT_EQ(skin.ToString(), "[PersonSkinShopItemConfig Id=X WeaponSets=[AxesSet, BowsSet]]");

    auto set = std::make_shared<WeaponSet>();
    EXPECT_EQ(set->ToString(), "[WeaponSet HandItemAssetReferences=[]]");
    set->SetHandItemAssetReferences(
        {engine::AssetReference("HandItems/Sword"), engine::AssetReference("HandItems/Shield")});
    // Each reference brings its own brackets inside those of the list, hence the doubled ones.
    EXPECT_EQ(set->ToString(), "[WeaponSet HandItemAssetReferences=[[HandItems/Sword], [HandItems/Shield]]]");
    axes->SetWeaponSet(set);
    EXPECT_EQ(
        axes->ToString(),
        "[WeaponSetShopItemConfig Id=axes WeaponSet=[WeaponSet HandItemAssetReferences=[[HandItems/Sword], "
        "[HandItems/Shield]]]]");
    EXPECT_EQ(WeaponEntry("none")->ToString(), "[WeaponSetShopItemConfig Id=none WeaponSet=]");
}

// The type name stored with each item is what lets the load rebuild the right class from a mixed
// list, so changing one of these strings would affect profiles already saved.
TEST(ShopItemsTest, TheProfileSavesAndReadsBothItemKindsByTheirTypeNames) {
    engine::Log::SetConsoleEnabled(false);
    // Both sessions share this store, and it is the only thing handed from the first to the
    // second.
    auto store = std::make_shared<engine::MemoryKeyValueStore>();
    {
        // The block ends the first session before the second begins, so what is read back can come
        // only from the saved text.
        framework::testing::DataStart start(store);
        start.LoadAll();
        auto user = start.GetUser();
        auto weapon = WeaponEntry("bow_set")->GetRewardItem();
        // The unchecked cast holds because a weapon entry makes a WeaponSetItem, which the first
        // test proves with a dynamic cast. The slot is set to 1 so that it differs from the
        // initial -1 after loading.
        std::static_pointer_cast<WeaponSetItem>(weapon)->SlotIndex = 1;
        user->AddItem(weapon, false, false);
        PersonSkinShopItemConfig skin;
        skin.Id = "ninja";
        // Added with both flags on, unlike the weapon, and it ends up in EquippedItems as well as
        // in Items.
        user->AddItem(skin.GetRewardItem(), true, true);
        user->Save();
    }
    // The ordered variant keeps keys as they were written. The plain json type sorts them by name,
    // which would put IsEquipable ahead of SlotIndex and spoil the order check below.
    const auto saved = nlohmann::ordered_json::parse(store->GetString(framework::testing::UserKey));
    // The two added items stand at 1 and 2 in the order they were added.
    const auto& weaponJson = saved["Items"][1];
    ASSERT_EQ(weaponJson.begin().key(), "$type");
    EXPECT_EQ(weaponJson["$type"], "WeaponSetItem, Blockbout.Game");
    EXPECT_EQ(std::next(weaponJson.begin()).key(), "SlotIndex");
    EXPECT_EQ(weaponJson["SlotIndex"], 1);
    EXPECT_EQ(weaponJson["IsEquipable"], false);
    EXPECT_EQ(saved["Items"][2]["$type"], "PersonSkinItem, Blockbout.Game");
    EXPECT_EQ(saved["EquippedItems"][0]["$type"], "PersonSkinItem, Blockbout.Game");

    framework::testing::DataStart restart(store);
    restart.LoadAll();
    auto user = restart.GetUser();
    const auto weapon = user->GetItem<WeaponSetItem>();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Id(), "bow_set");
    EXPECT_EQ(weapon->SlotIndex, 1);
    EXPECT_FALSE(weapon->IsEquipable());
    // Equipped items are looked up by their class, so this also shows that the skin came back as a
    // PersonSkinItem and not just as some item.
    EXPECT_NE(user->GetEquippedItem(typeid(PersonSkinItem)), nullptr);
}

TEST(ShopItemsTest, AlbumsLookEntriesUpByOpenIndexAndLogAMissingOne) {
    engine::Log::SetConsoleEnabled(false);
    AlbumItemsConfig album;
    ShopItemsConfig plain;
    EXPECT_TRUE(album.IsAlbum());
    EXPECT_FALSE(plain.IsAlbum());
    album.SetName("WeaponsAlbum");
    // Two entries share open index 2 and one has no config, to show how duplicates and nulls are
    // treated.
    album.SetAlbumItemConfigs(
        {{WeaponEntry("a"), 0}, {WeaponEntry("b"), 2}, {nullptr, 1}, {WeaponEntry("c"), 2}});

    ASSERT_NE(album.GetConfig(2), nullptr);
    // Of the two entries with index 2 the earlier in the list wins, so b is found and c is not.
    EXPECT_EQ(album.GetConfig(2)->ShopItemConfig()->Id, "b");
    EXPECT_EQ(album.GetAvailableConfigs(1).size(), 3u);
    const auto items = album.Items();
    ASSERT_EQ(items.size(), 4u);
    // The entry without a config keeps its place as a null, so positions in Items match the
    // album's list and callers must check each one.
    EXPECT_EQ(items[2], nullptr);

    engine::LogCapture log;
    EXPECT_EQ(album.GetConfig(5), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "WeaponsAlbum has no entry with OpenIndex 5"));
}

// Builds a badge from bare images and reads its tables from JSON, the way config assets are
// loaded. Backgrounds and colours are picked by rarity, frames by the number of icons shown, and
// icons by effect.
class BadgeTest : public ::testing::Test {
protected:
    BadgeTest() {
        engine::Log::SetConsoleEnabled(false);
        m_badge.background = Image("Background");
        m_badge.badge = Image("Badge");
        m_badge.icons = {Image("Icon0"), Image("Icon1"), Image("Icon2")};
        // A marker: if it is still there after Apply, the background was not touched.
        m_badge.background->SetSprite("unchanged", {});
        m_tips = Read({{"m_shopBackgroundSprites", Refs({"bg/common", "bg/special", "bg/legend"})},
                       {"m_bonusEffectSizes", Refs({"frame/one", "frame/two"})},
                       {"m_bonusEffect", Refs({"icon/shield", "icon/sword"})},
                       {"m_bonusEffectColors", {"#FFFFFFFF", "#00FF00FF", "#FF0000FF"}}});
    }
    engine::Image* Image(const char* name) {
        return engine::GameObject::Create<engine::RectTransform>(name)->AddComponent<engine::Image>();
    }
    static nlohmann::json Refs(std::initializer_list<const char*> keys) {
        nlohmann::json refs = nlohmann::json::array();
        for (const char* key : keys) {
            // The inner braces make an object with the single key $asset, because nlohmann reads a
            // list of string-led pairs as an object. With one pair of braces fewer it would be an
            // array.
            refs.push_back({{"$asset", key}});
        }
        return refs;
    }
    /// The tips read from a config file whose sprite references all resolve.
    std::shared_ptr<BonusEffectTips> Read(const nlohmann::json& fields) {
        std::vector<nlohmann::json> entries{
            engine::testing::ContentFixture::Entry("Tips", "Config", "tips.json")};
        for (const char* sprite : {"bg/common", "bg/special", "bg/legend", "frame/one", "frame/two",
                                   "icon/shield", "icon/sword"}) {
            // The sprites need catalog entries so that the references resolve. They all name one
            // file, which Read does not write; the tests compare sprite keys, not pictures.
            entries.push_back(engine::testing::ContentFixture::Entry(sprite, "Sprite", "none.png"));
        }
        m_content.Catalog(entries);
        m_content.WriteJson("tips.json", {{"type", "BonusEffectTips"}, {"fields", fields}});
        // Built after the catalog and the config have been written to its folder. A second call to
        // Read replaces the database, while tips read earlier live on through their shared
        // pointer.
        m_database = std::make_unique<engine::AssetDatabase>(m_content.Dir());
        engine::AssetHandle<BonusEffectTips> handle = m_database->LoadAssetAsync<BonusEffectTips>("Tips");
        // The load is asynchronous and is finished by this poll, so Result must not be read before
        // it.
        m_database->Poll();
        return handle.Result();
    }
    bool Shown(const engine::Handle<engine::Image>& image) const {
        return image->GetGameObject().ActiveSelf();
    }

    // A hidden icon becomes a dash and keeps its position, so one comparison checks both which
    // icons are visible and what they show.
    std::vector<std::string> IconSprites() const {
        std::vector<std::string> sprites;
        for (const auto& icon : m_badge.icons) {
            sprites.push_back(Shown(icon) ? icon->Sprite() : "-");
        }
        return sprites;
    }

    engine::Engine m_engine;
    engine::testing::ContentFixture m_content;
    // Declared after the content fixture and therefore destroyed before it.
    std::unique_ptr<engine::AssetDatabase> m_database;
    BonusEffectBadge m_badge;
    std::shared_ptr<BonusEffectTips> m_tips;
};

using Sprites = std::vector<std::string>;

TEST_F(BadgeTest, EachEffectShowsItsIconsOnItsFrameTintedByRarity) {
    ASSERT_NE(m_tips, nullptr);
    // Special has index 1, which picks bg/special and the pure green #00FF00FF. Two icons pick the
    // second frame.
    m_badge.Apply(*WeaponEntry("s", Rarity::Special, Effect::BreaksShieldAndSword), *m_tips, "Test");
    EXPECT_EQ(m_badge.background->Sprite(), "bg/special");
    EXPECT_TRUE(Shown(m_badge.badge));
    EXPECT_EQ(m_badge.badge->Sprite(), "frame/two");
    EXPECT_EQ(m_badge.badge->GetColor().g, 1.0f);
    EXPECT_EQ(m_badge.badge->GetColor().r, 0.0f);
    EXPECT_EQ(IconSprites(), (Sprites{"icon/shield", "icon/sword", "-"}));

    m_badge.Apply(*WeaponEntry("s", Rarity::Legend, Effect::BreaksSword), *m_tips, "Test");
    EXPECT_EQ(m_badge.badge->Sprite(), "frame/one");
    // The sword is second in the icon table but fills the first slot, since slots are filled from
    // the front. The second icon, visible after the call before, has to be hidden again.
    EXPECT_EQ(IconSprites(), (Sprites{"icon/sword", "-", "-"}));

    m_badge.Apply(*WeaponEntry("s", Rarity::Common, Effect::Nothing), *m_tips, "Test");
    // Without an effect only the badge goes away; the background still follows the rarity.
    EXPECT_EQ(m_badge.background->Sprite(), "bg/common");
    EXPECT_FALSE(Shown(m_badge.badge));
}

TEST_F(BadgeTest, ARarityOutsideTheTablesHidesTheBadgeAndKeepsTheBackground) {
    ASSERT_NE(m_tips, nullptr);
    // The effect is a valid one, so the rarity alone, which lies past the three entries of the
    // tables, causes the result.
    m_badge.Apply(*WeaponEntry("epic", Rarity::Epic, Effect::BreaksShield), *m_tips, "Test");
    EXPECT_FALSE(Shown(m_badge.badge));
    EXPECT_EQ(m_badge.background->Sprite(), "unchanged");
}

TEST_F(BadgeTest, AnUnknownEffectOrAShortColourTableIsLoggedNotReadPast) {
    ASSERT_NE(m_tips, nullptr);
    engine::LogCapture log;
    // The cast makes a value that no named effect has. The log names both the number and the
    // entry's id, so a wrong entry can be found.
    m_badge.Apply(*WeaponEntry("odd", Rarity::Common, static_cast<Effect>(7)), *m_tips, "Test");
    EXPECT_FALSE(Shown(m_badge.badge));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Test: SetBonusEffect: unknown bonus effect 7 of odd"));

    // One frame, one icon and one colour, while a Special entry with two icons needs index 1 in
    // each of these tables. The background table still reaches that far.
    m_tips = Read({{"m_shopBackgroundSprites", Refs({"bg/common", "bg/special"})},
                   {"m_bonusEffectSizes", Refs({"frame/one"})},
                   {"m_bonusEffect", Refs({"icon/shield"})},
                   {"m_bonusEffectColors", {"#FFFFFFFF"}}});
    ASSERT_NE(m_tips, nullptr);
    log.Clear();
    m_badge.Apply(*WeaponEntry("s", Rarity::Special, Effect::BreaksShieldAndSword), *m_tips, "Test");
    // A lookup that fails is logged and passed over without stopping the rest: the badge stays
    // visible, the first icon is set and only the second slot is hidden.
    EXPECT_TRUE(Shown(m_badge.badge));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no badge frame for 2 icons"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no badge colour for rarity 1"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no effect icon 1"));
    EXPECT_EQ(IconSprites(), (Sprites{"icon/shield", "-", "-"}));
}

} // namespace
} // namespace game
