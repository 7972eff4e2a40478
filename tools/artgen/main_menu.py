"""Main menu art: the animated logo, the three main buttons, the drifting cloud, the rate
button and the game-service and social badges.

The main buttons carry a big caption that the game draws itself (font_cookies_biggest, dark
brown over a light copy), so their bodies are light where it goes and hold a coloured badge
with a picture at one end. The caption is centred left of the origin on Classic (30 px) and
Levels (40 px), so their badge sits at the right end. Shop draws its button twice, and the copy
that shows (the draw-end pass, over everything) carries its caption 66 px right of the origin:
its badge sits at the left end and its origin lies 26 px left of the middle, so that caption
is centred on the free face; the ordinary copy's caption, at the origin, is only drawn while a
dialog covers the menu."""

import math

import palette as P
import svg as S
from svg import circle, ellipse, rect, poly, path, num
from ui import mix
from overlays import (icon_bag, BUTTON_LINE, button_body, disc_body, outlined, poly_shape, tube, disc_shape,
                      path_shape, stroke_shape, darker, lighter, highlight_arc)

# --- main buttons ---------------------------------------------------------------------------

MAIN_W, MAIN_H = 520, 124
MAIN_R = 40
BADGE_R = 38
BADGE_RIGHT_X = 460          # Classic and Levels: captions centred at 230 and 220
BADGE_LEFT_X = 60            # Shop: caption centred at 300 = origin + 66
SHOP_ORIGIN_X = 234
BADGE_Y = 56                 # on the face above the shade band
ICON_LINE = 4.0


def spr(name, w, h, frames, origin="centre", role="", user=""):
    o = [w // 2, h // 2] if origin == "centre" else origin
    return dict(name=name, number=None, width=w, height=h, frames=frames, origin=o, mask="full",
                role=role, user=user)


def main_button(face, badge, badge_x, icon):
    m = BUTTON_LINE
    out = button_body(m, m, MAIN_W - 2 * m, MAIN_H - 2 * m, face, MAIN_R, shade=14,
                      shine=(36, 70) if badge_x > MAIN_W / 2 else (120, 70))
    out += disc_body(badge_x, BADGE_Y, BADGE_R, badge, ICON_LINE)
    return out + icon(badge_x, BADGE_Y)


def icon_flag(x, y):
    """The goal flag: a run to the end of the world."""
    pole_x = x - 16
    shapes = [tube([(pole_x, y - 26), (pole_x, y + 26)], P.SHINE, 7),
              path_shape("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % (
                  num(pole_x + 3), num(y - 24), num(pole_x + 14), num(y - 30), num(pole_x + 24), num(y - 18),
                  num(pole_x + 36), num(y - 22), num(pole_x + 36), num(y + 2), num(pole_x + 24), num(y + 6),
                  num(pole_x + 14), num(y - 6), num(pole_x + 3), num(y)), P.GREEN, 2),
              disc_shape(pole_x, y - 29, 5.5, P.GOLD)]
    out = outlined(shapes, ICON_LINE)
    out += path("M%s %s C%s %s %s %s %s %s" % (num(pole_x + 8), num(y - 20), num(pole_x + 15), num(y - 23),
                                              num(pole_x + 22), num(y - 14), num(pole_x + 30), num(y - 17)),
                None, lighter(P.GREEN, 0.5), 3)
    return out


def icon_stars(x, y):
    """Three stars over a level tile: what a level select shows."""
    out = rect(x - 22, y - 4, 44, 30, lighter(P.BLUE, 0.15), 8, S.INK, ICON_LINE)
    out += rect(x - 16, y + 1, 14, 4, lighter(P.BLUE, 0.6), 2, None, 0)
    for sx, sy, r in ((x - 19, y - 12, 10), (x + 19, y - 12, 10), (x, y - 19, 14)):
        out += poly(S.star_points(sx, sy, r, r * 0.48), P.YELLOW, S.INK, 3)
    return out


def classic_button():
    return main_button(P.YELLOW, P.RED, BADGE_RIGHT_X, icon_flag)


def levels_button():
    return main_button(mix(P.LIME, P.SHINE, 0.3), P.GREEN, BADGE_RIGHT_X, icon_stars)


def shop_button():
    return main_button(mix(P.PINK, P.SHINE, 0.45), mix(P.PURPLE, P.PINK, 0.25), BADGE_LEFT_X,
                       lambda x, y: icon_bag(x, y - 4))  # the end-screen bag, lifted onto the badge


