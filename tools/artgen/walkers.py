"""Walking enemies: standing, walking, airborne and corpse art for every
walker kind (and the yeti, whose art the pet shares). Frames are 128 x 128
with the origin at the bottom centre (64, 128), facing right; the mask is a box
centred on x = 64 whose bottom edge is the frame's last row, so a walker's
origin is the middle of its box's bottom edge."""

import math

import palette as P
import svg as S
from svg import circle, ellipse, rect, poly, path, group, line, limb, num, pt

W = H = 128
GROUND = 124   # feet rest here (outline reaches the bottom row)
_DEAD = [False]  # set while drawing corpses, which cast no shadow
CORPSE_TILT = 12  # degrees past upside down: a corpse falls tilted, not flat


def shadow(rx=30):
    if _DEAD[0]:
        return ""
    return ellipse(64, 125, rx, 3.5, P.INK, None, 0, 'opacity="0.25"')


def eye(x, y, r=6, dead=False, look=2, angry=False):
    if dead:
        d = r * 0.7
        return line([(x - d, y - d), (x + d, y + d)], S.INK, 3) + line([(x - d, y + d), (x + d, y - d)], S.INK, 3)
    out = circle(x, y, r, P.WHITE, S.INK, 2.5) + circle(x + look, y, r * 0.5, S.INK, None)
    out += circle(x + look - r * 0.15, y - r * 0.25, r * 0.16, P.WHITE, None)
    if angry:
        out += line([(x - r, y - r - 2), (x + r, y - r + 3)], S.INK, 3)
    return out


def legs2(hipx, hipy, f, colour, length=20, thick=9, swing=28, n=4, foot=None, walking=True):
    """Two legs: far (darker) and near, swinging opposite while walking."""
    out = ""
    for k, far in ((1, True), (0, False)):
        a = swing * math.sin(2 * math.pi * f / n + k * math.pi) if walking else (6 if k else -6)
        knee = pt(hipx + (-3 if far else 3), hipy, a, length * 0.55)
        ank = pt(knee[0], knee[1], a * 0.4 - (10 if a < 0 else 0), length * 0.45)
        col = S.shade(colour, -0.25) if far else colour
        out += limb([(hipx + (-3 if far else 3), hipy), knee, ank], col, thick)
        if foot:
            out += ellipse(ank[0] + 4, ank[1] + 1, 8, 4.5, S.shade(foot, -0.25) if far else foot)
    return out


# --- kinds: each returns the drawing of (state, frame); state idle or walk --------------------

def snail(shell, shell_dark, body):
    def draw(state, f, dead=False):
        st = math.sin(2 * math.pi * f / 4)
        stretch = 4 * st if state == "walk" else 1.5 * st
        foot = path("M22 %s Q20 104 40 100 L%s 100 Q%s 100 %s %s Z" % (
            num(GROUND), num(88 + stretch), num(104 + stretch), num(104 + stretch), num(GROUND)), body)
        stalk = limb([(86 + stretch, 102), (92 + stretch, 82)], body, 5, S.INK, 3) + \
            limb([(80 + stretch, 102), (82 + stretch, 84)], S.shade(body, -0.2), 5, S.INK, 3)
        eyes = eye(92 + stretch, 80, 5.5, dead) + eye(82 + stretch, 82, 4.5, dead)
        shell_g = circle(52, 88, 26, shell) + path("M52 88 m-4 0 a4 4 0 1 1 8 0 a10 10 0 1 1 -20 0 a16 16 0 1 1 32 0",
                                                     None, shell_dark, 3.5)
        shell_g += ellipse(42, 72, 6, 3.5, P.SHINE, None, 0, 'opacity="0.7"')
        mouth = path("M96 %s q4 3 8 0" % num(112), None, S.INK, 2) if not dead else ""
        return shadow(40) + stalk + foot + shell_g + eyes + mouth
    return draw


def penguin(body, belly, dark):
    def draw(state, f, dead=False):
        w = state == "walk"
        tilt = (6 * math.sin(2 * math.pi * f / 4)) if w else 0
        bob = (-abs(math.sin(2 * math.pi * f / 4)) * 3) if w else (f % 2)
        feet = ""
        for k, x in enumerate((52, 72)):
            lift = (4 * max(0.0, math.sin(2 * math.pi * f / 4 + k * math.pi))) if w else 0
            feet += ellipse(x + 4, GROUND - 2 - lift, 11, 5, P.ORANGE)
        g = [ellipse(64, 86, 30, 36, body), ellipse(68, 92, 19, 26, belly, None)]
        g += [path("M36 80 Q24 96 34 108 Q40 96 40 84 Z", dark)]
        g += [eye(66, 66, 5.5, dead), eye(82, 66, 5.5, dead)]
        g += [path("M84 74 L102 78 L84 84 Z", P.ORANGE), ellipse(76, 82, 4, 2.5, P.PINK, None, 0, 'opacity="0.8"')]
        g += [ellipse(50, 60, 6, 4, P.SHINE, None, 0, 'opacity="0.5"')]
        return shadow(32) + feet + group(g, "translate(0 %s) rotate(%s 64 120)" % (num(bob), num(tilt)))
    return draw


