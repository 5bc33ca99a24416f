#!/usr/bin/env python3
"""Draws the sprites of the level zones and the catapult power bar into content/sprites/final.

Zone icons and level flags are 16x16 voxel pixel art like the shop's icons (drawn by the shop sprite script's
own helpers); the next zone's icon is the same picture dimmed. The power arc is a white half ring whose centre
is the middle of its bottom edge (in a square, so a half-turn radial fill keeps its angles), so the fill cuts
it into the bar's sectors; the sectors tint
it with their band colours. Run it after changing a picture; the PNGs are committed.
"""
import importlib.util
import os

HERE = os.path.dirname(__file__)
OUT = os.path.join(HERE, "..", "content", "sprites", "final")

_spec = importlib.util.spec_from_file_location("shop_sprites", os.path.join(HERE, "make-shop-sprites.py"))
shop = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(shop)

ZONE_ICONS = {
    "Meadow": [
        "................",
        "......eeee......",
        "....eeeeeeee....",
        "...eeeeeeeeee...",
        "...eeeyeeeeee...",
        "..eeeeeeeeyeee..",
        "..eeyeeeeeeeee..",
        "...eeeeeeeeee...",
        "....eeeeeeee....",
        "......wWww......",
        ".......ww.......",
        ".......ww.......",
        "......wwww......",
        "..eeeeeeeeeeee..",
        ".eeeeeeeeeeeeee.",
        "................",
    ],
    "Desert": [
        "................",
        ".......ee.......",
        "......eeee......",
        "......eeee......",
        "..ee..eeee......",
        "..ee..eeee..ee..",
        "..ee..eeee..ee..",
        "..eeeeeeee..ee..",
        "...eeeeeeeeeee..",
        "......eeeeeee...",
        "......eeee......",
        "......eeee......",
        "......eeee......",
        "..oooooooooooo..",
        ".oooooooooooooo.",
        "................",
    ],
    "Night": [
        "................",
        "..y.......yyy...",
        ".........yyyy...",
        "....x...yyyy....",
        "........yyy.....",
        "..x....yyyy.....",
        ".......yyyy.....",
        ".......yyyy.....",
        ".......yyyyy....",
        "...x....yyyyy...",
        "........yyyyyy..",
        ".........yyyyyy.",
        "..........yyyy..",
        "....x...........",
        "..........x.....",
        "................",
    ],
}

FLAGS = {
    "Chest": [
        "................",
        "................",
        "...WWWWWWWWWW...",
        "..WwwwwwwwwwwW..",
        "..WwwwwwwwwwwW..",
        "..gggggggggggg..",
        "..WwwwwggwwwwW..",
        "..WwwwwkgwwwwW..",
        "..WwwwwggwwwwW..",
        "..WwwwwwwwwwwW..",
        "..WwwwwwwwwwwW..",
        "..gggggggggggg..",
        "................",
        "................",
        "................",
        "................",
    ],
    "Ramp": [
        "................",
        "................",
        "................",
        "............bb..",
        "..........bbbb..",
        "........bbbbbb..",
        "......bbbbbbbb..",
        "....bbbbbbbbbb..",
        "..bbbbbbbbbbbb..",
        "..SSSSSSSSSSSS..",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
    ],
    "Shield": [
        "................",
        "...bbbbbbbbbb...",
        "...bssssssssb...",
        "...bssyyyyssb...",
        "...bssyyyyssb...",
        "...bssssssssb...",
        "...bsssssssb....",
        "....bssssssb....",
        "....bsssssb.....",
        ".....bssssb.....",
        "......bssb......",
        ".......bb.......",
        "................",
        "................",
        "................",
        "................",
    ],
    "Spikes": [
        "................",
        "................",
        "................",
        "...s....s....s..",
        "...s....s....s..",
        "..sSs..sSs..sSs.",
        "..sSs..sSs..sSs.",
        ".sSSSssSSSssSSSs",
        ".SSSSSSSSSSSSSSS",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
    ],
    "Skull": [
        "................",
        "....xxxxxxxx....",
        "...xxxxxxxxxx...",
        "..xxxxxxxxxxxx..",
        "..xxkkxxxxkkxx..",
        "..xxkkxxxxkkxx..",
        "..xxxxxxxxxxxx..",
        "...xxxxkkxxxx...",
        "....xxxxxxxx....",
        "....xkxkxkxk....",
        "....xxxxxxxx....",
        "................",
        "................",
        "................",
        "................",
        "................",
    ],
}


def dimmed(pixels):
    """The picture greyed and darkened: a zone not reached yet."""
    out = list(pixels)
    for i in range(0, len(out), 4):
        grey = (out[i] * 30 + out[i + 1] * 59 + out[i + 2] * 11) // 100
        out[i:i + 3] = [grey * 6 // 10] * 3
    return out


def half_ring(width, inner):
    """A white half ring in a square: outer radius width/2, inner radius inner, centred on the bottom edge's
    middle. The square keeps a half-turn radial fill from the bottom edge true to its angles."""
    height = width
    outer = width / 2.0
    pixels = [0] * (width * height * 4)
    for y in range(height):
        for x in range(width):
            dx = x + 0.5 - outer
            dy = height - (y + 0.5)
            dist = (dx * dx + dy * dy) ** 0.5
            alpha = max(0.0, min(1.0, outer - dist, dist - inner))
            if alpha > 0:
                i = (y * width + x) * 4
                pixels[i:i + 4] = [255, 255, 255, int(255 * alpha)]
    return height, pixels


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, rows in ZONE_ICONS.items():
        size, pixels = shop.voxel_icon(rows)
        shop.write_png(os.path.join(OUT, "Zone" + name + ".png"), size, size, pixels)
        shop.write_png(os.path.join(OUT, "Zone" + name + "Next.png"), size, size, dimmed(pixels))
    for name, rows in FLAGS.items():
        size, pixels = shop.voxel_icon(rows, cell=4)
        shop.write_png(os.path.join(OUT, "Flag" + name + ".png"), size, size, pixels)
    height, pixels = half_ring(512, 150)
    shop.write_png(os.path.join(OUT, "PowerArc.png"), 512, height, pixels)


if __name__ == "__main__":
    main()
