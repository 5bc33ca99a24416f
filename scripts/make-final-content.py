#!/usr/bin/env python3
"""Writes the content of the final stage, the bonus level and the level zones into content/:

- the final target models (FinalTargets/*): ordered parts built of voxel cubes, each with its whole look, its
  broken look of loose cubes, its aim and effect anchors; the break effect;
- the catapult with its animator (reset, show, throw and the two animation events);
- the power bar, the zone strip and the sub-level strip (UI templates the panels embed);
- the final-target, zone and bonus-level configs;
- one environment scene per zone (scenes/env);
- the bonus level template: a track with three walls that have a pose cut out, coins and a chest.

Run it after changing a layout; everything it writes is committed. It also adds its catalog entries and
environment scenes to content/catalog.json and content/scenes/build.json when they are missing.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "content")

NAVY = "#2B3A67E6"
YELLOW = "#FFC83D"
WHITE = "#FFFFFF"


# ---------------------------------------------------------------------------------------------------------------
# Shared pieces

def cube(position, colour, size, name="Voxel", body=False, shader="Lit/VertexColor"):
    components = [
        {"type": "MeshFilter", "fields": {"builtinMesh": "Cube"}},
        {"type": "MeshRenderer", "fields": {"material": {"shader": shader, "color": colour}}},
    ]
    if body:
        components += [
            {"type": "Rigidbody", "fields": {"mass": 0.2, "drag": 0.1, "angularDrag": 0.3}},
            {"type": "BoxCollider", "fields": {"size": [1.0, 1.0, 1.0]}},
        ]
    return {"name": name, "transform": {"position": [round(p, 4) for p in position], "scale": [size] * 3},
            "components": components}


def particles(name, oid, colour, count, speed, size, lifetime, gravity=0.5, play=False, loop=False, rate=0,
              shape="Sphere", radius=0.2, duration=0.8):
    node = {"name": name, "components": [{"type": "ParticleSystem", "fields": {
        "main": {"duration": duration, "loop": loop, "playOnAwake": play, "worldSpace": True,
                 "startLifetime": {"min": lifetime[0], "max": lifetime[1]},
                 "startSpeed": {"min": speed[0], "max": speed[1]},
                 "startSize": {"min": size[0], "max": size[1]},
                 "startColor": {"min": colour, "max": WHITE}, "gravityModifier": gravity, "maxParticles": 200},
        "emission": {"enabled": True, "rateOverTime": rate,
                     "bursts": [] if rate else [{"time": 0, "minCount": count, "maxCount": count + 8}]},
        "shape": {"enabled": True, "type": shape, "radius": radius}}}]}
    if oid:
        node["id"] = oid
    return node


def rect(anchor_min, anchor_max, size, position=(0, 0), pivot=(0.5, 0.5), rotation=None):
    fields = {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
              "anchoredPosition": list(position), "sizeDelta": list(size)}
    node = {"type": "RectTransform", "fields": fields}
    if rotation is not None:
        node["rotation"] = rotation
    return node


def ui(name, transform, components=None, children=None, oid=None, active=True):
    node = {"name": name, "transform": transform, "components": components or [], "children": children or []}
    if oid:
        node["id"] = oid
    if not active:
        node["active"] = False
    return node


def image(sprite="builtin/rounded", colour=WHITE, kind="Sliced", raycast=False, material=None, extra=None):
    fields = {"sprite": sprite, "type": kind, "color": colour, "raycastTarget": raycast}
    if material:
        fields["material"] = {"shader": material}
    fields.update(extra or {})
    return {"type": "Image", "fields": fields}


def text(value, size, colour=WHITE, align="MiddleCenter"):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": align, "color": colour,
                                       "raycastTarget": False}}


def write(path, tree):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        json.dump(tree, out, indent=2, ensure_ascii=False)
        out.write("\n")


CATALOG = []


def asset(address, kind, path, labels=None):
    CATALOG.append({"address": address, "type": kind, "labels": labels or [], "file": path})


# ---------------------------------------------------------------------------------------------------------------
# Final targets

TARGET_VOXEL = 0.42


def part_node(index, name, cells, fx_colour):
    """One breakable part: cells are (x, y, z, colour) in voxel units around the part's own origin."""
    size = TARGET_VOXEL
    xs = [c[0] for c in cells]
    ys = [c[1] for c in cells]
    zs = [c[2] for c in cells]
    lo = [min(xs), min(ys), min(zs)]
    hi = [max(xs), max(ys), max(zs)]
    centre = [round((lo[i] + hi[i]) / 2 * size, 4) for i in range(3)]
    extent = [round((hi[i] - lo[i] + 1) * size, 4) for i in range(3)]
    pid = "part%d" % index
    whole = [cube([x * size, y * size, z * size], c, size) for x, y, z, c in cells]
    broken = [cube([x * size, y * size, z * size], c, size * 0.92, "Debris", body=True) for x, y, z, c in cells]
    return {
        "name": name, "id": pid, "transform": {"position": [0, 0, 0]},
        "components": [
            {"type": "FinalTargetPart", "fields": {
                "m_anchorTransform": {"$ref": pid + "anchor"}, "m_fxAnchorTransform": {"$ref": pid + "fx"},
                "m_defaultGroup": {"$ref": pid + "whole"}, "m_destroyGroup": {"$ref": pid + "broken"},
                "m_destroyFXAssetReference": {"$asset": "FinalTargets/BreakFx" + fx_colour[1:]}}},
            {"type": "BoxCollider", "fields": {"center": centre, "size": extent}}],
        "children": [
            {"name": "Anchor", "id": pid + "anchor",
             "transform": {"position": [round(lo[0] * size - size * 0.5, 4), centre[1], centre[2]]}},
            {"name": "FxAnchor", "id": pid + "fx", "transform": {"position": centre}},
            {"name": "Whole", "id": pid + "whole", "children": whole},
            {"name": "Broken", "id": pid + "broken", "active": False, "children": broken}]}


def box(x0, x1, y0, y1, z0, z1, colour):
    return [(x, y, z, colour(x, y, z)) for x in range(x0, x1) for y in range(y0, y1) for z in range(z0, z1)]


def tower_parts():
    """A stacked tower, bottom to top: the top breaks first."""
    colours = [("#8A97A6", "#6F7C8C"), ("#E0483E", "#B53A32"), ("#F2C12E", "#C99A1F"), ("#3B7DD8", "#2E63AD"),
               ("#9C4DD8", "#7A3BAB")]
    parts = []
    for level, (light, dark) in enumerate(colours):
        y0 = level * 2

        def paint(x, y, z, light=light, dark=dark, y0=y0):
            window = x == -2 and y == y0 + 1 and z == 0
            return "#FFE08A" if window else (light if (x + z + y) % 2 == 0 else dark)

        parts.append(("Floor%d" % (level + 1), box(-2, 2, y0, y0 + 2, -1, 2, paint)))
    # The crown sits on the top floor and belongs to it.
    crown = [(x, 10, z, "#FFD23F") for x in (-2, 1) for z in (-1, 1)]
    parts[-1] = (parts[-1][0], parts[-1][1] + crown)
    return parts


