"""Level objects: ground, blocks, platforms, traps, pickups, shot looks,
hazard projectiles and effects, the goal, checkpoints, decorations, clouds and
confetti. Grid objects have their origin at the top left of a 64 x 64 cell."""

import math
import random

import palette as P
import svg as S
import world_tiles
from svg import circle, ellipse, rect, poly, path, group, line, num

T = 64
HALF = S.LINE / 2


def spr(name, w, h, frames, origin=(0, 0), mask="full", role="", user=""):
    return dict(name=name, number=None, width=w, height=h, frames=frames,
                origin=list(origin) if isinstance(origin, tuple) else origin, mask=mask, role=role, user=user)


def shine_band(x, y, w, h, rx=0):
    return rect(x, y, w, h, P.SHINE, rx, None, 0, 'opacity="0.55"')


def shadow(cx, cy, rx, ry):
    return ellipse(cx, cy, rx, ry, P.INK, None, 0, 'opacity="0.25"')


# --- ground and markers ---------------------------------------------------------

def oneway_frames():
    planks = rect(2, 2, 60, 20, P.BROWN, 5)
    planks += line([(22, 4), (22, 20)], P.BROWN_DARK, 2) + line([(44, 4), (44, 20)], P.BROWN_DARK, 2)
    planks += shine_band(6, 5, 52, 4, 2)
    return [planks]


def turnaround_frames():
    body = rect(4, 4, 56, 56, P.MAGENTA, 8, P.MAGENTA, 2, 'fill-opacity="0.18" stroke-dasharray="6 4"')
    arrows = path("M14 32 L26 22 L26 42 Z M50 32 L38 22 L38 42 Z", P.MAGENTA, None, 0, 'opacity="0.7"')
    return [body + arrows]


def checkpoint_frames():
    post = rect(28, 30, 8, 94, P.STEEL, 3)
    flag = path("M36 32 L60 42 L36 54 Z", P.TEAL)
    cap = circle(32, 28, 6, P.YELLOW)
    base = rect(16, 116, 32, 10, P.GREY_DARK, 3)
    return [shadow(32, 124, 22, 4) + post + flag + cap + base]


# --- blocks -----------------------------------------------------------------------

def brick_art(sparkle=None):
    out = rect(2, 2, 60, 60, P.BRICK, 4)
    for y in (22, 42):
        out += line([(4, y), (60, y)], P.BRICK_DARK, 3)
    for x, y0, y1 in ((32, 4, 22), (18, 22, 42), (46, 22, 42), (32, 42, 60)):
        out += line([(x, y0), (x, y1)], P.BRICK_DARK, 3)
    out += shine_band(7, 6, 20, 4, 2)
    if sparkle:   # a faint hint for the level editor; players see a brick
        out += poly(S.star_points(52, 52, 5, 2, 4, -90), sparkle, None, 0, 'opacity="0.75"')
    return out


def riveted(fill, dark, x=2, y=2):
    out = rect(x, y, 60, 60, fill, 6)
    out += rect(x + 6, y + 6, 48, 48, None, 4, dark, 2)
    for rx, ry in ((9, 9), (51, 9), (9, 51), (51, 51)):
        out += circle(x - 2 + rx, y - 2 + ry, 2.5, dark, None)
    return out


def coinblock_frames(base, dark, emblem):
    frames = []
    for f in range(4):
        out = riveted(base, dark)
        glint = (10 + f * 12)
        out += line([(glint, 8), (glint - 6, 20)], P.SHINE, 4, 'opacity="0.8"')
        pulse = (0, 1.5, 2.5, 1.5)[f]
        out += emblem(32, 33, 12 + pulse)
        frames.append(out)
    return frames


def coin_emblem(cx, cy, r):
    return circle(cx, cy, r, P.YELLOW) + circle(cx, cy, r * 0.55, None, P.GOLD_DARK, 2.5)


def candy_emblem(cx, cy, r):
    return (poly([(cx - r - 7, cy - 6), (cx - r + 1, cy), (cx - r - 7, cy + 6)], P.PINK, S.INK, 2.5)
            + poly([(cx + r + 7, cy - 6), (cx + r - 1, cy), (cx + r + 7, cy + 6)], P.PINK, S.INK, 2.5)
            + circle(cx, cy, r * 0.8, P.PINK) + path("M%s %s q4 -6 8 0" % (num(cx - 4), num(cy)), None, P.WHITE, 2.5))


def used_frames():
    frames = []
    for dy in (0, -5, -9, -7, -3, 0):
        frames.append(group([riveted(P.STONE_DARK, P.BROWN_DARK, 2, 18)], "translate(0 %s)" % num(dy)))
    return frames


