"""The layered hero: four heroes, five hats plus each hero's own hair, four
suits, in the poses idle, run, jump and dead.

Every layer of one pose and frame is drawn from the same skeleton (`skeleton`),
so body, suit, head, hat and arm line up whichever mix the player wears. Frames
are 128 x 128; the figure stands on the bottom edge with its feet centred at
x = 64 and faces right (the game mirrors it for facing left)."""

import math

import palette as P
import svg as S
from svg import limb, circle, ellipse, path, poly, group, tr, pt, num

SIZE = 128
FRAMES = {"idle": 4, "run": 6, "jump": 3, "dead": 4}
LEG_T = 10      # thickness of the hero's legs
ARM_T = 8       # thickness of the hero's arms
SUIT_PAD = 3    # suit tubes are this much thicker, so they hide the hero's outline
HEAD_R = 25

# --- the sprite numbers (the game's sprite list) -----------------------------

# Table A: hero layers, per hero 1..4.
HERO_LAYERS = {
    1: dict(idle=7, run=8, jump=4, dead=9, headidle=6, headrun=2, headjump=3, headdead=10, armidle=5, armrun=1),
    2: dict(idle=26, run=29, jump=28, dead=23, headidle=25, headrun=30, headjump=27, headdead=22, armidle=24, armrun=31),
    3: dict(idle=12, run=17, jump=19, dead=21, headidle=14, headrun=16, headjump=18, headdead=20, armidle=13, armrun=15),
    4: dict(idle=40, run=38, jump=35, dead=33, headidle=41, headrun=37, headjump=34, headdead=32, armidle=39, armrun=36),
}
HERO_NAMES = {1: "Brixo", 2: "Hero2", 3: "Hero3", 4: "Hero4"}

# Table B: hat layers (idle, run, jump, dead); "hair1/3/4" are the heroes' own hair.
HAT_LAYERS = {
    "hair1": (63, 65, 64, 62, "sprHair"),
    "hair3": (73, 72, 71, 70, "sprHair3"),
    "hair4": (66, 69, 67, 68, "sprHair4"),
    "classic": (95, 97, 96, 94, "sprHat"),
    "santa": (55, 52, 58, 60, "sprSantaHead"),
    "ninja": (47, 42, 45, 50, "sprNinjaHead"),
    "alien": (78, 74, 80, 82, "sprAlienHead"),
    "samurai": (87, 84, 90, 92, "sprSamuraiHead"),
}

# Table C: suit layers (idle, run, jump, dead, arm idle, arm run).
SUIT_LAYERS = {
    "santa": (57, 54, 59, 61, 56, 53, "sprSanta"),
    "ninja": (49, 44, 46, 51, 48, 43, "sprNinja"),
    "alien": (79, 76, 81, 83, 77, 75, "sprAlien"),
    "samurai": (89, 86, 91, 93, 88, 85, "sprSamurai"),
}

POSE_WORD = {"idle": "Idle", "run": "Run", "jump": "Jump", "dead": "Death"}

# --- hero looks -------------------------------------------------------------

HEROES = {
    1: dict(skin=P.SKIN_PEACH, shirt=P.RED, pants=P.BLUE, shoe=P.BROWN_DARK, sole=P.WHITE, kind="kid"),
    2: dict(skin=P.SILVER, shirt=P.TEAL, pants=P.STEEL, shoe=P.GREY_DARK, sole=P.YELLOW, kind="bot"),
    3: dict(skin=P.SKIN_LIGHT, shirt=P.PURPLE, pants=P.NAVY, shoe=P.PINK, sole=P.WHITE, kind="kid"),
    4: dict(skin=P.SKIN_BROWN, shirt=P.GREEN, pants=P.GREY_DARK, shoe=P.ORANGE, sole=P.WHITE, kind="kid"),
}


# --- skeleton ---------------------------------------------------------------

def _leg(hip, thigh, shin, foot=0):
    knee = pt(hip[0], hip[1], thigh, 13)
    ankle = pt(knee[0], knee[1], shin, 12)
    return dict(chain=[hip, knee, ankle], foot=foot)


