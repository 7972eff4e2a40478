"""Third tutorial: waiting for a moving platform to carry the hero over a wide pit, then riding
a lift up to a high ledge."""

from room_builder import Room


def build():
    r = Room("hd_tutorial3", 90, "meadow", background="#8fd3ff")
    r.floor(0, 20)
    r.start(3, 10)
    r.coins(7, 9, 4)
    # Hint boxes in the order the room's code numbers them.
    r.place("tutorialBox", 1792, -384, tutorial=5)
    r.place("tutorialBox", 3328, -384, tutorial=-1)
    # Small gaps to warm up.
    r.coin_arc(19, 8, 4)
    r.floor(22, 34)
    r.stand("checkpoint", 24, 10, dx=0)
    r.coins(26, 9, 3)
    # The pit: only the platform crosses it (it turns at the pit's walls).
    r.place("movingh", 2176, 640)
    r.coins(38, 8, 8)
    r.floor(49, 66)
    r.stand("checkpoint", 51, 10, dx=0)
    r.coins(54, 9, 5)
    # The lift rises to the marker over it and sinks to the floor.
    r.place("movingv", 4032, 576)
    r.cell("turnaround", 64, 3)
    r.ground(66, 76, 5)
    r.coins(68, 4, 6)
    r.floor(76, 90)
    r.stand("checkpoint", 78, 10, dx=0)
    r.coins(80, 9, 3)
    r.stand("goal", 85, 10, dx=0)
    return r
