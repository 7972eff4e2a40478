"""Shop and exchange art (placeholders until drawn)."""

import palette as P
import svg as S
from overlays import spr


def plate(w, h, fill):
    return S.rect(4, 4, w - 8, h - 8, fill, 14, S.INK, 6)


def sprites():
    c = "centre"
    out = [
        spr("spr_shop_tabs", 500, 90, [plate(500, 90, P.ORANGE), plate(500, 90, P.TEAL)], [-630, 0],
            role="tab bar, frame = active tab", user="ShopButton"),
        spr("spr_shop_change", 240, 100, [plate(240, 100, P.PURPLE)] * 2, c, role="page toggle", user="ShopChange"),
        spr("spr_shop_buy", 200, 90, [plate(200, 90, P.ORANGE), plate(200, 90, P.TEAL), plate(200, 90, P.PINK)],
            c, role="row button: Buy, Equip, Equipped", user="Buy"),
        spr("spr_shop_upgrade", 200, 90, [plate(200, 90, P.ORANGE)], c, role="skill buy button", user="Upgrade"),
        spr("spr_coin_counter", 240, 70, [plate(240, 70, P.NAVY)], [0, 0], role="coin balance", user="coinshop"),
        spr("spr_revive_counter", 100, 100, [plate(100, 100, P.PINK)], c, role="revive stock", user="reviveshop"),
        spr("spr_star_counter", 240, 70, [plate(240, 70, P.NAVY)] * 3, [0, 0], role="star balance",
            user="SkillsStarCounter"),
        spr("spr_shop_more", 80, 80, [plate(80, 80, P.TEAL)], c, role="more coins", user="ShopMore"),
        spr("spr_exchange_card", 260, 300, [plate(260, 300, P.ORANGE)], c, role="exchange card",
            user="StarsBuy, ReviveBuy"),
        spr("spr_wood_top", 1200, 100, [plate(1200, 100, P.ORANGE)], [-628, 0], role="heading band",
            user="WoodTop"),
        spr("sprLifeDestroy", 90, 90, [plate(90, 90, P.PINK)], c, role="revive icon", user="ReviveBuy"),
    ]
    for k, cx in enumerate((75, 195, 315, 435)):
        out.append(spr("spr_shop_player%d" % (k + 1), 110, 110, [plate(110, 110, P.STEEL)], [-(cx - 55), -30],
                       role="hero %d portrait" % (k + 1), user="ShopPlayer%d" % (k + 1)))
    return out