def hard_brick_frames():
    out = rect(2, 2, 60, 60, P.STEEL, 6)
    out += poly([(6, 6), (58, 6), (50, 14), (14, 14)], P.SILVER, None, 0)
    out += poly([(58, 58), (6, 58), (14, 50), (50, 50)], P.GREY_DARK, None, 0)
    out += rect(14, 14, 36, 36, P.GREY, 3, S.INK, 2)
    for cx, cy in ((10, 10), (54, 10), (10, 54), (54, 54)):
        out += circle(cx, cy, 2.5, S.INK, None)
    return [out]


def pieces(art_fn):
    """Four chunks of a block, one per frame, each at its place in the cell:
    0 top left, 1 bottom left, 2 bottom right, 3 top right (so the pieces that
    fly left start on the left)."""
    cuts = [
        [(0, 0), (34, 0), (30, 30), (0, 34)],
        [(0, 34), (30, 30), (34, 64), (0, 64)],
        [(30, 30), (64, 28), (64, 64), (34, 64)],
        [(34, 0), (64, 0), (64, 28), (30, 30)],
    ]
    frames = []
    for k, c in enumerate(cuts):
        cid = "cut%d" % k
        clip = '<clipPath id="%s"><polygon points="%s"/></clipPath>' % (
            cid, " ".join("%s,%s" % (num(x), num(y)) for x, y in c))
        edge = poly(c, None, S.INK, 3)
        frames.append("<defs>%s</defs>" % clip + group([art_fn()], "", 'clip-path="url(#%s)"' % cid) + edge)
    return frames


def falling_brick_frames():
    out = rect(2, 2, 92, 44, P.STONE, 6)
    out += path("M30 4 L36 18 L30 28 L38 44", None, P.STONE_DARK, 2.5)
    out += path("M64 4 L58 16 L66 30", None, P.STONE_DARK, 2.5)
    out += shine_band(8, 7, 30, 4, 2)
    out += line([(6, 40), (90, 40)], P.STONE_DARK, 3)
    return [out]


# --- platforms and traps ------------------------------------------------------------------

PLAT_W, PLAT_H = 640, 110
PLAT_LINE = 13   # drawn at 0.3, so the outline is about 4 px on screen


def platform_frames(fill, accent, vertical):
    lw = PLAT_LINE
    out = rect(lw / 2 + 1, lw / 2 + 1, PLAT_W - lw - 2, PLAT_H - lw - 2, fill, 30, S.INK, lw)
    out += rect(30, 20, PLAT_W - 60, 16, P.SHINE, 8, None, 0, 'opacity="0.5"')
    out += line([(20, PLAT_H - 22), (PLAT_W - 20, PLAT_H - 22)], S.shade(fill, -0.3), 10)
    if vertical:
        arrows = "M320 20 L350 50 L290 50 Z M320 92 L350 62 L290 62 Z"
    else:
        arrows = "M60 55 L100 30 L100 80 Z M580 55 L540 30 L540 80 Z"
    out += path(arrows, accent, S.INK, 8)
    for x in (200, 440):
        out += circle(x, 55, 14, S.shade(fill, -0.3), None)
    return [out]


def saw_frame(rot):
    teeth = []
    n = 16
    for i in range(n):
        a0 = math.radians(rot + i * 360 / n)
        a1 = math.radians(rot + (i + 0.5) * 360 / n)
        a2 = math.radians(rot + (i + 1) * 360 / n)
        teeth += [(64 + 46 * math.cos(a0), 64 + 46 * math.sin(a0)),
                  (64 + 60 * math.cos(a1 - 0.08), 64 + 60 * math.sin(a1 - 0.08)),
                  (64 + 46 * math.cos(a2), 64 + 46 * math.sin(a2))]
    out = poly(teeth, P.SILVER)
    out += circle(64, 64, 38, P.STEEL, S.INK, 2)
    for i in range(4):
        a = math.radians(rot + 45 + i * 90)
        out += circle(64 + 22 * math.cos(a), 64 + 22 * math.sin(a), 6, P.GREY_DARK, None)
    out += circle(64, 64, 12, P.RED) + circle(60, 60, 3.5, P.SHINE, None)
    return out


def spring_frame(squash):
    """squash: coil height factor (1 rest, <1 pressed, >1 stretched)."""
    base_y = 108
    coil_h = 44 * squash
    top = base_y - coil_h
    zig = [(64, base_y)]
    n = 6
    for i in range(1, n + 1):
        x = 64 + (28 if i % 2 else -28)
        zig.append((x, base_y - coil_h * (i - 0.5) / n))
    zig.append((64, top))
    out = shadow(64, 124, 50, 5)
    out += rect(14, base_y, 100, 16, P.GREY_DARK, 5)
    out += S.limb(zig, P.SILVER, 7)
    out += rect(10, top - 22, 108, 24, P.RED, 10) + shine_band(20, top - 17, 50, 5, 2)
    return out


