#!/usr/bin/env python3
"""Writes the shop's configuration assets (weapon sets, shop entries, albums, badge tips, the shop config,
the rewards resources, the "ShopModule" module) and lists them, the hand items and the shop sprites in
content/catalog.json. Entries it wrote before are replaced, every other entry is kept. Run it after
changing a table below; the files are committed.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "content")

# id, name, rarity (Common 0, Special 1, Legend 2, Epic 3), bonus effect (Nothing 0, BreaksShield 1,
# BreaksSword 2, BreaksShieldAndSword 3), hand items, price type (Free 0, Coins 1, Rewarded 2), price,
# default, icon, album open index.
WEAPON_SETS = [
    ("ws_sword_shield", "Knight Set", 0, 0, ["Sword", "Shield"], 0, 0, True, "SwordShield", None),
    ("ws_axe", "Woodcutter Axe", 0, 0, ["Axe"], 0, 0, True, "Axe", None),
    ("ws_club", "Brute Club", 1, 1, ["Club", "Shield"], 1, 300, False, "Club", 0),
    ("ws_bow", "Hunter Bow", 1, 0, ["Bow"], 1, 400, False, "Bow", 1),
    ("ws_gun", "Voxel Blaster", 2, 2, ["Gun"], 1, 600, False, "Gun", 2),
    ("ws_shuriken", "Shadow Stars", 3, 3, ["Shuriken"], 1, 900, False, "Shuriken", 3),
    ("ws_golden_sword", "Golden Blade", 3, 3, ["GoldenSword", "Shield"], 2, 0, False, "GoldSword", 3),
]
# id, rarity, price type, price, default, icon, weapon sets that come with it, album open index.
SKINS = [
    ("skin_knight", 0, 0, 0, True, "Knight", ["ws_sword_shield"], None),
    ("skin_ninja", 1, 1, 500, False, "Ninja", ["ws_shuriken"], 0),
    ("skin_pirate", 2, 1, 800, False, "Pirate", ["ws_gun"], 1),
    ("skin_robot", 3, 2, 0, False, "Robot", ["ws_golden_sword"], 2),
]
HAND_ITEMS = ["Sword", "GoldenSword", "Axe", "Club", "Shield", "Bow", "Gun", "Shuriken"]
SPRITES = sorted(f[:-4] for f in os.listdir(os.path.join(ROOT, "sprites", "shop")) if f.endswith(".png"))
RARITY_NAMES = ["Common", "Special", "Legend", "Epic"]

entries = []


def ref(address):
    return {"$asset": address}


def sprite(name):
    return ref("Sprites/Shop/" + name)


def write(path, data, address, kind="Config", labels=None, entry_id=None):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        json.dump(data, out, indent=2)
        out.write("\n")
    entry = {"address": address, "type": kind, "labels": labels or [], "file": path}
    if entry_id:
        entry["id"] = entry_id
    entries.append(entry)


def config(kind, fields):
    return {"type": kind, "fields": fields}


def main():
    for name in SPRITES:
        entries.append({"address": "Sprites/Shop/" + name, "type": "Sprite", "labels": ["UiSprite"],
                        "file": "sprites/shop/" + name + ".png"})
    for name in HAND_ITEMS:
        entries.append({"address": "HandItems/" + name, "type": "Template", "labels": [],
                        "file": "combat/HandItems/" + name + ".json"})

    for sid, _, rarity, effect, items, price_type, price, default, icon, _ in WEAPON_SETS:
        write("configs/shop/weaponsets/" + sid + "_set.json",
              config("WeaponSet", {"m_handItemAssetReferences": [ref("HandItems/" + i) for i in items]}),
              "Configs/Shop/WeaponSets/" + sid)
        write("configs/shop/weaponsets/" + sid + ".json", config("WeaponSetShopItemConfig", {
            "Id": sid, "PriceType": price_type, "Price": price, "IsDefault": default, "Icon": sprite(icon),
            "LockedIcon": sprite("Random"), "m_weaponSet": ref("Configs/Shop/WeaponSets/" + sid),
            "m_iconShop": sprite(icon), "m_rarity": rarity, "m_bonusEffect": effect}),
              "Configs/Shop/Items/" + sid)
    for kid, rarity, price_type, price, default, icon, sets, _ in SKINS:
        write("configs/shop/skins/" + kid + ".json", config("PersonSkinShopItemConfig", {
            "Id": kid, "PriceType": price_type, "Price": price, "IsDefault": default, "Icon": sprite(icon),
            "LockedIcon": sprite("Random"), "m_iconShop": sprite(icon), "personSkinRarity": rarity,
            "m_weaponConfigs": [ref("Configs/Shop/Items/" + s) for s in sets]}),
              "Configs/Shop/Items/" + kid)

    write("configs/shop/WeaponsAlbum.json", config("AlbumItemsConfig", {"m_items": [
        {"m_shopItemConfig": ref("Configs/Shop/Items/" + s[0]), "OpenIndex": s[9]}
        for s in WEAPON_SETS if s[9] is not None]}), "Configs/Shop/WeaponsAlbum")
    write("configs/shop/SkinsAlbum.json", config("AlbumItemsConfig", {"m_items": [
        {"m_shopItemConfig": ref("Configs/Shop/Items/" + s[0]), "OpenIndex": s[7]}
        for s in SKINS if s[7] is not None]}), "Configs/Shop/SkinsAlbum")
    write("configs/shop/NextAlbumItem.json", config("CustomOrderedRandomNextAlbumItemConfig", {}),
          "Configs/Shop/NextAlbumItem")
    write("configs/shop/ShopConfig.json", config("ShopConfig", {
        "m_randomSpeed": 0.25, "m_randomLoop": 5, "m_nextAlbumItemConfig": ref("Configs/Shop/NextAlbumItem"),
        "m_tabs": [ref("Configs/Shop/WeaponsAlbum"), ref("Configs/Shop/SkinsAlbum")]}), "Configs/Shop/ShopConfig")
    write("configs/shop/BonusEffectTips.json", config("BonusEffectTips", {
        "m_gameBackgroundSprites": [sprite("Rarity" + r) for r in RARITY_NAMES],
        "m_shopBackgroundSprites": [sprite("Rarity" + r) for r in RARITY_NAMES],
        "m_bonusEffectSizes": [sprite("BadgeOne"), sprite("BadgeTwo")],
        "m_bonusEffect": [sprite("BreaksShield"), sprite("BreaksSword")],
        "m_bonusEffectColors": ["#6E7F91FF", "#2E8B3EFF", "#7B2FBFFF", "#E06A00FF"],
        "m_specific": sprite("Specific"),
        "m_icoRandom": [sprite("RandomBg" + r) for r in RARITY_NAMES]}), "Configs/Shop/BonusEffectTips")

    write("configs/rewards/ShopRewards.json", config("RewardsResources", {"m_rewardsResourcesGroups": [
        {"m_rewardResourcesDatas": [{"m_rewardConfig": ref("Configs/Shop/Items/" + s[0]),
                                     "m_rewardIconSprite": sprite(s[8])} for s in WEAPON_SETS]},
        {"m_rewardResourcesDatas": [{"m_rewardConfig": ref("Configs/Shop/Items/" + s[0]),
                                     "m_rewardIconSprite": sprite(s[5])} for s in SKINS]}]}),
          "Configs/Rewards/ShopRewards")
    write("configs/rewards/RewardsResourcesManager.json", config("RewardsResourcesManager", {
        "m_rewardsResourcesPathes": ["Configs/Rewards/ShopRewards"],
        "m_rewardsResourcesConfigs": [ref("Configs/Rewards/ShopRewards")]}), "Configs/Rewards/RewardsResourcesManager")

    write("configs/shop/CustomShopInstaller.json", config("CustomShopInstaller", {}), "Configs/Shop/CustomShopInstaller")
    write("configs/shop/ShopValidator.json", config("ShopValidator", {}), "Configs/Shop/ShopValidator")
    write("modules/ShopModule.json", {"root": {"name": "ShopModule", "components": [
        {"type": "TemplateModuleInstaller"}, {"type": "ShopModule"}, {"type": "ShopModuleUi"}]}},
          "Modules/ShopModule", kind="Template")
    write("configs/modules/ShopModule.json", config("LoadingModuleConfig", {
        "m_name": "ShopModule", "m_loadMode": 2, "m_moduleRef": ref("Modules/ShopModule"),
        "m_installer": ref("Configs/Shop/CustomShopInstaller"), "m_validator": ref("Configs/Shop/ShopValidator"),
        "m_configs": [ref("Configs/Shop/ShopConfig"), ref("Configs/Shop/BonusEffectTips")]}),
          "Configs/Modules/ShopModule")

    catalog_path = os.path.join(ROOT, "catalog.json")
    with open(catalog_path) as f:
        catalog = json.load(f)
    ours = {e["address"] for e in entries}
    catalog["entries"] = [e for e in catalog["entries"] if e["address"] not in ours] + entries
    with open(catalog_path, "w") as out:
        json.dump(catalog, out, indent=2)
        out.write("\n")


if __name__ == "__main__":
    main()
