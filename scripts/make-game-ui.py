#!/usr/bin/env python3
"""Writes the home panel and the in-level HUD templates (content/ui/MenuPanel.json, content/ui/GamePanel.json)
in the colours of the loading screen: navy plates, a yellow accent, green action buttons, white text. The HUD
holds the weapon-choice row and the home panel the shop button, copied in from their own templates. Run it
after changing a layout; the templates are committed.
"""
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "content")
NAVY = "#2B3A67E6"
GREEN = "#47C25A"
YELLOW = "#FFC83D"
PINK = "#FF4F7B"


def rect(anchor_min, anchor_max, size, position=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
                                                 "pivot": list(pivot), "anchoredPosition": list(position),
                                                 "sizeDelta": list(size)}}


def fill(inset=0):
    return rect((0, 0), (1, 1), (-inset, -inset))


def text(name, transform, value, size, color="#FFFFFF", oid=None, active=True):
    node = {"name": name, "transform": transform,
            "components": [{"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": "MiddleCenter",
                                                       "color": color, "raycastTarget": False}}]}
    if oid:
        node["id"] = oid
    if not active:
        node["active"] = False
    return node


def plate(name, transform, color=NAVY, oid=None, children=None, active=True, raycast=False):
    node = {"name": name, "transform": transform,
            "components": [{"type": "Image", "fields": {"sprite": "builtin/rounded", "type": "Sliced",
                                                        "color": color, "raycastTarget": raycast}}],
            "children": children or []}
    if oid:
        node["id"] = oid
    if not active:
        node["active"] = False
    return node


def button(name, oid, transform, color, label, size=64, widget=False, children=None, active=True):
    node = plate(name, transform, color, oid, [text("Label", fill(), label, size)] + (children or []), active,
                 raycast=True)
    node["components"].append({"type": "Button", "fields": {"targetGraphic": {"$ref": oid}}})
    if widget:
        node["components"].append({"type": "ButtonWidget", "fields": {"m_button": {"$ref": oid}}})
    return node


def video_mark(position):
    return {"name": "Video", "transform": rect((0, 0.5), (0, 0.5), (64, 64), position),
            "components": [{"type": "Image", "fields": {"sprite": "Sprites/Shop/Video", "preserveAspect": True,
                                                        "raycastTarget": False}}]}


def panel_root(name, component, fields, children):
    return {"root": {
        "name": name, "id": "root", "transform": fill(),
        "components": [
            {"type": component, "fields": dict({"m_layerOrder": 10, "m_animators": [
                {"m_animator": {"$ref": "animator"}, "m_showConfig": {"m_useScale": True},
                 "m_hideConfig": {"m_useScale": True}}]}, **fields)},
            {"type": "Animator", "id": "animator", "fields": {"controller": {"$asset": "Animators/UiPanel"}}},
            {"type": "CanvasGroup"}],
        "children": children}}


def renamed_root(node, new_id):
    """The subtree with references to its root ("root") pointing at new_id."""
    if isinstance(node, dict):
        if node.get("$ref") == "root":
            return {"$ref": new_id}
        return {key: renamed_root(value, new_id) for key, value in node.items()}
    if isinstance(node, list):
        return [renamed_root(value, new_id) for value in node]
    return node


def embedded(file, name, transform, new_id):
    with open(os.path.join(ROOT, file)) as source:
        tree = renamed_root(copy.deepcopy(json.load(source)["root"]), new_id)
    tree["name"] = name
    tree["id"] = new_id
    tree["transform"] = transform
    return tree


def silhouette(index):
    oid = "silhouette%d" % index
    # Shown by the HUD once the enemies have posed; the caption sits on the plate, so it reads on any sky.
    frame = plate("Silhouette%d" % index, rect((0.5, 1), (0.5, 1), (230, 320), ((index - 1) * 260, -200), (0.5, 1)),
                  NAVY, oid, [
                      {"name": "Preview", "id": oid + "image", "transform": rect((0, 0), (1, 1), (-24, -76), (0, 26)),
                       "components": [{"type": "RawImage", "fields": {"raycastTarget": False}}]},
                      text("Caption", rect((0, 0), (1, 0), (0, 56), (0, 8), (0.5, 0)), "<b>ENEMY %d</b>" % (index + 1),
                           34, YELLOW)], active=False)
    frame["components"].append({"type": "SilhouetteWidget", "fields": {"m_rawImage": {"$ref": oid + "image"}}})
    return frame


def guide():
    """The first level's guide: white words over their own dark shadow, so they read on sky and ground."""
    words = "Drag the hands to pose\nyour fighter, then press <b>FIGHT!</b>"
    shadow = text("Guide", rect((0.5, 0), (0.5, 0), (980, 160), (3, 597), (0.5, 0)), words, 48, "#2B3A67CC", "guide",
                  active=False)
    shadow["children"] = [text("Words", rect((0, 0), (1, 1), (0, 0), (-3, 3)), words, 48)]
    return shadow