def laser_frames(vertical, core, glow):
    frames = []
    for f in range(4):
        wid = (14, 18, 12, 16)[f]
        if vertical:
            beam = (rect(32 - wid / 2 - 6, 16, wid + 12, 224, glow, 6, None, 0, 'opacity="0.45"')
                    + rect(32 - wid / 2, 16, wid, 224, core, 4, None, 0)
                    + rect(30, 16, 4, 224, P.WHITE, 2, None, 0, 'opacity="0.8"'))
            caps = rect(12, 2, 40, 18, P.GREY_DARK, 5) + rect(12, 236, 40, 18, P.GREY_DARK, 5)
            caps += circle(32, 11, 4, core, None) + circle(32, 245, 4, core, None)
        else:
            beam = (rect(16, 32 - wid / 2 - 6, 224, wid + 12, glow, 6, None, 0, 'opacity="0.45"')
                    + rect(16, 32 - wid / 2, 224, wid, core, 4, None, 0)
                    + rect(16, 30, 224, 4, P.WHITE, 2, None, 0, 'opacity="0.8"'))
            caps = rect(2, 12, 18, 40, P.GREY_DARK, 5) + rect(236, 12, 18, 40, P.GREY_DARK, 5)
            caps += circle(11, 32, 4, core, None) + circle(245, 32, 4, core, None)
        frames.append(beam + caps)
    return frames


def switch_frames():
    base = rect(4, 50, 56, 12, P.GREY_DARK, 4)
    up = ellipse(32, 48, 18, 12, P.RED) + ellipse(26, 44, 6, 3, P.SHINE, None, 0, 'opacity="0.7"')
    down = ellipse(32, 50, 18, 6, P.GREEN) + ellipse(26, 48, 6, 2, P.SHINE, None, 0, 'opacity="0.7"')
    return [up + base, down + base]


def spikes_frames():
    out = rect(2, 50, 60, 12, P.GREY_DARK, 3)
    for i in range(4):
        x = 2 + i * 15
        out += poly([(x, 52), (x + 7.5, 24), (x + 15, 52)], P.SILVER)
        out += poly([(x + 5.5, 32), (x + 7.5, 24), (x + 9.5, 32)], P.RED, None, 0)
    return [out]


def tomb_frames():
    g = shadow(32, 92, 26, 4)
    a = g + path("M8 92 L8 36 Q8 10 32 10 Q56 10 56 36 L56 92 Z", P.STONE) + line([(20, 44), (44, 44)], P.STONE_DARK, 3) \
        + line([(20, 56), (40, 56)], P.STONE_DARK, 3) + shine_band(14, 20, 8, 22, 4)
    b = g + path("M26 92 L26 44 L12 44 L12 32 L26 32 L26 14 L38 14 L38 32 L52 32 L52 44 L38 44 L38 92 Z", P.STONE) \
        + rect(8, 82, 48, 10, P.STONE_DARK, 3)
    c = g + path("M10 92 L10 40 L30 30 L54 36 L54 92 Z", P.GREY) + path("M30 32 L34 50 L28 64", None, P.GREY_DARK, 2.5) \
        + rect(4, 84, 56, 8, P.GREEN_DARK, 3)
    return [a, b, c]


def torch_frames():
    frames = []
    for f in range(4):
        flick = (0, 3, -2, 1)[f]
        sway = (0, 2, -1, -2)[f]
        fl = path("M32 %s Q%s 40 46 58 Q46 72 32 72 Q18 72 18 58 Q%s 44 32 %s Z" % (
            num(18 + flick), num(44 + sway), num(22 + sway), num(18 + flick)), P.ORANGE)
        inner = path("M32 %s Q40 52 40 62 Q40 68 32 68 Q24 68 24 62 Q26 52 32 %s Z" % (num(38 + flick), num(38 + flick)),
                     P.YELLOW, None, 0)
        glow = circle(32, 56, 28, P.YELLOW, None, 0, 'opacity="0.18"')
        stick = rect(28, 76, 8, 48, P.BROWN, 3)
        bowl = path("M14 70 L50 70 L44 84 L20 84 Z", P.GREY_DARK)
        frames.append(glow + stick + fl + inner + bowl)
    return frames


# --- pickups ---------------------------------------------------------------------------

