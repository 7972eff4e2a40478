"""World menu art: the header board in six world looks, the world's title
block, GO! (open and locked), the two world arrows and their glow silhouette.
The game writes every text itself, so the boards stay flat where it does: the
dark header title over a light band, the white world title over a dark band,
the white highscore line and the stars over the blue field."""

import palette as P
import svg as S
from svg import circle, ellipse, rect, poly, path, num
from ui import mix
from overlays import outlined, poly_shape, path_shape, arrow_points, flame_d, darker, lighter

# Header board, origin top left: the game centres its title on the board and
# sets it 34 px below the board's origin. The top 14 px hold what grows over
# the rim (grass, dunes, snow, leaves).
HEAD_W, HEAD_H = 620, 150
HEAD_TOP = 14
HEAD_LINE = 6.0
HEAD_R = 28
BAND = (24, 30, 572, 96)       # x, y, w, h of the light band behind the title

# Title block, origin on the world title. The room puts that at (600, 200),
# so the highscore line starts at (68, 120) and the stars stand at
# (494, 137), (590, 137) and (686, 137) of the frame. The world arrows lie
# over its ends.
BLOCK_W, BLOCK_H = 780, 240
BLOCK_ORIGIN = [390, 44]
BLOCK_LINE = 6.0
BLOCK_R = 30
BLOCK_INSET = 16
BLOCK_BAND_BOTTOM = 82
STAR_TRAY = (432, 86, 316, 104)   # x, y, w, h behind the three stars

GO_W, GO_H = 420, 140
GO_LINE = 6.0
GO_R = 40

ARROW_W, ARROW_H = 64, 80      # drawn at 1.5
ARROW_INK = 3.0                # shows as 4.5 at the arrows' scale


def spr(name, w, h, frames, origin, role="", user=""):
    return dict(name=name, number=None, width=w, height=h, frames=frames, origin=origin, mask="full",
                role=role, user=user)


# --- header board ----------------------------------------------------------------------------

# Per world: rim, the band's outline tone, and the decoration.
THEMES = (
    ("grass", P.GREEN),
    ("desert", mix(P.GOLD, P.ORANGE, 0.25)),
    ("snow", mix(P.SKY, P.GLASS, 0.35)),
    ("jungle", mix(P.GREEN_DARK, P.TEAL, 0.3)),
    ("cave", P.STONE_DARK),
    ("volcano", P.BRICK_DARK),
)


def board_body(rim):
    m = HEAD_LINE / 2
    x0, y0, w, h = m, HEAD_TOP, HEAD_W - 2 * m, HEAD_H - HEAD_TOP - m
    out = rect(x0, y0, w, h, darker(rim, 0.3), HEAD_R, None, 0)
    out += rect(x0, y0, w - 5, h - 8, rim, HEAD_R - 2, None, 0)
    # Shine along the top-left corner of the rim.
    out += path("M%s %s V%s Q%s %s %s %s H%s" % (num(x0 + 9), num(y0 + 48), num(y0 + 26), num(x0 + 9),
                                              num(y0 + 9), num(x0 + 26), num(y0 + 9), num(x0 + 150)),
                None, lighter(rim, 0.5), 5)
    bx, by, bw, bh = BAND
    out += rect(bx, by, bw, bh, P.SHINE, 18, darker(rim, 0.45), HEAD_LINE / 2)
    return out


def board_outline():
    m = HEAD_LINE / 2
    return rect(m, HEAD_TOP, HEAD_W - 2 * m, HEAD_H - HEAD_TOP - m, None, HEAD_R, S.INK, HEAD_LINE)


def grass_cap():
    """A wavy grass cap over the top rim, two flowers in the corners."""
    top = HEAD_TOP
    d = "M%s %s " % (num(10), num(top + 20))
    x = 10.0
    while x < HEAD_W - 20:
        d += "Q%s %s %s %s " % (num(x + 10), num(top - 12 if int(x / 20) % 2 else top - 6), num(x + 20), num(top + 4))
        x += 20
    d += "L%s %s Q%s %s %s %s Z" % (num(HEAD_W - 10), num(top + 20), num(HEAD_W / 2), num(top + 12), num(10),
                                   num(top + 20))
    out = path(d, P.GRASS, S.INK, 3)
    out += path("M%s %s H%s" % (num(40), num(top + 6), num(200)), None, P.LIME, 4)
    for fx in (44, HEAD_W - 44):
        for a in range(5):
            px, py = S.rot_pt(fx, top - 2, fx, top + 6, a * 72)
            out += circle(px, py, 5, P.WHITE, S.INK, 2)
        out += circle(fx, top + 6, 4.5, P.YELLOW, S.INK, 2)
    return out