def _arm(shoulder, upper, fore):
    elbow = pt(shoulder[0], shoulder[1], upper, 11)
    hand = pt(elbow[0], elbow[1], fore, 10)
    return dict(chain=[shoulder, elbow, hand])


# Per pose and frame: bob (down +), torso lean (deg, + leans forward), head tilt,
# near leg (thigh, shin, foot), far leg, near arm (upper, fore), far arm, x shift.
_KEYS = {
    "idle": [
        dict(bob=0, lean=0, tilt=0, nl=(6, 4, 0), fl=(-6, -4, 0), na=(10, 22), fa=(-10, 4)),
        dict(bob=1, lean=0, tilt=1, nl=(6, 4, 0), fl=(-6, -4, 0), na=(9, 24), fa=(-9, 6)),
        dict(bob=2, lean=1, tilt=2, nl=(7, 3, 0), fl=(-7, -3, 0), na=(8, 26), fa=(-8, 8)),
        dict(bob=1, lean=0, tilt=1, nl=(6, 4, 0), fl=(-6, -4, 0), na=(9, 24), fa=(-9, 6)),
    ],
    "jump": [
        # rising: front knee up, back leg trailing, arms thrown forward and back
        dict(bob=-4, lean=4, tilt=-4, nl=(62, -4, 10), fl=(-22, -36, -20), na=(92, 115), fa=(-70, -100)),
        # top: both knees tucked
        dict(bob=-3, lean=2, tilt=0, nl=(70, -10, 10), fl=(38, -30, 0), na=(80, 40), fa=(-80, -40)),
        # falling: legs reaching down, arms spread wide
        dict(bob=-1, lean=-2, tilt=5, nl=(22, 8, 0), fl=(-16, -8, 0), na=(100, 130), fa=(-100, -130)),
    ],
    # flailing: the head hides anything raised, so the arms wave out to the sides
    "dead": [
        dict(bob=-6, lean=0, tilt=-6, nl=(30, -10, 0), fl=(-28, 8, 0), na=(100, 140), fa=(-100, -140)),
        dict(bob=-6, lean=0, tilt=6, nl=(-20, 10, 0), fl=(26, -8, 0), na=(80, 110), fa=(-80, -110)),
        dict(bob=-6, lean=0, tilt=-6, nl=(30, -10, 0), fl=(-28, 8, 0), na=(105, 150), fa=(-105, -150)),
        dict(bob=-6, lean=0, tilt=6, nl=(-20, 10, 0), fl=(26, -8, 0), na=(85, 120), fa=(-85, -120)),
    ],
}


def _run_key(f):
    """Run cycle from a phase: legs swing opposite, knees fold on the back swing,
    arms counter-swing, the body dips at each contact."""
    p = 2 * math.pi * f / FRAMES["run"]

    def leg(q):
        thigh = 38 * math.sin(q)
        fold = 20 + 45 * max(0.0, -math.cos(q))
        return (thigh, thigh - fold, 10 * math.sin(q))

    def arm(q):
        up = -45 * math.sin(q)
        return (up, up + 70)

    return dict(bob=2 * abs(math.cos(p)) - 1, lean=8, tilt=3, nl=leg(p), fl=leg(p + math.pi),
                na=arm(p), fa=arm(p + math.pi))


def skeleton(pose, f):
    k = _run_key(f) if pose == "run" else _KEYS[pose][f]
    bob, lean = k["bob"], k["lean"]
    hx, hy = 64.0, 99.0 + bob

    def body(x, y):  # a point of the torso frame, leaning about the hip
        return S.rot_pt(x, y, hx, hy, lean)

    sk = dict(pose=pose, frame=f, lean=lean, hip=(hx, hy))
    sk["near_leg"] = _leg((hx + 3, hy), *k["nl"])
    sk["far_leg"] = _leg((hx - 3, hy), *k["fl"])
    # legs keep the feet on the ground line in idle and run (the hip moves, the feet stay)
    sk["near_arm"] = _arm(body(hx + 5, hy - 21), *k["na"])
    sk["far_arm"] = _arm(body(hx - 5, hy - 21), *k["fa"])
    neck = body(hx + 1, hy - 25)
    head = S.rot_pt(neck[0] + 2, neck[1] - 21, neck[0], neck[1], lean)
    sk["head"] = head
    sk["tilt"] = lean * 0.5 + k["tilt"]
    sk["torso"] = [body(x, y) for x, y in ((hx - 13, hy - 26), (hx + 13, hy - 26), (hx + 15, hy + 2), (hx - 15, hy + 2))]
    return sk


