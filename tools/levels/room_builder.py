"""Writes level rooms as Tiled maps from a short description in Python.

A room is laid out on the 64 px grid: ground and walls are runs of grid cells (drawn on the
"Ground" tile layer and made solid by one invisible `solid` object each), decoration sits on a
tile layer behind, and everything else is an object placed at a room position. The written map
is an ordinary Tiled file: it opens and edits in Tiled, and the game loads it as it is.

Positions follow the game's objects: grid objects (blocks, coins, markers) have their origin at
the top left of their cell, standing objects (the hero, enemies, checkpoints, the goal) at the
middle of their feet, so `stand(kind, column, row)` puts one on the ground whose top is `row`.
"""

import json
import os
import random

T = 64
ROWS = 12  # 768 px: the 720 px view with a little to spare below the ground

# Each world's look: the sky, the ground tiles and the decoration tiles. Ground tile sets hold
# 0 top, 1 fill, 2 left end of a top, 3 right end of a top (the sand set also 4, a cut block).
THEMES = {
    "meadow": dict(background="#9fdcff", ground="spr_solid", deco="spr_deco_meadow"),
    "snow": dict(background="#a9d4f5", ground="spr_solid_snow", deco="spr_deco_snow"),
    "desert": dict(background="#b8e4f2", ground="spr_solid_sand", deco="spr_deco_desert"),
}
# Decoration pieces of each world's set, scattered in turn: (tile, two cells tall).
PIECES = {
    "meadow": [(0, False), (1, False), (5, True), (2, False), (3, False), (4, False)],
    "snow": [(0, False), (1, False), (4, True), (2, False), (3, False)],
    "desert": [(0, True), (2, False), (5, True), (3, False), (4, False)],
}
# Tile sets are the level sprites' strips: tile n is frame n, the strip's SVG is what Tiled shows.
SPRITES_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../assets/sprites/level")
with open(os.path.join(SPRITES_DIR, "sprites.json")) as f:
    STRIPS = {e["name"]: (e["svg"], e.get("strip", 1)) for e in json.load(f)["sprites"]}

# Objects whose placed box is their size in the map (Tiled rectangles); the rest are points.
SIZED = {"solid": None, "oneway": (T, 24), "spring": (T, T), "movingh": (192, 33), "movingv": (192, 33),
         "tutorialBox": (T, 1024)}


def prop(name, value):
    kind = "bool" if isinstance(value, bool) else "int" if isinstance(value, int) else \
        "float" if isinstance(value, float) else "string"
    return {"name": name, "type": kind, "value": value}


