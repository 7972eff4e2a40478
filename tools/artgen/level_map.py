"""Level select art: the level tile (open with a little flag hill, locked behind a
padlock), the star badge under an open tile, the trail dots and region flags that
the map draws between the tiles, the title panel, and the backdrop tiles of the
fixed landscape behind the map (hills, meadow, clouds).

The game writes the tile's number on the tile's plate (white over a dark grey
copy 4 px lower, centred 4 px right of the origin and 40 px above it) and the
title on the panel's flat band, so both stay plain where the text goes."""

import palette as P
import svg as S
from svg import circle, ellipse, rect, poly, path, line, num
from ui import mix

TILE = 132                   # the tile, origin at its centre
TILE_R = 24
TILE_LINE = 6.0
PLATE = (24, 9, 88, 40)      # x, y, w, h: where the number goes (centre 68, 29)
BADGE_W, BADGE_H = 132, 52   # star badge, origin at its centre
DOT = 20                     # trail dot, origin at its centre
FLAG_W, FLAG_H = 56, 100     # region flag, origin at the foot of its pole
HEADER_W, HEADER_H = 560, 112  # title panel, origin top left; the title stands at y 34
BACK = 80                    # backdrop tiles

# The trail's and flags' colour by region: the tutorials, then worlds 1-6.
REGIONS = (P.WHITE, P.LIME, P.YELLOW, P.TEAL, P.PINK, P.PURPLE, P.RED)


def spr(name, w, h, frames, origin, role, user, mask="full"):
    return dict(name=name, number=None, width=w, height=h, frames=frames, origin=origin, mask=mask,
                role=role, user=user)


def darker(c, f=0.3):
    return mix(c, S.INK, f)


def lighter(c, f=0.35):
    return mix(c, P.SHINE, f)


# --- the tile -------------------------------------------------------------------------------

def tile_body(fill, plate):
    m = TILE_LINE / 2 + 2
    w = TILE - 2 * m
    out = rect(m, m, w, w, darker(fill), TILE_R, None, 0)                # shade below and right
    out += rect(m, m, w - 6, w - 9, fill, TILE_R - 2, None, 0)
    out += path("M%s %s V%s Q%s %s %s %s H%s" % (num(m + 8), num(m + 48), num(m + 24), num(m + 8), num(m + 8),
                                              num(m + 24), num(m + 8), num(m + 40)), None, lighter(fill, 0.6), 4)
    px, py, pw, ph = PLATE
    out += rect(px, py + 3, pw, ph, darker(plate, 0.35), 14, None, 0)    # the plate sunk into the body
    out += rect(px, py, pw, ph, plate, 14, S.INK, TILE_LINE / 2)
    out += rect(m, m, w, w, None, TILE_R, S.INK, TILE_LINE)
    return out


def flag_hill():
    """An open level: a round green hill with a red flag on it."""
    out = ('<clipPath id="tile_clip"><rect x="7" y="50" width="118" height="72" rx="20"/></clipPath>'
           + ellipse(66, 122, 52, 34, P.GREEN_DARK, None, 0, 'clip-path="url(#tile_clip)"')
           + ellipse(64, 120, 50, 32, P.GREEN, None, 0, 'clip-path="url(#tile_clip)"')
           + path("M26 106 Q44 92 62 92", None, P.LIME, 4)
           + path("M16 122 Q66 78 116 122", None, S.INK, 3, 'clip-path="url(#tile_clip)"'))
    out += line([(70, 96), (70, 56)], S.INK, 7) + line([(70, 96), (70, 56)], P.BROWN, 3)
    out += poly([(72, 57), (100, 64), (72, 73)], P.RED, S.INK, 3)
    out += poly([(74, 60), (86, 63), (74, 66)], lighter(P.RED, 0.4), None, 0)
    out += circle(70, 55, 4, P.GOLD, S.INK, 2)
    return out


