"""Shop and exchange art, and the two rooms laid out to fit it.

The shop (rm_shop, 1200 x 720) keeps its hero side on the left: four portraits in a row at the
top, the hero preview standing on the backdrop's ground, the exit and page buttons at the
bottom. The right half holds the list board: the tab bar on its top band, the list window
(y 130 to 560) where the rows scroll, and the counters on its bottom band. The board is a tile
layer cut from one drawing; its top and bottom bands are cut a second time into a layer drawn
over the rows, so rows that scroll out of the window slide under the frame. Six backdrops
(meadow, snow, desert, jungle, cave, castle) are tile layers cut the same way from drawings in
room coordinates: only the cells that differ become tiles, so skies, walls and ground runs
repeat a handful of 40 px tiles.

The game draws every text itself, so the parts under texts stay plain: the tab captions (light
grey at (757, 80) and (1005, 80)), the page toggle's caption (dark brown, 40 px left of its
origin), the row labels (dark brown on the Buy buttons), the prices (white, left of the Buy
buttons), the skill labels (dark brown on the board) and the counters' numbers (white on
their plaques).

    python3 tools/artgen/shop.py --rooms          write assets/rooms/rm_shop.tmj and rm_iap.tmj
    python3 tools/artgen/shop.py --rooms --check  exit 1 when they differ from what it writes
    python3 tools/artgen/shop.py --preview DIR    render each backdrop and the board as PNGs
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import palette as P  # noqa: E402
import svg as S  # noqa: E402
import hero  # noqa: E402
from svg import circle, ellipse, rect, poly, path, num  # noqa: E402
from ui import mix  # noqa: E402
from overlays import (BUTTON_LINE, ICON_LINE, button_body, disc_body, outlined, poly_shape, tube,  # noqa: E402
                      path_shape, heart_d, darker, lighter, highlight_arc, gold_star, half_star, star_slot,
                      arc_d, spr)

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# --- layout of rm_shop (the rooms below place the instances; the art fits these) -----------------

ROOM_W, ROOM_H = 1200, 720
TABS_Y = 35                         # ShopButton's place; its sprite shows at x 630..1130
TABS_X0, TABS_W, TABS_H = 630, 500, 90
LIST_TOP, LIST_BOTTOM = 130, 560    # the list window; the rows' pointer band is 130..540
ROW_Y = 230                         # rows 0 and 1 show at rest at 230 and 430
BUY_X = 1046
ICON_X = 700                        # centre of the row icons
SKILL_YS = (230, 370, 510)
SKILL_LABEL_X, SKILL_BUY_X = 676, 1030
COIN_PLAQUE = (705, 603)            # where the coin counter's plaque shows (its top left)
MORE_XY = (1010, 638)
PORTRAIT = 120
PORTRAIT_XS = (108, 236, 364, 492)  # portrait centres
PORTRAIT_Y = 88
HERO_X, HERO_FEET = 300, 530        # the preview's figure stands here
EXIT_XY = (76, 640)
CHANGE_XY = (362, 640)

BOARD = (600, -30, 1160, 750)       # the board's outer edge, past the room's top and bottom so no row
                                    # shows above or below it
WINDOW = (614, LIST_TOP, 1146, LIST_BOTTOM)
COVER_TOP, COVER_BOTTOM = 134, 557  # the bands over the rows: above and below these

# --- colours ---------------------------------------------------------------------------------

WOOD = mix(P.BROWN, P.ORANGE, 0.35)
WOOD_DARK = darker(WOOD, 0.3)
FIELD = mix(P.SKY, P.BLUE, 0.35)
PLAQUE = mix(P.NAVY, P.BLUE_DARK, 0.3)
TAB_UP = mix(P.BLUE, P.SKY, 0.15)
TAB_DOWN = mix(P.BLUE_DARK, P.NAVY, 0.45)


# --- small parts -------------------------------------------------------------------------------

def rounded_top(x0, y0, x1, y1, r):
    """A shape with round top corners and a square bottom."""
    return "M%s %s V%s Q%s %s %s %s H%s Q%s %s %s %s V%s Z" % (
        num(x0), num(y1), num(y0 + r), num(x0), num(y0), num(x0 + r), num(y0), num(x1 - r), num(x1), num(y0),
        num(x1), num(y0 + r), num(y1))


def coin(cx, cy, r, squash=1.0, lw=ICON_LINE):
    """A gold coin seen turned by `squash` (1 face on, near 0 edge on)."""
    if squash < 0.2:
        w = max(3.0, r * 0.28)
        return rect(cx - w / 2, cy - r, w, 2 * r, P.GOLD_DARK, w / 2, S.INK, lw)
    body = (circle(0, 0, r, P.GOLD_DARK, S.INK, lw) + circle(-r * 0.08, -r * 0.1, r * 0.86, P.GOLD, None) +
            circle(0, 0, r * 0.6, None, P.GOLD_DARK, lw * 0.75) +
            rect(-r * 0.11, -r * 0.36, r * 0.22, r * 0.72, P.GOLD_DARK, r * 0.1, None, 0) +
            highlight_arc(0, 0, r * 0.76, 200, 250, P.SHINE, lw * 0.8))
    return S.group([body], "translate(%s %s) scale(%s 1)" % (num(cx), num(cy), num(squash)))


def star_icon(frame, cx, cy, k):
    """sprShopStar's frame (0 slot, 1 half, 2 full), centred on (cx, cy) at size k."""
    c = 45
    return S.group([star_frames()[frame]], "translate(%s %s) scale(%s)" % (num(cx - c * k), num(cy - c * k), num(k)))


def up_arrow(cx, cy, s, fill):
    pts = [(cx, cy - 24 * s), (cx + 22 * s, cy - 2 * s), (cx + 9 * s, cy - 2 * s), (cx + 9 * s, cy + 22 * s),
           (cx - 9 * s, cy + 22 * s), (cx - 9 * s, cy - 2 * s), (cx - 22 * s, cy - 2 * s)]
    return outlined([poly_shape(pts, fill, 3)], ICON_LINE)


def plus_sign(cx, cy, arm, width, fill, lw=ICON_LINE):
    return outlined([tube([(cx - arm, cy), (cx + arm, cy)], fill, width),
                     tube([(cx, cy - arm), (cx, cy + arm)], fill, width)], lw)


def star_frames():
    """sprShopStar's frames (overlays): 0 slot, 1 half, 2 full."""
    return [star_slot(), half_star(), gold_star()]


# --- tab bar, page toggle ---------------------------------------------------------------------------

def tab(x0, x1, top, fill):
    y1 = TABS_H - 3
    out = path(rounded_top(x0, top, x1, y1, 22), darker(fill, 0.25), None, 0)
    out += path(rounded_top(x0, top, x1 - 5, y1 - 9, 20), fill, None, 0)
    out += rect(x0 + 20, top + 8, 70, 7, lighter(fill, 0.5), 3.5, None, 0)
    out += rect(x0 + 98, top + 8, 7, 7, lighter(fill, 0.5), 3.5, None, 0)
    out += path(rounded_top(x0, top, x1, y1, 22), None, S.INK, BUTTON_LINE)
    return out