def coin_frames(cx, cy, r, n=6):
    frames = []
    for f in range(n):
        k = abs(math.cos(math.pi * f / n))
        rx = max(4.0, r * k)
        out = ellipse(cx, cy, rx, r, P.GOLD)
        if rx > 8:
            out += ellipse(cx, cy, rx * 0.6, r * 0.6, None, P.GOLD_DARK, 2.5)
            out += ellipse(cx - rx * 0.35, cy - r * 0.4, rx * 0.2, r * 0.22, P.SHINE, None)
        else:
            out += line([(cx, cy - r + 4), (cx, cy + r - 4)], P.GOLD_DARK, 2)
        frames.append(out)
    return frames


def coin_up_frames():
    frames = []
    for f in range(8):
        y = 110 - f * 13
        k = abs(math.cos(math.pi * f / 4))
        if f < 6:
            out = ellipse(32, y, max(4.0, 18 * k), 18, P.GOLD)
            if 18 * k > 8:
                out += ellipse(32, y, 18 * k * 0.6, 11, None, P.GOLD_DARK, 2.5)
        else:
            s = (f - 5) * 6
            out = "".join(poly(S.star_points(32 + dx * s / 6, y + dy * s / 6, 7 - f * 0.5, 3), P.YELLOW, S.INK, 2)
                          for dx, dy in ((-4, -2), (4, -3), (0, 4)))
        frames.append(out)
    return frames


def candy_frames():
    frames = []
    for f in range(4):
        rot = (0, 8, 0, -8)[f]
        wrap_l = poly([(4, 22), (20, 38), (4, 54)], P.PINK)
        wrap_r = poly([(60, 22), (44, 38), (60, 54)], P.PINK)
        ball = circle(32, 38, 19, P.MAGENTA)
        swirl = path("M20 38 Q26 24 36 30 Q44 36 36 44 Q30 48 28 40", None, P.WHITE, 4)
        hl = ellipse(24, 28, 5, 3, P.SHINE, None)
        frames.append(shadow(32, 60, 20, 3) + group([wrap_l, wrap_r, ball, swirl, hl], "rotate(%s 32 38)" % num(rot)))
    return frames


def one_up_frames():
    frames = []
    for f in range(4):
        b = (0, -2, -4, -2)[f]
        heart = "M32 %s C22 %s 6 %s 8 %s C10 %s 24 %s 32 %s C40 %s 54 %s 56 %s C58 %s 42 %s 32 %s Z" % tuple(
            num(v + b) for v in (58, 50, 40, 24, 10, 10, 22, 10, 10, 24, 40, 50, 58))
        out = shadow(32, 62, 18, 3) + path(heart, P.GREEN)
        out += rect(28, 22 + b, 8, 22, P.WHITE, 2, S.INK, 2) + rect(21, 29 + b, 22, 8, P.WHITE, 2, S.INK, 2)
        out += ellipse(18, 20 + b, 5, 3, P.SHINE, None)
        frames.append(out)
    return frames


def star_frames():
    frames = []
    for f in range(4):
        s = (1, 1.06, 1.1, 1.06)[f]
        rot = (0, 4, 0, -4)[f]
        body = poly(S.star_points(32, 33, 28 * s, 13 * s), P.YELLOW)
        face = ellipse(26, 30, 2.5, 4.5, S.INK, None) + ellipse(38, 30, 2.5, 4.5, S.INK, None)
        face += path("M27 39 Q32 43 37 39", None, S.INK, 2)
        hl = ellipse(22, 20, 4, 2.5, P.SHINE, None)
        frames.append(group([body, hl, face], "rotate(%s 32 33)" % num(rot)))
    return frames


# --- the seven shot looks (fly right; 64 x 64, centre) ----------------------------------------

def shot_fireball():
    frames = []
    for f in range(4):
        t = (0, 3, 1, 4)[f]
        tail = path("M34 18 Q%s 22 %s 32 Q%s 42 34 46 Z" % (num(12 - t), num(4 - t), num(12 - t)), P.ORANGE)
        ball = circle(36, 32, 14, P.ORANGE) + circle(38, 31, 8, P.YELLOW, None) + circle(40, 28, 3, P.SHINE, None)
        frames.append(tail + ball)
    return frames


def shot_football():
    frames = []
    for f in range(4):
        rot = f * 18
        ball = circle(32, 32, 17, P.WHITE)
        patches = poly([(S.rot_pt(32 + 6.5 * math.cos(math.radians(a)), 32 + 6.5 * math.sin(math.radians(a)), 32, 32, rot))
                        for a in range(-90, 270, 72)], S.INK, None, 0)
        for a in range(-90, 270, 72):
            px, py = S.rot_pt(32 + 15 * math.cos(math.radians(a + 36)), 32 + 15 * math.sin(math.radians(a + 36)), 32, 32, rot)
            patches += circle(px, py, 3.5, S.INK, None)
        frames.append(ball + patches + circle(32, 32, 17, None, S.INK, S.LINE))
    return frames


