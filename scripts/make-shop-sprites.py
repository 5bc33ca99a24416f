#!/usr/bin/env python3
"""Draws the shop's and the weapon choice's sprites as voxel pixel art into content/sprites/shop.

Each icon is a 16x16 grid of palette letters; every cell becomes a 4x4 block with a light top-left and a
dark bottom-right edge, so the icons look built of the same small cubes as the fighters. Run it after
changing an icon; the PNGs are committed.
"""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "sprites", "shop")

PALETTE = {
    ".": None,
    "s": (0xC9, 0xD3, 0xDD),  # steel
    "S": (0x8A, 0x97, 0xA6),  # dark steel
    "w": (0x9B, 0x62, 0x33),  # wood
    "W": (0x6B, 0x40, 0x1F),  # dark wood
    "g": (0xF2, 0xC1, 0x2E),  # gold
    "r": (0xE0, 0x48, 0x3E),  # red
    "b": (0x3B, 0x7D, 0xD8),  # blue
    "k": (0x2B, 0x2B, 0x33),  # black
    "y": (0xFF, 0xE0, 0x8A),  # light
    "p": (0xFF, 0xD9, 0xB0),  # skin
    "e": (0x4C, 0xAF, 0x50),  # green
    "v": (0x9C, 0x4D, 0xD8),  # violet
    "o": (0xF5, 0x8A, 0x1F),  # orange
    "c": (0x5B, 0xD0, 0xE6),  # cyan
    "x": (0xFF, 0xFF, 0xFF),  # white
}

ICONS = {
    "SwordShield": [
        "................",
        "..........ss....",
        ".........ssS....",
        "........ssS.....",
        ".bbbbb.ssS......",
        ".brrrbssS.......",
        ".brgrsbS........",
        ".brrrgS.........",
        ".bbbgggb........",
        "..bbWgbb........",
        "...bWbb.........",
        "...Wb...........",
        "..W.............",
        "................",
        "................",
        "................",
    ],
    "Axe": [
        "................",
        ".......ss.......",
        "......sssS......",
        ".....ssssSS.....",
        ".....sssSSw.....",
        "......sSSw......",
        ".......Sw.......",
        "......w.........",
        ".....w..........",
        "....w...........",
        "...w............",
        "..W.............",
        ".W..............",
        "................",
        "................",
        "................",
    ],
    "Club": [
        "................",
        "..........www...",
        ".........wwSww..",
        "........wwwwSw..",
        ".......wSwwwww..",
        ".......wwwwSw...",
        "......wwwSww....",
        ".....wWwww......",
        "....wW..........",
        "...wW...........",
        "..wW............",
        ".WW.............",
        "................",
        "................",
        "................",
        "................",
    ],
    "Bow": [
        "................",
        "....WWW.........",
        "......wW...x....",
        ".......wW..x....",
        "........w..x....",
        "........wW.x....",
        "ss......wW.x....",
        "sSSSSSSSSSSSSS..",
        "ss......wW.x....",
        "........wW.x....",
        "........w..x....",
        ".......wW..x....",
        "......wW...x....",
        "....WWW.........",
        "................",
        "................",
    ],
    "Gun": [
        "................",
        "................",
        "................",
        "...kkkkkkkkkkk..",
        "..kSSSSSSSSSSSk.",
        "..kSSSSSSSSSkk..",
        "..kkkSSSkkkk....",
        "....kwwkS.k.....",
        "....kwwk.kk.....",
        "...kwwwk........",
        "...kwwk.........",
        "...kkkk.........",
        "................",
        "................",
        "................",
        "................",
    ],
    "Shuriken": [
        "................",
        ".......s........",
        "......ssS.......",
        "......ssS.......",
        ".......sS.......",
        ".s....sSS....s..",
        "sssSSSSkSSSSssS.",
        ".SS...SSS....SS.",
        ".......sS.......",
        "......ssS.......",
        "......ssS.......",
        ".......S........",
        "................",
        "................",
        "................",
        "................",
    ],
    "GoldSword": [
        "................",
        "............gg..",
        "...........ggy..",
        "..........ggy...",
        ".........ggy....",
        "........ggy.....",
        ".......ggy......",
        "..r...ggy.......",
        "...r.ggy........",
        "....rgy.........",
        "....grr.........",
        "...Wg..r........",
        "..W.............",
        ".W..............",
        "................",
        "................",
    ],
    "Knight": [
        "................",
        ".....SSSSS......",
        "....SsssssS.....",
        "...SsssssssS....",
        "...SsskkkssS....",
        "...SskppkssS....",
        "...SssssssSS....",
        "....SsssssS.....",
        ".....rrrrr......",
        "....bbbbbbb.....",
        "...bbbgbbbbb....",
        "...bbbbbbbbb....",
        "................",
        "................",
        "................",
        "................",
    ],
    "Ninja": [
        "................",
        ".....kkkkk......",
        "....kkkkkkk.....",
        "...kkkkkkkkk....",
        "...kpppppppkr...",
        "...kxkpppkxkrr..",
        "...kkkkkkkkk....",
        "....kkkkkkk.....",
        ".....kkkkk......",
        "....kkkrkkk.....",
        "...kkkkkkkkk....",
        "...kkkkkkkkk....",
        "................",
        "................",
        "................",
        "................",
    ],
    "Pirate": [
        "................",
        "....kkkkkkk.....",
        "...kkkxkkkkk....",
        "..kkkkkkkkkkk...",
        "....ppppppp.....",
        "....pkkppkpp....",
        "....pkkppppp....",
        "....ppppppp.....",
        ".....WWWWW......",
        "....rrrrrrr.....",
        "...rxrrxrrxr....",
        "...rrrrrrrrr....",
        "................",
        "................",
        "................",
        "................",
    ],
    "Robot": [
        "................",
        ".......r........",
        ".......S........",
        ".....SSSSS......",
        "....SsssssS.....",
        "....ScssscS.....",
        "....SsssssS.....",
        "....SskkksS.....",
        ".....SSSSS......",
        "....SSSSSSS.....",
        "...SsooSoosS....",
        "...SSSSSSSSS....",
        "................",
        "................",
        "................",
        "................",
    ],
    "BreaksShield": [
        "................",
        "................",
        "..bbbb..bbbb....",
        "..brrb..brrb....",
        "..brrbx.brrb....",
        "..brrb.xbrrb....",
        "..brrbx.brrb....",
        "...bbb.x.bb.....",
        "....bbx.bb......",
        ".....b..b.......",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
    ],
    "BreaksSword": [
        "................",
        "..........ss....",
        ".........ssS....",
        "........ssS.....",
        "................",
        "......ssS.......",
        ".....ssS........",
        "..r.ssS.........",
        "...rsS..........",
        "....r...........",
        "...W.r..........",
        "..W.............",
        "................",
        "................",
        "................",
        "................",
    ],
    "Random": [
        "................",
        "......xxxx......",
        ".....xxyyxx.....",
        ".....xx..xx.....",
        ".........xx.....",
        "........xx......",
        ".......xx.......",
        ".......xx.......",
        "................",
        ".......xx.......",
        ".......xx.......",
        "................",
        "................",
        "................",
        "................",
        "................",
    ],
    "Shop": [
        "................",
        "......kkkk......",
        ".....k....k.....",
        ".....k....k.....",
        "..oooooooooooo..",
        "..oyyyyyyyyyyo..",
        "..oyooooooooyo..",
        "..oyoggggggoyo..",
        "..oyogkkkkgoyo..",
        "..oyoggggggoyo..",
        "..oyooooooooyo..",
        "..oyyyyyyyyyyo..",
        "..oooooooooooo..",
        "................",
        "................",
        "................",
    ],
    "Video": [
        "................",
        "................",
        "................",
        "..xxxxxxxx......",
        "..xxxxxxxx..x...",
        "..xxxxxxxx.xx...",
        "..xxxxxxxxxxx...",
        "..xxxxxxxx.xx...",
        "..xxxxxxxx..x...",
        "..xxxxxxxx......",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
    ],
}

