"""Stationary enemies: the plant's and the mole's states, the snowman and the miner.
Plant, mole and miner frames are 128 x 128 with the origin at the bottom centre
(64, 128); the snowman's are 192 x 192 with the origin at (96, 192). Everything
faces right (the game mirrors it) and every mask is a box centred on the
origin's x whose bottom edge is the frame's last row. Frame counts are fixed by
the game's rules, which fire on given frames (the roles say which)."""

import math

import palette as P
import svg as S
import walkers
from svg import circle, ellipse, rect, poly, path, group, line, limb, num, pt

W = 128


def tube(d, fill, thick):
    """A curved outlined stalk (walkers' limbs are straight polylines)."""
    return path(d, None, S.INK, thick + 2 * S.LINE) + path(d, None, fill, thick)


def clipped(cid, box, content):
    """`content` cut to the box (x, y, w, h): what sinks below the ground line disappears."""
    x, y, w, h = box
    return ('<defs><clipPath id="%s"><rect x="%s" y="%s" width="%s" height="%s"/></clipPath></defs>'
            % (cid, num(x), num(y), num(w), num(h))) + group([content], "", 'clip-path="url(#%s)"' % cid)


def shine(x, y, rx, ry, op=0.55):
    return ellipse(x, y, rx, ry, P.SHINE, None, 0, 'opacity="%s"' % num(op))


def leaf(x, y, ang, length, width, fill=P.GREEN):
    """A pointed leaf from its base (x, y); `ang` in degrees, 0 = pointing right, -90 = up."""
    d = "M0 0 Q%s %s %s 0 Q%s %s 0 0 Z" % (num(length * 0.45), num(-width), num(length), num(length * 0.5),
                                           num(width * 0.9))
    vein = path("M2 0 L%s 0" % num(length * 0.7), None, S.shade(fill, -0.3), 2)
    return group([path(d, fill), vein], "translate(%s %s) rotate(%s)" % (num(x), num(y), num(ang)))


def dizzy_stars(cx, cy, rx, ry, phase, n=3, size=7, front=None):
    """Stars on an orbit; `front` picks those in front of (True) or behind (False) the head."""
    out = ""
    for k in range(n):
        a = phase + 2 * math.pi * k / n
        is_front = math.sin(a) > 0
        if front is not None and is_front != front:
            continue
        s = size * (1.0 if is_front else 0.8)
        out += poly(S.star_points(cx + rx * math.cos(a), cy + ry * math.sin(a), s, s * 0.45, 5, math.degrees(a)),
                    P.YELLOW, S.INK, 2)
    return out


# --- the plant ------------------------------------------------------------------------------------

PLANT_MASK = [38, 36, 89, 127]
PLANT_ROOT = (64, 112)     # where the stalk leaves the mound
PLANT_SINK = 113           # anything below this line is inside the mound
HEAD = P.PURPLE
HEAD_DARK = S.shade(P.PURPLE, -0.3)


def plant_head(hx, hy, rot, gape, dead=False, look=2):
    """The biting head, hinged at the back (hx, hy), jaws to the right; `gape` opens them (degrees)."""
    up_a, lo_a = -gape * 0.7, gape * 0.35
    tip_u = S.rot_pt(42, 0, 0, 0, up_a)
    tip_l = S.rot_pt(40, 0, 0, 0, lo_a)
    g = []
    # sepals behind the hinge
    g.append(leaf(-2, 2, 150, 22, 9, P.GREEN_DARK) + leaf(-2, 0, 200, 20, 8, P.GREEN))
    if gape > 2:
        mid = S.rot_pt(30, 0, 0, 0, (up_a + lo_a) / 2)
        g.append(path("M2 0 L%s %s Q%s %s %s %s Z" % (num(tip_u[0]), num(tip_u[1]), num(mid[0] + 8), num(mid[1]),
                                                       num(tip_l[0]), num(tip_l[1])), P.RED_DARK, S.INK, 3))
    lower = [path("M0 0 C-2 14 10 22 24 21 C36 20 41 10 40 0 Z", HEAD),
             path("M8 14 C16 19 28 19 36 10", None, HEAD_DARK, 3),
             ellipse(22, -2, 11, 3.5, P.PINK, S.INK, 2)]
    lower += [poly([(x - 4, 0), (x, -7), (x + 4, 0)], P.WHITE, S.INK, 1.5) for x in (15, 26, 35)]
    g.append(group(lower, "rotate(%s)" % num(lo_a)))
    upper = [path("M0 0 C-4 -22 10 -34 26 -32 C40 -30 45 -14 42 0 Z", HEAD)]
    upper += [poly([(x - 4.5, 0), (x, 8.5), (x + 4.5, 0)], P.WHITE, S.INK, 1.5) for x in (10, 20.5, 31)]
    upper += [line([(1, 0), (41, 0)], S.INK, 3)]
    upper += [circle(6, -14, 3, S.shade(HEAD, 0.35), None), circle(36, -12, 2.5, S.shade(HEAD, 0.35), None),
              circle(12, -24, 2, S.shade(HEAD, 0.35), None)]
    upper += [shine(12, -22, 6, 3.5)]
    upper += [walkers.eye(19, -26, 6.5, dead, look, True), walkers.eye(31, -25, 5.5, dead, look, True)]
    g.append(group(upper, "rotate(%s)" % num(up_a)))
    return group(g, "translate(%s %s) rotate(%s)" % (num(hx), num(hy), num(rot)))


