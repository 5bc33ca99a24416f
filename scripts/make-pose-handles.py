#!/usr/bin/env python3
"""Puts the pose handles on every person body (content/persons/bodies) and writes the stored poses
(content/configs/game/poses), the HUD's handle marker (content/ui/DummyMarker.json) and its sprites
(content/sprites/poses).

A body gets a "PoseHandles" child with five handles: both hands, the head, the chest and the body's
centre. Each handle starts where its bone stands in the animator's "pose" clip (the fighting stance),
the head and chest handles above their bones; each has a small trigger on the "Dummy" layer that the
finger's ray hits, a kinematic body of its own and a square clamp. The body faces +Z in its own space;
clamps are in world units about the fighter's origin. Run it after changing a body or the animator;
the templates and sprites are committed.

A marker is a ring in the colour of its handle's part (hands orange, head blue, chest green, centre
violet) with a see-through middle; while the handle is held the ring fills.
"""
import glob
import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(__file__), "..", "content")
BODIES = os.path.join(ROOT, "persons", "bodies")
ANIMATOR = os.path.join(ROOT, "animators", "Person.json")
POSES = os.path.join(ROOT, "configs", "game", "poses")
CATALOG = os.path.join(ROOT, "catalog.json")
SPRITES = os.path.join(ROOT, "sprites", "poses")
MARKER = os.path.join(ROOT, "ui", "DummyMarker.json")
GROUP = "PoseHandles"


# Rotations as (w, x, y, z); the engine turns Euler angles z first, then x, then y.
def quat_axis(axis, degrees):
    half = math.radians(degrees) / 2.0
    s = math.sin(half)
    return (math.cos(half), axis[0] * s, axis[1] * s, axis[2] * s)


def quat_mul(a, b):
    aw, ax, ay, az = a
    bw, bx, by, bz = b
    return (aw * bw - ax * bx - ay * by - az * bz, aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx, aw * bz + ax * by - ay * bx + az * bw)


def rotate(q, v):
    w, x, y, z = quat_mul(quat_mul(q, (0.0, v[0], v[1], v[2])), (q[0], -q[1], -q[2], -q[3]))
    return (x, y, z)


def euler(e):
    return quat_mul(quat_mul(quat_axis((0, 1, 0), e[1]), quat_axis((1, 0, 0), e[0])), quat_axis((0, 0, 1), e[2]))


def pose_values():
    """The first key of every curve of the "pose" clip, by bone name and property."""
    graph = json.load(open(ANIMATOR))
    clip = next(c for c in graph["clips"] if c["name"] == "pose")
    values = {}
    for curve in clip["curves"]:
        keys = curve.get("curve") or curve.get("keys")
        values[(curve["path"].split("/")[-1], curve["property"])] = keys[0][1]
    return values


def bone_positions(root, values):
    """Body-space positions of the named bones in the pose clip."""
    positions = {}

    def walk(node, origin, rotation):
        transform = node.get("transform", {})
        local = list(transform.get("position", [0.0, 0.0, 0.0]))
        name = node.get("name")
        for axis, index in (("x", 0), ("y", 1), ("z", 2)):
            local[index] = values.get((name, "localPosition." + axis), local[index])
        angles = [values.get((name, "localEulerAngles." + a), 0.0) for a in "xyz"]
        offset = rotate(rotation, local)
        position = tuple(origin[i] + offset[i] for i in range(3))
        turned = quat_mul(rotation, euler(angles))
        positions[name] = position
        for child in node.get("children", []):
            walk(child, position, turned)

    for child in root.get("children", []):
        walk(child, (0.0, 0.0, 0.0), (1.0, 0.0, 0.0, 0.0))
    return positions


def rounded(v):
    return [round(c, 3) for c in v]


