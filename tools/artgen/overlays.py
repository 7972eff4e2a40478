"""Level overlay art: the end panels with their star slots, stars, ripple and
buttons, the pause button, pause menu and sound toggle, and the on-screen touch
controls. The game writes every caption itself, so the panels and rows stay
flat where it does: dark brown text over a light copy wants a light ground.

Icons are built from shapes that are drawn twice, first all in ink a little
wider, then all in their fills: touching shapes merge into one outlined
silhouette and every corner comes out round."""

import math

import palette as P
import svg as S
from svg import circle, ellipse, rect, poly, path, line, num
from ui import mix

# End panels: drawn at 1.6, so a 4 px line shows as about 6.
PANEL_W, PANEL_H = 450, 330
PANEL_ORIGIN = [225, 156]
PANEL_LINE = 4.0
PANEL_R = 26
PANEL_INSET = 20       # the rim's inner edge, where the light field starts
BAND_BOTTOM = 66       # the title stands at y 47
STAR_Y = 97            # star slots (the game draws them at 1.2 over the panel)
SCORE_Y, COINS_Y = 150, 206
LINE_X = 212           # the score and coins lines are centred 20 px (at 1.6) left of the origin
FACE_COMPLETE_X, FACE_FAILED_X, FACE_Y = 383, 356, 47

BUTTON_LINE = 6.0
STAR_SIZE = 90
TOUCH_SIZE = 180
ROUND_SIZE = 100       # pause and sound toggle discs

MENU_W, MENU_H = 424, 680
MENU_ROWS = ((217, 315), (330, 426), (446, 549), (556, 650))
MENU_ROW_X = (31, 393)
MENU_BAND_BOTTOM = 196  # the title stands at y 132


def spr(name, w, h, frames, origin="centre", role="", user=""):
    o = [w // 2, h // 2] if origin == "centre" else origin
    return dict(name=name, number=None, width=w, height=h, frames=frames, origin=o, mask="full",
                role=role, user=user)


def darker(c, f=0.3):
    return mix(c, S.INK, f)


def lighter(c, f=0.35):
    return mix(c, P.SHINE, f)


# --- outlined icons -------------------------------------------------------------------------

def poly_shape(points, fill, rounding=4):
    return ("poly", points, fill, rounding)


def tube(points, fill, width):
    return ("tube", points, fill, width)


def disc_shape(cx, cy, r, fill):
    return ("disc", (cx, cy, r), fill, 0)


def path_shape(d, fill, rounding=2):
    return ("path", d, fill, rounding)


def stroke_shape(d, fill, width):
    return ("stroke", d, fill, width)


def outlined(shapes, ink_w):
    """Every shape in ink, widened by ink_w on each side, then every shape in its fill."""
    ink, fill = [], []
    for kind, geo, colour, k in shapes:
        if kind == "poly":
            ink.append(poly(geo, S.INK, S.INK, 2 * (k + ink_w)))
            fill.append(poly(geo, colour, colour if k else None, 2 * k))
        elif kind == "tube":
            ink.append(line(geo, S.INK, k + 2 * ink_w))
            fill.append(line(geo, colour, k))
        elif kind == "disc":
            cx, cy, r = geo
            ink.append(circle(cx, cy, r + ink_w, S.INK, None))
            fill.append(circle(cx, cy, r, colour, None))
        elif kind == "path":
            ink.append(path(geo, S.INK, S.INK, 2 * (k + ink_w)))
            fill.append(path(geo, colour, colour if k else None, 2 * k))
        else:
            ink.append(path(geo, None, S.INK, k + 2 * ink_w))
            fill.append(path(geo, None, colour, k))
    return "".join(ink) + "".join(fill)


def arc_d(cx, cy, r, a0, a1):
    """Arc from angle a0 to a1 (degrees, clockwise on screen, 0 = +x)."""
    p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    big = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return "M%s %s A%s %s 0 %d %d %s %s" % (num(p0[0]), num(p0[1]), num(r), num(r), big, sweep,
                                            num(p1[0]), num(p1[1]))


def arc_head(cx, cy, r, a, size, clockwise=True):
    """Arrow head at angle a of a circle, pointing along the way round."""
    ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
    px, py = cx + r * ca, cy + r * sa
    tx, ty = (-sa, ca) if clockwise else (sa, -ca)
    return [(px + tx * size * 1.15, py + ty * size * 1.15), (px + ca * size, py + sa * size),
            (px - ca * size, py - sa * size)]


def arrow_points(cx, cy, length, shaft, head, head_len, angle=0):
    """A chunky arrow centred on (cx, cy), pointing along angle (0 = right, 90 = down)."""
    h = length / 2
    pts = [(-h, -shaft / 2), (h - head_len, -shaft / 2), (h - head_len, -head / 2), (h, 0),
           (h - head_len, head / 2), (h - head_len, shaft / 2), (-h, shaft / 2)]
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    return [(cx + x * c - y * s, cy + x * s + y * c) for x, y in pts]


def heart_d(x, y, s):
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        num(x), num(y + 0.8 * s), num(x - 1.25 * s), num(y + 0.05 * s), num(x - 0.65 * s), num(y - 0.95 * s),
        num(x), num(y - 0.38 * s), num(x + 0.65 * s), num(y - 0.95 * s), num(x + 1.25 * s), num(y + 0.05 * s),
        num(x), num(y + 0.8 * s)))


