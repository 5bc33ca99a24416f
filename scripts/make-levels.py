#!/usr/bin/env python3
"""Writes the game's fight sub-levels and level order into content/:

- one template per fight sub-level (levels/Fight*.json): the arena floor, the player's spawn and end points,
  the enemies with their stored poses, weapon sets and skins, optional platforms and damaging objects, the
  weapon-set slots, the camera states with one virtual camera each under a state-driven camera, and on the
  last sub-level of a level the final stage (catapult and target);
- the level asset catalogue (configs/game/LevelsConfigAssets.json) and the level order
  (configs/game/LevelsConfig.json): ten levels over the two zones, then the repeatable ones.

Run it after changing a layout; everything it writes is committed. It adds its catalog entries to
content/catalog.json and drops the entries of sub-levels that are gone.
"""
import copy
import importlib.util
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "content")

# The final-stage script owns the shared writer of content files.
_spec = importlib.util.spec_from_file_location("final_content",
                                               os.path.join(os.path.dirname(__file__), "make-final-content.py"))
_final_content = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_final_content)
write = _final_content.write
coin = _final_content.coin

WEAPON_SETS = {"sword": "ws_sword_shield", "axe": "ws_axe", "club": "ws_club", "bow": "ws_bow", "gun": "ws_gun",
               "shuriken": "ws_shuriken", "golden": "ws_golden_sword"}
SKINS = {"knight": "Knight", "ninja": "Ninja", "pirate": "Pirate", "robot": "Robot"}

# Where the fight stands: the player spawns on the left and runs right, the first enemy waits at ENEMY_X.
SPAWN_X = -4.0
ENEMY_X = 2.0
ENEMY_SPACING = 1.7


def read(path):
    with open(os.path.join(ROOT, path)) as source:
        return json.load(source)


def ref(oid):
    return {"$ref": oid}


def point(name, oid, position, rotation=None):
    node = {"name": name, "id": oid, "transform": {"position": [round(v, 3) for v in position]}}
    if rotation is not None:
        node["transform"]["rotation"] = rotation
    return node


def box(name, position, scale, colour, collider=False, shadows=True, rotation=None, oid=None):
    components = [{"type": "MeshFilter", "fields": {"builtinMesh": "Cube"}},
                  {"type": "MeshRenderer", "fields": {"castShadows": shadows,
                                                      "material": {"shader": "Lit/VertexColor", "color": colour}}}]
    if collider:
        components.append({"type": "BoxCollider", "fields": {"size": [1, 1, 1],
                                                             "material": {"friction": 0.6, "rollingFriction": 0.3}}})
    node = {"name": name, "transform": {"position": [round(v, 3) for v in position], "scale": scale},
            "components": components}
    if rotation is not None:
        node["transform"]["rotation"] = rotation
    if oid:
        node["id"] = oid
    return node


# ---------------------------------------------------------------------------------------------------------------
# Arena

def arena(palette, length=22.0, start=-9.0):
    """A checkered floor the fight stands on (the voxels of burst bodies land on it) with a rim."""
    light, dark, rim = palette
    tiles = []
    x = start
    index = 0
    while x < start + length:
        colour = light if index % 2 == 0 else dark
        tiles.append(box("Tile", [x + 1.0, -0.25, 0.0], [2.0, 0.5, 4.0], colour, shadows=False))
        x += 2.0
        index += 1
    tiles.append(box("RimBack", [start + length / 2, -0.1, 2.15], [length, 0.3, 0.3], rim, shadows=False))
    tiles.append(box("RimFront", [start + length / 2, -0.1, -2.15], [length, 0.3, 0.3], rim, shadows=False))
    floor = {"name": "Floor", "transform": {"position": [start + length / 2, -0.25, 0.0], "scale": [length, 0.5, 4.6]},
             "components": [{"type": "BoxCollider", "fields": {"size": [1, 1, 1], "material": {
                 "friction": 0.6, "rollingFriction": 0.3}}}]}
    return {"name": "Arena", "children": tiles + [floor]}


# ---------------------------------------------------------------------------------------------------------------
# Persons