def tab_bar(left_up):
    """Two tabs meeting at x 250 (880 in the room, the bar's dividing line): the raised one tall
    and bright, the other lower and dark. The captions are centred at 127 and 375, y 45."""
    left = (3, 250, 3 if left_up else 15, TAB_UP if left_up else TAB_DOWN)
    right = (250, TABS_W - 3, 15 if left_up else 3, TAB_DOWN if left_up else TAB_UP)
    low, high = (right, left) if left_up else (left, right)
    return tab(*low) + tab(*high)


CHANGE_W, CHANGE_H = 380, 110
CHANGE_ORIGIN = [210, 55]    # the caption is centred 40 px left of it, on the plain face


def change_button(badge, icon):
    m = BUTTON_LINE
    out = button_body(m, m, CHANGE_W - 2 * m, CHANGE_H - 2 * m, mix(P.YELLOW, P.SHINE, 0.35), 38, shine=(34, 80))
    bx, by = 341, 49
    out += disc_body(bx, by, 28, badge, ICON_LINE)
    return out + icon(bx, by)


def icon_skills(x, y):
    """Where the toggle leads from the costumes page: a star with an up arrow."""
    return star_icon(2, x, y + 2, 0.62) + up_arrow(x + 15, y + 13, 0.42, P.LIME)


def icon_costumes(x, y):
    """Where it leads from the skills page: a cap."""
    shapes = [path_shape("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        num(x - 19), num(y + 8), num(x - 20), num(y - 12), num(x - 6), num(y - 20), num(x + 2), num(y - 19),
        num(x + 13), num(y - 18), num(x + 19), num(y - 8), num(x + 19), num(y + 5)), P.RED, 2),
        path_shape("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            num(x + 12), num(y + 3), num(x + 26), num(y + 2), num(x + 30), num(y + 9), num(x + 20), num(y + 12),
            num(x + 10), num(y + 9)), P.RED_DARK, 2)]
    out = outlined(shapes, ICON_LINE)
    out += path("M%s %s L%s %s" % (num(x - 19), num(y + 8), num(x + 19), num(y + 4)), None, P.RED_DARK, 3)
    out += poly(S.star_points(x, y - 6, 6, 2.6), P.YELLOW, S.INK, 1.5)
    return out


# --- catalogue rows and skill rows -----------------------------------------------------------------

BUY_W, BUY_H = 180, 86


def buy_frame(fill, mark=""):
    m = BUTTON_LINE
    return button_body(m, m, BUY_W - 2 * m, BUY_H - 2 * m, fill, 28, shade=12, shine=(20, 40)) + mark


def tick(cx, cy):
    return (circle(cx, cy, 12, P.GREEN, S.INK, 3) +
            S.line([(cx - 6, cy), (cx - 1.5, cy + 5), (cx + 6, cy - 5)], P.SHINE, 3.5))


UPGRADE_W, UPGRADE_H = 160, 90
UPGRADE_ORIGIN = [48, 45]    # the game draws the star 70 px right of it, at 118


def upgrade_button():
    m = BUTTON_LINE
    fill = lighter(P.GREEN, 0.25)
    out = button_body(m, m, UPGRADE_W - 2 * m, UPGRADE_H - 2 * m, fill, 32, shade=12, shine=(22, 30))
    out += circle(118, 42, 34, darker(fill, 0.3), S.INK, 3)
    out += up_arrow(46, 40, 0.85, P.SHINE)
    return out


# --- counters and their buttons ---------------------------------------------------------------------

PLAQUE_W, PLAQUE_H = 240, 70
NUMBER_X, NUMBER_Y = 147, 34   # coinshop centres its number here in the shop (left-aligned from 65 on
                               # the level select); the star plaque's origin puts its number here too
STAR_PLAQUE_ORIGIN = [NUMBER_X - 108, NUMBER_Y - 6]
COIN_FRAMES = (1, 1, 1, 1, 0.7, 0.1, 0.7, 1)   # a turn after a rest, at 0.125 frames a step


def plaque(icon):
    """A dark pill for the white number, the icon on a round end at the left."""
    out = rect(40, 9, 196, 52, darker(PLAQUE, 0.3), 26, None, 0)
    out += rect(40, 9, 193, 47, PLAQUE, 24, None, 0)
    out += rect(70, 15, 60, 5, lighter(PLAQUE, 0.35), 2.5, None, 0)
    out += rect(40, 9, 196, 52, None, 26, S.INK, ICON_LINE)
    out += circle(35, 35, 31, lighter(PLAQUE, 0.15), S.INK, ICON_LINE)
    return out + icon


def coin_plaque(squash):
    return plaque(coin(35, 35, 23, squash))


def star_plaque(frame):
    return plaque(star_icon(frame, 35, 34, 0.66))


def revive_heart(cx, cy, s, lw):
    out = path(heart_d(cx, cy, s), P.RED, S.INK, lw)
    out += path(heart_d(cx - s * 0.08, cy - s * 0.1, s * 0.8), lighter(P.RED, 0.12), None, 0)
    out += ellipse(cx - s * 0.5, cy - s * 0.32, s * 0.24, s * 0.14, lighter(P.RED, 0.75), None, 0,
                   'transform="rotate(-40 %s %s)"' % (num(cx - s * 0.5), num(cy - s * 0.32)))
    return out


def revive_counter():
    """Drawn at half size: a heart with a small plus, 8 px lines that show as 4."""
    out = revive_heart(50, 52, 40, 8)
    out += plus_sign(72, 26, 10, 8, P.SHINE, 5)
    return out


def life_destroy():
    """The revive card's icon (drawn at half size): a cracked heart mended by a plus."""
    c = 64
    out = revive_heart(c, c + 2, 52, 8)
    crack = [(c - 4, c - 30), (c + 6, c - 12), (c - 6, c + 2), (c + 5, c + 16), (c - 2, c + 40)]
    out += S.line(crack, S.INK, 10) + S.line(crack, lighter(P.RED, 0.7), 4)
    out += circle(c + 34, c - 30, 20, lighter(P.GREEN, 0.1), S.INK, 7)
    out += plus_sign(c + 34, c - 30, 9, 7, P.SHINE, 4)
    return out


MORE_SIZE = 88


def more_button():
    c = MORE_SIZE / 2
    out = disc_body(c, c, c - BUTTON_LINE, lighter(P.GREEN, 0.1), BUTTON_LINE)
    out += coin(c - 5, c + 3, 19, 1, 3.5)
    out += circle(c + 17, c - 15, 12, P.SHINE, S.INK, 3)
    out += S.line([(c + 11, c - 15), (c + 23, c - 15)], P.GREEN_DARK, 4)
    out += S.line([(c + 17, c - 21), (c + 17, c - 9)], P.GREEN_DARK, 4)
    return out


# --- the exchange -----------------------------------------------------------------------------------

CARD_W, CARD_H = 190, 196
CARD_ORIGIN = [95, 92]         # title at y - 60, count and icon at y - 16 / y - 10, price from y + 22