def head_tr(sk):
    hx, hy = sk["head"]
    return "translate(%s %s) rotate(%s)" % (num(hx), num(hy), num(sk["tilt"]))


def torso_path(sk, grow=0.0, top_cut=0.0):
    """Rounded torso quad; `grow` widens it for suits."""
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = sk["torso"]
    mx, my = (ax + bx + cx + dx) / 4, (ay + by + cy + dy) / 4

    def g(x, y):
        return (x + (x - mx) * grow / 14, y + (y - my) * grow / 14)
    ax, ay = g(ax, ay); bx, by = g(bx, by); cx, cy = g(cx, cy); dx, dy = g(dx, dy)
    if top_cut:
        ax, ay = ax + (dx - ax) * top_cut, ay + (dy - ay) * top_cut
        bx, by = bx + (cx - bx) * top_cut, by + (cy - by) * top_cut
    r = 6
    return ("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        ax + r * (bx - ax) / 26, ay + r * (by - ay) / 26, bx, by, bx + r * (cx - bx) / 28, by + r * (cy - by) / 28,
        cx - r * (cx - bx) / 28, cy - r * (cy - by) / 28, cx, cy, cx + r * (dx - cx) / 30, cy + r * (dy - cy) / 30,
        dx - r * (dx - cx) / 30, dy - r * (dy - cy) / 30, dx, dy, dx + r * (ax - dx) / 28, dy + r * (ay - dy) / 28,
        ax - r * (ax - dx) / 28, ay - r * (ay - dy) / 28, ax, ay, ax + r * (bx - ax) / 26, ay + r * (by - ay) / 26)))


# --- hero body, arm, head -----------------------------------------------------

def _shoe(leg, colour, sole, big=0.0):
    ax, ay = leg["chain"][2]
    return group([ellipse(5, 1, 8 + big, 5 + big * 0.6, colour),
                  S.path("M%s %s L%s %s" % (num(-2 - big), num(4 + big * 0.5), num(12 + big), num(4 + big * 0.5)),
                         None, sole, 2.2)],
                 tr(ax, ay, leg["foot"]))


def _hero_leg(leg, h, far):
    pants = S.shade(h["pants"], -0.18) if far else h["pants"]
    shoe = S.shade(h["shoe"], -0.18) if far else h["shoe"]
    return limb(leg["chain"], pants, LEG_T) + _shoe(leg, shoe, h["sole"])


def _hero_arm(arm, h, far):
    skin = S.shade(h["skin"], -0.15) if far else h["skin"]
    shirt = S.shade(h["shirt"], -0.18) if far else h["shirt"]
    s, e, w = arm["chain"]
    out = S.line(arm["chain"], P.INK, ARM_T + 2 * S.LINE)
    out += S.line([s, e], shirt, ARM_T) + S.line([e, w], skin, ARM_T)
    if h["kind"] == "bot":   # joint bolts on the robot's arms
        out += circle(e[0], e[1], 2.2, P.GREY_DARK, None)
    out += circle(w[0], w[1], 5.5, skin)
    return out


