#!/usr/bin/env python3
"""Writes the hand-item templates (content/combat/HandItems) from voxel layouts.

A layout is rows of letters per depth slice; each letter is one small cube of its colour. The whole look is
the cubes; the broken look is the same cubes, each with its own body, so a broken weapon falls apart into
voxel debris. The grip is the origin, blades point up (+Y), bullets fly along -Z. Run it after changing a
layout; the templates are committed.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "combat", "HandItems")
VOXEL = 0.07

COLOURS = {
    "s": "#C9D3DD", "S": "#8A97A6", "w": "#9B6233", "W": "#6B401F", "g": "#F2C12E", "r": "#E0483E",
    "b": "#3B7DD8", "k": "#2B2B33", "y": "#FFE08A", "x": "#F4F4F4",
}


def cells(rows, origin, axis="xy", depth=0):
    """Cubes of a front view: rows top to bottom, columns left to right; origin is the grip's (col, row)."""
    out = []
    for r, row in enumerate(rows):
        for c, letter in enumerate(row):
            if letter == ".":
                continue
            u = (c - origin[0]) * VOXEL
            v = (origin[1] - r) * VOXEL
            position = [u, v, depth * VOXEL] if axis == "xy" else [0.0, v, -u]
            out.append((position, COLOURS[letter]))
    return out


def cube(position, colour, name="Voxel", body=False):
    components = [
        {"type": "MeshFilter", "fields": {"builtinMesh": "Cube"}},
        {"type": "MeshRenderer", "fields": {"material": {"shader": "Lit/VertexColor", "color": colour}}},
    ]
    if body:
        components += [
            {"type": "Rigidbody", "fields": {"mass": 0.05, "isKinematic": True, "useGravity": False, "drag": 0.2,
                                             "angularDrag": 0.5}},
            {"type": "BoxCollider", "fields": {"size": [1.0, 1.0, 1.0]}},
        ]
    return {"name": name, "transform": {"position": [round(p, 4) for p in position],
                                        "scale": [VOXEL, VOXEL, VOXEL]}, "components": components}


def bounds(voxels):
    lo = [min(p[i] for p, _ in voxels) - VOXEL / 2 for i in range(3)]
    hi = [max(p[i] for p, _ in voxels) + VOXEL / 2 for i in range(3)]
    centre = [round((lo[i] + hi[i]) / 2, 4) for i in range(3)]
    size = [round(hi[i] - lo[i], 4) for i in range(3)]
    return centre, size


def break_fx(colour):
    return {"name": "BreakFX", "id": "fx", "components": [{"type": "ParticleSystem", "fields": {
        "main": {"duration": 0.6, "loop": False, "playOnAwake": False, "worldSpace": True,
                 "startLifetime": {"min": 0.25, "max": 0.5}, "startSpeed": {"min": 1.5, "max": 3.0},
                 "startSize": {"min": 0.05, "max": 0.1}, "startColor": {"min": colour, "max": "#FFFFFF"},
                 "gravityModifier": 0.6, "maxParticles": 40},
        "emission": {"enabled": True, "rateOverTime": 0, "bursts": [{"time": 0, "minCount": 14, "maxCount": 18}]},
        "shape": {"enabled": True, "type": "Sphere", "radius": 0.1}}}]}


def groups(voxels, fx_colour):
    centre, size = bounds(voxels)
    return [
        {"name": "Whole", "id": "whole", "children": [cube(p, c) for p, c in voxels]},
        {"name": "Broken", "id": "broken", "active": False,
         "children": [cube(p, c, "Debris", body=True) for p, c in voxels]},
        {"name": "Trigger", "id": "trigger", "transform": {"position": centre},
         "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": size}}]},
        {"name": "Solid", "id": "solid", "transform": {"position": centre},
         "components": [{"type": "BoxCollider", "fields": {"size": size}}]},
        break_fx(fx_colour),
    ]