# --- logo -----------------------------------------------------------------------------------

TITLE_W, TITLE_H = 600, 224
TITLE_FRAMES = 8
FONT = 'font-family="Lobster Two" font-weight="bold" font-style="italic" text-anchor="middle"'
SUPER = (190, 72, 78)        # x, baseline, size
BRIXO = (304, 204, 144)
RAYS_C = (300, 126)
BRICK = (368, 26, 50, 42)    # left, top, width, height of the brick at rest
# The brick's hop over the frames of one play (up is negative), and its squash on landing.
HOP = (0, -12, -20, -23, -20, -12, 0, 0)
SQUASH = (0, 0, 0, 0, 0, 0, 0.16, 0.06)
# The glint's middle, as a fraction across "Brixo", per frame (None: no glint).
GLINT = (None, -0.05, 0.12, 0.3, 0.48, 0.66, 0.84, 1.02)
BRIXO_LEFT, BRIXO_RIGHT = 118, 486


def word(text, x, y, size, fill, drop, extra=""):
    """A word of the logo: a dark drop copy below, then the word over a thick ink outline."""
    return ('<text x="%s" y="%s" %s font-size="%s" fill="%s" stroke="%s" stroke-width="16" '
            'stroke-linejoin="round">%s</text>' % (num(x + 3), num(y + 8), FONT, num(size), drop, S.INK, text) +
            '<text x="%s" y="%s" %s font-size="%s" fill="%s" stroke="%s" stroke-width="11" stroke-linejoin="round" '
            'paint-order="stroke"%s>%s</text>' % (num(x), num(y), FONT, num(size), fill, S.INK, extra, text))


def rays(turn):
    cx, cy = RAYS_C
    out = ""
    colour = mix(P.SKY, P.SHINE, 0.45)
    for i in range(12):
        a0 = math.radians(turn + i * 30 - 6)
        a1 = math.radians(turn + i * 30 + 6)
        rx, ry = 128, 94     # inside the frame, so no ray ends on its edge
        out += poly([(cx, cy), (cx + rx * math.cos(a0), cy + ry * math.sin(a0)),
                     (cx + rx * math.cos(a1), cy + ry * math.sin(a1))], colour, None, 0)
    return out


def brick(frame):
    left, top, w, h = BRICK
    sq = SQUASH[frame]
    w2, h2 = w * (1 + sq), h * (1 - sq)
    x = left - (w2 - w) / 2
    y = top + HOP[frame] + (h - h2)
    out = rect(x, y, w2, h2, P.BRICK, 9, S.INK, 5)
    out += rect(x + 7, y + 6, w2 * 0.45, 6, lighter(P.BRICK, 0.45), 3, None, 0)
    out += path("M%s %s H%s" % (num(x + 5), num(y + h2 - 9), num(x + w2 - 5)), None, P.BRICK_DARK, 3.5)
    ex = x + w2 / 2
    eye_y = y + h2 * 0.5
    blink = frame == 3
    for dx in (-9, 9):
        if blink:
            out += path("M%s %s H%s" % (num(ex + dx - 3.5), num(eye_y), num(ex + dx + 3.5)), None, S.INK, 3)
        else:
            out += ellipse(ex + dx, eye_y, 3.5, 5, S.INK, None, 0)
    for dx in (-16, 16):
        out += ellipse(ex + dx, eye_y + 8, 4, 2.5, P.BLUSH, None, 0)
    return out


def glint(frame, n):
    g = GLINT[frame]
    if g is None:
        return ""
    x, y, size = BRIXO
    mid = BRIXO_LEFT + (BRIXO_RIGHT - BRIXO_LEFT) * g
    # A wide and a thin stripe, leaning like the letters.
    bands = [[(mid - 4, 40), (mid + 20, 40), (mid - 20, 224), (mid - 44, 224)],
             [(mid + 28, 40), (mid + 36, 40), (mid - 4, 224), (mid - 12, 224)]]
    clip = '<clipPath id="glint%d">%s</clipPath>' % (n, "".join(
        '<polygon points="%s"/>' % " ".join("%s,%s" % (num(px), num(py)) for px, py in band) for band in bands))
    return clip + '<text x="%s" y="%s" %s font-size="%s" fill="%s" clip-path="url(#glint%d)">Brixo</text>' % (
        num(x), num(y), FONT, num(size), P.SHINE, n)