def padlock():
    """A locked level: a gold padlock over the empty plate."""
    cx, top = 66, 38
    out = path("M%s %s V%s A%s %s 0 0 1 %s %s V%s" % (num(cx - 17), num(top + 34), num(top + 18), 17, 17,
                                                    num(cx + 17), num(top + 18), num(top + 34)),
               None, S.INK, 13)
    out += path("M%s %s V%s A%s %s 0 0 1 %s %s V%s" % (num(cx - 17), num(top + 34), num(top + 18), 17, 17,
                                                    num(cx + 17), num(top + 18), num(top + 34)),
                None, P.STEEL, 6)
    out += path("M%s %s V%s A%s %s 0 0 1 %s %s" % (num(cx - 18.5), num(top + 28), num(top + 18), 18.5, 18.5,
                                                  num(cx - 6), num(top + 3)), None, P.SILVER, 2)
    bx, by, bw, bh = cx - 30, top + 32, 60, 48
    out += rect(bx, by, bw, bh, P.GOLD_DARK, 10, None, 0)
    out += rect(bx, by, bw, bh - 7, P.GOLD, 10, None, 0)
    out += rect(bx + 7, by + 5, 18, 5, lighter(P.GOLD, 0.6), 2.5, None, 0)
    out += rect(bx, by, bw, bh, None, 10, S.INK, 4)
    out += circle(cx, by + 19, 6, S.INK, None)
    out += poly([(cx - 4, by + 21), (cx + 4, by + 21), (cx + 6, by + 36), (cx - 6, by + 36)], S.INK, S.INK, 2)
    return out


def tile_frames():
    open_tile = tile_body(mix(P.ORANGE, P.YELLOW, 0.45), P.BLUE) + flag_hill()
    locked = tile_body(P.GREY, P.GREY_DARK) + padlock()
    return [open_tile, locked]


# --- the badge ------------------------------------------------------------------------------

def badge_frames():
    frames = []
    for earned in range(4):
        m = 5
        w, h = BADGE_W - 2 * m, BADGE_H - 2 * m
        out = rect(m, m, w, h, darker(P.BROWN, 0.2), h / 2, None, 0)
        out += rect(m, m, w, h - 5, P.BROWN, h / 2, None, 0)
        out += rect(m + 14, m + 5, 30, 4, lighter(P.BROWN, 0.5), 2, None, 0)
        out += rect(m, m, w, h, None, h / 2, S.INK, 4)
        for k, (cx, cy, r) in enumerate(((34, 27, 14), (66, 24, 17), (98, 27, 14))):
            pts = S.star_points(cx, cy, r, r * 0.5)
            if k < earned:
                out += poly(pts, P.GOLD_DARK, S.INK, 3)
                out += poly(S.star_points(cx - 0.5, cy - 1.5, r - 2.5, (r - 2.5) * 0.5), P.YELLOW, None, 0)
                out += circle(cx - r * 0.3, cy - r * 0.3, r * 0.16, P.SHINE, None)
            else:
                out += poly(pts, darker(P.BROWN, 0.45), S.INK, 2.5)
        frames.append(out)
    return frames


# --- the map --------------------------------------------------------------------------------

def dot_frames():
    c = DOT / 2
    return [circle(c, c + 1, 6.5, darker(colour, 0.25), S.INK, 3) + circle(c - 1, c - 0.5, 4.5, colour, None)
            + circle(c - 2, c - 2, 1.6, P.SHINE, None) for colour in REGIONS]


def flag_frames():
    frames = []
    for colour in REGIONS:
        out = ellipse(28, 92, 20, 6, S.INK, None, 0, 'opacity="0.25"')
        out += ellipse(28, 90, 16, 6, P.GREEN, S.INK, 3)
        out += line([(20, 88), (20, 12)], S.INK, 8) + line([(20, 88), (20, 12)], P.BROWN, 4)
        out += poly([(22, 14), (50, 24), (22, 38)], colour, S.INK, 3)
        out += poly([(25, 18), (36, 22), (25, 26)], lighter(colour, 0.5), None, 0)
        out += circle(20, 10, 5, P.GOLD, S.INK, 2.5)
        frames.append(out)
    return frames


def header_panel():
    m = 5
    w, h = HEADER_W - 2 * m, HEADER_H - 2 * m
    board = mix(P.YELLOW, P.SHINE, 0.35)
    out = rect(m, m, w, h, darker(P.ORANGE, 0.15), 30, None, 0)
    out += rect(m, m, w - 5, h - 8, P.ORANGE, 30, None, 0)
    out += rect(m + 16, m + 14, w - 32, h - 34, darker(P.ORANGE, 0.2), 18, None, 0)
    out += rect(m + 16, m + 12, w - 32, h - 34, board, 18, S.INK, 3)   # flat band: the title goes here
    out += path("M%s %s H%s" % (num(m + 30), num(m + 6), num(m + 140)), None, lighter(P.ORANGE, 0.6), 3.5)
    for bx in (m + 8, HEADER_W - m - 8):                                 # rivets
        out += circle(bx, HEADER_H / 2 - 2, 4, P.GOLD, S.INK, 2)
    out += rect(m, m, w, h, None, 30, S.INK, 6)
    return out


