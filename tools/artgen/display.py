"""Display art: the pictures that ask a phone's player to turn the device.

spr_rotate is the level's rotate overlay (drawn centred over a dark grey
screen, the game's text below it); spr_flip_phone is the same idea, larger,
for the portrait orientation room rm_flip. That room shows it as tiles, so the
picture is cut into a grid of 120 px frames, 4 x 4, in tile order (left to right, then
down), which the room's tile layer lays out again."""

import palette as P
import svg as S
from svg import circle, rect, group, tr
from overlays import arc_d, arc_head, outlined, poly_shape, stroke_shape

ROTATE_SIZE = 240

FLIP_TILE = 120
FLIP_COLUMNS, FLIP_ROWS = 4, 4   # a 480 x 480 picture


def spr(name, w, h, frames, origin, role, user):
    return dict(name=name, number=None, width=w, height=h, frames=frames, origin=origin, mask="full",
                role=role, user=user)


def phone_parts(w, h):
    """The rounded corner and the screen (x, y, w, h) of an upright w x h phone whose top left is (0, 0)."""
    r = min(w, h) * 0.16
    margin_x, margin_top, margin_bottom = w * 0.09, h * 0.1, h * 0.16
    return r, (margin_x, margin_top, w - 2 * margin_x, h - margin_top - margin_bottom), margin_top, margin_bottom


def lying_phone(cx, cy, w, h, lw):
    """A w x h phone turned on its side (its top to the right), centred on (cx, cy),
    with hills and a coin on its screen: the game waiting there."""
    r, (sx, sy, sw, sh), top, bottom = phone_parts(w, h)
    x, y = cx - w / 2, cy - h / 2
    body = [
        rect(x, y, w, h, P.SILVER, rx=r, width=lw),
        # shade down one long side, shine along the other
        rect(x + w - r * 0.9, y + r, r * 0.5, h - 2 * r, P.STEEL, rx=r * 0.25, stroke=None),
        rect(x + r * 0.3, y + r, lw * 1.2, h * 0.3, P.WHITE, rx=lw * 0.6, stroke=None),
        rect(x + sx, y + sy, sw, sh, P.SKY, rx=r * 0.35, stroke=None),
        circle(cx, y + h - bottom / 2, bottom * 0.24, P.GREY, width=lw / 2),
        rect(cx - w * 0.14, y + top * 0.42, w * 0.28, top * 0.22, P.GREY_DARK, rx=top * 0.11, stroke=None),
    ]
    turned = group(body, tr(rot=90, cx=cx, cy=cy))
    # The screen as it lies: turned a quarter clockwise about the centre.
    lx, ly = cx - (y + sy + sh - cy), cy + (x + sx - cx)
    lw_, lh_ = sh, sw
    scene = "".join([
        circle(lx + lw_ * 0.22, ly + lh_ * 1.05, lh_ * 0.42, P.GRASS, width=lw / 2),
        circle(lx + lw_ * 0.72, ly + lh_ * 1.2, lh_ * 0.6, P.GREEN, width=lw / 2),
        circle(lx + lw_ * 0.5, ly + lh_ * 0.32, lh_ * 0.11, P.GOLD, width=lw / 2),
        circle(lx + lw_ * 0.47, ly + lh_ * 0.29, lh_ * 0.035, P.SHINE, stroke=None),
    ])
    clipped = ('<svg x="%s" y="%s" width="%s" height="%s" viewBox="%s %s %s %s" overflow="hidden">%s</svg>'
               % tuple([S.num(v) for v in (lx, ly, lw_, lh_, lx, ly, lw_, lh_)] + [scene]))
    frame = rect(lx, ly, lw_, lh_, None, rx=r * 0.35, width=lw / 2)
    return turned + clipped + frame


def ghost(cx, cy, w, h, lw):
    """Where the phone was, upright: its outline, faint."""
    r = min(w, h) * 0.16
    return rect(cx - w / 2, cy - h / 2, w, h, None, rx=r, stroke=P.SILVER, width=lw,
                extra='stroke-opacity="0.35" stroke-dasharray="%s %s"' % (S.num(lw * 2.5), S.num(lw * 2)))


def turn_arrow(cx, cy, r, a0, a1, width, head, lw):
    """A thick arrow round (cx, cy) from angle a0 to a1 (clockwise), ending in a head."""
    return outlined([stroke_shape(arc_d(cx, cy, r, a0, a1), P.ORANGE, width),
                     poly_shape(arc_head(cx, cy, r, a1, head), P.ORANGE, 3)], lw)


def turn_picture(cx, cy, span, lw):
    """The upright phone's outline, the phone lying on its side and the arrow
    that turns one into the other, in a square of `span` about (cx, cy)."""
    tall_w, tall_h = span * 0.36, span * 0.62
    return "".join([
        ghost(cx, cy, tall_w, tall_h, lw * 0.75),
        lying_phone(cx, cy + span * 0.05, tall_w, tall_h, lw),
        turn_arrow(cx, cy, span * 0.41, -150, -38, span * 0.06, span * 0.085, lw),
    ])


def rotate_overlay():
    return turn_picture(ROTATE_SIZE / 2, ROTATE_SIZE / 2, ROTATE_SIZE, S.LINE)


def flip_picture():
    """The portrait room's picture, 480 x 480."""
    w, h = FLIP_COLUMNS * FLIP_TILE, FLIP_ROWS * FLIP_TILE
    return turn_picture(w / 2, h / 2, w * 0.96, 6.0)


def tile(picture, column, row):
    """One grid cell of a picture, clipped to its frame."""
    x, y = column * FLIP_TILE, row * FLIP_TILE
    return ('<svg x="0" y="0" width="%d" height="%d" viewBox="%d %d %d %d" overflow="hidden">%s</svg>'
            % (FLIP_TILE, FLIP_TILE, x, y, FLIP_TILE, FLIP_TILE, picture))


def sprites():
    picture = flip_picture()
    tiles = [tile(picture, n % FLIP_COLUMNS, n // FLIP_COLUMNS) for n in range(FLIP_COLUMNS * FLIP_ROWS)]
    return [
        spr("spr_rotate", ROTATE_SIZE, ROTATE_SIZE, [rotate_overlay()], [ROTATE_SIZE // 2, ROTATE_SIZE // 2],
            "turn-the-device picture of the rotate overlay, drawn at the view's centre", "Rotate"),
        spr("spr_flip_phone", FLIP_TILE, FLIP_TILE, tiles, [0, 0],
            "the orientation room's turn-your-phone picture, 4 x 4 tiles of 120 (frame = column + 4 x row)",
            "rm_flip (tile layer)"),
    ]