def robot_parts():
    """A big voxel robot: legs, body, two arms, head, antenna; the antenna breaks first."""
    steel = lambda light, dark: (lambda x, y, z: light if (x + y + z) % 2 == 0 else dark)  # noqa: E731
    legs = box(-2, 0, 0, 3, -1, 1, steel("#8A97A6", "#6F7C8C")) + box(1, 3, 0, 3, -1, 1, steel("#8A97A6", "#6F7C8C"))
    body = box(-2, 3, 3, 7, -1, 2, steel("#3B7DD8", "#2E63AD"))
    body += [(-3, 5, 0, "#F2C12E"), (-3, 4, 0, "#E0483E")]
    left = box(-1, 1, 3, 7, -3, -1, steel("#C9D3DD", "#8A97A6"))
    right = box(-1, 1, 3, 7, 2, 4, steel("#C9D3DD", "#8A97A6"))
    head = box(-2, 2, 7, 10, -1, 2, steel("#C9D3DD", "#A9B4C0"))
    head += [(-3, 8, -1, "#2BE0FF"), (-3, 8, 1, "#2BE0FF")]
    antenna = [(0, 10, 0, "#8A97A6"), (0, 11, 0, "#8A97A6"), (0, 12, 0, "#E0483E")]
    return [("Legs", legs), ("Body", body), ("LeftArm", left), ("RightArm", right), ("Head", head),
            ("Antenna", antenna)]


def target(name, parts, money, fx):
    nodes = [part_node(i, n, cells, fx) for i, (n, cells) in enumerate(parts)]
    return {"root": {
        "name": name, "id": "root",
        "components": [{"type": "FinalTargetController", "fields": {
            "m_partAnimationScaleCurve": [[0, 0, 0, 3], [0.7, 1.15, 0, 0], [1, 1, 0, 0]],
            "m_partAnimationDuration": 0.3, "m_partAnimationDelay": 0.15, "m_softMoneyProfit": money,
            "m_finalTargetParts": [{"$ref": "part%d" % i} for i in range(len(parts))],
            "m_scaleDefault": [1, 1, 1], "m_scaleUI": [90, 90, 90]}}],
        "children": [{"name": "Model", "children": nodes}]}}


def break_fx(colour):
    return {"root": dict(particles("BreakFx", None, colour, 40, (3.0, 7.0), (0.12, 0.3), (0.5, 1.2), gravity=1.2,
                                   play=True, radius=0.6), name="BreakFx")}


def final_targets():
    for colour in ("#F2C12E", "#8A97A6"):
        path = "final/targets/BreakFx%s.json" % colour[1:]
        write(path, break_fx(colour))
        asset("FinalTargets/BreakFx" + colour[1:], "Template", path)
    write("final/targets/Tower.json", target("Tower", tower_parts(), 500, "#F2C12E"))
    asset("FinalTargets/Tower", "Template", "final/targets/Tower.json")
    write("final/targets/Robot.json", target("Robot", robot_parts(), 700, "#8A97A6"))
    asset("FinalTargets/Robot", "Template", "final/targets/Robot.json")


# ---------------------------------------------------------------------------------------------------------------
# Catapult and the final stage

CATAPULT_VOXEL = 0.25


def catapult_graph():
    """reset hides the catapult, show grows it and reports, throw swings the arm and reports. "reset" leads
    back from every state, its own included, so it is taken whenever it is set."""
    reset = {"to": "Reset", "conditions": [{"parameter": "reset"}]}

    def arm(keys):
        return {"path": "Arm", "property": "localEulerAngles.z", "keys": keys}

    def scale(keys):
        return [{"path": "", "property": "localScale." + axis, "keys": keys} for axis in ("x", "y", "z")]

    return {
        "name": "Catapult",
        "parameters": [{"name": "reset", "type": "Trigger"}, {"name": "show", "type": "Trigger"},
                       {"name": "throw", "type": "Trigger"}],
        "clips": [
            {"name": "hidden", "length": 0.1, "curves": scale([[0, 0]]) + [arm([[0, 20]])]},
            {"name": "show", "length": 0.6, "curves": scale([[0, 0, 0, 4], [0.4, 1.15, 0, 0], [0.6, 1, 0, 0]]) +
             [arm([[0, 20]])], "events": [{"time": 0.58, "function": "OnAnimatorShowFinished"}]},
            {"name": "loaded", "length": 1.2, "loop": True, "curves": scale([[0, 1]]) +
             [arm([[0, 20], [0.6, 16], [1.2, 20]])]},
            {"name": "throw", "length": 0.3, "curves": scale([[0, 1]]) +
             [arm([[0, 20, 0, 0], [0.05, 26, 0, 0], [0.3, -100, -900, 0]])],
             "events": [{"time": 0.28, "function": "OnAnimatorThrowFinished"}]},
            {"name": "thrown", "length": 0.1, "curves": scale([[0, 1]]) + [arm([[0, -100]])]}],
        "layers": [{"default": "Reset", "states": [
            {"name": "Reset", "clip": "hidden", "transitions": [reset, {"to": "Show", "conditions": [{"parameter": "show"}]}]},
            {"name": "Show", "clip": "show", "transitions": [reset, {"to": "Loaded", "exitTime": 1.0}]},
            {"name": "Loaded", "clip": "loaded", "transitions": [reset, {"to": "Throw", "conditions": [{"parameter": "throw"}]}]},
            {"name": "Throw", "clip": "throw", "transitions": [reset, {"to": "Thrown", "exitTime": 1.0}]},
            {"name": "Thrown", "clip": "thrown", "transitions": [reset]}]}]}


def voxel_box(x0, x1, y0, y1, z0, z1, colour, size=CATAPULT_VOXEL, offset=(0, 0, 0)):
    cells = []
    for x in range(x0, x1):
        for y in range(y0, y1):
            for z in range(z0, z1):
                shade = colour[0] if (x + y + z) % 2 == 0 else colour[1]
                cells.append(cube([offset[0] + x * size, offset[1] + y * size, offset[2] + z * size], shade, size))
    return cells


WOOD = ("#9B6233", "#7E4E27")
DARK_WOOD = ("#6B401F", "#5A3419")
IRON = ("#8A97A6", "#6F7C8C")


