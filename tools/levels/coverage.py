#!/usr/bin/env python3
"""Prints the table of which placeable kinds each level room uses (the table in docs/levels.md).

    python3 tools/levels/coverage.py > /tmp/table.md
"""

import json
import os

here = os.path.dirname(os.path.abspath(__file__))
rooms_dir = os.path.normpath(os.path.join(here, "../../assets/rooms"))

# What a level room can hold, by family.
FAMILIES = [
    ("ground and markers", ["solid", "oneway", "turnaround", "checkpoint"]),
    ("blocks", ["coinblockhd", "brickhd", "hard_brick", "brick_poweruphd", "coinblockhd_powerup", "brick_1up",
                "brickhd_star", "emptyhd"]),
    ("platforms and traps", ["movingh", "movingv", "movinghsaw", "movingvsaw", "falling_brick", "spring",
                             "deactivate_laser", "laser", "laser_crash", "instadeath"]),
    ("decorations", ["tomb", "torch"]),
    ("pickups", ["coinhd", "one_up", "powerup_hd", "powerup_shoot", "star"]),
    ("enemies", ["snail", "blue_snail", "shroom", "shroom2", "slime", "slime2", "bee", "plant_idle", "penguin",
                 "penguinpink", "yeti", "snowman", "mole", "piranha", "mummy", "rat", "scorpion", "skeleton",
                 "vulture", "skeleton2", "warrior", "warrior2", "prehistoricman", "prehistoricman2", "boar",
                 "golem2", "triceratops", "beetle", "turtle", "kong", "t_rex", "pterosautio", "bat", "bat2",
                 "miner"]),
]


def room_order(name):
    base = "hd_tutorial" if name.startswith("hd_tutorial") else "hd_level"
    n = name[len(base):]
    return (base != "hd_tutorial", int(n) if n else 1)


def main():
    names = sorted((n[:-4] for n in os.listdir(rooms_dir) if n.startswith("hd_") and n.endswith(".tmj")),
                   key=room_order)
    used = {}
    for n in names:
        with open(os.path.join(rooms_dir, n + ".tmj")) as f:
            doc = json.load(f)
        kinds = set()
        for layer in doc["layers"]:
            for o in layer.get("objects", []):
                kinds.add(o.get("type") or o.get("class", ""))
        used[n] = kinds
    for family, kinds in FAMILIES:
        print("### " + family[0].upper() + family[1:] + "\n")
        print("| room | " + " | ".join("`%s`" % k for k in kinds) + " |")
        print("|---|" + "---|" * len(kinds))
        for n in names:
            print("| %s | " % n + " | ".join("x" if k in used[n] else "" for k in kinds) + " |")
        missing = [k for k in kinds if not any(k in used[n] for n in names)]
        if missing:
            print("\nIn no room yet: " + ", ".join("`%s`" % k for k in missing) + ".")
        print()


if __name__ == "__main__":
    main()