def item_fields(flags, extra=None):
    fields = {
        "m_rigidbody": {"$ref": "root"}, "m_colliders": [{"$ref": "trigger"}], "m_physicsColliders": [{"$ref": "solid"}],
        "m_defaultMeshTransform": {"$ref": "whole"}, "m_destroyMeshTransform": {"$ref": "broken"},
        "m_destroyFX": {"$ref": "fx"}, "m_destroyForceRange": [1.2, 2.4],
    }
    fields.update(flags)
    fields.update(extra or {})
    return fields


def root(name, kind, flags, voxels, fx, extra_children=None, extra_fields=None):
    return {"root": {
        "name": name, "id": "root",
        "components": [{"type": "Rigidbody", "fields": {"mass": 0.5, "isKinematic": True, "useGravity": False}},
                       {"type": kind, "fields": item_fields(flags, extra_fields)}],
        "children": groups(voxels, fx) + (extra_children or [])}}


def bullet(name, voxels, distance, duration, fx):
    """A flying child: it waits ahead of its weapon and flies along -Z when used."""
    return {"name": name, "id": "bullet", "transform": {"position": [0.0, 0.0, -0.1]},
            "components": [{"type": "Rigidbody", "fields": {"mass": 0.1, "isKinematic": True, "useGravity": False,
                                                            "collisionDetection": "ContinuousSpeculative"}},
                           {"type": "DynamicWeaponController", "fields": {
                               "m_flyDistance": distance, "m_flyDuration": duration, "m_ease": "Linear",
                               "m_isDestroyEnemy": True, "m_isDestroyPlayer": True,
                               "m_isDestroyEnemyWeapon": True, "m_isDestroyPlayerWeapon": True,
                               "m_rigidbody": {"$ref": "bullet"}, "m_colliders": [{"$ref": "bulletTrigger"}],
                               "m_physicsColliders": [], "m_defaultMeshTransform": {"$ref": "bulletWhole"},
                               "m_destroyFX": {"$ref": "bulletFx"}}}],
            "children": [
                {"name": "Whole", "id": "bulletWhole", "children": [cube(p, c) for p, c in voxels]},
                {"name": "Trigger", "id": "bulletTrigger", "transform": {"position": bounds(voxels)[0]},
                 "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": bounds(voxels)[1]}}]},
                dict(break_fx(fx), id="bulletFx")]}


def aiming_line():
    return {"name": "AimLine", "id": "aim", "active": False, "components": [
        {"type": "MeshFilter"},
        {"type": "MeshRenderer", "fields": {"material": {"shader": "Lit/VertexColor", "color": "#FFFFFF"}}},
        {"type": "LineRenderer", "fields": {"width": 0.02, "useWorldSpace": True}}]}


MELEE = {"m_isDestroyEnemy": True, "m_isDestroyPlayer": True, "m_isDestroyEnemyWeapon": True,
         "m_isDestroyPlayerWeapon": True}

SWORD = ["..s..", "..s..", ".sSs.", ".sSs.", ".sSs.", ".sSs.", ".sSs.", "gggggg"[:5], "..W..", "..W.."]
AXE = ["sss..", "sSSs.", "sSSw.", "sss.w", "....w", "....w", "....w", "....W"]
CLUB = [".www.", "wwWww", "wwwww", ".wWw.", ".www.", "..w..", "..w..", "..W..", "..W.."]
SHIELD = [".bbbbb.", "bbrrrbb", "bbrgrbb", "bbrrrbb", "bbbgbbb", ".bbbbb.", "..bbb.."]
GOLD = ["..y..", ".ygy.", ".ygy.", ".ygy.", ".ygy.", ".ygy.", ".ygy.", "rgggr", "..r..", "..W.."]
BOW = [".WW", "..w", "...w", "...w", "...w", "...w", "...w", "..w", ".WW"]
GUN_SIDE = ["kkkkkkk", "kSSSSSS", "kkkww..", "...ww..", "...Ww.."]


