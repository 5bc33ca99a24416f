#!/usr/bin/env python3
"""Draws the country flags of the floating name labels into content/sprites/flags, one 60x40 PNG per code.

Each flag is a simplified picture built from a few shapes (stripes, a canton, crosses, a disc, a triangle, a
diamond), so it reads at label size; a thin dark rim keeps light flags apart from a light sky. Run it after
changing a flag; the PNGs are committed.
"""
import importlib.util
import os

HERE = os.path.dirname(__file__)
OUT = os.path.join(HERE, "..", "content", "sprites", "flags")
W, H = 60, 40

_spec = importlib.util.spec_from_file_location("shop_sprites", os.path.join(HERE, "make-shop-sprites.py"))
shop = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(shop)

RED, WHITE, BLUE, NAVY, GREEN = "C8102E", "FFFFFF", "0033A0", "012169", "009246"
YELLOW, BLACK, GOLD, SKY, ORANGE = "FCD116", "000000", "FFCE00", "74ACDF", "FF883E"


def rgb(hex_color):
    return tuple(int(hex_color[i:i + 2], 16) for i in (0, 2, 4))


def stripes(colors, x, y, vertical):
    weights = [c[1] if isinstance(c, tuple) else 1 for c in colors]
    names = [c[0] if isinstance(c, tuple) else c for c in colors]
    at = (x if vertical else y) * sum(weights)
    for name, weight in zip(names, weights):
        if at < weight:
            return name
        at -= weight
    return names[-1]


def paint(shapes, x, y):
    """The colour at (x, y) in 0..1 flag coordinates (y down); the last shape that covers it wins."""
    color = None
    for shape in shapes:
        kind, *args = shape
        if kind in ("h", "v"):
            # A stripe without a colour lets the shapes under it show.
            color = stripes(args[0], x, y, kind == "v") or color
        elif kind == "canton" and x < args[0] and y < args[1]:
            color = args[2]
        elif kind == "nordic" and (abs(x - args[0]) < args[1] / 1.5 or abs(y - 0.5) < args[1]):
            color = args[2]
        elif kind == "plus" and ((abs(x - 0.5) < 0.08 and abs(y - 0.5) < 0.3) or
                                 (abs(y - 0.5) < 0.12 and abs(x - 0.5) < 0.2)):
            color = args[0]
        elif kind == "cross" and (abs(x - 0.5) < args[0] / 1.5 or abs(y - 0.5) < args[0]):
            color = args[1]
        elif kind == "saltire" and (abs(y - x) < args[0] or abs(y - (1 - x)) < args[0]):
            color = args[1]
        elif kind == "disc" and ((x - args[0]) * W / H) ** 2 + (y - args[1]) ** 2 < args[2] ** 2:
            color = args[3]
        elif kind == "tri" and x < args[0] * (1 - abs(2 * y - 1)):
            color = args[1]
        elif kind == "diamond" and abs(x - 0.5) / 0.42 + abs(y - 0.5) / 0.4 < 1:
            color = args[0]
    return color


UK = [("h", [NAVY]), ("saltire", 0.09, WHITE), ("saltire", 0.035, RED), ("cross", 0.12, WHITE),
      ("cross", 0.07, RED)]

