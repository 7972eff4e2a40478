"""Dialog art: the question panel and its Yes, No and Accept buttons. All are
drawn at the size they show (the panel at half size, the game doubles it) with
the origin at the centre, and stay plain where the game draws its texts: the
dark title on a light band, the white lines on a blue field."""

import palette as P
import svg as S
from svg import rect, path, num

PANEL_W, PANEL_H = 580, 320
PANEL_LINE = 3.0      # shows as 6 px at the game's scale 2
PANEL_R = 24
HEADER_BOTTOM = 84   # the title stands at y 55 (105 above the centre)
BUTTON_W, BUTTON_H = 240, 96
BUTTON_LINE = 6.0
BUTTON_R = 30


def spr(name, w, h, frames, role="", user=""):
    return dict(name=name, number=None, width=w, height=h, frames=frames,
                origin=[w // 2, h // 2], mask="full", role=role, user=user)


def mix(a, b, f):
    """Colour a moved a fraction f toward colour b (how docs/art.md makes shades and highlights)."""
    ca = [int(a.lstrip("#")[i:i + 2], 16) for i in (0, 2, 4)]
    cb = [int(b.lstrip("#")[i:i + 2], 16) for i in (0, 2, 4)]
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * f) for x, y in zip(ca, cb))


CARD_INSET = 18   # where a panel's inner card starts, inside its rim


def card_body(width, height, line, radius, rim, field, header_bottom, highlight):
    """A panel's bevelled rim and its inner card: a light header band down to
    `header_bottom` over the `field`. `highlight` is the vertical and horizontal
    reach of the rim's top-left shine. Decoration goes on top, then card_outline."""
    m = line                   # the outline's outer half stays inside the frame
    w, h = width - 2 * m, height - 2 * m
    # The shade is the card itself showing below and right of a lighter copy
    # moved up-left: a bevel with no clip paths.
    out = rect(m, m, w, h, mix(rim, S.INK, 0.3), radius, None, 0)
    out += rect(m, m, w - 5, h - 7, rim, radius - 2, None, 0)
    # Highlight along the top-left corner of the rim.
    r = radius - 6
    x0, y0 = m + 7, m + 7
    down, across = highlight
    out += path("M%s %s V%s Q%s %s %s %s H%s" % (num(x0), num(y0 + down), num(y0 + r), num(x0), num(y0),
                                              num(x0 + r), num(y0), num(x0 + across)), None, P.WHITE, 5)
    out += path("M%s %s H%s" % (num(x0 + across + 16), num(y0), num(x0 + across + 32)), None, P.WHITE, 5)
    # The inset card: a light header band behind the dark title, and the field
    # behind the white lines (drawn over a dark copy), the hero and the buttons.
    i = CARD_INSET
    iw, ih = width - 2 * i, height - 2 * i - 2
    out += rect(i, i, iw, ih, field, radius - 10, None, 0)
    band = header_bottom - i
    out += rect(i, i, iw, band, P.SHINE, radius - 10, None, 0)
    out += rect(i, i + band - radius, iw, radius, P.SHINE, 0, None, 0)   # square lower corners
    out += path("M%s %s H%s" % (num(i), num(header_bottom), num(i + iw)), None, mix(field, S.INK, 0.3), line / 2)
    return out


def card_outline(width, height, line, radius, rim):
    """The inner card's and the panel's outlines, drawn last."""
    m, i = line, CARD_INSET
    out = rect(i, i, width - 2 * i, height - 2 * i - 2, None, radius - 10, mix(rim, S.INK, 0.45), line / 2)
    out += rect(m, m, width - 2 * m, height - 2 * m, None, radius, S.INK, line)
    return out


def panel_frame():
    rim = mix(P.SHINE, P.GOLD, 0.35)
    out = card_body(PANEL_W, PANEL_H, PANEL_LINE, PANEL_R, rim, mix(P.BLUE, P.SKY, 0.35), HEADER_BOTTOM, (110, 230))
    return out + card_outline(PANEL_W, PANEL_H, PANEL_LINE, PANEL_R, rim)


def button_frame(fill):
    m = BUTTON_LINE            # outline's outer edge 3 px inside the frame
    w, h = BUTTON_W - 2 * m, BUTTON_H - 2 * m
    out = rect(m, m, w, h, mix(fill, S.INK, 0.3), BUTTON_R, None, 0)
    out += rect(m, m, w, h - 14, fill, BUTTON_R, None, 0)
    out += rect(m + 22, m + 9, 110, 10, mix(fill, P.SHINE, 0.45), 5, None, 0)
    out += rect(m, m, w, h, None, BUTTON_R, S.INK, BUTTON_LINE)
    return out


def sprites():
    yes = mix(P.GREEN, P.SHINE, 0.3)
    no = mix(P.RED, P.SHINE, 0.35)
    return [
        spr("spr_question", PANEL_W, PANEL_H, [panel_frame()],
            role="dialog panel, drawn at 2 (1160 x 640); plain where title, lines, hero and buttons go",
            user="question"),
        spr("spr_yes_button", BUTTON_W, BUTTON_H, [button_frame(yes)], role="dialog button Yes (label by the game)",
            user="question"),
        spr("spr_no_button", BUTTON_W, BUTTON_H, [button_frame(no)], role="dialog button No (label by the game)",
            user="question"),
        spr("spr_accept_button", BUTTON_W, BUTTON_H, [button_frame(P.YELLOW)],
            role="dialog button Accept (label by the game)", user="question"),
    ]