def exchange_card():
    m = BUTTON_LINE
    rim = mix(P.GOLD, P.YELLOW, 0.4)
    field = mix(P.BLUE, P.SKY, 0.25)
    ox, oy = CARD_ORIGIN
    out = button_body(m, m, CARD_W - 2 * m, CARD_H - 2 * m, rim, 26, shade=10, shine=(20, 50))
    i = 16
    out += rect(i, i, CARD_W - 2 * i, CARD_H - 2 * i - 8, field, 16, darker(rim, 0.45), 3)
    out += rect(i + 8, oy - 67, CARD_W - 2 * (i + 8), 29, darker(field, 0.3), 12, None, 0)      # title band
    out += rect(i + 8, oy + 19, CARD_W - 2 * (i + 8), 54, darker(field, 0.3), 16, None, 0)      # price tray
    for sx in (i + 10, CARD_W - i - 10):
        out += poly(S.star_points(sx, oy - 2, 7, 3, 4), lighter(field, 0.6), None, 0)
    return out


WOOD_TOP_W, WOOD_TOP_H = 560, 124
WOOD_TOP_ORIGIN = [-628, 0]    # the heading is centred 628 px right of the origin plus half the width,
                               # 21 px below the middle: on the plank


def wood_top():
    x0, y0, x1, y1 = 6, 44, WOOD_TOP_W - 6, WOOD_TOP_H - 4
    out = ""
    for rx in (96, WOOD_TOP_W - 96):
        out += S.limb([(rx, -4), (rx, y0 + 8)], P.STONE, 7, S.INK, 3)
        out += S.line([(rx - 2, 2), (rx - 2, y0 - 2)], lighter(P.STONE, 0.4), 2)
    out += rect(x0, y0, x1 - x0, y1 - y0, darker(WOOD, 0.3), 20, None, 0)
    out += rect(x0, y0, x1 - x0 - 6, y1 - y0 - 9, WOOD, 18, None, 0)
    out += rect(x0 + 22, y0 + 8, 160, 6, lighter(WOOD, 0.45), 3, None, 0)
    for gy in (y0 + 24, y0 + 52):   # plank seams at the ends, clear of the heading
        for gx0, gx1 in ((x0 + 14, x0 + 70), (x1 - 76, x1 - 20)):
            out += S.line([(gx0, gy), (gx1, gy)], darker(WOOD, 0.25), 3)
    for nx in (x0 + 22, x1 - 28):
        for ny in (y0 + 14, y1 - 20):
            out += circle(nx, ny, 4.5, P.SILVER, S.INK, 2)
    for rx in (96, WOOD_TOP_W - 96):
        out += circle(rx, y0 + 8, 7, P.GREY, S.INK, 3)
    out += rect(x0, y0, x1 - x0, y1 - y0, None, 20, S.INK, BUTTON_LINE)
    return out


# --- hero portraits --------------------------------------------------------------------------------

PORTRAIT_BACKS = {1: mix(P.SKY, P.SHINE, 0.35), 2: mix(P.YELLOW, P.SHINE, 0.45), 3: mix(P.PINK, P.SHINE, 0.5),
                  4: mix(P.LIME, P.SHINE, 0.4)}
HAIR_OF = {1: "hair1", 2: None, 3: "hair3", 4: "hair4"}


def portrait(n):
    """The hero's idle figure from the hero art, enlarged about the head and cut to a round
    window, in a gold ring."""
    c = PORTRAIT / 2
    r_in = c - 11
    k = 1.2
    hx, hy = hero.skeleton("idle", 0)["head"]
    fig = hero.body_layer(n, "idle", 0) + hero.head_layer(n, "idle", 0)
    if HAIR_OF[n]:
        fig += hero.hat_layer(HAIR_OF[n], "idle", 0)
    fig += hero.arm_layer(n, "idle", 0)
    clip = '<defs><clipPath id="portrait%d"><circle cx="%s" cy="%s" r="%s"/></clipPath></defs>' % (
        n, num(c), num(c), num(r_in))
    out = clip + circle(c, c, r_in, PORTRAIT_BACKS[n], None)
    out += S.group([S.group([fig], "translate(%s %s) scale(%s)" % (num(c - hx * k - 5), num(c - 6 - hy * k),
                                                                   num(k)))],
                   "", 'clip-path="url(#portrait%d)"' % n)
    rim = mix(P.GOLD, P.YELLOW, 0.35)
    out += circle(c, c, c - 7, None, darker(rim, 0.2), 10)
    out += path(arc_d(c, c, c - 8, 200, 260), None, lighter(rim, 0.6), 3)
    out += circle(c, c, c - 3.5, None, S.INK, ICON_LINE)
    out += circle(c, c, r_in + 1, None, S.INK, 2.5)
    return out

# --- tile layers cut from drawings in room coordinates ------------------------------------------------

CELL = 40
COLS, ROWS = ROOM_W // CELL, ROOM_H // CELL


class Part:
    """One shape of a drawing in room coordinates, with its box (outline included)."""

    def __init__(self, box, draw):
        self.box = box      # x0, y0, x1, y1
        self.draw = draw    # (ox, oy) -> the shape's SVG with the room point (ox, oy) at (0, 0)

    def touches(self, x0, y0, x1, y1):
        bx0, by0, bx1, by1 = self.box
        return bx0 < x1 and bx1 > x0 and by0 < y1 and by1 > y0


def span(x, y, w, h, fill, rx=0, stroke=None, sw=0, extra=""):
    """A rectangle. Where it runs on past a cell its ends are pulled in to just outside the cell,
    so every cell along a long run cuts the same tile."""
    half = sw / 2 if stroke else 0

    def draw(ox, oy):
        m = 2 * rx + sw + 2
        x0, y0 = max(x - ox, -m), max(y - oy, -m)
        x1, y1 = min(x + w - ox, CELL + m), min(y + h - oy, CELL + m)
        return rect(x0, y0, x1 - x0, y1 - y0, fill, rx, stroke, sw, extra)
    return Part((x - half, y - half, x + w + half, y + h + half), draw)


def shape(ax, ay, box, svg):
    """A drawing made about its own anchor (ax, ay); `box` is relative to the anchor. Repeats of one
    drawing at anchors a whole number of cells apart cut the same tiles."""
    def draw(ox, oy):
        dx, dy = ax - ox, ay - oy
        return '<g transform="translate(%s %s)">%s</g>' % (num(dx), num(dy), svg) if (dx or dy) else svg
    return Part((ax + box[0], ay + box[1], ax + box[2], ay + box[3]), draw)


def run(x0, x1, step, y, box, svg):
    return [shape(x, y, box, svg) for x in range(x0, x1, step)]


def grid(x0, x1, xstep, y0, y1, ystep, box, svg):
    return [shape(x, y, box, svg) for y in range(y0, y1, ystep) for x in range(x0, x1, xstep)]