def body_layer(hero, pose, f):
    h = HEROES[hero]
    sk = skeleton(pose, f)
    out = [_hero_arm(sk["far_arm"], h, True),
           _hero_leg(sk["far_leg"], h, True),
           _hero_leg(sk["near_leg"], h, False),
           path(torso_path(sk), h["shirt"])]
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = sk["torso"]
    # waistband in the pants colour, so shirt and legs read as one figure
    out.append(S.line([((dx * 3 + ax) / 4, (dy * 3 + ay) / 4), ((cx * 3 + bx) / 4, (cy * 3 + by) / 4)],
                      h["pants"], 5))
    if h["kind"] == "bot":
        mx, my = (ax + bx + cx + dx) / 4, (ay + by + cy + dy) / 4
        out.append(circle(mx + 3, my - 3, 4, P.YELLOW, P.INK, 2))
    else:
        mx, my = (ax + bx + cx + dx) / 4, (ay + by + cy + dy) / 4
        out.append(poly(S.star_points(mx + 3, my - 3, 5, 2.2), P.WHITE, P.INK, 1.5))
    if pose in ("jump", "dead"):
        out.append(_hero_arm(sk["near_arm"], h, False))
    return "".join(out)


def arm_layer(hero, pose, f):
    sk = skeleton(pose, f)
    return _hero_arm(sk["near_arm"], HEROES[hero], False)


def _eyes(pose, kind):
    if pose == "dead":
        xs = "".join(S.line([(x - 3.5, -6), (x + 3.5, 1)], P.INK, 2.6) + S.line([(x - 3.5, 1), (x + 3.5, -6)], P.INK, 2.6)
                     for x in (7, 18))
        return xs
    blink = ""
    out = []
    for x in (7, 18):
        if kind == "bot":
            out.append(S.rect(x - 3.5, -7, 7, 9, P.CYAN, 2, None))
        else:
            out.append(ellipse(x, -3, 3.4, 5, P.INK, None))
            out.append(circle(x + 1.2, -5, 1.4, P.WHITE, None))
    return "".join(out) + blink


def head_layer(hero, pose, f):
    h = HEROES[hero]
    sk = skeleton(pose, f)
    out = []
    if h["kind"] == "bot":
        out.append(circle(0, 0, HEAD_R, h["skin"]))
        out.append(circle(-8, 3, 5, P.STEEL))                       # ear bolt
        out.append(S.rect(0, -13, 27, 21, P.NAVY, 7))                 # face screen
        out.append(_eyes(pose, "bot"))
        mouth = "M6 2 Q12 7 18 2" if pose != "dead" else "M7 4 L11 1 L14 4 L17 1 L20 4"
        out.append(path(mouth, None, P.CYAN, 2))
        out.append(S.path("M-14 -16 Q-6 -22 4 -22", None, P.WHITE, 3, 'opacity="0.7"'))
    else:
        out.append(circle(0, 0, HEAD_R, h["skin"]))
        out.append(ellipse(-12, 5, 4.5, 6, h["skin"]))               # ear
        out.append(path("M-12 2 Q-9 5 -12 8", None, S.shade(h["skin"], -0.3), 1.6))
        out.append(ellipse(24, 3, 4.5, 4, h["skin"]))                # nose
        out.append(ellipse(17, 8, 4, 2.6, P.BLUSH, None, 0, 'opacity="0.7"'))
        out.append(_eyes(pose, "kid"))
        if pose == "dead":
            out.append(ellipse(14, 13, 4, 5, P.RED_DARK, P.INK, 2))
        elif pose == "jump":
            out.append(path("M8 10 Q14 18 20 10 Z", P.RED_DARK, P.INK, 2))
        else:
            out.append(path("M9 11 Q14 16 20 11", None, P.INK, 2.4))
    return group(out, head_tr(sk))


# --- hair and hats (head-local coordinates: centre 0,0, radius HEAD_R) -------------

def _arc_points(r_of, a0, a1, n):
    pts = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        r = r_of(i)
        pts.append((r * math.cos(a), r * math.sin(a)))
    return pts


def _by_pose(pose, f, idle, run, jump, dead):
    """A per-pose value: plain numbers for idle and run, one entry per frame for jump and dead."""
    return {"idle": lambda: idle, "run": lambda: run, "jump": lambda: jump[f], "dead": lambda: dead[f]}[pose]()


