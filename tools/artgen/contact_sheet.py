#!/usr/bin/env python3
"""Renders sprites into one PNG for review (needs rsvg-convert).

    tools/artgen/contact_sheet.py OUT.png [--group hero|level|walkers|looks] [--zoom Z]

Every sprite of the chosen fragments (default: all groups under assets/sprites/)
is one row: its frames side by side on a checker, with the origin as a red
cross and the mask as a blue box. `--group looks` instead stacks the hero's
layers into whole figures (every hero with its hair, then every hat and suit),
through the same layer table and draw order as the game, so misaligned layers
show at once."""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hero  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
LABEL_W = 260
GAP = 6


def _inner(svg_text):
    """(width, height, inner markup) of a generated SVG file."""
    m = re.match(r'\s*<svg[^>]*width="(\d+)" height="(\d+)"[^>]*>(.*)</svg>\s*$', svg_text, re.S)
    if not m:
        raise SystemExit("unexpected SVG layout")
    return int(m.group(1)), int(m.group(2)), m.group(3)


def _frame(inner, fw, fh, i, x, y, w=None, h=None):
    w = w or fw
    h = h or fh
    return ('<svg x="%d" y="%d" width="%d" height="%d" viewBox="%d 0 %d %d" overflow="hidden">%s</svg>'
            % (x, y, w, h, i * fw, fw, fh, inner))


def _checker(x, y, w, h):
    return ('<rect x="%d" y="%d" width="%d" height="%d" fill="url(#chk)"/>' % (x, y, w, h))


def _origin_xy(origin, w, h):
    if origin == "centre":
        return w / 2, h / 2
    if origin == "bottom_centre":
        return w / 2, h
    if origin == "top_left" or origin is None:
        return 0, 0
    return origin


