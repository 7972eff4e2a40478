#!/usr/bin/env python3
"""Packs room files into an asset pack as rooms/<file name> (the format of runtime/assets.h).

Usage: pack_rooms.py OUT.pak ROOM.tmj...
"""
import gzip
import os
import struct
import sys


def main():
    out, rooms = sys.argv[1], sorted(sys.argv[2:])
    body = bytearray()
    for path in rooms:
        name = ("rooms/" + os.path.basename(path)).encode("utf-8")
        with open(path, "rb") as f:
            data = f.read()
        body += struct.pack("<I", len(name)) + name + struct.pack("<I", len(data)) + data
    with open(out + ".tmp", "wb") as f:
        f.write(gzip.compress(bytes(body), compresslevel=9, mtime=0))
    os.replace(out + ".tmp", out)


if __name__ == "__main__":
    main()