def plant_stalk(hx, hy, rot):
    rx, ry = PLANT_ROOT
    # the stalk meets the head's hinge along the head's back
    bx, by = S.rot_pt(hx - 8, hy + 18, hx, hy, rot)
    d = "M%s %s C%s %s %s %s %s %s" % (num(rx), num(ry + 6), num(rx - 2), num(ry - 22), num(bx - 14), num(by + 10),
                                       num(hx), num(hy))
    out = tube(d, P.GREEN, 9)
    mx, my = (rx * 0.45 + hx * 0.55, ry * 0.45 + hy * 0.55)
    if ry - hy > 30:
        out += leaf(mx - 2, my + 8, 200, 18, 7, P.GREEN) + leaf(mx + 2, my + 14, -20, 16, 6, P.LIME)
    return out


def plant_base(spread=1.0):
    """The leaves round the stalk's foot: lying open (1) or folded up into a small tuft (0)."""
    out = ""
    for ang_open, ang_shut, length, shut, fill in ((196, 240, 36, 14, P.GREEN_DARK), (-16, -60, 36, 14, P.GREEN_DARK),
                                                   (172, 225, 30, 20, P.GREEN), (8, -45, 30, 20, P.GREEN),
                                                   (-80, -95, 24, 22, P.LIME)):
        a = ang_shut + (ang_open - ang_shut) * spread
        out += leaf(64 + (-4 if 90 < a % 360 < 270 else 4) * spread, 114, a, shut + (length - shut) * spread,
                    9 * (0.8 + 0.2 * spread), fill)
    return out


def plant_mound():
    out = path("M30 125 Q34 108 64 106 Q94 108 98 125 Z", P.DIRT)
    out += path("M74 110 Q90 112 93 122", None, P.DIRT_DARK, 3)
    out += circle(48, 116, 2.5, P.DIRT_DARK, None) + circle(80, 119, 2, P.DIRT_DARK, None) + \
        circle(62, 120, 1.8, P.DIRT_DARK, None)
    out += shine(48, 110, 7, 2.5, 0.45)
    return out


def plant(hx, hy, rot, gape, spread=1.0, dead=False, cid=None, look=2):
    """The whole plant; with `cid`, the stalk and head are cut at the mound (sinking or rising)."""
    body = plant_stalk(hx, hy, rot) + plant_head(hx, hy, rot, gape, dead, look)
    if cid:
        body = clipped(cid, (0, 0, W, PLANT_SINK), body)
    if dead:
        roots = "".join(line([(64, 114), (64 + dx, 114 + dy), (64 + dx * 1.6, 115 + dy * 1.2)], P.BROWN, 3)
                        for dx, dy in ((-8, 4), (0, 6), (8, 3)))
        return roots + plant_base(spread) + body
    return walkers.shadow(36) + plant_base(spread) + body + plant_mound()


def plant_idle_pose(f):
    s = math.sin(2 * math.pi * f / 4)
    c = math.cos(2 * math.pi * f / 4)
    return (66 + 4 * s, 54 + 1.5 * c, 3 * s, 6 + 3 * (1 - c) / 2)


def plant_idle_frames():
    return [plant(*plant_idle_pose(f)) for f in range(4)]


# hide: (hinge x, hinge y, head turn, gape, leaf spread); 7 is held for two seconds, fully sunk
HIDE = [(66, 55.5, 0, 6, 1.0), (64, 60, 18, 2, 1.0), (60, 72, 45, 0, 0.9), (56, 88, 70, 0, 0.75),
        (55, 104, 80, 0, 0.55), (55, 120, 85, 0, 0.35), (55, 134, 85, 0, 0.15), (55, 150, 85, 0, 0.0)]
# appear: from the sunk look back to the idle pose (with a little overshoot)
APPEAR = [(55, 150, 85, 0, 0.0), (56, 112, 70, 0, 0.3), (60, 80, 30, 10, 0.7), (66, 52, -8, 22, 1.0),
          (68, 52, -4, 12, 1.0), (66, 55.5, 0, 6, 1.0)]
# attack: rear back with jaws open, lunge right and snap, come back
ATTACK = [(58, 62, -20, 36, 1.0), (62, 60, -12, 50, 1.0), (74, 60, 6, 34, 1.0), (77, 62, 16, 0, 1.0),
          (74, 58, 8, 4, 1.0), (67, 55.5, 1, 6, 1.0)]


def plant_seq(name, poses):
    return [plant(hx, hy, rot, gape, spread, cid="%s%d" % (name, i))
            for i, (hx, hy, rot, gape, spread) in enumerate(poses)]


def plant_corpse(pose):
    """Upside down, crossed eyes, tilted as walkers' corpses are (one picture in all three frames)."""
    hx, hy, rot, gape = pose
    art = plant(hx, hy + 8, rot, gape, 1.0, True)
    cy = 70
    return [group([art], "rotate(%d 64 %s)" % (180 + walkers.CORPSE_TILT, num(cy))) for f in range(3)]