def game_panel():
    # The offer's captions ride on the coin button, so they show only with it (and start hidden).
    continue_area = [
        button("Continue Button", "continue", rect((0.5, 0), (0.5, 0), (560, 160), (0, 230), (0.5, 0)), GREEN,
               "<b>CONTINUE</b>", 70, widget=True, active=False),
        button("Coin Button", "coin", rect((0.5, 0), (0.5, 0), (560, 150), (0, 420), (0.5, 0)), YELLOW, "",
               active=False, children=[
                   text("Coins Offer", fill(), "<b>+200</b> coins", 60, "#2B3A67", "videoGetCoin", active=False),
                   text("Power Offer", fill(), "<b>+2</b> power", 60, "#2B3A67", "videoGetPower", active=False),
                   video_mark((60, 0)),
                   text("Continue Coins", rect((0.5, 1), (0.5, 1), (700, 60), (0, 20), (0.5, 0)),
                        "Watch a video for coins", 40, "#FFFFFF", "continueGetCoin", active=False),
                   text("Continue Power", rect((0.5, 1), (0.5, 1), (700, 60), (0, 20), (0.5, 0)),
                        "Watch a video for power pops", 40, "#FFFFFF", "continueGetPower", active=False),
                   text("Power Title", rect((0.5, 1), (0.5, 1), (800, 100), (0, 90), (0.5, 0)),
                        "<b>POWER UP!</b>", 84, YELLOW, "getPowerTitle", active=False)]),
    ]
    # The gift offer is a small card on the left, between the random button and the damaging objects'
    # preview: the fighter being posed stands in the middle and must stay in view while the offer is up.
    gift = plate("Weapon Gift", rect((0, 0), (0, 0), (380, 320), (30, 830), (0, 0)), NAVY, "giftPanel", [
        text("Title", rect((0, 1), (1, 1), (0, 56), (0, -8), (0.5, 1)), "<b>FREE WEAPON!</b>", 40, YELLOW),
        {"name": "Icon", "id": "giftIcon", "transform": rect((0.5, 0.5), (0.5, 0.5), (100, 100), (0, 46)),
         "components": [{"type": "Image", "fields": {"sprite": "", "preserveAspect": True, "raycastTarget": False}}]},
        button("Get Weapon", "giftVideo", rect((0.5, 0), (0.5, 0), (320, 88), (0, 62), (0.5, 0)), GREEN, "GET IT",
               44, children=[video_mark((44, 0))]),
        button("No Thanks", "giftDecline", rect((0.5, 0), (0.5, 0), (260, 50), (0, 8), (0.5, 0)), "#00000000",
               "no thanks", 32)], active=False)
    children = [
        {"name": "Pose Markers", "id": "markers", "transform": fill(),
         "components": [{"type": "DummyView", "fields": {"m_viewReference": {"$asset": "UI/DummyMarker"},
                                                        "m_viewParentTransform": {"$ref": "markers"}}}]},
        silhouette(0), silhouette(1), silhouette(2),
        plate("Damaging Objects", rect((0, 0.5), (0, 0.5), (200, 200), (30, 300), (0, 0.5)), NAVY, "damaging",
              [{"name": "Preview", "id": "damagingimage", "transform": fill(14),
                "components": [{"type": "RawImage", "fields": {"raycastTarget": False}}]}], active=False),
        # The guide, the random and the power button sit in the row above the bottom one (the weapon choice,
        # then the start button), clear of the fighter's handles in the middle of the screen.
        guide(),
        embedded("combat/ui/WeaponsWidget.json", "Weapons Widget",
                 rect((0.5, 0), (0.5, 0), (1000, 360), (0, 200), (0.5, 0)), "root-weapons"),
        button("Start Button", "start", rect((0.5, 0), (0.5, 0), (560, 170), (0, 220), (0.5, 0)), GREEN,
               "<b>FIGHT!</b>", 84, widget=True, active=False),
        button("Power Button", "power", rect((1, 0), (1, 0), (200, 200), (-40, 600), (1, 0)), YELLOW, "", active=False,
               children=[text("Power", rect((0, 0.5), (1, 1), (0, 0)), "<b>POWER</b>", 40, "#2B3A67"),
                         text("Count", rect((0, 0), (1, 0.5), (0, 0)), "1", 56, "#2B3A67", "powerCount"),
                         video_mark((150, -50))]),
        button("Random Button", "random", rect((0, 0), (0, 0), (200, 200), (40, 600), (0, 0)), PINK,
               "<b>RANDOM</b>", 40, active=False, children=[video_mark((100, -60))]),
        gift,
        embedded("final/ui/CatapultPowerBar.json", "Catapult Bar",
                 rect((0.5, 0), (0.5, 0), (900, 500), (0, 300), (0.5, 0)), "catapult"),
        embedded("levels/ui/SublevelsWidget.json", "Sublevels",
                 rect((0.5, 1), (0.5, 1), (900, 130), (0, -60), (0.5, 1)), "sublevels"),
        embedded("final/ui/FinalAnnouncer.json", "Final Announcer",
                 rect((0.5, 0.5), (0.5, 0.5), (1000, 300), (0, 420)), "finalAnnouncer"),
    ] + continue_area
    fields = {
        "m_dummyView": {"$ref": "markers"}, "m_startButton": {"$ref": "start"}, "m_powerButton": {"$ref": "power"},
        "m_randomButton": {"$ref": "random"}, "m_weaponsWidget": {"$ref": "root-weapons"},
        "m_continueButtonWidget": {"$ref": "continue"}, "m_coinButton": {"$ref": "coin"},
        "m_catapultPowerBar": {"$ref": "catapult"}, "m_customAnnouncerWidget": {"$ref": "finalAnnouncer"},
        "m_damagingObjectsSilhouetteWidget": {"$ref": "damaging"},
        "m_enemySilhouetteWidgets": [{"$ref": "silhouette%d" % i} for i in range(3)],
        "m_guideText": {"$ref": "guide"}, "m_powerPopText": {"$ref": "powerCount"},
        "m_videoGetCoin": {"$ref": "videoGetCoin"}, "m_videoGetPower": {"$ref": "videoGetPower"},
        "m_continueGetCoin": {"$ref": "continueGetCoin"}, "m_continueGetPower": {"$ref": "continueGetPower"},
        "m_GetPowerTitle": {"$ref": "getPowerTitle"}, "m_getWeaponPanel": {"$ref": "giftPanel"},
        "m_getWeaponIcon": {"$ref": "giftIcon"}, "m_videoGetWeaponButton": {"$ref": "giftVideo"},
        "m_continueGetWeaponButton": {"$ref": "giftDecline"}}
    damaging = children[4]
    damaging["components"].append({"type": "SilhouetteWidget", "fields": {"m_rawImage": {"$ref": "damagingimage"}}})
    return panel_root("GamePanel", "GamePanel", fields, children)


