"""Ground tile sets and decoration tile sets of the level worlds: meadow (world 1), snow (world 2) and
desert (world 3). Every set is a strip of 64 x 64 tiles that rooms use as a Tiled tile set of the same
name (tile n = frame n).

Ground: 0 top, 1 fill, 2 top-left end, 3 top-right end (the desert adds 4, a cut sandstone block). The top
tile's cap and the fill's texture match across the left and right edges, so a row of them shows no seam;
an end cap rounds the cap off at its outer edge.

Decoration stands on the bottom of its tile (on ground placed in the row below); a tall piece is two
tiles, the top in tile n over the bottom in tile n + 1. It is drawn behind the level, so it is quieter than
anything the player deals with: colours moved toward SHINE, thinner outlines, no flat tops."""

import math
import random

import palette as P
import svg as S
from svg import circle, ellipse, rect, poly, path, line, num
from palette import SNOW, SNOW_SHADE, FROST, FROST_DARK, SAND, SAND_DARK, SANDSTONE, SANDSTONE_DARK
from ui import mix

T = 64

DECO_LINE = 3.0


def soft(c, f=0.3):
    """A decoration's colour: moved toward SHINE, so it sits back behind the level."""
    return mix(c, P.SHINE, f)


# --- ground ------------------------------------------------------------------------------------

class Edge:
    """The cap's lower edge from x = 0 to 64: a start height and path segments (absolute, "Q" or "C"
    with their points). y(0) = y(64), so neighbouring top tiles meet."""

    def __init__(self, y0, segs):
        self.y0 = y0
        self.segs = segs

    def d(self, dy=0, skip=0):
        """The path text after the first `skip` segments, moved up by dy (without the opening M)."""
        out = []
        for kind, pts in self.segs[skip:]:
            out.append(kind + " ".join("%s %s" % (num(x), num(y - dy)) for x, y in pts))
        return " ".join(out)

    def point(self, skip):
        """Where segment `skip` starts."""
        return (0, self.y0) if skip == 0 else self.segs[skip - 1][1][-1]


def soft_edge(nodes):
    """A smooth edge through (x, y) nodes with level tangents at each, so copies meet smoothly too."""
    segs = []
    for (x0, y0), (x1, y1) in zip(nodes, nodes[1:]):
        k = (x1 - x0) * 0.42
        segs.append(("C", [(x0 + k, y0), (x1 - k, y1), (x1, y1)]))
    return Edge(nodes[0][1], segs)


MEADOW_EDGE = Edge(22, [("Q", [(8, 28), (16, 22)]), ("Q", [(24, 28), (32, 22)]), ("Q", [(40, 28), (48, 22)]),
                        ("Q", [(56, 28), (64, 22)])])
SNOW_EDGE = soft_edge([(0, 25), (14, 32), (30, 26), (46, 33), (64, 25)])
SAND_EDGE = soft_edge([(0, 21), (18, 27), (38, 22), (52, 26), (64, 21)])

CORNER = 16   # radius of an end cap's rounded top corner
LIP = 36      # how far down an end cap's side the cap reaches


