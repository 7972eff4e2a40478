"""Second tutorial: hitting blocks from below, the air jump over a wide gap, then an air jump up
onto a high ledge beyond a gap."""

from room_builder import Room


def build():
    r = Room("hd_tutorial2", 80, "meadow", background="#8fd3ff")
    r.floor(0, 27)
    r.start(3, 10)
    r.coins(6, 9, 4)
    # Hint boxes in the order the room's code numbers them; the hero meets 2, 3 and 4.
    r.place("tutorialBox", 1536, -384, tutorial=3)
    r.place("tutorialBox", 2816, -384, tutorial=4)
    r.place("tutorialBox", 640, -384, tutorial=2)
    r.place("tutorialBox", 1344, -384, tutorial=-1)
    r.place("tutorialBox", 2432, -384, tutorial=-1)
    r.place("tutorialBox", 4032, -384, tutorial=-1)
    # A row of blocks to hit from below, under the hint.
    for c, kind in enumerate(["coinblockhd", "brickhd", "coinblockhd_powerup", "brickhd", "coinblockhd"], start=16):
        r.cell(kind, c, 6)
    r.stand("checkpoint", 25, 10, dx=0)
    # Too wide for one jump: the air jump carries over.
    r.coins(27, 8, 5)
    r.floor(32, 52)
    r.stand("checkpoint", 40, 10, dx=0)
    r.coins(42, 9, 4)
    # A gap, then a ledge four cells up.
    r.ground(55, 62, 6)
    r.coins(56, 5, 5)
    r.floor(62, 80)
    r.stand("checkpoint", 64, 10, dx=0)
    r.coins(67, 9, 5)
    r.stand("goal", 75, 10, dx=0)
    return r
