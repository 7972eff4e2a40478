#!/usr/bin/env python3
"""Writes the level rooms described in tools/levels/rooms/ to assets/rooms/.

    python3 tools/levels/build_rooms.py [ROOM ...]

Each module in rooms/ defines `build()` returning a room_builder.Room. The written maps are the
rooms the game loads; after changing one, re-record its timeline (tools/README.md).
"""

import importlib
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
out = os.path.normpath(os.path.join(here, "../../assets/rooms"))


def main(names):
    rooms = sorted(n[:-3] for n in os.listdir(os.path.join(here, "rooms")) if n.endswith(".py") and n != "__init__.py")
    for name in names or rooms:
        if name not in rooms:
            sys.exit("no room description rooms/%s.py" % name)
        room = importlib.import_module("rooms." + name).build()
        print(room.write(out))


if __name__ == "__main__":
    main(sys.argv[1:])