# --- the mole -------------------------------------------------------------------------------------

MOLE_MASK = [42, 60, 85, 127]
MOLE_FUR = P.GREY_DARK
MOLE_FUR_DARK = S.shade(P.GREY_DARK, -0.3)
MOLE_HOLE = 112      # the mole is cut off here; the mound hides the cut


def mole_paw(x, y, ang, fill=P.PINK):
    claws = "".join(limb([(5, dy), (11, dy * 1.5)], P.WHITE, 2.5, S.INK, 1.5) for dy in (-4, 0, 4))
    return group([claws, ellipse(0, 0, 8, 7, fill)], "translate(%s %s) rotate(%s)" % (num(x), num(y), num(ang)))


def held_rock(x, y):
    """The rock in the paw, drawn like the thrown rock (level.rock_frames)."""
    pts = [(x + dx * 1.35, y + dy * 1.35) for dx, dy in ((-7, 3), (-6, -4), (0, -7), (6, -5), (7, 2), (2, 7), (-4, 6))]
    return poly(pts, P.STONE, S.INK, 3) + path("M%s %s l4 4 l-1.5 5" % (num(x - 3), num(y - 4)), None, P.STONE_DARK, 2) \
        + circle(x + 4, y + 2, 1.8, P.STONE_DARK, None) + circle(x - 4, y - 4, 2, P.SHINE, None)


def mole_mound():
    out = path("M20 125 Q26 100 64 98 Q102 100 108 125 Z", P.DIRT)
    out += path("M80 103 Q100 108 103 121", None, P.DIRT_DARK, 3)
    out += path("M40 108 Q64 104 88 108", None, P.DIRT_DARK, 2)
    out += circle(40, 116, 2.8, P.DIRT_DARK, None) + circle(88, 117, 2.2, P.DIRT_DARK, None) + \
        circle(62, 118, 2, P.DIRT_DARK, None) + circle(74, 112, 1.6, P.DIRT_DARK, None)
    out += shine(40, 106, 9, 3, 0.45)
    return out


def crumbs(k, spread):
    """Dirt flung from the hole; k picks the throw, spread (0..1) how far it flew."""
    out = ""
    for i, (dx, dy, r) in enumerate(((-30, -34, 4), (26, -40, 3.5), (-16, -52, 3), (36, -24, 3), (-40, -16, 3.5),
                                     (10, -56, 2.5))):
        if (i + k) % 3 == 0:
            continue
        s = spread * (0.8 + 0.25 * ((i * 7 + k * 3) % 4) / 3)
        out += circle(64 + dx * s, 104 + dy * s + 10 * s * s, r, P.DIRT, S.INK, 2)
    return out


def mole(depth=0, look=0, near=None, far=None, rock=False, lean=0, stretch=1.0, dirt=None, cid="mole"):
    """The mole in its mound. depth: how far it is down the hole; look: 0 profile right, 1 half, 2 facing
    us; near/far: paw positions (frame coordinates before the lean) or None for resting paws."""
    bx, by = 64, MOLE_HOLE + depth      # foot of the body
    top = 76 * stretch
    g = []
    sh_far = (bx - 10, by - top * 0.52)
    sh_near = (bx + 10, by - top * 0.5)
    far = far or (bx + 8, by - top * 0.34)
    near = near or (bx + 19, by - top * 0.42)
    g.append(limb([sh_far, far], S.shade(MOLE_FUR, -0.2), 9) + mole_paw(far[0], far[1], -20, S.shade(P.PINK, -0.15)))
    g.append(path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
        bx - 26, by + 6, bx - 30, by - top * 0.7, bx - 12, by - top, bx + 4, by - top,
        bx + 24, by - top, bx + 30, by - top * 0.6, bx + 26, by + 6)), MOLE_FUR))
    g.append(ellipse(bx + 6, by - top * 0.32, 14, top * 0.26, P.SKIN_PEACH, None))
    g.append(path("M%s %s Q%s %s %s %s" % tuple(num(v) for v in (
        bx + 22, by - top * 0.2, bx + 26, by - top * 0.5, bx + 18, by - top * 0.72)), None, MOLE_FUR_DARK, 3))
    g.append(shine(bx - 12, by - top * 0.82, 7, 4, 0.35))
    for dx in (-6, 0, 6):   # tuft
        g.append(line([(bx - 2 + dx * 0.6, by - top + 1), (bx - 2 + dx, by - top - 7)], S.INK, 2.5))
    # face: the snout swings from the right profile (0) toward us (2)
    fx = bx + (20, 12, 0)[look]
    fy = by - top * 0.66
    eyes = ((fx - 8, fy - 8), (fx + 3, fy - 9)) if look else ((fx - 10, fy - 9), (fx - 1, fy - 9))
    if look == 2:
        eyes = ((fx - 9, fy - 9), (fx + 9, fy - 9))
    for k, (ex, ey) in enumerate(eyes):
        lens = 6 if look == 2 or k == 0 else 5   # round glasses: the mole sees little
        g.append(circle(ex, ey, lens, P.GLASS, S.INK, 2.5) + circle(ex + (1.5 if look < 2 else 0), ey + 0.5, 2, S.INK, None))
    g.append(line([eyes[0], eyes[1]], S.INK, 2) if look == 2 else line([(eyes[0][0] + 6, eyes[0][1]),
                                                                       (eyes[1][0] - 5, eyes[1][1])], S.INK, 2))
    snout_x = fx + (10, 6, 0)[look]
    g.append(ellipse(snout_x, fy + 2, 11 if look < 2 else 9, 8, P.SKIN_PEACH))
    nose_x = snout_x + (9, 5, 0)[look]
    g.append(ellipse(nose_x, fy, 6.5, 5, P.PINK) + circle(nose_x - 2, fy - 2, 1.6, P.WHITE, None))
    for s in (-1, 1):
        wx = snout_x + (2 if look < 2 else 8 * s)
        g.append(line([(wx, fy + 4), (wx + (14 if look < 2 else 14 * s), fy + 2 + 3 * s)], S.INK, 1.5))
    g.append(path("M%s %s q3 3 6 0" % (num(snout_x - 3), num(fy + 8)), None, S.INK, 2))
    g.append(limb([sh_near, near], MOLE_FUR, 9) + mole_paw(near[0], near[1], -30))
    if rock:
        g.append(held_rock(near[0] + 3, near[1] - 8))
    art = group(g, "rotate(%s %s %s)" % (num(lean), num(bx), num(by)))
    out = walkers.shadow(42) + clipped(cid, (0, 0, W, MOLE_HOLE), art) + mole_mound()
    if dirt is not None:
        out += crumbs(*dirt)
    return out