def shroom(cap, spots, stem):
    def draw(state, f, dead=False):
        sq = (0, 2, 0, -2)[f]
        feet = ellipse(54 - (f % 2) * 3, GROUND - 2, 9, 5, P.BROWN) + ellipse(76 + (f % 2) * 3, GROUND - 2, 9, 5, P.BROWN)
        body = rect(44, 76 + sq, 40, 44 - sq, stem, 14)
        face = eye(60, 94 + sq, 5, dead, 1, True) + eye(76, 94 + sq, 5, dead, 1, True)
        face += path("M62 108 q6 -4 12 0", None, S.INK, 2.5) if not dead else ellipse(68, 108, 4, 3, S.INK, None)
        c = path("M20 %s Q20 %s 64 %s Q108 %s 108 %s Q64 %s 20 %s Z" % tuple(num(v + sq) for v in (
            80, 38, 34, 38, 80, 90, 80)), cap)
        c += circle(44, 60 + sq, 7, spots, None) + circle(70, 48 + sq, 8, spots, None) + circle(92, 66 + sq, 6, spots, None)
        c += ellipse(38, 50 + sq, 7, 4, P.SHINE, None, 0, 'opacity="0.5"')
        return shadow(30) + feet + body + face + c
    return draw


def slime(colour, crown=False):
    def draw(state, f, dead=False):
        sq = (0, 6, 10, 6)[f]
        w, h = 40 + sq * 0.8, 40 - sq
        top = GROUND - h * 2
        blob = path("M%s %s Q%s %s 64 %s Q%s %s %s %s Z" % tuple(num(v) for v in (
            64 - w, GROUND, 64 - w, top + 10, top, 64 + w, top + 10, 64 + w, GROUND)), colour)
        blob += ellipse(50, top + 20, 8, 5, P.SHINE, None, 0, 'opacity="0.6"')
        ey = top + h * 0.9
        face = eye(58, ey, 6, dead) + eye(78, ey, 6, dead)
        face += path("M60 %s q8 6 16 0" % num(ey + 14), None, S.INK, 2.5) if not dead else ""
        extra = ""
        if crown:
            cy = top + 2
            extra = poly([(48, cy), (52, cy - 16), (60, cy - 6), (64, cy - 20), (68, cy - 6), (76, cy - 16), (80, cy)], P.GOLD)
        return shadow(w * 0.9) + blob + face + extra
    return draw


def quadruped(body, belly, snout, tusk=True, horns=False):
    """Boar-like runner (the triceratops shares it). `jaw` (opening in degrees; None keeps the mouth shut
    and toothless) and `lunge` (head shift) pose the t_rex's bite."""
    def draw(state, f, dead=False, jaw=None, lunge=0):
        w = state == "walk"
        bob = -abs(math.sin(2 * math.pi * f / 4)) * 3 if w else (f % 2) * 0.8
        out = shadow(44)
        for k, (x, far) in enumerate(((36, True), (84, True), (44, False), (92, False))):
            a = (30 * math.sin(2 * math.pi * f / 4 + (k % 2) * math.pi)) if w else 0
            col = S.shade(body, -0.3) if far else S.shade(body, -0.1)
            out += limb([(x, 96 + bob), pt(x, 96 + bob, a, 24)], col, 11)
        g = [ellipse(64, 88, 42, 24, body), ellipse(60, 98, 28, 10, belly, None)]
        g += [path("M30 70 L22 60 L36 66 Z", S.shade(body, -0.3)), path("M30 72 Q18 72 20 84", None, S.INK, 3)]
        if jaw is not None:
            return out + group(g + [_bite_head(body, belly, snout, dead, jaw, lunge, horns),
                                    ellipse(50, 72, 10, 4, P.SHINE, None, 0, 'opacity="0.4"')],
                               "translate(0 %s)" % num(bob))
        g += [ellipse(100, 86, 16, 14, body), ellipse(112, 90, 8, 7, snout), circle(110, 89, 1.8, S.INK, None),
              circle(115, 89, 1.8, S.INK, None)]
        g += [path("M90 72 L96 60 L100 74 Z", S.shade(body, -0.2)), eye(100, 80, 4.5, dead, 1, True)]
        if tusk:
            g += [path("M106 98 Q112 104 108 108", None, P.WHITE, 4) + path("M106 98 Q112 104 108 108", None, S.INK, 1.2)]
        if horns:
            g += [poly([(96, 70), (110, 52), (104, 72)], P.SHINE)]
        g += [ellipse(50, 72, 10, 4, P.SHINE, None, 0, 'opacity="0.4"')]
        return out + group(g, "translate(0 %s)" % num(bob))
    return draw


def _bite_head(body, belly, snout, dead, jaw, lunge, horns):
    """The quadruped's head with a hinged lower jaw: the head tips up and the jaw drops, sharing the opening."""
    hx, hy = 90, 94   # the hinge, behind the eye
    low = group([path("M86 90 L116 94 Q122 99 115 103 L92 104 Q84 99 86 90 Z", S.shade(body, -0.15)),
                 poly([(101, 95), (104, 87), (107, 95)], P.WHITE, S.INK, 1.5),
                 poly([(108, 96), (111, 88), (114, 96)], P.WHITE, S.INK, 1.5),
                 line([(94, 100), (112, 100)], belly, 2)], "rotate(%s %d %d)" % (num(jaw * 0.55), hx, hy))
    mouth = poly([(hx, hy), S.rot_pt(118, 93, hx, hy, -jaw * 0.45), S.rot_pt(116, 96, hx, hy, jaw * 0.55)], P.RED_DARK,
                  S.INK, 2) if jaw > 0 else ""
    up = [ellipse(100, 86, 16, 14, body), ellipse(112, 90, 8, 7, snout), circle(110, 89, 1.8, S.INK, None),
          circle(115, 89, 1.8, S.INK, None)]
    up += [poly([(x, 96), (x + 3, 103), (x + 6, 96)], P.WHITE, S.INK, 1.5) for x in (101, 108)]
    up += [path("M90 72 L96 60 L100 74 Z", S.shade(body, -0.2)), eye(100, 80, 4.5, dead, 1, True)]
    if horns:
        up += [poly([(96, 70), (110, 52), (104, 72)], P.SHINE)]
    head = group(up, "rotate(%s %d %d)" % (num(-jaw * 0.45), hx, hy)) if jaw else "".join(up)
    return group([mouth, low, head], "translate(%s 0)" % num(lunge)) if lunge else mouth + low + head


