#!/usr/bin/env python3
# Usage: tools/art/ui/make_recipe.py > tools/art/recipes/9-ui.json
# Writes the recipe of the pictures on the buttons (assets/ui/): emoji drawings, plus the
# arrows computed here as polygons, so they stay round at any size.
import json
import math

GREEN, GREEN_RING = "#7fbf5a", "#4f8a3a"
SIZE = 256  # long side in pixels: buttons show them at most about 110 units high


def curved_arrow(clockwise):
    # A thick arc over the top of a circle with a head at its end, in a 100 x 100 canvas.
    cx, cy, r_in, r_out = 50.0, 56.0, 22.0, 38.0
    start, end = -35.0, 200.0
    steps = 24
    outer, inner = [], []
    for i in range(steps + 1):
        a = math.radians(start + (end - start) * i / steps)
        outer.append((cx + r_out * math.cos(a), cy - r_out * math.sin(a)))
        inner.append((cx + r_in * math.cos(a), cy - r_in * math.sin(a)))
    a = math.radians(end)
    mid = (r_in + r_out) / 2
    tip_dir = (-math.sin(a), -math.cos(a))  # screen tangent of the counterclockwise motion
    base = (cx + mid * math.cos(a), cy - mid * math.sin(a))
    radial = (math.cos(a), -math.sin(a))
    half = 17.0
    head = [(base[0] + radial[0] * half, base[1] + radial[1] * half),
            (base[0] + tip_dir[0] * 22, base[1] + tip_dir[1] * 22),
            (base[0] - radial[0] * half, base[1] - radial[1] * half)]
    points = outer + [head[0], head[1], head[2]] + list(reversed(inner))
    if clockwise:
        points = [(100 - x, y) for x, y in points]
    return [round(v, 2) for p in points for v in p]


def right_arrow():
    pts = [(12, 40), (56, 40), (56, 20), (90, 50), (56, 80), (56, 60), (12, 60)]
    return [v for p in pts for v in p]


def arrow_layer(points):
    return {"shape": "polygon", "box": [0, 0, 100, 100], "points": points, "color": GREEN,
            "ring": GREEN_RING, "ring_width": 4}


def svg(stem, box, **more):
    layer = {"svg": stem, "box": box}
    layer.update(more)
    return layer


def item(name, layers, canvas=(100, 100), folder="assets/ui/", long=SIZE):
    return {"out": folder + name + ".png", "canvas": list(canvas), "long": long, "layers": layers}


def poly(points, color, ring=None, **more):
    layer = {"shape": "polygon", "box": [0, 0, 1, 1], "points": points, "color": color}
    if ring:
        layer.update({"ring": ring, "ring_width": 2.5})
    layer.update(more)
    return layer


BARK, BARK_RING = "#8a5a35", "#5e3b22"
BOARD, BOARD_RING, GRAIN = "#d29a5e", "#8a5a35", "#b07a45"