class Ground:
    """One world's ground: the cap (with an optional shade band along its lower edge, shade_h high)
    over the body that body(rnd, y0, margin) draws from y0 down (y0 None: the fill tile)."""

    def __init__(self, edge, cap, light, body, shade=None, shade_h=0, cap_detail=None):
        self.edge, self.cap, self.light, self.body = edge, cap, light, body
        self.shade, self.shade_h = shade, shade_h
        self.cap_detail = cap_detail or (lambda: "")

    def top(self, rnd):
        e = self.edge
        out = self.body(rnd, 0)
        layers = [(self.shade, 0), (self.cap, self.shade_h)] if self.shade else [(self.cap, 0)]
        for colour, dy in layers:
            out += path("M0 %s %s L64 0 L0 0 Z" % (num(e.y0 - dy), e.d(dy)), colour, None, 0)
        out += self.cap_detail()
        out += path("M0 %s %s" % (num(e.y0), e.d()), None, S.INK, 3)
        out += rect(0, 4, T, 4, self.light, 0, None, 0) + line([(0, 2), (64, 2)], S.INK, 4)
        return out

    def end(self, rnd, right):
        """The top tile rounded off at the left edge (mirrored for the right): the cap bends down the
        side to LIP, joining the edge at its second node, and the earth below meets the edge unoutlined,
        as the fill does."""
        e, j = self.edge, 1
        jx, jy = e.point(j)
        r = CORNER
        body = self.body(rnd, 20, margin=10)
        cap = ""
        layers = [(self.shade, 0), (self.cap, self.shade_h)] if self.shade else [(self.cap, 0)]
        for colour, dy in layers:
            cap += path("M2 %s Q%s %s %s %s %s L64 2 L%s 2 Q2 2 2 %s Z" % (
                num(LIP - dy), num(jx * 0.45), num(LIP - dy), num(jx), num(jy - dy), e.d(dy, j), num(2 + r), num(2 + r)),
                colour, None, 0)
        cap += self.cap_detail()
        cap += path("M2 %s Q%s %s %s %s %s" % (num(LIP), num(jx * 0.45), num(LIP), num(jx), num(jy), e.d(0, j)), None,
                    S.INK, 3)
        cap += path("M64 6 L%s 6 Q6 6 6 %s L6 %s" % (num(2 + r), num(2 + r), num(2 + r + 4)), None, self.light, 4)
        cap += path("M64 2 L%s 2 Q2 2 2 %s L2 %s" % (num(2 + r), num(2 + r), num(LIP)), None, S.INK, 4)
        if right:
            cap = '<g transform="matrix(-1 0 0 1 64 0)">%s</g>' % cap
        return body + cap

    def frames(self, seed, extra=()):
        rnd = random.Random(seed)
        top = self.top(rnd)
        fill = self.body(rnd, None)
        return [top, fill, self.end(rnd, False), self.end(rnd, True)] + [f(rnd) for f in extra]


def speckles(rnd, n, y_lo, colour, margin=6, rx=(2.5, 4.5), ry=(2, 3)):
    return "".join(ellipse(rnd.uniform(margin, 64 - margin), rnd.uniform(y_lo, 58), rnd.uniform(*rx), rnd.uniform(*ry),
                           colour, None) for _ in range(n))


def earth(rnd, y0, margin=6):
    """Meadow earth. y0 None is the fill tile."""
    if y0 is None:
        return rect(0, 0, T, T, P.DIRT, 0, None, 0) + speckles(rnd, 7, 6, P.DIRT_DARK)
    return rect(0, y0, T, T - y0, P.DIRT, 0, None, 0) + speckles(rnd, 5, 40, P.DIRT_DARK, margin)


def frozen(rnd, y0, margin=6):
    """Frozen earth: blue-grey with dark stones and a few glints of ice."""
    top = 0 if y0 is None else y0
    out = rect(0, top, T, T - top, FROST, 0, None, 0)
    out += speckles(rnd, 4 if y0 is None else 3, 8 if y0 is None else 42, FROST_DARK, margin)
    x, y = rnd.uniform(margin + 4, 60 - margin), rnd.uniform(14 if y0 is None else 44, 54)
    out += poly([(x, y - 4), (x + 2.5, y), (x, y + 4), (x - 2.5, y)], mix(FROST, P.GLASS, 0.6), None, 0)
    return out


def strata(y):
    """A sandstone layer line across the tile, level at both edges."""
    return path("M0 %s Q16 %s 32 %s T64 %s" % (num(y), num(y - 2.5), num(y), num(y)), None, SANDSTONE_DARK, 2.5)


def sandstone(rnd, y0, margin=6):
    top = 0 if y0 is None else y0
    out = rect(0, top, T, T - top, SANDSTONE, 0, None, 0)
    out += "".join(strata(y) for y in ((14, 34, 54) if y0 is None else (42, 56)))
    out += speckles(rnd, 3 if y0 is None else 2, 8 if y0 is None else 44, SANDSTONE_DARK, margin, (1.5, 2.5), (1.2, 2))
    return out