def rat():
    def draw(state, f, dead=False):
        w = state == "walk"
        bob = -abs(math.sin(2 * math.pi * f / 4)) * 2 if w else 0
        tail_a = 10 * math.sin(2 * math.pi * f / 4)
        out = shadow(34)
        out += path("M34 %s Q14 %s 10 %s" % (num(106 + bob), num(110 + tail_a), num(96 + tail_a)), None, S.INK, 7)
        out += path("M34 %s Q14 %s 10 %s" % (num(106 + bob), num(110 + tail_a), num(96 + tail_a)), None, P.PINK, 3)
        for k, x in enumerate((48, 78)):
            a = (30 * math.sin(2 * math.pi * f / 4 + k * math.pi)) if w else 0
            out += limb([(x, 110 + bob), pt(x, 110 + bob, a, 12)], P.PINK, 6, S.INK, 3)
        g = [ellipse(62, 100, 30, 18, P.GREY), ellipse(64, 108, 18, 7, P.SILVER, None)]
        g += [path("M84 90 Q104 88 110 102 Q96 110 84 108 Z", P.GREY), circle(110, 101, 3.5, P.PINK, S.INK, 2)]
        g += [circle(82, 82, 9, P.GREY), circle(82, 82, 5, P.PINK, None), eye(94, 94, 4.2, dead, 1)]
        g += [line([(104, 104), (118, 100)], S.INK, 1.5), line([(104, 106), (118, 108)], S.INK, 1.5)]
        return out + group(g, "translate(0 %s)" % num(bob))
    return draw


def beetle():
    """`rear` (degrees the body tips up about its tail end) and `pinch` (pincer opening; None hides them) pose
    the attack."""
    def draw(state, f, dead=False, rear=0, pinch=None):
        w = state == "walk"
        out = shadow(40)
        piv = (26, 110)
        for i, x in enumerate((40, 60, 80)):
            a = (25 * math.sin(2 * math.pi * f / 4 + i * 2)) if w else 0
            if not rear:
                out += limb([(x, 104), pt(x, 104, a + (i - 1) * 15, 18)], S.INK, 4, S.INK, 0)
                continue
            hip = S.rot_pt(x, 104, piv[0], piv[1], rear)
            if i < 2:   # the back legs stay planted, the front pair paws the air
                foot = (x - 4 + i * 6, 122)
                knee = ((hip[0] + foot[0]) / 2 - 5, (hip[1] + foot[1]) / 2)
                out += limb([hip, knee, foot], S.INK, 4, S.INK, 0)
            else:
                out += limb([hip, pt(hip[0], hip[1], 70 - rear * 2, 18)], S.INK, 4, S.INK, 0)
        shell = path("M24 108 Q22 62 62 60 Q100 62 98 108 Z", P.PURPLE)
        shell += line([(62, 62), (62, 108)], S.shade(P.PURPLE, -0.35), 3)
        shell += ellipse(44, 76, 8, 5, P.SHINE, None, 0, 'opacity="0.5"') + circle(48, 92, 5, S.shade(P.PURPLE, 0.3), None) \
            + circle(78, 86, 4, S.shade(P.PURPLE, 0.3), None)
        head = ""
        if pinch is not None:
            for sgn, d in ((-1, "M102 97 Q117 89 122 101 Q114 97 105 103 Z"),
                           (1, "M102 109 Q117 117 122 105 Q114 109 105 103 Z")):
                head += group([path(d, P.GOLD, S.INK, 2.5)], "rotate(%s 105 103)" % num(sgn * pinch / 2))
        head += circle(100, 98, 13, S.shade(P.PURPLE, -0.4)) + path("M104 88 Q114 70 124 66 Q118 82 110 92 Z", P.GOLD)
        head += eye(104, 98, 4, dead, 1, True)
        if rear:
            return out + group([shell, head], "rotate(%s %d %d)" % (num(rear), piv[0], piv[1]))
        return out + shell + head
    return draw


def piranha():
    def draw(state, f, dead=False):
        chomp = (0, 6, 10, 4)[f]
        wag = (0, 8, 0, -8)[f]
        tail = poly([(26, 64), (4, 44 + wag), (4, 84 + wag)], P.ORANGE)
        body = ellipse(64, 66, 40, 34, P.RED)
        belly = ellipse(70, 80, 26, 14, P.YELLOW, None)
        fin = path("M52 34 Q60 14 78 34 Z", P.ORANGE)
        mouth = path("M104 %s L72 %s L104 %s Z" % (num(60 - chomp * 0.3), num(66), num(72 + chomp)), S.INK, S.INK, 2)
        teeth = "".join(poly([(x, 62 - chomp * 0.3), (x + 4, 67), (x + 8, 62 - chomp * 0.3)], P.WHITE, S.INK, 1.5)
                        for x in (82, 92))
        teeth += "".join(poly([(x, 71 + chomp), (x + 4, 66 + chomp * 0.5), (x + 8, 71 + chomp)], P.WHITE, S.INK, 1.5)
                         for x in (84, 94))
        e = eye(82, 46, 8, dead, 2, True)
        hl = ellipse(46, 48, 8, 5, P.SHINE, None, 0, 'opacity="0.5"')
        # the fish leaps; the art floats a little above the frame's foot
        return group([tail, fin, body, belly, hl, mouth, teeth, e], "translate(0 %s)" % num(24))
    return draw