def enemy(index, pose, weapons, skins, local_z):
    oid = "enemy%d" % index
    pose_fields = {"m_dummyPositionConfig": {"$asset": "Configs/Poses/" + pose}}
    if weapons:
        pose_fields["m_weaponSet"] = {"$asset": "Configs/Shop/WeaponSets/" + WEAPON_SETS[weapons]}
    return {"name": "Enemy%d" % (index + 1), "id": oid,
            "transform": {"position": [0.0, 0.0, round(local_z, 3)]},
            "components": [
                {"type": "PersonMovement", "id": oid + "-movement"},
                {"type": "DummyPositionStorage", "id": oid + "-pose", "fields": pose_fields},
                {"type": "Enemy", "fields": {
                    "m_movement": ref(oid + "-movement"), "m_positionStorage": ref(oid + "-pose"),
                    "m_statsHeight": 1.8, "m_playerConfig": {"$asset": "Configs/PersonConfig"}, "m_isMove": False,
                    "m_randomSkins": [{"$asset": "Persons/Bodies/" + SKINS[s]} for s in skins]}}]}


def weapon_slots():
    """The player's two owned weapon-set slots."""
    return [{"IsSpecific": False, "WeaponSetShopItemConfig": None, "WeaponSlotIndex": index, "Order": index,
             "IsAd": False, "UseRandomAnimation": False} for index in range(2)]


# ---------------------------------------------------------------------------------------------------------------
# Damaging objects: blades on posts beside the enemies, which kill whoever falls or swings into them

def spikes(name, position):
    """A block of spikes standing in the level: it breaks nothing of its own and kills bodies it touches."""
    oid = name.lower()
    steel = ["#C9D3DD", "#9AA8B6"]
    whole = [box("Base", [0.0, 0.12, 0.0], [0.9, 0.24, 0.9], "#5B4A3A")]
    broken = []
    for i, (dx, dz) in enumerate([(-0.25, -0.25), (0.25, -0.25), (-0.25, 0.25), (0.25, 0.25), (0.0, 0.0)]):
        for level in range(3):
            size = 0.2 - level * 0.06
            whole.append(box("Spike", [dx, 0.34 + level * 0.16, dz], [size, 0.16, size], steel[(i + level) % 2]))
    return {"name": name, "id": oid, "transform": {"position": position},
            "components": [
                {"type": "Rigidbody", "fields": {"mass": 5, "isKinematic": True, "useGravity": False}},
                {"type": "WeaponController", "fields": {
                    "m_rigidbody": ref(oid), "m_colliders": [ref(oid + "-trigger")],
                    "m_physicsColliders": [ref(oid + "-solid")], "m_defaultMeshTransform": ref(oid + "-whole"),
                    "m_isDestroyEnemy": True, "m_isDestroyPlayer": True, "m_isDestroyEnemyWeapon": False,
                    "m_isDestroyPlayerWeapon": False}},
                {"type": "DamagingObjectsSilhouetteBounds", "fields": {"m_boxCollider": ref(oid + "-solid")}}],
            "children": [
                {"name": "Whole", "id": oid + "-whole", "children": whole},
                {"name": "Broken", "id": oid + "-broken", "active": False, "children": broken},
                {"name": "Trigger", "id": oid + "-trigger", "transform": {"position": [0, 0.4, 0]},
                 "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": [0.9, 0.8, 0.9]}}]},
                {"name": "Solid", "id": oid + "-solid", "transform": {"position": [0, 0.4, 0]},
                 "components": [{"type": "BoxCollider", "fields": {"size": [0.9, 0.8, 0.9]}}]}]}


# ---------------------------------------------------------------------------------------------------------------
# Camera states: one virtual camera per state, shown by the state-driven camera from the states' animator

def vcam(oid, offset, fov=40.0, look_offset=(0.0, 0.0, 0.0), damping=(0.4, 0.4, 0.4), look_damping=0.3,
         follow=None, framing="None", framing_size=0.8, min_distance=2.0, max_distance=30.0, priority=10):
    fields = {"m_priority": priority, "m_followOffset": list(offset), "m_followSpace": "World",
              "m_followDamping": list(damping), "m_lookAtOffset": list(look_offset), "m_lookAtDamping": look_damping,
              "m_fieldOfView": fov, "m_nearClip": 0.2, "m_farClip": 200, "m_groupFraming": framing,
              "m_groupFramingSize": framing_size, "m_minDistance": min_distance, "m_maxDistance": max_distance}
    if follow:
        fields["m_follow"] = ref(follow)
        fields["m_lookAt"] = ref(follow)
    return {"type": "VirtualCamera", "id": oid, "fields": fields}