def _hair1(pose, f, sway):
    # chestnut spikes swept back, a fringe over the forehead
    outer = _arc_points(lambda i: 36 if i % 2 else 27, 175, 345, 12)
    outer = [(x - sway * (1 - (x + 30) / 60), y) for x, y in outer]
    inner = [(27, -6), (18, -12), (8, -9), (-2, -13), (-10, -5), (-20, -2), (-24, 10), (-27, 8)]
    return poly(outer + inner, P.CHESTNUT) + path("M-6 -22 Q2 -28 12 -24", None, S.shade(P.CHESTNUT, 0.35), 2.5)


def _hair3(pose, f, sway):
    # ginger bob with bangs and a ponytail that swings behind
    tail_ang = _by_pose(pose, f, 10 + 3 * math.sin(f * math.pi / 2), 55 + 10 * math.sin(f * math.pi / 3),
                        (-20, 30, 70), (80, 100, 80, 100))
    a = math.radians(tail_ang)
    bx, by = -24, -10
    tx, ty = bx - 22 * math.cos(a), by + 22 * math.sin(a)
    tail = (S.line([(bx, by), (tx, ty)], P.INK, 20) + S.line([(bx, by), (tx, ty)], P.GINGER, 14)
            + circle(bx + 1, by, 5, P.PINK))
    cap = path("M-26 6 C-30 -20 -10 -32 6 -30 C20 -28 30 -18 28 -6 L22 -10 L18 -5 L12 -11 L5 -6 L-2 -12 "
               "L-12 -6 L-20 0 L-22 12 Z", P.GINGER)
    return tail + cap + path("M-10 -24 Q0 -28 10 -25", None, S.shade(P.GINGER, 0.4), 2.5)


def _hair4(pose, f, sway):
    puffs = [(-14, -14, 17), (2, -22, 16), (17, -17, 11), (-24, -1, 12), (-8, -26, 10), (-22, -20, 10)]
    puffs = [(x - sway * 0.3, y, r) for x, y, r in puffs]
    under = "".join(circle(x, y, r + S.LINE, P.INK, None) for x, y, r in puffs)
    over = "".join(circle(x, y, r, P.BLACK_HAIR, None) for x, y, r in puffs)
    shine = path("M-12 -30 Q-2 -36 8 -33", None, S.shade(P.BLACK_HAIR, 0.35), 2.5)
    return under + over + shine


def _hat_classic(pose, f, sway):
    dome = path("M-27 0 C-29 -26 -8 -36 4 -35 C18 -34 28 -24 27 -6 Z", P.RED)
    band = path("M-27 0 L27 -6", None, P.RED_DARK, 4)
    visor = path("M20 -8 Q36 -9 43 -3 Q34 1 20 -2 Z", P.RED_DARK)
    emblem = poly(S.star_points(4, -19, 7, 3), P.YELLOW, P.INK, 1.5)
    button = circle(-4, -35, 3, P.RED_DARK, P.INK, 2)
    return button + dome + band + visor + emblem


def _hat_santa(pose, f, sway):
    droop = _by_pose(pose, f, 0, 8, (-10, -4, 6), (10, -10, 10, -10)) + sway
    tipx, tipy = -34 - droop * 0.3, -6 - droop
    cone = path("M-24 -8 C-20 -36 6 -44 20 -20 L12 -12 C2 -28 -20 -28 %s %s Z" % (num(tipx + 6), num(tipy + 2)), P.RED)
    cone = path("M-24 -10 C-22 -40 10 -46 22 -16 L-24 -10 Z", P.RED) + \
        path("M-20 -26 Q-32 -30 %s %s" % (num(tipx), num(tipy)), None, P.INK, 14) + \
        path("M-20 -26 Q-32 -30 %s %s" % (num(tipx), num(tipy)), None, P.RED, 8)
    band = S.rect(-27, -16, 53, 11, P.WHITE, 5)
    pom = circle(tipx, tipy, 6.5, P.WHITE)
    return group([cone, pom, band], "rotate(-6)")