FLAGS = {
    "AE": [("h", ["00732F", WHITE, BLACK]), ("v", [(RED, 1), (None, 3)])],
    "AR": [("h", [SKY, WHITE, SKY]), ("disc", 0.5, 0.5, 0.1, GOLD)],
    "AT": [("h", ["ED2939", WHITE, "ED2939"])],
    "AU": [("h", [NAVY]), ("disc", 0.25, 0.72, 0.1, WHITE), ("disc", 0.75, 0.3, 0.06, WHITE),
           ("disc", 0.78, 0.75, 0.06, WHITE), ("disc", 0.62, 0.52, 0.05, WHITE), ("disc", 0.88, 0.45, 0.04, WHITE)],
    "BE": [("v", [BLACK, "FDDA24", "EF3340"])],
    "BR": [("h", [GREEN]), ("diamond", "FEDD00"), ("disc", 0.5, 0.5, 0.2, "002776")],
    "CH": [("h", ["DA291C"]), ("plus", WHITE)],
    "CL": [("h", [WHITE, "D52B1E"]), ("canton", 0.34, 0.5, "0039A6"), ("disc", 0.17, 0.25, 0.09, WHITE)],
    "CN": [("h", ["EE1C25"]), ("disc", 0.2, 0.3, 0.13, "FFFF00"), ("disc", 0.38, 0.14, 0.04, "FFFF00"),
           ("disc", 0.42, 0.32, 0.04, "FFFF00")],
    "CO": [("h", [("FCD116", 2), ("003893", 1), ("CE1126", 1)])],
    "CZ": [("h", [WHITE, "D7141A"]), ("tri", 0.5, "11457E")],
    "DE": [("h", [BLACK, "DD0000", GOLD])],
    "DK": [("h", ["C8102E"]), ("nordic", 0.37, 0.09, WHITE)],
    "ES": [("h", [("AA151B", 1), ("F1BF00", 2), ("AA151B", 1)])],
    "FI": [("h", [WHITE]), ("nordic", 0.37, 0.11, "002F6C")],
    "FR": [("v", ["002395", WHITE, "ED2939"])],
    "GB": UK,
    "GE": [("h", [WHITE]), ("cross", 0.08, "FF0000"), ("disc", 0.2, 0.22, 0.06, "FF0000"),
           ("disc", 0.8, 0.22, 0.06, "FF0000"), ("disc", 0.2, 0.78, 0.06, "FF0000"),
           ("disc", 0.8, 0.78, 0.06, "FF0000")],
    "GR": [("h", ["0D5EAF", WHITE] * 4 + ["0D5EAF"]), ("canton", 0.37, 0.56, "0D5EAF")],
    "HK": [("h", ["DE2910"]), ("disc", 0.5, 0.5, 0.26, WHITE), ("disc", 0.5, 0.5, 0.1, "DE2910")],
    "ID": [("h", ["FF0000", WHITE])],
    "IE": [("v", ["169B62", WHITE, ORANGE])],
    "IL": [("h", [(WHITE, 1), ("0038B8", 1), (WHITE, 4), ("0038B8", 1), (WHITE, 1)]),
           ("disc", 0.5, 0.5, 0.17, "0038B8"), ("disc", 0.5, 0.5, 0.11, WHITE)],
    "IN": [("h", ["FF9933", WHITE, "138808"]), ("disc", 0.5, 0.5, 0.12, "000080"), ("disc", 0.5, 0.5, 0.08, WHITE)],
    "IT": [("v", [GREEN, WHITE, "CE2B37"])],
    "JM": [("h", ["009B3A"]), ("tri", 0.42, BLACK), ("saltire", 0.09, "FED100")],
    "JP": [("h", [WHITE]), ("disc", 0.5, 0.5, 0.3, "BC002D")],
    "KR": [("h", [WHITE]), ("disc", 0.5, 0.5, 0.25, "CD2E3A"), ("disc", 0.5, 0.6, 0.15, "0047A0")],
    "MX": [("v", ["006847", WHITE, "CE1126"]), ("disc", 0.5, 0.5, 0.12, "8C5A2B")],
    "MY": [("h", ["CC0001", WHITE] * 7), ("canton", 0.5, 0.57, "010066"), ("disc", 0.22, 0.28, 0.16, "FFCC00"),
           ("disc", 0.26, 0.28, 0.13, "010066"), ("disc", 0.36, 0.28, 0.07, "FFCC00")],
    "NL": [("h", ["AE1C28", WHITE, "21468B"])],
    "NO": [("h", ["BA0C2F"]), ("nordic", 0.37, 0.13, WHITE), ("nordic", 0.37, 0.06, "00205B")],
    "PE": [("v", ["D91023", WHITE, "D91023"])],
    "PH": [("h", ["0038A8", "CE1126"]), ("tri", 0.45, WHITE), ("disc", 0.15, 0.5, 0.08, "FCD116")],
    "PL": [("h", [WHITE, "DC143C"])],
    "PT": [("v", [("006600", 2), ("FF0000", 3)]), ("disc", 0.4, 0.5, 0.2, "FFE900"), ("disc", 0.4, 0.5, 0.12, "FF0000")],
    "RO": [("v", ["002B7F", "FCD116", "CE1126"])],
    "RU": [("h", [WHITE, "0039A6", "D52B1E"])],
    "SE": [("h", ["006AA7"]), ("nordic", 0.37, 0.1, "FECC00")],
    "SG": [("h", ["EF3340", WHITE]), ("disc", 0.18, 0.25, 0.15, WHITE), ("disc", 0.23, 0.25, 0.14, "EF3340")],
    "TH": [("h", [("A51931", 1), (WHITE, 1), ("2D2A4A", 2), (WHITE, 1), ("A51931", 1)])],
    "TR": [("h", ["E30A17"]), ("disc", 0.4, 0.5, 0.27, WHITE), ("disc", 0.45, 0.5, 0.22, "E30A17"),
           ("disc", 0.66, 0.5, 0.08, WHITE)],
    "TW": [("h", ["FE0000"]), ("canton", 0.5, 0.5, "000095"), ("disc", 0.25, 0.25, 0.13, WHITE)],
    "UA": [("h", ["0057B7", "FFD700"])],
    "US": [("h", ["B22234", WHITE] * 6 + ["B22234"]), ("canton", 0.45, 0.54, "3C3B6E")],
    "VN": [("h", ["DA251D"]), ("disc", 0.5, 0.5, 0.2, "FFFF00")],
    "ZA": [("h", ["E03C31", WHITE, "001489"]), ("h", [(None, 2), ("007749", 1.4), (None, 2)]), ("tri", 0.4, "FFB81C"),
           ("tri", 0.33, BLACK)],
}


def draw(shapes):
    pixels = []
    for py in range(H):
        for px in range(W):
            x, y = (px + 0.5) / W, (py + 0.5) / H
            rim = px == 0 or py == 0 or px == W - 1 or py == H - 1
            r, g, b = rgb(paint(shapes, x, y))
            pixels += shop.shade((r, g, b), 0.55) + (255,) if rim else (r, g, b, 255)
    return pixels


def main():
    os.makedirs(OUT, exist_ok=True)
    for code, shapes in FLAGS.items():
        shop.write_png(os.path.join(OUT, code + ".png"), W, H, draw(shapes))


if __name__ == "__main__":
    main()