def desert_cap():
    """Dunes over the top rim and a cactus at each end."""
    top = HEAD_TOP
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s L%s %s Z" % (
        num(8), num(top + 18), num(120), num(top - 12), num(250), num(top + 6), num(400), num(top - 10),
        num(520), num(top + 4), num(580), num(top - 4), num(HEAD_W - 8), num(top + 18), num(8), num(top + 18))
    out = path(d, mix(P.YELLOW, P.SHINE, 0.35), S.INK, 3)
    for cx in (34, HEAD_W - 34):
        body = [
            ("tube", [(cx, top + 40), (cx, top - 6)], P.GREEN, 12),
            ("tube", [(cx - 11, top + 14), (cx - 11, top + 4)], P.GREEN, 7),
            ("tube", [(cx - 11, top + 14), (cx - 3, top + 14)], P.GREEN, 7),
            ("tube", [(cx + 11, top + 20), (cx + 11, top + 8)], P.GREEN, 7),
            ("tube", [(cx + 11, top + 20), (cx + 3, top + 20)], P.GREEN, 7),
        ]
        out += outlined(body, 2.5)
        out += path("M%s %s V%s" % (num(cx - 2), num(top - 2), num(top + 30)), None, P.LIME, 2)
    return out


def coat_over_rim(inset, corner, over, down):
    """The start of a coat laid over the header's top rim: from `down` below the rim at `inset`
    from the left edge, up round a `corner` to `over` above it, across, and down the right side
    the same way; the caller adds the hanging lower edge back to the left."""
    top = HEAD_TOP
    return "M%s %s Q%s %s %s %s H%s Q%s %s %s %s " % (num(inset), num(top + down), num(inset), num(top - over),
                                                      num(corner), num(top - over), num(HEAD_W - corner),
                                                      num(HEAD_W - inset), num(top - over), num(HEAD_W - inset),
                                                      num(top + down))


def snow_cap():
    """A snow cap with icicle drips over the top rim."""
    top = HEAD_TOP
    d = coat_over_rim(6, 36, 6, 22)
    x = HEAD_W - 6.0
    drops = (14, 6, 20, 8, 12, 5, 18, 9, 7, 16, 6, 11, 19, 7, 10, 14, 6, 17, 8, 12)
    step = (HEAD_W - 12) / len(drops)
    for i, dl in enumerate(drops):
        nx = x - step
        d += "Q%s %s %s %s " % (num((x + nx) / 2), num(top + 16 + dl), num(nx), num(top + 14))
        x = nx
    d += "Z"
    out = path(d, P.WHITE, S.INK, 3)
    out += path("M%s %s H%s" % (num(40), num(top + 2), num(170)), None, P.GLASS, 4)
    return out


def leaf(cx, cy, ang, size, fill):
    pts = [S.rot_pt(cx + px * size, cy + py * size, cx, cy, ang)
           for px, py in ((0, 0), (0.5, -0.35), (1.1, 0), (0.5, 0.35))]
    return path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        num(pts[0][0]), num(pts[0][1]), num(pts[1][0]), num(pts[1][1]), num(pts[2][0]), num(pts[2][1]),
        num(pts[3][0]), num(pts[3][1]), num(pts[0][0]), num(pts[0][1])), fill, S.INK, 2.5)


def jungle_cap():
    """Leaf bunches in the top corners and vines along the top rim."""
    top = HEAD_TOP
    vine = "M%s %s Q%s %s %s %s Q%s %s %s %s" % (num(30), num(top + 6), num(170), num(top + 28), num(310),
                                                num(top + 4), num(450), num(top + 28), num(HEAD_W - 30), num(top + 6))
    out = path(vine, None, S.INK, 7) + path(vine, None, P.GREEN, 3.5)
    for vx, vy in ((120, top + 17), (240, top + 9), (380, top + 9), (500, top + 17)):
        out += leaf(vx, vy, 60, 20, P.LIME)
    for cx, side in ((28, 1), (HEAD_W - 28, -1)):
        for ang, size, fill in ((-60, 34, P.GREEN_DARK), (-20, 38, P.GREEN), (20, 30, P.LIME)):
            a = ang if side > 0 else 180 - ang
            out += leaf(cx, top + 8, a, size, fill)
    return out


