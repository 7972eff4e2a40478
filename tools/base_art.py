#!/usr/bin/env python3
"""Writes the base art set (assets/sprites/base/): the ground tile, the spinning
coin, the menu button, the title logo and the loading strip, in the style of
docs/art.md. Run it after changing a shape here and commit its output; the
build itself only reads the SVG files.

    python3 tools/base_art.py"""

import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites", "base")

# The palette of docs/art.md (the colours this set uses).
INK = "#2a1f3d"
WHITE = "#ffffff"
SHINE = "#fff8e1"
GOLD = "#f5b700"
GOLD_DARK = "#c98a00"
YELLOW = "#ffd23f"
ORANGE = "#ff9a2e"
RED = "#e8433a"
BLUE = "#3a78e0"
BLUE_DARK = "#244c9e"
SKY = "#62c4ff"
GRASS = "#6fd44f"
GREEN_DARK = "#2f8f3a"
LIME = "#b7f25c"
DIRT = "#b9773f"
DIRT_DARK = "#8f5a2e"
BRICK = "#d9643a"
BRICK_DARK = "#a8432a"
BLUSH = "#ff8f8f"

LINE = 4        # outline of sprites up to ~128 px
LINE_BIG = 6    # outline of buttons, panels, the logo


def num(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, "\n".join(body)))


def write(name, text):
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def ellipse(cx, cy, rx, ry, fill, stroke=INK, width=LINE, extra=""):
    stroke_part = ' stroke="%s" stroke-width="%s"' % (stroke, num(width)) if stroke else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>' % (
        num(cx), num(cy), num(max(rx, 0.01)), num(ry), fill, stroke_part, extra)


def rect(x, y, w, h, fill, rx=0, stroke=INK, width=LINE, extra=""):
    stroke_part = ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, num(width)) if stroke else ""
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s%s/>' % (
        num(x), num(y), num(w), num(h), num(rx), fill, stroke_part, extra)


def path(d, fill, stroke=INK, width=LINE, extra=""):
    stroke_part = (' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                   % (stroke, num(width)) if stroke else "")
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, stroke_part, extra)


# ---- ground tile -------------------------------------------------------------

def ground():
    # Tiles repeat sideways, so only the grass cap carries an outline; the dirt
    # pebbles stay clear of the left and right edges.
    body = [rect(0, 0, 64, 64, DIRT, stroke=None)]
    for x, y, r in ((14, 34, 4), (40, 44, 5), (26, 56, 3.5), (52, 27, 3), (8, 52, 3)):
        body.append(ellipse(x, y, r, r * 0.8, DIRT_DARK, stroke=None))
        body.append(ellipse(x - r * 0.3, y - r * 0.3, r * 0.35, r * 0.25, "#d4935a", stroke=None))
    # Grass cap with a scalloped lower edge: three bumps per tile, meeting the edges at the same height.
    d = "M0,0 H64 V18"
    for i in range(3, 0, -1):
        x0, x1 = i * 64 / 3, (i - 1) * 64 / 3
        d += " Q%s,%s %s,18" % (num((x0 + x1) / 2), 29, num(x1))
    d += " Z"
    body.append(path(d, GRASS, stroke=None))
    body.append('<path d="M0,20 Q10.67,31 21.33,20 Q32,31 42.67,20 Q53.33,31 64,20" fill="none" stroke="%s" '
                'stroke-width="3" stroke-linecap="butt"/>' % GREEN_DARK)
    body.append(rect(0, 5, 64, 5, LIME, stroke=None))
    body.append('<line x1="0" y1="2" x2="64" y2="2" stroke="%s" stroke-width="%d"/>' % (INK, LINE))
    write("ground.svg", svg(64, 64, body))


# ---- coin: 6 frames of a spin ---------------------------------------------------

def coin():
    for k in range(6):
        turn = math.cos(k * math.pi / 6)          # 1, .87, .5, 0, -.5, -.87: half a turn, the back looks the same
        rx = 22 * abs(turn)
        body = []
        edge = 4                                   # the coin's thickness shows as it turns
        if rx < 3:
            body.append(rect(32 - edge, 10, edge * 2, 44, GOLD_DARK, rx=edge))
        else:
            body.append(ellipse(32 + edge * 0.5, 32, rx, 22, GOLD_DARK))
            body.append(ellipse(32 - edge * 0.5, 32, rx, 22, GOLD))
            body.append(ellipse(32 - edge * 0.5, 32, rx * 0.66, 15, "none", stroke=GOLD_DARK, width=3))
            if rx > 8:
                body.append(rect(32 - edge * 0.5 - rx * 0.12, 22, rx * 0.24, 20, GOLD_DARK, rx=rx * 0.1,
                                 stroke=None))
            body.append(ellipse(32 - edge * 0.5 - rx * 0.45, 22, rx * 0.18, 5, SHINE, stroke=None,
                                extra=' transform="rotate(-20 %s 22)"' % num(32 - rx * 0.45)))
        write("coin/%d.svg" % k, svg(64, 64, body))


# ---- menu button -------------------------------------------------------------------