# --- the backdrop (80 px tiles, origin top left) -------------------------------------------

FAR_HILL = mix(P.GREEN, P.SKY, 0.45)
MEADOW = P.GRASS


def hill_crest(left):
    """Half of a round far hill; two halves side by side make one hill."""
    cx = BACK if left else 0
    out = circle(cx, 150, 107, FAR_HILL, S.INK, 3)    # as wide as the two tiles where it meets the fill below
    if left:
        out += path("M%s 66 Q%s 52 %s 50" % (num(cx - 60), num(cx - 44), num(cx - 22)), None, lighter(FAR_HILL, 0.4), 4)
    return out


def hill_fill():
    return rect(0, 0, BACK, BACK, FAR_HILL, 0, None, 0)


def meadow_top():
    out = path("M0 16 Q20 6 40 16 T80 16 V80 H0 Z", MEADOW, None, 0)
    out += path("M0 17 Q20 7 40 17 T80 17 V25 Q60 33 40 25 T0 25 Z", P.LIME, None, 0)
    out += path("M0 16 Q20 6 40 16 T80 16", None, S.INK, 3)
    for x, y in ((14, 44), (52, 58), (30, 70)):
        out += path("M%s %s l4 -8 l4 8" % (num(x), num(y)), None, darker(MEADOW, 0.25), 2.5)
    return out


def meadow_fill():
    out = rect(0, 0, BACK, BACK, MEADOW, 0, None, 0)
    for x, y in ((22, 30), (60, 62)):
        out += path("M%s %s l4 -8 l4 8" % (num(x), num(y)), None, darker(MEADOW, 0.25), 2.5)
    return out


def cloud(left):
    """Half of a two-tile cloud."""
    shift = 0 if left else -BACK
    parts = [(58, 52, 26), (92, 40, 32), (128, 54, 24), (40, 62, 16), (144, 64, 14)]
    ink = "".join(circle(x + shift, y, r + 3, S.INK, None) for x, y, r in parts)
    fill = "".join(circle(x + shift, y, r, P.WHITE, None) for x, y, r in parts)
    base = rect(40 + shift, 56, 104, 22, P.WHITE, 11, None, 0)
    ink_base = rect(37 + shift, 53, 110, 28, S.INK, 14, None, 0)
    shade = rect(44 + shift, 68, 96, 8, mix(P.WHITE, P.SKY, 0.3), 4, None, 0)
    return ink + ink_base + fill + base + shade


def backdrop_frames():
    """Each clipped to its own tile: the strip is drawn in one piece, so a stroke over a frame's
    edge would leave a speck on its neighbour."""
    frames = [hill_crest(True), hill_crest(False), hill_fill(), meadow_top(), meadow_fill(), cloud(True), cloud(False)]
    return ['<clipPath id="backdrop%d"><rect width="%d" height="%d"/></clipPath><g clip-path="url(#backdrop%d)">%s</g>'
            % (i, BACK, BACK, i, f) for i, f in enumerate(frames)]


def sprites():
    c = [TILE // 2, TILE // 2]
    return [
        spr("spr_level_tile", TILE, TILE, tile_frames(), c,
            role="level-select tile: 0 open (the game writes the number on the plate, centred at (70, 26)), "
                 "1 locked", user="Level"),
        spr("spr_level_stars", BADGE_W, BADGE_H, badge_frames(), [BADGE_W // 2, BADGE_H // 2],
            role="star badge under an open tile: 0-3 stars", user="Stars"),
        spr("spr_levels_base", HEADER_W, HEADER_H, [header_panel()], [0, 0],
            role="level select title panel; the title is centred, its top at y 34", user="LevelsBase"),
        spr("spr_level_map_trail", DOT, DOT, dot_frames(), [DOT // 2, DOT // 2],
            role="trail dot between tiles: 0 tutorials, 1-6 worlds", user="ScrollRight"),
        spr("spr_level_map_flag", FLAG_W, FLAG_H, flag_frames(), [28, 92],
            role="region flag beside a region's first tile: 0 tutorials, 1-6 worlds", user="ScrollRight"),
        spr("spr_level_map_backdrop", BACK, BACK, backdrop_frames(), [0, 0],
            role="level select backdrop tiles: 0-1 far hill crest, 2 hill, 3 meadow top, 4 meadow, 5-6 cloud",
            user="level_select"),
    ]