items = [
    # Search modes: hide and seek, silhouette, tracks, voice.
    item("search-hide", [svg("rabbit-face", [24, 0, 52, 52]),
                         {"image": "assets/search_covers/bush-round.png", "box": [0, 34, 100, 66]}]),
    item("search-silhouette", [svg("rabbit", [6, 6, 88, 88], tint="#24362a")]),
    item("search-tracks", [svg("paw-prints", [6, 6, 88, 88])]),
    item("listen", [svg("speaker-high-volume", [6, 6, 88, 88])]),
    # Family modes: a mother and her baby, and the way home.
    item("family-pairs", [svg("bear", [0, 8, 66, 66]), svg("bear", [56, 48, 42, 42])]),
    item("family-home", [svg("house-with-garden", [8, 4, 84, 84]), svg("paw-prints", [0, 66, 34, 34], rot=-20)]),
    # Treats: one treat for one guest, or a basket for the picnic.
    item("treat-one", [svg("red-apple", [10, 10, 80, 80])]),
    item("basket", [svg("basket", [4, 8, 92, 86])]),
    # Fishing: lead the hook, or tap the fish.
    item("hook", [svg("fishing-pole", [4, 4, 92, 92])]),
    item("tap", [svg("fish", [4, 40, 70, 56]), svg("backhand-index-pointing-up-light", [46, 4, 50, 60], rot=-15)]),
    # Coloring book.
    item("undo", [arrow_layer(curved_arrow(clockwise=False))]),
    item("album", [svg("framed-picture", [6, 8, 88, 84])]),
    item("bring-to-life", [svg("magic-wand", [6, 14, 80, 80]), svg("sparkles", [52, 0, 46, 46])]),
    item("next", [arrow_layer(right_arrow())]),
    item("stickers", [svg("butterfly", [2, 6, 62, 62]), svg("blossom", [48, 44, 50, 50])]),
    item("patterns", [{"shape": "rrect", "box": [8, 8, 84, 84], "radius": 16, "color": "#fff3cf",
                       "ring": "#d9a441", "ring_width": 4}]
         + [{"shape": "ellipse", "box": [18 + 22 * (k % 3), 18 + 22 * (k // 3), 14, 14], "color": c}
            for k, c in enumerate(["#e27152", "#5fa8d9", "#7fbf5a", "#f2b93b", "#c778c9", "#e27152",
                                   "#7fbf5a", "#f2b93b", "#5fa8d9"])]),
    item("to-meadow", [{"image": "assets/library/plants/wildflower-patch.png", "box": [0, 54, 100, 46]},
                       svg("house-with-garden", [18, 0, 64, 64])]),
    # Puzzle.
    item("hint", [svg("light-bulb", [10, 4, 80, 92])]),
    # The grown-ups' corner: a lock with its key, a thing children have no reason to press for fun.
    item("parents-lock", [svg("locked-with-key", [6, 6, 88, 88])]),
    item("sort", [svg("puzzle-piece", [0, 4, 52, 52], recolor={"#c3ef3c": "#f2b93b"}),
                  svg("puzzle-piece", [48, 4, 52, 52], recolor={"#c3ef3c": "#5fa8d9"}),
                  svg("puzzle-piece", [0, 48, 52, 52], recolor={"#c3ef3c": "#e27152"}),
                  svg("puzzle-piece", [48, 48, 52, 52], recolor={"#c3ef3c": "#7fbf5a"})]),
    # Magic camera.
    item("camera-task", [svg("camera-with-flash", [4, 14, 80, 80]), svg("sparkles", [58, 0, 40, 40])]),
    item("camera-frame", [{"shape": "rrect", "box": [6, 6, 88, 88], "radius": 14, "color": "#fff8dd",
                           "ring": "#e6abce", "ring_width": 9},
                          svg("rabbit-face", [10, 10, 30, 30]), svg("rabbit-face", [60, 10, 30, 30]),
                          svg("rabbit-face", [10, 60, 30, 30]), svg("rabbit-face", [60, 60, 30, 30])]),
    # Garden tools.
    item("seed-carrot", [svg("seedling", [2, 30, 50, 60]), svg("carrot", [38, 4, 60, 60], rot=20)]),
    item("seed-flower", [svg("seedling", [2, 30, 50, 60]), svg("blossom", [40, 6, 56, 56])]),
    item("water", [svg("droplet", [10, 6, 50, 60]), svg("droplet", [52, 34, 40, 50]),
                   svg("droplet", [22, 62, 30, 34])]),
    item("sun", [svg("sun", [4, 4, 92, 92])]),
    item("harvest", [svg("carrot", [24, 0, 52, 52], rot=30), svg("basket", [4, 28, 92, 70])]),
    # Workshop and orchestra.
    item("turn", [arrow_layer(curved_arrow(clockwise=True))]),
    item("melody-listen", [svg("musical-notes", [4, 6, 70, 70]), svg("speaker-high-volume", [54, 52, 44, 44])]),
    item("melody-compose", [svg("musical-note", [4, 4, 64, 64]), svg("pencil", [44, 40, 54, 54])]),
    item("melody-own", [svg("musical-notes", [4, 6, 70, 70]), svg("glowing-star", [54, 52, 44, 44])]),
    item("melody-clear", [svg("wastebasket", [12, 6, 76, 88])]),
]

# Hiding places of the search game's covers: as tall as wide, like the animals they hide.
items += [
    item("bush", [{"image": "assets/search_covers/bush-berries.png", "box": [12, 0, 76, 56]},
                  {"image": "assets/search_covers/bush-round.png", "box": [0, 24, 100, 76]}],
         folder="assets/search_hiding/", long=400),
    item("stump", [{"image": "assets/search_covers/stump-mossy.png", "box": [0, 0, 100, 96]},
                   {"image": "assets/search_covers/grass-tuft-wide.png", "box": [0, 72, 100, 28]}],
         folder="assets/search_hiding/", long=400),
    item("reeds", [{"shape": "ellipse", "box": [6, 30, 88, 62], "color": "#4f9a45"},
                   {"image": "assets/search_covers/reeds.png", "box": [0, 0, 100, 84]},
                   {"image": "assets/search_covers/fern.png", "box": [4, 48, 92, 52]}],
         folder="assets/search_hiding/", long=400),
]

# The trail's obstacles: a fallen branch, a bridge with a gap, the plank that mends it.
items += [
    item("fallen-branch", [
        poly([4, 45, 60, 39, 120, 29, 156, 25, 158, 39, 120, 48, 60, 61, 6, 67], BARK, BARK_RING),
        poly([64, 48, 90, 14, 97, 16, 75, 47], BARK, BARK_RING),
        poly([108, 40, 132, 64, 126, 68, 102, 43], BARK, BARK_RING),
        poly([30, 56, 22, 76, 28, 78, 38, 56], BARK, BARK_RING),
        svg("leaf-fluttering-in-wind", [80, 0, 30, 30]),
        svg("leaf-fluttering-in-wind", [124, 52, 28, 28], rot=60),
        svg("fallen-leaf", [8, 24, 26, 26], rot=-30),
        svg("herb", [40, 20, 28, 28], rot=-20),
    ], canvas=(160, 82), folder="assets/trails/", long=420),
    item("broken-bridge", [
        {"image": "assets/meadow/paper-bridge-v1.png", "box": [0, 0, 185, 100]},
        # The gap: a jagged cut through the deck and the rails.
        poly([82, 0, 104, 0, 100, 30, 108, 46, 99, 62, 105, 100, 80, 100, 86, 66, 77, 48, 86, 30], "#000000",
             mode="erase"),
        # Broken boards hang down at both sides of the gap.
        {"shape": "rrect", "box": [70, 52, 16, 36], "radius": 3, "rot": -18, "color": BOARD, "ring": BOARD_RING,
         "ring_width": 2},
        {"shape": "rrect", "box": [101, 52, 16, 34], "radius": 3, "rot": 16, "color": BOARD, "ring": BOARD_RING,
         "ring_width": 2},
    ], canvas=(185, 100), folder="assets/trails/", long=480),
    item("plank", [
        {"shape": "rrect", "box": [4, 8, 212, 54], "radius": 9, "color": BOARD, "ring": BOARD_RING, "ring_width": 3},
        {"shape": "rrect", "box": [24, 22, 86, 4], "radius": 2, "color": GRAIN},
        {"shape": "rrect", "box": [70, 44, 110, 4], "radius": 2, "color": GRAIN},
        {"shape": "rrect", "box": [130, 26, 56, 4], "radius": 2, "color": GRAIN},
        {"shape": "ellipse", "box": [14, 31, 9, 9], "color": "#8c8f93"},
        {"shape": "ellipse", "box": [197, 31, 9, 9], "color": "#8c8f93"},
    ], canvas=(220, 70), folder="assets/trails/", long=440),
]

print(json.dumps({"comment": "Button pictures: one clear picture for every mode switch, tool and "
                  "book button a child meets. Written by tools/art/ui/make_recipe.py.",
                  "items": items}, indent=1, ensure_ascii=False))
