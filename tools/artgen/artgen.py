#!/usr/bin/env python3
"""Generates the hero, level, walker, dialog and overlay art: one SVG strip per sprite and a
manifest fragment per group under assets/sprites/, plus docs/sprites.md.

    tools/artgen/artgen.py            write the files
    tools/artgen/artgen.py --check    exit 1 when the committed files differ

Standard library only and deterministic (no clock, no unseeded randomness), so
the committed output is exactly what this script writes on any machine."""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import svg as S   # noqa: E402
import hero       # noqa: E402
import level      # noqa: E402
import walkers    # noqa: E402
import flyers     # noqa: E402
import stationary  # noqa: E402
import ui         # noqa: E402
import overlays   # noqa: E402
import display    # noqa: E402
import consent    # noqa: E402
import hints      # noqa: E402
import main_menu  # noqa: E402
import worlds     # noqa: E402
import level_map  # noqa: E402
import settings   # noqa: E402
import shop       # noqa: E402
import sprites_doc  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
GROUPS = (("hero", hero), ("level", level), ("walkers", walkers), ("flyers", flyers), ("stationary", stationary),
          ("ui", ui), ("overlays", overlays), ("display", display), ("consent", consent), ("hints", hints),
          ("main_menu", main_menu), ("worlds", worlds), ("level_map", level_map), ("settings", settings),
          ("shop", shop))


def strip_svg(spr):
    """All frames side by side in one SVG; frame i spans x = i*w .. (i+1)*w and is clipped to that
    cell, so that what a frame draws past its edge (a tilted corpse) does not show in its neighbour."""
    w, h = spr["width"], spr["height"]
    frames = spr["frames"]
    if len(frames) == 1:
        return S.document(w, h, "<g>%s</g>" % frames[0])
    body = '<defs><clipPath id="frame_cell"><rect width="%d" height="%d"/></clipPath></defs>' % (w, h)
    body += "".join('<g transform="translate(%d 0)"><g clip-path="url(#frame_cell)">%s</g></g>' % (i * w, f)
                    for i, f in enumerate(frames))
    return S.document(w * len(frames), h, body)


def fragment_entry(spr):
    e = {"name": spr["name"]}
    if spr.get("number") is not None:
        e["number"] = spr["number"]
    e["svg"] = spr["name"] + ".svg"
    if len(spr["frames"]) > 1:
        e["strip"] = len(spr["frames"])
    e["origin"] = spr.get("origin", [0, 0])
    e["mask"] = spr.get("mask", "full")
    return e


def render_all():
    """{relative path: text} of every generated file."""
    files = {}
    names, numbers = set(), set()
    everything = []
    for group, module in GROUPS:
        sprs = module.sprites()
        if not sprs:
            continue
        entries = []
        for spr in sprs:
            assert spr["name"] not in names, "duplicate sprite name " + spr["name"]
            names.add(spr["name"])
            if spr.get("number") is not None:
                assert spr["number"] not in numbers, "duplicate sprite number %d" % spr["number"]
                numbers.add(spr["number"])
            files["assets/sprites/%s/%s.svg" % (group, spr["name"])] = strip_svg(spr)
            entries.append(fragment_entry(spr))
            everything.append((group, spr))
        text = '{"sprites": [\n' + ",\n".join("  " + json.dumps(e) for e in entries) + "\n]}\n"
        files["assets/sprites/%s/sprites.json" % group] = text
    files["docs/sprites.md"] = sprites_doc.render(everything)
    return files


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="compare with the files on disk instead of writing")
    args = ap.parse_args()
    files = render_all()
    groups = {p.split("/")[2] for p in files if p.startswith("assets/sprites/")}
    stale = []
    for g in sorted(groups):   # files of ours that the generator no longer writes
        folder = os.path.join(ROOT, "assets", "sprites", g)
        if os.path.isdir(folder):
            for n in os.listdir(folder):
                rel = "assets/sprites/%s/%s" % (g, n)
                if rel not in files:
                    stale.append(rel)
    if args.check:
        bad = [p for p, t in sorted(files.items())
               if not os.path.exists(os.path.join(ROOT, p)) or open(os.path.join(ROOT, p), encoding="utf-8").read() != t]
        for p in bad + stale:
            print("differs: " + p)
        return 1 if bad or stale else 0
    for p in stale:
        os.remove(os.path.join(ROOT, p))
    for p, t in files.items():
        full = os.path.join(ROOT, p)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8", newline="\n") as fh:
            fh.write(t)
    print("wrote %d files" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