def sprite_rows(groups):
    rows = []
    for g in groups:
        frag = os.path.join(ROOT, "assets", "sprites", g, "sprites.json")
        for e in json.load(open(frag, encoding="utf-8"))["sprites"]:
            text = open(os.path.join(ROOT, "assets", "sprites", g, e["svg"]), encoding="utf-8").read()
            sw, sh, inner = _inner(text)
            n = e.get("strip", 1)
            rows.append((g, e, sw // n, sh, n, inner))
    return rows


def render_sprites(groups):
    rows = sprite_rows(groups)
    width = LABEL_W + max(n * (fw + GAP) for _, _, fw, _, n, _ in rows)
    y = GAP
    parts = []
    for g, e, fw, fh, n, inner in rows:
        label = "%s%s  %dx%d x%d" % (e["name"], (" #%d" % e["number"]) if "number" in e else "", fw, fh, n)
        parts.append('<text x="6" y="%d" font-family="sans-serif" font-size="14" fill="#222">%s</text>'
                     % (y + 16, label))
        ox, oy = _origin_xy(e.get("origin"), fw, fh)
        for i in range(n):
            x = LABEL_W + i * (fw + GAP)
            parts.append(_checker(x, y, fw, fh))
            parts.append(_frame(inner, fw, fh, i, x, y))
            m = e.get("mask", "auto")
            if isinstance(m, list):
                parts.append('<rect x="%g" y="%g" width="%g" height="%g" fill="none" stroke="#2060ff" '
                             'stroke-width="1" stroke-dasharray="3 2"/>' % (x + m[0], y + m[1], m[2] - m[0] + 1,
                                                                            m[3] - m[1] + 1))
            parts.append('<path d="M%g %g h10 M%g %g v10" stroke="#ff2020" stroke-width="1.5"/>'
                         % (x + ox - 5, y + oy, x + ox, y + oy - 5))
        y += fh + GAP
    return width, y, parts


def render_looks():
    """Whole figures: (hero, hat, suit) through the game's tables, every pose and frame."""
    def load(number):
        for g in ("hero",):
            frag = json.load(open(os.path.join(ROOT, "assets", "sprites", g, "sprites.json"), encoding="utf-8"))
            for e in frag["sprites"]:
                if e.get("number") == number:
                    text = open(os.path.join(ROOT, "assets", "sprites", g, e["svg"]), encoding="utf-8").read()
                    return _inner(text)
        raise SystemExit("no sprite %d" % number)

    hats = [None, "classic", "santa", "ninja", "alien", "samurai"]
    suits = [None, "santa", "ninja", "alien", "samurai"]
    looks = [(h, 0, 0) for h in (1, 2, 3, 4)] + [(1 + i % 4, i, i) for i in range(1, 5)] + \
            [(2, 5, 1), (3, 1, 2), (4, 2, 3), (1, 3, 4), (2, 4, 0), (3, 5, 4)]
    order = {"idle": ("body", "suit", "head", "hat", "arm", "suitarm"), "run": ("body", "suit", "head", "hat", "arm", "suitarm"),
             "jump": ("body", "suit", "head", "hat"), "dead": ("body", "suit", "head", "hat")}
    parts = []
    y = GAP
    cols = [(p, f) for p in ("idle", "run", "jump", "dead") for f in range(hero.FRAMES[p])]
    for h, t, s in looks:
        tab = hero.HERO_LAYERS[h]
        parts.append('<text x="6" y="%d" font-family="sans-serif" font-size="14" fill="#222">hero %d hat %d suit %d</text>'
                     % (y + 16, h, t, s))
        for c, (p, f) in enumerate(cols):
            x = LABEL_W + c * (128 + GAP)
            parts.append('<rect x="%d" y="%d" width="128" height="128" fill="#cdeeff"/>' % (x, y))
            hat_key = hats[t] or {1: "hair1", 3: "hair3", 4: "hair4"}.get(h)
            pi = ("idle", "run", "jump", "dead").index(p)
            for layer in order[p]:
                if layer == "body":
                    n = tab[p]
                elif layer == "head":
                    n = tab["head" + p]
                elif layer == "arm":
                    n = tab["arm" + p]
                elif layer == "hat":
                    n = hero.HAT_LAYERS[hat_key][pi] if hat_key else 11
                elif layer == "suit":
                    n = hero.SUIT_LAYERS[suits[s]][pi] if suits[s] else 11
                else:
                    n = hero.SUIT_LAYERS[suits[s]][4 + pi] if suits[s] else 11
                fw, fh, inner = load(n)
                parts.append(_frame(inner, 128, 128, f if fw > 128 else 0, x, y))
        y += 128 + GAP
    return LABEL_W + len(cols) * (128 + GAP), y, parts


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--group", action="append", help="hero, level, walkers (repeatable) or looks")
    ap.add_argument("--zoom", type=float, default=1.0)
    ap.add_argument("--svg", help="also keep the sheet's SVG here")
    args = ap.parse_args()
    groups = args.group or sorted(d for d in os.listdir(os.path.join(ROOT, "assets", "sprites"))
                                  if os.path.exists(os.path.join(ROOT, "assets", "sprites", d, "sprites.json")))
    if groups == ["looks"]:
        w, h, parts = render_looks()
    else:
        w, h, parts = render_sprites(groups)
    defs = ('<defs><pattern id="chk" width="16" height="16" patternUnits="userSpaceOnUse">'
            '<rect width="16" height="16" fill="#e8e8e8"/><rect width="8" height="8" fill="#d0d0d0"/>'
            '<rect x="8" y="8" width="8" height="8" fill="#d0d0d0"/></pattern></defs>')
    doc = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
           '<rect width="100%%" height="100%%" fill="#ffffff"/>%s%s</svg>' % (w, h, w, h, defs, "".join(parts)))
    if args.svg:
        with open(args.svg, "w", encoding="utf-8") as fh:
            fh.write(doc)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as tmp:
        tmp.write(doc)
    try:
        subprocess.run(["rsvg-convert", "-z", str(args.zoom), tmp.name, "-o", args.out], check=True)
    finally:
        os.unlink(tmp.name)
    print("%s: %d x %d" % (args.out, w * args.zoom, h * args.zoom))


if __name__ == "__main__":
    main()
