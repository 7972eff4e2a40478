"""Tutorial hint art: the hint trigger box and the message panel.

The trigger box is never drawn in play (the game places it invisible and
stretches it over the hero's way); it only has to read in the room editor, so
it is a translucent dashed frame with a question mark. The panel is drawn at
the size it shows, origin at the centre, with a plain light field where the
game writes its dark text."""

import palette as P
import svg as S
from svg import rect, path, circle, num
from ui import mix

BOX = 64
BOX_LINE = 3.0
BOX_DASH = "8 6"

PANEL_W, PANEL_H = 720, 400
PANEL_LINE = 6.0
PANEL_R = 34
FIELD_INSET = 26     # the light field behind the text
FIELD_R = 20


def spr(name, w, h, frames, origin, role="", user=""):
    return dict(name=name, number=None, width=w, height=h, frames=frames, origin=origin, mask="full",
                role=role, user=user)


def question_mark(cx, top, size, colour, width):
    """A "?" as strokes: a hook and a dot, about `size` tall from `top`."""
    r = size * 0.26
    hook = "M%s %s A%s %s 0 1 1 %s %s Q%s %s %s %s V%s" % (
        num(cx - r), num(top + r), num(r), num(r), num(cx + r * 0.35), num(top + 2 * r * 0.98),
        num(cx), num(top + 2 * r + size * 0.04), num(cx), num(top + 2 * r + size * 0.14), num(top + size * 0.7))
    return (path(hook, None, S.INK, width + 3) + path(hook, None, colour, width) +
            circle(cx, top + size * 0.9, width * 0.62 + 1.5, S.INK, None) +
            circle(cx, top + size * 0.9, width * 0.62, colour, None))


def box_frame():
    m = BOX_LINE / 2 + 1
    out = rect(m, m, BOX - 2 * m, BOX - 2 * m, P.SKY, 8, None, 0, 'fill-opacity="0.3"')
    out += rect(m, m, BOX - 2 * m, BOX - 2 * m, None, 8, S.INK, BOX_LINE,
                'stroke-dasharray="%s"' % BOX_DASH)
    out += question_mark(BOX / 2, 14, 38, P.YELLOW, 5)
    return out


def panel_frame():
    m = PANEL_LINE / 2 + 1
    w, h = PANEL_W - 2 * m, PANEL_H - 2 * m
    rim = mix(P.BLUE, P.SKY, 0.3)
    # The rim's shade is the card showing below and right of a lighter copy moved up-left.
    out = rect(m, m, w, h, mix(rim, S.INK, 0.3), PANEL_R, None, 0)
    out += rect(m, m, w - 6, h - 8, rim, PANEL_R - 2, None, 0)
    x0, y0, r = m + 9, m + 9, PANEL_R - 8
    out += path("M%s %s V%s Q%s %s %s %s H%s" % (num(x0), num(y0 + 120), num(y0 + r), num(x0), num(y0),
                                              num(x0 + r), num(y0), num(x0 + 260)), None, mix(rim, P.SHINE, 0.5), 6)
    # The plain field for the text, with a thin ink edge.
    i = FIELD_INSET
    out += rect(i, i, PANEL_W - 2 * i, PANEL_H - 2 * i, P.SHINE, FIELD_R, mix(rim, S.INK, 0.45), PANEL_LINE / 2)
    out += rect(m, m, w, h, None, PANEL_R, S.INK, PANEL_LINE)
    return out


def sprites():
    return [
        spr("spr_tutorial_box", BOX, BOX, [box_frame()], [0, 0],
            role="hint trigger box, stretched over the hero's way; invisible in play (editor look only)",
            user="tutorialBox"),
        spr("spr_tutorial_panel", PANEL_W, PANEL_H, [panel_frame()], [PANEL_W // 2, PANEL_H // 2],
            role="message panel; plain light field where the game writes its dark text",
            user="Tutorial"),
    ]