class Tiles:
    """The tiles of one tile-set sprite: every distinct cut is one 40 x 40 frame."""

    def __init__(self, name, role):
        self.name, self.role = name, role
        self.frames, self.index = [], {}

    def cut(self, parts, windows=None, skip=None):
        """The layer's cells, row by row: a frame number or None. `windows` (room rectangles) keeps
        only what lies inside them; `skip(col, row)` leaves a cell out."""
        cells = []
        for r in range(ROWS):
            for c in range(COLS):
                cells.append(self._cell(parts, c, r, windows, skip))
        return cells

    def _cell(self, parts, c, r, windows, skip):
        if skip and skip(c, r):
            return None
        x0, y0 = c * CELL, r * CELL
        win = (x0, y0, x0 + CELL, y0 + CELL)
        if windows is not None:
            hits = [(max(x0, a), max(y0, b), min(x0 + CELL, cx), min(y0 + CELL, cy)) for a, b, cx, cy in windows]
            hits = [h for h in hits if h[0] < h[2] and h[1] < h[3]]
            if not hits:
                return None
            assert len(hits) == 1, "a cell meets two windows"
            win = hits[0]
        inside = "".join(p.draw(x0, y0) for p in parts if p.touches(*win))
        if not inside:
            return None
        wx, wy, ww, wh = win[0] - x0, win[1] - y0, win[2] - win[0], win[3] - win[1]
        text = '<svg x="%d" y="%d" width="%d" height="%d" viewBox="%d %d %d %d" overflow="hidden">%s</svg>' % (
            wx, wy, ww, wh, wx, wy, ww, wh, inside)
        if text not in self.index:
            self.index[text] = len(self.frames)
            self.frames.append(text)
        return self.index[text]


def hidden_by_board(c, r):
    """Cells the board covers whole: no backdrop tiles there."""
    return 15 <= c <= 28


# --- the list board ----------------------------------------------------------------------------------

def board_parts():
    x0, y0, x1, y1 = BOARD
    w, h = x1 - x0, y1 - y0
    wx0, wy0, wx1, wy1 = WINDOW
    out = [span(x0, y0, w, h, WOOD_DARK, 30),
           span(x0, y0, w - 6, h - 9, WOOD, 28),
           span(x0 + 6, y0, 4, h, lighter(WOOD, 0.3)),
           # the dark slot the tabs stand in, opening into the list window
           span(wx0, 24, wx1 - wx0, 120, WOOD_DARK, 18),
           span(wx0, wy0, wx1 - wx0, wy1 - wy0, FIELD, 12),
           span(wx0 + 4, wy0 + 2, wx1 - wx0 - 8, 10, darker(FIELD, 0.2), 5),
           span(wx0, wy0, wx1 - wx0, wy1 - wy0, None, 12, S.INK, 4),
           span(x0, y0, w, h, None, 30, S.INK, 6)]
    return out


def hero_shadow():
    return [shape(HERO_X, HERO_FEET, (-82, -14, 82, 14), ellipse(0, 0, 78, 11, S.INK, None, 0, 'opacity="0.25"'))]


# --- backdrop pieces ---------------------------------------------------------------------------------

GROUND = HERO_FEET


def sky(colour):
    return [span(0, 0, ROOM_W, ROOM_H, colour)]


def cloud(cx, cy, s, colour=P.WHITE):
    puffs = [(-38, 6, 22), (-12, -8, 30), (22, 0, 26), (44, 12, 16), (-56, 16, 13)]
    ink = "".join(circle(x * s, y * s, r * s + 3, S.INK, None) for x, y, r in puffs)
    ink += rect(-60 * s, 8 * s, 116 * s, 24 * s + 6, S.INK, 12 * s + 3, None, 0)
    fill = "".join(circle(x * s, y * s, r * s, colour, None) for x, y, r in puffs)
    fill += rect(-57 * s, 11 * s, 110 * s, 24 * s, colour, 12 * s, None, 0)
    fill += rect(-48 * s, 24 * s, 92 * s, 8 * s, mix(colour, P.SKY, 0.3), 4 * s, None, 0)
    return shape(cx, cy, (-75 * s, -45 * s, 65 * s, 40 * s), ink + fill)


def wave_top(period, amp, fill, edge=S.INK, band=None, depth=40):
    """One period of a wavy ground edge, its top at 0, filled `depth` down."""
    h = period / 2
    d = "M0 %s Q%s %s %s %s T%s %s" % (num(amp), num(h / 2), num(-amp), num(h), num(amp), num(period), num(amp))
    out = path(d + " V%s H0 Z" % num(depth), fill, None, 0)
    if band:
        out += path("M0 %s Q%s %s %s %s T%s %s V%s Q%s %s %s %s T0 %s Z" % (
            num(amp + 1), num(h / 2), num(-amp + 1), num(h), num(amp + 1), num(period), num(amp + 1),
            num(amp + 9), num(period - h / 2), num(amp + 17), num(h), num(amp + 9), num(amp + 9)), band, None, 0)
    out += path(d, None, edge, 3)
    return out


def ground(y, period, amp, fill, band=None, under=None, under_y=60):
    """A wavy ground edge at y over a fill to the room's bottom; `under` a second layer below."""
    out = run(0, ROOM_W, period, y, (0, -amp - 3, period, 44), wave_top(period, amp, fill, S.INK, band))
    out.append(span(0, y + 40, ROOM_W, ROOM_H - y - 40, fill))
    if under:
        out += run(0, ROOM_W, period, y + under_y,
                   (0, -amp - 3, period, 44), wave_top(period, amp * 0.6, under, darker(under, 0.35)))
        out.append(span(0, y + under_y + 40, ROOM_W, ROOM_H - y - under_y - 40, under))
    return out


def hill(cx, cy, r, colour):
    out = circle(0, 0, r, colour, S.INK, 3)
    out += path(arc_d(0, 0, r - 14, 205, 245), None, lighter(colour, 0.4), 5)
    return shape(cx, cy, (-r - 3, -r - 3, r + 3, r + 3), out)


def flower(x, y, petals):
    out = S.line([(0, 0), (0, -26)], S.INK, 6) + S.line([(0, 0), (0, -26)], P.GREEN_DARK, 3)
    out += leaf_d(3, -10, 30, 12, P.GREEN)
    for a in range(5):
        px, py = S.rot_pt(0, -36, 0, -28, a * 72)
        out += circle(px, py, 6, petals, S.INK, 2.5)
    out += circle(0, -28, 5, P.YELLOW, S.INK, 2.5)
    return shape(x, y, (-18, -46, 18, 2), out)


def leaf_d(x, y, ang, size, fill, lw=2.5):
    pts = [S.rot_pt(x + px * size, y + py * size, x, y, ang) for px, py in ((0, 0), (0.5, -0.35), (1.1, 0), (0.5, 0.35))]
    return path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        num(pts[0][0]), num(pts[0][1]), num(pts[1][0]), num(pts[1][1]), num(pts[2][0]), num(pts[2][1]),
        num(pts[3][0]), num(pts[3][1]), num(pts[0][0]), num(pts[0][1])), fill, S.INK, lw)


