#!/usr/bin/env python3
# Writes data/spot_difference_levels.json from the layouts below, each text with its English
# beside it (`title_en`, `task_en`, `spoken_task_en`), and checks every level:
# objects inside the picture, hit boxes of different places never overlapping, each
# difference nearest its own changed object. Usage: src/games/spot_difference/make_levels.py
import json
import os
import sys

W, H = 778, 660
MIN_HIT, MARGIN = 88, 10
RED, BLUE, YELLOW, PURPLE, ORANGE, PINK, GREEN = (
    "#ff6b6b", "#6fa8ff", "#ffd54a", "#b68cff", "#ff9f43", "#ff8fc8", "#8ed16f")
# How many differences a level has, said in Russian (number and noun) and in English.
WORDS = {3: ("три", "отличия", "three"), 4: ("четыре", "отличия", "four"), 5: ("пять", "отличий", "five"),
         6: ("шесть", "отличий", "six")}


def o(texture, cx, cy, size, change=None, **keys):
    """An object centred at (cx, cy) in a square box; `change` is its variant."""
    return {"texture": texture, "c": (cx, cy), "s": size, "change": change, "keys": keys}


LEVELS = [
    ("Тихая поляна", "Quiet Glade", "forest-clearing-base-v2", None, [
        o("mushroom-red", 140, 470, 110, {"visible": False}),
        o("apple-red", 390, 540, 95, {"texture": "apple-green"}),
        o("butterfly-blue", 560, 170, 100, {"texture": "butterfly-orange"}),
        o("flower-white", 640, 430, 90), o("clover", 270, 400, 75), o("flower-tulip", 600, 570, 95),
        o("leaf-maple", 90, 600, 70, rotation=-20),
    ]),
    ("Цветочный луг", "Flower Meadow", "spring-flower-meadow", None, [
        o("flower-sunflower", 130, 420, 120, {"visible": False}),
        o("ladybug", 400, 560, 85, {"texture": "bee"}),
        o("flower-light", 630, 440, 105, {"tint": BLUE}, tint=PINK),
        o("butterfly-light", 300, 150, 90, tint=YELLOW), o("flower-pink", 260, 520, 80),
        o("clover", 530, 600, 70), o("flower-white", 710, 590, 80),
    ]),
    ("Сосновая опушка", "Edge of the Pines", "pine-meadow", None, [
        o("mushroom-brown", 150, 520, 110, {"texture": "mushroom-red"}),
        o("bird-red", 420, 420, 110, {"visible": False}),
        o("nut", 640, 560, 85, {"texture": "strawberry"}),
        o("snail", 580, 390, 90), o("clover", 300, 585, 70), o("leaf-light", 90, 370, 70, tint=GREEN),
        o("cloud", 620, 110, 150),
    ]),
    ("Лесной пруд", "Forest Pond", "forest-pond-small", None, [
        o("bird-light", 390, 190, 95, {"tint": ORANGE}),
        o("chick", 110, 520, 100, {"visible": False}),
        o("flower-tulip", 650, 520, 100, {"texture": "flower-pink"}),
        o("butterfly-orange", 380, 560, 90, {"texture": "butterfly-blue"}),
        o("snail", 240, 605, 80), o("flower-white", 525, 605, 75), o("clover", 705, 380, 70),
        o("leaf-maple", 60, 360, 70, rotation=15),
    ]),
    ("Берёзовая роща", "Birch Grove", "birch-woodland-edge", None, [
        o("apple-light", 140, 450, 95, {"tint": YELLOW}, tint=RED),
        o("mushroom-red", 330, 560, 105, {"visible": False}),
        o("flower-hibiscus", 560, 430, 110, {"texture": "flower-sunflower"}),
        o("bee", 460, 180, 85, {"texture": "butterfly-blue"}),
        o("clover", 200, 615, 65), o("flower-white", 690, 585, 85), o("snail", 480, 600, 80),
        o("cloud", 140, 120, 140),
    ]),
    ("Осенняя поляна", "Autumn Glade", "autumn-clearing", None, [
        o("leaf-light", 130, 430, 95, {"tint": RED}, tint=YELLOW, rotation=15),
        o("nut", 380, 520, 90, {"visible": False}),
        o("mushroom-brown", 620, 470, 110, {"texture": "mushroom-light"}),
        o("apple-red", 250, 600, 85, {"texture": "pear"}),
        o("snail", 530, 605, 80), o("feather", 700, 330, 80, rotation=30), o("mushroom-red", 60, 585, 70),
    ]),
    ("Лесная тропинка", "Forest Path", "mossy-forest-trail", None, [
        o("mushroom-red", 100, 470, 100, {"texture": "mushroom-brown"}),
        o("snail", 330, 520, 90, {"flip": True}),
        o("flower-light", 560, 430, 95, {"tint": YELLOW}, tint=PURPLE),
        o("strawberry", 660, 590, 80, {"visible": False}),
        o("butterfly-light", 480, 200, 85, {"tint": PINK}, tint=BLUE),
        o("clover", 220, 380, 65), o("flower-white", 705, 380, 75), o("leaf-maple", 460, 620, 70, rotation=-25),
        o("chick", 195, 600, 80),
    ]),
    ("Весенняя роща", "Spring Grove", "spring-birch-glade", None, [
        o("chick", 110, 560, 95, {"visible": False}),
        o("flower-tulip", 270, 430, 100, {"texture": "flower-hibiscus"}),
        o("bird-red", 460, 520, 105, {"texture": "bird-light", "tint": BLUE}),
        o("apple-green", 650, 450, 85, {"texture": "apple-red"}),
        o("butterfly-blue", 560, 170, 90, {"visible": False}),
        o("flower-pink", 645, 600, 80), o("clover", 330, 600, 70), o("mushroom-light", 90, 400, 75),
        o("cloud", 150, 120, 140),
    ]),
    ("Вечер на поляне", "Evening in the Glade", "forest-clearing-base-v2", "#f2a67c", [
        # Only the right picture has the ladybug.
        o("ladybug", 120, 420, 80, {"visible": True}, visible=False),
        o("mushroom-light", 300, 540, 100, {"tint": YELLOW}, tint=RED),
        o("flower-sunflower", 500, 430, 110, {"texture": "flower-white"}),
        o("pear", 660, 560, 90, {"texture": "apple-red"}),
        o("bird-light", 330, 180, 90, {"visible": False}, tint=YELLOW),
        o("clover", 195, 620, 65), o("flower-pink", 430, 605, 75), o("leaf-light", 705, 400, 70, tint=GREEN, rotation=20),
        o("feather", 75, 580, 70, rotation=-30),
    ]),
    ("Пикник на лугу", "Picnic in the Meadow", "spring-flower-meadow", None, [
        o("apple-red", 110, 440, 85, {"texture": "apple-green"}),
        o("strawberry", 280, 560, 85, {"texture": "nut"}),
        o("butterfly-orange", 420, 170, 95, {"texture": "butterfly-light", "tint": PURPLE}),
        o("flower-light", 470, 450, 100, {"tint": YELLOW}, tint=PINK),
        o("bee", 650, 200, 80, {"visible": False}),
        o("ladybug", 650, 560, 80, {"texture": "snail"}),
        o("clover", 385, 615, 60), o("flower-white", 150, 585, 80), o("flower-tulip", 610, 385, 80),
        o("cloud", 200, 110, 140),
    ]),
    ("Утро в сосновом лесу", "Morning in the Pine Wood", "pine-meadow", "#eef3ff", [
        o("bird-red", 130, 180, 95, {"texture": "bird-light"}),
        o("snail", 300, 590, 85, {"flip": True}),
        o("flower-hibiscus", 340, 420, 100, {"texture": "flower-tulip"}),
        o("chick", 560, 480, 95, {"visible": False}),
        o("butterfly-light", 650, 320, 85, {"tint": BLUE}, tint=YELLOW),
        o("apple-light", 680, 595, 80, {"tint": RED}, tint=YELLOW),
        o("mushroom-brown", 100, 480, 90), o("clover", 460, 620, 60), o("flower-white", 180, 340, 75),
        o("leaf-maple", 480, 320, 60, rotation=10),
    ]),
    ("Осенний урожай", "Autumn Harvest", "autumn-clearing", None, [
        o("apple-red", 110, 430, 90, {"texture": "pear"}),
        o("mushroom-red", 300, 560, 100, {"texture": "mushroom-brown"}),
        o("leaf-light", 330, 380, 85, {"tint": RED}, tint=YELLOW, rotation=20),
        o("nut", 520, 470, 80, {"visible": False}),
        o("bird-red", 560, 170, 95, {"flip": True}),
        o("butterfly-orange", 680, 580, 85, {"texture": "butterfly-blue"}),
        o("feather", 120, 600, 75, rotation=40), o("mushroom-brown", 445, 620, 65),
        o("leaf-maple", 690, 400, 75, rotation=-15), o("cloud", 320, 110, 140),
    ]),
]