def flame_d(cx, cy, s):
    """A flame standing on (cx, cy + s), tip up and leaning right."""
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        num(cx), num(cy + s),
        num(cx - 0.75 * s), num(cy + s), num(cx - 0.9 * s), num(cy + 0.2 * s), num(cx - 0.45 * s), num(cy - 0.3 * s),
        num(cx - 0.3 * s), num(cy + 0.05 * s), num(cx - 0.05 * s), num(cy - 0.15 * s), num(cx + 0.15 * s), num(cy - s),
        num(cx + 0.95 * s), num(cy - 0.35 * s), num(cx + 0.8 * s), num(cy + s), num(cx), num(cy + s)))


def highlight_arc(cx, cy, r, a0, a1, colour, width):
    return path(arc_d(cx, cy, r, a0, a1), None, colour, width)


# --- bodies ---------------------------------------------------------------------------------

def button_body(x, y, w, h, fill, r, lw=BUTTON_LINE, shade=14, shine=(16, 44)):
    """The dialog buttons' body: a shade band below, a short highlight at the top left."""
    out = rect(x, y, w, h, darker(fill), r, None, 0)
    out += rect(x, y, w, h - shade, fill, r, None, 0)
    if shine:
        sx, sw = shine
        band = max(4.0, lw * 1.5)
        out += rect(x + sx, y + lw * 1.5, sw, band, lighter(fill, 0.5), band / 2, None, 0)
        out += rect(x + sx + sw + band, y + lw * 1.5, band, band, lighter(fill, 0.5), band / 2, None, 0)
    out += rect(x, y, w, h, None, r, S.INK, lw)
    return out


def disc_body(cx, cy, r, fill, lw, rim=None, rim_w=0):
    """A round button: the shade shows below and right of a lighter disc moved up-left; an
    optional light rim ring inside the outline."""
    d = r * 0.1
    out = ""
    if rim:
        out += circle(cx, cy, r, darker(rim, 0.25), None)
        out += circle(cx - d * 0.3, cy - d * 0.6, r - d * 0.7, rim, None)
        r_in = r - rim_w
        out += circle(cx, cy, r_in, darker(fill), S.INK, lw / 2)
        out += circle(cx - d * 0.3, cy - d * 0.8, r_in - d, fill, None)
    else:
        out += circle(cx, cy, r, darker(fill), None)
        out += circle(cx - d * 0.35, cy - d * 0.9, r - d, fill, None)
        out += highlight_arc(cx, cy, r * 0.76, 196, 244, lighter(fill, 0.5), r * 0.12)
    out += circle(cx, cy, r, None, S.INK, lw)
    return out


# --- end panels -----------------------------------------------------------------------------