class Room:
    def __init__(self, name, columns, theme, rows=ROWS, background=None):
        self.name = name
        self.columns = columns
        self.rows = rows
        self.theme = THEMES[theme]
        self.pieces = PIECES[theme]
        self.background = background or self.theme["background"]
        self.solid_cells = set()  # (column, row) of the ground
        self.deco_cells = {}    # (column, row) -> tile index in the decoration set
        self.objects = []
        # Every level room starts the same way: the level set-up, the pad bridge, the hero and
        # the checkpoint it starts at.
        self.place("Pumbo_Ninja", 64, 64)
        self.place("gamepad_bridge", 0, 0)

    # ---- objects ----

    def place(self, kind, x, y, w=None, h=None, **props):
        if w is None and kind in SIZED and SIZED[kind]:
            w, h = SIZED[kind]
        o = {"type": kind, "x": x, "y": y}
        if w is not None:
            o["width"], o["height"] = w, h
        if props:
            o["properties"] = [prop(k, v) for k, v in props.items()]
        self.objects.append(o)
        return o

    def cell(self, kind, column, row, **props):
        """A grid object with its top left at the cell."""
        return self.place(kind, column * T, row * T, **props)

    def stand(self, kind, column, row, dx=32, **props):
        """A standing object on the ground whose top is at `row`, dx px into the column."""
        return self.place(kind, column * T + dx, row * T, **props)

    def start(self, column, row):
        self.stand("checkpoint", column, row, dx=0)
        self.stand("player", column, row, dx=8)

    def coins(self, column, row, n, step=1, rows=1):
        for r in range(rows):
            for i in range(n):
                self.cell("coinhd", column + i * step, row + r)

    def coin_arc(self, column, row, n):
        """Coins over a jump: an arch from `column` rising two cells at its middle."""
        mid = (n - 1) / 2
        for i in range(n):
            lift = round(2 * (1 - ((i - mid) / max(mid, 1)) ** 2))
            self.cell("coinhd", column + i, row - lift)

    def walker(self, kind, c0, c1, row, at=None):
        """A walking enemy patrolling columns c0..c1 on the ground at `row`, turned at markers
        standing just outside the patrol."""
        self.cell("turnaround", c0 - 1, row)
        self.cell("turnaround", c1 + 1, row)
        self.stand(kind, at if at is not None else (c0 + c1) // 2, row)

    # ---- ground ----

    def ground(self, c0, c1, top, bottom=None):
        """Solid cells in columns c0..c1-1 from row `top` down to `bottom` (the room's floor by
        default): a top of grass, snow or sand over fill."""
        bottom = self.rows if bottom is None else bottom
        self.solid_cells.update((c, r) for c in range(c0, c1) for r in range(top, bottom))
        self.place("solid", c0 * T, top * T, (c1 - c0) * T, (bottom - top) * T, visible=False)

    def floor(self, c0, c1, top=10):
        self.ground(c0, c1, top)

    def ground_tiles(self):
        """Tiles of the ground: a top where open air lies above, ended where the top stops."""
        tiles = {}
        for (c, r) in self.solid_cells:
            if (c, r - 1) in self.solid_cells:
                tiles[(c, r)] = 1
            elif (c - 1, r) not in self.solid_cells:
                tiles[(c, r)] = 2
            elif (c + 1, r) not in self.solid_cells:
                tiles[(c, r)] = 3
            else:
                tiles[(c, r)] = 0
        return tiles

    def deco(self, column, row, tile, tall=False):
        """A decoration standing on the ground whose top is `row`; a tall one fills two cells."""
        if tall:
            self.deco_cells[(column, row - 2)] = tile
            self.deco_cells[(column, row - 1)] = tile + 1
        else:
            self.deco_cells[(column, row - 1)] = tile

    # ---- writing ----

    def _layer(self, lid, name, cells, firstgid):
        data = [0] * (self.columns * self.rows)
        for (c, r), t in cells.items():
            if 0 <= c < self.columns and 0 <= r < self.rows:
                data[r * self.columns + c] = firstgid + t
        return {"id": lid, "name": name, "type": "tilelayer", "x": 0, "y": 0, "width": self.columns,
                "height": self.rows, "opacity": 1, "visible": True, "data": data}

    def _tileset(self, name, firstgid):
        svg, count = STRIPS[name]
        image = "../sprites/level/" + svg
        return {"firstgid": firstgid, "name": name, "tilecount": count, "columns": count, "tilewidth": T,
                "tileheight": T, "margin": 0, "spacing": 0, "image": image, "imagewidth": T * count,
                "imageheight": T}

    def map(self):
        ground, deco = self.theme["ground"], self.theme["deco"]
        ground_gid = 1
        deco_gid = ground_gid + STRIPS[ground][1]
        objects = []
        for i, o in enumerate(self.objects, start=1):
            obj = {"id": i, "name": "", "type": o["type"], "x": o["x"], "y": o["y"],
                   "width": o.get("width", 0), "height": o.get("height", 0), "rotation": 0, "visible": True}
            if "width" not in o:
                obj["point"] = True
            if "properties" in o:
                obj["properties"] = o["properties"]
            objects.append(obj)
        layers = []
        if self.deco_cells:
            layers.append(self._layer(1, "Decoration", self.deco_cells, deco_gid))
        layers.append(self._layer(2, "Ground", self.ground_tiles(), ground_gid))
        layers.append({"id": 3, "name": "Instances", "type": "objectgroup", "x": 0, "y": 0, "opacity": 1,
                       "visible": True, "draworder": "index", "objects": objects})
        tilesets = [self._tileset(ground, ground_gid)]
        if self.deco_cells:
            tilesets.append(self._tileset(deco, deco_gid))
        props = [prop("name", self.name), prop("speed", 60), {"name": "background", "type": "color",
                                                              "value": self.background},
                 prop("view_enabled", True), prop("view_w", 1200.0), prop("view_h", 720.0), prop("port_w", 1200),
                 prop("port_h", 720), prop("view_border_x", 545.0), prop("view_border_y", 240.0),
                 prop("view_follow", "player")]
        return {"compressionlevel": -1, "type": "map", "version": "1.10", "tiledversion": "1.10.2",
                "orientation": "orthogonal", "renderorder": "right-down", "infinite": False,
                "width": self.columns, "height": self.rows, "tilewidth": T, "tileheight": T,
                "nextlayerid": 4, "nextobjectid": len(objects) + 1, "properties": props,
                "layers": layers, "tilesets": tilesets}

    def write(self, folder):
        path = os.path.join(folder, self.name + ".tmj")
        with open(path, "w") as f:
            json.dump(self.map(), f, indent=1)
            f.write("\n")
        return path


class Course(Room):
    """A room laid out left to right: a cursor column `at` and the ground's top row `top`, and
    sections that build from the cursor and move it on."""

    def __init__(self, name, theme, **kw):
        super().__init__(name, 0, theme, **kw)
        self.at = 0
        self.top = 10
        self.decorate = []  # (column, top) of flat ground a decoration may stand on

    # ---- ground ----

    def flat(self, n, coins=0, deco=True):
        self.ground(self.at, self.at + n, self.top)
        if coins:
            self.coins(self.at + (n - coins) // 2, self.top - 1, coins)
        if deco:
            self.decorate += [(c, self.top) for c in range(self.at, self.at + n)]
        self.at += n
        return self

    def gap(self, n, coins=True):
        if coins:
            self.coin_arc(self.at, self.top - 2, n)
        self.at += n
        return self

    def step(self, rows, n, coins=0):
        """The ground rises (rows < 0) or falls (rows > 0) and runs on for n columns."""
        self.top += rows
        return self.flat(n, coins)

    def ledge(self, rows, n, gap=0, coins=0):
        """A raised run of ground `rows` up beyond a gap, then the ground back at its old level."""
        self.at += gap
        self.ground(self.at, self.at + n, self.top - rows)
        if coins:
            self.coins(self.at + (n - coins) // 2, self.top - rows - 1, coins)
        self.at += n
        return self

    # ---- markers and the ends ----

    def begin(self, n=8):
        self.flat(n, deco=False)
        self.start(3, self.top)
        return self

    def checkpoint(self):
        self.stand("checkpoint", self.at - 2, self.top, dx=0)
        return self

    def finish(self, n=10):
        self.flat(n)
        self.stand("goal", self.at - 5, self.top, dx=0)
        self.columns = self.at
        return self

    # ---- objects on the ground just laid ----

    def blocks(self, kinds, rise=4, back=None):
        """A row of blocks `rise` rows above the ground, ending `back` columns before the cursor."""
        back = len(kinds) + 2 if back is None else back
        for i, kind in enumerate(kinds):
            if kind:
                self.cell(kind, self.at - back + i, self.top - rise)
        return self

    def enemy(self, kind, n, coins=0):
        """n columns of ground patrolled by a walker."""
        self.flat(n + 2, coins, deco=False)
        self.walker(kind, self.at - n - 1, self.at - 2, self.top)
        return self

    def stander(self, kind, back=3):
        """An enemy that stands where it is placed (plants, throwers)."""
        self.stand(kind, self.at - back, self.top)
        return self

    def flyer(self, kind, back, rise):
        self.stand(kind, self.at - back, self.top - rise)
        return self

    def spikes(self, n, coins=True):
        """A run of spikes on the ground: jump it."""
        self.flat(n + 2, deco=False)
        for c in range(self.at - n - 1, self.at - 1):
            self.cell("instadeath", c, self.top - 1)
        if coins:
            self.coin_arc(self.at - n - 1, self.top - 3, n)
        return self

    def oneways(self, c, row, n):
        for i in range(n):
            self.place("oneway", (c + i) * T, row * T + 16)
        return self

    # ---- moving things ----

    def ferry(self, n):
        """A pit of n columns that only a platform crosses; it turns at the pit's walls."""
        self.place("movingh", self.at * T, self.top * T)
        self.coins(self.at + 2, self.top - 2, max(1, n - 4))
        self.at += n
        self.cell("turnaround", self.at, self.top)  # in the far wall, should the ground stop
        return self

    def lift(self, rows, n):
        """A lift from the ground up `rows` rows to a ledge of n columns; the ground goes on up
        there. The lift turns at a marker just over the ledge's top."""
        self.place("movingv", self.at * T, (self.top - 1) * T)
        self.cell("turnaround", self.at + 1, self.top - rows - 2)
        self.flat(3, deco=False)
        self.top -= rows
        return self.flat(n)

    def spring_up(self, rows, n):
        """A spring before a wall `rows` high; the ground goes on at the top."""
        self.flat(3, deco=False)
        self.place("spring", (self.at - 2) * T, (self.top - 1) * T)
        self.top -= rows
        return self.flat(n)

    def saw_run(self, n, rise=2):
        """A saw sweeping to and fro over n columns of ground, `rise` rows up: pass under it or
        time the jump."""
        self.flat(n + 2, deco=False)
        row = self.top - rise
        self.cell("turnaround", self.at - n - 2, row)
        self.cell("turnaround", self.at - 1, row)
        self.place("movinghsaw", (self.at - n - 1) * T + 64, row * T + 32)
        return self

    def saw_drop(self, rows=6):
        """A saw falling to the ground and rising again in a column: pass while it is up."""
        self.flat(5, deco=False)
        c = self.at - 3
        self.cell("turnaround", c, self.top - rows - 2)
        self.cell("turnaround", c, self.top)
        self.place("movingvsaw", c * T + 32, (self.top - rows) * T)
        return self

    def crumble(self, n):
        """A pit bridged by falling bricks, each drops soon after the hero steps on it."""
        for i in range(0, n, 2):
            self.place("falling_brick", (self.at + i) * T, self.top * T - 40)
        self.at += n
        return self

    def laser_gate(self, low=False):
        """A switch on the ground, and beyond it a beam from the ground up that it removes; `low`
        adds a level beam at head height that goes with it."""
        self.flat(8, deco=False)
        self.cell("deactivate_laser", self.at - 7, self.top - 1)
        self.cell("laser", self.at - 3, self.top - 4)
        self.cell("laser", self.at - 3, self.top - 8)
        if low:
            self.cell("laser_crash", self.at - 5, self.top - 2)
        return self

    def pickup(self, kind, back=3, rise=2):
        self.cell(kind, self.at - back, self.top - rise)
        return self

    # ---- decoration ----

    def scatter(self, every=5, seed=1):
        """The world's decoration pieces, in turn, on some of the flat ground."""
        pieces = self.pieces
        rnd = random.Random(seed)
        spots = sorted(set(self.decorate))
        used = set()
        i = 0
        for c, top in spots:
            if rnd.random() > 1 / every or any(abs(c - u) < 2 for u in used):
                continue
            tile, tall = pieces[i % len(pieces)]
            if (c, top - 1) in self.solid_cells or (tall and (c, top - 2) in self.solid_cells):
                continue
            i += 1
            self.deco(c, top, tile, tall)
            used.add(c)
        return self

    def piranha_dip(self):
        """A dip in the ground three columns wide, two rows deep, with a piranha on a block in
        its middle: the marker in the block makes it leap again each time it lands."""
        self.ground(self.at, self.at + 3, self.top + 2)
        c = self.at + 1
        self.cell("hard_brick", c, self.top + 1)
        self.cell("turnaround", c, self.top + 1)
        self.stand("piranha", c, self.top + 1)
        self.at += 3
        return self

    def tombs(self, n=3):
        """Gravestones and a torch on n + 2 columns of ground: a desert graveyard."""
        self.flat(n + 2, deco=False)
        for i in range(n):
            self.stand("tomb", self.at - n - 1 + i, self.top, image_index=float(i % 3))
        self.stand("torch", self.at - 1, self.top)
        return self