def cave_cap():
    """Rough stones along the top rim."""
    top = HEAD_TOP
    out = ""
    for i, (sx, r) in enumerate(((40, 16), (100, 11), (170, 14), (450, 12), (520, 16), (580, 11))):
        out += ellipse(sx, top + 4, r * 1.3, r, mix(P.STONE, P.GREY, 0.3 + 0.1 * (i % 2)), S.INK, 3)
        out += ellipse(sx - r * 0.4, top, r * 0.45, r * 0.25, lighter(P.STONE, 0.4), None, 0)
    return out


def volcano_cap():
    """Lava running over the top rim, with drips and a flame at each end."""
    top = HEAD_TOP
    d = coat_over_rim(8, 40, 4, 20)
    drips = ((590, 10), (520, 22), (440, 8), (360, 18), (250, 9), (170, 24), (90, 12), (30, 6))
    x = HEAD_W - 8.0
    for dx, dl in drips:
        d += "Q%s %s %s %s " % (num((x + dx) / 2), num(top + 14 + dl), num(dx), num(top + 12))
        x = dx
    d += "Q%s %s %s %s Z" % (num(12), num(top + 14), num(8), num(top + 20))
    out = path(d, P.ORANGE, S.INK, 3)
    out += path("M%s %s H%s" % (num(46), num(top + 2), num(200)), None, P.YELLOW, 4)
    for fx in (30, HEAD_W - 30):
        out += outlined([path_shape(flame_d(fx, top + 4, 12), P.RED, 1.5)], 2.5)
        out += path(flame_d(fx + 1, top + 10, 6), P.YELLOW, None, 0)
    return out


def stalactites(rim):
    """Stalactites hanging into the band's ends, clear of the centred title (the cave)."""
    out = ""
    y0 = BAND[1] + 1
    for tx, tl in ((46, 22), (70, 13), (92, 18), (HEAD_W - 92, 15), (HEAD_W - 70, 23), (HEAD_W - 46, 12)):
        out += poly([(tx - 8, y0), (tx + 8, y0), (tx, y0 + tl)], lighter(rim, 0.25), S.INK, 2.5)
    return out


CAPS = {"grass": grass_cap, "desert": desert_cap, "snow": snow_cap, "jungle": jungle_cap, "cave": cave_cap,
        "volcano": volcano_cap}


def header(theme):
    name, rim = theme
    out = board_body(rim) + board_outline()
    out += CAPS[name]()
    if name == "cave":
        out += stalactites(rim)
    return out


# --- title block -----------------------------------------------------------------------------

def title_block():
    rim = mix(P.SHINE, P.GOLD, 0.35)
    field = mix(P.BLUE, P.SKY, 0.3)
    band = mix(P.BLUE_DARK, P.NAVY, 0.4)
    m = BLOCK_LINE / 2
    w, h = BLOCK_W - 2 * m, BLOCK_H - 2 * m
    out = rect(m, m, w, h, darker(rim, 0.3), BLOCK_R, None, 0)
    out += rect(m, m, w - 5, h - 8, rim, BLOCK_R - 2, None, 0)
    out += path("M%s %s V%s Q%s %s %s %s H%s" % (num(m + 8), num(m + 60), num(m + 28), num(m + 8), num(m + 8),
                                              num(m + 28), num(m + 8), num(m + 200)), None, P.WHITE, 5)
    i = BLOCK_INSET
    iw, ih = BLOCK_W - 2 * i, BLOCK_H - 2 * i - 2
    out += rect(i, i, iw, ih, field, BLOCK_R - 12, None, 0)
    bh = BLOCK_BAND_BOTTOM - i
    out += rect(i, i, iw, bh, band, BLOCK_R - 12, None, 0)
    out += rect(i, i + bh - 20, iw, 20, band, 0, None, 0)     # square lower corners
    out += path("M%s %s H%s" % (num(i), num(BLOCK_BAND_BOTTOM), num(i + iw)), None, darker(field, 0.35),
                BLOCK_LINE / 2)
    # Small sparkles on the band, clear of the centred title.
    for sx in (70, BLOCK_W - 70):
        out += poly(S.star_points(sx, (i + BLOCK_BAND_BOTTOM) / 2, 11, 4.5, 4, -90), P.YELLOW, None, 0)
    # The tray behind the stars.
    tx, ty, tw, th = STAR_TRAY
    out += rect(tx, ty + 4, tw, th, darker(field, 0.25), 26, None, 0)
    out += rect(tx, ty, tw, th, mix(field, P.SKY, 0.55), 26, darker(field, 0.35), BLOCK_LINE / 2)
    out += rect(i, i, iw, ih, None, BLOCK_R - 12, darker(rim, 0.45), BLOCK_LINE / 2)
    out += rect(m, m, w, h, None, BLOCK_R, S.INK, BLOCK_LINE)
    return out


