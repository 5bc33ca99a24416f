#!/usr/bin/env python3
"""Writes the floating name label and its message (content/ui/StatsLabel.json, content/ui/StatsMessage.json), the
message's animator (content/animators/StatsMessage.json) and the flag sprites' catalog entries. The label is a navy
plate like the HUD's with the country flag and the nickname; the message rises and fades over it. Run it after
changing a layout or the flags; the files are committed.
"""
import importlib.util
import json
import os

HERE = os.path.dirname(__file__)
ROOT = os.path.join(HERE, "..", "content")

_spec = importlib.util.spec_from_file_location("game_ui", os.path.join(HERE, "make-game-ui.py"))
ui = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ui)

FLAGS = sorted(name[:-4] for name in os.listdir(os.path.join(ROOT, "sprites", "flags")) if name.endswith(".png"))


def label():
    content = {"name": "Content", "id": "content", "transform": ui.rect((0.5, 0), (0.5, 0), (340, 84), (0, 0), (0.5, 0)),
               "children": [
                   ui.plate("Plate", ui.fill(), ui.NAVY, children=[
                       # The name keeps the middle; the flag rides on the plate's left end, so a name without
                       # a flag (the player's) still sits centred.
                       ui.text("Nickname", ui.rect((0, 0), (1, 1), (-110, 0)), "", 46, "#FFFFFF", "nickname"),
                       {"name": "Flag", "id": "flag", "transform": ui.rect((0, 0.5), (0, 0.5), (72, 48), (0, 0)),
                        "components": [{"type": "Image", "fields": {"sprite": "Sprites/Flags/" + FLAGS[0],
                                                                    "raycastTarget": False}}]}])]}
    fields = {"m_contentRectTransform": {"$ref": "content"}, "m_nicknameText": {"$ref": "nickname"},
              "m_playerViewportPositionZ": 16.0, "m_flagImage": {"$ref": "flag"},
              "m_flagSprites": ["Sprites/Flags/" + code for code in FLAGS],
              "m_uiStatsMessageTemplate": {"$asset": "UI/StatsMessage"}, "m_smoothTargetLocalPositionTime": 0.01}
    return {"root": {"name": "StatsLabel", "transform": ui.rect((0.5, 0.5), (0.5, 0.5), (0, 0)),
                     "components": [{"type": "UIStatsController", "fields": fields}], "children": [content]}}


def message():
    text = ui.text("Text", ui.rect((0.5, 0), (0.5, 0), (600, 80), (0, 110), (0.5, 0)), "", 56, ui.YELLOW, "text")
    outline = ui.text("Outline", ui.rect((0.5, 0), (0.5, 0), (600, 80), (3, 107), (0.5, 0)), "", 56, "#2B3A67",
                      "outline")
    return {"root": {"name": "StatsMessage", "transform": ui.rect((0.5, 0.5), (0.5, 0.5), (0, 0)),
                     "components": [
                         {"type": "UIStatsMessage", "fields": {"m_statsMessageText": {"$ref": "text"},
                                                               "m_statsMessageOutline": {"$ref": "outline"},
                                                               "m_animator": {"$ref": "animator"}}},
                         {"type": "Animator", "id": "animator",
                          "fields": {"controller": {"$asset": "Animators/StatsMessage"}}},
                         {"type": "CanvasGroup", "fields": {"alpha": 0}}],
                     "children": [outline, text]}}


def curve(prop, keys):
    return {"path": "", "property": prop, "keys": keys}


def message_animator():
    return {"name": "StatsMessage", "parameters": [{"name": "show_trigger", "type": "Trigger"}],
            "clips": [
                {"name": "hidden", "length": 0.1, "curves": [curve("CanvasGroup.alpha", [[0, 0]])]},
                {"name": "show", "length": 1.2,
                 "curves": [curve("CanvasGroup.alpha", [[0, 0], [0.15, 1], [0.8, 1], [1.2, 0]]),
                            curve("localScale.x", [[0, 0.6], [0.15, 1.1], [0.3, 1]]),
                            curve("localScale.y", [[0, 0.6], [0.15, 1.1], [0.3, 1]])],
                 "events": [{"time": 1.2, "function": "OnAnimationShowFinish"}]}],
            "layers": [{"default": "Hidden", "states": [
                {"name": "Hidden", "clip": "hidden",
                 "transitions": [{"to": "Show", "conditions": [{"parameter": "show_trigger"}]}]},
                {"name": "Show", "clip": "show", "transitions": [{"to": "Hidden", "exitTime": 1.0}]}]}]}


def catalog():
    path = os.path.join(ROOT, "catalog.json")
    with open(path) as source:
        tree = json.load(source)
    entries = [e for e in tree["entries"] if not e["address"].startswith("Sprites/Flags/") and
               e["address"] not in ("UI/StatsLabel", "UI/StatsMessage", "Animators/StatsMessage")]
    at = next(i for i, e in enumerate(entries) if e["address"] == "UI/DummyMarker") + 1
    ours = [{"address": "UI/StatsLabel", "type": "Template", "labels": [], "file": "ui/StatsLabel.json"},
            {"address": "UI/StatsMessage", "type": "Template", "labels": [], "file": "ui/StatsMessage.json"},
            {"address": "Animators/StatsMessage", "type": "AnimatorController", "labels": [],
             "file": "animators/StatsMessage.json"}]
    ours += [{"address": "Sprites/Flags/" + code, "type": "Sprite", "labels": ["UiSprite"],
              "file": "sprites/flags/%s.png" % code} for code in FLAGS]
    tree["entries"] = entries[:at] + ours + entries[at:]
    with open(path, "w") as out:
        json.dump(tree, out, indent=2, ensure_ascii=False)


if __name__ == "__main__":
    ui.write("ui/StatsLabel.json", label())
    ui.write("ui/StatsMessage.json", message())
    ui.write("animators/StatsMessage.json", message_animator())
    catalog()