def panel_frame(rim, band, field, badge, badge_x, bulbs):
    m = PANEL_LINE + 1         # the outline's outer edge 3 px inside the frame
    w, h = PANEL_W - 2 * m, PANEL_H - 2 * m
    out = rect(m, m, w, h, darker(rim), PANEL_R, None, 0)
    out += rect(m, m, w - 5, h - 7, rim, PANEL_R - 2, None, 0)
    x0, y0 = m + 6, m + 6
    rr = PANEL_R - 7
    out += path("M%s %s V%s Q%s %s %s %s H%s" % (num(x0), num(y0 + 90), num(y0 + rr), num(x0), num(y0),
                                              num(x0 + rr), num(y0), num(x0 + 150)), None, lighter(rim, 0.6), 3.5)
    # A string of bulbs round the rim: lit on the complete panel, dark on the failed one.
    i = PANEL_INSET
    mid = (m + i) / 2 - 0.5
    n_top, n_side = 15, 10
    spots = [(mid + (PANEL_W - 2 * mid) * (k + 0.5) / n_top, mid) for k in range(n_top)]
    spots += [(mid + (PANEL_W - 2 * mid) * (k + 0.5) / n_top, PANEL_H - mid - 1.5) for k in range(n_top)]
    spots += [(mid, PANEL_H * (k + 1.5) / (n_side + 2)) for k in range(n_side)]
    spots += [(PANEL_W - mid - 1.5, PANEL_H * (k + 1.5) / (n_side + 2)) for k in range(n_side)]
    for bx, by in spots:
        out += circle(bx, by, 3.2, bulbs, darker(rim, 0.45), 1.5)
    # The inset field: a band behind the title, plain light ground for stars and lines.
    iw, ih = PANEL_W - 2 * i, PANEL_H - 2 * i - 2
    out += rect(i, i, iw, ih, field, PANEL_R - 10, None, 0)
    bh = BAND_BOTTOM - i
    out += rect(i, i, iw, bh, band, PANEL_R - 10, None, 0)
    out += rect(i, i + bh - PANEL_R, iw, PANEL_R, band, 0, None, 0)
    out += path("M%s %s H%s" % (num(i), num(BAND_BOTTOM), num(i + iw)), None, darker(band, 0.35), PANEL_LINE / 2)
    # Soft trays under the score and coins lines.
    tray = mix(field, band, 0.55)
    for ty in (SCORE_Y, COINS_Y):
        out += rect(LINE_X - 150, ty - 21, 300, 42, tray, 21, None, 0)
    # The face badge at the top right.
    out += circle(badge_x, FACE_Y, 27, darker(badge, 0.2), S.INK, PANEL_LINE / 2)
    out += circle(badge_x - 1, FACE_Y - 2, 23.5, badge, None)
    out += highlight_arc(badge_x, FACE_Y, 20, 200, 245, lighter(badge, 0.6), 3)
    out += rect(i, i, iw, ih, None, PANEL_R - 10, darker(rim, 0.45), PANEL_LINE / 2)
    out += rect(m, m, w, h, None, PANEL_R, S.INK, PANEL_LINE)
    return out


def complete_panel():
    rim = mix(P.ORANGE, P.GOLD, 0.5)
    return panel_frame(rim, mix(P.YELLOW, P.SHINE, 0.45), P.SHINE, mix(P.PINK, P.SHINE, 0.35),
                       FACE_COMPLETE_X, P.SHINE)


def failed_panel():
    rim = mix(P.STEEL, P.BLUE, 0.2)
    return panel_frame(rim, P.SILVER, mix(P.SILVER, P.WHITE, 0.6), mix(P.SKY, P.SILVER, 0.5),
                       FACE_FAILED_X, darker(rim, 0.35))


# --- stars and ripple ------------------------------------------------------------------------

STAR_R, STAR_RI, STAR_ROUND = 34, 17, 4
STAR_CY = 48.25        # centres the star's box in the frame


def soft_star(cx, cy, k, colour):
    pts = S.star_points(cx, cy, STAR_R * k, STAR_RI * k)
    return poly(pts, colour, colour, 2 * STAR_ROUND * k)


def star_outline(cx, cy, lw):
    return poly(S.star_points(cx, cy, STAR_R, STAR_RI), S.INK, S.INK, 2 * (STAR_ROUND + lw))


def star_slot():
    c, cy = STAR_SIZE / 2, STAR_CY
    hole = mix(P.NAVY, P.INK, 0.35)
    out = star_outline(c, cy, S.LINE)
    out += soft_star(c, cy, 1, mix(hole, P.STEEL, 0.3))       # the recess's lit lower edge
    out += soft_star(c - 1, cy - 1.5, 0.94, mix(hole, P.INK, 0.5))   # its shadowed upper edge
    out += soft_star(c + 1, cy + 2, 0.86, hole)
    return out