def shot_tennis():
    frames = []
    for f in range(4):
        rot = f * 22.5
        ball = circle(32, 32, 15, P.LIME)
        seam = group([path("M20 22 Q30 32 20 42 M44 22 Q34 32 44 42", None, P.WHITE, 3)], "rotate(%s 32 32)" % num(rot))
        frames.append(ball + seam + circle(27, 26, 3, P.SHINE, None) + circle(32, 32, 15, None, S.INK, S.LINE))
    return frames


def shot_snowball():
    frames = []
    for f in range(4):
        ball = circle(32, 32, 15, P.WHITE) + circle(36, 36, 8, P.GLASS, None, 0, 'opacity="0.8"')
        sp = poly(S.star_points(24 + f % 2 * 2, 25, 4, 1.5, 4, f * 20), P.SKY, None, 0)
        frames.append(ball + sp)
    return frames


def shot_kunai():
    frames = []
    for f in range(4):
        lines = "".join(line([(4, y), (14 - (f % 2) * 3, y)], P.SILVER, 3, 'opacity="0.8"') for y in (26, 38))
        blade = poly([(60, 32), (40, 22), (36, 32), (40, 42)], P.SILVER)
        blade += line([(40, 32), (57, 32)], P.STEEL, 2)
        handle = rect(20, 28, 17, 8, P.RED_DARK, 2)
        handle += line([(25, 28), (25, 36)], P.INK, 1.5) + line([(30, 28), (30, 36)], P.INK, 1.5)
        ring = circle(15, 32, 5, None, S.INK, 3)
        frames.append(lines + ring + handle + blade)
    return frames


def shot_shuriken():
    frames = []
    for f in range(4):
        pts = S.star_points(32, 32, 20, 6, 4, -90 + f * 22.5)
        frames.append(poly(pts, P.STEEL) + circle(32, 32, 4.5, P.GREY_DARK, S.INK, 2)
                      + line([S.rot_pt(32, 18, 32, 32, f * 22.5), S.rot_pt(32, 28, 32, 32, f * 22.5)], P.SILVER, 2))
    return frames


def shot_plasma():
    frames = []
    for f in range(4):
        r = (13, 15, 14, 16)[f]
        glow = circle(32, 32, r + 7, P.MAGENTA, None, 0, 'opacity="0.3"')
        core = circle(32, 32, r, P.CYAN) + circle(32, 32, r * 0.5, P.WHITE, None)
        arcs = group([path("M18 32 Q25 18 32 32 Q39 46 46 32", None, P.MAGENTA, 2.5)], "rotate(%d 32 32)" % (f * 45))
        frames.append(glow + core + arcs)
    return frames


# --- hazards and effects -------------------------------------------------------------------

def stinger_frames():
    frames = []
    for f in range(4):
        w = (0, 3, -3, 0)[f]
        body = path("M16 44 L%s 20 Q16 6 %s 20 Z" % (num(8 + w * 0.3), num(24 + w * 0.3)), P.INK, S.INK, 2)
        band = path("M10 18 L22 18", None, P.YELLOW, 3)
        frames.append(group([body, band], "rotate(%s 16 24)" % num(w)))
    return frames


def snowball_frames():
    frames = []
    for f in range(4):
        rot = f * 22.5
        out = circle(32, 32, 24, P.WHITE)
        out += group([ellipse(40, 40, 11, 8, P.GLASS, None, 0, 'opacity="0.9"'), circle(22, 36, 3, P.SILVER, None),
                      circle(36, 20, 2.5, P.SILVER, None), circle(44, 30, 2, P.SILVER, None)], "rotate(%s 32 32)" % num(rot))
        out += circle(32, 32, 24, None, S.INK, S.LINE) + ellipse(22, 20, 6, 4, P.WHITE, None)
        frames.append(out)
    return frames


def dynamite_frames():
    frames = []
    for f in range(4):
        sticks = "".join(rect(x, 22, 11, 36, P.RED, 4) for x in (16, 26.5, 37))
        band = rect(13, 34, 38, 8, P.BROWN_DARK, 2, S.INK, 2)
        fuse = path("M32 22 Q34 12 42 10", None, S.INK, 3)
        s = (5, 7, 4, 8)[f]
        spark = poly(S.star_points(43, 9, s + 2, s * 0.4, 6, f * 17), P.YELLOW, P.ORANGE, 2)
        frames.append(shadow(32, 60, 20, 3) + sticks + band + fuse + spark)
    return frames