def sand_ripples():
    return line([(14, 13), (22, 11), (30, 13)], SAND_DARK, 2) + line([(38, 16), (46, 14), (52, 16)], SAND_DARK, 2)


def snow_sparkles():
    return circle(20, 13, 1.6, P.WHITE, None, 0) + circle(44, 16, 1.3, P.WHITE, None, 0)


def tomb_block(rnd):
    """Cut sandstone, two courses of blocks: walls, pillars and tomb insides (no sand on it)."""
    out = rect(0, 0, T, T, SANDSTONE, 0, None, 0)
    light = mix(SANDSTONE, P.SHINE, 0.35)
    for x0, x1, y in ((0, 32, 0), (32, 64, 0), (-16, 16, 32), (16, 48, 32), (48, 80, 32)):
        out += line([(max(x0, 0) + 5, y + 6), (min(x1, 64) - 7, y + 6)], light, 2.5)
    mortar = "M0 32 L64 32 M0 0 L64 0 M0 64 L64 64 M0 0 L0 32 M64 0 L64 32 M32 0 L32 32 M16 32 L16 64 M48 32 L48 64"
    return out + path(mortar, None, SANDSTONE_DARK, 3)


MEADOW = Ground(MEADOW_EDGE, P.GRASS, P.LIME, earth)
SNOWY = Ground(SNOW_EDGE, SNOW, P.WHITE, frozen, shade=SNOW_SHADE, shade_h=5, cap_detail=snow_sparkles)
SANDY = Ground(SAND_EDGE, SAND, mix(SAND, P.SHINE, 0.6), sandstone, shade=SAND_DARK, shade_h=4,
               cap_detail=sand_ripples)


def meadow_ground_frames():
    """Frames 0 and 1 are the meadow ground the first rooms were built with; the ends come after."""
    rnd = random.Random(7)
    pebbles = "".join(ellipse(rnd.uniform(6, 58), rnd.uniform(26, 58), rnd.uniform(2.5, 4.5), rnd.uniform(2, 3),
                              P.DIRT_DARK, None) for _ in range(6))
    dirt = rect(0, 0, T, T, P.DIRT, 0, None, 0) + pebbles
    wave = "M0 22 Q8 28 16 22 Q24 28 32 22 Q40 28 48 22 Q56 28 64 22 L64 0 L0 0 Z"
    grass = path(wave, P.GRASS, None, 0) + path("M0 22 Q8 28 16 22 Q24 28 32 22 Q40 28 48 22 Q56 28 64 22", None,
                                                S.INK, 3) + rect(0, 0, T, 8, P.LIME, 0, None, 0) + line([(0, 2), (64, 2)], S.INK, 4)
    fill = rect(0, 0, T, T, P.DIRT, 0, None, 0) + "".join(
        ellipse(rnd.uniform(6, 58), rnd.uniform(6, 58), rnd.uniform(2.5, 4.5), rnd.uniform(2, 3), P.DIRT_DARK, None)
        for _ in range(7))
    ends = random.Random(17)
    return [dirt + grass, fill, MEADOW.end(ends, False), MEADOW.end(ends, True)]


# --- decoration --------------------------------------------------------------------------------

def shape(d, fill, extras=""):
    """A decoration shape: flat fill, its shade and light inside, the thin outline over them."""
    return path(d, fill, None, 0) + extras + path(d, None, S.INK, DECO_LINE)


def blob(cx, cy, rx, ry, n=7, start=200, span=320):
    """A bumpy round outline (bush, crown, snow heap): n arcs bulging out from an ellipse, from angle
    `start` over `span` degrees clockwise; a span under 360 leaves the bottom open and flat."""
    pts = []
    for i in range(n + 1):
        a = math.radians(start + span * i / n)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    d = "M%s %s" % (num(pts[0][0]), num(pts[0][1]))
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        r = math.hypot(x1 - x0, y1 - y0) * 0.62
        d += " A%s %s 0 0 1 %s %s" % (num(r), num(r), num(x1), num(y1))
    return d + (" Z" if span >= 360 else "")