def gold_star():
    c, cy = STAR_SIZE / 2, STAR_CY
    out = star_outline(c, cy, S.LINE)
    out += soft_star(c, cy, 1, P.GOLD)
    out += soft_star(c - 1.5, cy - 2.5, 0.88, P.YELLOW)
    out += ellipse(c - 10, cy - 11, 8, 4.5, P.SHINE, None, 0, 'transform="rotate(-35 %s %s)"'
                   % (num(c - 10), num(cy - 11)))
    out += circle(c + 3, cy - 19, 2.6, P.SHINE, None)
    return out


def half_star():
    """The slot with the star's left half filled, split by a thin ink line (a skill level between two)."""
    c, cy = STAR_SIZE / 2, STAR_CY
    out = star_slot()
    out += '<svg width="%s" height="%s" viewBox="0 0 %s %s" overflow="hidden">%s</svg>' % (
        num(c), num(STAR_SIZE), num(c), num(STAR_SIZE), gold_star())
    out += line([(c, cy - STAR_R + 3), (c, cy + STAR_RI - 2)], S.INK, 2.5)
    return out


def ripple():
    return circle(32, 32, 27.5, None, P.SHINE, 3)


# --- end-screen buttons -----------------------------------------------------------------------

END_W, END_H = 200, 120
ICON_X, ICON_Y = 100, 52     # the face above the shade band
ICON_LINE = 4.0


def end_button(fill, icon):
    m = BUTTON_LINE
    return button_body(m, m, END_W - 2 * m, END_H - 2 * m, fill, 30, shine=(18, 30)) + icon


def icon_menu():
    x0, x1 = ICON_X - 26, ICON_X + 26
    return outlined([tube([(x0, ICON_Y + dy), (x1, ICON_Y + dy)], P.SHINE, 11) for dy in (-19, 0, 19)], ICON_LINE)


def icon_restart():
    r = 23
    return outlined([stroke_shape(arc_d(ICON_X, ICON_Y + 5, r, -20, 232), P.SHINE, 10),
                     poly_shape(arc_head(ICON_X, ICON_Y + 5, r, 232, 14), P.SHINE, 3)], ICON_LINE)


def icon_play():
    x, y = ICON_X + 4, ICON_Y
    return outlined([poly_shape([(x - 20, y - 26), (x + 24, y), (x - 20, y + 26)], P.SHINE, 6)], ICON_LINE)


def icon_bag(x=ICON_X, y=ICON_Y):
    """A shopping bag with a star on it, centred a little below (x, y)."""
    y += 6
    shapes = [stroke_shape("M%s %s C%s %s %s %s %s %s" % (num(x - 12), num(y - 12), num(x - 12), num(y - 36),
                                                          num(x + 12), num(y - 36), num(x + 12), num(y - 12)),
                           P.SHINE, 6),
              poly_shape([(x - 24, y - 14), (x + 24, y - 14), (x + 27, y + 22), (x - 27, y + 22)], P.SHINE, 4)]
    out = outlined(shapes, ICON_LINE)
    out += poly(S.star_points(x, y + 5, 11, 5), P.YELLOW, S.INK, 2.5)
    out += circle(x - 12, y - 12, 2.5, darker(P.SHINE, 0.4), None) + circle(x + 12, y - 12, 2.5, darker(P.SHINE, 0.4), None)
    return out


def wide_button(fill, accent):
    w, h = 320, 110
    m = BUTTON_LINE
    return button_body(m, m, w - 2 * m, h - 2 * m, fill, 34, shine=(40, 60)) + accent


def heart_accent(x, y):
    return (path(heart_d(x, y, 19), P.RED, S.INK, ICON_LINE) +
            ellipse(x - 10, y - 7, 5, 3, lighter(P.RED, 0.7), None, 0,
                    'transform="rotate(-40 %s %s)"' % (num(x - 10), num(y - 7))))


def coin_accent(x, y):
    return (circle(x, y, 19, P.GOLD, S.INK, ICON_LINE) + circle(x, y, 12, None, P.GOLD_DARK, 3) +
            rect(x - 2, y - 6.5, 4, 13, P.GOLD_DARK, 2, None, 0) +
            highlight_arc(x, y, 15, 200, 250, P.SHINE, 3))