def mole_idle_frames():
    looks = (0, 1, 2, 1)
    return [mole(0, looks[f], near=(86, 84 - (f % 2) * 2), stretch=1 + 0.015 * (f % 2), cid="mole_idle%d" % f)
            for f in range(4)]


def mole_appear_frames():
    seq = [(80, (0, 0.3)), (56, (1, 0.6)), (30, (2, 0.9)), (10, (0, 1.0)), (-4, None), (0, None)]
    return [mole(d, 0, stretch=1.06 if d < 0 else 1.0, dirt=dirt, cid="mole_appear%d" % i)
            for i, (d, dirt) in enumerate(seq)]


def mole_dig_frames():
    seq = [(0, None, None), (4, (0, 0.4), (72, 102)), (22, (1, 0.8), (70, 120)), (40, (2, 1.0), (70, 130)),
           (62, (0, 0.9), None), (100, (1, 0.5), None)]
    return [mole(d, 0, near=n, far=(n[0] - 12, n[1]) if n else None, lean=8 if d else 0, dirt=dirt,
                 cid="mole_dig%d" % i) for i, (d, dirt, n) in enumerate(seq)]


# attack: the rock is in the paw to frame 4; frame 5 lets go (the rock appears ahead and above)
MOLE_THROW = [((86, 92), True, 0), ((66, 86), True, -6), ((52, 48), True, -12), ((46, 40), True, -16),
              ((60, 30), True, -6), ((78, 36), False, 8), ((90, 58), False, 10), ((86, 80), False, 3)]


def mole_attack_frames():
    return [mole(0, 0, near=n, rock=r, lean=lean, stretch=1.04 if 3 <= i <= 5 else 1.0, cid="mole_attack%d" % i)
            for i, (n, r, lean) in enumerate(MOLE_THROW)]


# --- the snowman ----------------------------------------------------------------------------------

SW = 192
SNOW_MASK = [56, 40, 135, 191]
SNOW_FOOT = 188


def snowball(cx, cy, r, rx=None):
    """One outlined ball of snow, shade on the lower right, shine on the upper left."""
    rx = rx or r
    out = ellipse(cx, cy, rx, r, P.WHITE, None)
    a1, a2 = math.radians(-10), math.radians(120)
    p1 = (cx + rx * math.cos(a1), cy + r * math.sin(a1))
    p2 = (cx + rx * math.cos(a2), cy + r * math.sin(a2))
    out += path("M%s %s A%s %s 0 0 1 %s %s A%s %s 0 0 0 %s %s Z" % (
        num(p1[0]), num(p1[1]), num(rx), num(r), num(p2[0]), num(p2[1]), num(rx * 1.25), num(r * 1.25),
        num(p1[0]), num(p1[1])), P.GLASS, None, 0)
    out += ellipse(cx, cy, rx, r, None, S.INK, S.LINE)
    out += ellipse(cx - rx * 0.42, cy - r * 0.5, rx * 0.22, r * 0.12, P.SHINE, None, 0, 'opacity="0.9"')
    return out


def twig(x0, y0, x1, y1):
    """A twig arm with two small fingers and a side shoot."""
    a = math.degrees(math.atan2(x1 - x0, y1 - y0))
    mx, my = x0 + (x1 - x0) * 0.55, y0 + (y1 - y0) * 0.55
    out = limb([(x0, y0), (x1, y1)], P.BROWN, 5, S.INK, 2.5)
    out += limb([(mx, my), pt(mx, my, a + 40, 12)], P.BROWN, 3.5, S.INK, 2)
    for da in (-30, 30):
        out += limb([(x1, y1), pt(x1, y1, a + da, 10)], P.BROWN, 3.5, S.INK, 2)
    return out


