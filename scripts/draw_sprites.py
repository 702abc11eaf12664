#!/usr/bin/env python3
"""Draws the game's sprites (flat shapes and simple glyphs) into assets/Sprites/*.png.

Everything is made here from signed distance shapes, so the art carries no third-party
licence. Run it again after changing a shape: scripts/draw_sprites.py [output folder]
"""
import json
import math
import os
import struct
import sys
import zlib


def write_png(path, width, height, rgba):
    rows = b"".join(b"\x00" + bytes(rgba[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# --- shapes: functions (x, y) -> signed distance in pixels, negative inside -------------

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def box(cx, cy, hw, hh, radius=0.0):
    def d(x, y):
        qx = abs(x - cx) - hw + radius
        qy = abs(y - cy) - hh + radius
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius
    return d


def segment(ax, ay, bx, by, width):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy or 1)))
        return math.hypot(px - vx * t, py - vy * t) - width / 2
    return d


def polyline(points, width):
    parts = [segment(*points[i], *points[i + 1], width) for i in range(len(points) - 1)]
    return lambda x, y: min(p(x, y) for p in parts)


def polygon(points):
    def d(x, y):
        best = float("inf")
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            vx, vy, px, py = bx - ax, by - ay, x - ax, y - ay
            t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy or 1)))
            best = min(best, math.hypot(px - vx * t, py - vy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return -best if inside else best
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def arc(cx, cy, r, width, start_deg, end_deg):
    """An open arc; angles counter-clockwise from +x, y down in image space."""
    def d(x, y):
        angle = math.degrees(math.atan2(-(y - cy), x - cx)) % 360
        lo, hi = start_deg % 360, end_deg % 360
        within = lo <= angle <= hi if lo <= hi else angle >= lo or angle <= hi
        if within:
            return abs(math.hypot(x - cx, y - cy) - r) - width / 2
        ends = []
        for a in (start_deg, end_deg):
            ex, ey = cx + r * math.cos(math.radians(a)), cy - r * math.sin(math.radians(a))
            ends.append(math.hypot(x - ex, y - ey) - width / 2)
        return min(ends)
    return d


def star(cx, cy, outer, inner, points=5):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi / 2 + i * math.pi / points
        pts.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    return polygon(pts)


def heart(cx, cy, s):
    return union(circle(cx - s * 0.5, cy - s * 0.2, s * 0.55), circle(cx + s * 0.5, cy - s * 0.2, s * 0.55),
                 polygon([(cx - s * 1.02, cy), (cx + s * 1.02, cy), (cx, cy + s * 1.1)]))


# --- drawing ---------------------------------------------------------------------------

def hex_color(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


WHITE = (255, 255, 255, 255)
INK = hex_color("3b3450")


def render(size, layers, height=None):
    width, height = size, height or size
    pixels = [0.0] * (width * height * 4)
    for shape, color in layers:
        r, g, b, a = (c / 255.0 for c in color)
        for y in range(height):
            for x in range(width):
                d = shape(x + 0.5, y + 0.5)
                if d > 1.0:
                    continue
                cover = max(0.0, min(1.0, 0.5 - d)) * a
                i = (y * width + x) * 4
                da = pixels[i + 3]
                out_a = cover + da * (1 - cover)
                if out_a <= 0:
                    continue
                for k, c in enumerate((r, g, b)):
                    pixels[i + k] = (c * cover + pixels[i + k] * da * (1 - cover)) / out_a
                pixels[i + 3] = out_a
    return width, height, [int(round(v * 255)) for v in pixels]


def badge(color, symbol_layers, size=128):
    """A round coloured badge with a white rim and a symbol on top."""
    c = size / 2
    return [(circle(c, c, c - 2), WHITE), (circle(c, c, c - 8), color)] + symbol_layers


S = 128
C = S / 2


def coin(size=S, rim="e0a21a", face="ffcf3f"):
    c = size / 2
    dollar = union(arc(c, c - size * 0.1, size * 0.11, size * 0.07, 20, 270),
                   arc(c, c + size * 0.1, size * 0.11, size * 0.07, 200, 90),
                   segment(c, c - size * 0.3, c, c + size * 0.3, size * 0.06))
    return [(circle(c, c, c - 2), hex_color(rim)), (circle(c, c, c - 10), hex_color(face)), (dollar, hex_color("a86b00"))]


def lightning(cx, cy, s):
    return polygon([(cx + 0.1 * s, cy - s), (cx - 0.55 * s, cy + 0.15 * s), (cx - 0.05 * s, cy + 0.15 * s),
                    (cx - 0.15 * s, cy + s), (cx + 0.55 * s, cy - 0.15 * s), (cx + 0.05 * s, cy - 0.15 * s)])


def clock(cx, cy, r):
    return union(ring(cx, cy, r, r * 0.18), segment(cx, cy, cx, cy - r * 0.6, r * 0.16),
                 segment(cx, cy, cx + r * 0.45, cy, r * 0.16))


def scissors(cx, cy, s):
    return union(ring(cx - s * 0.35, cy + s * 0.5, s * 0.22, s * 0.1), ring(cx + s * 0.35, cy + s * 0.5, s * 0.22, s * 0.1),
                 segment(cx - s * 0.2, cy + s * 0.32, cx + s * 0.35, cy - s * 0.7, s * 0.12),
                 segment(cx + s * 0.2, cy + s * 0.32, cx - s * 0.35, cy - s * 0.7, s * 0.12))


def drop(cx, cy, s):
    return union(circle(cx, cy + s * 0.25, s * 0.5), polygon([(cx, cy - s * 0.85), (cx - s * 0.45, cy + s * 0.1), (cx + s * 0.45, cy + s * 0.1)]))


def person(cx, cy, s):
    return union(circle(cx, cy - s * 0.35, s * 0.3), box(cx, cy + s * 0.45, s * 0.55, s * 0.35, s * 0.3))


def crown(cx, cy, s):
    return polygon([(cx - s * 0.7, cy + s * 0.45), (cx - s * 0.7, cy - s * 0.4), (cx - s * 0.35, cy),
                    (cx, cy - s * 0.6), (cx + s * 0.35, cy), (cx + s * 0.7, cy - s * 0.4), (cx + s * 0.7, cy + s * 0.45)])


def bottle(cx, cy, s):
    return union(box(cx, cy + s * 0.2, s * 0.38, s * 0.55, s * 0.15), box(cx, cy - s * 0.5, s * 0.14, s * 0.2, s * 0.04))


def trash(cx, cy, s):
    return union(polygon([(cx - s * 0.45, cy - s * 0.35), (cx + s * 0.45, cy - s * 0.35), (cx + s * 0.35, cy + s * 0.7),
                          (cx - s * 0.35, cy + s * 0.7)]), box(cx, cy - s * 0.5, s * 0.55, s * 0.08, s * 0.04),
                 box(cx, cy - s * 0.62, s * 0.18, s * 0.08, s * 0.04))


def robot(cx, cy, s):
    return union(box(cx, cy + s * 0.1, s * 0.55, s * 0.45, s * 0.15), segment(cx, cy - s * 0.35, cx, cy - s * 0.65, s * 0.08),
                 circle(cx, cy - s * 0.7, s * 0.1))


def face(kind, color="ffd76a"):
    c = C
    layers = [(circle(c, c, c - 2), hex_color("c98a1c")), (circle(c, c, c - 7), hex_color(color))]
    eye_y = c - 12
    if kind == "happy":
        layers += [(circle(c - 20, eye_y, 7), INK), (circle(c + 20, eye_y, 7), INK),
                   (arc(c, c + 6, 26, 8, 200, 340), INK)]
    elif kind == "love":
        layers += [(heart(c - 22, eye_y, 11), hex_color("e8445a")), (heart(c + 22, eye_y, 11), hex_color("e8445a")),
                   (arc(c, c + 8, 24, 8, 200, 340), INK)]
    elif kind == "angry":
        layers += [(segment(c - 34, eye_y - 16, c - 10, eye_y - 6, 7), INK), (segment(c + 34, eye_y - 16, c + 10, eye_y - 6, 7), INK),
                   (circle(c - 20, eye_y + 4, 6), INK), (circle(c + 20, eye_y + 4, 6), INK),
                   (arc(c, c + 40, 22, 8, 30, 150), INK)]
    elif kind == "wait":
        layers += [(segment(c - 30, eye_y, c - 12, eye_y, 7), INK), (segment(c + 12, eye_y, c + 30, eye_y, 7), INK),
                   (segment(c - 16, c + 26, c + 16, c + 26, 7), INK)]
    elif kind == "sad":
        layers += [(circle(c - 20, eye_y, 7), INK), (circle(c + 20, eye_y, 7), INK),
                   (arc(c, c + 40, 22, 8, 30, 150), INK), (drop(c + 32, eye_y + 18, 9), hex_color("5aa9e6"))]
    return layers


def sprites():
    out = {}
    # Plain UI pieces (sliced panels use a 24-pixel border).
    out["ui_white"] = (8, [(box(4, 4, 5, 5), WHITE)])
    out["ui_panel"] = (64, [(box(32, 32, 31, 31, 22), WHITE)])
    out["ui_panel_shadow"] = (64, [(box(32, 34, 31, 29, 22), hex_color("000000", 70)), (box(32, 30, 31, 29, 22), WHITE)])
    out["ui_button"] = (64, [(box(32, 34, 31, 29, 18), hex_color("c9c2d6")), (box(32, 30, 31, 29, 18), WHITE)])
    out["ui_circle"] = (S, [(circle(C, C, C - 1), WHITE)])
    out["ui_ring"] = (S, [(ring(C, C, C - 9, 14), WHITE)])
    out["ui_bar"] = (64, [(box(32, 32, 31, 14, 14), WHITE)])
    out["ui_joystick_base"] = (S, [(circle(C, C, C - 2), hex_color("ffffff", 90)), (ring(C, C, C - 6, 6), hex_color("ffffff", 200))])
    out["ui_joystick_knob"] = (S, [(circle(C, C, C * 0.55), hex_color("ffffff", 230)), (ring(C, C, C * 0.55, 4), hex_color("b8aee0"))])
    out["ui_arrow"] = (S, [(polygon([(C, 120), (16, 56), (44, 56), (44, 8), (84, 8), (84, 56), (112, 56)]), hex_color("ffd23f")),
                          ])
    out["ui_close"] = (S, badge(hex_color("f07a7a"), [(union(segment(40, 40, 88, 88, 14), segment(88, 40, 40, 88, 14)), WHITE)]))
    out["ui_lock"] = (S, badge(hex_color("9a94b5"), [(box(C, C + 14, 28, 22, 6), WHITE), (arc(C, C - 8, 18, 10, 0, 180), WHITE)]))
    out["ui_ad"] = (S, [(box(C, C, 60, 44, 16), hex_color("7bc96f")), (polygon([(50, 38), (50, 90), (92, 64)]), WHITE)])
    out["ui_star"] = (S, [(star(C, C + 4, 60, 26), hex_color("ffc83a"))])
    out["ui_level_up"] = (S, badge(hex_color("6fb7f0"), [(polygon([(C, 26), (28, 66), (50, 66), (50, 100), (78, 100), (78, 66), (100, 66)]), WHITE)]))
    out["ui_coin"] = (S, coin())
    out["MoneyIcon"] = (S, coin())
    out["SpeedIcon"] = (S, badge(hex_color("5cc4e8"), [(lightning(C, C, 40), WHITE)]))
    out["WorkSpeedIcon"] = (S, badge(hex_color("f2a35e"), [(clock(C - 6, C + 4, 30), WHITE), (lightning(C + 28, C - 22, 18), hex_color("ffe46b"))]))
    # Station kinds, staff and items.
    symbols = {
        "wash": (hex_color("6cc3e8"), drop(C, C, 40)),
        "cut": (hex_color("f08ab0"), scissors(C, C, 44)),
        "mask": (hex_color("8fd694"), union(subtract(circle(C, C, 36), union(circle(C - 14, C - 8, 7), circle(C + 14, C - 8, 7))))),
        "vip": (hex_color("b48ae8"), crown(C, C, 42)),
        "cashier": (hex_color("ffc24a"), union(box(C, C + 14, 38, 22, 6), box(C, C - 22, 22, 12, 4))),
        "hire": (hex_color("7aa6f0"), person(C, C, 46)),
        "robot": (hex_color("9aa5b5"), robot(C, C, 44)),
        "shampoo": (hex_color("5fd0c0"), bottle(C, C, 44)),
        "trash": (hex_color("a3b18a"), trash(C, C, 44)),
        "area": (hex_color("f5b971"), union(box(C - 18, C - 18, 14, 14, 3), box(C + 18, C - 18, 14, 14, 3),
                                             box(C - 18, C + 18, 14, 14, 3), box(C + 18, C + 18, 14, 14, 3))),
        "speed": (hex_color("5cc4e8"), lightning(C, C, 40)),
        "income": (hex_color("ffc24a"), union(circle(C, C, 30))),
    }
    for name, (color, shape) in symbols.items():
        out["icon_" + name] = (S, badge(color, [(shape, WHITE)]))
    # What each new level brings, by the icon id of the level table (its text is "upContent_<id>"):
    # 1 washing, 2 cutting, 3 cashier desk, 4 more customers, 5 HR room, 6 staff hiring, 7 new area,
    # 8 cleaning robot, 9 work speed, 10 VIP room, 11 new salon, 12 face mask beds, 13 income.
    level_icons = ["area", "wash", "cut", "cashier", "hire", "area", "hire", "area", "robot", "speed", "vip",
                   "cut", "mask", "income"]
    for i, name in enumerate(level_icons):
        color, shape = symbols[name]
        out["upgradeIcon_%d" % i] = (S, badge(color, [(shape, WHITE)]))
    out["upgradeReward_Gold"] = (S, coin())
    out["upgradeReward_Diamond"] = (S, [(polygon([(C, 118), (12, 50), (36, 16), (92, 16), (116, 50)]), hex_color("6fd3f5")),
                                       (polygon([(C, 104), (36, 52), (92, 52)]), hex_color("b6ecff"))])
    for kind in ("happy", "love", "angry", "wait", "sad"):
        out["face_" + kind] = (S, face(kind))
    out["tip_wash"] = (S, [(circle(C, C, C - 2), WHITE), (drop(C, C, 38), hex_color("6cc3e8"))])
    out["tip_mask"] = (S, [(circle(C, C, C - 2), WHITE), (circle(C, C, 34), hex_color("8fd694"))])
    out["fx_sparkle"] = (S, [(star(C, C, 60, 12, 4), hex_color("fff3a0"))])
    return out


# Nine-slice borders (left, bottom, right, top in pixels) of the sprites drawn as panels;
# Sprite::Load reads them from borders.json beside the pictures.
BORDERS = {name: [24, 24, 24, 24] for name in ("ui_panel", "ui_panel_shadow", "ui_button", "ui_bar")}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "Sprites")
    os.makedirs(folder, exist_ok=True)
    for name, (size, layers) in sorted(sprites().items()):
        width, height, rgba = render(size, layers)
        write_png(os.path.join(folder, name + ".png"), width, height, rgba)
    with open(os.path.join(folder, "borders.json"), "w") as f:
        f.write(json.dumps(BORDERS, indent=2, sort_keys=True) + "\n")
    print("drew %d sprites into %s" % (len(sprites()), folder))


if __name__ == "__main__":
    main()