def shaded_blob(cx, cy, rx, ry, colour, dark, light, n=7, start=200, span=320, close_to=None):
    """A blob in its shade colour with the main colour over all but its lower right, and a light spot."""
    outer = blob(cx, cy, rx, ry, n, start, span) + (close_to or "")
    inner = blob(cx - 2, cy - 4, rx - 5, ry - 6, n, start, span) + (close_to or "")
    return (path(outer, dark, None, 0) + path(inner, colour, None, 0)
            + ellipse(cx - rx * 0.4, cy - ry * 0.45, rx * 0.22, ry * 0.14, light, None, 0, 'opacity="0.7"')
            + path(outer, None, S.INK, DECO_LINE))


def two_tall(art):
    """A 64 x 128 drawing as two tiles: the top half, then the bottom half."""
    return [art, '<g transform="translate(0 -64)">%s</g>' % art]


def flower(cx, cy, r, colour):
    d = ""
    for i in range(5):
        a0 = math.radians(-90 + i * 72 - 30)
        a1 = math.radians(-90 + i * 72 + 30)
        p0 = (cx + r * 0.35 * math.cos(a0), cy + r * 0.35 * math.sin(a0))
        c0 = (cx + r * 1.25 * math.cos(a0), cy + r * 1.25 * math.sin(a0))
        c1 = (cx + r * 1.25 * math.cos(a1), cy + r * 1.25 * math.sin(a1))
        p1 = (cx + r * 0.35 * math.cos(a1), cy + r * 0.35 * math.sin(a1))
        d += ("M" if i == 0 else "L") + "%s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (*p0, *c0, *c1, *p1))
    return path(d + " Z", colour, S.INK, 2) + circle(cx, cy, r * 0.32, soft(P.GOLD), None, 0)


def blades(specs, colours):
    """Pointed leaves from the ground: (base x, width, tip x, tip y) each."""
    out = ""
    for i, (x, w, tx, ty) in enumerate(specs):
        d = "M%s 64 Q%s %s %s %s Q%s %s %s 64 Z" % (num(x - w / 2), num(x - w / 2), num((64 + ty) / 2), num(tx), num(ty),
                                                  num(x + w / 2), num((64 + ty) / 2 + 6), num(x + w / 2))
        out += path(d, colours[i % len(colours)], S.INK, 2.5)
    return out


def rock(d, shade_d, colour, dark, light, spot):
    return shape(d, colour, path(shade_d, dark, None, 0) + ellipse(*spot, light, None, 0))


# meadow

LEAF = soft(P.GREEN)
LEAF_DARK = soft(P.GREEN_DARK)
LEAF_LIGHT = soft(P.LIME)
WOOD = soft(P.BROWN)
WOOD_DARK = soft(P.BROWN_DARK)
PEBBLE = soft(P.STONE)
PEBBLE_DARK = soft(P.STONE_DARK)
PEBBLE_LIGHT = soft(P.STONE, 0.6)