def catapult():
    base = (voxel_box(-4, 5, 0, 1, -2, 3, DARK_WOOD) + voxel_box(-1, 1, 1, 5, -2, -1, WOOD) +
            voxel_box(-1, 1, 1, 5, 2, 3, WOOD) + voxel_box(-1, 1, 4, 5, -1, 2, IRON))
    wheels = [cube([x * CATAPULT_VOXEL, 0.0, z * CATAPULT_VOXEL], "#2B2B33", CATAPULT_VOXEL * 1.6)
              for x in (-4, 4) for z in (-3, 3)]
    arm = voxel_box(-11, 1, 0, 1, 0, 1, WOOD)
    cup = voxel_box(-13, -10, 1, 2, -1, 2, IRON) + voxel_box(-13, -12, 2, 3, -1, 2, IRON)
    return {"root": {
        "name": "Catapult", "id": "root",
        "components": [
            {"type": "Animator", "id": "animator", "fields": {"controller": {"$asset": "Animators/Catapult"}}},
            {"type": "CatapultAnimator", "id": "catapultAnimator", "fields": {"m_animator": {"$ref": "animator"}}},
            {"type": "CatapultController", "fields": {
                "m_catapultAnimator": {"$ref": "catapultAnimator"}, "m_startJumpPoint": {"$ref": "jumpPoint"},
                "m_personAnchorTransform": {"$ref": "seat"}, "m_repositionDuration": 0.6,
                "m_repositionEaseCurve": [[0, 0, 0, 0], [1, 1, 0, 0]], "m_jumpForce": 1.6, "m_jumpDuration": 0.5,
                "m_thrownSpeedCurve": [[0, 0, 0, 1.2], [1, 1, 0.8, 0]], "m_loseAnchorTransform": {"$ref": "lose"}}}],
        "children": [
            {"name": "Base", "children": base + wheels},
            {"name": "Arm", "transform": {"position": [0, 5 * CATAPULT_VOXEL, 0.125], "rotation": [0, 0, 20]},
             "children": arm + cup + [{"name": "Seat", "id": "seat",
                                       "transform": {"position": [-12 * CATAPULT_VOXEL, 0.45, 0.125]}}]},
            {"name": "JumpPoint", "id": "jumpPoint", "transform": {"position": [-4.2, 0, 0]}},
            {"name": "LoseAnchor", "id": "lose", "transform": {"position": [9, -0.2, 3]}}]}}


def final_stage():
    """The final of a fight sub-level: the catapult beside the fight and the target's anchor down the field."""
    return {"root": {
        "name": "FinalStage", "id": "root",
        "components": [{"type": "FinalController", "fields": {
            "m_catapultController": {"$ref": "catapult"}, "m_finalLoseAnchor": {"$ref": "loseAnchor"},
            "m_finalTargetAnchor": {"$ref": "targetAnchor"}}}],
        "children": [
            dict(renamed(catapult()["root"], "catapult"), name="Catapult",
                 transform={"position": [0, 0, 0], "rotation": [0, 0, 0]}),
            {"name": "TargetAnchor", "id": "targetAnchor", "transform": {"position": [14, 0, 1]}},
            {"name": "LoseAnchor", "id": "loseAnchor", "transform": {"position": [9, 0, 3]}}]}}


def renamed(node, new_id):
    """A template's tree with its root id and the references to it renamed, to embed it in another."""
    if isinstance(node, dict):
        return {key: (new_id if key in ("id", "$ref") and value == "root" else renamed(value, new_id))
                for key, value in node.items()}
    if isinstance(node, list):
        return [renamed(value, new_id) for value in node]
    return node


def catapult_content():
    write("animators/Catapult.json", catapult_graph())
    asset("Animators/Catapult", "AnimatorController", "animators/Catapult.json")
    write("final/Catapult.json", catapult())
    asset("Final/Catapult", "Template", "final/Catapult.json")
    write("final/FinalStage.json", final_stage())
    asset("Final/FinalStage", "Template", "final/FinalStage.json")


# ---------------------------------------------------------------------------------------------------------------
# Bonus level

HANDLES = ["LeftHandDummy", "RightHandDummy", "HeadDummy", "ChestDummy", "CenterDummy"]
BODY_HANDLES = {"HeadDummy": [0.0, 1.72, 0.08], "ChestDummy": [0.0, 1.14, -0.04], "CenterDummy": [0.0, 0.59, -0.1]}
# Hand handles of each wall's figure, in the body's own space (x to its left, y up); the wall cuts the figure's
# outline out around them.
# The hands of each pose lie inside the square the bodies' hand handles are clamped to on a bonus level
# (1.05 +- 0.55 high, +-0.6 to the side), so every wall can be matched.
WALL_POSES = {
    "BonusWallArmsUp": ([-0.3, 1.5, 0.1], [0.3, 1.5, 0.1]),
    "BonusWallWide": ([-0.55, 1.15, 0.05], [0.55, 1.15, 0.05]),
    "BonusWallWave": ([-0.45, 1.5, 0.1], [0.55, 0.72, 0.12]),
}
START_POSE = ([-0.26, 0.82, 0.22], [0.26, 0.82, 0.22])
WALL_CELL = 0.25
WALL_X = [7.0, 13.0, 19.0]
END_X = 25.0
# Coins along the track, in the runs before, between and after the walls.
BONUS_COIN_X = [3.0, 4.5, 10.0, 16.0, 21.5, 23.0]


def pose_config(hands):
    items = [{"DummyControllerName": "LeftHandDummy", "Position": hands[0]},
             {"DummyControllerName": "RightHandDummy", "Position": hands[1]}]
    items += [{"DummyControllerName": name, "Position": position} for name, position in BODY_HANDLES.items()]
    return {"type": "DummyPositionConfig", "fields": {"m_dummyControllerPositions": items}}


def segment_distance(p, a, b):
    ax, ay = a
    bx, by = b
    px, py = p
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    cx, cy = ax + t * dx, ay + t * dy
    return ((px - cx) ** 2 + (py - cy) ** 2) ** 0.5


def in_outline(point, hands):
    """Whether a point of the wall's plane (across, up) lies in the posed figure's outline, with room to pass."""
    across, up = point
    if abs(across) <= 0.42 and up <= 1.52:
        return True
    if ((across) ** 2 + (up - 1.72) ** 2) ** 0.5 <= 0.42:
        return True
    for side, hand in zip((-1, 1), hands):
        # The figure faces +x: its left (body -x) is the wall's +z.
        shoulder = (-side * 0.2, 1.38)
        if segment_distance(point, shoulder, (-hand[0], hand[1])) <= 0.36:
            return True
    return False