def group(oid):
    return {"name": "Group", "id": oid, "components": [{"type": "TargetGroup", "id": oid + "-group",
                                                        "fields": {"m_positionMode": "GroupCenter"}}]}


def camera_state(name, state_type, camera, fields=None, children=None, shadow=30.0):
    oid = "cam-" + name
    state_fields = {"m_virtualCamera": ref(oid + "-vcam"), "m_shadowDistance": shadow}
    state_fields.update(fields or {})
    node = {"name": name, "id": oid,
            "components": [camera, {"type": state_type, "id": oid + "-state", "fields": state_fields}]}
    if children:
        node["children"] = children
    return node


def framing_state(name, state_type, offset, fov, size, weights, extra_fields=None, extra_children=None,
                  look=(0.0, 0.9, 0.0)):
    oid = "cam-" + name
    fields = {"m_targetGroup": ref(oid + "-g-group")}
    fields.update(weights)
    fields.update(extra_fields or {})
    camera = vcam(oid + "-vcam", offset, fov, look_offset=look, follow=oid + "-g", framing="Distance",
                  framing_size=size, min_distance=4.0)
    return camera_state(name, state_type, camera, fields, [group(oid + "-g")] + (extra_children or []))


PERSON_WEIGHTS = {"m_playerWeight": 0.8, "m_playerRadius": 1.0, "m_enemyWeight": 0.2, "m_enemyRadius": 1.0}


def cameras(final):
    """The camera rig of a fight sub-level: the states' animator, the manager and the cameras it shows."""
    side = (0.0, 2.4, -9.0)
    states = [
        # The home screen shows both sides: with the enemies weighted low they fell off the portrait frame.
        ("Menu", framing_state("Menu", "MenuCameraState", side, 42, 0.9, dict(PERSON_WEIGHTS, m_enemyWeight=0.8))),
        ("EnemyPose", camera_state("EnemyPose", "EnemyPoseCameraState",
                                   vcam("cam-EnemyPose-vcam", (-1.5, 1.3, -5.0), 40, look_offset=(-0.3, 0.8, 0.0)))),
        ("UserPose", camera_state("UserPose", "UserPoseCameraState",
                                  vcam("cam-UserPose-vcam", (0.55, 1.3, -5.2), 40, look_offset=(0.35, 0.75, 0.0)))),
        ("RunAnimation", framing_state("RunAnimation", "RunAnimationCameraState", (0.0, 2.0, -8.0), 42, 0.6,
                                       PERSON_WEIGHTS)),
        ("RunPose", framing_state("RunPose", "RunPoseCameraState", (0.0, 1.6, -6.5), 42, 0.7, PERSON_WEIGHTS,
                                  {"m_weaponCollisionCamera": ref("cam-WeaponCollision-vcam"),
                                   "m_cameraFocusIndex": 0})),
        ("WeaponCollision", camera_state("WeaponCollision", "WeaponCollisionCameraState",
                                         vcam("cam-WeaponCollision-vcam", (0.0, 1.5, -6.0), 45,
                                              look_offset=(0.0, 0.9, 0.0), follow="cam-RunPose-g"))),
        ("Result", framing_state("Result", "ResultCameraState", (1.5, 2.0, -6.5), 40, 0.5,
                                 {"m_playerRadius": 1.0, "m_enemyRadius": 1.0})),
    ]
    if final:
        states += [
            ("CatapultAim", framing_state("CatapultAim", "CatapultAimCameraState", (-2.0, 4.0, -11.0), 45, 0.7,
                                          {"m_catapultWeight": 0.7, "m_catapultRadius": 2.0, "m_targetWeight": 0.3,
                                           "m_targetRadius": 2.5}, look=(0.0, 1.5, 0.0))),
            ("FlyToFinalTarget", framing_state("FlyToFinalTarget", "FlyToFinalTargetCameraState",
                                               (-1.0, 3.0, -10.0), 45, 0.7,
                                               {"m_playerWeight": 0.6, "m_playerRadius": 1.0,
                                                "m_finalTargetWeight": 0.4, "m_finalTargetRadius": 2.5},
                                               look=(0.0, 1.5, 0.0))),
            ("FinalTarget", framing_state("FinalTarget", "FinalTargetCameraState", (-3.0, 3.5, -10.0), 45, 0.6,
                                          {"m_prevBaseCameraState": ref("cam-FlyToFinalTarget-state"),
                                           "m_finalTargetWeight": 1.0, "m_finalTargetRadius": 3.0},
                                          look=(0.0, 2.0, 0.0))),
            ("FinalLose", camera_state("FinalLose", "FinalLoseCameraState",
                                       vcam("cam-FinalLose-vcam", (-2.0, 2.5, -8.0), 45,
                                            look_offset=(0.0, 0.5, 0.0)))),
        ]
    instructions = [{"state": state, "camera": ref("cam-%s-vcam" % state)} for state, _ in states]
    # The fight's cameras cut quickly into the action; the home layout and the result glide.
    blends = [{"from": "*", "to": "RunPose", "blend": {"style": "InOutSine", "time": 0.5}},
              {"from": "*", "to": "WeaponCollision", "blend": {"style": "InOutSine", "time": 0.3}},
              {"from": "*", "to": "Result", "blend": {"style": "InOutSine", "time": 1.2}}]
    return {"name": "Cameras", "id": "cameras",
            "components": [
                {"type": "Animator", "id": "cameras-animator", "fields": {
                    "controller": {"$asset": "Animators/CameraStates"}}},
                {"type": "CameraStatesManager", "id": "cameras-manager", "fields": {
                    "m_cameraStatesAnimator": ref("cameras-animator"),
                    "m_cameraStates": [ref("cam-%s-state" % state) for state, _ in states]}},
                {"type": "StateDrivenCamera", "fields": {
                    "m_priority": 20, "m_animatedTarget": ref("cameras-animator"), "m_layerIndex": 0,
                    "m_instructions": instructions, "m_defaultBlend": {"style": "InOutSine", "time": 0.8},
                    "m_customBlends": blends}}],
            "children": [node for _, node in states]}