def humanoid(skin, cloth, cloth_dark, head_fn, arm_fn=None, thick_legs=False, foot=None, big=1.0, girth=14):
    """Upright walker: legs, torso, arms, and a head from `head_fn`. States:
    idle, walk, air0..air2 (rising, top, falling), atk0..atk6 (an overhead slam).
    `arms` (near, far swing), `lean` (degrees about the hip) and `fists` (their radius) pose the attack forms."""
    def draw(state, f, dead=False, arms=None, lean=0, fists=0):
        w = state == "walk"
        bob = -abs(math.sin(2 * math.pi * f / 4)) * 3 if w else (f % 2)
        air = state.startswith("air")
        hipy = 94 + bob
        out = shadow(30 * big)
        if air:
            k = int(state[-1])
            an, af = ((50, -20), (30, 10), (10, -10))[k]
            for a, far in ((af, True), (an, False)):
                col = S.shade(cloth_dark, -0.2) if far else cloth_dark
                knee = pt(64 + (-4 if far else 4), hipy, a, 15 * big)
                ank = pt(knee[0], knee[1], a - 40 if a > 20 else a, 13 * big)
                out += limb([(64 + (-4 if far else 4), hipy), knee, ank], col, 12 if thick_legs else 10)
                out += ellipse(ank[0] + 4, ank[1] + 2, 8, 5, foot or S.INK)
        else:
            out += legs2(64, hipy, f, cloth_dark, 30 * big, 12 if thick_legs else 10, 28 if w else 0, 4,
                         foot or S.INK, w)
        sw = girth * big
        torso = path("M%s %s L%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (
            64 - sw, hipy + 2, 64 - sw + 2, hipy - 32 * big, 64 + sw - 2, hipy - 32 * big, 64 + sw, hipy + 2)), cloth)
        swing = 30 * math.sin(2 * math.pi * f / 4) if w else 0
        far_swing = -swing
        if air:
            swing = (-60, -90, -120)[int(state[-1])]
            far_swing = -swing
        if state.startswith("atk"):
            swing = far_swing = (10, 90, 150, 170, 100, 30, 10)[int(state[3:])]
        if arms is not None:
            swing, far_swing = arms
        at = 8 + (girth - 14) * 0.4
        far_arm = limb([(64 - sw * 0.45, hipy - 28 * big), pt(64 - sw * 0.45, hipy - 28 * big, far_swing, 24 * big)],
                       S.shade(skin, -0.2), at)
        near_sh = (64 + sw * 0.45, hipy - 28 * big)
        near_hand = pt(near_sh[0], near_sh[1], swing + 10, 24 * big)
        near_arm = limb([near_sh, near_hand], skin, at)
        if fists:
            far_hand = pt(64 - sw * 0.45, hipy - 28 * big, far_swing, 24 * big)
            far_arm += circle(far_hand[0], far_hand[1], fists, S.shade(skin, -0.2))
            near_arm += circle(near_hand[0], near_hand[1], fists, skin)
        head = head_fn((66, hipy - 32 * big - 18), dead, f)
        extra = arm_fn(near_hand, f, w) if arm_fn else ""
        if lean:
            return out + group([far_arm + torso + head + near_arm + extra], "rotate(%s 64 %s)" % (num(lean), num(hipy)))
        return out + far_arm + torso + head + near_arm + extra
    return draw


def round_head(skin, r=19, angry=True, deco=None):
    def fn(c, dead, f):
        x, y = c
        out = circle(x, y, r, skin) + eye(x + 6, y - 2, 4.5, dead, 1, angry) + eye(x + 15, y - 2, 3.8, dead, 1, angry)
        out += path("M%s %s q5 3 9 0" % (num(x + 7), num(y + 9)), None, S.INK, 2)
        if deco:
            out += deco(x, y, r)
        return out
    return fn


def skull_head(bone, eye_col):
    def fn(c, dead, f):
        x, y = c
        out = circle(x, y - 2, 18, bone) + rect(x - 4, y + 8, 20, 10, bone, 4)
        for ex in (x + 4, x + 13):
            out += circle(ex, y - 3, 5, S.INK, None)
            out += circle(ex, y - 3, 1.8, eye_col, None) if not dead else ""
        out += line([(x + 2, y + 12), (x + 14, y + 12)], S.INK, 1.5)
        for tx in (x + 4, x + 8, x + 12):
            out += line([(tx, y + 9), (tx, y + 16)], S.INK, 1.5)
        return out
    return fn


def mummy_head(c, dead, f):
    x, y = c
    out = circle(x, y, 19, P.STONE)
    for dy in (-12, -5, 2, 9):
        out += path("M%s %s q19 -4 36 2" % (num(x - 18), num(y + dy)), None, P.STONE_DARK, 2)
    out += rect(x, y - 7, 18, 9, S.INK, 3, None)
    out += eye(x + 5, y - 3, 3.6, dead, 1) + eye(x + 13, y - 3, 3, dead, 1)
    return out


def helmet_head(c, dead, f):
    x, y = c
    out = circle(x, y, 19, P.SKIN_TAN) + eye(x + 6, y, 4.2, dead, 1, True) + eye(x + 15, y, 3.6, dead, 1, True)
    out += path("M%s %s Q%s %s %s %s L%s %s Z" % tuple(num(v) for v in (
        x - 21, y - 2, x, y - 32, x + 22, y - 4, x + 22, y - 6)), P.STEEL)
    out += line([(x - 20, y - 3), (x + 22, y - 6)], P.GREY_DARK, 4)
    out += path("M%s %s Q%s %s %s %s" % tuple(num(v) for v in (x - 2, y - 24, x - 10, y - 34, x - 24, y - 30)), None, P.RED, 6)
    out += path("M%s %s l5 4 l5 -4" % (num(x + 6), num(y + 10)), None, S.INK, 2)
    return out


