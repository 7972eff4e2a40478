"""Flying enemies and their corpses: the bee (and its stinger drop), the vulture, the
pterosaur and the two bats. Frames are 128 x 128 with the origin at the bottom centre
(64, 128), facing right, like the walkers: the mask is a box centred on x = 64 whose
bottom edge is the frame's last row, so the flyer's foot probe sits under its body.
Flyers hover, so they cast no shadow; wings beat over 4 frames (0 up, 1 sweeping down,
2 down, 3 rising) and the body bobs against the beat."""

import math

import palette as P
import svg as S
from svg import circle, ellipse, poly, path, group, line, limb, num
from walkers import eye, CORPSE_TILT

W = H = 128
BOB = (1, 0, -2, 0)   # the body lifts as the wings push down


def _mask(w, h):
    return [64 - w // 2, 128 - h, 63 + w // 2, 127]


def _shine(x, y, rx, ry):
    return ellipse(x, y, rx, ry, P.SHINE, None, 0, 'opacity="0.55"')


def _d(points):
    return " ".join("%s %s" % (num(x), num(y)) for x, y in points)


# --- bee ------------------------------------------------------------------------------------------

BEE_WINGS = (-95, -125, -158, -125)   # wing angle per frame (0 points forward, -90 straight up)


def _bee_wing(root, ang, colour):
    x, y = root
    return group([ellipse(x + 17, y, 17, 9, colour, S.INK, 3), line([(x + 4, y), (x + 24, y)], S.shade(P.SKY, 0.3), 2)],
                 "rotate(%s %s %s)" % (num(ang), num(x), num(y)))


def _stripes(cx, cy, rx, ry, bands):
    """INK bands across an ellipse, cut to its outline."""
    out = ""
    for x0, x1 in bands:
        xs = [x0 + (x1 - x0) * i / 6 for i in range(7)]
        top = [(x, cy - ry * math.sqrt(max(0.0, 1 - ((x - cx) / rx) ** 2))) for x in xs]
        bot = [(x, cy + ry * math.sqrt(max(0.0, 1 - ((x - cx) / rx) ** 2))) for x in reversed(xs)]
        out += poly(top + bot, S.INK, None, 0)
    return out


def bee(f, dead=False, curl=0, lift=0, sting=True):
    """`curl` swings the abdomen down about the waist and `lift` raises the bee, for the stinger drop."""
    dy = BOB[f % 4] - lift
    wing = BEE_WINGS[f % 4]
    root = (62, 80)
    far = _bee_wing((root[0] - 4, root[1] + 1), wing + 14, S.shade(P.GLASS, -0.12))
    near = _bee_wing(root, wing, P.GLASS)
    # the tail end: stinger, abdomen with its bands, outline again over the bands
    ab = poly([(28, 96), (16, 100), (28, 104)], S.INK, S.INK, 2) if sting else ""
    ab += ellipse(48, 98, 23, 17, P.YELLOW) + _stripes(48, 98, 23, 17, ((34, 40), (48, 54)))
    ab += ellipse(48, 98, 23, 17, None) + _shine(40, 88, 6, 3.5)
    ab = group([ab], "rotate(%s 68 96)" % num(-curl)) if curl else ab
    legs = "".join(limb([(x, 108), (x - 3, 114), (x - 1, 119)], S.INK, 2.5, S.INK, 0) for x in (60, 68, 76))
    head = circle(82, 92, 17, P.YELLOW) + _shine(76, 82, 5, 3)
    head += line([(78, 77), (80, 64)], S.INK, 2.5) + circle(80, 62, 3.5, S.INK, None)
    head += line([(86, 77), (94, 66)], S.INK, 2.5) + circle(95, 64, 3.5, S.INK, None)
    head += eye(88, 89, 6.5, dead, 2, True) + ellipse(92, 100, 4, 2.5, P.BLUSH, None, 0, 'opacity="0.8"')
    head += path("M86 104 q4 3 8 -1", None, S.INK, 2) if not dead else \
        ellipse(89, 104, 3, 2, S.INK, None)
    return group([far, legs, ab, head, near], "translate(0 %s)" % num(dy)) if dy else far + legs + ab + head + near


def bee_attack_frames():
    """Frame 0 is the drop (the game makes the stinger then, 40 px left of and 20 px above the
    origin): the abdomen swings down behind, empty; then it comes back up and the stinger regrows."""
    poses = ((30, 10, False), (28, 9, False), (20, 6, False), (12, 3, True), (5, 1, True), (0, 0, True))
    frames = []
    for f, (curl, lift, sting) in enumerate(poses):
        out = bee(f, False, curl, lift, sting)
        if f == 0:   # a puff where the stinger left
            out += "".join(line([S.pt(27, 104, a, 12), S.pt(27, 104, a, 17)], S.INK, 2.5) for a in (-105, -140, -175))
        frames.append(out)
    return frames


# --- vulture --------------------------------------------------------------------------------------

VULTURE_WINGS = (-20, -62, -108, -62)   # 0 points straight up, negative sweeps it back and down


def _vulture_wing(root, ang, colour, tip):
    """A broad wing pointing up from `root`, splayed finger feathers at its end, turned by `ang`."""
    x, y = root
    fingers = "".join(group([ellipse(x + dx, y - 46, 4.5, 10, tip, S.INK, 3)], "rotate(%d %s %s)" % (
        a, num(x + dx), num(y - 38))) for dx, a in ((-9, -26), (-3, -9), (3, 8), (9, 24)))
    shape = path("M%s C%s %s %s L%s C%s %s %s Z" % tuple(_d([p]) for p in (
        (x - 6, y + 6), (x - 20, y - 8), (x - 16, y - 32), (x - 12, y - 42), (x + 11, y - 42), (x + 14, y - 26),
        (x + 16, y - 6), (x + 8, y + 6))), colour)
    rows = path("M%s q5 5 10 0 q5 5 10 0" % _d([(x - 13, y - 24)]), None, S.shade(colour, -0.3), 2.5)
    return group([fingers, shape, rows], "rotate(%s %s %s)" % (num(ang), num(x), num(y)))


def vulture(f, dead=False):
    dy = BOB[f % 4]
    wing = VULTURE_WINGS[f % 4]
    dark = P.BROWN_DARK
    far = _vulture_wing((64, 82), wing + 12, S.shade(dark, -0.25), S.shade(dark, -0.35))
    near = _vulture_wing((70, 86), wing, P.BROWN, dark)
    tail = poly([(40, 98), (14, 96), (12, 104), (16, 110), (40, 106)], dark) + \
        line([(16, 103), (30, 102)], S.shade(dark, 0.25), 2)
    feet = "".join(limb([(x, 110), (x - 4, 119)], P.ORANGE, 4, S.INK, 3) +
                   line([(x - 8, 121), (x - 4, 119), (x - 1, 122)], S.INK, 2.5) for x in (58, 68))
    body = ellipse(60, 98, 26, 16, P.BROWN) + ellipse(64, 106, 16, 7, P.CHESTNUT, None) + _shine(48, 90, 8, 3.5)
    neck = limb([(80, 94), (90, 82)], P.SKIN_PEACH, 8)
    ruff = ellipse(80, 92, 11, 8, P.SHINE) + path("M71 94 q3 4 6 0 q3 4 6 0 q3 4 6 0", None, P.STONE_DARK, 2)
    head = circle(96, 76, 11, P.SKIN_PEACH) + ellipse(93, 82, 4, 2.5, P.BLUSH, None, 0, 'opacity="0.8"')
    beak = path("M103 70 Q118 70 118 82 Q114 78 104 82 Z", P.STONE) + path("M114 76 Q118 78 118 82 Q115 80 113 81 Z",
                                                                           P.GREY_DARK, S.INK, 2)
    head += beak + eye(98, 73, 4.8, dead, 1, True)
    parts = [far, tail, feet, body, neck, ruff, head, near]
    return group(parts, "translate(0 %s)" % num(dy)) if dy else "".join(parts)


# --- pterosaur ------------------------------------------------------------------------------------

PTERO_WINGS = (-18, -60, -104, -60)


def _ptero_wing(shoulder, ang, membrane, bone):
    """Skin stretched from the arm (shoulder, wrist, the long finger to the tip) back to the flank;
    drawn pointing up and turned by `ang` about the shoulder."""
    x, y = shoulder
    mem = path("M%s L%s L%s Q%s %s Q%s %s Z" % tuple(_d([p]) for p in (
        (x, y), (x - 2, y - 24), (x - 10, y - 56), (x - 14, y - 34), (x - 26, y - 24), (x - 26, y - 4),
        (x - 12, y + 6))), membrane)
    mem += path("M%s q6 -4 8 -14" % _d([(x - 14, y - 6)]), None, S.shade(membrane, -0.25), 2)
    mem += line([(x, y), (x - 2, y - 24), (x - 10, y - 56)], bone, 3)
    mem += line([(x - 2, y - 24), (x + 4, y - 28)], P.SHINE, 2.5)
    return group([mem], "rotate(%s %s %s)" % (num(ang), num(x), num(y)))


def pterosautio(f, dead=False):
    dy = BOB[f % 4]
    wing = PTERO_WINGS[f % 4]
    far = _ptero_wing((64, 92), wing + 12, S.shade(P.ORANGE, -0.3), S.shade(P.TEAL, -0.4))
    near = _ptero_wing((68, 94), wing, P.ORANGE, S.shade(P.TEAL, -0.3))
    tail = limb([(44, 102), (30, 104), (22, 100)], P.TEAL, 4, S.INK, 3) + poly([(22, 100), (14, 94), (16, 104)], P.RED)
    legs = "".join(limb([(x, 108), (x - 8, 116), (x - 14, 118)], S.shade(P.TEAL, -0.2), 4, S.INK, 3) for x in (52, 60))
    body = ellipse(60, 102, 20, 12, P.TEAL) + ellipse(64, 107, 12, 5, P.SHINE, None) + _shine(52, 96, 6, 3)
    neck = limb([(74, 98), (84, 86)], P.TEAL, 9)
    crest = poly([(86, 74), (58, 60), (66, 70), (84, 84)], P.RED)
    head = ellipse(90, 80, 12, 9, P.TEAL)
    beak = path("M96 75 L122 84 L97 88 Z", P.YELLOW) + line([(99, 84), (118, 84)], S.INK, 1.5)
    head += beak + eye(91, 78, 4.8, dead, 1, True)
    parts = [far, tail, legs, body, neck, crest, head, near]
    return group(parts, "translate(0 %s)" % num(dy)) if dy else "".join(parts)


# --- bats -----------------------------------------------------------------------------------------

BAT_TIPS = (-34, -6, 20, -6)   # wing tip height against the shoulder per frame


def bat(body, wing, bone, k=1.0, cy=96):
    """A bat seen from the front, wings spread, turned a little to the right (eyes, snout).
    `k` sizes it without thinning its outlines."""
    def draw(f, dead=False):
        dy = BOB[f % 4]
        tip = BAT_TIPS[f % 4]
        out = []
        for s in (-1, 1):
            sh = (64 + s * 10 * k, cy - 8 * k)
            tp = (64 + s * 54 * k, cy - 8 * k + tip * k)
            # three scallops from the tip back to the hip
            low = [(64 + s * (54 - 16 * i) * k, cy + (8 + 4 * i) * k + tip * k * (1 - i / 3.5)) for i in range(1, 4)]
            hip = (64 + s * 8 * k, cy + 10 * k)
            pts = [tp] + low
            d = "M%s L%s" % (_d([sh]), _d([tp]))
            prev = tp
            for q in low + [hip]:
                mid = ((prev[0] + q[0]) / 2, (prev[1] + q[1]) / 2 - 6 * k)
                d += " Q%s %s" % (_d([mid]), _d([q]))
                prev = q
            out.append(path(d + " Z", wing if s > 0 else S.shade(wing, -0.12)))
            out.append("".join(line([sh, p], bone, 2) for p in pts[:3]))
            out.append(poly([(tp[0], tp[1]), (tp[0] + s * 5 * k, tp[1] - 5 * k), (tp[0] - s * 1 * k, tp[1] - 3 * k)],
                            P.SHINE, S.INK, 1.5))
        # ears, body, face
        for s in (-1, 1):
            ex = 64 + s * 9 * k + 3 * k
            out.append(poly([(ex - 7 * k, cy - 18 * k), (ex + s * 6 * k, cy - 38 * k), (ex + 8 * k, cy - 18 * k)], body))
            out.append(poly([(ex - 3 * k, cy - 20 * k), (ex + s * 5 * k, cy - 32 * k), (ex + 4 * k, cy - 20 * k)],
                            P.PINK, None, 0))
        out.append(ellipse(64, cy + 2 * k, 15 * k, 19 * k, body))
        out.append(ellipse(66, cy + 8 * k, 8 * k, 9 * k, S.shade(body, 0.25), None))
        out.append(_shine(57, cy - 8 * k, 4 * k, 2.5 * k))
        out.append(eye(64 + 1 * k, cy - 5 * k, 6 * k, dead, 1.5 * k, True) +
                   eye(64 + 11 * k, cy - 5 * k, 5 * k, dead, 1.5 * k, True))
        if not dead:
            for fx in (3, 9):   # fangs under the mouth line
                out.append(poly([(64 + fx * k, cy + 4 * k), (66 + fx * k, cy + 9 * k), (68 + fx * k, cy + 4 * k)],
                                P.WHITE, S.INK, 1.5))
            out.append(line([(64, cy + 4 * k), (64 + 14 * k, cy + 3 * k)], S.INK, 2))
        else:
            out.append(ellipse(70, cy + 5 * k, 3, 2, S.INK, None))
        for s in (-1, 1):   # feet
            out.append(line([(64 + s * 5 * k, cy + 19 * k), (64 + s * 6 * k, cy + 25 * k)], S.INK, 3))
        return group(out, "translate(0 %s)" % num(dy)) if dy else "".join(out)
    return draw


# --- the sprites ----------------------------------------------------------------------------------

def _corpse(draw, cy):
    """Upside down with crossed eyes, tilted about `cy` (the middle of the drawn figure); the three frames
    are one picture, stored once (see walkers._frames)."""
    return [group([draw(1, True)], "rotate(%d 64 %s)" % (180 + CORPSE_TILT, num(cy))) for f in range(3)]


# name stem, game kind, corpse number, draw, mask (w, h), corpse pivot, what it is
FLYERS = [
    ("spr_bee", "bee", 132, bee, (64, 48), 84, "bee, meadow worlds"),
    ("spr_vulture", "vulture", 123, vulture, (64, 56), 74, "vulture, desert worlds"),
    ("spr_pterosautio", "pterosautio", 151, pterosautio, (64, 48), 84, "pterosaur, prehistoric worlds"),
    ("spr_bat2", "bat2", 182, bat(P.PURPLE, P.RED_DARK, S.shade(P.PURPLE, -0.35), 1.0, 92), (56, 52), 84,
     "large red and purple bat, caves and castles"),
    ("spr_bat", "bat", 184, bat(P.GREY_DARK, S.shade(P.GREY_DARK, -0.2), P.STEEL, 0.75, 102), (40, 40), 96,
     "small dark bat, caves and castles"),
]


def sprites():
    out = []
    for stem, kind, dead_no, draw, (mw, mh), cy, what in FLYERS:
        mask = _mask(mw, mh)
        out.append(dict(name=stem, width=W, height=H, frames=[draw(f) for f in range(4)], origin=[64, 128], mask=mask,
                        role=what + ": flying, wings 0 up to 2 down", user=kind))
        if kind == "bee":
            out.append(dict(name="spr_bee_attack", width=W, height=H, frames=bee_attack_frames(), origin=[64, 128],
                            mask=mask, role="bee attack: drops a stinger at frame 0, then recovers", user="bee_attack"))
        out.append(dict(name=stem + "_dead", number=dead_no, width=W, height=H, frames=_corpse(draw, cy),
                        origin=[64, 128], mask=mask, role=what + ": corpse (holds frame 2)", user=kind))
    return out