# ---------------------------------------------------------------------------------------------------------------
# Final stage

def final_stage(x):
    stage = read("final/FinalStage.json")["root"]
    stage = copy.deepcopy(stage)
    stage["name"] = "FinalStage"
    stage["transform"] = {"position": [x, 0, 0]}

    def walk(node):
        if isinstance(node, dict):
            return {key: ("final-" + value if key in ("id", "$ref") and isinstance(value, str) else walk(value))
                    for key, value in node.items()}
        if isinstance(node, list):
            return [walk(value) for value in node]
        return node

    return walk(stage)


# ---------------------------------------------------------------------------------------------------------------
# Sub-levels

PALETTES = {
    "meadow": ("#D9C9A3", "#CBB98F", "#8A6A48"),
    "desert": ("#E9D3B0", "#DCC197", "#A0603A"),
    "night": ("#8E9BC4", "#7D89B3", "#3B4577"),
}


def sub_level(spec):
    """One fight sub-level from its spec: the kind of fight, its enemies, hazards and whether it ends the level."""
    enemies = spec["enemies"]
    platforms = spec.get("platforms", False)
    final = spec.get("final", False)
    end_x = ENEMY_X + ENEMY_SPACING * (len(enemies) - 1) + 2.0
    fields = {
        "m_playerSpawnPoint": ref("spawn"), "m_playerEndPoint": ref("playerEnd"), "m_forwardRawSpeed": 3.0,
        "m_cameraStatesManager": ref("cameras-manager"), "m_followSecondCameraTransforms": [],
        "m_personMenuPosition": [0.0, 0.0, 0.0], "m_personRepositionSpeed": 2.0, "m_enemyEndPoint": ref("enemyEnd"),
        "m_levelWeaponSetItems": weapon_slots()}
    children = [arena(PALETTES[spec["zone"]]),
                point("Spawn", "spawn", [SPAWN_X, 0, 0]),
                point("PlayerEnd", "playerEnd", [end_x, 0, 0]),
                point("EnemyEnd", "enemyEnd", [SPAWN_X - 3.0, 0, 0])]
    row = {"name": "Enemies", "id": "enemies", "transform": {"position": [ENEMY_X, 0, 0], "rotation": [0, -90, 0]},
           "children": [enemy(i, pose, weapons, skins, -ENEMY_SPACING * i)
                        for i, (pose, weapons, skins) in enumerate(enemies)]}
    if platforms:
        height = 0.6
        fields["m_playerPlatform"] = ref("playerPlatform")
        fields["m_enemyPlatform"] = ref("enemyPlatform")
        children.append(platform("PlayerPlatform", "playerPlatform", SPAWN_X, 2.4, height, "#7B8FB8"))
        children.append(platform("EnemyPlatform", "enemyPlatform", ENEMY_X + ENEMY_SPACING * (len(enemies) - 1) / 2,
                                 ENEMY_SPACING * len(enemies) + 1.2, height, "#B87B7B"))
    children.append(row)
    for i, x in enumerate(spec.get("spikes", [])):
        children.append(spikes("Spikes%d" % (i + 1), [x, 0, 1.3 if i % 2 == 0 else -1.3]))
    if spec.get("coins"):
        children.append({"name": "Coins", "children": [coin("c%d-" % i, (x, _final_content.COIN_HEIGHT, 0))
                                                       for i, x in enumerate(spec["coins"])]})
    children.append(cameras(final))
    if final:
        children.append(final_stage(end_x + 3.0))
    return {"root": {"name": spec["name"], "id": "root",
                     "components": [{"type": "CustomLevelInfo", "fields": fields}], "children": children}}


