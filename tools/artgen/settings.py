"""Settings screen art: the round back, shop and settings buttons (the sound toggle's size and
body, so the four corner buttons of the screen read as one set) and the language button, a
light pill whose left end holds a round flag-like badge per language. The game writes the
language's name over the pill's middle, so the middle stays plain light ground."""

import math

import palette as P
import svg as S
from svg import circle, rect, poly, num
from ui import mix
from overlays import (BUTTON_LINE, ICON_LINE, ROUND_SIZE, button_body, disc_body, outlined, poly_shape,
                      stroke_shape, tube, disc_shape, arc_d, darker, lighter, spr)

LANG_W, LANG_H = 310, 100
BADGE_X, BADGE_Y, BADGE_R = 45, 45, 27   # above the shade band, clear of the centred label


# --- round buttons ---------------------------------------------------------------------------

def round_body(fill):
    c = ROUND_SIZE / 2
    return disc_body(c, c, c - BUTTON_LINE, fill, BUTTON_LINE)


def icon_back():
    """A chunky arrow bending back to the left: a U-turn shaft ending in a head."""
    c = ROUND_SIZE / 2
    top, bottom = c - 10, c + 22
    shaft = "M%s %s H%s C%s %s %s %s %s %s H%s" % (
        num(c - 8), num(top), num(c + 4), num(c + 29), num(top), num(c + 29), num(bottom),
        num(c + 4), num(bottom), num(c - 6))
    head = [(c - 27, top), (c - 8, top - 17), (c - 8, top + 17)]
    return outlined([stroke_shape(shaft, P.SHINE, 9), poly_shape(head, P.SHINE, 3)], ICON_LINE)


def icon_cart():
    """A shop trolley: handle, basket with two slats, two wheels."""
    c = ROUND_SIZE / 2
    x, y = c - 2, c - 2
    basket = [(x - 20, y - 12), (x + 24, y - 12), (x + 18, y + 10), (x - 15, y + 10)]
    handle = "M%s %s H%s L%s %s" % (num(x - 30), num(y - 20), num(x - 23), num(x - 19), num(y - 10))
    rail = "M%s %s L%s %s H%s" % (num(x - 15), num(y + 10), num(x - 13), num(y + 17), num(x + 17))
    shapes = [stroke_shape(handle, P.SHINE, 6), stroke_shape(rail, P.SHINE, 5), poly_shape(basket, P.SHINE, 3),
              disc_shape(x - 10, y + 24, 5.5, P.SHINE), disc_shape(x + 13, y + 24, 5.5, P.SHINE)]
    out = outlined(shapes, ICON_LINE)
    for sx in (x - 6, x + 3, x + 12):
        out += S.line([(sx, y - 7), (sx - 1, y + 5)], S.INK, ICON_LINE / 2)
    return out


def gear_points(cx, cy, r_out, r_in, teeth, rot=0):
    """Outline of a gear: each tooth a flat-topped bump between two valleys."""
    pts = []
    step = 360 / teeth
    for k in range(teeth):
        a = rot + k * step
        for da, r in ((-0.32, r_in), (-0.2, r_out), (0.2, r_out), (0.32, r_in)):
            t = math.radians(a + da * step)
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def icon_gear():
    c = ROUND_SIZE / 2
    out = outlined([poly_shape(gear_points(c, c, 30, 22, 8, -90), P.SHINE, 2)], ICON_LINE)
    out += circle(c, c, 9, mix(P.STEEL, P.NAVY, 0.2), S.INK, ICON_LINE)
    out += S.path(arc_d(c, c, 16, 200, 250), None, P.WHITE, 3)
    return out


# --- language buttons ------------------------------------------------------------------------

def badge(cid, art):
    """Flag art clipped to the round badge, then the badge's ring and a shine."""
    clip = '<defs><clipPath id="%s"><circle cx="%s" cy="%s" r="%s"/></clipPath></defs>' % (
        cid, num(BADGE_X), num(BADGE_Y), num(BADGE_R))
    out = clip + S.group([art], "", 'clip-path="url(#%s)"' % cid)
    out += S.path(arc_d(BADGE_X, BADGE_Y, BADGE_R - 6, 205, 250), None, mix(P.WHITE, P.SHINE, 0.5), 3.5,
                  'opacity="0.8"')
    out += circle(BADGE_X, BADGE_Y, BADGE_R, None, S.INK, ICON_LINE)
    return out