def pine(x, y, s, snowy):
    out = S.limb([(0, 0), (0, -30 * s)], P.BROWN_DARK, 12 * s, S.INK, 3)
    for i, (w, top, bot) in enumerate(((60, 34, 0), (48, 72, 38), (34, 106, 74))):
        pts = [(-w * s, -(bot + 22) * s), (0, -(top + 40) * s), (w * s, -(bot + 22) * s)]
        out += poly(pts, P.GREEN_DARK if i % 2 == 0 else darker(P.GREEN_DARK, 0.1), S.INK, 3)
        if snowy:
            cap = [(-w * 0.5 * s, -(top + 40) * s + w * 0.72 * s), (0, -(top + 40) * s),
                   (w * 0.5 * s, -(top + 40) * s + w * 0.72 * s), (w * 0.2 * s, -(top + 40) * s + w * 0.58 * s),
                   (0, -(top + 40) * s + w * 0.7 * s), (-w * 0.2 * s, -(top + 40) * s + w * 0.58 * s)]
            out += poly(cap, P.WHITE, S.INK, 2.5)
    return shape(x, y, (-64 * s, -150 * s, 64 * s, 3), out)


def cactus(x, y, s):
    body = [tube([(0, 0), (0, -92 * s)], P.GREEN, 26 * s),
            tube([(-30 * s, -42 * s), (-30 * s, -64 * s)], P.GREEN, 16 * s),
            tube([(-30 * s, -42 * s), (-6 * s, -42 * s)], P.GREEN, 16 * s),
            tube([(28 * s, -54 * s), (28 * s, -78 * s)], P.GREEN, 16 * s),
            tube([(28 * s, -54 * s), (6 * s, -54 * s)], P.GREEN, 16 * s)]
    out = outlined(body, 3)
    out += S.line([(-5 * s, -10 * s), (-5 * s, -84 * s)], P.LIME, 3)
    out += S.line([(5 * s, -12 * s), (5 * s, -80 * s)], darker(P.GREEN, 0.2), 2)
    out += circle(0, -100 * s, 6 * s, P.PINK, S.INK, 2)
    return shape(x, y, (-44 * s, -112 * s, 42 * s, 6), out)


def crystal(x, y, s, colour):
    out = ""
    for dx, h, w, a in ((-16, 46, 12, -18), (14, 40, 11, 20), (0, 70, 15, 0)):
        pts = [(-w, 0), (-w, -h + w), (0, -h), (w, -h + w), (w, 0)]
        pts = [S.rot_pt(px * s + dx * s, py * s, dx * s, 0, a) for px, py in pts]
        out += poly(pts, colour, S.INK, 3)
        sx, sy = S.rot_pt((dx - w * 0.4) * s, -h * 0.3 * s, dx * s, 0, a)
        ex, ey = S.rot_pt((dx - w * 0.4) * s, (-h + w + 4) * s, dx * s, 0, a)
        out += S.line([(sx, sy), (ex, ey)], lighter(colour, 0.55), 3)
    return shape(x, y, (-44 * s, -76 * s, 44 * s, 4), out)


def stalactite(x, w, h, colour):
    out = poly([(-w, -6), (w, -6), (w * 0.3, h * 0.7), (0, h), (-w * 0.3, h * 0.7)], colour, S.INK, 3)
    out += S.line([(-w * 0.45, 2), (-w * 0.15, h * 0.55)], lighter(colour, 0.3), 3)
    return shape(x, 0, (-w - 3, -8, w + 3, h + 3), out)


def vine(x, length, sway):
    pts = [(0, -4)] + [(sway * math.sin(i * 0.9), i * length / 6) for i in range(1, 7)]
    out = S.line(pts, S.INK, 12) + S.line(pts, P.GREEN_DARK, 6)
    for i, (px, py) in enumerate(pts[1:]):
        out += leaf_d(px, py, 30 if i % 2 else 150, 28, P.GREEN if i % 2 else P.LIME, 3)
    return shape(x, 0, (-44, -6, 44, length + 26), out)


def fern(x, y, s):
    out = ""
    for a, size, fill in ((-150, 54, P.GREEN_DARK), (-120, 62, P.GREEN), (-90, 58, P.LIME), (-60, 62, P.GREEN),
                          (-30, 54, P.GREEN_DARK)):
        out += leaf_d(0, 0, a, size * s, fill, 3)
    return shape(x, y, (-70 * s, -72 * s, 70 * s, 6), out)


def banner(x, top, h, colour):
    w = 56
    out = S.limb([(-w / 2 - 10, 0), (w / 2 + 10, 0)], P.BROWN, 8, S.INK, 3)
    out += poly([(-w / 2, 0), (w / 2, 0), (w / 2, h), (0, h - 22), (-w / 2, h)], colour, S.INK, 3)
    out += S.line([(-w / 2 + 7, 6), (-w / 2 + 7, h - 10)], lighter(colour, 0.3), 3)
    out += poly(S.star_points(0, h * 0.42, 14, 6), P.GOLD, S.INK, 2.5)
    out += S.line([(-w / 2 + 4, 12), (w / 2 - 4, 12)], P.GOLD, 3)
    return shape(x, top, (-w / 2 - 16, -8, w / 2 + 16, h + 3), out)


def castle_window(x, y):
    w, h = 70, 120
    d = "M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (num(-w / 2), num(h / 2), num(-h / 2 + w / 2), num(w / 2),
                                               num(w / 2), num(w / 2), num(-h / 2 + w / 2), num(h / 2))
    out = path(d, mix(P.NAVY, P.BLUE_DARK, 0.3), S.INK, 10)
    out += path(d, None, P.STONE, 5)
    out += circle(12, -22, 10, P.SHINE, None) + circle(17, -26, 9, mix(P.NAVY, P.BLUE_DARK, 0.3), None)
    for sx, sy in ((-16, -8), (4, 20), (-6, -34)):
        out += poly(S.star_points(sx, sy, 4, 1.6, 4), P.YELLOW, None, 0)
    out += S.line([(0, -h / 2 + 4), (0, h / 2 - 2)], P.STONE, 4)
    out += S.line([(-w / 2 + 2, 6), (w / 2 - 2, 6)], P.STONE, 4)
    out += rect(-w / 2 - 8, h / 2 - 2, w + 16, 12, P.STONE_DARK, 4, S.INK, 3)
    return shape(x, y, (-w / 2 - 12, -h / 2 - 8, w / 2 + 12, h / 2 + 14), out)


# --- the six backdrops ---------------------------------------------------------------------------------
# Each is a dict of its room layers (control shows one set at room start, see core/control.cpp);
# Instances_1 and Assets_1 are object layers and stay empty.

FAR_HILL = mix(P.GREEN, P.SKY, 0.45)


def wall_colour():
    return mix(P.STONE, P.GREY, 0.4)


def dots(points, r, colour):
    return "".join(circle(x, y, r, colour, None) for x, y in points)


# Repeats cost nothing: a piece drawn again at an anchor a whole number of cells (and of its
# ground's period) away cuts the same tiles, so each scene draws its few pieces more than once.
# Above the ground every layer but the ground itself is cut only down to ABOVE_GROUND.

ABOVE_GROUND = [(0, 0, ROOM_W, GROUND + 30)]


def meadow():
    hill_colour = mix(FAR_HILL, P.GREEN, 0.15)
    return {
        "Backgrounds_3": (sky(mix(P.SKY, P.SHINE, 0.1)) + [cloud(160, 200, 1), cloud(440, 80, 1)], ABOVE_GROUND),
        "Tiles_1": ([hill(x, 660, 180, hill_colour) for x in (80, 440, 1200)], ABOVE_GROUND),
        "Tiles_2": ground(GROUND, 80, 7, P.GRASS, P.LIME, P.DIRT, 70),
        "Tiles_3": ([flower(x, GROUND + 10, P.PINK) for x in (160, 200, 440, 480, 1160)], ABOVE_GROUND),
    }