def platform(name, oid, x, width, height, colour):
    """A raised block the persons stand on; its first child is where they stand."""
    return {"name": name, "id": oid, "transform": {"position": [x, height / 2, 0.0], "scale": [width, height, 1.8]},
            "components": [{"type": "MeshFilter", "fields": {"builtinMesh": "Cube"}},
                           {"type": "MeshRenderer", "fields": {"material": {"shader": "Lit/VertexColor",
                                                                            "color": colour}}},
                           {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}}],
            "children": [{"name": "StayPoint", "transform": {"position": [0.0, 0.5, 0.0]}}]}


# Coins on the run from the spawn to the first enemy, on sub-levels that first play from level 3 on (the first
# two levels pay a fixed sum the tutorial counts on).
RUN_COINS = [-2.8, -2.0, -1.2]

# Each sub-level: its id, zone palette, enemies (pose, enemy weapon set, skins to draw from), hazards, platforms,
# and whether it carries the final stage (the last of a level).
SUB_LEVELS = [
    {"id": "duel_tutorial", "name": "DuelTutorial", "zone": "meadow",
     "enemies": [("Guard", None, ["pirate"])]},
    {"id": "duel_low", "name": "DuelLow", "zone": "meadow",
     "enemies": [("Low", "club", ["knight", "pirate"])]},
    {"id": "duel_overhead_final", "name": "DuelOverheadFinal", "zone": "meadow", "final": True,
     "enemies": [("Overhead", "axe", ["robot", "ninja"])]},
    {"id": "pair_low", "coins": RUN_COINS, "name": "PairLow", "zone": "meadow",
     "enemies": [("Low", "club", ["pirate"]), ("Overhead", "sword", ["knight"])]},
    {"id": "pair_spikes_final", "name": "PairSpikesFinal", "zone": "meadow", "final": True,
     "enemies": [("Overhead", "sword", ["ninja"]), ("Low", "sword", ["robot"])], "spikes": [5.0]},
    {"id": "duel_brawler", "coins": RUN_COINS, "name": "DuelBrawler", "zone": "meadow", "spikes": [0.0],
     "enemies": [("Lunge", None, ["knight", "ninja"])]},
    {"id": "trio_final", "name": "TrioFinal", "zone": "meadow", "final": True,
     "enemies": [("Overhead", "sword", ["ninja"]), ("Low", "club", ["pirate"]), ("Overhead", "axe", ["robot"])]},
    {"id": "desert_pair", "coins": RUN_COINS, "name": "DesertPair", "zone": "desert",
     "enemies": [("Overhead", "axe", ["pirate", "robot"]), ("Low", "club", ["ninja"])], "spikes": [-0.5]},
    {"id": "desert_duel_final", "name": "DesertDuelFinal", "zone": "desert", "final": True,
     "enemies": [("Overhead", "golden", ["knight"])], "spikes": [4.5, 1.0]},
    {"id": "desert_trio", "coins": RUN_COINS, "name": "DesertTrio", "zone": "desert",
     "enemies": [("Low", "sword", ["knight"]), ("Overhead", "axe", ["ninja"]), ("Guard", None, ["pirate"])]},
    {"id": "desert_platform_final", "name": "DesertPlatformFinal", "zone": "desert", "platforms": True,
     "final": True, "enemies": [("Overhead", "sword", ["robot"]), ("Low", "club", ["pirate"])]},
    {"id": "desert_pair_final", "name": "DesertPairFinal", "zone": "desert", "final": True,
     "enemies": [("Overhead", "golden", ["robot"]), ("Low", "sword", ["knight", "pirate"])], "spikes": [6.2]},
    {"id": "desert_trio_final", "name": "DesertTrioFinal", "zone": "desert", "final": True,
     "enemies": [("Overhead", "sword", ["ninja"]), ("Low", "club", ["pirate"]), ("Overhead", "golden", ["robot"])],
     "spikes": [-0.5, 6.5]},
]