def sparkle(cx, cy, r):
    pts = []
    for i in range(8):
        rr = r if i % 2 == 0 else r * 0.3
        a = math.radians(i * 45 - 90)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, P.WHITE, S.INK, 2.5)


def title_frame(frame):
    out = rays(frame * 1.5)
    out += word("Super", *SUPER, P.RED, P.RED_DARK)
    out += brick(frame)
    x, y, size = BRIXO
    out += word("Brixo", x, y, size, P.YELLOW, P.ORANGE)
    out += glint(frame, frame)
    if frame in (6, 7):
        out += sparkle(470, 104, 16 if frame == 6 else 10)
    return out


# --- cloud ----------------------------------------------------------------------------------

CLOUD_W, CLOUD_H = 280, 140
CLOUD_PUFFS = ((80, 86, 44), (132, 62, 52), (190, 74, 44), (226, 96, 34), (46, 104, 28))


def cloud():
    edge = mix(P.SKY, P.WHITE, 0.35)
    shade = mix(P.SKY, P.WHITE, 0.72)
    out = ""
    for cx, cy, r in CLOUD_PUFFS:
        out += circle(cx, cy, r + 4, edge, None)
    out += rect(40, 96, 200, 40, edge, 20, None, 0)
    for cx, cy, r in CLOUD_PUFFS:
        out += circle(cx, cy, r, shade, None)
    out += rect(44, 100, 192, 32, shade, 16, None, 0)
    # The lit tops of the puffs, moved up-left: the shade shows as the underside.
    for cx, cy, r in CLOUD_PUFFS:
        out += circle(cx - 3, cy - 6, r - 4, P.WHITE, None)
    out += ellipse(118, 40, 18, 8, P.WHITE, None, 0)
    return out


# --- rate and service badges ----------------------------------------------------------------

BADGE_SIZE = 112


def badge(fill, icon):
    c = BADGE_SIZE / 2
    return disc_body(c, c, c - BUTTON_LINE, fill, BUTTON_LINE) + icon(c, c)


def icon_rate(x, y):
    out = poly(S.star_points(x, y + 2, 32, 15), S.INK, S.INK, 2 * (3 + ICON_LINE))
    out += poly(S.star_points(x, y + 2, 32, 15), P.GOLD, P.GOLD, 6)
    out += poly(S.star_points(x - 1, y, 27, 12.5), P.YELLOW, P.YELLOW, 5)
    out += ellipse(x - 9, y - 8, 6, 3.5, P.SHINE, None, 0, 'transform="rotate(-35 %s %s)"' % (num(x - 9), num(y - 8)))
    for sx, sy in ((x - 30, y - 24), (x + 31, y - 22)):
        out += sparkle(sx, sy, 8)
    return out


def icon_podium(x, y):
    shapes = [poly_shape([(x - 30, y + 26), (x - 30, y - 2), (x - 10, y - 2), (x - 10, y + 26)], P.SILVER, 3),
              poly_shape([(x - 10, y + 26), (x - 10, y - 16), (x + 10, y - 16), (x + 10, y + 26)], P.YELLOW, 3),
              poly_shape([(x + 10, y + 26), (x + 10, y + 6), (x + 30, y + 6), (x + 30, y + 26)], P.ORANGE, 3)]
    out = outlined(shapes, ICON_LINE)
    out += poly(S.star_points(x, y - 28, 9, 4.2), P.YELLOW, S.INK, 2.5)
    return out


def icon_trophy(x, y):
    shapes = [stroke_shape("M%s %s C%s %s %s %s %s %s" % (num(x - 18), num(y - 18), num(x - 36), num(y - 18),
                                                          num(x - 30), num(y + 4), num(x - 12), num(y + 2)),
                           P.GOLD, 5),
              stroke_shape("M%s %s C%s %s %s %s %s %s" % (num(x + 18), num(y - 18), num(x + 36), num(y - 18),
                                                          num(x + 30), num(y + 4), num(x + 12), num(y + 2)),
                           P.GOLD, 5),
              path_shape("M%s %s H%s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
                  num(x - 20), num(y - 26), num(x + 20), num(x + 20), num(y + 2), num(x + 10), num(y + 10),
                  num(x), num(y + 10), num(x - 10), num(y + 10), num(x - 20), num(y + 2), num(x - 20), num(y - 26)),
                  P.YELLOW, 2),
              tube([(x, y + 8), (x, y + 20)], P.GOLD, 8),
              poly_shape([(x - 15, y + 20), (x + 15, y + 20), (x + 15, y + 28), (x - 15, y + 28)], P.GOLD, 3)]
    out = outlined(shapes, ICON_LINE)
    out += rect(x - 12, y - 21, 6, 18, P.SHINE, 3, None, 0)
    return out