def menu_panel():
    shop = embedded("shop/ui/ShopButton.json", "Shop Button", rect((1, 1), (1, 1), (200, 200), (-40, -180), (1, 1)),
                    "shop")
    shop["active"] = False
    # The persons' name labels lie under everything else of the panel.
    labels = {"name": "Person Labels", "id": "labels", "transform": fill(),
              "components": [{"type": "StatsManager", "fields": {
                  "m_uiStatsControllerAssetReference": {"$asset": "UI/StatsLabel"},
                  "m_uiStatsParentRectTransform": {"$ref": "labels"}, "m_statsCanvasGroup": {"$ref": "labelsGroup"}}},
                  {"type": "CanvasGroup", "id": "labelsGroup", "fields": {"interactable": False,
                                                                         "blocksRaycasts": False}}]}
    children = [
        labels,
        # Kept in the top third, so the persons (and their name labels) stand clear of the plates.
        plate("Title Plate", rect((0.5, 1), (0.5, 1), (540, 140), (0, -190), (0.5, 1)), NAVY, None,
              [text("Title", fill(), "<b>BLOCKBOUT</b>", 68)]),
        embedded("levels/ui/ZonesWidget.json", "Zones", rect((0.5, 1), (0.5, 1), (1000, 170), (0, -350), (0.5, 1)),
                 "zones"),
        embedded("levels/ui/SublevelsWidget.json", "Sublevels",
                 rect((0.5, 1), (0.5, 1), (900, 130), (0, -540), (0.5, 1)), "sublevels"),
        shop,
        button("Settings Button", "settings", rect((0, 1), (0, 1), (140, 140), (40, -180), (0, 1)), NAVY, "<b>=</b>",
               80),
        button("Start Button", "start", rect((0.5, 0), (0.5, 0), (560, 170), (0, 260), (0.5, 0)), GREEN,
               "<b>START</b>", 84, widget=True),
        plate("Hint Plate", rect((0.5, 0), (0.5, 0), (520, 70), (0, 170), (0.5, 0)), NAVY, None,
              [text("Hint", fill(), "Tap START to fight", 40, YELLOW)]),
    ]
    fields = {"m_statsManager": {"$ref": "labels"}, "m_shopButtonWidget": {"$ref": "shop"}, "m_zonesWidget": {"$ref": "zones"},
              "m_settingButton": {"$ref": "settings"}, "m_startButtonWidget": {"$ref": "start"},
              "m_isShowRateUs": False}
    return panel_root("MenuPanel", "CustomMenuPanel", fields, children)


def write(path, tree):
    with open(os.path.join(ROOT, path), "w") as out:
        json.dump(tree, out, indent=2, ensure_ascii=False)
        out.write("\n")


if __name__ == "__main__":
    write("ui/GamePanel.json", game_panel())
    write("ui/MenuPanel.json", menu_panel())