def _hat_ninja(pose, f, sway):
    flow = _by_pose(pose, f, 0, 1, (0.6, 0.3, -0.4), (1, -1, 1, -1))
    k = flow * 12
    tails = ""
    for dy, ln in ((-4, 20), (2, 16)):
        end = (-24 - ln, dy + 6 - k * 0.8 + (6 if flow <= 0 else 0))
        tails += S.limb([(-22, -6), ((-24 + end[0]) / 2, dy - k * 0.4), end], P.NAVY, 6)
    hood = path("M-27 6 C-30 -24 -8 -34 6 -32 C22 -30 29 -18 27 -10 L0 -10 L-4 6 Z", P.NAVY)
    band = path("M-26 -8 L27 -12", None, P.RED, 5)
    mask = path("M4 4 L27 4 C26 20 12 27 0 26 C-10 25 -18 20 -22 10 Z", P.NAVY)
    knot = circle(-23, -7, 4, P.RED, P.INK, 2)
    return tails + hood + band + knot + mask


def _hat_alien(pose, f, sway):
    wob = _by_pose(pose, f, f % 2, (f % 3) - 1, (-2, 0, 2), (3, -3, 3, -3))
    ant = ""
    for bx, lean in ((-8, -12), (10, 10)):
        tip = (bx + lean * 0.8 + wob, -44)
        ant += S.limb([(bx, -30), tip], P.GREEN_DARK, 3, P.INK, 2) + circle(tip[0], tip[1], 4.5, P.LIME)
    glass = circle(1, -2, 33, P.GLASS, P.INK, S.LINE, 'fill-opacity="0.25"')
    shine = path("M-20 -20 Q-12 -30 0 -31", None, P.WHITE, 4, 'opacity="0.9"')
    ring = path("M-22 24 Q1 36 24 24", None, P.INK, 9) + path("M-22 24 Q1 36 24 24", None, P.GREEN, 4)
    return ant + glass + shine + ring


def _hat_samurai(pose, f, sway):
    neck = path("M-30 -4 L-34 14 L-14 18 L-10 0 Z", P.RED_DARK) + path("M-31 4 L-12 8", None, P.GOLD, 2)
    dome = path("M-27 2 C-30 -26 -8 -36 4 -35 C18 -34 29 -22 28 -4 Z", P.INK, P.INK)
    dome += path("M-24 -2 C-26 -22 -8 -31 4 -31 C16 -30 25 -20 24 -6", None, S.shade(P.INK, 0.25), 3)
    brim = path("M-30 2 Q0 -8 33 -4 L31 2 Q0 -2 -30 8 Z", P.RED_DARK)
    crest = path("M6 -30 C-6 -36 -12 -42 -8 -48 C-2 -42 4 -38 12 -36 C18 -40 24 -44 24 -50 C32 -42 28 -32 16 -28 Z",
                 P.GOLD)
    gem = circle(10, -30, 4, P.RED, P.INK, 2)
    return neck + dome + brim + crest + gem


HATS = {"hair1": _hair1, "hair3": _hair3, "hair4": _hair4, "classic": _hat_classic, "santa": _hat_santa,
        "ninja": _hat_ninja, "alien": _hat_alien, "samurai": _hat_samurai}


def hat_layer(hat, pose, f):
    sk = skeleton(pose, f)
    sway = 4 if pose == "run" else 0
    return group([HATS[hat](pose, f, sway)], head_tr(sk))


# --- suits ----------------------------------------------------------------------

SUITS = {
    "santa": dict(coat=P.RED, sleeve=P.RED, trim=P.WHITE, legs=P.RED_DARK, boot=P.INK, boot_hi=P.GREY_DARK,
                  glove=None, belt=P.INK, buckle=P.GOLD),
    "ninja": dict(coat=P.NAVY, sleeve=P.NAVY, trim=S.shade(P.NAVY, 0.3), legs=S.shade(P.NAVY, -0.2),
                  boot=P.INK, boot_hi=P.GREY_DARK, glove=P.NAVY, belt=P.RED, buckle=None),
    "alien": dict(coat=P.SILVER, sleeve=P.SILVER, trim=P.GREEN, legs=P.SILVER, boot=P.GREEN, boot_hi=P.LIME,
                  glove=P.GREEN, belt=P.GREEN_DARK, buckle=P.CYAN),
    "samurai": dict(coat=P.RED_DARK, sleeve=P.NAVY, trim=P.GOLD, legs=P.NAVY, boot=P.BROWN, boot_hi=P.STONE,
                    glove=P.INK, belt=P.GOLD, buckle=None),
}