# The level order: level 1 is the tutorial duel; the bonus level is level 5; levels 1 to 5 play in the first
# zone, 6 to 10 in the second; every level but the tutorial repeats past the end of the list.
LEVELS = [
    ("level_1", False, ["duel_tutorial"]),
    ("level_2", True, ["duel_low", "duel_overhead_final"]),
    ("level_3", True, ["pair_low", "pair_spikes_final"]),
    ("level_4", True, ["duel_brawler", "duel_low", "trio_final"]),
    ("level_5", True, ["bonus_1"]),
    ("level_6", True, ["desert_pair", "desert_duel_final"]),
    ("level_7", True, ["desert_trio", "duel_brawler", "desert_pair_final"]),
    ("level_8", True, ["desert_trio", "desert_platform_final"]),
    ("level_9", True, ["pair_low", "desert_pair", "desert_duel_final"]),
    ("level_10", True, ["duel_low", "desert_trio", "desert_trio_final"]),
]

BONUS = [("bonus_1", "Levels/Bonus1")]


def main():
    catalog_path = os.path.join(ROOT, "catalog.json")
    with open(catalog_path) as source:
        catalog = json.load(source)
    fight_files = {"levels/%s.json" % spec["name"] for spec in SUB_LEVELS}
    entries = [e for e in catalog["entries"]
               if not (e["file"].startswith("levels/") and e["type"] == "Template" and
                       not e["file"].startswith(("levels/ui/", "levels/parts/")) and
                       e["file"] != "levels/BonusLevel.json")]
    for path in os.listdir(os.path.join(ROOT, "levels")):
        full = "levels/" + path
        if path.endswith(".json") and full not in fight_files and full != "levels/BonusLevel.json":
            os.remove(os.path.join(ROOT, full))
    addresses = []
    for spec in SUB_LEVELS:
        path = "levels/%s.json" % spec["name"]
        write(path, sub_level(spec))
        address = "Levels/" + spec["name"]
        entries.append({"address": address, "type": "Template", "labels": [], "file": path})
        addresses.append((spec["id"], address))
    catalog["entries"] = entries
    write("catalog.json", catalog)
    addresses += BONUS
    write("configs/game/LevelsConfigAssets.json", {"type": "LevelsConfigAssets", "fields": {
        "Levels": [{"$asset": address} for _, address in addresses],
        "LevelInfos": [{"Name": sid, "NeedInstantiate": True} for sid, _ in addresses]}})
    known = {sid for sid, _ in addresses}
    for level_id, _, subs in LEVELS:
        missing = [s for s in subs if s not in known]
        assert not missing, "%s names unknown sub-levels %s" % (level_id, missing)
    write("configs/game/LevelsConfig.json", {"type": "LevelsConfig", "fields": {
        "m_repeatLevelsConfig": {"$asset": "Configs/Game/RepeatLevels"},
        "Levels": [{"level_id": lid, "repeat_level": repeat, "sublevel_ids": subs} for lid, repeat, subs in LEVELS]}})


if __name__ == "__main__":
    main()