def snow_face(hx, hy, dead=False, blink=False):
    out = ""
    for ex, r in ((hx + 4, 4.2), (hx + 15, 3.6)):
        if dead:
            out += walkers.eye(ex, hy - 5, r + 1, True)
        elif blink:
            out += line([(ex - r, hy - 5), (ex + r, hy - 5)], S.INK, 3)
        else:
            out += circle(ex, hy - 5, r, S.INK, None) + circle(ex - 1.2, hy - 6.4, 1.3, P.WHITE, None)
    for k in range(5):   # coal smile
        a = math.radians(20 + k * 28)
        out += circle(hx + 9 + 11 * math.cos(a) * 0.9, hy + 4 + 5 * math.sin(a), 1.8 if dead else 2.2, S.INK, None)
    out += poly([(hx + 12, hy - 1), (hx + 38, hy + 4), (hx + 12, hy + 6)], P.ORANGE, S.INK, 3)
    out += line([(hx + 20, hy + 1), (hx + 22, hy + 4)], S.shade(P.ORANGE, -0.3), 1.5)
    return out


def top_hat(x, y, tilt):
    """A top hat sitting on (x, y)."""
    g = [rect(-15, -30, 30, 28, P.NAVY, 3), rect(-15, -12, 30, 7, P.RED, 0, S.INK, 2.5),
         ellipse(0, -2, 23, 5, P.NAVY), shine(-8, -24, 3, 4, 0.35)]
    return group(g, "translate(%s %s) rotate(%s)" % (num(x), num(y), num(tilt)))


def scarf(x, y, swing):
    tail = path("M%s %s q%s 16 %s 30 l10 -2 q-3 -14 %s -28 Z" % (
        num(x - 14), num(y + 2), num(-4 + swing), num(-2 + swing), num(2 - swing * 0.5)), P.RED)
    tail += line([(x - 14 + swing * 0.6, y + 22), (x - 5 + swing * 0.6, y + 21)], P.YELLOW, 3)
    band = path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        x - 22, y - 3, x, y + 5, x + 22, y - 3, x + 22, y + 6, x, y + 14, x - 22, y + 6)), P.RED)
    band += line([(x - 8, y + 4), (x - 8, y + 11)], P.YELLOW, 3) + line([(x + 8, y + 4), (x + 8, y + 11)], P.YELLOW, 3)
    return tail, band


def snowman(bob=0.0, lean=0.0, near=None, ball=0, far_ang=-125, dead=False, hat=(0, 0, -8), swing=0.0, swoosh=False,
            sag=0.0):
    """The snowman. near: the throwing twig's hand (None: resting); ball: radius of a snowball in it;
    hat: (dx, dy, tilt) of the hat off its seat; sag (0..1): the balls slump into each other."""
    out = ellipse(96, 189, 58 + 10 * sag, 3.5, P.INK, None, 0, 'opacity="0.25"') if not dead else \
        ellipse(96, 189, 56 + 20 * sag, 3.5 + sag, P.GLASS, S.INK, 2)
    g = []
    bry, brx = 38 * (1 - 0.25 * sag), 42 * (1 + 0.25 * sag)
    bot = (92, SNOW_FOOT - bry)
    mry, mrx = 28 * (1 - 0.3 * sag), 30 * (1 + 0.2 * sag)
    mid = (94, bot[1] - bry - 8 + 14 * sag + mry - 28 + bob * 0.5)
    head = (97, mid[1] - mry - 18 + 12 * sag + bob * 0.5)
    sh_far = (mid[0] - 24, mid[1] - 6)
    sh_near = (mid[0] + 24, mid[1] - 8)
    hand = near or (sh_near[0] + 30, sh_near[1] + 24 + bob * 0.5)
    arm = twig(sh_near[0], sh_near[1], hand[0], hand[1])
    if ball:
        arm += snowball(hand[0] + 2, hand[1] - ball * 0.6, ball)
    behind = hand[1] < head[1] + 10   # a raised twig passes behind the head
    g.append(twig(sh_far[0], sh_far[1], *pt(sh_far[0], sh_far[1], far_ang + bob * 2, 40)))
    g.append(snowball(bot[0], bot[1], bry, brx))
    g.append(snowball(mid[0], mid[1], mry, mrx))
    for by in (-12, 0, 12):
        g.append(circle(mid[0] + 12 + by * 0.1, mid[1] + by * (1 - 0.3 * sag), 3.2, S.INK, None))
    g.append(circle(bot[0] + 6, bot[1] - 4, 3.2, S.INK, None) + circle(bot[0] + 9, bot[1] + 10, 3.2, S.INK, None))
    if behind:
        g.append(arm)
    tail, band = scarf(head[0] - 2, head[1] + 20, swing)
    g.append(tail)
    g.append(snowball(head[0], head[1], 22))
    g.append(band)
    g.append(snow_face(head[0] + 2, head[1], dead))
    g.append(top_hat(head[0] - 2 + hat[0], head[1] - 16 + hat[1], hat[2]))
    if not behind:
        g.append(arm)
    if swoosh:
        # motion arcs round the shoulder, trailing the twig's sweep
        th = math.atan2(hand[1] - sh_near[1], hand[0] - sh_near[0])
        reach = math.hypot(hand[0] - sh_near[0], hand[1] - sh_near[1])
        for r, a0, a1 in ((reach + 2, 14, 40), (reach - 12, 16, 34)):
            pts = [(sh_near[0] + r * math.cos(th - math.radians(a)), sh_near[1] + r * math.sin(th - math.radians(a)))
                   for a in range(a0, a1 + 1, 4)]
            g.append(line(pts, S.INK, 2.5))
    return out + group(g, "rotate(%s 96 %s)" % (num(lean), num(SNOW_FOOT)))