def handle(name, kind, bone, part, position, radius, clamp, extra=None):
    fields = {
        "m_partType": part,
        "m_bonesType": bone,
        "m_ikController": {"$ref": "ik"},
        "m_clamp": {"$ref": name + "Clamp"},
        "m_collider": {"$ref": name + "Collider"},
    }
    fields.update(extra or {})
    return {
        "name": name,
        "layer": "Dummy",
        "transform": {"position": rounded(position)},
        "components": [
            {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
            {"type": "SphereCollider", "id": name + "Collider", "fields": {"radius": radius, "isTrigger": True}},
            {"type": "SquareClamp", "id": name + "Clamp", "fields": clamp},
            {"type": kind, "id": name, "fields": fields},
        ],
    }


def square(centre_y, half_x, half_y):
    return {"m_centerOffset": [0.0, centre_y], "m_OxClamp": half_x, "m_OyClamp": half_y,
            "m_centerBonusOffset": [0.0, centre_y], "m_OzBonusClamp": half_x, "m_OyBonusClamp": half_y}


NAMES = ["LeftHandDummy", "RightHandDummy", "HeadDummy", "ChestDummy", "CenterDummy"]


def handles_for(bones):
    left, right = bones["LeftHand"], bones["RightHand"]
    head, chest, hips = bones["Head"], bones["Chest"], bones["Hips"]
    hands = square(1.05, 0.6, 0.55)
    return {
        "name": GROUP,
        "children": [
            handle("LeftHandDummy", "HandIKDummy", "LeftHand", "limb", left, 0.13, hands,
                   {"m_goal": "LeftHand"}),
            handle("RightHandDummy", "HandIKDummy", "RightHand", "limb", right, 0.13, hands,
                   {"m_goal": "RightHand"}),
            # Straight above the head, so the head looks ahead until the handle moves.
            handle("HeadDummy", "HeadDummy", "Head", "head", (head[0], head[1] + 0.42, head[2]), 0.13,
                   square(head[1] + 0.42, 0.35, 0.15)),
            # Straight above the hips, so the chest stands upright until the handle moves; the centre on the
            # hips, so the body stays where it stands.
            handle("ChestDummy", "ChestRotationDummy", "Chest", "bodyRotation",
                   (hips[0], chest[1] + 0.16, hips[2]), 0.12, square(chest[1] + 0.16, 0.45, 0.12),
                   {"m_centerDummy": {"$ref": "CenterDummy"}, "m_headDummy": {"$ref": "HeadDummy"}}),
            handle("CenterDummy", "CenterDummy", "Hips", "body", hips, 0.14, square(hips[1], 0.3, 0.2)),
        ],
    }


def write_json(path, data):
    with open(path, "w") as out:
        json.dump(data, out, indent=2, ensure_ascii=False)
        out.write("\n")


def place_handles():
    values = pose_values()
    for path in sorted(glob.glob(os.path.join(BODIES, "*.json"))):
        template = json.load(open(path))
        root = template["root"]
        root["children"] = [c for c in root.get("children", []) if c.get("name") != GROUP]
        root["children"].append(handles_for(bone_positions(root, values)))
        for component in root["components"]:
            if component["type"] == "IKController":
                component["fields"]["m_controllers"] = [{"$ref": name} for name in NAMES]
        write_json(path, template)


# Stored poses in the body's space (+Z forward): both hands, the head and chest handles, the centre.
POSE_LIBRARY = {
    "Guard": {"LeftHandDummy": (-0.18, 1.2, 0.38), "RightHandDummy": (0.2, 1.0, 0.42),
              "HeadDummy": (0.0, 1.72, 0.12), "ChestDummy": (0.0, 1.14, -0.04), "CenterDummy": (0.0, 0.59, -0.12)},
    "Overhead": {"LeftHandDummy": (-0.2, 1.05, 0.36), "RightHandDummy": (0.16, 1.58, 0.12),
                 "HeadDummy": (0.0, 1.74, 0.02), "ChestDummy": (0.0, 1.13, -0.2), "CenterDummy": (0.0, 0.59, -0.12)},
    "Lunge": {"LeftHandDummy": (-0.16, 1.12, 0.5), "RightHandDummy": (0.2, 0.85, 0.46),
              "HeadDummy": (0.0, 1.66, 0.3), "ChestDummy": (0.0, 1.1, 0.14), "CenterDummy": (0.0, 0.55, -0.05)},
    "Low": {"LeftHandDummy": (-0.22, 0.78, 0.36), "RightHandDummy": (0.22, 0.8, 0.4),
            "HeadDummy": (0.0, 1.62, 0.2), "ChestDummy": (0.0, 1.08, 0.1), "CenterDummy": (0.0, 0.52, -0.1)},
}


MARKER_PARTS = {"limb": ("Limb", (255, 150, 40)), "head": ("Head", (70, 160, 255)),
                "bodyRotation": ("Chest", (90, 200, 90)), "body": ("Centre", (190, 110, 230))}
MARKER_SIZE = 96


def write_png(path, size, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * size * 4:(y + 1) * size * 4]) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                  chunk(b"IEND", b""))


