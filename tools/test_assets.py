#!/usr/bin/env python3
"""Tests of the asset glue: fragment checks that must stop the build, the merge
from SVG to sprites.json through the real packer, and the pack's entry format.

    test_assets.py PATH_TO_brixo_atlas_packer"""

import gzip
import json
import os
import struct
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assets  # noqa: E402

PACKER = None


def svg(w, h, body=""):
    return '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>' % (
        w, h, w, h, body)


class Workspace:
    """A throw-away assets/sprites tree."""

    def __init__(self):
        self.dir = tempfile.TemporaryDirectory()
        self.src = os.path.join(self.dir.name, "sprites")
        self.out = os.path.join(self.dir.name, "out")
        self.cache = os.path.join(self.dir.name, "cache")
        os.makedirs(self.src)

    def file(self, rel, text):
        path = os.path.join(self.src, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def group(self, name, sprites):
        self.file(name + "/sprites.json", json.dumps({"sprites": sprites}))

    def build(self):
        args = type("Args", (), dict(src=self.src, out=self.out, cache=self.cache, packer=PACKER, export=None))
        assets.build_sprites(args)
        with open(os.path.join(self.out, "sprites.json"), encoding="utf-8") as f:
            return json.load(f)


class FragmentChecks(unittest.TestCase):
    def expect_error(self, ws, *words):
        with self.assertRaises(assets.AssetError) as caught:
            ws.build()
        for w in words:
            self.assertIn(w, str(caught.exception))

    def test_refused_fragments(self):
        cases = [
            ("name used twice across groups",
             {"a": [{"name": "spr_x", "svg": "x.svg"}], "b": [{"name": "spr_x", "svg": "x.svg"}]}, ["spr_x", "also"]),
            ("number used twice",
             {"a": [{"name": "spr_x", "number": 7, "svg": "x.svg"}, {"name": "spr_y", "number": 7, "svg": "x.svg"}]},
             ["number 7"]),
            ("unknown key", {"a": [{"name": "spr_x", "svg": "x.svg", "orign": [0, 0]}]}, ["orign"]),
            ("missing file", {"a": [{"name": "spr_x", "svg": "nothing.svg"}]}, ["nothing.svg"]),
            ("strip does not divide", {"a": [{"name": "spr_x", "svg": "x.svg", "strip": 3}]}, ["strip of 3"]),
            ("frames of two sizes", {"a": [{"name": "spr_x", "svg": ["x.svg", "wide.svg"]}]}, ["wide.svg"]),
            ("mask outside the frame", {"a": [{"name": "spr_x", "svg": "x.svg", "mask": [0, 0, 32, 31]}]}, ["mask"]),
            ("bad origin word", {"a": [{"name": "spr_x", "svg": "x.svg", "origin": "middle"}]}, ["origin"]),
            ("path leaving the group", {"a": [{"name": "spr_x", "svg": "../b/x.svg"}], "b": []}, ["leaves"]),
            ("bad name", {"a": [{"name": "spr x", "svg": "x.svg"}]}, ["name"]),
        ]
        for what, groups, words in cases:
            with self.subTest(what):
                ws = Workspace()
                for g, sprites in groups.items():
                    ws.file(g + "/x.svg", svg(32, 32))
                    ws.file(g + "/wide.svg", svg(48, 32))
                    ws.group(g, sprites)
                self.expect_error(ws, *words)


class Merge(unittest.TestCase):
    def test_frames_origin_mask_and_order(self):
        ws = Workspace()
        # A folder of frames in natural order: 2 before 10. Each frame's box sits elsewhere, so
        # the auto mask spans them all.
        ws.file("a/coin/2.svg", svg(40, 20, '<rect x="4" y="5" width="6" height="6" fill="#f00"/>'))
        ws.file("a/coin/10.svg", svg(40, 20, '<rect x="30" y="2" width="4" height="3" fill="#0f0"/>'))
        ws.file("a/strip.svg", svg(60, 10, '<rect width="60" height="10" fill="#00f"/>'))
        ws.file("a/ref.svg", svg(40, 20, '<rect x="4" y="5" width="6" height="6" fill="#f00"/>'))
        ws.file("b/big.svg", svg(16, 16, '<rect width="16" height="16" fill="#fff"/>'))
        ws.group("a", [{"name": "spr_coin", "svg": "coin/", "origin": "centre"},
                       {"name": "spr_strip", "svg": "strip.svg", "strip": 3, "mask": "full", "number": 5},
                       {"name": "spr_ref", "svg": "ref.svg"}])
        ws.group("b", [{"name": "spr_big", "svg": "big.svg", "scale": 2, "origin": "bottom_centre",
                        "mask": [1, 2, 3, 4]}])
        doc = ws.build()
        by_name = {s["name"]: s for s in doc["sprites"]}
        self.assertEqual([s["name"] for s in doc["sprites"]], ["spr_coin", "spr_strip", "spr_ref", "spr_big"])
        coin = by_name["spr_coin"]
        self.assertEqual((coin["width"], coin["height"], coin["frames"]), (40, 20, 2))
        self.assertEqual((coin["xorigin"], coin["yorigin"]), (20, 10))
        self.assertEqual(coin["bbox"], [4, 2, 33, 10])
        strip = by_name["spr_strip"]
        self.assertEqual((strip["width"], strip["height"], strip["frames"], strip["number"]), (20, 10, 3, 5))
        self.assertEqual(strip["bbox"], [0, 0, 19, 9])
        self.assertEqual(len({tuple(r) for r in strip["atlas"]}), 1, "identical frames share one rect")
        big = by_name["spr_big"]
        self.assertEqual((big["width"], big["height"], big["xorigin"], big["yorigin"]), (32, 32, 16, 32))
        self.assertEqual(big["bbox"], [1, 2, 3, 4])
        # The first coin frame is 2.svg, whose pixels equal spr_ref's and so share its rect.
        self.assertEqual(coin["atlas"][0], by_name["spr_ref"]["atlas"][0])
        self.assertNotEqual(coin["atlas"][1], by_name["spr_ref"]["atlas"][0])
        # On the page each frame is only what shows plus one clear pixel round it: w, h, and
        # where that sits in the frame. A frame that is all drawn keeps its whole size.
        self.assertEqual(coin["atlas"][0][3:], [8, 8, 3, 4])
        self.assertEqual(coin["atlas"][1][3:], [6, 5, 29, 1])
        self.assertEqual(strip["atlas"][0][3:], [20, 10, 0, 0])


class Pack(unittest.TestCase):
    def test_entries_round_trip_in_order(self):
        with tempfile.TemporaryDirectory() as out:
            files = {
                "sprites.json": json.dumps({"pages": ["atlas0.png"], "sprites": []}).encode(),
                "fonts.json": json.dumps({"pages": ["font0.png"], "fonts": []}).encode(),
                "sounds.json": b'{"sounds":[]}',
                "atlas0.png": bytes(range(256)) * 3,
                "font0.png": b"\x89PNG",
                "rooms/b.tmj": "{\"name\":\"ø\"}".encode(),
                "rooms/a.tmj": b"{}",
            }
            for name, data in files.items():
                os.makedirs(os.path.dirname(os.path.join(out, name)), exist_ok=True)
                with open(os.path.join(out, name), "wb") as f:
                    f.write(data)
            assets.write_pack(type("Args", (), dict(out=out)))
            with open(os.path.join(out, "game.pak"), "rb") as f:
                body = gzip.decompress(f.read())
            entries, pos = [], 0
            while pos < len(body):
                (n,) = struct.unpack_from("<I", body, pos)
                name = body[pos + 4:pos + 4 + n].decode()
                pos += 4 + n
                (size,) = struct.unpack_from("<I", body, pos)
                entries.append((name, body[pos + 4:pos + 4 + size]))
                pos += 4 + size
            self.assertEqual([e[0] for e in entries], ["sprites.json", "fonts.json", "sounds.json", "atlas0.png",
                                                       "font0.png", "rooms/a.tmj", "rooms/b.tmj"])
            for name, data in entries:
                self.assertEqual(data, files[name], name)


if __name__ == "__main__":
    PACKER = sys.argv.pop(1)
    if not os.path.exists(PACKER):
        sys.exit("no packer at %s" % PACKER)
    subprocess.run(["rsvg-convert", "--version"], check=True, capture_output=True)
    unittest.main()