# Rarity colours, in the rarity order Common, Special, Legend, Epic.
RARITIES = [("Common", (0x8F, 0xA3, 0xB8)), ("Special", (0x4C, 0xAF, 0x50)),
            ("Legend", (0x9C, 0x4D, 0xD8)), ("Epic", (0xF5, 0x8A, 0x1F))]


def shade(color, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in color)


def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


def voxel_icon(rows, cell=8):
    size = 16 * cell
    pixels = [0] * (size * size * 4)
    for gy, row in enumerate(rows):
        for gx, letter in enumerate(row):
            color = PALETTE[letter]
            if color is None:
                continue
            for py in range(cell):
                for px in range(cell):
                    edge = min(cell // 4, 2)
                    if px < edge or py < edge:
                        c = shade(color, 1.22)
                    elif px >= cell - edge or py >= cell - edge:
                        c = shade(color, 0.72)
                    else:
                        c = color
                    i = ((gy * cell + py) * size + gx * cell + px) * 4
                    pixels[i:i + 4] = [*c, 255]
    return size, pixels


def rounded(size, radius, color, border=None, pattern=False):
    pixels = [0] * (size * size * 4)
    for y in range(size):
        for x in range(size):
            dx = max(radius - x, 0, x - (size - 1 - radius))
            dy = max(radius - y, 0, y - (size - 1 - radius))
            dist = (dx * dx + dy * dy) ** 0.5
            if dist > radius:
                continue
            alpha = 255 if dist <= radius - 1 else int(255 * (radius - dist))
            c = color
            if border is not None and (dist > radius - 6 or x < 6 or y < 6 or x > size - 7 or y > size - 7):
                c = border
            elif y < size // 2:
                c = shade(color, 1.1)
            if pattern and ((x // 12 + y // 12) % 2 == 0) and border is None:
                c = shade(c, 0.9)
            i = (y * size + x) * 4
            pixels[i:i + 4] = [*c, alpha]
    return pixels


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, rows in ICONS.items():
        size, pixels = voxel_icon(rows)
        write_png(os.path.join(OUT, name + ".png"), size, size, pixels)
    for name, color in RARITIES:
        write_png(os.path.join(OUT, "Rarity" + name + ".png"), 128, 128,
                  rounded(128, 24, color, border=shade(color, 0.7)))
        write_png(os.path.join(OUT, "RandomBg" + name + ".png"), 128, 128, rounded(128, 24, color, pattern=True))
    write_png(os.path.join(OUT, "BadgeOne.png"), 64, 64, rounded(64, 20, (255, 255, 255)))
    # The two-icon frame is a wide pill.
    pixels = [0] * (128 * 64 * 4)
    for y in range(64):
        for x in range(128):
            cx = min(max(x, 32), 95)
            if (x - cx) ** 2 + (y - 32) ** 2 <= 31 ** 2:
                i = (y * 128 + x) * 4
                pixels[i:i + 4] = [255, 255, 255, 255]
    write_png(os.path.join(OUT, "BadgeTwo.png"), 128, 64, pixels)
    write_png(os.path.join(OUT, "Specific.png"), 64, 64, rounded(64, 20, (0xFF, 0x52, 0x8A), border=(0xFF, 0xE0, 0x8A)))


if __name__ == "__main__":
    main()