def snowman_idle_frames():
    bobs = (0, -2, -3, -1)
    return [snowman(bobs[f], swing=(0, 2, 3, 1)[f]) for f in range(4)]


# throw: scoop (0-2), the ball grows in the twig, wind up high and back (3-7), let go at 8, follow through 9
SNOW_THROW = [(None, 0, 0, 0), ((142, 150), 0, 2, 3), ((140, 146), 6, 2, 3), ((146, 116), 8, 0, 2),
              ((144, 78), 9, -3, -1), ((136, 48), 9, -5, -3), ((126, 32), 9, -7, -4), ((118, 28), 9, -9, -4),
              ((158, 42), 0, 4, 4), ((156, 96), 0, 3, 2)]


def snowman_throw_frames():
    return [snowman(0, lean, near=n, ball=b, swing=sw, swoosh=(i == 8)) for i, (n, b, lean, sw) in enumerate(SNOW_THROW)]


def snow_heap(h, w, lump=0.0):
    """A heap of snow of height h and half width w on the foot line, with a head-sized lump on top."""
    y = SNOW_FOOT
    out = ""
    if lump:
        out += snowball(98, y - h - 10 * lump, 16 * lump + 4, 20 * lump + 4)
    d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
        96 - w, y, 96 - w * 0.95, y - h * 0.8, 96 - w * 0.45, y - h, 96 + 2, y - h,
        96 + w * 0.5, y - h, 96 + w * 0.95, y - h * 0.75, 96 + w, y))
    band = "M%s %s Q%s %s %s %s" % tuple(num(v) for v in (
        96 + w * 0.5, y - h * 0.8, 96 + w * 0.85, y - h * 0.5, 96 + w * 0.86, y - 3))
    out = path(d, P.WHITE, None, 0) + path(band, None, P.GLASS, 6) + path(d, None, S.INK, S.LINE) + out
    out += ellipse(96 - w * 0.45, y - h * 0.62, w * 0.12, h * 0.05 + 2, P.SHINE, None, 0, 'opacity="0.9"')
    return out


def ground_scarf(x, y):
    d = "M%s %s q8 -6 16 0 t16 0 t14 -2" % (num(x), num(y))
    return tube(d, P.RED, 7) + "".join(line([(x + dx, y - 4), (x + dx, y + 3)], P.YELLOW, 3) for dx in (8, 24))


def snowman_death_frames():
    """Crossed eyes and a slump (0-2), then a heap that melts flat (3-5); the game removes it after."""
    frames = [snowman(0, 0, dead=True, hat=(-2, -3, -18), far_ang=-95, near=(140, 128)),
              snowman(0, 0, dead=True, hat=(-10, -4, -34), far_ang=-70, near=(138, 140), sag=0.5),
              snowman(0, 0, dead=True, hat=(-26, 14, -60), far_ang=-55, near=(136, 156), sag=1.0)]
    for k, (h, w, lump) in enumerate(((64, 62, 1.0), (40, 68, 0.45), (22, 72, 0.0))):
        y = SNOW_FOOT
        out = ellipse(96, 189, w + 8, 3.5 + k, P.GLASS, S.INK, 2)
        out += twig(96 - w * 0.55, y - h * 0.55, 96 - w * 0.95 - 4, y - h * 0.55 - 22 + k * 6)
        out += twig(96 + w * 0.5, y - h * 0.6, 96 + w * 0.92 + 2, y - h * 0.6 - 20 + k * 6)
        out += snow_heap(h, w, lump)
        top = y - h - (26 * lump)
        if lump:
            out += walkers.eye(98, top + 10, 4.5, True) + walkers.eye(110, top + 10, 4, True)
        for i, (cx, cy) in enumerate(((80, 0.5), (104, 0.38), (92, 0.22), (116, 0.62), (70, 0.2))):
            if lump and i < 2:
                continue
            out += circle(cx + (i - 2) * k * 3, y - h * cy, 3.2, S.INK, None)
        nose_y = top + (18 if lump else 8)
        out += poly([(108, nose_y - 4), (132 - k * 3, nose_y + 2 + k * 3), (108, nose_y + 4)], P.ORANGE, S.INK, 3)
        out += ground_scarf(132 - k * 4, y - 4)
        out += top_hat(88 - k * 6, top + (2 if lump else 4), -14 - k * 8)
        frames.append(out)
    return frames


# --- the miner ------------------------------------------------------------------------------------

MINER_MASK = [42, 32, 85, 127]
MINER_DEAD_MASK = [36, 68, 91, 127]
M_SKIN = P.SKIN_PEACH
M_SHIRT = P.RED
M_OVERALL = P.BLUE
M_BOOT = P.BROWN_DARK