def hit_box(r):
    x, y, w, h = r
    cx, cy = x + w / 2, y + h / 2
    w, h = max(w, MIN_HIT) + 2 * MARGIN, max(h, MIN_HIT) + 2 * MARGIN
    return (cx - w / 2, cy - h / 2, w, h)


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def build():
    levels, problems = [], []
    for number, (title, title_en, background, tint, objects) in enumerate(LEVELS, 1):
        records, differences, counts = [], [], {}
        for obj in objects:
            name = obj["texture"]
            counts[name] = counts.get(name, 0) + 1
            (cx, cy), s = obj["c"], obj["s"]
            rect = [cx - s / 2, cy - s / 2, s, s]
            if rect[0] < 0 or rect[1] < 0 or rect[0] + s > W or rect[1] + s > H:
                problems.append(f"level {number}: {name} leaves the picture")
            record = {"id": f"{name}_{counts[name]}", "rect": rect,
                      "texture": f"assets/spot_objects/{name}.png"}
            record.update(obj["keys"])
            if obj["change"] is not None:
                change = dict(obj["change"])
                if "texture" in change:
                    change["texture"] = f"assets/spot_objects/{change['texture']}.png"
                record["variant"] = change
                differences.append({"id": len(differences) + 1, "rect_a": rect, "rect_b": rect})
            records.append(record)
        n = len(differences)
        for side in ("rect_a", "rect_b"):
            for i in range(n):
                for j in range(i + 1, n):
                    if overlap(hit_box(differences[i][side]), hit_box(differences[j][side])):
                        problems.append(f"level {number}: differences {i + 1} and {j + 1} overlap")
        changed = [r for r in records if "variant" in r]
        for d in differences:
            cx, cy = d["rect_a"][0] + d["rect_a"][2] / 2, d["rect_a"][1] + d["rect_a"][3] / 2
            nearest = min(changed, key=lambda r: (r["rect"][0] + r["rect"][2] / 2 - cx) ** 2 +
                          (r["rect"][1] + r["rect"][3] / 2 - cy) ** 2)
            if nearest["rect"] != d["rect_a"]:
                problems.append(f"level {number}: difference {d['id']} is nearer {nearest['id']}")
        for a in records:
            for b in records:
                if a is not b and "variant" in a and "variant" not in b and overlap(a["rect"], b["rect"]):
                    problems.append(f"level {number}: {b['id']} covers part of {a['id']}")
        word, noun, english = WORDS[n]
        level = {"number": number, "title": title, "title_en": title_en,
                 "task": f"Найди {word} {noun}", "task_en": f"Find {english} differences",
                 "spoken_task": f"Посмотри на две картинки. Найди {word} {noun} и нажми на них.",
                 "spoken_task_en": f"Look at the two pictures. Find {english} differences and tap them.",
                 "background": f"assets/spot_difference/backgrounds/{background}.png"}
        if tint:
            level["background_tint"] = tint
        level["objects"] = records
        level["differences"] = differences
        levels.append(level)
    return levels, problems