def rock_frames():
    frames = []
    base = [(14, 40), (10, 26), (22, 12), (40, 10), (54, 22), (54, 40), (42, 52), (24, 52)]
    for f in range(4):
        pts = [S.rot_pt(x, y, 32, 32, f * 30) for x, y in base]
        out = poly(pts, P.STONE)
        out += group([path("M22 24 L30 30 L26 40", None, P.STONE_DARK, 2.5), circle(40, 36, 3, P.STONE_DARK, None),
                      ellipse(24, 18, 5, 3, P.SHINE, None, 0, 'opacity="0.7"')], "rotate(%d 32 32)" % (f * 30))
        frames.append(out)
    return frames


def alien_shot_frames():
    frames = []
    for f in range(4):
        r = (10, 12, 11, 13)[f]
        frames.append(circle(24, 24, r + 6, P.LIME, None, 0, 'opacity="0.35"') + circle(24, 24, r, P.GREEN)
                      + circle(24, 24, r * 0.45, P.LIME, None) + circle(20, 20, 2.5, P.WHITE, None))
    return frames


def hit_frames():
    frames = []
    for f in range(6):
        s = 0.45 + f * 0.14
        a = 1 - f * 0.15
        burst = poly(S.star_points(48, 48, 38 * s, 14 * s, 8, f * 9), P.YELLOW, S.INK, 3)
        core = circle(48, 48, 10 * s, P.WHITE, None)
        frames.append(group([burst, core], "", 'opacity="%s"' % num(a)))
    return frames


def candy_pop_frames():
    frames = []
    cx, cy = 64, 64
    for f in range(8):
        t = f / 7
        r = 12 + 34 * t
        a = 1 - 0.9 * t
        ring = circle(cx, cy, r, None, P.PINK, 8 * (1 - t) + 2)
        dots = ""
        for i in range(8):
            ang = math.radians(i * 45 + 20)
            dx, dy = cx + (r + 6) * math.cos(ang), cy + (r + 6) * math.sin(ang)
            col = (P.MAGENTA, P.YELLOW, P.SKY, P.LIME)[i % 4]
            dots += circle(dx, dy, 5 * (1 - t) + 1.5, col, S.INK, 2)
        frames.append(group([ring, dots], "", 'opacity="%s"' % num(a)))
    return frames


def explosion_frames():
    frames = []
    c = 96
    for f in range(8):
        t = f / 7
        if f < 4:
            r = 30 + 50 * t / (3 / 7)
            r = min(r, 80)
            fire = poly(S.star_points(c, c, r, r * 0.72, 10, f * 11), P.ORANGE)
            fire += circle(c, c, r * 0.62, P.YELLOW, None) + circle(c - 8, c - 8, r * 0.25, P.WHITE, None)
            frames.append(fire)
        else:
            a = 1 - (f - 3) / 5
            puffs = "".join(circle(c + 48 * math.cos(math.radians(i * 60 + f * 8)), c + 48 * math.sin(math.radians(i * 60 + f * 8))
                                   - (f - 3) * 6, 26 - (f - 4) * 3, P.GREY) for i in range(6))
            frames.append(group([puffs, circle(c, c - (f - 3) * 6, 30, P.GREY, None)], "", 'opacity="%s"' % num(a)))
    return frames


def rockpiece_frames():
    rnd = random.Random(11)
    frames = []
    for f in range(7):
        n = 5 + f % 3
        pts = []
        for i in range(n):
            ang = 2 * math.pi * i / n + rnd.uniform(-0.3, 0.3)
            r = rnd.uniform(8, 12)
            pts.append((16 + r * math.cos(ang), 16 + r * math.sin(ang)))
        frames.append(poly(pts, P.STONE if f % 2 else P.STONE_DARK, S.INK, 3))
    return frames


# --- goal, clouds, confetti -------------------------------------------------------------

def goal_frames():
    frames = []
    for f in range(6):
        fy = 196 - f * 34          # flag top, rising from the foot of the pole to its top
        flag = path("M68 %s L118 %s Q110 %s 118 %s L68 %s Z" % (num(fy), num(fy + 6), num(fy + 20), num(fy + 34),
                                                                num(fy + 40)), P.GREEN)
        flag += poly(S.star_points(88, fy + 20, 9, 4), P.YELLOW, S.INK, 2)
        pole = rect(58, 20, 10, 214, P.SILVER, 4) + line([(61, 26), (61, 228)], P.WHITE, 2)
        ball = circle(63, 16, 10, P.GOLD) + circle(60, 13, 3, P.SHINE, None)
        base = rect(36, 230, 54, 22, P.STONE, 5) + shine_band(42, 234, 20, 4, 2)
        frames.append(shadow(63, 252, 34, 4) + pole + flag + ball + base)
    return frames


