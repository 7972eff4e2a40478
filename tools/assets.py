#!/usr/bin/env python3
"""Glue of the asset build (standard library only).

  assets.py sprites --src assets/sprites --out OUT --cache DIR --packer EXE [--export NAME=FILE]
      merges and checks every assets/sprites/<group>/sprites.json, rasterises the
      SVG frames with rsvg-convert (cached by content), runs the atlas packer and
      shrinks its pages with pngquant and cwebp (cached by content too).
  assets.py pages --manifest OUT/fonts.json --cache DIR
      turns the PNG pages a manifest names into lossless WebP (the font pages).
  assets.py rooms --src assets/rooms --out OUT
      copies the Tiled rooms (checked to be JSON, written without indenting) to OUT/rooms/.
  assets.py pack --out OUT
      writes OUT/game.pak, the gzip of every file the game loads (runtime/assets.h).

The fragment format is described in docs/art.md."""

import argparse
import concurrent.futures
import gzip
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import threading

PAGE_SIZE = 2048
PADDING = 2
RASTER_JOBS = 6            # the machine is shared: stay at the build's own -j
TRANSFER_GOAL = 1.0e6      # bytes, wasm + js + pack; the pack's share is printed against it
# Colours of an atlas page. pngquant's 128 (no dithering: flat outlined art keeps its edges) are as
# close to the drawn colours as a plain 256-colour median cut; the page is a seventh smaller.
PAGE_COLOURS = 128
# Pages ship as lossless WebP: its 2D prediction takes the packed art a sixth smaller than the
# best deflate of the same indexed PNG. -exact keeps the colour under clear pixels as packed.
PAGE_WEBP = ["cwebp", "-quiet", "-lossless", "-z", "9", "-exact"]

FRAGMENT_KEYS = {"name", "number", "svg", "strip", "origin", "mask", "scale", "comment"}
NAME_RE = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")


class AssetError(Exception):
    pass