def dynamite(x, y, ang, f=0):
    """The stick of dynamite in the hand, fuse burning."""
    s = (4, 5.5, 3.5, 6)[f % 4]
    g = [rect(-4, -16, 8, 20, P.RED, 3, S.INK, 3), rect(-5, -10, 10, 4, P.BROWN_DARK, 1.5, S.INK, 1.5),
         path("M0 -16 Q2 -22 7 -23", None, S.INK, 2.5),
         poly(S.star_points(8, -24, s + 1.5, s * 0.45, 6, f * 17), P.YELLOW, P.ORANGE, 1.5)]
    return group(g, "translate(%s %s) rotate(%s)" % (num(x), num(y), num(ang)))


def hard_hat(x, y, tilt=0, lamp=True):
    g = [path("M-20 2 Q-20 -24 2 -24 Q22 -24 22 2 Z", P.YELLOW),
         rect(-24, -1, 50, 7, P.GOLD, 3, S.INK, 3),
         line([(1, -22), (1, -3)], P.GOLD_DARK, 3), shine(-10, -14, 4, 6, 0.55)]
    if lamp:
        g += [rect(13, -16, 11, 12, P.SILVER, 3, S.INK, 3), circle(23, -10, 4.5, P.YELLOW, S.INK, 2.5),
              circle(22, -11, 1.5, P.WHITE, None)]
    return group(g, "translate(%s %s) rotate(%s)" % (num(x), num(y), num(tilt)))


def miner_head(x, y, eyes="open", f=0, hat_tilt=0, hat_at=(1, -13)):
    """Round face with a chin beard and a big nose; eyes: open, dizzy (spirals turning with f)."""
    out = circle(x, y, 18, M_SKIN)
    out += path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        x - 13, y + 7, x - 7, y + 23, x + 5, y + 23, x + 16, y + 22, x + 17, y + 11,
        x + 9, y + 15, x + 3, y + 13, x - 5, y + 12, x - 13, y + 7)), P.CHESTNUT)
    out += ellipse(x + 10, y + 9, 8, 3.5, P.CHESTNUT) + circle(x + 18, y + 3, 4.5, P.SKIN_TAN)
    out += ellipse(x + 2, y + 5, 3.5, 2.2, P.BLUSH, None, 0, 'opacity="0.7"')
    for ex, r in ((x + 5, 4.6), (x + 14, 3.9)):
        if eyes == "dizzy":
            out += circle(ex, y - 2, r, P.WHITE, S.INK, 2)
            out += group([path("M0 0 a1.2 1.2 0 0 1 2.4 0 a2.4 2.4 0 0 1 -4.8 0", None, S.INK, 1.5)],
                         "translate(%s %s) rotate(%s)" % (num(ex - 0.6), num(y - 2), num(f * 90 + (ex - x) * 9)))
        else:
            out += walkers.eye(ex, y - 2, r, False, 1)
    out += line([(x + 1, y - 9), (x + 9, y - 8.5)], P.CHESTNUT, 3) + line([(x + 11, y - 8.5), (x + 17, y - 9)], P.CHESTNUT, 3)
    out += hard_hat(x + hat_at[0], y + hat_at[1], hat_tilt)
    return out


def miner(bob=0.0, lean=0.0, near=None, stick=None, f=0):
    """The standing miner; near: the throwing hand (None: hanging at his side), stick: dynamite angle in it."""
    hipy = 98 + bob
    out = walkers.shadow(32)
    out += walkers.legs2(64, hipy, 0, M_OVERALL, 26, 12, 0, 4, M_BOOT, False)
    g = []
    sh_near = (72, hipy - 30)
    sh_far = (54, hipy - 30)
    far = (46, hipy - 4)
    g.append(limb([sh_far, far], S.shade(M_SHIRT, -0.25), 10) + circle(far[0], far[1], 5.5, S.shade(M_SKIN, -0.2)))
    g.append(path("M%s %s L%s %s Q64 %s %s %s L%s %s Z" % tuple(num(v) for v in (
        44, hipy + 4, 46, hipy - 34, hipy - 40, 82, hipy - 34, 84, hipy + 4)), M_SHIRT))
    g.append(path("M%s %s L%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (
        47, hipy + 4, 49, hipy - 18, 79, hipy - 18, 81, hipy + 4)), M_OVERALL))
    g.append(line([(52, hipy - 18), (54, hipy - 34)], M_OVERALL, 5) + line([(76, hipy - 18), (74, hipy - 34)], M_OVERALL, 5))
    g.append(circle(54, hipy - 17, 2, P.GOLD, None) + circle(76, hipy - 17, 2, P.GOLD, None))
    g.append(rect(45, hipy - 2, 38, 6, P.BROWN, 2, S.INK, 2.5) + rect(60, hipy - 3, 8, 8, P.GOLD, 1.5, S.INK, 2))
    g.append(shine(52, hipy - 30, 4, 3, 0.4))
    g.append(miner_head(66, hipy - 50))
    near = near or (80, hipy - 4)
    g.append(limb([sh_near, near], M_SHIRT, 10) + circle(near[0], near[1], 6, M_SKIN))
    if stick is not None:
        g.append(dynamite(near[0], near[1] - 2, stick, f))
    return out + group(g, "rotate(%s 64 %s)" % (num(lean), num(hipy + 26)))