def snow():
    flakes = dots(((18, 24), (62, 64)), 3.5, P.WHITE) + dots(((58, 18), (16, 62)), 2, mix(P.WHITE, P.GLASS, 0.5))
    return {
        "Backgrounds_4": (sky(mix(P.SKY, P.GLASS, 0.45)) +
                          grid(0, ROOM_W, 80, 0, ROOM_H, 80, (-6, -6, 86, 86), flakes), ABOVE_GROUND),
        "Tiles_5": ground(GROUND, 120, 8, P.WHITE, mix(P.WHITE, P.GLASS, 0.5), mix(P.WHITE, P.GLASS, 0.75), 80) +
        [pine(x, GROUND + 10, 1.2, True) for x in (40, 520, 1120)],
    }


def desert():
    sand = mix(P.YELLOW, P.DIRT, 0.3)
    sun = circle(0, 0, 56, P.YELLOW, S.INK, 3) + circle(-6, -6, 46, lighter(P.YELLOW, 0.4), None)
    dune = lighter(mix(P.GOLD, P.ORANGE, 0.25), 0.3)
    dune_shape = ellipse(0, 0, 200, 80, dune, S.INK, 3) + path(arc_d(0, 0, 150, 225, 250), None, lighter(dune, 0.4), 5)
    return {
        "Backgrounds_5": (sky(mix(P.YELLOW, P.SHINE, 0.55)) + [shape(440, 160, (-60, -60, 60, 60), sun)],
                          ABOVE_GROUND),
        "Tiles_4": ([shape(x, 590, (-203, -83, 203, 83), dune_shape) for x in (160, 640, 1120)], ABOVE_GROUND),
        "Tiles_6": ground(GROUND, 160, 6, sand, lighter(sand, 0.35)),
        "Tiles_7": ([cactus(x, GROUND + 10, 1.1) for x in (80, 560, 1200)], ABOVE_GROUND),
    }


def jungle():
    deep = mix(P.GREEN_DARK, P.TEAL, 0.25)
    back = darker(deep, 0.35)
    leaves = "".join(leaf_d(x, y, a, 40, mix(deep, back, 0.5), 0.01) for x, y, a in ((14, 30, 20), (70, 70, 200)))
    return {
        "Backgrounds_1": (sky(back) + grid(0, ROOM_W, 80, 0, ROOM_H, 80, (-50, -50, 130, 130), leaves),
                          ABOVE_GROUND),
        "Tiles_8": ground(GROUND, 80, 6, mix(P.GREEN, P.GREEN_DARK, 0.4), P.GREEN, P.BROWN_DARK, 60) +
        [vine(x, 170, 8) for x in (80, 400, 1160)] + [fern(x, GROUND + 10, 1.1) for x in (40, 560, 1160)],
    }


def cave():
    wall = mix(P.STONE_DARK, P.NAVY, 0.55)
    blobs = "".join(ellipse(x, y, rx, ry, lighter(wall, 0.1), None, 0) for x, y, rx, ry in
                    ((22, 20, 18, 10), (60, 60, 22, 12)))
    floor = mix(P.STONE, P.GREY, 0.35)
    return {
        "Backgrounds_2": (sky(wall) + grid(0, ROOM_W, 80, 0, ROOM_H, 80, (-8, -8, 88, 88), blobs), ABOVE_GROUND),
        "Tiles_9": ground(GROUND, 80, 8, floor, lighter(floor, 0.3), darker(floor, 0.25), 70),
        "Tiles_10": ([stalactite(x, 24, 100, lighter(wall, 0.22)) for x in (40, 200, 360, 520, 1160)] +
                     [crystal(x, GROUND + 8, 1, mix(P.CYAN, P.SKY, 0.3)) for x in (80, 560)], ABOVE_GROUND),
    }


def brick_wall(colour):
    mortar = darker(colour, 0.3)
    bricks = ""
    for bx, by in ((0, 0), (40, 40), (-40, 40)):
        bricks += rect(bx + 3, by + 3, 74, 34, colour, 5, None, 0)
        bricks += rect(bx + 6, by + 6, 30, 4, lighter(colour, 0.3), 2, None, 0)
        bricks += rect(bx + 3, by + 29, 74, 8, darker(colour, 0.12), 4, None, 0)
    return [span(0, 0, ROOM_W, ROOM_H, mortar)] + grid(0, ROOM_W, 80, 0, ROOM_H, 80, (-40, 0, 120, 80), bricks)


def castle_floor(top=GROUND):
    stone = mix(P.STONE_DARK, P.BROWN, 0.3)
    slabs = rect(2, 2, 76, 36, stone, 6, S.INK, 3) + rect(8, 7, 30, 4, lighter(stone, 0.3), 2, None, 0)
    return ([span(0, top, ROOM_W, ROOM_H - top, darker(stone, 0.35))] +
            grid(0, ROOM_W, 80, top, ROOM_H, 40, (0, 0, 80, 40), slabs) +
            [span(0, top - 6, ROOM_W, 10, P.STONE, 4, S.INK, 3)])


def castle():
    return {
        "Backgrounds_6": (brick_wall(wall_colour()), [(0, 0, ROOM_W, GROUND + 10)]),
        "Tiles_12": castle_floor() +
        [castle_window(x, 320) for x in (80, 520)] + [banner(x, 0, 180, P.RED) for x in (40, 560, 1160)],
    }


BACKDROPS = (("spr_shop_meadow", "meadow", meadow), ("spr_shop_snow", "snow", snow),
             ("spr_shop_desert", "desert", desert), ("spr_shop_jungle", "jungle", jungle),
             ("spr_shop_cave", "cave", cave), ("spr_shop_castle", "castle", castle))

IAP_FLOOR = 600


# --- the cuts, shared by the sprites and the rooms -------------------------------------------------------

_CUTS = {}


def cuts():
    """{"tilesets": [Tiles...], "rm_shop": [(layer, Tiles, cells)], "rm_iap": [...]} (computed once)."""
    if _CUTS:
        return _CUTS
    board = Tiles("spr_shop_board", "list board tiles (40 px): the frame round the rows' window and the bands "
                                    "over it (layers Frame and FrameCover)")
    shop, sets = [], [board]
    by_name = {}
    for name, look, fn in BACKDROPS:
        t = Tiles(name, "%s backdrop tiles (40 px) of the shop" % look)
        by_name[look] = t
        sets.append(t)
        for layer, parts in fn().items():
            parts, windows = parts if isinstance(parts, tuple) else (parts, None)
            shop.append((layer, t, t.cut(parts, windows, hidden_by_board)))
    shop.append(("Frame", board, board.cut(board_parts() + hero_shadow())))
    covers = [(BOARD[0], 0, BOARD[2], COVER_TOP), (BOARD[0], COVER_BOTTOM, BOARD[2], ROOM_H)]
    shop.append(("FrameCover", board, board.cut(board_parts(), covers)))
    castle_tiles = by_name["castle"]
    by_name["castle"].role += " and of the exchange"
    iap = [("Wall", castle_tiles, castle_tiles.cut(brick_wall(wall_colour()))),
           ("Floor", castle_tiles, castle_tiles.cut(castle_floor(IAP_FLOOR)))]
    _CUTS.update(tilesets=sets, rm_shop=shop, rm_iap=iap)
    return _CUTS