def meadow_deco_frames():
    bush = shaded_blob(32, 58, 27, 24, LEAF, LEAF_DARK, LEAF_LIGHT, n=6, start=170, span=200, close_to=" L59 64 L5 64 Z")
    flowers = (blades([(22, 7, 16, 38), (34, 6, 36, 34), (44, 7, 50, 40)], [LEAF, LEAF_DARK])
               + line([(26, 64), (20, 32)], LEAF_DARK, 2.5) + line([(38, 64), (42, 26)], LEAF_DARK, 2.5)
               + flower(20, 30, 8, soft(P.PINK)) + flower(42, 24, 8, soft(P.WHITE, 0.1)) + flower(31, 40, 6, soft(P.YELLOW)))
    stone = rock("M8 64 Q6 48 20 43 Q30 36 44 40 Q58 44 58 64 Z", "M58 64 Q58 52 50 48 Q50 58 40 64 Z", PEBBLE,
                 PEBBLE_DARK, PEBBLE_LIGHT, (24, 49, 5, 3))
    grass = blades([(12, 8, 6, 30), (22, 8, 20, 18), (31, 9, 34, 10), (40, 8, 46, 22), (50, 8, 58, 34)],
                   [LEAF, LEAF_LIGHT, LEAF_DARK])
    rail = ""
    for y in (30, 46):
        rail += rect(0, y, T, 6, WOOD, 0, None, 0) + line([(0, y), (64, y)], S.INK, 2.5) + line([(0, y + 6), (64, y + 6)],
                                                                                                S.INK, 2.5)
    posts = ""
    for x in (16, 48):
        d = "M%s 64 L%s 24 L%s 17 L%s 24 L%s 64" % (num(x - 6), num(x - 6), num(x), num(x + 6), num(x + 6))
        posts += shape(d, WOOD, rect(x + 2, 24, 3, 40, WOOD_DARK, 0, None, 0))
    fence = rail + posts
    trunk = shape("M26 128 Q28 110 28 80 L36 80 Q36 110 40 128", WOOD, rect(33, 82, 4, 46, WOOD_DARK, 0, None, 0))
    crown = shaded_blob(32, 48, 27, 32, LEAF, LEAF_DARK, LEAF_LIGHT, n=9, start=0, span=360)
    tree = trunk + crown
    return [bush, flowers, stone, grass, fence] + two_tall(tree)


# snow

PINE = soft(P.GREEN_DARK, 0.25)
PINE_DARK = soft(mix(P.GREEN_DARK, S.INK, 0.3), 0.25)
ROCK = soft(P.GREY)
ROCK_DARK = soft(P.GREY_DARK)
ICE = soft(P.GLASS, 0.2)
ICE_DARK = soft(P.CYAN, 0.2)


def crystal(x, h, w, tilt, colour, dark):
    """A six-sided ice prism standing on the ground, its right face in shade, leaning by `tilt` degrees."""
    pts = [(x - w, 64), (x - w, 64 - h + w), (x, 64 - h), (x + w, 64 - h + w), (x + w, 64)]
    face = [(x, 64 - h), (x + w, 64 - h + w), (x + w, 64), (x, 64)]
    body = (poly(pts, colour, None, 0) + poly(face, dark, None, 0)
            + line([(x - w * 0.5, 60), (x - w * 0.5, 64 - h + w + 4)], P.WHITE, 2, 'opacity="0.8"')
            + poly(pts, None, S.INK, DECO_LINE))
    return '<g transform="rotate(%s %s 64)">%s</g>' % (num(tilt), num(x), body)


def snow_cap(d):
    """Snow lying on top of something, outlined like the thing under it."""
    return path(d, SNOW, S.INK, DECO_LINE)