# --- pause button, sound toggle, pause menu --------------------------------------------------

ROUND_FILL = mix(P.BLUE, P.SKY, 0.2)


def round_button(icon):
    c = ROUND_SIZE / 2
    return disc_body(c, c, c - BUTTON_LINE, ROUND_FILL, BUTTON_LINE) + icon


def icon_pause():
    c = ROUND_SIZE / 2
    return outlined([tube([(c + dx, c - 15), (c + dx, c + 15)], P.SHINE, 12) for dx in (-11, 11)], ICON_LINE)


def speaker(x, y):
    """A speaker whose box's left edge stands at x, centred on y."""
    return [poly_shape([(x, y - 9), (x + 10, y - 9), (x + 24, y - 21), (x + 24, y + 21), (x + 10, y + 9), (x, y + 9)],
                       P.SHINE, 2.5)]


def icon_sound_off():
    c = ROUND_SIZE / 2
    out = outlined(speaker(c - 25, c), ICON_LINE)
    x, y, d = c + 15, c, 9
    out += outlined([tube([(x - d, y - d), (x + d, y + d)], lighter(P.RED, 0.15), 6),
                     tube([(x + d, y - d), (x - d, y + d)], lighter(P.RED, 0.15), 6)], 3)
    return out


def icon_sound_on():
    c = ROUND_SIZE / 2
    shapes = speaker(c - 25, c)
    shapes.append(stroke_shape(arc_d(c - 5, c, 12, -45, 45), P.SHINE, 5))
    shapes.append(stroke_shape(arc_d(c - 5, c, 23, -45, 45), P.SHINE, 5))
    return outlined(shapes, 3)


def menu_board(rows):
    lw = BUTTON_LINE
    m = lw
    top = 34
    rope = P.BROWN
    out = ""
    for rx in (96, MENU_W - 96):
        out += S.limb([(rx, -4), (rx, top + 10)], rope, 7, S.INK, 3)
        out += line([(rx - 2, 2), (rx - 2, top)], lighter(rope, 0.3), 2)
    w, h = MENU_W - 2 * m, MENU_H - top - m
    rim = mix(P.SHINE, P.GOLD, 0.35)
    out += rect(m, top, w, h, darker(rim), 30, None, 0)
    out += rect(m, top, w - 6, h - 8, rim, 28, None, 0)
    x0, y0 = m + 7, top + 7
    out += path("M%s %s V%s Q%s %s %s %s H%s" % (num(x0), num(y0 + 150), num(y0 + 20), num(x0), num(y0),
                                              num(x0 + 20), num(y0), num(x0 + 170)), None, P.WHITE, 5)
    for rx in (96, MENU_W - 96):   # the rope's rings
        out += circle(rx, top + 10, 6.5, P.GREY, S.INK, 3) + circle(rx, top + 10, 2.5, P.GREY_DARK, None)
    i = 22
    iw = MENU_W - 2 * i
    ib = MENU_H - m - 16
    # The title band, and a glass field behind the rows, so that the glow drawn under the menu
    # shows round the focused row.
    out += rect(i, top + 16, iw, ib - top - 16, mix(P.BLUE, P.BLUE_DARK, 0.35), 16, None, 0, 'opacity="0.8"')
    band_top = top + 16
    out += rect(i, band_top, iw, MENU_BAND_BOTTOM - band_top, P.SHINE, 16, None, 0)
    out += rect(i, MENU_BAND_BOTTOM - 20, iw, 20, P.SHINE, 0, None, 0)
    out += path("M%s %s H%s" % (num(i), num(MENU_BAND_BOTTOM), num(i + iw)), None, darker(rim, 0.45), 3)
    out += rect(i, band_top, iw, ib - band_top, None, 16, darker(rim, 0.45), 3)
    out += rows
    out += rect(m, top, w, h, None, 30, S.INK, lw)
    return out


def menu_rows():
    fill = mix(P.YELLOW, P.SHINE, 0.3)
    x0, x1 = MENU_ROW_X
    h = BUTTON_LINE / 2       # so that the outline's outer edge is the row's edge
    return "".join(button_body(x0 + h, y0 + h, x1 - x0 - 2 * h, y1 - y0 - 2 * h, fill, 30, shade=13, shine=(14, 24))
                   for y0, y1 in MENU_ROWS)