def icon_thumb(x, y):
    shapes = [poly_shape([(x - 28, y - 4), (x - 14, y - 4), (x - 14, y + 26), (x - 28, y + 26)], P.SHINE, 3),
              path_shape("M%s %s L%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s L%s %s Z" % (
                  num(x - 10), num(y - 2), num(x), num(y - 22), num(x + 4), num(y - 32), num(x + 14), num(y - 28),
                  num(x + 10), num(y - 8), num(x + 24), num(y - 8), num(x + 34), num(y - 8), num(x + 32), num(y + 2),
                  num(x + 26), num(y + 24), num(x - 10), num(y + 24)), P.SHINE, 3)]
    return outlined(shapes, ICON_LINE)


def icon_bird(x, y):
    shapes = [path_shape("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        num(x - 30), num(y + 2), num(x - 22), num(y + 26), num(x + 14), num(y + 24), num(x + 22), num(y - 6),
        num(x + 26), num(y - 18), num(x + 14), num(y - 26), num(x + 4), num(y - 18),
        num(x - 4), num(y - 8), num(x - 18), num(y + 4), num(x - 30), num(y + 2)), P.SHINE, 2),
        poly_shape([(x + 20, y - 14), (x + 34, y - 12), (x + 22, y - 4)], P.ORANGE, 2),
        path_shape("M%s %s C%s %s %s %s %s %s Z" % (num(x - 12), num(y + 2), num(x - 20), num(y - 20),
                                                   num(x - 4), num(y - 16), num(x + 4), num(y - 2)),
                   lighter(P.SKY, 0.5), 2)]
    out = outlined(shapes, ICON_LINE)
    out += circle(x + 12, y - 14, 3, S.INK, None)
    return out


def sprites():
    c = "centre"
    return [
        spr("spr_title", TITLE_W, TITLE_H, [title_frame(f) for f in range(TITLE_FRAMES)], c,
            role="main menu logo \"Super Brixo\"; frame 0 at rest, 1-7 the brick's hop and a glint over the name",
            user="Title"),
        spr("spr_button_classic", MAIN_W, MAIN_H, [classic_button()], c,
            role="main button, caption by the game centred 30 px left of the origin; flag badge at the right end",
            user="Classic"),
        spr("spr_button_levels", MAIN_W, MAIN_H, [levels_button()], c,
            role="main button, caption by the game centred 40 px left of the origin; star badge at the right end",
            user="Levels"),
        spr("spr_button_shop", MAIN_W, MAIN_H, [shop_button()], [SHOP_ORIGIN_X, MAIN_H // 2],
            role="main button, origin 26 px left of the middle: the caption drawn 66 px right of it is "
                 "centred on the face; bag badge at the left end", user="Shop"),
        spr("spr_menu_cloud", CLOUD_W, CLOUD_H, [cloud()], c, role="soft menu cloud", user="Cloud"),
        spr("spr_rate", BADGE_SIZE, BADGE_SIZE, [badge(mix(P.BLUE, P.SKY, 0.2), icon_rate)], c,
            role="rate button: the store page", user="Rate"),
        spr("spr_leaderboards", BADGE_SIZE, BADGE_SIZE, [badge(P.GREEN, icon_podium)], c,
            role="game-service leaderboards badge", user="Leaderboards"),
        spr("spr_achievements", BADGE_SIZE, BADGE_SIZE, [badge(P.PURPLE, icon_trophy)], c,
            role="game-service achievements badge", user="Achievements"),
        spr("spr_facebook", BADGE_SIZE, BADGE_SIZE, [badge(P.BLUE_DARK, icon_thumb)], c,
            role="social page badge (first network)", user="Facebook"),
        spr("spr_twitter", BADGE_SIZE, BADGE_SIZE, [badge(P.TEAL, icon_bird)], c,
            role="social page badge (second network)", user="Twitter"),
    ]