def field(colour):
    r = BADGE_R + 2
    return rect(BADGE_X - r, BADGE_Y - r, 2 * r, 2 * r, colour, 0, None, 0)


def hband(y0, y1, colour):
    r = BADGE_R + 2
    return rect(BADGE_X - r, BADGE_Y + y0, 2 * r, y1 - y0, colour, 0, None, 0)


def vband(x0, x1, colour):
    r = BADGE_R + 2
    return rect(BADGE_X + x0, BADGE_Y - r, x1 - x0, 2 * r, colour, 0, None, 0)


def flag_english():
    """Blue field, a white diagonal cross under a red upright cross with a white border."""
    r = BADGE_R + 2
    x, y = BADGE_X, BADGE_Y
    out = field(P.BLUE_DARK)
    for sx in (-1, 1):
        out += S.line([(x - r, y - sx * r), (x + r, y + sx * r)], P.WHITE, 9)
        out += S.line([(x - r, y - sx * r), (x + r, y + sx * r)], P.RED, 3)
    out += hband(-8, 8, P.WHITE) + vband(-8, 8, P.WHITE)
    out += hband(-4.5, 4.5, P.RED) + vband(-4.5, 4.5, P.RED)
    return out


def flag_spanish():
    """Red, a wide gold band, red; a small crest on the band's left."""
    out = field(P.RED) + hband(-13, 13, P.YELLOW)
    out += rect(BADGE_X - 15, BADGE_Y - 7, 9, 13, P.RED_DARK, 2.5, None, 0)
    out += rect(BADGE_X - 16, BADGE_Y - 9, 11, 3, P.GOLD_DARK, 1.5, None, 0)
    return out


def flag_norwegian():
    """Red field, a white-bordered blue cross set toward the hoist."""
    x0 = -7
    out = field(P.RED)
    out += hband(-8, 8, P.WHITE) + vband(x0 - 8, x0 + 8, P.WHITE)
    out += hband(-4, 4, P.NAVY) + vband(x0 - 4, x0 + 4, P.NAVY)
    return out


def flag_french():
    """Three upright bands: blue, white, red."""
    w = (2 * BADGE_R) / 3
    return field(P.WHITE) + vband(-BADGE_R - 2, -w / 2, P.BLUE) + vband(w / 2, BADGE_R + 2, P.RED)


FLAGS = (("english", flag_english), ("spanish", flag_spanish), ("norwegian", flag_norwegian),
         ("french", flag_french))


def language_button(cid, flag):
    m = BUTTON_LINE
    fill = mix(P.YELLOW, P.SHINE, 0.45)
    body = button_body(m, m, LANG_W - 2 * m, LANG_H - 2 * m, fill, 34, shine=(96, 70))
    return body + badge("flag_" + cid, flag())


def sprites():
    c = "centre"
    return [
        spr("spr_back_button", ROUND_SIZE, ROUND_SIZE, [round_body(lighter(P.ORANGE, 0.05)) + icon_back()], c,
            role="back to the main menu: an arrow turning back", user="LevelExit"),
        spr("spr_shop_go", ROUND_SIZE, ROUND_SIZE, [round_body(mix(P.PURPLE, P.PINK, 0.35)) + icon_cart()], c,
            role="to the shop: a shop trolley", user="ShopGo"),
        spr("spr_settings_button", ROUND_SIZE, ROUND_SIZE, [round_body(mix(P.STEEL, P.TEAL, 0.35)) + icon_gear()],
            c, role="to the settings screen: a gear", user="Settings"),
        spr("spr_language_button", LANG_W, LANG_H, [language_button(cid, fn) for cid, fn in FLAGS], c,
            role="language button, name by the game over the middle; flag badge 0 English, 1 Spanish, "
                 "2 Norwegian, 3 French", user="LanguageButton"),
    ]