def miner_idle_frames():
    return [miner((0, 1, 1, 0)[f], near=(82, 94 - (0, 1, 1, 0)[f])) for f in range(4)]


# throw: the lit stick swings up and over (0-2) and leaves the hand at frame 3, ahead and above the feet
MINER_THROW = [((84, 86), 20, 0), ((56, 48), -30, -6), ((60, 38), 6, -8), ((96, 62), None, 8), ((92, 84), None, 6),
               ((84, 92), None, 2)]


def miner_throw_frames():
    return [miner(0, lean, near=n, stick=s, f=i) for i, (n, s, lean) in enumerate(MINER_THROW)]


def miner_sitting(f):
    """Knocked out: sitting with legs out, hat askew, stars going round (loops over 4 frames)."""
    phase = 2 * math.pi * f / 12      # three stars, a third of a turn per loop: seamless
    hx, hy = 60, 62 + (0, 1, 2, 1)[f]
    out = walkers.shadow(40)
    out += dizzy_stars(hx + 2, hy - 38, 26, 6, phase, front=False)
    for dx, col in ((0, S.shade(M_OVERALL, -0.25)), (6, M_OVERALL)):
        out += limb([(56 + dx, 112), (84 + dx, 114)], col, 12) + ellipse(92 + dx, 110, 6, 9, M_BOOT)
    out += limb([(50, 88), (40, 112)], S.shade(M_SHIRT, -0.25), 10) + circle(40, 114, 5.5, S.shade(M_SKIN, -0.2))
    body = path("M40 120 L42 86 Q60 78 78 86 L80 120 Z", M_SHIRT)
    body += path("M42 120 L44 102 L76 102 L78 120 Z", M_OVERALL)
    body += rect(41, 114, 40, 6, P.BROWN, 2, S.INK, 2.5)
    out += group([body], "rotate(-6 60 120)")
    out += miner_head(hx, hy, "dizzy", f, -24, (-3, -14))
    out += limb([(72, 90), (88, 100)], M_SHIRT, 10) + circle(90, 102, 6, M_SKIN)
    out += dizzy_stars(hx + 2, hy - 38, 26, 6, phase, front=True)
    return out


# --- the list -------------------------------------------------------------------------------------

def _spr(name, number, frames, mask, role, user, size=W, origin=(64, 128)):
    return dict(name=name, number=number, width=size, height=size, frames=frames, origin=list(origin), mask=mask,
                role=role, user=user)


def sprites():
    return [
        _spr("spr_plant", 153, plant_idle_frames(), PLANT_MASK, "plant idle, swaying (standing, walking, airborne)",
             "plant_idle"),
        _spr("spr_plant_hide", None, plant_seq("plant_hide", HIDE), PLANT_MASK,
             "plant sinking in; holds frame 7 (fully sunk)", "plant_hide"),
        _spr("spr_plant_appear", None, plant_seq("plant_appear", APPEAR), PLANT_MASK,
             "plant rising out; frame 0 as the sunk look, last as idle", "plant_appear"),
        _spr("spr_plant_attack", None, plant_seq("plant_attack", ATTACK), PLANT_MASK,
             "plant bite lunging forward, back to idle", "plant_attack"),
        _spr("spr_plant_corpse", 156, plant_corpse(plant_idle_pose(0)), PLANT_MASK, "plant, corpse (holds frame 2)",
             "plant_idle's corpse"),
        _spr("spr_plant_dead", None, plant_corpse(ATTACK[1][:4]), PLANT_MASK, "biting plant, corpse, jaws open "
             "(holds frame 2)", "plant_attack's corpse"),
        _spr("spr_mole_appear", None, mole_appear_frames(), MOLE_MASK, "mole popping out of its mound", "mole_appear"),
        _spr("spr_mole_idle", None, mole_idle_frames(), MOLE_MASK, "mole looking around", "mole_idle"),
        _spr("spr_mole_attack", None, mole_attack_frames(), MOLE_MASK,
             "mole throwing a rock: in the paw to frame 4, let go at frame 5", "mole_attack"),
        _spr("spr_mole_dig", None, mole_dig_frames(), MOLE_MASK, "mole digging in; last frame the mound only",
             "mole_dig"),
        _spr("spr_snowman_idle", 108, snowman_idle_frames(), SNOW_MASK, "snowman idle, bobbing", "snowman",
             SW, (96, 192)),
        _spr("spr_snowman_throw", 109, snowman_throw_frames(), SNOW_MASK,
             "snowman throw: wind-up 0-7, lets go at frame 8, back to idle after 9", "snowman", SW, (96, 192)),
        _spr("spr_snowman_death", None, snowman_death_frames(), SNOW_MASK, "snowman melting into a heap",
             "snowman_death", SW, (96, 192)),
        _spr("spr_miner_idle", 165, miner_idle_frames(), MINER_MASK, "miner idle", "miner"),
        _spr("spr_miner_throw", 167, miner_throw_frames(), MINER_MASK,
             "miner throw: the dynamite leaves the hand at frame 3", "miner"),
        _spr("spr_miner_death", None, [miner_sitting(f) for f in range(4)], MINER_DEAD_MASK,
             "miner knocked out, stars circling (loops)", "miner_death"),
    ]