def marker_pixels(colour, held):
    """A ring with a thin dark rim; its middle white and faint, or filled with the colour while held."""
    centre, outer = (MARKER_SIZE - 1) / 2.0, MARKER_SIZE * 0.46
    inner = outer - MARKER_SIZE * 0.11
    pixels = []
    for y in range(MARKER_SIZE):
        for x in range(MARKER_SIZE):
            d = math.hypot(x - centre, y - centre)
            cover = lambda r: max(0.0, min(1.0, r - d + 0.5))
            layers = ((colour if held else (255, 255, 255), cover(inner) * (0.95 if held else 0.35)),
                      ((255, 255, 255) if held else colour, cover(outer) - cover(inner)),
                      ((40, 40, 60), (cover(outer) - cover(outer - 2.0)) * 0.6))
            r = g = b = a = 0.0
            for (cr, cg, cb), alpha in layers:
                r, g, b = cr * alpha + r * (1 - alpha), cg * alpha + g * (1 - alpha), cb * alpha + b * (1 - alpha)
                a = alpha + a * (1 - alpha)
            if 0.0 < a < 1.0:
                r, g, b = r / a, g / a, b / a
            pixels += [int(min(255, c)) for c in (r, g, b)] + [int(round(a * 255))]
    return pixels


def rect(size):
    return {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                 "pivot": [0.5, 0.5], "sizeDelta": [size, size]}}


def write_marker(catalog, known):
    os.makedirs(SPRITES, exist_ok=True)
    items = []
    for part, (name, colour) in MARKER_PARTS.items():
        for held in (False, True):
            file_name = "Marker" + name + ("Held" if held else "") + ".png"
            write_png(os.path.join(SPRITES, file_name), MARKER_SIZE, marker_pixels(colour, held))
            add_entry(catalog, known, {"address": "Sprites/Poses/" + file_name[:-4], "type": "Sprite",
                                       "labels": ["UiSprite"], "file": "sprites/poses/" + file_name})
        items.append({"PartType": part, "Sprite": "Sprites/Poses/Marker" + name,
                      "SelectedSprite": "Sprites/Poses/Marker" + name + "Held"})
    write_json(MARKER, {"root": {
        "name": "DummyMarker",
        "transform": rect(72),
        "components": [
            {"type": "Image", "id": "image", "fields": {"sprite": "Sprites/Poses/MarkerLimb",
                                                        "raycastTarget": False}},
            {"type": "DummyViewElement", "fields": {
                "m_image": {"$ref": "image"},
                "m_defaultSprite": "Sprites/Poses/MarkerLimb",
                "m_defaultSelectedSprite": "Sprites/Poses/MarkerLimbHeld",
                "m_dummyViewElementItem": items}},
        ],
    }})
    add_entry(catalog, known, {"address": "UI/DummyMarker", "id": os.urandom(16).hex(), "type": "Template",
                               "labels": [], "file": "ui/DummyMarker.json"})


def add_entry(catalog, known, entry):
    if entry["address"] not in known:
        catalog["entries"].append(entry)
        known.add(entry["address"])


def write_content():
    catalog = json.load(open(CATALOG))
    known = {entry["address"] for entry in catalog["entries"]}
    write_poses(catalog, known)
    write_marker(catalog, known)
    with open(CATALOG, "w") as out:
        json.dump(catalog, out, indent=2, ensure_ascii=False)


def write_poses(catalog, known):
    os.makedirs(POSES, exist_ok=True)
    for name, items in POSE_LIBRARY.items():
        write_json(os.path.join(POSES, name + ".json"), {
            "type": "DummyPositionConfig",
            "fields": {"m_dummyControllerPositions": [
                {"DummyControllerName": handle_name, "Position": list(position)}
                for handle_name, position in items.items()]},
        })
        add_entry(catalog, known, {"address": "Configs/Poses/" + name, "id": os.urandom(16).hex(),
                                   "type": "Config", "labels": [], "file": "configs/game/poses/" + name + ".json"})


if __name__ == "__main__":
    place_handles()
    write_content()