def _suit_arm(arm, s, far, name):
    sleeve = S.shade(s["sleeve"], -0.18) if far else s["sleeve"]
    sh, el, wr = arm["chain"]
    out = limb([sh, el, wr], sleeve, ARM_T + SUIT_PAD)
    # cuff a little before the hand
    cx, cy = el[0] + (wr[0] - el[0]) * 0.78, el[1] + (wr[1] - el[1]) * 0.78
    if name == "santa":
        out += circle(cx, cy, 6, P.WHITE)
    elif name == "ninja":
        out += S.line([el, (cx, cy)], S.shade(P.NAVY, 0.3), 3, 'stroke-dasharray="3 3"')
    elif name == "alien":
        out += circle(cx, cy, 5, P.GREEN)
    elif name == "samurai":
        # shoulder guard plate
        a = math.degrees(math.atan2(el[1] - sh[1], el[0] - sh[0]))
        plate = group([S.rect(-3, -9, 14, 18, S.shade(P.RED_DARK, -0.15) if far else P.RED_DARK, 3),
                       S.line([(0, -3), (10, -3)], P.GOLD, 1.6), S.line([(0, 3), (10, 3)], P.GOLD, 1.6)],
                      "translate(%s %s) rotate(%s)" % (num(sh[0]), num(sh[1]), num(a)))
        out += plate
    glove = s["glove"]
    if glove:
        out += circle(wr[0], wr[1], 6, S.shade(glove, -0.15) if far else glove)
    return out


def _suit_leg(leg, s, far):
    legs = S.shade(s["legs"], -0.18) if far else s["legs"]
    boot = S.shade(s["boot"], -0.1) if far else s["boot"]
    return limb(leg["chain"], legs, LEG_T + SUIT_PAD) + _shoe(leg, boot, s["boot_hi"], 1.5)


def suit_body_layer(name, pose, f):
    s = SUITS[name]
    sk = skeleton(pose, f)
    out = [_suit_arm(sk["far_arm"], s, True, name),
           _suit_leg(sk["far_leg"], s, True),
           _suit_leg(sk["near_leg"], s, False)]
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = sk["torso"]
    mx, my = (ax + bx + cx + dx) / 4, (ay + by + cy + dy) / 4
    if name == "samurai":
        # skirt plates hang over the hips
        for i, ox in enumerate((-12, -2, 8)):
            out.append(S.rect(mx + ox - 1, cy - 4, 12, 14, P.RED_DARK if i != 1 else S.shade(P.RED_DARK, -0.12), 2))
    out.append(path(torso_path(sk, 2.5), s["coat"]))
    bl = ((dx * 3 + ax) / 4, (dy * 3 + ay) / 4)
    br = ((cx * 3 + bx) / 4, (cy * 3 + by) / 4)
    if name == "santa":
        out.append(S.line([(mx + 4, ay + 2), (mx + 6, cy)], P.WHITE, 6))
        out.append(S.line([(dx - 1, dy - 1), (cx + 1, cy - 1)], P.WHITE, 6))
        out.append(S.line([bl, br], P.INK, 6))
        out.append(S.rect(mx, (bl[1] + br[1]) / 2 - 4, 9, 8, P.GOLD, 1.5, P.INK, 1.5))
    elif name == "ninja":
        out.append(path("M%s %s L%s %s L%s %s" % (num(ax + 3), num(ay + 1), num(mx + 4), num(my + 2), num(bx - 1), num(by + 1)),
                        None, s["trim"], 3))
        out.append(S.line([bl, br], P.RED, 6))
        out.append(S.line([(bl[0] + 4, bl[1] + 1), (bl[0] - 2, bl[1] + 9)], P.RED, 4))
    elif name == "alien":
        out.append(S.line([(mx - 10, my - 8), (mx + 10, my - 10)], P.GREEN, 3))
        out.append(S.line([bl, br], s["belt"], 5))
        out.append(circle(mx + 3, my - 1, 5, P.CYAN, P.INK, 2))
        out.append(circle(mx + 4.5, my - 2.5, 1.5, P.WHITE, None))
    elif name == "samurai":
        for t in (0.25, 0.5):
            y0 = ay + (dy - ay) * t
            out.append(S.line([(ax + 2, y0), (bx - 2, y0 + (by - ay))], P.GOLD, 1.8))
        out.append(S.line([bl, br], P.GOLD, 4))
    if pose in ("jump", "dead"):
        out.append(_suit_arm(sk["near_arm"], s, False, name))
    return "".join(out)