def cloud_frames():
    puffs = [(64, 80, 36), (108, 58, 44), (160, 64, 40), (200, 84, 30), (40, 96, 24)]
    outline = 'stroke-opacity="0.35"'
    under = "".join(circle(x, y, r, P.WHITE, S.INK, 6, outline) for x, y, r in puffs)
    under += rect(30, 84, 196, 34, P.WHITE, 17, S.INK, 6, outline)
    over = "".join(circle(x, y, r - 1, P.WHITE, None) for x, y, r in puffs) + rect(32, 86, 192, 30, P.WHITE, 15, None, 0)
    shade = rect(44, 100, 170, 12, P.GLASS, 6, None, 0, 'opacity="0.6"')
    return [under + over + shade]


def confetti_frames():
    cols = (P.RED, P.YELLOW, P.GREEN, P.SKY, P.PINK, P.PURPLE, P.ORANGE, P.TEAL)
    frames = []
    for f, col in enumerate(cols):
        if f % 3 == 0:
            shape = rect(3, 5, 10, 6, col, 1, S.INK, 1.5)
        elif f % 3 == 1:
            shape = circle(8, 8, 4.5, col, S.INK, 1.5)
        else:
            shape = path("M3 10 Q6 3 8 8 Q10 13 13 6", None, S.INK, 5) + path("M3 10 Q6 3 8 8 Q10 13 13 6", None, col, 2.5)
        frames.append(shape)
    return frames


# --- the list -------------------------------------------------------------------------------