# --- the sprite list -------------------------------------------------------------------------------------

def sprites():
    c = "centre"
    out = [
        spr("spr_shop_tabs", TABS_W, TABS_H, [tab_bar(True), tab_bar(False)], [-TABS_X0, 0],
            role="tab bar, placed at (0, 35) it shows at x 630..1130; frame 0 left tab raised, 1 right; tabs "
                 "meet at 250 (the dividing line x + 630 + w/2 = 880), captions by the game at 127 and 375, y 45",
            user="ShopButton"),
        spr("spr_shop_change", CHANGE_W, CHANGE_H, [change_button(P.PURPLE, icon_skills),
                                                    change_button(P.TEAL, icon_costumes)], CHANGE_ORIGIN,
            role="page toggle: frame = page (0 costumes, leads to skills; 1 skills); caption by the game "
                 "centred 40 px left of the origin, badge at the right end", user="ShopChange"),
        spr("spr_shop_buy", BUY_W, BUY_H, [buy_frame(mix(P.YELLOW, P.SHINE, 0.25)),
                                           buy_frame(mix(P.LIME, P.SHINE, 0.3)),
                                           buy_frame(mix(P.SKY, P.SHINE, 0.45), tick(152, 38))], c,
            role="row button, label by the game at the origin: 0 Buy, 1 Equip, 2 Equipped (tick at the right); "
                 "the price and coin stand left of it", user="Buy"),
        spr("spr_shop_upgrade", UPGRADE_W, UPGRADE_H, [upgrade_button()], UPGRADE_ORIGIN,
            role="skill buy button: up arrow, and the socket where the game draws the star (x + 70)",
            user="Upgrade"),
        spr("spr_coin_counter", PLAQUE_W, PLAQUE_H, [coin_plaque(k) for k in COIN_FRAMES], [0, 0],
            role="coin balance plaque, the coin turns (8 frames); number centred at (147, 34), or from 65",
            user="coinshop"),
        spr("spr_revive_counter", 100, 100, [revive_counter()], c, role="revive stock heart, drawn at 0.5",
            user="reviveshop"),
        spr("spr_star_counter", PLAQUE_W, PLAQUE_H, [star_plaque(2)] * 3, STAR_PLAQUE_ORIGIN,
            role="star balance plaque (the coin plaque's twin), three like frames (frame 2 held); number centred "
                 "at the origin + (108, 6)", user="SkillsStarCounter"),
        spr("spr_shop_more", MORE_SIZE, MORE_SIZE, [more_button()], c, role="more coins: a coin with a plus",
            user="ShopMore"),
        spr("spr_exchange_card", CARD_W, CARD_H, [exchange_card()], CARD_ORIGIN,
            role="exchange card: title band at y - 60, count and icon at y - 16, price tray from y + 22",
            user="StarsBuy, ReviveBuy"),
        spr("spr_wood_top", WOOD_TOP_W, WOOD_TOP_H, [wood_top()], WOOD_TOP_ORIGIN,
            role="heading sign hung on ropes, shows 628 px right of its x; the heading goes on the plank",
            user="WoodTop"),
        spr("sprLifeDestroy", 128, 128, [life_destroy()], c, role="revive icon, a mended heart (drawn at 0.5)",
            user="ReviveBuy"),
    ]
    for k, cx in enumerate(PORTRAIT_XS):
        h = PORTRAIT // 2
        out.append(spr("spr_shop_player%d" % (k + 1), PORTRAIT, PORTRAIT, [portrait(k + 1)],
                       [-(cx - h), -(PORTRAIT_Y - h)],
                       role="hero %d portrait; created at (0, 0) it shows centred at (%d, %d)" % (k + 1, cx, PORTRAIT_Y),
                       user="ShopPlayer%d" % (k + 1)))
    for t in cuts()["tilesets"]:
        out.append(spr(t.name, CELL, CELL, t.frames, [0, 0], role=t.role, user="rm_shop" if t.name != "spr_shop_castle"
                       else "rm_shop, rm_iap"))
    return out


# --- the rooms ---------------------------------------------------------------------------------------------

SHOP_LAYERS_HIDDEN = (["Backgrounds_%d" % n for n in range(1, 7)] +
                      ["Tiles_%d" % n for n in range(1, 11)] + ["Tiles_12"])


def obj(kind, x, y, **props):
    o = {"name": "", "type": kind, "x": x, "y": y, "width": 0, "height": 0, "rotation": 0, "visible": True}
    if props:
        o["properties"] = [{"name": k, "type": "int", "value": v} for k, v in props.items()]
    return o


def shop_instances():
    out = [obj("control", 0, 0), obj("ShopButton", 0, TABS_Y), obj("ShopChange", *CHANGE_XY), obj("ShopBase", 0, 0),
           obj("Scroll", 0, 0), obj("ShopExit", *EXIT_XY),
           # moves by (141, 256) at creation: the figure stands at (HERO_X, HERO_FEET)
           obj("PlayerShop", HERO_X - 141, HERO_FEET - 256)]
    out += [obj("Buy", BUY_X, ROW_Y, pos=k) for k in range(7)]
    # Hat draws a head frame at 1.5 from 10 px right, 20 down; Costume a body from 10 right, 60 down;
    # Powers centres its shot look 30 px down: each icon centres on (ICON_X, its row).
    hx, hy = hero.skeleton("idle", 0)["head"]
    out += [obj("Hat", round(ICON_X - 10 - hx * 1.5), round(ROW_Y - 20 - hy * 1.5), hat=k) for k in range(6)]
    out += [obj("Costume", round(ICON_X - 10 - 64 * 1.5), round(ROW_Y - 60 - 100 * 1.5), suit=k) for k in range(5)]
    out += [obj("Powers", ICON_X, ROW_Y - 30, bullet=k) for k in range(7)]
    out += [obj("Upgrade", SKILL_BUY_X, y, text=136 + k) for k, y in enumerate(SKILL_YS)]
    out += [obj("ShopUpgrade", SKILL_LABEL_X, y, text=136 + k) for k, y in enumerate(SKILL_YS)]
    px, py = COIN_PLAQUE
    out += [obj("coinshop", px + 10, py),   # it moves 10 px left
            obj("SkillsStarCounter", px + STAR_PLAQUE_ORIGIN[0], py + STAR_PLAQUE_ORIGIN[1]),
            obj("ShopMore", *MORE_XY), obj("gamepad_bridge", 0, 0), obj("menu_music", 0, 0)]
    return out


CARD_XS, CARD_YS = (360, 600, 840), (262, 484)


