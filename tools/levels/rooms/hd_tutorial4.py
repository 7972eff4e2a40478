"""Fourth tutorial: the first enemy, to stomp or shoot, then a few more on the way."""

from room_builder import Room


def build():
    r = Room("hd_tutorial4", 96, "meadow", background="#8fd3ff")
    r.floor(0, 44)
    r.start(3, 10)
    r.coins(7, 9, 4)
    # Hint boxes in the order the room's code numbers them.
    r.place("tutorialBox", 2880, -384, tutorial=-1)
    r.place("tutorialBox", 1152, -384, tutorial=6)
    # The first enemy walks to and fro beyond the hint.
    r.walker("snail", 31, 38, 10)
    r.coins(31, 7, 6)
    r.stand("checkpoint", 42, 10, dx=0)
    r.coin_arc(43, 8, 5)
    r.floor(47, 64)
    r.walker("snail", 52, 58, 10)
    r.cell("coinblockhd", 55, 6)
    r.cell("brick_1up", 56, 6)
    r.cell("coinblockhd", 57, 6)
    r.coin_arc(63, 8, 4)
    r.ground(66, 74, 8)
    r.walker("shroom", 67, 72, 8)
    r.floor(74, 96)
    r.stand("checkpoint", 76, 10, dx=0)
    r.walker("snail", 80, 86, 10)
    r.coins(80, 7, 7)
    r.stand("goal", 91, 10, dx=0)
    return r
