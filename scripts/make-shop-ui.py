#!/usr/bin/env python3
"""Writes the UI templates of the weapon choice and the shop (content/combat/ui, content/shop/ui): the row of three
weapon-set buttons that the in-level HUD holds, the random-draw animation placed on a button, and the shop
button that the home panel holds. Lists them in the catalog. Run it after changing a layout; the templates
are committed.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "content")
ICONS = ["SwordShield", "Axe", "Club", "Bow", "Gun", "Shuriken", "GoldSword"]


def rect(anchor_min, anchor_max, size, position=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
                                                 "pivot": list(pivot), "anchoredPosition": list(position),
                                                 "sizeDelta": list(size)}}


def fill():
    return rect((0, 0), (1, 1), (0, 0))


def image(name, transform, sprite, color="#FFFFFF", oid=None, active=True, extra=None, children=None,
          raycast=False):
    node = {"name": name, "transform": transform,
            "components": [{"type": "Image", "fields": dict({"sprite": sprite, "color": color,
                                                               "preserveAspect": True,
                                                               "raycastTarget": raycast}, **(extra or {}))}]}
    if oid:
        node["id"] = oid
    if not active:
        node["active"] = False
    if children:
        node["children"] = children
    return node


def button(index):
    b = "b%d" % index
    content = {"name": "Content", "transform": fill(), "children": [
        image("Background", fill(), "builtin/rounded", oid=b + "bg", extra={"type": "Sliced", "preserveAspect": False},
              raycast=True),
        image("Background2", rect((0, 0), (1, 1), (-16, -16)), "Sprites/Shop/RandomBgCommon", oid=b + "bg2",
              active=False, extra={"preserveAspect": False}),
        image("Icon", rect((0.5, 0.5), (0.5, 0.5), (200, 200), (0, 6)), "", oid=b + "icon"),
        image("AdIcon", rect((0.5, 0.5), (0.5, 0.5), (200, 200), (0, 6)), "", oid=b + "adIcon", active=False),
        {"name": "AdMark", "id": b + "ad", "active": False,
         "transform": rect((0.5, 0), (0.5, 0), (150, 64), (0, -20), (0.5, 0)),
         "components": [{"type": "Image", "fields": {"sprite": "builtin/rounded", "type": "Sliced",
                                                     "color": "#FF4F7BFF", "raycastTarget": False}}],
         "children": [image("Video", rect((0.5, 0.5), (0.5, 0.5), (56, 56)), "Sprites/Shop/Video")]},
        image("Badge", rect((1, 1), (1, 1), (120, 60), (14, 14), (1, 1)), "Sprites/Shop/BadgeTwo", oid=b + "badge",
              active=False, children=[
                  image("Effect0", rect((0.5, 0.5), (0.5, 0.5), (52, 52), (-26, 0)), "", oid=b + "fx0", active=False),
                  image("Effect1", rect((0.5, 0.5), (0.5, 0.5), (52, 52), (26, 0)), "", oid=b + "fx1", active=False)]),
    ]}
    return {"name": "WeaponButton%d" % index, "id": b, "transform": rect((0, 0), (0, 0), (280, 280)),
            "components": [
                {"type": "LayoutElement", "fields": {"preferredWidth": 280, "preferredHeight": 280}},
                {"type": "Button", "fields": {"targetGraphic": {"$ref": b + "bg"}}},
                {"type": "WeaponSelectButton", "fields": {
                    "m_button": {"$ref": b}, "m_iconImage": {"$ref": b + "icon"}, "m_iconAdImage": {"$ref": b + "adIcon"},
                    "m_adGroupRectTransform": {"$ref": b + "ad"}, "m_bgImage": {"$ref": b + "bg"},
                    "m_bg2Image": {"$ref": b + "bg2"}, "m_bonusEffect": {"$ref": b + "badge"},
                    "m_effects": [{"$ref": b + "fx0"}, {"$ref": b + "fx1"}],
                    "m_defaultBgSprite": "Sprites/Shop/RarityCommon", "m_adBgSprite": "Sprites/Shop/RarityEpic",
                    "m_albumItemsConfig": {"$asset": "Configs/Shop/WeaponsAlbum"},
                    "m_panelSelectRandomItem": {"$asset": "UI/Combat/SelectRandomItem"},
                    "m_bonusEffectTips": {"$asset": "Configs/Shop/BonusEffectTips"}}}],
            "children": [content]}


def widget():
    return {"root": {
        "name": "WeaponsWidget", "id": "root",
        "transform": rect((0, 0), (1, 0), (0, 340), (0, 120), (0.5, 0)),
        "components": [{"type": "WeaponsWidget", "fields": {
            "m_buttonsLayoutGroup": {"$ref": "row"},
            "m_weaponSelectButtons": [{"$ref": "b0"}, {"$ref": "b1"}, {"$ref": "b2"}],
            "m_albumItemsConfig": {"$asset": "Configs/Shop/WeaponsAlbum"},
            "m_placement": "select_weapon_segment"}}],
        "children": [{"name": "Row", "id": "row", "transform": fill(), "components": [
            {"type": "HorizontalLayoutGroup", "fields": {"spacing": 36, "childAlignment": "MiddleCenter",
                                                         "childControlWidth": False, "childControlHeight": False,
                                                         "childForceExpandWidth": False,
                                                         "childForceExpandHeight": False}}],
                      "children": [button(i) for i in range(3)]}]}}


def random_item():
    cells = [image("Cell%d" % i, rect((0.5, 0.5), (0.5, 0.5), (180, 180), (0, 200 * (i + 1))), "", oid="cell%d" % i)
             for i in range(4)]
    return {"root": {
        "name": "SelectRandomItem", "id": "root", "transform": fill(),
        "components": [{"type": "AnimationSelectRandomItem", "fields": {
            "m_background": {"$ref": "bg"}, "m_panelShowWeaponSprites": {"$ref": "window"},
            "m_iconRandom": {"$ref": "random"}, "m_lockPanel": {"$ref": "lock"},
            "m_weaponSprites": ["Sprites/Shop/" + i for i in ICONS],
            "m_randomImageWeapons": [{"$ref": "cell%d" % i} for i in range(4)],
            "m_currentImageWeapons": {"$ref": "landing"}, "m_rouletteContent": {"$ref": "strip"},
            "m_endYPosition": 0}}],
        "children": [
            image("Background", rect((0, 0), (1, 1), (-16, -16)), "builtin/rounded", "#1E2A4AFF", oid="bg",
                  extra={"type": "Sliced", "preserveAspect": False}),
            image("Window", rect((0.5, 0.5), (0.5, 0.5), (190, 190)), "", oid="window"),
            {"name": "Strip", "id": "strip", "active": False, "transform": fill(),
             "children": [image("Landing", rect((0.5, 0.5), (0.5, 0.5), (180, 180)), "", oid="landing")] + cells},
            image("Random", rect((1, 1), (1, 1), (64, 64), (-6, -6), (1, 1)), "Sprites/Shop/Random", oid="random"),
            image("Lock", fill(), "builtin/rounded", "#FFFFFF00", oid="lock", extra={"type": "Sliced",
                                                                                     "preserveAspect": False}),
        ]}}


def shop_button():
    return {"root": {
        "name": "ShopButton", "id": "root", "transform": rect((1, 1), (1, 1), (190, 190), (-40, -300), (1, 1)),
        "components": [
            {"type": "Image", "fields": {"sprite": "builtin/rounded", "type": "Sliced", "color": "#F58A1FFF"}},
            {"type": "Button", "fields": {"targetGraphic": {"$ref": "root"}}},
            {"type": "ShopButtonWidget", "fields": {"m_button": {"$ref": "root"},
                                                    "m_redPointRectTransform": {"$ref": "red"}}}],
        "children": [
            image("Icon", rect((0.5, 0.5), (0.5, 0.5), (128, 128), (0, 18)), "Sprites/Shop/Shop"),
            {"name": "Label", "transform": rect((0, 0), (1, 0), (0, 56), (0, 10), (0.5, 0)),
             "components": [{"type": "Text", "fields": {"text": "<b>SHOP</b>", "fontSize": 40,
                                                         "alignment": "MiddleCenter", "color": "#FFFFFF",
                                                         "raycastTarget": False}}]},
            image("RedPoint", rect((1, 1), (1, 1), (48, 48), (8, 8), (1, 1)), "builtin/circle", "#FF3B30FF",
                  oid="red", active=False, extra={"preserveAspect": False}),
        ]}}


def main():
    # address: (file, template)
    files = {"UI/Combat/WeaponsWidget": ("combat/ui/WeaponsWidget.json", widget()),
             "UI/Combat/SelectRandomItem": ("combat/ui/SelectRandomItem.json", random_item()),
             "UI/Shop/ShopButton": ("shop/ui/ShopButton.json", shop_button())}
    for path, data in files.values():
        full = os.path.join(ROOT, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            json.dump(data, f, indent=2)
            f.write("\n")
    catalog_path = os.path.join(ROOT, "catalog.json")
    with open(catalog_path) as f:
        catalog = json.load(f)
    catalog["entries"] = [e for e in catalog["entries"] if e["address"] not in files] + [
        {"address": address, "type": "Template", "labels": [], "file": path} for address, (path, _) in files.items()]
    with open(catalog_path, "w") as f:
        json.dump(catalog, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