def menu_choice():
    """The second frame: two small buttons on the row 315..400, home and back."""
    h = BUTTON_LINE / 2
    y0, y1 = 315 + h, 400 - h
    out = button_body(40 + h, y0, 74 - 2 * h, y1 - y0, lighter(P.GREEN, 0.15), 22, shade=11, shine=(10, 12))
    cx, cy = 77, 352
    out += outlined([poly_shape([(cx - 22, cy - 2), (cx, cy - 21), (cx + 22, cy - 2)], P.SHINE, 3),
                     poly_shape([(cx - 15, cy - 5), (cx + 15, cy - 5), (cx + 15, cy + 17), (cx - 15, cy + 17)],
                                P.SHINE, 2)], 3.5)
    out += rect(cx - 5, cy + 5, 10, 14, darker(P.GREEN, 0.1), 3, S.INK, 2.5)
    out += button_body(210 + h, y0, 80 - 2 * h, y1 - y0, lighter(P.RED, 0.25), 22, shade=11, shine=(10, 14))
    cx = 250
    out += outlined([stroke_shape("M%s %s H%s C%s %s %s %s %s %s" % (
                         num(cx - 8), num(cy - 8), num(cx + 4), num(cx + 24), num(cy - 8), num(cx + 24),
                         num(cy + 18), num(cx + 2), num(cy + 18)), P.SHINE, 9),
                     poly_shape([(cx - 21, cy - 8), (cx - 6, cy - 22), (cx - 6, cy + 6)], P.SHINE, 3)], 3.5)
    return out


# --- touch controls --------------------------------------------------------------------------

TOUCH_DISC = mix(P.NAVY, P.BLUE_DARK, 0.35)
TOUCH_LINE = 6.0


def touch_disc(rim):
    c = TOUCH_SIZE / 2
    return disc_body(c, c, c - TOUCH_LINE, TOUCH_DISC, TOUCH_LINE, rim, 13)


def touch_arrow(angle):
    c = TOUCH_SIZE / 2
    dx = 5 * math.cos(math.radians(angle))
    dy = 5 * math.sin(math.radians(angle))
    return touch_disc(P.SILVER) + outlined(
        [poly_shape(arrow_points(c + dx, c + dy, 92, 30, 76, 42, angle), P.SHINE, 5)], TOUCH_LINE)


def touch_jump():
    c = TOUCH_SIZE / 2
    out = touch_disc(lighter(P.GREEN, 0.2))
    out += outlined([poly_shape(arrow_points(c, c - 10, 78, 28, 76, 40, -90), P.SHINE, 5),
                     tube([(c - 30, c + 46), (c + 30, c + 46)], lighter(P.GREEN, 0.35), 9)], TOUCH_LINE)
    return out


def fireball(cx, cy, s):
    """A fireball flying up-right: flame tail behind, hot core, shine spot; s = 1 is 60 px across."""
    tail = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        num(cx + 6 * s), num(cy - 22 * s),
        num(cx - 14 * s), num(cy - 18 * s), num(cx - 24 * s), num(cy - 4 * s), num(cx - 40 * s), num(cy + 2 * s),
        num(cx - 28 * s), num(cy + 8 * s), num(cx - 28 * s), num(cy + 14 * s), num(cx - 34 * s), num(cy + 26 * s),
        num(cx - 20 * s), num(cy + 26 * s), num(cx - 12 * s), num(cy + 32 * s), num(cx - 12 * s), num(cy + 40 * s),
        num(cx + 4 * s), num(cy + 30 * s), num(cx + 18 * s), num(cy + 26 * s), num(cx + 6 * s), num(cy - 22 * s)))
    out = outlined([path_shape(tail, P.ORANGE, 3 * s), disc_shape(cx + 6 * s, cy + 2 * s, 24 * s, P.ORANGE)],
                   TOUCH_LINE * s)
    out += path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        num(cx - 6 * s), num(cy - 10 * s), num(cx - 16 * s), num(cy - 4 * s), num(cx - 22 * s), num(cy + 6 * s),
        num(cx - 22 * s), num(cy + 10 * s), num(cx - 14 * s), num(cy + 20 * s), num(cx - 8 * s), num(cy + 22 * s),
        num(cx - 2 * s), num(cy + 24 * s)), P.YELLOW, None, 0)
    out += circle(cx + 8 * s, cy + 1 * s, 15 * s, P.YELLOW, None)
    out += circle(cx + 13 * s, cy - 5 * s, 6 * s, P.SHINE, None)
    return out