def sprites():
    out = []
    a = out.append
    a(spr("spr_solid", T, T, world_tiles.meadow_ground_frames(),
          role="meadow ground: 0 grass top, 1 earth, 2 top-left end, 3 top-right end", user="solid, tile layers"))
    out += world_tiles.sprites(spr)
    a(spr("spr_oneway", T, 24, oneway_frames(), role="one-way plank", user="oneway"))
    a(spr("spr_turnaround", T, T, turnaround_frames(), role="marker (editor look; not drawn in play)", user="turnaround"))
    a(spr("spr_checkpoint", T, 128, checkpoint_frames(), origin=(32, 128), mask=[20, 24, 43, 127], role="checkpoint post",
          user="checkpoint"))
    a(spr("spr_coinblockhd", T, T, coinblock_frames(P.GOLD, P.GOLD_DARK, coin_emblem), role="coin block, shimmer",
          user="coinblockhd"))
    a(spr("spr_brickhd", T, T, [brick_art()], role="brick", user="brickhd"))
    a(spr("spr_hard_brick", T, T, hard_brick_frames(), role="steel brick", user="hard_brick"))
    a(spr("spr_brick_poweruphd", T, T, [brick_art(P.PINK)], role="brick with a power-up", user="brick_poweruphd"))
    a(spr("spr_coinblockhd_powerup", T, T, coinblock_frames(P.MAGENTA, S.shade(P.MAGENTA, -0.3), candy_emblem),
          role="power-up block, shimmer", user="coinblockhd_powerup"))
    a(spr("spr_brick_1up", T, T, [brick_art(P.LIME)], role="brick with a shot power-up", user="brick_1up"))
    a(spr("spr_brickhd_star", T, T, [brick_art(P.YELLOW)], role="brick with a star", user="brickhd_star"))
    a(spr("spr_emptyhd", T, 80, used_frames(), origin=(0, 16), mask=[0, 16, 63, 79],
          role="used block: 0 at rest, 1-5 the knock (up and back)", user="emptyhd"))
    a(spr("spr_brokenbrickhd", T, T, pieces(brick_art), role="brick pieces: 0 top left, 1 bottom left, 2 bottom right, 3 top right",
          user="brokenblock"))
    a(spr("spr_brokenbrick2hd", T, T, pieces(lambda: hard_brick_frames()[0]), role="steel brick pieces (as above)",
          user="brokenblock2"))
    a(spr("spr_falling_brick", 96, 48, falling_brick_frames(), role="cracked slab", user="falling_brick"))
    a(spr("spr_movingh", PLAT_W, PLAT_H, platform_frames(P.GREEN, P.YELLOW, False), role="platform, drawn at 0.3 (192 x 33)",
          user="movingh"))
    a(spr("spr_movingv", PLAT_W, PLAT_H, platform_frames(P.BLUE, P.YELLOW, True), role="platform, drawn at 0.3 (192 x 33)",
          user="movingv"))
    a(spr("spr_saw", 128, 128, [saw_frame(0)], origin="centre", mask=[10, 10, 117, 117], role="saw blade",
          user="movinghsaw, movingvsaw (sprite and mask)"))
    a(spr("spr_saw2", 128, 128, [saw_frame(11.25)], origin="centre", mask=[10, 10, 117, 117],
          role="saw blade, half a tooth on", user="movinghsaw, movingvsaw (alternate mask)"))
    a(spr("spr_spring", 128, 128, [spring_frame(s) for s in (1, 0.45, 1.35, 0.8, 1.12, 1)], mask=[8, 40, 119, 127],
          role="spring, drawn at 0.5: 0 rest, 1-5 the bounce", user="spring"))
    a(spr("spr_deactivate_laser", T, T, switch_frames(), mask=[4, 34, 59, 63], role="laser switch: 0 armed, 1 pressed",
          user="deactivate_laser"))
    a(spr("spr_laser", T, 256, laser_frames(True, P.RED, P.PINK), mask=[22, 0, 41, 255], role="vertical laser beam",
          user="laser"))
    a(spr("spr_laser_crash", 256, T, laser_frames(False, P.ORANGE, P.YELLOW), mask=[0, 22, 255, 41],
          role="horizontal laser beam", user="laser_crash"))
    a(spr("spr_instadeath", T, T, spikes_frames(), mask=[0, 26, 63, 63], role="spikes", user="instadeath"))
    a(spr("spr_tomb", T, 96, tomb_frames(), origin=(32, 96), role="tombstones: 0 round, 1 cross, 2 broken", user="tomb"))
    a(spr("spr_torch", T, 128, torch_frames(), origin=(32, 128), role="torch flame", user="torch"))
    a(spr("spr_coinhd", T, T, coin_frames(32, 32, 20), mask=[12, 12, 51, 51], role="coin, spinning", user="coinhd"))
    a(spr("spr_coinuphd", T, 160, coin_up_frames(), origin=(0, 128), role="coin popping out of a block, once",
          user="coinuphd"))
    a(spr("spr_powerup_hd", T, T, candy_frames(), mask=[6, 16, 57, 63], role="candy", user="powerup_hd"))
    a(spr("spr_one_up", T, T, one_up_frames(), origin=(32, 64), mask=[8, 8, 55, 63], role="extra life", user="one_up"))
    a(spr("spr_star", T, T, star_frames(), mask=[6, 6, 57, 59], role="star, drawn at 0.75", user="star"))
    for name, fn in (("sprFireball", shot_fireball), ("sprFootball", shot_football), ("sprTennis", shot_tennis),
                     ("sprSnowball", shot_snowball), ("sprKunai", shot_kunai), ("sprShuriken", shot_shuriken),
                     ("sprPlasma", shot_plasma)):
        a(spr(name, T, T, fn(), origin="centre", mask=[16, 16, 47, 47], role="shot look, flies right",
              user="fireball, powerup_shoot"))
    a(spr("spr_spike", 32, 48, stinger_frames(), origin="centre", mask=[9, 8, 22, 43], role="stinger, falls", user="spike"))
    a(spr("spr_snowball", T, T, snowball_frames(), origin="centre", mask=[10, 10, 53, 53], role="thrown snowball",
          user="snowball"))
    a(spr("spr_dinamite", T, T, dynamite_frames(), origin="centre", mask=[14, 12, 49, 59], role="dynamite, fuse burning",
          user="dinamite"))
    a(spr("spr_rock", T, T, rock_frames(), origin="centre", mask=[12, 12, 51, 51], role="thrown rock", user="rock"))
    a(spr("spr_alien_fireball", 48, 48, alien_shot_frames(), origin="centre", mask=[12, 12, 35, 35], role="aimed shot",
          user="alien_fireball"))
    a(spr("spr_hit", 96, 96, hit_frames(), origin="centre", role="hit spark, once", user="hit"))
    a(spr("spr_candy_explosion", 128, 128, candy_pop_frames(), origin=(32, 32),
          role="pop, once; centred on the 64-px cell of a top-left origin", user="candy_explosion"))
    a(spr("spr_explosion", 192, 192, explosion_frames(), origin="centre", mask=[36, 36, 155, 155],
          role="explosion, once", user="explosion"))
    a(spr("spr_rockpiece", 32, 32, rockpiece_frames(), origin="centre", role="rock fragments, one per frame",
          user="rockpiece"))
    a(spr("spr_goal", 128, 256, goal_frames(), origin=(64, 256), mask=[40, 8, 87, 255],
          role="goal flag: 0 down, 5 at the top", user="goal"))
    a(spr("spr_cloud_level", 256, 128, cloud_frames(), mask=[8, 12, 247, 123], role="background cloud", user="CloudLevel"))
    a(spr("spr_confetti", 16, 16, confetti_frames(), origin="centre", role="confetti bits, one per frame",
          user="partTypeConfetti, partTypeMoreConfetti"))
    return out