def natural_key(name):
    return [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", name)]


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssetError("%s is not a PNG" % path)
    return struct.unpack(">II", head[16:24])


def rasterise(svg, zoom, cache):
    """SVG -> PNG in the cache, keyed by the SVG's bytes and the zoom."""
    with open(svg, "rb") as f:
        data = f.read()
    key = hashlib.sha1(data + ("|%r" % zoom).encode()).hexdigest()
    out = os.path.join(cache, key + ".png")
    if not os.path.exists(out):
        # Two frames with the same bytes share a key and may rasterise at once: own temp file each.
        tmp = "%s.%d.%d.tmp" % (out, os.getpid(), threading.get_ident())
        cmd = ["rsvg-convert", "--format=png", "--zoom=%r" % zoom, "--output", tmp, svg]
        result = subprocess.run(cmd, capture_output=True, text=True)
        if result.returncode != 0:
            raise AssetError("rsvg-convert failed on %s: %s" % (svg, result.stderr.strip()))
        os.replace(tmp, out)
    return out


def need_tool(name):
    if shutil.which(name) is None:
        raise AssetError("%s is missing: run tools/deps.sh" % name)


def shrink_page(page, cache, colours):
    """A PNG page -> the same page as lossless WebP beside it (its name with .webp), the PNG
    removed. With colours, the page is first reduced to that many with pngquant. The result is
    cached by the page's bytes and the settings, as both tools take seconds."""
    with open(page, "rb") as f:
        data = f.read()
    key = hashlib.sha1(data + ("|%d|%s" % (colours, " ".join(PAGE_WEBP))).encode()).hexdigest()
    done = os.path.join(cache, "page_" + key + ".webp")
    if not os.path.exists(done):
        tmp = "%s.%d.%d" % (done, os.getpid(), threading.get_ident())
        source = page
        steps = []
        if colours:
            steps.append(["pngquant", "--nofs", "--speed", "1", "--strip", "--force", "--output", tmp + ".q.png",
                          str(colours), page])
            source = tmp + ".q.png"
        steps.append(PAGE_WEBP + [source, "-o", tmp + ".webp"])
        for cmd in steps:
            result = subprocess.run(cmd, capture_output=True, text=True)
            if result.returncode != 0:
                raise AssetError("%s failed on %s: %s" % (cmd[0], page, (result.stderr or result.stdout).strip()))
        os.replace(tmp + ".webp", done)
        if colours:
            os.remove(tmp + ".q.png")
    shutil.copyfile(done, webp_name(page))
    os.remove(page)


def webp_name(page):
    return re.sub(r"\.png$", "", page) + ".webp"


def shrink_pages(manifest, cache, colours):
    """Shrinks every PNG page a manifest names ("pages") to WebP and names the WebP files in it.
    Only the "pages" line changes, so the manifest's one-entry-a-line layout stays."""
    with open(manifest, encoding="utf-8") as f:
        text = f.read()
    pages = json.loads(text)["pages"]
    out = os.path.dirname(manifest)
    todo = [n for n in pages if n.endswith(".png")]
    for tool in ["cwebp"] + (["pngquant"] if colours else []):
        need_tool(tool)
    with concurrent.futures.ThreadPoolExecutor(RASTER_JOBS) as pool:
        for fut in [pool.submit(shrink_page, os.path.join(out, n), cache, colours) for n in todo]:
            fut.result()
    renamed = [webp_name(n) if n.endswith(".png") else n for n in pages]
    line = '"pages":' + json.dumps(pages, separators=(",", ":"))  # as the packer and the baker write it
    if line not in text:
        raise AssetError("%s: the pages list is not where it was written" % manifest)
    text = text.replace(line, '"pages":' + json.dumps(renamed, separators=(",", ":")), 1)
    with open(manifest + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(manifest + ".tmp", manifest)
    return renamed


def convert_pages(args):
    os.makedirs(args.cache, exist_ok=True)
    for n in shrink_pages(args.manifest, args.cache, 0):
        print("pages: %s %.1f KB" % (n, os.path.getsize(os.path.join(os.path.dirname(args.manifest), n)) / 1024))


def frame_files(group_dir, where, svg):
    if isinstance(svg, str):
        svg = [svg]
    if not isinstance(svg, list) or not svg or not all(isinstance(s, str) for s in svg):
        raise AssetError("%s: \"svg\" must be a file, a folder ending in / or a list of files" % where)
    files = []
    for item in svg:
        path = os.path.normpath(os.path.join(group_dir, item))
        if not path.startswith(os.path.normpath(group_dir) + os.sep):
            raise AssetError("%s: %s leaves the group folder" % (where, item))
        if item.endswith("/"):
            if not os.path.isdir(path):
                raise AssetError("%s: no folder %s" % (where, item))
            names = sorted((n for n in os.listdir(path) if n.endswith((".svg", ".png"))), key=natural_key)
            if not names:
                raise AssetError("%s: folder %s holds no .svg or .png" % (where, item))
            files += [os.path.join(path, n) for n in names]
        else:
            if not os.path.isfile(path):
                raise AssetError("%s: no file %s" % (where, item))
            if not path.endswith((".svg", ".png")):
                raise AssetError("%s: %s is neither .svg nor .png" % (where, item))
            files.append(path)
    return files


def is_int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def is_num(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool)


def read_fragments(src):
    groups = sorted(d for d in os.listdir(src) if os.path.isfile(os.path.join(src, d, "sprites.json")))
    sprites = []
    for group in groups:
        group_dir = os.path.join(src, group)
        path = os.path.join(group_dir, "sprites.json")
        try:
            with open(path, encoding="utf-8") as f:
                doc = json.load(f)
        except (OSError, ValueError) as e:
            raise AssetError("%s: %s" % (path, e))
        if not isinstance(doc, dict) or not isinstance(doc.get("sprites"), list):
            raise AssetError("%s: expected {\"sprites\": [...]}" % path)
        for i, entry in enumerate(doc["sprites"]):
            where = "%s: sprite %d" % (path, i)
            if not isinstance(entry, dict):
                raise AssetError("%s is not an object" % where)
            name = entry.get("name")
            if not isinstance(name, str) or not NAME_RE.match(name):
                raise AssetError("%s: missing or bad \"name\"" % where)
            where = "%s: %s" % (path, name)
            unknown = set(entry) - FRAGMENT_KEYS
            if unknown:
                raise AssetError("%s: unknown key(s) %s" % (where, ", ".join(sorted(unknown))))
            sprites.append((where, group_dir, entry))
    return sprites


def build_sprites(args):
    os.makedirs(args.out, exist_ok=True)
    os.makedirs(args.cache, exist_ok=True)
    entries = read_fragments(args.src)

    names, numbers = {}, {}
    for where, _, entry in entries:
        if entry["name"] in names:
            raise AssetError("%s: name %s is also used by %s" % (where, entry["name"], names[entry["name"]]))
        names[entry["name"]] = where
        if "number" in entry:
            n = entry["number"]
            if not is_int(n) or n < 0:
                raise AssetError("%s: \"number\" must be a whole number >= 0" % where)
            if n in numbers:
                raise AssetError("%s: number %d is also used by %s" % (where, n, numbers[n]))
            numbers[n] = where

    # Rasterise every SVG once, in parallel.
    plans = []
    todo = {}
    for where, group_dir, entry in entries:
        scale = entry.get("scale", 1)
        if not is_num(scale) or scale <= 0:
            raise AssetError("%s: \"scale\" must be a positive number" % where)
        files = frame_files(group_dir, where, entry.get("svg"))
        for f in files:
            if f.endswith(".png") and scale != 1:
                raise AssetError("%s: a .png frame cannot be scaled" % where)
            if f.endswith(".svg"):
                todo[(f, float(scale))] = None
        plans.append((where, entry, files, float(scale)))
    with concurrent.futures.ThreadPoolExecutor(RASTER_JOBS) as pool:
        futures = {k: pool.submit(rasterise, k[0], k[1], args.cache) for k in todo}
        for k, fut in futures.items():
            todo[k] = fut.result()

    # The pages come out in true colour and are reduced below.
    job = {"page_size": PAGE_SIZE, "padding": PADDING, "quantise": False, "sprites": []}
    rasters = {}
    for where, entry, files, scale in plans:
        pngs = [todo[(f, scale)] if f.endswith(".svg") else f for f in files]
        strip = entry.get("strip", 1)
        if not is_int(strip) or strip < 1:
            raise AssetError("%s: \"strip\" must be a whole number >= 1" % where)
        frames, size = [], None
        for src, png in zip(files, pngs):
            w, h = png_size(png)
            if w % strip:
                raise AssetError("%s: %s is %d px wide, not a strip of %d" % (where, src, w, strip))
            fw = w // strip
            if size and size != (fw, h):
                raise AssetError("%s: frame %s is %dx%d, the first frame %dx%d" % (where, src, fw, h, *size))
            size = (fw, h)
            frames += [[os.path.abspath(png), k * fw, 0] for k in range(strip)]
        w, h = size
        if w + 2 * PADDING > PAGE_SIZE or h + 2 * PADDING > PAGE_SIZE:
            raise AssetError("%s: %dx%d does not fit an atlas page" % (where, w, h))

        origin = entry.get("origin", [0, 0])
        named = {"centre": [w / 2, h / 2], "bottom_centre": [w / 2, h], "top_left": [0, 0]}
        if isinstance(origin, str) and origin in named:
            origin = named[origin]
        if not (isinstance(origin, list) and len(origin) == 2 and all(is_num(v) for v in origin)):
            raise AssetError("%s: \"origin\" must be [x, y] or one of %s" % (where, ", ".join(named)))

        mask = entry.get("mask", "auto")
        if isinstance(mask, list):
            if not (len(mask) == 4 and all(is_int(v) for v in mask)):
                raise AssetError("%s: \"mask\" list must be [left, top, right, bottom]" % where)
            l, t, r, b = mask
            if not (0 <= l <= r < w and 0 <= t <= b < h):
                raise AssetError("%s: \"mask\" %s is outside the %dx%d frame" % (where, mask, w, h))
        elif mask not in ("auto", "full"):
            raise AssetError("%s: \"mask\" must be \"auto\", \"full\" or [l, t, r, b]" % where)

        sprite = {"name": entry["name"], "width": w, "height": h,
                  "xorigin": int(origin[0]) if float(origin[0]).is_integer() else origin[0],
                  "yorigin": int(origin[1]) if float(origin[1]).is_integer() else origin[1],
                  "mask": mask, "frames": frames}
        if "number" in entry:
            sprite["number"] = entry["number"]
        job["sprites"].append(sprite)
        rasters[entry["name"]] = pngs

    job_path = os.path.join(args.cache, "atlas_job.json")
    with open(job_path, "w", encoding="utf-8") as f:
        json.dump(job, f)
    result = subprocess.run([args.packer, job_path, args.out])
    if result.returncode != 0:
        raise AssetError("the atlas packer failed")

    pages = shrink_pages(os.path.join(args.out, "sprites.json"), args.cache, PAGE_COLOURS)
    # Pages of an earlier, bigger build must not reach the pack.
    for n in os.listdir(args.out):
        if re.match(r"^atlas\d+\.(png|webp)$", n) and n not in pages:
            os.remove(os.path.join(args.out, n))
    for n in sorted(pages, key=natural_key):
        print("atlas: %s shrunk to %.1f KB (%d colours)" % (n, os.path.getsize(os.path.join(args.out, n)) / 1024,
                                                            PAGE_COLOURS))

    for export in args.export or []:
        name, _, file = export.partition("=")
        if name not in rasters:
            raise AssetError("--export: no sprite %s" % name)
        if len(rasters[name]) != 1:
            raise AssetError("--export: %s is not a single file" % name)
        shutil.copyfile(rasters[name][0], os.path.join(args.out, file))


def copy_rooms(args):
    out = os.path.join(args.out, "rooms")
    os.makedirs(out, exist_ok=True)
    wanted = sorted(n for n in os.listdir(args.src) if n.endswith(".tmj")) if os.path.isdir(args.src) else []
    for n in wanted:
        src = os.path.join(args.src, n)
        with open(src, "rb") as f:
            data = f.read()
        try:
            doc = json.loads(data.decode("utf-8"))
        except ValueError as e:
            raise AssetError("%s: not JSON: %s" % (src, e))
        # Tiled's indenting is a tenth of a room even compressed.
        with open(os.path.join(out, n), "wb") as f:
            f.write(json.dumps(doc, separators=(",", ":"), ensure_ascii=False).encode("utf-8"))
    for n in os.listdir(out):
        if n.endswith(".tmj") and n not in wanted:
            os.remove(os.path.join(out, n))
    with open(os.path.join(args.out, "rooms.stamp"), "w") as f:
        f.write("\n".join(wanted) + "\n")


def pack_entries(out):
    """The pack's entry names in a fixed order: manifests, pages, rooms."""
    names = ["sprites.json", "fonts.json", "sounds.json"]
    for manifest in ("sprites.json", "fonts.json"):
        with open(os.path.join(out, manifest), encoding="utf-8") as f:
            names += json.load(f)["pages"]
    rooms = os.path.join(out, "rooms")
    if os.path.isdir(rooms):
        names += ["rooms/" + n for n in sorted(os.listdir(rooms)) if n.endswith(".tmj")]
    return names


def write_pack(args):
    body = bytearray()
    names = pack_entries(args.out)
    for name in names:
        with open(os.path.join(args.out, name), "rb") as f:
            data = f.read()
        encoded = name.encode("utf-8")
        body += struct.pack("<I", len(encoded)) + encoded + struct.pack("<I", len(data)) + data
    packed = gzip.compress(bytes(body), compresslevel=9, mtime=0)
    path = os.path.join(args.out, "game.pak")
    with open(path + ".tmp", "wb") as f:
        f.write(packed)
    os.replace(path + ".tmp", path)
    print("asset pack: %d entries, %.1f KB raw, %.1f KB compressed (%.0f%% of the %.1f MB transfer goal)"
          % (len(names), len(body) / 1024, len(packed) / 1024, 100 * len(packed) / TRANSFER_GOAL,
             TRANSFER_GOAL / 1e6))
    if len(packed) > TRANSFER_GOAL * 0.7:
        print("asset pack: WARNING: the pack alone uses over 70% of the transfer goal; see docs/art.md")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("sprites")
    p.add_argument("--src", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--cache", required=True)
    p.add_argument("--packer", required=True)
    p.add_argument("--export", action="append")
    p.add_argument("--inputs", help="hash of the input file list (only there to rerun the step)")
    p = sub.add_parser("rooms")
    p.add_argument("--src", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--inputs", help="hash of the input file list (only there to rerun the step)")
    p = sub.add_parser("pages")
    p.add_argument("--manifest", required=True)
    p.add_argument("--cache", required=True)
    p = sub.add_parser("pack")
    p.add_argument("--out", required=True)
    args = parser.parse_args()
    try:
        {"sprites": build_sprites, "rooms": copy_rooms, "pages": convert_pages, "pack": write_pack}[args.command](args)
    except AssetError as e:
        print("assets.py: error: %s" % e, file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