def touch_shoot():
    c = TOUCH_SIZE / 2
    return touch_disc(lighter(P.ORANGE, 0.2)) + fireball(c + 4, c - 2, 1.35)


STICK_W, STICK_H = 150, 120
STICK_LINE = 3.0     # drawn at 2


def stick(lit):
    """lit: 0 none, 1 the right half, -1 the left half; the knob follows."""
    lw = STICK_LINE
    x0, y0, w, h = 4.5, 22, STICK_W - 9, 76
    r = h / 2
    cx, cy = STICK_W / 2, y0 + r
    base = TOUCH_DISC
    glow = mix(P.SKY, P.BLUE, 0.25)
    out = rect(x0, y0, w, h, darker(base, 0.25), r, None, 0)
    out += rect(x0, y0, w, h - 6, base, r, None, 0)
    if lit:
        # The pushed half glows: a half pill (round end outward, square at the middle).
        if lit > 0:
            d = "M%s %s H%s A%s %s 0 0 1 %s %s H%s Z" % (num(cx), num(y0 + 3), num(x0 + w - r), num(r - 3),
                                                       num(r - 3), num(x0 + w - r), num(y0 + h - 3), num(cx))
        else:
            d = "M%s %s H%s A%s %s 0 0 0 %s %s H%s Z" % (num(cx), num(y0 + 3), num(x0 + r), num(r - 3),
                                                       num(r - 3), num(x0 + r), num(y0 + h - 3), num(cx))
        out += path(d, glow, None, 0)
    out += rect(x0 + 3, y0 + 3, w - 6, h - 6, None, r - 3, mix(P.SILVER, base, 0.35), lw / 2)
    # The track the knob slides in.
    out += rect(cx - 40, cy - 6, 80, 12, darker(base, 0.45), 6, None, 0)
    # Arrow hints, bright on the lit side.
    for side in (-1, 1):
        on = lit == side
        ax = cx + side * 58
        tip = (ax + side * 9, cy)
        pts = [tip, (ax - side * 6, cy - 14), (ax - side * 6, cy + 14)]
        out += poly(pts, P.WHITE if on else mix(P.SILVER, base, 0.3), S.INK, lw / 1.5 if on else 0.01)
    kx = cx + lit * 20
    out += circle(kx, cy, 27, P.STEEL, None)
    out += circle(kx - 1.5, cy - 3, 24, P.SILVER, None)
    out += circle(kx - 1, cy - 2, 15, mix(P.SILVER, P.STEEL, 0.35), None)
    out += highlight_arc(kx, cy, 19.5, 200, 250, P.WHITE, 4)
    out += circle(kx, cy, 27, None, S.INK, lw)
    out += rect(x0, y0, w, h, None, r, S.INK, lw)
    return out


FACE_SIZE = 90
FACE_LINE = 3.0      # drawn at 2


def face_button(fill, icon):
    c = FACE_SIZE / 2
    return disc_body(c, c, c - FACE_LINE - 1.5, fill, FACE_LINE) + icon


def face_a():
    c = FACE_SIZE / 2
    return face_button(P.GREEN, outlined([tube([(c - 16, c + 8), (c, c - 9), (c + 16, c + 8)], P.SHINE, 11)], 3))


def face_b():
    c = FACE_SIZE / 2
    out = outlined([path_shape(flame_d(c, c - 2, 21), P.YELLOW, 1.5)], 3)
    out += path(flame_d(c + 1, c + 8, 10), mix(P.YELLOW, P.SHINE, 0.6), None, 0)
    return face_button(mix(P.RED, P.ORANGE, 0.35), out)