def write(name, template):
    with open(os.path.join(OUT, name + ".json"), "w") as out:
        json.dump(template, out, indent=2)
        out.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    write("Sword", root("Sword", "WeaponController", MELEE, cells(SWORD, (2, 9)), "#C9D3DD"))
    write("GoldenSword", root("GoldenSword", "WeaponController", dict(MELEE, m_isDestroyShield=True),
                              cells(GOLD, (2, 9)), "#F2C12E"))
    write("Axe", root("Axe", "WeaponController", dict(MELEE, m_isDestroyShield=True), cells(AXE, (4, 7)), "#C9D3DD"))
    write("Club", root("Club", "WeaponController", MELEE, cells(CLUB, (2, 8)), "#9B6233"))
    write("Shield", root("Shield", "ShieldController",
                         {"m_isDestroyEnemy": False, "m_isDestroyPlayer": False, "m_isDestroyEnemyWeapon": True,
                          "m_isDestroyPlayerWeapon": True}, cells(SHIELD, (3, 3)), "#3B7DD8"))
    arrow = cells(["x", "W", "W", "W", "s"], (0, 4), axis="zy")
    arrow = [([p[0], 0.0, p[1] - 0.14], c) for p, c in arrow]
    write("Bow", root("Bow", "BowWeaponController", dict(MELEE, m_isDestroyEnemyWeapon=False,
                                                           m_isDestroyPlayerWeapon=False),
                      cells(BOW, (1, 4), axis="zy"), "#9B6233",
                      extra_children=[
                          bullet("Arrow", arrow, 4.0, 0.7, "#F4F4F4"), aiming_line(),
                          {"name": "String", "id": "string", "components": [
                              {"type": "MeshFilter"},
                              {"type": "MeshRenderer", "fields": {"material": {"shader": "Lit/VertexColor",
                                                                                "color": "#F4F4F4"}}},
                              {"type": "LineRenderer", "fields": {
                                  "width": 0.015, "useWorldSpace": False,
                                  "positions": [[0, 0.28, 0.07], [0, 0, 0.07], [0, -0.28, 0.07]]}}]},
                          {"name": "HandDummy", "id": "hand", "transform": {"position": [0.0, 0.0, 0.22]}}],
                      extra_fields={"m_shootBullet": {"$ref": "bullet"}, "m_lineRenderer": {"$ref": "string"},
                                    "m_handDummy": {"$ref": "hand"}, "m_trajectoryLine": {"$ref": "aim"},
                                    "m_trajectoryDrawDistance": 3.0}))
    shot = [([0.0, 0.07, -0.3 - i * 0.07], "#FFE08A") for i in range(2)]
    write("Gun", root("Gun", "ShootWeaponController", dict(MELEE, m_isDestroyEnemyWeapon=False,
                                                             m_isDestroyPlayerWeapon=False),
                      [([0.0, p[1], -p[0]], c) for p, c in cells(GUN_SIDE, (4, 3))], "#2B2B33",
                      extra_children=[bullet("Shot", shot, 5.0, 0.5, "#FFE08A"), aiming_line()],
                      extra_fields={"m_shootBullet": {"$ref": "bullet"}, "m_trajectoryLine": {"$ref": "aim"},
                                    "m_trajectoryDrawDistance": 3.0}))
    star = cells(["..s..", ".sSs.", "sSkSs", ".sSs.", "..s.."], (2, 2))
    write("Shuriken", root("Shuriken", "ThrownWeaponController", MELEE, star, "#C9D3DD",
                           extra_children=[bullet("Thrown", star, 4.0, 0.6, "#C9D3DD"), aiming_line()],
                           extra_fields={"m_shootBullet": {"$ref": "bullet"}, "m_trajectoryLine": {"$ref": "aim"},
                                         "m_trajectoryDrawDistance": 3.0}))


if __name__ == "__main__":
    main()