def wall(index, pose_name):
    hands = WALL_POSES[pose_name]
    prefix = "w%d-" % index
    cells = []
    colliders = []
    columns = range(-8, 8)
    for row in range(0, 11):
        y = row * WALL_CELL + WALL_CELL / 2
        run = []
        for column in list(columns) + [None]:
            solid = column is not None and not in_outline((column * WALL_CELL + WALL_CELL / 2, y), hands)
            if solid:
                z = column * WALL_CELL + WALL_CELL / 2
                shade = "#8FA3B8" if (row + column) % 2 == 0 else "#7A8DA1"
                cells.append(cube([0.0, y, z], shade, WALL_CELL))
                run.append(z)
            elif run:
                # One collider for each run of solid cells in a row.
                centre = (run[0] + run[-1]) / 2
                colliders.append({"name": "Block", "tag": "Wall", "transform": {"position": [0.0, y, round(centre, 4)]},
                                  "components": [{"type": "BoxCollider", "fields": {
                                      "size": [WALL_CELL * 1.2, WALL_CELL, round(len(run) * WALL_CELL, 4)]}}]})
                run = []
    frame = []
    for row in range(0, 11):
        y = row * WALL_CELL + WALL_CELL / 2
        for column in columns:
            point = (column * WALL_CELL + WALL_CELL / 2, y)
            if in_outline(point, hands) and any(
                    not in_outline((point[0] + dz * WALL_CELL, y + dy * WALL_CELL), hands)
                    for dz, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                frame.append(cube([-0.18, y, point[0]], "#FFE14D", WALL_CELL * 0.55, shader="Unlit/Color"))
    figure = embedded_body("persons/bodies/Robot.json", prefix)
    figure["name"] = "Figure"
    figure["transform"] = {"position": [0.0, 0.0, 0.0], "rotation": [0, 90, 0]}
    figure["components"].append({"type": "DummyPositionStorage", "id": prefix + "storage", "fields": {
        "m_ikController": {"$ref": prefix + "ik"}, "m_dummyPositionConfig": {"$asset": "Configs/Poses/" + pose_name}}})
    return {"name": "Wall%d" % (index + 1), "id": "wall%d" % index, "transform": {"position": [WALL_X[index], 0, 0]},
            "components": [{"type": "Wall", "fields": {
                "m_personMesh": {"$ref": prefix + "mesh"}, "m_storage": {"$ref": prefix + "storage"},
                "m_fade": {"$ref": prefix + "fade"}}}],
            "children": [{"name": "Blocks", "children": cells}, {"name": "Colliders", "children": colliders},
                         {"name": "Fade", "id": prefix + "fade", "active": False, "children": frame}, figure]}


def embedded_body(file, prefix):
    """A body template's tree with every local id prefixed, its PersonMesh given an id."""
    with open(os.path.join(ROOT, file)) as source:
        tree = json.load(source)["root"]

    def walk(node):
        if isinstance(node, dict):
            return {key: (prefix + value if key in ("id", "$ref") and isinstance(value, str) else walk(value))
                    for key, value in node.items()}
        if isinstance(node, list):
            return [walk(value) for value in node]
        return node

    tree = walk(tree)
    for component in tree["components"]:
        if component["type"] == "PersonMesh":
            component["id"] = prefix + "mesh"
    return tree


def chest():
    body = voxel_box(-3, 3, 0, 3, -2, 2, WOOD, 0.22) + voxel_box(-3, 3, 1, 2, -2, 2, ("#F2C12E", "#D9A91F"), 0.23)
    lid = voxel_box(-3, 3, 0, 1, 0, 4, DARK_WOOD, 0.22) + [cube([0.0, 0.2, 0.66], "#F2C12E", 0.18)]
    burst = particles("Coins", "chestFx", "#FFD23F", 60, (4.0, 8.0), (0.15, 0.3), (0.8, 1.4), gravity=1.4,
                      radius=0.3)
    burst["transform"] = {"position": [0, 0.8, 0]}
    return {"name": "Chest", "id": "chest", "transform": {"position": [END_X + 1.4, 0, 0], "rotation": [0, -90, 0]},
            "components": [{"type": "BonusChest", "fields": {
                "m_particleSystem": {"$ref": "chestFx"}, "m_chestCap": {"$ref": "lid"}, "m_openDuration": 0.5,
                "m_openToAngle": -100, "m_shakeDuration": 1, "m_shakeForce": 12, "m_shakeCount": 10}}],
            "children": [{"name": "Body", "children": body},
                         {"name": "Lid", "id": "lid", "transform": {"position": [0, 0.66, -0.44]}, "children": lid},
                         burst]}


def track():
    tiles = []
    for i, x in enumerate(range(-4, int(END_X) + 5)):
        colour = "#E8D9B5" if i % 2 == 0 else "#DCCAA0"
        tiles.append({"name": "Tile", "transform": {"position": [x + 0.5, -0.25, 0], "scale": [1.0, 0.5, 3.0]},
                      "components": [{"type": "MeshFilter", "fields": {"builtinMesh": "Cube"}},
                                     {"type": "MeshRenderer", "fields": {"material": {"shader": "Lit/VertexColor",
                                                                                        "color": colour}}}]})
    return {"name": "Track", "children": tiles}


def virtual_camera(name, oid, offset, look_offset, state, state_fields=None, follow=None, fov=50):
    # The offsets place each camera; a group only gives the point it follows.
    camera = {"type": "VirtualCamera", "id": oid + "Vcam", "fields": {
        "m_followOffset": offset, "m_followSpace": "World", "m_lookAtOffset": look_offset, "m_groupFraming": "None",
        "m_followDamping": [0.35, 0.35, 0.35], "m_lookAtDamping": 0.2, "m_fieldOfView": fov}}
    if follow:
        camera["fields"].update({"m_follow": {"$ref": follow}, "m_lookAt": {"$ref": follow}})
    fields = {"m_virtualCamera": {"$ref": oid + "Vcam"}}
    fields.update(state_fields or {})
    return {"name": name, "components": [camera, {"type": state, "id": oid, "fields": fields}]}


def target_group(name, oid):
    return {"name": name, "id": oid, "components": [{"type": "TargetGroup", "id": oid + "Group"}]}


def bonus_cameras():
    """The bonus level's camera states: behind the runner along the track, closer behind it while it poses
    at a wall (the wall's plane faces the view, so the handles move as they look), and in front of it for
    the result."""
    return {"name": "Cameras", "components": [
        {"type": "Animator", "id": "camAnimator", "fields": {"controller": {"$asset": "Animators/CameraStates"}}},
        {"type": "CameraStatesManager", "id": "cameraStates", "fields": {
            "m_cameraStatesAnimator": {"$ref": "camAnimator"},
            "m_cameraStates": [{"$ref": "runState"}, {"$ref": "poseState"}, {"$ref": "resultState"}]}},
        {"type": "StateDrivenCamera", "fields": {
            "m_priority": 20, "m_animatedTarget": {"$ref": "camAnimator"},
            "m_defaultBlend": {"style": "InOutSine", "time": 0.7},
            "m_instructions": [{"state": "Menu", "camera": {"$ref": "runStateVcam"}},
                               {"state": "RunAnimation", "camera": {"$ref": "runStateVcam"}},
                               {"state": "BonusPose", "camera": {"$ref": "poseStateVcam"}},
                               {"state": "Result", "camera": {"$ref": "resultStateVcam"}}]}}],
        "children": [
            target_group("ResultGroup", "resultGroup"),
            # The runner alone is followed (the bonus level has no second target to frame), off to the side
            # so no wall stands between the camera and the fighter.
            virtual_camera("RunCamera", "runState", [-4.5, 3.8, -3.6], [2.5, 0.6, 0.0], "BonusLevelPoseCameraState"),
            virtual_camera("PoseCamera", "poseState", [-5.2, 2.3, 0.0], [2.0, 1.1, 0.0],
                           "BonusLevelPoseCameraState", fov=55),
            virtual_camera("ResultCamera", "resultState", [3.8, 2.0, -2.6], [0.0, 0.9, 0.0], "ResultCameraState",
                           {"m_targetGroup": {"$ref": "resultGroupGroup"}})]}


# A coin: a gold voxel disc facing the runner, a trigger the player's parts pick it up through, a golden burst
# and the carrier of its "+N" label (texts draw only on canvases, so the label stays empty in the world).
COIN_VOXEL = 0.12
# Chest high, where a running body's parts pass.
COIN_HEIGHT = 0.75
COIN_CELLS = [(y, z) for y in range(-2, 2) for z in range(-2, 2) if (y + 0.5) ** 2 + (z + 0.5) ** 2 < 3.6]


def coin(prefix, position, count=10):
    voxels = []
    for y, z in COIN_CELLS:
        rim = (y + 0.5) ** 2 + (z + 0.5) ** 2 > 1.0
        voxels.append(cube((0.0, (y + 0.5) * COIN_VOXEL, (z + 0.5) * COIN_VOXEL),
                           "#F2A81D" if rim else "#FFD23F", COIN_VOXEL))
    for node in voxels:
        node["transform"]["scale"] = [COIN_VOXEL * 0.8, COIN_VOXEL, COIN_VOXEL]
    burst = particles("PickupFx", prefix + "fx", "#FFD23F", 14, (1.5, 3.0), (0.06, 0.12), (0.3, 0.5), gravity=0.6,
                      radius=0.15, duration=0.3)
    label = {"name": "Label", "id": prefix + "label", "active": False,
             "components": [{"type": "Text", "fields": {"text": "", "color": YELLOW}}]}
    return {"name": "Coin", "transform": {"position": [round(p, 4) for p in position]},
            "components": [
                {"type": "BoxCollider", "fields": {"size": [0.5, 0.6, 0.6], "isTrigger": True}},
                {"type": "CoinController", "fields": {
                    "m_coinItem": {"CoinsCount": count, "LifetimeOfEffects": 0.6, "Hight": 1.0},
                    "m_pickupParticleSystemTemplate": {"$ref": prefix + "fx"},
                    "m_vulueCoin": {"$ref": prefix + "label"}, "m_bodyTextVulueText": {"$ref": prefix + "label"},
                    "m_coinsParent": {"$ref": prefix + "look"}}}],
            "children": [{"name": "Look", "id": prefix + "look", "children": voxels}, burst, label]}


def coin_content():
    write("levels/parts/Coin.json", {"root": coin("", (0, 0, 0))})
    asset("Levels/Parts/Coin", "Template", "levels/parts/Coin.json")


def bonus_level():
    walls = [wall(i, name) for i, name in enumerate(WALL_POSES)]
    correct = particles("CorrectFx", "correctFx", "#6BF07A", 24, (1.5, 3.0), (0.08, 0.16), (0.3, 0.6), gravity=0.2,
                        radius=0.1)
    return {"root": {
        "name": "BonusLevel", "id": "root",
        "components": [{"type": "BonusLevelInfo", "fields": {
            "m_playerSpawnPoint": {"$ref": "spawn"}, "m_playerEndPoint": {"$ref": "end"}, "m_forwardRawSpeed": 3.0,
            "m_startDummyPositionConfig": {"$asset": "Configs/Poses/BonusStart"},
            "m_wallsController": {"$ref": "walls"}, "m_chest": {"$ref": "chest"},
            "m_sqrDistanceFromWallToIK": 4.0, "m_sqrDistanceAfterWallToRun": 1.0, "m_nearWallSpeed": 2.5,
            "m_cameraStatesManager": {"$ref": "cameraStates"}}}],
        "children": [
            track(),
            bonus_cameras(),
            {"name": "Spawn", "id": "spawn", "transform": {"position": [0, 0, 0]}},
            {"name": "End", "id": "end", "transform": {"position": [END_X, 0, 0]}},
            {"name": "Walls", "id": "walls", "components": [{"type": "WallsController", "fields": {
                "m_correctParticle": {"$ref": "correctFx"}, "m_walls": [{"$ref": "wall%d" % i} for i in range(3)]}}],
             "children": walls + [correct]},
            {"name": "Coins", "children": [coin("c%d-" % i, (x, COIN_HEIGHT, 0)) for i, x in enumerate(BONUS_COIN_X)]},
            chest()]}}


def bonus_content():
    for name, hands in list(WALL_POSES.items()) + [("BonusStart", START_POSE)]:
        path = "configs/game/poses/%s.json" % name
        write(path, pose_config(hands))
        asset("Configs/Poses/" + name, "Config", path)
    write("levels/BonusLevel.json", bonus_level())
    asset("Levels/Bonus1", "Template", "levels/BonusLevel.json")


# ---------------------------------------------------------------------------------------------------------------
# Configs

def band(max_ratio, parts, key, colour, announcer_colour, offset):
    return {"MaxPowerRatio": max_ratio, "DestroyPartsCount": parts, "BarSectorColor": colour,
            "FlyDuration": 1.0 if parts else 1.2, "FlyMaxOffsetY": offset,
            "FlyOffsetCurve": [[0, 0, 0, 4], [0.5, 1, 0, 0], [1, 0, -4, 0]],
            "AnnouncerKey": key, "AnnouncerColor": announcer_colour}


def gradient(colours):
    step = 1.0 / (len(colours) - 1)
    return {"mode": "Blend", "colorKeys": [{"color": c, "time": round(i * step, 3)} for i, c in enumerate(colours)],
            "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 1, "time": 1}]}


ZONES = [
    ("Meadow", 5, False, ["#5BD06A", "#B8F06A"]),
    ("Desert", 5, False, ["#F58A1F", "#FFD23F"]),
    ("Night", 0, True, ["#6A3BD8", "#3B7DD8"]),
]

FLAG_NAMES = ["Chest", "Ramp", "Shield", "Spikes", "Skull"]


def configs():
    write("configs/game/FinalTargetsConfig.json", {"type": "FinalTargetsConfig", "fields": {
        "m_minLevel": 1, "m_hideAimBarDelay": 1.5,
        "m_throwPowerItems": [
            band(0.35, 0, "announcer_bad", "#E0483E", "#FF3B30", 1.0),
            band(0.75, 1, "announcer_good", "#FFC83D", "#FFB300", 2.0),
            band(1.0, 2, "announcer_perfect", "#47C25A", "#00C853", 2.5)],
        "m_destroySlowMo": 0.25, "m_destroySlowMoSmoothDurationIn": 1, "m_destroySlowMoSmoothDurationOut": 1,
        "m_destroySlowMoDuration": 1, "m_destroySlowMoEaseCurve": [[0, 0, 0, 0], [1, 1, 0, 0]],
        "m_finalFinishDelay": 2, "m_softMoneyMultiplier": 2,
        "m_targetsAssetReferences": [{"$asset": "FinalTargets/Tower"}, {"$asset": "FinalTargets/Robot"}],
        "m_settingUITargetReference": {"Posiiton": [0, -0.6, 0], "Rotation": [0, 30, 0], "ScaleFactor": 1},
        "m_durationHighLighting": 2, "m_easeHighLighting": "Linear",
        "m_announcerProgress": [{"AnnouncerKey": "Double damage", "AnnouncerColor": "#FF8A3D"},
                                {"AnnouncerKey": "Completed", "AnnouncerColor": "#FFD23F"}]}})
    asset("Configs/Game/FinalTargetsConfig", "Config", "configs/game/FinalTargetsConfig.json")

    zones = []
    for name, levels, endless, colours in ZONES:
        zones.append({"IsEndless": endless, "LevelsCount": levels, "PrevIconSprite": "Sprites/Final/Zone" + name,
                      "NextIconSprite": "Sprites/Final/Zone%sNext" % name, "CellBgGradient": gradient(colours),
                      "EnvironmentSceneName": "Env" + name})
    last = dict(zones[-1])
    write("configs/game/ZonesConfig.json", {"type": "ZonesConfig", "fields": {
        "m_lastZoneItem": last, "m_zoneItems": zones,
        "m_zoneFlag": [{"LevelId": "level_5", "SpriteFlag": "Chest"}, {"LevelId": "level_10", "SpriteFlag": "Skull"}],
        "m_prevFlags": ["Sprites/Final/Flag" + f for f in FLAG_NAMES],
        "m_currentFlags": ["Sprites/Final/Flag" + f for f in FLAG_NAMES],
        "m_nextFlags": ["Sprites/Final/Flag" + f for f in FLAG_NAMES]}})
    asset("Configs/Game/ZonesConfig", "Config", "configs/game/ZonesConfig.json")

    write("configs/game/BonusLevelConfig.json", {"type": "BonusLevelConfig", "fields": {
        "m_dummySetPoseDuration": 0.5, "m_dummyOutPoseDuration": 0.5, "m_dummyMagnetDuration": 0.1,
        "m_distanceToCorrectPose": 0.35, "m_sqrDistanceToFinalAnimation": 2.25, "m_delayToPlayChestAnimation": 0.6,
        "m_playerBackOffset": 0.6, "m_playerBackDuration": 0.4, "m_adsMoneyCount": 500, "m_defaultMoneyCount": 100,
        "m_scaleFactorOnViewModel": 1.5, "m_viewModelHeightOffset": -100}})
    asset("Configs/Game/BonusLevelConfig", "Config", "configs/game/BonusLevelConfig.json")


# ---------------------------------------------------------------------------------------------------------------
# Environment scenes

def environment(name, ground, accents, prop):
    """Ground, far hills and props around the arena; the game scene keeps its own camera and light."""
    objects = [{"name": "Ground", "transform": {"position": [0, -0.55, 4], "scale": [90, 1, 40]},
                "components": [{"type": "MeshFilter", "fields": {"builtinMesh": "Cube"}},
                               {"type": "MeshRenderer", "fields": {"castShadows": False,
                                                                   "material": {"shader": "Lit/VertexColor",
                                                                                "color": ground}}}]}]
    for i, x in enumerate(range(-36, 40, 9)):
        height = 3 + (i * 7) % 5
        objects.append({"name": "Hill%d" % i, "transform": {"position": [x, height / 2 - 0.5, 24 + (i % 3) * 3],
                                                            "scale": [8, height, 6]},
                        "components": [{"type": "MeshFilter", "fields": {"builtinMesh": "Cube"}},
                                       {"type": "MeshRenderer", "fields": {
                                           "castShadows": False,
                                           "material": {"shader": "Lit/VertexColor",
                                                        "color": accents[i % len(accents)]}}}]})
    for i, (x, z) in enumerate([(-9, 7), (-4, 9), (5, 8), (11, 10), (17, 7), (24, 9), (-14, 9)]):
        objects.append(dict(prop(x, z), name="Prop%d" % i))
    return {"objects": [{"name": name, "children": objects}]}


def tree(x, z):
    voxels = [cube([0, y * 0.5 + 0.25, 0], "#8B5A2B", 0.5) for y in range(3)]
    voxels += [cube([dx * 0.5, 1.75 + dy * 0.5, dz * 0.5], "#4CAF50" if (dx + dy + dz) % 2 else "#3E9444", 0.5)
               for dx in (-1, 0, 1) for dy in (0, 1) for dz in (-1, 0, 1)]
    return {"transform": {"position": [x, 0, z]}, "children": voxels}


def cactus(x, z):
    voxels = [cube([0, y * 0.5 + 0.25, 0], "#3E9444", 0.5) for y in range(5)]
    voxels += [cube([0.5, 1.25, 0], "#4CAF50", 0.5), cube([1.0, 1.75, 0], "#4CAF50", 0.5),
               cube([-0.5, 1.75, 0], "#4CAF50", 0.5), cube([-1.0, 2.25, 0], "#4CAF50", 0.5)]
    return {"transform": {"position": [x, 0, z]}, "children": voxels}


def crystal(x, z):
    voxels = [cube([0, y * 0.5 + 0.25, 0], "#9C4DD8" if y % 2 else "#5BD0E6", 0.5) for y in range(4)]
    voxels += [cube([0.5, 0.25, 0], "#5BD0E6", 0.5), cube([-0.5, 0.75, 0.5], "#9C4DD8", 0.5)]
    return {"transform": {"position": [x, 0, z]}, "children": voxels}


def environments():
    scenes = []
    for name, ground, accents, prop in [("Meadow", "#8BD46A", ["#6FC25A", "#9EE07A", "#5BB04D"], tree),
                                        ("Desert", "#F2C98A", ["#E8A95C", "#D98E48", "#F0BC77"], cactus),
                                        ("Night", "#4A5A8A", ["#2E3A66", "#3B4A80", "#26305A"], crystal)]:
        path = "scenes/env/Env%s.json" % name
        write(path, environment("Env" + name, ground, accents, prop))
        scenes.append(path)
    build_path = os.path.join(ROOT, "scenes", "build.json")
    with open(build_path) as source:
        build = json.load(source)
    for path in scenes:
        if path not in build["scenes"]:
            build["scenes"].append(path)
    write("scenes/build.json", build)


# ---------------------------------------------------------------------------------------------------------------
# UI templates

def power_bar():
    sector = ui("Sector", rect((0.5, 0), (0.5, 0), (760, 760), (0, 0), (0.5, 0)),
                [image("Sprites/Final/PowerArc", WHITE, "Filled", extra={
                    "fillMethod": "Radial180", "fillOrigin": 0, "fillClockwise": False, "fillAmount": 1})],
                active=False)
    handle = ui("Handle", rect((0.5, 0), (0.5, 0), (400, 28), (0, 0), (0, 0.5)), [],
                [ui("Needle", rect((0, 0), (1, 1), (0, 0)), [image("builtin/rounded", WHITE)]),
                 ui("Tip", rect((1, 0.5), (1, 0.5), (56, 56), (0, 0)), [image("builtin/circle", YELLOW, "Simple")])],
                oid="handle")
    announcer = ui("Announcer", rect((0.5, 1), (0.5, 1), (760, 140), (0, 80), (0.5, 0)),
                   [{"type": "AnnouncerWidget", "fields": {"m_text": {"$ref": "announcerText"}}}],
                   [ui("Text", rect((0, 0), (1, 1), (0, 0)), [text("<b></b>", 150, YELLOW)], oid="announcerText")],
                   oid="announcer")
    children = [
        ui("Back", rect((0.5, 0), (0.5, 0), (820, 430), (0, -30), (0.5, 0)), [image("builtin/rounded", NAVY)]),
        ui("Sectors", rect((0.5, 0), (0.5, 0), (760, 380), (0, 0), (0.5, 0)), [], [sector], oid="sectors"),
        ui("Hub", rect((0.5, 0), (0.5, 0), (90, 90), (0, 0)), [image("builtin/circle", WHITE, "Simple")]),
        handle,
        ui("Caption", rect((0.5, 0), (0.5, 0), (820, 90), (0, -130)), [text("<b>TAP TO THROW!</b>", 66)],
           oid="caption"),
        announcer,
        ui("Tap Area", rect((0, 0), (1, 1), (0, 0)), [
            image("builtin/white", "#00000001", "Simple", raycast=True),
            {"type": "EventTrigger", "fields": {"m_pointerDown": [{"target": {"$ref": "root"},
                                                                   "method": "OnEventTriggerCatapultFire"}]}}],
           oid="tap")]
    return {"root": {
        "name": "CatapultPowerBar", "id": "root", "transform": rect((0.5, 0), (0.5, 0), (900, 500), (0, 260), (0.5, 0)),
        "components": [{"type": "CatapultPowerBar", "fields": {
            "m_eventTriggerImage": {"$ref": "tap"}, "m_tapToFireText": {"$ref": "caption"},
            "m_sectorsGroupRectTransform": {"$ref": "sectors"}, "m_handleRotatorRectTransform": {"$ref": "handle"},
            "m_speedCurve": [[0, 0, 0, 0], [0.5, 1, 0, 0], [1, 0, 0, 0]], "m_speedRange": [0.9, 1.6],
            "m_announcerWidget": {"$ref": "announcer"}}}],
        # Hidden until a level seats the player: a HUD that never hides it (a bonus level's) shows none.
        "children": children, "active": False}}


def strip_cell_fields(oid):
    return {"m_prevLevelBgImage": {"$ref": oid + "prev"}, "m_currentLevelBgImage": {"$ref": oid + "current"},
            "m_nextLevelBgImage": {"$ref": oid + "next"}, "m_levelText": {"$ref": oid + "text"},
            "m_levelTextColorDefault": WHITE, "m_levelTextColorNext": "#8A97A6"}


def strip_backgrounds(oid, size):
    return [
        ui("Prev", rect((0.5, 0.5), (0.5, 0.5), size), [image(material="Gradient")], oid=oid + "prev"),
        ui("Current", rect((0.5, 0.5), (0.5, 0.5), (size[0] + 16, size[1] + 16)),
           [image(material="Gradient")], [ui("Ring", rect((0, 0), (1, 1), (-10, -10)),
                                               [image("builtin/rounded", "#FFFFFF55")])], oid=oid + "current"),
        ui("Next", rect((0.5, 0.5), (0.5, 0.5), size), [image("builtin/rounded", "#3A4670")], oid=oid + "next")]


def zone_cell(name, oid, x):
    return ui(name, rect((0.5, 0.5), (0.5, 0.5), (130, 130), (x, 0)),
              [{"type": "ZonesWidgetZoneCell", "fields": {"m_bgImage": {"$ref": oid + "bg"},
                                                         "m_iconImage": {"$ref": oid + "icon"}}}],
              [ui("Bg", rect((0, 0), (1, 1), (0, 0)), [image(material="Gradient")], oid=oid + "bg"),
               ui("Icon", rect((0.5, 0.5), (0.5, 0.5), (96, 96)),
                  [image("", WHITE, "Simple", extra={"spriteSize": [96, 96], "preserveAspect": True})],
                  oid=oid + "icon")], oid=oid)


def zones_widget():
    cells = []
    for i in range(7):
        oid = "level%d" % i
        flags = [ui("Flag", rect((0.5, 1), (0.5, 1), (54, 54), (0, 6), (0.5, 0)),
                    [image("", WHITE, "Simple", extra={"spriteSize": [54, 54]})], oid=oid + "flag", active=False),
                 ui("CurrentFlag", rect((0.5, 1), (0.5, 1), (64, 64), (0, 14), (0.5, 0)),
                    [image("", YELLOW, "Simple", extra={"spriteSize": [64, 64]})], oid=oid + "currentFlag",
                    active=False)]
        fields = dict(strip_cell_fields(oid), **{
            "m_flag": {"$ref": oid + "flag"}, "m_currentFlag": {"$ref": oid + "currentFlag"},
            "m_scaleAnimationCurve": [[0, 0, 0, 0], [0.5, 1, 0, 0], [1, 0, 0, 0]], "m_endValue": [0, 14],
            "m_duration": 0.9,
            "m_prevFlags": ["Sprites/Final/Flag" + f for f in FLAG_NAMES],
            "m_currentFlags": ["Sprites/Final/Flag" + f for f in FLAG_NAMES],
            "m_nextFlags": ["Sprites/Final/Flag" + f for f in FLAG_NAMES]})
        cells.append(ui("Level%d" % (i + 1), rect((0.5, 0.5), (0.5, 0.5), (84, 84), (-270 + i * 90, 0)),
                        [{"type": "ZonesWidgetLevelCell", "fields": fields}],
                        strip_backgrounds(oid, (76, 76)) + flags +
                        [ui("Text", rect((0, 0), (1, 1), (0, 0)), [text("1", 40)], oid=oid + "text")], oid=oid))
    children = [ui("Plate", rect((0, 0), (1, 1), (0, 0)), [image("builtin/rounded", NAVY)]),
                zone_cell("Zone", "zoneCurrent", -400), zone_cell("Next Zone", "zoneNext", 400)] + cells
    return {"root": {
        "name": "ZonesWidget", "id": "root", "transform": rect((0.5, 1), (0.5, 1), (1000, 170), (0, -500), (0.5, 1)),
        "components": [{"type": "ZonesWidget", "fields": {
            "m_showOnAwake": True, "m_zonesWidgetZoneCellCurrent": {"$ref": "zoneCurrent"},
            "m_zonesWidgetZoneCellNext": {"$ref": "zoneNext"},
            "m_zonesWidgetLevelCells": [{"$ref": "level%d" % i} for i in range(7)]}}],
        "children": children}}


def sublevel_cell_graph():
    def clip(name, scale):
        return {"name": name, "length": 0.3, "curves": [
            {"path": "", "property": "localScale." + axis, "keys": scale} for axis in ("x", "y")]}
    return {
        "name": "SubLevelCell",
        "parameters": [{"name": "is_current", "type": "Bool"}, {"name": "is_completed", "type": "Bool"},
                       {"name": "completed", "type": "Trigger"}],
        "clips": [clip("idle", [[0, 1]]), clip("current", [[0, 1.12]]),
                  clip("completed", [[0, 1.0], [0.12, 1.45], [0.3, 1.0]])],
        "layers": [{"default": "Idle", "states": [
            {"name": "Idle", "clip": "idle", "transitions": [
                {"to": "Current", "conditions": [{"parameter": "is_current", "mode": "If"}]}]},
            {"name": "Current", "clip": "current", "transitions": [
                {"to": "Idle", "conditions": [{"parameter": "is_current", "mode": "IfNot"}]}]},
            {"name": "Completed", "clip": "completed", "transitions": [{"to": "Idle", "exitTime": 1.0}]}],
            "anyState": [{"to": "Completed", "conditions": [{"parameter": "completed"}]}]}]}


def sublevels_widget():
    cells = []
    for i in range(7):
        oid = "cell%d" % i
        cells.append(ui("Cell%d" % (i + 1), rect((0.5, 0.5), (0.5, 0.5), (70, 70), (-240 + i * 80, 0)),
                        [{"type": "SubLevelCell", "fields": dict(strip_cell_fields(oid),
                                                                  m_animator={"$ref": oid + "animator"})},
                         {"type": "Animator", "id": oid + "animator",
                          "fields": {"controller": {"$asset": "Animators/SubLevelCell"}}}],
                        strip_backgrounds(oid, (62, 62)) +
                        [ui("Text", rect((0, 0), (1, 1), (0, 0)), [text("1", 34)], oid=oid + "text")], oid=oid))
    level = lambda name, oid, x, colour: ui(  # noqa: E731
        name, rect((0.5, 0.5), (0.5, 0.5), (110, 110), (x, 0)), [image("builtin/rounded", colour)],
        [ui("Text", rect((0, 0), (1, 1), (0, 0)), [text("1", 48)], oid=oid)])
    children = [ui("Plate", rect((0, 0), (1, 1), (0, 0)), [image("builtin/rounded", NAVY)]),
                level("Level", "currentLevel", -380, "#47C25A"), level("Next Level", "nextLevel", 380, "#3A4670")]
    return {"root": {
        "name": "SublevelsWidget", "id": "root", "transform": rect((0.5, 1), (0.5, 1), (900, 130), (0, -60), (0.5, 1)),
        "components": [{"type": "SublevelsWidget", "fields": {
            "m_showOnStart": True, "m_currentLevelText": {"$ref": "currentLevel"},
            "m_nextLevelText": {"$ref": "nextLevel"},
            "m_subLevelCells": [{"$ref": "cell%d" % i} for i in range(7)]}}],
        "children": children + cells}}


def prefixed(tree, prefix):
    """The template with every local id but the root's prefixed, so panels can embed it beside others."""
    if isinstance(tree, dict):
        out = {}
        for key, value in tree.items():
            if key in ("id", "$ref") and isinstance(value, str) and value != "root":
                out[key] = prefix + value
            else:
                out[key] = prefixed(value, prefix)
        return out
    if isinstance(tree, list):
        return [prefixed(value, prefix) for value in tree]
    return tree


def final_announcer():
    confetti = particles("Confetti", "confetti", "#FF4F7B", 60, (6.0, 12.0), (12.0, 26.0), (1.0, 1.8), gravity=60,
                         radius=40)
    announcer = ui("Announcer", rect((0, 0), (1, 1), (0, 0)),
                   [{"type": "AnnouncerWidget", "fields": {"m_text": {"$ref": "text"}}}],
                   [ui("Text", rect((0.5, 0.5), (0.5, 0.5), (1000, 200)), [text("", 120, YELLOW)], oid="text")],
                   oid="announcer")
    return {"root": {
        "name": "FinalAnnouncer", "id": "root", "transform": rect((0.5, 0.5), (0.5, 0.5), (1000, 300), (0, 420)),
        "components": [{"type": "CustomAnnouncerWidget", "fields": {
            "m_announcerWidget": {"$ref": "announcer"}, "m_confettiParticleSystem": {"$ref": "confetti"}}}],
        "children": [announcer, confetti]}}


def ui_templates():
    write("final/ui/FinalAnnouncer.json", prefixed(final_announcer(), "fa-"))
    asset("UI/Final/FinalAnnouncer", "Template", "final/ui/FinalAnnouncer.json")
    write("final/ui/CatapultPowerBar.json", prefixed(power_bar(), "pb-"))
    asset("UI/Final/CatapultPowerBar", "Template", "final/ui/CatapultPowerBar.json")
    write("levels/ui/ZonesWidget.json", prefixed(zones_widget(), "zw-"))
    asset("UI/Zones/ZonesWidget", "Template", "levels/ui/ZonesWidget.json")
    write("levels/ui/SublevelsWidget.json", prefixed(sublevels_widget(), "sl-"))
    asset("UI/Zones/SublevelsWidget", "Template", "levels/ui/SublevelsWidget.json")
    write("animators/SubLevelCell.json", sublevel_cell_graph())
    asset("Animators/SubLevelCell", "AnimatorController", "animators/SubLevelCell.json")


def sprites():
    folder = os.path.join(ROOT, "sprites", "final")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".png"):
            asset("Sprites/Final/" + name[:-4], "Sprite", "sprites/final/" + name, ["UiSprite"])


def update_catalog():
    path = os.path.join(ROOT, "catalog.json")
    with open(path) as source:
        catalog = json.load(source)
    known = {entry["address"]: entry for entry in catalog["entries"]}
    for entry in CATALOG:
        if entry["address"] in known:
            known[entry["address"]].update({k: v for k, v in entry.items() if k != "labels" or v})
        else:
            catalog["entries"].append(entry)
    write("catalog.json", catalog)


if __name__ == "__main__":
    sprites()
    final_targets()
    catapult_content()
    coin_content()
    bonus_content()
    configs()
    environments()
    ui_templates()
    update_catalog()
