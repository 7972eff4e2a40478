"""Consent art: the consent panel `spr_gdpr`. Drawn at half the size it shows
(the game doubles it) with the origin at the centre, like the dialog panel, in
a calm teal so it reads as its own screen. The game draws everything on it: the
dark title on the light header band, the white lines on the teal field, the
hero's jump figure and its speech bubble on the lighter stage at the left, and
the accept button over the bottom edge; those places stay plain."""

import palette as P
import svg as S
from svg import ellipse, num, path
from ui import card_body, card_outline, mix, spr

# 1184 x 704 at the game's scale 2: inside a 1200 x 720 view. From the centre,
# at scale 2: the title 212 above, the lines 110 apart 20 left of it, the hero
# figure from 500 left (256 px square below the centre's height), the bubble
# from 570 to 350 left and the accept button 260 below.
PANEL_W, PANEL_H = 592, 352
LINE = 3.0            # shows as 6 px
R = 24
HEADER_BOTTOM = 96    # the title stands at y 70
STAGE = (121, 241, 65)        # centre and radius of the disk behind the hero


def panel_frame():
    rim = mix(P.SHINE, P.TEAL, 0.3)
    field = mix(P.TEAL, P.BLUE_DARK, 0.35)
    out = card_body(PANEL_W, PANEL_H, LINE, R, rim, field, HEADER_BOTTOM, (120, 240))
    # A row of small dots along the header's foot, away from the title.
    for cx in (40, 58, 76, PANEL_W - 76, PANEL_W - 58, PANEL_W - 40):
        out += S.circle(cx, HEADER_BOTTOM - 14, 3.5, mix(P.TEAL, P.SHINE, 0.35), None, 0)

    # The hero's stage: a lighter disk behind the figure, clear of the lines' left ends,
    # with a flat shadow where the figure lands.
    cx, cy, r = STAGE
    stage = mix(field, P.SKY, 0.45)
    out += S.circle(cx + 2, cy + 3, r, mix(stage, S.INK, 0.2), None, 0)
    out += S.circle(cx, cy, r, stage, None, 0)
    out += path("M%s %s A%s %s 0 0 1 %s %s" % (num(cx - r + 9), num(cy - 12), num(r - 9), num(r - 9),
                                            num(cx - 12), num(cy - r + 9)), None, mix(stage, P.SHINE, 0.45), 5)
    out += ellipse(cx - 5, cy + 67, 44, 7, S.INK, None, 0, 'fill-opacity="0.25"')
    out += S.circle(cx, cy, r, None, mix(field, S.INK, 0.45), LINE / 2)

    return out + card_outline(PANEL_W, PANEL_H, LINE, R, rim)


def sprites():
    return [
        spr("spr_gdpr", PANEL_W, PANEL_H, [panel_frame()],
            role="consent panel, drawn at 2 (1184 x 704); plain where title, lines, hero, bubble and button go",
            user="gdpr"),
    ]
