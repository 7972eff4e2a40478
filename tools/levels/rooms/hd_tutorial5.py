"""Fifth tutorial: everything the others taught, in one run and without hints."""

from room_builder import Room


def build():
    r = Room("hd_tutorial5", 120, "meadow", background="#8fd3ff")
    r.floor(0, 18)
    r.start(3, 10)
    r.coins(6, 9, 4)
    for c, kind in enumerate(["brickhd", "coinblockhd", "brickhd"], start=10):
        r.cell(kind, c, 6)
    r.coin_arc(17, 8, 5)
    r.floor(21, 36)
    r.walker("snail", 25, 32, 10)
    r.stand("checkpoint", 34, 10, dx=0)
    # A wide gap for the air jump.
    r.coins(36, 8, 5)
    r.floor(41, 56)
    r.cell("coinblockhd_powerup", 45, 6)
    r.ground(50, 56, 7)
    r.walker("shroom", 51, 54, 7)
    # Down again, and the platform over the pit.
    r.floor(56, 60)
    r.stand("checkpoint", 57, 10, dx=0)
    r.place("movingh", 3840, 640)
    r.coins(62, 8, 6)
    r.floor(72, 92)
    r.stand("checkpoint", 74, 10, dx=0)
    r.walker("snail", 78, 84, 10)
    r.cell("brickhd", 80, 6)
    r.cell("coinblockhd", 81, 6)
    # A ledge four cells up beyond a gap: the harder air jump.
    r.ground(95, 104, 6)
    r.coins(96, 5, 6)
    r.floor(104, 120)
    r.stand("checkpoint", 106, 10, dx=0)
    r.walker("shroom", 109, 113, 10)
    r.stand("goal", 116, 10, dx=0)
    return r