def sprites():
    c = "centre"
    blue = mix(P.BLUE, P.SKY, 0.25)
    return [
        spr("spr_level_complete", PANEL_W, PANEL_H, [complete_panel()], PANEL_ORIGIN,
            role="level complete panel, drawn at 1.6; flat where title (y 47), stars (y 97), score (y 150), "
                 "coins (y 206) and the face badge (383, 47) go", user="level_complete"),
        spr("spr_level_failed", PANEL_W, PANEL_H, [failed_panel()], PANEL_ORIGIN,
            role="level failed panel, the complete panel's layout in cool greys, face badge at (356, 47)",
            user="level_failed"),
        spr("sprShopStar", STAR_SIZE, STAR_SIZE, [star_slot(), half_star(), gold_star()], c,
            role="star: 0 empty slot (the end panels, drawn at 1.2), 1 half, 2 full (skill levels, prices, counters)",
            user="level_complete, level_failed, ShopUpgrade, Upgrade, StarsBuy, star_counter"),
        spr("spr_menu_star", STAR_SIZE, STAR_SIZE, [gold_star(), star_slot()], c,
            role="frame 0 earned star, over the slot; frame 1 empty star", user="level_complete, world_button"),
        spr("spr_ripple", 64, 64, [ripple()], c, role="light ring, scaled up to 20 while fading",
            user="ObjectRipple"),
        spr("spr_menu_button", END_W, END_H, [end_button(blue, icon_menu())], c, role="end button: menu",
            user="menu_button"),
        spr("spr_restart_button", END_W, END_H, [end_button(lighter(P.ORANGE, 0.1), icon_restart())], c,
            role="end button: restart", user="restart"),
        spr("spr_continue_button", END_W, END_H, [end_button(lighter(P.GREEN, 0.1), icon_play())], c,
            role="end button: continue", user="continue_button"),
        spr("spr_shop_button", END_W, END_H, [end_button(mix(P.PURPLE, P.PINK, 0.35), icon_bag())], c,
            role="end button: shop", user="shop_menu"),
        spr("spr_revive_button", 320, 110, [wide_button(mix(P.PINK, P.SHINE, 0.3), heart_accent(286, 50))], c,
            role="wide end button, caption by the game, heart at the right end", user="revive"),
        spr("spr_double_coins_button", 320, 110, [wide_button(mix(P.YELLOW, P.SHINE, 0.2), coin_accent(286, 49))],
            c, role="wide end button, caption by the game, coin at the right end", user="double_coins"),
        spr("sprPause", ROUND_SIZE, ROUND_SIZE, [round_button(icon_pause())], c, role="pause button",
            user="Pause, PauseMenu"),
        spr("spr_pause_menu", MENU_W, MENU_H, [menu_board(menu_rows()), menu_board(menu_choice())], [0, 0],
            role="pause menu; frame 0 four rows (captions by the game), frame 1 home and back buttons",
            user="PauseMenu"),
        spr("spr_mute", ROUND_SIZE, ROUND_SIZE, [round_button(icon_sound_off()), round_button(icon_sound_on())], c,
            role="sound toggle: 0 off, 1 on", user="Mute, MuteSettings"),
        spr("spr_touch_left", TOUCH_SIZE, TOUCH_SIZE, [touch_arrow(180)], c, role="touch button left",
            user="ButtonLeft1, ButtonLeft"),
        spr("spr_touch_right", TOUCH_SIZE, TOUCH_SIZE, [touch_arrow(0)], c, role="touch button right",
            user="ButtonRight1, ButtonRight"),
        spr("spr_touch_jump", TOUCH_SIZE, TOUCH_SIZE, [touch_jump()], c, role="touch button jump",
            user="ButtonJump1, ButtonJump"),
        spr("spr_touch_shoot", TOUCH_SIZE, TOUCH_SIZE, [touch_shoot()], c, role="touch button shoot",
            user="ButtonShoot1, ButtonShoot"),
        spr("spr_touch_stick", STICK_W, STICK_H, [stick(0), stick(1), stick(-1)], c,
            role="two-way stick, drawn at 2: 0 neutral, 1 right, 2 left", user="controller1, controller"),
        spr("spr_touch_a", FACE_SIZE, FACE_SIZE, [face_a()], c, role="jump face button, drawn at 2",
            user="button_a1, button_a"),
        spr("spr_touch_b", FACE_SIZE, FACE_SIZE, [face_b()], c, role="shoot face button, drawn at 2",
            user="button_b1, button_b"),
    ]