def snow_deco_frames():
    bush = (shaded_blob(32, 60, 26, 24, PINE, PINE_DARK, soft(P.GREEN), n=6, start=170, span=200,
                        close_to=" L58 64 L6 64 Z")
            + snow_cap("M12 44 Q14 32 26 34 Q32 28 40 33 Q52 32 53 44 Q46 40 40 44 Q32 39 24 44 Q18 40 12 44 Z"))
    ice = crystal(22, 30, 6, -14, ICE, ICE_DARK) + crystal(42, 28, 6, 16, ICE, ICE_DARK) + crystal(32, 44, 8, 0, ICE,
                                                                                                ICE_DARK)
    stone = (rock("M7 64 Q5 46 20 42 Q30 34 44 38 Q59 42 58 64 Z", "M58 64 Q58 52 50 48 Q50 58 40 64 Z", ROCK, ROCK_DARK,
                  soft(P.SILVER), (22, 52, 4, 2.5))
             + snow_cap("M10 48 Q10 40 20 40 Q30 32 44 36 Q56 40 56 50 Q50 46 44 49 Q36 44 28 48 Q20 45 10 48 Z"))
    drift = shape("M2 64 Q6 50 22 48 Q36 40 50 48 Q62 52 62 64 Z", SNOW,
                  path("M62 64 Q60 56 50 54 Q44 62 30 64 Z", SNOW_SHADE, None, 0)
                  + ellipse(24, 52, 6, 2, P.WHITE, None, 0))

    def tier(top, bottom, half):
        """One layer of the pine: green with snow on its upper part."""
        y_mid = top + (bottom - top) * 0.55
        w_mid = half * 0.55
        green = "M32 %s L%s %s Q%s %s 32 %s Q%s %s %s %s Z" % (
            num(top), num(32 + half), num(bottom), num(32 + half * 0.5), num(bottom - 7), num(bottom - 2),
            num(32 - half * 0.5), num(bottom - 7), num(32 - half), num(bottom))
        cap = "M32 %s L%s %s Q%s %s 32 %s Q%s %s %s %s Z" % (
            num(top), num(32 + w_mid), num(y_mid), num(32 + w_mid * 0.4), num(y_mid - 5), num(y_mid - 2),
            num(32 - w_mid * 0.4), num(y_mid - 5), num(32 - w_mid), num(y_mid))
        return shape(green, PINE, path("M32 %s L%s %s Q%s %s 32 %s Z" % (
            num(top + 4), num(32 + half - 3), num(bottom - 2), num(32 + half * 0.5), num(bottom - 8), num(bottom - 4)),
            PINE_DARK, None, 0)) + snow_cap(cap)

    trunk = shape("M28 128 L28 104 L36 104 L36 128", WOOD, rect(33, 104, 3, 24, WOOD_DARK, 0, None, 0))
    pine = trunk + tier(64, 110, 28) + tier(36, 84, 23) + tier(8, 56, 17)
    return [bush, ice, stone, drift] + two_tall(pine)


# desert

CACTUS = soft(mix(P.GREEN, P.GREEN_DARK, 0.35), 0.4)
CACTUS_DARK = soft(P.GREEN_DARK, 0.4)
DRY = soft(P.BROWN, 0.35)
STONE_SOFT = soft(SANDSTONE)
STONE_SOFT_DARK = soft(SANDSTONE_DARK)
STONE_SOFT_LIGHT = soft(SANDSTONE, 0.6)
PALM = soft(P.GREEN, 0.25)