def caveman_face(x, y, hair, skin, dead):
    """The cavemen's shared head: hair behind the face, a fringe over it, the eyes."""
    out = circle(x - 3, y - 4, 20, hair) + circle(x, y, 18, skin)
    out += path("M%s %s Q%s %s %s %s" % tuple(num(v) for v in (x - 16, y - 8, x, y - 28, x + 18, y - 8)), hair)
    return out + eye(x + 6, y - 1, 4.2, dead, 1, True) + eye(x + 14, y - 1, 3.6, dead, 1, True)


def caveman_head(c, dead, f):
    x, y = c
    out = caveman_face(x, y, P.BROWN_DARK, P.SKIN_TAN, dead)
    out += path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        x - 6, y + 6, x + 6, y + 26, x + 20, y + 6, x + 8, y + 12, x - 6, y + 6)), P.BROWN_DARK)
    return out


def golem_head(c, dead, f):
    x, y = c
    out = rect(x - 18, y - 16, 38, 32, P.STONE, 6) + path("M%s %s l6 8" % (num(x - 10), num(y - 14)), None, P.STONE_DARK, 2)
    for ex in (x + 4, x + 14):
        out += rect(ex - 4, y - 4, 8, 6, S.INK, 1.5, None)
        out += rect(ex - 2.5, y - 3, 5, 4, P.CYAN, 1, None) if not dead else ""
    return out


def yeti_head(c, dead, f):
    x, y = c
    out = circle(x - 2, y - 2, 22, P.WHITE) + ellipse(x + 8, y + 2, 13, 12, P.SKY)
    out += eye(x + 4, y - 2, 4.4, dead, 1, True) + eye(x + 14, y - 2, 3.8, dead, 1, True)
    out += path("M%s %s l4 -6 l4 6" % (num(x - 20), num(y - 20)), P.GLASS, S.INK, 2)
    out += rect(x + 4, y + 7, 12, 5, P.WHITE, 2, S.INK, 2)
    return out


def club(hand, f, w):
    x, y = hand
    return group([limb([(0, 0), (0, -30)], P.BROWN, 8), ellipse(0, -34, 9, 12, P.BROWN)],
                 "translate(%s %s) rotate(%s)" % (num(x), num(y), num(60)))


def sword(hand, f, w):
    x, y = hand
    return group([rect(-3, -40, 6, 36, P.SILVER, 2, S.INK, 2.5), rect(-8, -6, 16, 5, P.GOLD, 2, S.INK, 2),
                  rect(-2.5, -2, 5, 10, P.BROWN, 2, S.INK, 2)],
                 "translate(%s %s) rotate(%s)" % (num(x), num(y), num(70)))


def wraps(hand, f, w):
    x, y = hand
    return path("M%s %s q6 8 -2 14" % (num(x), num(y)), None, P.STONE, 3)


def golem():
    return humanoid(P.STONE_DARK, P.STONE, P.STONE_DARK, golem_head, None, True, P.STONE_DARK, 1.15, 20)


def yeti():
    return humanoid(P.WHITE, P.WHITE, P.SILVER, yeti_head, None, True, P.SKY, 1.1, 22)


def yeti_attack_frames():
    """Seven frames of a two-handed slam (the pet's attack reaches frame 6)."""
    frames = []
    for f in range(7):
        star = poly(S.star_points(104, 112, 12, 5), P.YELLOW) if f in (5, 6) else ""
        frames.append(shadow(30) + yeti()("atk%d" % f, 0, False) + star)
    return frames


def turtle():
    def draw(state, f, dead=False):
        w = state == "walk"
        out = shadow(38)
        for k, x in enumerate((40, 52, 76, 88)):
            a = (25 * math.sin(2 * math.pi * f / 4 + (k % 2) * math.pi)) if w else 0
            out += limb([(x, 106), pt(x, 106, a, 14)], S.shade(P.LIME, -0.15 if k % 2 else 0), 10)
        head = circle(100, 94, 12, P.LIME) + eye(104, 90, 4.2, dead, 1)
        shell = path("M28 110 Q28 64 64 62 Q100 64 100 110 Z", P.GREEN)
        for x, y in ((50, 84), (76, 84), (63, 100)):
            shell += poly([(x - 8, y), (x - 4, y - 7), (x + 4, y - 7), (x + 8, y), (x + 4, y + 7), (x - 4, y + 7)],
                          P.GREEN_DARK, S.INK, 2)
        shell += rect(24, 104, 80, 8, P.YELLOW, 4) + ellipse(44, 70, 8, 4, P.SHINE, None, 0, 'opacity="0.5"')
        return out + head + shell
    return draw


def scorpion():
    """`tail` (joint points from the root), `sting` (stinger turn), `claw` (tip offset) and `lunge` pose the strike."""
    def draw(state, f, dead=False, tail=None, sting=0, claw=(0, 0), lunge=0):
        w = state == "walk"
        out = ""
        for i, x in enumerate((44, 56, 68, 80)):
            a = (25 * math.sin(2 * math.pi * f / 4 + i * 1.7)) if w else 0
            out += limb([(x, 108), pt(x, 108, a + (i - 1.5) * 12, 14)], S.shade(P.ORANGE, -0.3), 4, S.INK, 2)
        if tail is None:
            sway = 4 * math.sin(2 * math.pi * f / 4)
            tail = [(36, 102), (20, 86), (22, 64 + sway), (40, 52 + sway)]
            out += limb(tail, P.ORANGE, 12) + poly([(40, 44 + sway), (54, 50 + sway), (42, 60 + sway)], S.INK)
        else:
            ex, ey = tail[-1]
            tip = [S.rot_pt(ex + dx, ey + dy, ex, ey, sting) for dx, dy in ((0, -8), (14, -2), (2, 8))]
            out += limb(tail, P.ORANGE, 12) + poly(tip, S.INK)
        out += ellipse(66, 104, 30, 13, P.ORANGE) + line([(52, 98), (52, 112)], S.shade(P.ORANGE, -0.3), 2) \
            + line([(66, 96), (66, 114)], S.shade(P.ORANGE, -0.3), 2)
        claw_y = 96 + (3 * math.sin(2 * math.pi * f / 4) if w else 0) + claw[1]
        out += limb([(90, 104), (106 + claw[0], claw_y)], P.ORANGE, 6, S.INK, 3)
        out += path("M%s %s q14 -12 18 2 q-8 -2 -10 6 z" % (num(104 + claw[0]), num(claw_y)), P.ORANGE, S.INK, 2.5)
        out += eye(88, 94, 4, dead, 1, True) + eye(96, 95, 3.4, dead, 1, True)
        if lunge:
            out = group([out], "translate(%s 0)" % num(lunge))
        return shadow(42) + out
    return draw