# --- GO! --------------------------------------------------------------------------------------

def go_frame(fill, bolts):
    m = GO_LINE / 2
    w, h = GO_W - 2 * m, GO_H - 2 * m
    out = rect(m, m, w, h, darker(fill, 0.3), GO_R, None, 0)
    out += rect(m, m, w, h - 16, fill, GO_R, None, 0)
    out += rect(m + 30, m + 11, 150, 12, lighter(fill, 0.55), 6, None, 0)
    out += rect(m + 192, m + 11, 22, 12, lighter(fill, 0.55), 6, None, 0)
    if bolts:
        for bx in (30, GO_W - 30):
            out += circle(bx, GO_H / 2 - 6, 8, darker(fill, 0.15), S.INK, 2.5)
            out += path("M%s %s L%s %s" % (num(bx - 4), num(GO_H / 2 - 10), num(bx + 4), num(GO_H / 2 - 2)),
                        None, S.INK, 2)
    out += rect(m, m, w, h, None, GO_R, S.INK, GO_LINE)
    return out


# --- arrows -----------------------------------------------------------------------------------

def arrow_shape(angle, fill):
    cx, cy = ARROW_W / 2, ARROW_H / 2
    return poly_shape(arrow_points(cx, cy, 46, 22, 54, 25, angle), fill, 6)


def arrow(angle):
    cx, cy = ARROW_W / 2, ARROW_H / 2
    fill = P.YELLOW
    out = outlined([arrow_shape(angle, darker(fill, 0.2))], ARROW_INK)
    # The lighter face sits up-left of its own shade.
    face = arrow_points(cx - 1, cy - 2.5, 42, 18, 48, 22, angle)
    out += poly(face, fill, fill, 8)
    shine = arrow_points(cx - 5 if angle == 0 else cx + 5, cy - 6, 18, 4, 4, 2, angle)
    out += poly(shine, lighter(fill, 0.7), lighter(fill, 0.7), 4)
    return out


def arrow_glow(angle):
    """The arrow's whole silhouette, outline included, in white."""
    cx, cy = ARROW_W / 2, ARROW_H / 2
    return poly(arrow_points(cx, cy, 46, 22, 54, 25, angle), P.WHITE, P.WHITE, 2 * (6 + ARROW_INK))


def sprites():
    c_go = [GO_W // 2, GO_H // 2]
    c_arrow = [ARROW_W // 2, ARROW_H // 2]
    return [
        spr("spr_worlds_base", HEAD_W, HEAD_H, [header(t) for t in THEMES], [0, 0],
            role="world menu header board, frame w - 1: grass, desert, snow, jungle, cave, volcano; light band "
                 "behind the title (34 px down, centred)", user="WorldsBase"),
        spr("spr_world_button", BLOCK_W, BLOCK_H, [title_block()], BLOCK_ORIGIN,
            role="world title block: dark band behind the title at the origin, blue field for the highscore "
                 "(48, 120) and a tray behind the stars", user="world_button"),
        spr("spr_go_button", GO_W, GO_H, [go_frame(lighter(P.GREEN, 0.3), False), go_frame(P.SILVER, True)],
            c_go, role="GO! button, caption by the game: 0 open, 1 locked", user="go_button"),
        spr("spr_world_arrow", ARROW_W, ARROW_H, [arrow(0), arrow(180)], c_arrow,
            role="world arrow, drawn at 1.5: 0 next (right), 1 previous (left)", user="next_previous"),
        spr("sprMoreGames", ARROW_W, ARROW_H, [arrow_glow(0), arrow_glow(180)], c_arrow,
            role="white silhouette of the world arrows, their focus glow: 0 next, 1 previous",
            user="next_previous, MoreGames"),
    ]