def desert_deco_frames():
    arms = [[(32, 128), (32, 24)], [(32, 88), (14, 88), (14, 58)], [(32, 74), (50, 74), (50, 46)]]
    cactus = "".join(line(a, S.INK, 16 + 2 * DECO_LINE) for a in arms[1:]) + line(arms[0], S.INK, 20 + 2 * DECO_LINE)
    cactus += "".join(line(a, CACTUS, 16) for a in arms[1:]) + line(arms[0], CACTUS, 20)
    cactus += line([(36, 128), (36, 28)], CACTUS_DARK, 3) + line([(53, 72), (53, 50)], CACTUS_DARK, 2.5)
    cactus += line([(26, 120), (26, 32)], soft(P.LIME), 2.5, 'opacity="0.8"') + line([(10, 84), (10, 60)], soft(P.LIME), 2)
    twigs = [[(32, 64), (30, 48), (20, 34)], [(30, 48), (36, 32)], [(32, 64), (42, 46), (52, 38)], [(42, 46), (46, 30)],
             [(32, 64), (16, 50), (10, 42)], [(20, 34), (14, 30)]]
    bush = "".join(line(t, S.INK, 7) for t in twigs) + "".join(line(t, DRY, 3) for t in twigs)
    bush += "".join(ellipse(x, y, 3, 2, soft(P.GOLD_DARK, 0.35), S.INK, 1.5) for x, y in ((14, 30), (36, 32), (52, 38),
                                                                                          (46, 30), (10, 42)))
    pile = (rock("M4 64 Q3 50 14 48 Q26 46 30 56 Q32 64 30 64 Z", "M30 64 Q30 56 24 54 Q24 62 18 64 Z", STONE_SOFT,
                 STONE_SOFT_DARK, STONE_SOFT_LIGHT, (12, 53, 3, 2))
            + rock("M28 64 Q26 48 40 46 Q58 46 60 64 Z", "M60 64 Q58 54 52 52 Q52 60 44 64 Z", STONE_SOFT,
                   STONE_SOFT_DARK, STONE_SOFT_LIGHT, (38, 52, 4, 2))
            + rock("M16 48 Q14 36 28 34 Q40 34 42 46 Q30 44 16 48 Z", "M42 46 Q40 40 36 38 Q36 44 30 45 Z", STONE_SOFT,
                   STONE_SOFT_DARK, STONE_SOFT_LIGHT, (24, 39, 3, 2)))
    plinth = shape("M10 64 L10 56 L54 56 L54 64", STONE_SOFT, rect(10, 60, 44, 4, STONE_SOFT_DARK, 0, None, 0))
    column = plinth + shape("M17 56 L17 24 L23 18 L28 25 L35 14 L40 22 L47 17 L47 56 Z", STONE_SOFT,
                   rect(39, 22, 8, 34, STONE_SOFT_DARK, 0, None, 0) + line([(26, 30), (26, 52)], STONE_SOFT_DARK, 2)
                   + line([(33, 26), (33, 52)], STONE_SOFT_DARK, 2) + line([(20, 28), (20, 52)], STONE_SOFT_LIGHT, 2))

    # palm: a leaning trunk of rings, a crown of drooping fronds, two nuts
    trunk = shape("M24 128 Q26 90 34 44 L40 46 Q36 90 38 128", soft(P.DIRT), "")
    rings = "".join(line([(x0, y), (x0 + 10, y + 2)], soft(P.DIRT_DARK), 2) for x0, y in
                    ((25, 116), (26, 102), (27, 88), (29, 74), (31, 60)))
    fronds = ""
    for tip, ctrl in (((5, 60), (8, 24)), ((59, 62), (58, 24)), ((8, 30), (20, 10)), ((58, 30), (48, 8)),
                      ((42, 6), (26, 12))):
        back = (ctrl[0] + (36 - ctrl[0]) * 0.2, ctrl[1] + 16)
        d = "M36 42 Q%s %s %s %s Q%s %s 36 42 Z" % (num(ctrl[0]), num(ctrl[1]), num(tip[0]), num(tip[1]), num(back[0]),
                                                   num(back[1]))
        fronds += path(d, PALM, S.INK, 2.5)
    nuts = circle(32, 47, 4.5, soft(P.BROWN_DARK), S.INK, 2) + circle(41, 48, 4.5, soft(P.BROWN_DARK), S.INK, 2)
    palm = trunk + rings + nuts + fronds
    return two_tall(cactus) + [bush, pile, column] + two_tall(palm)


def sprites(spr):
    """The world sets, as level.spr records."""
    ground = "0 top, 1 fill, 2 top-left end, 3 top-right end"
    return [
        spr("spr_solid_snow", T, T, SNOWY.frames(23), role="snow ground: " + ground, user="tile layers (world 2)"),
        spr("spr_solid_sand", T, T, SANDY.frames(31, (tomb_block,)), role="desert ground: " + ground + ", 4 sandstone block",
            user="tile layers (world 3)"),
        spr("spr_deco_meadow", T, T, meadow_deco_frames(),
            role="meadow decoration: 0 bush, 1 flowers, 2 rock, 3 tall grass, 4 fence, 5 tree top, 6 tree trunk",
            user="tile layers (world 1)"),
        spr("spr_deco_snow", T, T, snow_deco_frames(),
            role="snow decoration: 0 snowy bush, 1 ice crystals, 2 snowy rock, 3 snow drift, 4 pine top, 5 pine trunk",
            user="tile layers (world 2)"),
        spr("spr_deco_desert", T, T, desert_deco_frames(),
            role="desert decoration: 0 cactus top, 1 cactus foot, 2 dry bush, 3 rock pile, 4 broken column, 5 palm top, "
                 "6 palm trunk", user="tile layers (world 3)"),
    ]