def number(value):
    return int(value) if float(value).is_integer() else value


def compact(value):
    if isinstance(value, list):
        value = [number(v) for v in value]
    if isinstance(value, dict):
        value = {k: [number(v) for v in x] if isinstance(x, list) else x for k, x in value.items()}
    return json.dumps(value, ensure_ascii=False)


def dump(levels):
    """One level key a line, one object or difference a line."""
    lines = ['{', '  "levels": [']
    for i, level in enumerate(levels):
        lines.append('    {')
        keys = list(level)
        for k in keys:
            end = "," if k != keys[-1] else ""
            if k in ("objects", "differences"):
                items = level[k]
                lines.append(f'      "{k}": [')
                for j, item in enumerate(items):
                    lines.append("        " + compact(item) + ("," if j < len(items) - 1 else ""))
                lines.append("      ]" + end)
            else:
                lines.append(f'      "{k}": {compact(level[k])}{end}')
        lines.append('    }' + ("," if i < len(levels) - 1 else ""))
    lines += ['  ]', '}']
    return "\n".join(lines) + "\n"


def main():
    levels, problems = build()
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../.."))
    with open(os.path.join(root, "data/spot_difference_levels.json"), "w", encoding="utf-8") as out:
        out.write(dump(levels))
    print(f"{len(levels)} levels")
    return 0


if __name__ == "__main__":
    sys.exit(main())