def suit_arm_layer(name, pose, f):
    sk = skeleton(pose, f)
    return _suit_arm(sk["near_arm"], SUITS[name], False, name)


# --- the sprite list -------------------------------------------------------------------

def _frames(fn, pose):
    return [fn(pose, f) for f in range(FRAMES[pose])]


def sprites():
    """Every hero layer sprite: dicts with name, number, frames (SVG bodies)."""
    out = []
    poses = ("idle", "run", "jump", "dead")
    for hero, t in HERO_LAYERS.items():
        hn = HERO_NAMES[hero]
        for pose in poses:
            w = POSE_WORD[pose]
            out.append(dict(name="spr%s%s" % (hn, w), number=t[pose], role="hero %d body, %s" % (hero, pose),
                            frames=_frames(lambda p, f, h=hero: body_layer(h, p, f), pose)))
            out.append(dict(name="spr%sHead%s" % (hn, w), number=t["head" + pose], role="hero %d head, %s" % (hero, pose),
                            frames=_frames(lambda p, f, h=hero: head_layer(h, p, f), pose)))
        for pose in ("idle", "run"):
            w = POSE_WORD[pose]
            out.append(dict(name="spr%sArm%s" % (hn, w), number=t["arm" + pose], role="hero %d arm, %s" % (hero, pose),
                            frames=_frames(lambda p, f, h=hero: arm_layer(h, p, f), pose)))
    for hat, nums in HAT_LAYERS.items():
        base = nums[4]
        for pose, n in zip(poses, nums[:4]):
            role = ("hero %s hair" % hat[-1]) if hat.startswith("hair") else ("%s hat" % hat)
            out.append(dict(name=base + POSE_WORD[pose], number=n, role="%s, %s" % (role, pose),
                            frames=_frames(lambda p, f, k=hat: hat_layer(k, p, f), pose)))
    for suit, nums in SUIT_LAYERS.items():
        base = nums[6]
        for pose, n in zip(poses, nums[:4]):
            out.append(dict(name=base + POSE_WORD[pose], number=n, role="%s suit body, %s" % (suit, pose),
                            frames=_frames(lambda p, f, k=suit: suit_body_layer(k, p, f), pose)))
        for pose, n in zip(("idle", "run"), nums[4:6]):
            out.append(dict(name=base + "Arm" + POSE_WORD[pose], number=n, role="%s suit arm, %s" % (suit, pose),
                            frames=_frames(lambda p, f, k=suit: suit_arm_layer(k, p, f), pose)))
    out.append(dict(name="sprEmpty", number=11, role="the empty layer (no suit, no hair)", frames=[""]))
    for s in out:
        # drawn at (x - 64, y - 128) by the hero, so the frame's own origin is its top left
        s.update(width=SIZE, height=SIZE, origin=[0, 0], mask="full",
                 user="player and every figure of the hero (layer)")
    # the hero's collision box: a sprite of its own (the hero's mask), since the
    # body sprite changes with the pose while the box must not
    out.append(dict(name="spr_player_mask", number=None, role="the hero's collision box (40 x 98)",
                    width=SIZE, height=SIZE, origin=[64, 128], mask=[44, 30, 83, 127],
                    user="player (mask)",
                    frames=[S.rect(44, 30, 40, 98, P.MAGENTA, 0, None, 0, 'opacity="0.35"')]))
    nums = sorted(s["number"] for s in out if s["number"] is not None)
    assert nums == list(range(1, 98)), "hero layers must be exactly 1..97"
    return out