def kong_head(c, dead, f):
    x, y = c
    out = circle(x - 2, y - 2, 21, P.BROWN_DARK) + ellipse(x + 7, y + 3, 14, 12, P.SKIN_TAN)
    out += eye(x + 3, y - 3, 4, dead, 1, True) + eye(x + 13, y - 3, 3.5, dead, 1, True)
    out += circle(x + 10, y + 5, 1.6, S.INK, None) + circle(x + 14, y + 5, 1.6, S.INK, None)
    out += path("M%s %s q6 3 12 0" % (num(x + 4), num(y + 11)), None, S.INK, 2)
    return out


def caveman2_head(c, dead, f):
    x, y = c
    out = caveman_face(x, y, P.GINGER, P.SKIN_PEACH, dead)
    out += path("M%s %s q5 3 9 0" % (num(x + 7), num(y + 9)), None, S.INK, 2)
    return out


def bone(hand, f, w):
    x, y = hand
    return group([limb([(0, 0), (0, -28)], P.SHINE, 6), circle(-4, -30, 5, P.SHINE), circle(4, -30, 5, P.SHINE)],
                 "translate(%s %s) rotate(%s)" % (num(x), num(y), num(55)))


# --- the kinds and their arts ---------------------------------------------------------------------

def _kind(draw, mask_w, mask_h, air=None):
    return dict(draw=draw, mask=[64 - mask_w // 2, 128 - mask_h, 63 + mask_w // 2, 127], air=air)


KINDS = {
    "snail": _kind(snail(P.ORANGE, P.BROWN, P.LIME), 72, 56),
    "blue_snail": _kind(snail(P.SKY, P.BLUE_DARK, P.TEAL), 72, 56),
    "penguin": _kind(penguin(P.NAVY, P.WHITE, S.shade(P.NAVY, -0.3)), 56, 76),
    "penguinpink": _kind(penguin(P.PINK, P.WHITE, S.shade(P.PINK, -0.3)), 56, 76),
    "shroom": _kind(shroom(P.RED, P.WHITE, P.SHINE), 60, 88),
    "shroom2": _kind(shroom(P.PURPLE, P.YELLOW, P.SHINE), 60, 88),
    "slime": _kind(slime(P.GREEN), 72, 60),
    "slime2": _kind(slime(P.MAGENTA, True), 72, 60),
    "boar": _kind(quadruped(P.BROWN, P.STONE, P.PINK), 88, 64),
    "rat": _kind(rat(), 64, 40),
    "beetle": _kind(beetle(), 76, 60),
    "piranha": _kind(piranha(), 80, 80),
    "mummy": _kind(humanoid(P.STONE, P.STONE, P.STONE_DARK, mummy_head, wraps, False, P.STONE_DARK), 40, 98),
    "skeleton": _kind(humanoid(P.SILVER, P.GREY, P.SILVER, skull_head(P.WHITE, P.RED), None, False, P.SILVER), 40, 98),
    "skeleton2": _kind(humanoid(P.SILVER, P.NAVY, P.SILVER, skull_head(P.SHINE, P.CYAN), sword, False, P.STEEL), 40, 98),
    "warrior": _kind(humanoid(P.SKIN_TAN, P.RED_DARK, P.STEEL, helmet_head, sword, True, P.BROWN_DARK, 1.0, 17), 44, 100),
    "prehistoricman2": _kind(humanoid(P.SKIN_TAN, P.BROWN, P.SKIN_TAN, caveman_head, club, False, P.BROWN_DARK, 1.0, 16),
                             44, 100),
    "golem2": _kind(golem(), 52, 112),
    "yeti": _kind(yeti(), 52, 108),
    # the second roster's walkers (their behaviour comes with the later enemies)
    "prehistoricman": _kind(humanoid(P.SKIN_PEACH, P.GREY, P.SKIN_PEACH, caveman2_head, bone, False, P.BROWN_DARK, 1.0, 16),
                            44, 100),
    "turtle": _kind(turtle(), 72, 64),
    "kong": _kind(humanoid(P.BROWN_DARK, P.BROWN_DARK, S.shade(P.BROWN_DARK, -0.2), kong_head, None, True,
                           P.BROWN_DARK, 1.1, 22), 56, 108),
    "scorpion": _kind(scorpion(), 80, 64),
    "t_rex": _kind(quadruped(P.GREEN, P.LIME, P.GREEN_DARK, tusk=False, horns=True), 88, 64),
}

# (kind, number, state, name): state idle, walk, both (walk and airborne), all (one art), air, dead
ARTS = [
    ("snail", 98, "idle", "spr_snail_idle"), ("snail", 99, "both", "spr_snail_walk"), ("snail", 100, "dead", "spr_snail_dead"),
    ("blue_snail", 101, "idle", "spr_blue_snail_idle"), ("blue_snail", 102, "both", "spr_blue_snail_walk"),
    ("blue_snail", 103, "dead", "spr_blue_snail_dead"),
    ("yeti", 104, "idle", "spr_yeti_idle"), ("yeti", 106, "walk", "spr_yeti_walk"), ("yeti", 105, "dead", "spr_yeti_dead"),
    ("penguin", 112, "idle", "spr_penguin_idle"), ("penguin", 114, "walk", "spr_penguin_walk"),
    ("penguin", 113, "dead", "spr_penguin_dead"),
    ("penguinpink", 116, "idle", "spr_penguinpink_idle"), ("penguinpink", 117, "walk", "spr_penguinpink_walk"),
    ("penguinpink", 115, "dead", "spr_penguinpink_dead"),
    ("shroom", 118, "all", "spr_shroom"), ("shroom", 119, "dead", "spr_shroom_dead"),
    ("shroom2", 121, "all", "spr_shroom2"), ("shroom2", 120, "dead", "spr_shroom2_dead"),
    ("boar", 125, "idle", "spr_boar_idle"), ("boar", 127, "walk", "spr_boar_walk"), ("boar", 126, "dead", "spr_boar_dead"),
    ("golem2", 135, "idle", "spr_golem2_idle"), ("golem2", 136, "both", "spr_golem2_walk"),
    ("golem2", 134, "dead", "spr_golem2_dead"),
    ("rat", 143, "idle", "spr_rat_idle"), ("rat", 144, "both", "spr_rat_walk"), ("rat", 145, "dead", "spr_rat_dead"),
    ("prehistoricman2", 161, "idle", "spr_prehistoricman2_idle"), ("prehistoricman2", 163, "walk", "spr_prehistoricman2_walk"),
    ("prehistoricman2", 162, "air", "spr_prehistoricman2_jump"), ("prehistoricman2", 164, "dead", "spr_prehistoricman2_dead"),
    ("mummy", 170, "idle", "spr_mummy_idle"), ("mummy", 171, "walk", "spr_mummy_walk"), ("mummy", 172, "dead", "spr_mummy_dead"),
    ("beetle", 173, "idle", "spr_beetle_idle"), ("beetle", 174, "both", "spr_beetle_walk"),
    ("beetle", 176, "dead", "spr_beetle_dead"),
    ("piranha", 180, "all", "spr_piranha"), ("piranha", 181, "dead", "spr_piranha_dead"),
    ("skeleton", 188, "idle", "spr_skeleton_idle"), ("skeleton", 186, "walk", "spr_skeleton_walk"),
    ("skeleton", 187, "dead", "spr_skeleton_dead"),
    ("skeleton2", 190, "idle", "spr_skeleton2_idle"), ("skeleton2", 191, "walk", "spr_skeleton2_walk"),
    ("skeleton2", 189, "dead", "spr_skeleton2_dead"),
    ("slime", 192, "all", "spr_slime"), ("slime", 193, "dead", "spr_slime_dead"),
    ("slime2", 195, "all", "spr_slime2"), ("slime2", 194, "dead", "spr_slime2_dead"),
    ("warrior", 198, "idle", "spr_warrior_idle"), ("warrior", 197, "walk", "spr_warrior_walk"),
    ("warrior", 196, "dead", "spr_warrior_dead"),
    ("prehistoricman", 157, "idle", "spr_prehistoricman_idle"), ("prehistoricman", 159, "walk", "spr_prehistoricman_walk"),
    ("prehistoricman", 158, "air", "spr_prehistoricman_jump"), ("prehistoricman", 160, "dead", "spr_prehistoricman_dead"),
    ("turtle", 124, "all", "spr_turtle"),
    ("kong", 129, "idle", "spr_kong_idle"), ("kong", 130, "both", "spr_kong_walk"), ("kong", 128, "dead", "spr_kong_dead"),
    ("scorpion", 177, "idle", "spr_scorpion"), ("scorpion", 178, "walk", "spr_scorpion_walk"),
    ("t_rex", 148, "idle", "spr_t_rex_idle"), ("t_rex", 149, "walk", "spr_t_rex_walk"), ("t_rex", 147, "dead", "spr_t_rex_dead"),
]

USERS = {
    "snail": "snail", "blue_snail": "blue_snail", "yeti": "pet (idle, run/jump, dead)", "penguin": "penguin",
    "penguinpink": "penguinpink", "shroom": "shroom", "shroom2": "shroom2", "boar": "boar, triceratops",
    "golem2": "golem2", "rat": "rat", "prehistoricman2": "prehistoricman2", "mummy": "mummy", "beetle": "beetle",
    "piranha": "piranha (corpse on the hero's death too)", "skeleton": "skeleton", "skeleton2": "skeleton2",
    "slime": "slime", "slime2": "slime2", "warrior": "warrior, warrior2",
    "prehistoricman": "prehistoricman", "turtle": "turtle (every state and its corpse)", "kong": "kong",
    "scorpion": "scorpion (standing, airborne and corpse; walking)", "t_rex": "t_rex",
}

ROLE = {"idle": "standing", "walk": "walking", "both": "walking and airborne", "all": "standing, walking and airborne",
        "air": "airborne: 0 rising, 1 top, 2 falling", "dead": "corpse (holds frame 2)"}


def _frames(kind, state):
    draw = KINDS[kind]["draw"]
    if state == "dead":
        # Upside down with crossed eyes, tilted about the middle of the box. The corpse holds its
        # last frame as it falls; the three frames are one picture, so the atlas stores it once.
        m = KINDS[kind]["mask"]
        cy = (m[1] + m[3]) / 2 - 6   # a little high, so the flipped art clears the frame foot
        _DEAD[0] = True
        try:
            return [group([draw("idle", 0, True)], "rotate(%d 64 %s)" % (180 + CORPSE_TILT, num(cy))) for f in range(3)]
        finally:
            _DEAD[0] = False
    if state == "air":
        if kind in ("prehistoricman2", "prehistoricman"):
            return [draw("air%d" % f, 0, False) for f in range(3)]
        return [draw("idle", f, False) for f in range(3)]
    if state == "idle":
        return [draw("idle", f, False) for f in range(4)]
    return [draw("walk", f, False) for f in range(4)]


# --- attack forms: each winds up, strikes, recovers and ends near the kind's standing frame 0 ---------

def _burst(x, y, r, colour=P.YELLOW):
    """The impact star, as the yeti's slam shows it."""
    return poly(S.star_points(x, y, r, r * 0.45), colour)


def _snap_lines(x, y, r, n=3, spread=70, start=-35):
    """Short strokes fanning out from (x, y) at `start` .. `start` + `spread` degrees from straight ahead."""
    out = ""
    for i in range(n):
        a = 90 + start + i * spread / (n - 1)
        out += line([S.pt(x, y, a, r * 0.55), S.pt(x, y, a, r)], S.INK, 2.5)
    return out


def kong_attack_frames():
    """Both fists up over the head, a hammer blow down in front, back to standing."""
    draw = KINDS["kong"]["draw"]
    poses = ((90, -4), (125, -10), (60, 12), (42, 16), (20, 6), (2, 0))   # (arm swing, lean)
    frames = []
    for f, (swing, lean) in enumerate(poses):
        out = draw("idle", 0, False, arms=(swing, swing), lean=lean, fists=7)
        if f in (2, 3):
            # the near fist, as humanoid() places it for the kong (shoulder 75,63, reach 26.4)
            hx, hy = S.rot_pt(*pt(74.9, 63.2, swing + 10, 26.4), 64, 94, lean)
            out += _burst(min(hx + 8, 110), hy + 4, (9, 13)[f - 2])
        frames.append(out)
    return frames


def _chain(x, y, angles, seg):
    pts = [(x, y)]
    for a in angles:
        x, y = pt(x, y, a, seg)
        pts.append((x, y))
    return pts


def scorpion_attack_frames():
    """The tail coils back, whips over the back and stabs down in front of the face, then settles."""
    draw = KINDS["scorpion"]["draw"]
    # (tail joint angles, segment length, stinger turn, claw offset, lunge)
    poses = (((-150, -172, -205), 22, -40, (-4, -8), 0),
             ((-165, -205, -245), 25, 10, (-4, -6), -2),
             ((-172, -222, -268), 27, 70, (-2, 2), 2),
             ((-174, -226, -276), 27, 85, (-1, 3), 2),
             ((-150, -195, -240), 23, 20, (0, -2), 1),
             ((-135, -185, -236), 22.1, 0, (0, 0), 0))
    frames = []
    for f, (angles, seg, sting, claw, lunge) in enumerate(poses):
        tail = _chain(36, 102, angles, seg)
        out = draw("idle", 0, False, tail=tail, sting=sting, claw=claw, lunge=lunge)
        if f in (2, 3):
            ex, ey = tail[-1]
            tip = S.rot_pt(ex + 14, ey - 2, ex, ey, sting)
            out += _snap_lines(tip[0] + lunge, tip[1] - 6, 12, 3, 60, 95)
        frames.append(out)
    return frames


def t_rex_attack_frames():
    """The head draws back with the jaws wide, lunges and bites shut twice, then rests."""
    draw = KINDS["t_rex"]["draw"]
    poses = ((40, -6), (60, -2), (0, 2), (30, 0), (0, 2), (None, 0))   # (jaw opening, lunge)
    frames = []
    for f, (jaw, lunge) in enumerate(poses):
        out = draw("idle", 0, False, jaw=jaw, lunge=lunge)
        if jaw == 0:
            out += _snap_lines(114 + lunge, 80, 12, 3, 70, 50)
        frames.append(out)
    return frames


def beetle_attack_frames():
    """The beetle rears up with its pincers open, snaps twice as it drops, and settles back down."""
    draw = KINDS["beetle"]["draw"]
    poses = ((-6, 10), (-16, 28), (-26, 46), (-12, 0), (-14, 36), (-5, 0), (-2, 12), (0, None))   # (rear, pinch)
    frames = []
    for f, (rear, pinch) in enumerate(poses):
        out = draw("idle", 0, False, rear=rear, pinch=pinch)
        if pinch == 0:
            tip = S.rot_pt(123, 103, 26, 110, rear)
            out += _snap_lines(tip[0] - 8, tip[1] - 8, 12, 3, 60, 95)
        frames.append(out)
    return frames


ATTACKS = [   # (kind, number, name, frames, role)
    ("kong", None, "spr_kong_attack", kong_attack_frames, "kong attack: fists over the head, a two-fisted blow"),
    ("scorpion", None, "spr_scorpion_attack", scorpion_attack_frames, "scorpion attack: the tail stabs forward"),
    ("t_rex", None, "spr_t_rex_attack", t_rex_attack_frames, "t_rex attack: jaws snap shut twice"),
    ("beetle", 175, "spr_beetle_attack", beetle_attack_frames, "beetle attack: rears up, snaps its pincers"),
]


def sprites():
    out = []
    for kind, number, state, name in ARTS:
        k = KINDS[kind]
        out.append(dict(name=name, number=number, width=W, height=H, frames=_frames(kind, state), origin=[64, 128],
                        mask=k["mask"], role="%s, %s" % (kind, ROLE[state]), user=USERS[kind]))
    out.append(dict(name="spr_yeti_attack", number=107, width=W, height=H, frames=yeti_attack_frames(), origin=[64, 128],
                    mask=KINDS["yeti"]["mask"], role="yeti attack: a slam, 7 frames", user="pet (attack)"))
    for kind, number, name, frames, role in ATTACKS:
        out.append(dict(name=name, number=number, width=W, height=H, frames=frames(), origin=[64, 128],
                        mask=KINDS[kind]["mask"], role=role, user=kind + "_attack"))
    return out