def iap_instances():
    out = [obj("ShopBase", 0, 0),
           obj("WoodTop", ROOM_W // 2 - 628 - WOOD_TOP_W // 2, 0, index=1)]
    out += [obj("StarsBuy", x, CARD_YS[0], offer=k) for k, x in enumerate(CARD_XS)]
    out += [obj("ReviveBuy", x, CARD_YS[1], offer=k) for k, x in enumerate(CARD_XS)]
    out += [obj("LevelExit", *EXIT_XY), obj("ShopGo", ROOM_W - EXIT_XY[0], EXIT_XY[1]),
            obj("star_counter", 420, 652), obj("coinshop", 490, 617), obj("reviveshop", 770, 652),
            obj("gamepad_bridge", 0, 0), obj("menu_music", 0, 0)]
    return out


def tile_layer(lid, name, cells, firstgid, visible, depth=None):
    layer = {"id": lid, "name": name, "type": "tilelayer", "width": COLS, "height": ROWS, "x": 0, "y": 0,
             "opacity": 1, "visible": visible}
    if depth is not None:
        layer["properties"] = [{"name": "depth", "type": "float", "value": depth}]
    layer["data"] = [0 if f is None else firstgid + f for f in cells]
    return layer


def object_layer(lid, name, objects, visible):
    return {"id": lid, "name": name, "type": "objectgroup", "draworder": "topdown", "opacity": 1,
            "visible": visible, "x": 0, "y": 0, "objects": objects}


def room_map(name, background, layer_plan):
    """layer_plan, bottom to top: ("tiles", name, Tiles, cells, visible, depth) or
    ("objects", name, objects, visible)."""
    sets, firstgid = [], {}
    gid = 1
    for plan in layer_plan:
        if plan[0] == "tiles" and plan[2].name not in firstgid:
            firstgid[plan[2].name] = gid
            n = len(plan[2].frames)
            sets.append({"firstgid": gid, "name": plan[2].name, "tilecount": n, "columns": n, "tilewidth": CELL,
                         "tileheight": CELL, "margin": 0, "spacing": 0,
                         "image": "../sprites/shop/%s.svg" % plan[2].name, "imagewidth": n * CELL,
                         "imageheight": CELL})
            gid += n
    layers, next_id = [], 1
    for i, plan in enumerate(layer_plan):
        if plan[0] == "tiles":
            _, lname, tiles, cells, visible, depth = plan
            layers.append(tile_layer(i + 1, lname, cells, firstgid[tiles.name], visible, depth))
        else:
            _, lname, objects, visible = plan
            for o in objects:
                o["id"] = next_id
                next_id += 1
            layers.append(object_layer(i + 1, lname, [dict(id=o.pop("id"), **o) for o in objects], visible))
    props = [{"name": "name", "type": "string", "value": name},
             {"name": "background", "type": "color", "value": background},
             {"name": "view_enabled", "type": "bool", "value": True},
             {"name": "view_w", "type": "float", "value": ROOM_W}, {"name": "view_h", "type": "float", "value": ROOM_H},
             {"name": "port_w", "type": "int", "value": ROOM_W}, {"name": "port_h", "type": "int", "value": ROOM_H}]
    m = {"type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
         "renderorder": "right-down", "infinite": False, "width": COLS, "height": ROWS, "tilewidth": CELL,
         "tileheight": CELL, "properties": props, "layers": layers, "nextlayerid": len(layers) + 1,
         "nextobjectid": next_id, "tilesets": sets}
    return json.dumps(m, separators=(",", ":"), ensure_ascii=False) + "\n"


def rooms():
    """{relative path: text} of the two rooms."""
    c = cuts()
    order = SHOP_LAYERS_HIDDEN
    shop = {name: (t, cells) for name, t, cells in c["rm_shop"]}
    plan = [("tiles", n, shop[n][0], shop[n][1], False, None) for n in order]
    plan += [("objects", "Instances_1", [], False), ("objects", "Assets_1", [], False),
             ("tiles", "Frame", shop["Frame"][0], shop["Frame"][1], True, None),
             ("objects", "Instances", shop_instances(), True),
             ("tiles", "FrameCover", shop["FrameCover"][0], shop["FrameCover"][1], True, -15)]
    iap = [("tiles", n, t, cells, True, None) for n, t, cells in c["rm_iap"]]
    iap.append(("objects", "Instances", iap_instances(), True))
    return {"assets/rooms/rm_shop.tmj": room_map("rm_shop", "#ff62c4ff", plan),
            "assets/rooms/rm_iap.tmj": room_map("rm_iap", "#ff7a6f60", iap)}


def preview(folder):
    """Each backdrop with the board over it, and the exchange, as PNGs (needs rsvg-convert)."""
    import subprocess
    c = cuts()
    frames = {t.name: t.frames for t in c["tilesets"]}

    def compose(layers):
        body = ""
        for _, t, cells in layers:
            for i, f in enumerate(cells):
                if f is not None:
                    body += '<g transform="translate(%d %d)">%s</g>' % (i % COLS * CELL, i // COLS * CELL,
                                                                         frames[t.name][f])
        return S.document(ROOM_W, ROOM_H, rect(0, 0, ROOM_W, ROOM_H, "#ff00ff", 0, None, 0) + body)

    os.makedirs(folder, exist_ok=True)
    shop = {name: (name, t, cells) for name, t, cells in c["rm_shop"]}
    sets = (("Tiles_1", "Tiles_2", "Tiles_3", "Backgrounds_3"), ("Tiles_5", "Backgrounds_4"),
            ("Tiles_4", "Tiles_6", "Tiles_7", "Backgrounds_5"), ("Tiles_8", "Backgrounds_1"),
            ("Tiles_9", "Backgrounds_2", "Tiles_10"), ("Tiles_12", "Backgrounds_6"))
    jobs = []
    for k, names in enumerate(sets):
        layers = [shop[n] for n in SHOP_LAYERS_HIDDEN if n in names] + [shop["Frame"], shop["FrameCover"]]
        jobs.append(("shop%d" % k, compose(layers)))
    jobs.append(("iap", compose(c["rm_iap"])))
    for name, doc in jobs:
        src = os.path.join(folder, name + ".svg")
        with open(src, "w", encoding="utf-8") as fh:
            fh.write(doc)
        subprocess.run(["rsvg-convert", src, "-o", os.path.join(folder, name + ".png")], check=True)
        print(os.path.join(folder, name + ".png"))


def main():
    import argparse
    ap = argparse.ArgumentParser(description="the shop's rooms and previews")
    ap.add_argument("--rooms", action="store_true", help="write assets/rooms/rm_shop.tmj and rm_iap.tmj")
    ap.add_argument("--check", action="store_true", help="with --rooms: compare instead of writing")
    ap.add_argument("--preview", metavar="DIR", help="render the backdrops with the board into DIR")
    args = ap.parse_args()
    if args.preview:
        preview(args.preview)
    if args.rooms:
        bad = []
        for rel, text in rooms().items():
            full = os.path.join(ROOT, rel)
            if args.check:
                if not os.path.exists(full) or open(full, encoding="utf-8").read() != text:
                    bad.append(rel)
            else:
                with open(full, "w", encoding="utf-8", newline="\n") as fh:
                    fh.write(text)
        for rel in bad:
            print("differs: " + rel)
        return 1 if bad else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