def button():
    w, h = 384, 120  # wide enough that the pause menu's row glow shows around its rows
    body = [
        rect(6, 6, w - 12, h - 12, BLUE, rx=36, width=LINE_BIG),
        # shade band at the bottom, highlight band at the top left
        path("M12,%d H%d V%d Q%d,%d %d,%d H48 Q12,%d 12,%d Z" % (h - 40, w - 12, h - 44, w - 12, h - 12, w - 48,
                                                                h - 12, h - 12, h - 44), BLUE_DARK, stroke=None),
        rect(28, 16, w - 120, 14, SKY, rx=7, stroke=None),
        rect(w - 80, 16, 22, 14, SKY, rx=7, stroke=None),
        rect(6, 6, w - 12, h - 12, "none", rx=36, width=LINE_BIG),
    ]
    write("button.svg", svg(w, h, body))


# ---- title logo --------------------------------------------------------------------

def logo():
    w, h = 760, 300

    def word(text, x, y, size, fill, shade):
        style = ('font-family="Lobster Two" font-weight="bold" font-style="italic" font-size="%d" '
                 'text-anchor="middle" stroke-linejoin="round"' % size)
        return [
            # a deep shade copy, then the outlined word with paint order so the outline sits behind the fill
            '<text x="%d" y="%d" %s fill="%s" stroke="%s" stroke-width="%d">%s</text>'
            % (x + 4, y + 10, style, shade, INK, LINE_BIG * 3, text),
            '<text x="%d" y="%d" %s fill="%s" stroke="%s" stroke-width="%d" paint-order="stroke">%s</text>'
            % (x, y, style, fill, INK, LINE_BIG * 2, text),
        ]

    body = []
    # a sun burst behind the words
    for i in range(12):
        a0, a1 = math.radians(i * 30 - 6), math.radians(i * 30 + 6)
        cx, cy, r = w / 2, 170, 150
        body.append(path("M%s,%s L%s,%s L%s,%s Z" % (num(cx), num(cy), num(cx + r * math.cos(a0)),
                                                      num(cy + r * 0.55 * math.sin(a0)), num(cx + r * math.cos(a1)),
                                                      num(cy + r * 0.55 * math.sin(a1))), YELLOW, stroke=None,
                         extra=' opacity="0.45"'))
    body += word("Super", w // 2 - 120, 100, 96, SKY, BLUE_DARK)
    body += word("Brixo", w // 2 + 10, 250, 170, YELLOW, ORANGE)
    # a little brick with a face over the "i"
    bx, by = w // 2 + 150, 70
    body += [rect(bx - 30, by - 26, 60, 52, BRICK, rx=10, width=LINE_BIG),
             rect(bx - 22, by - 20, 30, 8, "#f08a60", rx=4, stroke=None),
             path("M%d,%d H%d" % (bx - 26, by + 14, bx + 26), "none", stroke=BRICK_DARK, width=4),
             ellipse(bx - 10, by - 2, 4, 6, INK, stroke=None), ellipse(bx + 10, by - 2, 4, 6, INK, stroke=None),
             ellipse(bx - 18, by + 8, 5, 3, BLUSH, stroke=None), ellipse(bx + 18, by + 8, 5, 3, BLUSH, stroke=None)]
    write("logo.svg", svg(w, h, body))


# ---- loading strip: 12 frames of a bouncing brick -------------------------------------

def loading():
    size, frames = 100, 12
    body = []
    for k in range(frames):
        t = k / frames
        lift = 34 * math.sin(math.pi * t)             # one hop per cycle
        squash = 1 + 0.18 * max(0.0, math.cos(math.pi * t) ** 8)  # flattened on landing
        bw, bh = 52 * squash, 44 / squash
        x0 = k * size
        cx, bottom = x0 + 50, 88 - lift
        shadow = 1 - lift / 60
        body.append(ellipse(cx, 92, 24 * shadow, 5 * shadow, INK, stroke=None, extra=' opacity="0.25"'))
        top = bottom - bh
        body += [rect(cx - bw / 2, top, bw, bh, BRICK, rx=9, width=LINE),
                 rect(cx - bw / 2 + 7, top + 5, bw * 0.45, 7, "#f08a60", rx=3.5, stroke=None),
                 path("M%s,%s H%s" % (num(cx - bw / 2 + 4), num(bottom - 10), num(cx + bw / 2 - 4)), "none",
                      stroke=BRICK_DARK, width=3),
                 ellipse(cx - 9, top + bh * 0.45, 3.5, 5, INK, stroke=None),
                 ellipse(cx + 9, top + bh * 0.45, 3.5, 5, INK, stroke=None),
                 ellipse(cx - 16, top + bh * 0.62, 4, 2.5, BLUSH, stroke=None),
                 ellipse(cx + 16, top + bh * 0.62, 4, 2.5, BLUSH, stroke=None)]
    write("loading.svg", svg(size * frames, size, body))


MANIFEST = """{
  "sprites": [
    {"name": "spr_ground", "svg": "ground.svg", "mask": "full"},
    {"name": "spr_coin", "svg": "coin/", "origin": "centre"},
    {"name": "spr_button_base", "svg": "button.svg", "origin": "centre"},
    {"name": "spr_logo", "svg": "logo.svg", "origin": "centre"},
    {"name": "spr_loading", "svg": "loading.svg", "strip": 12, "mask": "full"}
  ]
}
"""


def main():
    ground()
    coin()
    button()
    logo()
    loading()
    write("sprites.json", MANIFEST)


if __name__ == "__main__":
    main()
