#!/usr/bin/env python3
"""Draws ImageDom.svg, the cut-away house the hero walks through.

Run from anywhere: python3 house.py writes ../ImageDom.svg. Every piece of
furniture is a <g> with its own id, placed on the x ranges the game's rules and
the items lying on the furniture rely on."""

import os
import random

import sys

sys.dont_write_bytecode = True  # keep the assets folder free of caches

from svgkit import OUT, Defs, circle, document, ellipse, group, line, path, poly, rect

W, H = 745, 486
FEET = {"Top": 155, "Second": 257, "First": 367, "Ground": 479}
# Wall tops (underside of the slab above) of each storey.
CEIL = {"Top": 61, "Second": 166, "First": 268, "Ground": 378}
STRIP = 8  # depth of the light floor strip the hero stands on
SLAB = 11  # thickness of the dark floor slabs
INNER_L, INNER_R = 34, 718  # inner faces of the outer walls

WOOD = "#a4693b"
WOOD_D = "#7a4a27"
WOOD_L = "#c48a55"
WOOD_DD = "#5a3419"
WALL_CUT = "#6d5f57"
SLAB_C = "#4b403b"
GLASS = "#f3d35a"

d = Defs()
rng = random.Random(7)


def frac(a, b, t):
    return a + (b - a) * t


# --------------------------------------------------------------------------- outside

def sky():
    g = d.linear("sky", [(0, "#8fcbef"), (0.6, "#cfeaf8"), (1, "#e8f5fb")])
    out = [rect(0, 0, W, H, g, stroke=None)]
    # A few clouds in the corners that the roof leaves open.
    for cx, cy, s in ((30, 22, 1.0), (712, 18, 0.9), (60, 52, 0.6)):
        out.append(path(f"M{cx-16*s},{cy+6*s} q0,-9 9,-8 q4,-8 12,-4 q9,-3 11,5 q7,1 5,7 z",
                        "#ffffff", stroke="#b9d8ea", sw=0.8))
    return out


def chimney():
    # The fireplace's chimney, above the living-room hearth.
    return group(None,
                 rect(358, 3, 392, 40, "#a4553d"),
                 [line([(358.6, y), (391.4, y)], stroke="#7e3c2a", sw=0.8) for y in (10, 17, 24, 31)],
                 [line([(x, y0), (x, y0 + 7)], stroke="#7e3c2a", sw=0.8)
                  for y0, xs in ((3, (368, 382)), (10, (375,)), (17, (366, 381)), (24, (373,)))
                  for x in xs],
                 rect(354, 0, 396, 6, "#8a4432"),
                 rect(362, -2, 372, 1, "#5a2a1e", sw=0.8), rect(378, -2, 388, 1, "#5a2a1e", sw=0.8))


def roof():
    top, eave = 19, 74
    xl0, xl1 = 2, 126  # left slope from the eave up to the ridge
    xr0, xr1 = 619, 743
    red = d.linear("roofRed", [(0, "#d9503a"), (1, "#b63a26")])
    out = [poly([(xl0, eave), (xl1, top), (xr0, top), (xr1, eave)], red)]
    # Rows of tiles: scalloped lower edges, staggered joints.
    for i, y in enumerate(range(top + 8, eave - 3, 8)):
        t = (y - top) / (eave - top)
        a = frac(xl1, xl0, t) + 2
        b = frac(xr0, xr1, t) - 2
        out.append(line([(a, y), (b, y)], stroke="#8f2a1a", sw=0.9))
        # Joints stay inside the slopes at the upper end of the row too.
        t_up = (y - 7.5 - top) / (eave - top)
        a_up = frac(xl1, xl0, t_up) + 3
        b_up = frac(xr0, xr1, t_up) - 3
        x = a + (6 if i % 2 else 0) + 6
        while x < b - 4:
            if a_up < x < b_up:
                out.append(line([(x, y - 7.5), (x, y)], stroke="#9b3020", sw=0.7))
            x += 13
    # Light catching the upper edge of each tile row.
    for y in range(top + 2, eave - 8, 8):
        t = (y - top) / (eave - top)
        a = frac(xl1, xl0, t) + 5
        b = frac(xr0, xr1, t) - 5
        out.append(line([(a, y), (b, y)], stroke="#e8745c", sw=0.6))
    out.append(rect(xl1 - 6, top - 4, xr0 + 6, top + 3, "#8f2a1a", rx=2))  # ridge
    out.append(rect(0, eave - 3, 30, eave + 2, "#6b3b22"))  # fascia and gutter ends
    out.append(rect(722, eave - 3, W, eave + 2, "#6b3b22"))
    return group("roof", out)


def garden():
    out = [rect(-2, 479, W + 2, H + 2, "#6aa84f", stroke=None)]
    out.append(line([(0, 479.5), (27, 479.5)], stroke="#3f7a2d", sw=1))
    out.append(line([(725, 479.5), (745, 479.5)], stroke="#3f7a2d", sw=1))
    for cx in (8, 21):
        out.append(ellipse(cx, 470, 9, 11, "#4f9a3c"))
    for cx in (733, 744):
        out.append(ellipse(cx, 469, 10, 12, "#4f9a3c"))
    out.append(circle(12, 466, 1.6, "#e8d24a", stroke=None))
    out.append(circle(737, 463, 1.6, "#e86a4a", stroke=None))
    return out


# --------------------------------------------------------------------------- shell

def storey_walls():
    out = []
    tints = {"Top": ("#e2e0dc", "#d2cfca"), "Second": ("#dedfd8", "#cdcec6"),
             "First": ("#dde0e0", "#cbcfd0"), "Ground": ("#e0ddd6", "#cfcbc3")}
    for name, top in CEIL.items():
        floor = FEET[name] - STRIP
        g = d.linear(f"wall{name}", [(0, tints[name][0]), (1, tints[name][1])])
        if name == "Top":
            shape = poly([(INNER_L, 66), (64, top), (688, top), (INNER_R, 66), (INNER_R, floor + 1),
                          (INNER_L, floor + 1)], g, stroke=None)
        else:
            shape = rect(INNER_L, top, INNER_R, floor + 1, g, stroke=None)
        out.append(shape)
        # Skirting boards.
        out.append(rect(INNER_L, floor - 4, INNER_R, floor + 0.5, "#b8aa99", stroke=None))
        out.append(line([(INNER_L, floor - 4), (INNER_R, floor - 4)], stroke="#8d7f6f", sw=0.8))
        # A shadow under the ceiling.
        if name != "Top":
            out.append(rect(INNER_L, top, INNER_R, top + 3, "#b9b7b0", stroke=None))
    # Attic: the roof's tie beam and the sloping rafters in the corners.
    beams = [poly([(INNER_L, 63), (64, 58), (64, 62), (INNER_L, 68)], WOOD_D, sw=0.9),
             poly([(INNER_R, 63), (688, 58), (688, 62), (INNER_R, 68)], WOOD_D, sw=0.9),
             rect(60, 58, 692, 64, WOOD_D, sw=0.9)]
    for x in range(120, 680, 120):
        beams.append(rect(x - 3, 58, x + 3, 64, WOOD_DD, sw=0.6))
    out.append(group("atticCeiling", beams))
    return out


def floor_strip(name, x0, x1):
    feet = FEET[name]
    top = feet - STRIP
    if name == "Ground":
        base, joint = "#d8c7a6", "#b09c78"
    else:
        base, joint = "#dcb57e", "#b38a56"
    g = d.linear(f"floor{name}{int(x0)}", [(0, base), (1, joint)])
    out = [rect(x0, top, x1, feet, g, stroke=None),
           line([(x0, top + 0.3), (x1, top + 0.3)], stroke="#8d7f6f", sw=0.6),
           line([(x0, feet - 0.5), (x1, feet - 0.5)], stroke=OUT, sw=1.0)]
    # Plank ends, staggered.
    x = x0 + 20 + rng.random() * 20
    while x < x1 - 6:
        out.append(line([(x, top + 1.5), (x - 2, feet - 1.5)], stroke=joint, sw=0.8))
        x += 38 + rng.random() * 24
    return out


def slabs_and_floors():
    out = []
    for name, feet in FEET.items():
        if name == "First":
            # The stairwell: the staircase climbs through the floor at 352..384.
            parts = [(INNER_L, 352), (384, INNER_R)]
        else:
            parts = [(INNER_L, INNER_R)]
        out.append(group(f"floor{name}", [floor_strip(name, a, b) for a, b in parts]))
        if name == "Ground":
            slab = [rect(27, feet, 726, H + 1, "#5d4d42", sw=1.0),
                    line([(27.5, feet + 3.5), (725.5, feet + 3.5)], stroke="#7b6a5c", sw=0.8)]
        else:
            spans = [(27, 352), (384, 726)] if name == "First" else [(27, 726)]
            slab = []
            for a, b in spans:
                slab.append(rect(a, feet, b, feet + SLAB, SLAB_C, sw=1.0))
                slab.append(line([(a + 1, feet + 2.5), (b - 1, feet + 2.5)], stroke="#6a5d56", sw=0.8))
        out.append(group(f"slab{name}", slab))
    return out


def outer_walls():
    out = []
    for gid, x0, x1 in (("wallLeft", 27, 34), ("wallRight", 719, 726)):
        parts = [rect(x0, 72, x1, 479.5, WALL_CUT, sw=1.0)]
        for y in range(84, 479, 10):
            parts.append(line([(x0 + 1, y), (x1 - 1, y)], stroke="#5a4d46", sw=0.6))
        out.append(group(gid, parts))
    return out


# --------------------------------------------------------------------------- lift

def lift(name):
    floor = FEET[name] - STRIP
    top = floor - 76
    x0, x1 = 549, 610
    door = d.linear(f"liftDoor{name}", [(0, "#8a5531"), (1, "#6e4024")], x2=1, y2=0)
    out = [rect(x0, top, x1, floor + 1, "#5a3520"),  # frame
           rect(x0 + 3.5, top + 7, x1 - 3.5, floor + 1, "#3a2416", sw=0.8)]
    # Floor indicator above the doors.
    out.append(rect(572, top + 1.5, 587, top + 6, "#2a1a10", sw=0.6))
    out.append(circle(579.5, top + 3.8, 1.5, "#ffcf3a", stroke=None))
    for xa, xb in ((553, 579.8), (579.2, 606)):
        out.append(rect(xa, top + 8, xb, floor + 1, door, sw=1.0))
        out.append(rect(xa + 4, top + 13, xb - 4, top + 42, GLASS, sw=0.9, rx=2))
        out.append(line([(xa + 7, top + 16), (xa + 10, top + 25)], stroke="#fff4b8", sw=1.4))
        out.append(rect(xa + 4, top + 47, xb - 4, floor - 5, "none", stroke=WOOD_DD, sw=0.8, rx=1))
    out.append(line([(579.5, top + 8), (579.5, floor + 1)], stroke=OUT, sw=1.0))
    # Call button on the frame.
    out.append(circle(551.8, top + 40, 1.2, "#e2d4a0", sw=0.5))
    return group(f"lift{name}", out)


# --------------------------------------------------------------------------- top row

def bed():
    floor = 151
    out = []
    # Headboard at the left, footboard at the right.
    out.append(rect(34, 94, 43, floor, WOOD_D, rx=2))
    out.append(ellipse(38.5, 95, 4.5, 3, WOOD_L, sw=1.0))
    out.append(rect(130, 110, 139, floor, WOOD_D, rx=2))
    out.append(ellipse(134.5, 111, 4.5, 3, WOOD_L, sw=1.0))
    # Frame with two drawers.
    out.append(rect(41, 124, 132, 146, WOOD))
    for a, b in ((46, 85), (88, 127)):
        out.append(rect(a, 128, b, 142, WOOD_L, sw=0.9))
        out.append(line([(a + 2, 130), (b - 2, 130)], stroke="#dba879", sw=0.6))
        out.append(ellipse((a + b) / 2, 135, 2.5, 1.6, "#e6c067", sw=0.6))
    # Mattress, pillow and a checked quilt.
    out.append(rect(42, 115, 131, 125, "#f4f1e8", sw=1.0, rx=2))
    out.append(path("M45,116 q-2,-10 8,-10 l14,0 q8,0 6,10 z", "#ffffff", sw=1.0))
    out.append(line([(50, 109), (64, 109)], stroke="#d8d3c6", sw=0.8))
    quilt = d.linear("quilt", [(0, "#5b86c9"), (1, "#3f66a8")])
    out.append(path("M70,113 l58,0 q3,0 3,3 l0,11 q-31,4 -63,0 q-3,-7 2,-14 z", quilt, sw=1.0))
    for x in (82, 95, 108, 121):
        out.append(line([(x, 113.5), (x, 127)], stroke="#8fb0e2", sw=0.8))
    out.append(line([(70, 119), (130.5, 119)], stroke="#8fb0e2", sw=0.8))
    out.append(path("M70,113 q-6,3 -4,9 q3,3 6,0 z", "#e9e4d6", sw=0.9))  # folded sheet
    # Feet.
    for x in (45, 126):
        out.append(rect(x, 146, x + 4, floor, WOOD_DD, sw=0.8))
    return group("bed", out)


def dressing_table():
    top = 113
    out = []
    # Oval mirror on a stand, left of the table's right end.
    out.append(rect(177, 104, 183, 114, WOOD_D, sw=0.9))
    out.append(ellipse(180, 88, 15, 19, WOOD))
    glass = d.linear("mirror", [(0, "#e9f6fb"), (1, "#a9cbdb")], x2=1, y2=1)
    out.append(ellipse(180, 88, 11.5, 15.5, glass, sw=0.9))
    out.append(line([(173, 80), (177, 74)], stroke="#ffffff", sw=1.6))
    out.append(line([(174, 86), (181, 75)], stroke="#ffffff", sw=0.9))
    # Top, drawers, legs.
    out.append(group("dressingTableTop", rect(154, top, 229, top + 5, WOOD_L)))
    out.append(rect(157, top + 5, 226, 136, WOOD))
    for a, b in ((160, 189), (194, 223)):
        out.append(rect(a, 122, b, 133, WOOD_L, sw=0.9))
        out.append(ellipse((a + b) / 2, 127.5, 2.5, 1.6, "#e6c067", sw=0.6))
    out.append(rect(158, 136, 163, 151, WOOD_D, sw=0.9))
    out.append(rect(220, 136, 225, 151, WOOD_D, sw=0.9))
    # A scent bottle and a powder box, clear of the letter's place on the right.
    out.append(rect(160, 105, 166, top + 0.5, "#c9a3d6", sw=0.9, rx=1))
    out.append(rect(161.5, 101, 164.5, 105, "#e6c067", sw=0.7))
    out.append(ellipse(197, 110.5, 5, 2.8, "#f1b7c4", sw=0.9))
    return group("dressingTable", out)


def landscape():
    x0, y0, x1, y1 = 310, 80, 396, 125
    frame = d.linear("frameGold", [(0, "#d6a64c"), (1, "#9b6e25")], x2=1, y2=1)
    skyg = d.linear("paintSky", [(0, "#7db8e8"), (1, "#d8eefa")])
    out = [rect(x0, y0, x1, y1, frame),
           rect(x0 + 5, y0 + 5, x1 - 5, y1 - 5, skyg, sw=0.9)]
    ix0, iy0, ix1, iy1 = x0 + 5.5, y0 + 5.5, x1 - 5.5, y1 - 5.5
    out.append(circle(372, 93, 4, "#fbe37c", stroke="#e0b43a", sw=0.6))
    out.append(poly([(ix0, 112), (330, 94), (340, 103), (354, 88), (370, 105), (380, 99), (ix1, 108),
                     (ix1, iy1), (ix0, iy1)], "#8a94a8", stroke="#4d5566", sw=0.8))
    out.append(poly([(350.2, 91.8), (354, 88), (358, 92), (355, 91), (353, 93)], "#ffffff",
                    stroke=None))
    out.append(poly([(327, 97), (330, 94), (333, 97.2), (330, 96.4)], "#ffffff", stroke=None))
    out.append(path(f"M{ix0},112 q20,-6 40,2 q22,7 {ix1 - ix0 - 40},-3 L{ix1},{iy1} L{ix0},{iy1} z",
                    "#6fae4c", stroke="#3f7a2d", sw=0.8))
    out.append(path("M336,118 q10,-3 22,0 q-10,2.5 -22,0 z", "#8cc6ea", stroke=None))
    for x, y in ((322, 115), (327, 113.5), (382, 112)):
        out.append(poly([(x, y - 7), (x - 3, y), (x + 3, y)], "#2f6b34", stroke=None))
    out.append(rect(x0 + 2, y0 + 2, x1 - 2, y0 + 3.5, "#ecc976", stroke=None))
    return group("landscape", out)


def attic_extras():
    out = []
    # Round attic window between the dressing table and the picture.
    out.append(circle(266, 96, 15, WOOD_D))
    out.append(circle(266, 96, 11, d.linear("porthole", [(0, "#8fcbef"), (1, "#e8f5fb")]), sw=0.9))
    out.append(line([(255, 96), (277, 96)], stroke=WOOD_D, sw=2))
    out.append(line([(266, 85), (266, 107)], stroke=WOOD_D, sw=2))
    # A lamp hanging from the tie beam.
    out.append(line([(470, 64), (470, 80)], stroke=OUT, sw=1))
    out.append(path("M461,88 q0,-9 9,-9 q9,0 9,9 z", "#3f8f7a", sw=1.0))
    out.append(circle(470, 89.5, 2.5, "#fff3a8", sw=0.6))
    return out


# --------------------------------------------------------------------------- second floor

BOOK_COLOURS = ["#b8463a", "#3e6fb0", "#4f9a5a", "#d9a53a", "#7b4c9a", "#2f6f78", "#c4643a",
                "#8a2f2f", "#e0c26a"]


def books(x0, x1, floor, hmin, hmax):
    out = []
    x = x0
    i = rng.randrange(len(BOOK_COLOURS))
    while x < x1 - 2:
        w = rng.choice((4, 5, 5, 6, 7))
        if x + w > x1:
            w = x1 - x
        h = rng.uniform(hmin, hmax)
        c = BOOK_COLOURS[i % len(BOOK_COLOURS)]
        out.append(rect(x, floor - h, x + w, floor, c, sw=0.7))
        out.append(line([(x + 1, floor - h + 3), (x + w - 1, floor - h + 3)], stroke="#f0e6c8", sw=0.6))
        x += w
        i += 1 + rng.randrange(2)
    return out


def bookcase():
    out = []
    out.append(rect(48, 174, 118, 252, WOOD_D))
    out.append(rect(52.5, 178, 113.5, 248, "#5b3a22", sw=0.8))  # the inside, in shadow
    # Shelves: the upper one at y 199, the key's resting place.
    out.append(group("bookcaseUpperShelf", rect(51, 199, 115, 202.5, WOOD, sw=0.8)))
    out.append(rect(51, 224, 115, 227.5, WOOD, sw=0.8))
    out.append(rect(46.6, 171, 119.4, 177, WOOD_L, sw=1.0))  # cornice, flush with the sides
    out.append(rect(48, 247, 118, 252, WOOD, sw=1.0))  # plinth
    out.append(books(54, 88, 199, 15, 19))
    out.append(rect(108, 192, 113, 199, "#3e6fb0", sw=0.7, rx=1))  # a small vase
    out.append(books(54, 112, 224, 16, 20))
    out.append(books(54, 90, 247, 14, 19))
    out.append(rect(93, 236, 112, 247, "#c9b48a", sw=0.8))  # a box
    out.append(line([(93.5, 239), (111.5, 239)], stroke="#9a855b", sw=0.6))
    return group("bookcase", out)


def plant():
    out = []
    leaf = "#4f9a3c"
    leaf_d = "#3a7a2c"
    for (bx, by, tx, ty, c) in ((144, 224, 127, 205, leaf), (144, 224, 162, 203, leaf),
                                (144, 224, 133, 191, leaf_d), (144, 224, 156, 190, leaf_d),
                                (144, 224, 145, 186, leaf), (144, 226, 126.5, 220, leaf_d),
                                (144, 226, 162.5, 219, leaf)):
        mx, my = (bx + tx) / 2, (by + ty) / 2
        nx, ny = (ty - by) * 0.25, (bx - tx) * 0.25
        out.append(path(f"M{bx},{by} Q{mx + nx:.1f},{my + ny:.1f} {tx},{ty} "
                        f"Q{mx - nx:.1f},{my - ny:.1f} {bx},{by} z", c, sw=0.9))
        out.append(line([(bx, by), (mx, my)], stroke="#8cc46a", sw=0.6))
    pot = d.linear("pot", [(0, "#d27a48"), (1, "#a9552c")], x2=1, y2=0)
    out.append(path("M133,226 l22,0 l-3,26 l-16,0 z", pot))
    out.append(rect(131, 223, 157, 229, "#c06a3a", sw=1.0))
    return group("plant", out)


def armchair():
    cloth = d.linear("chairCloth", [(0, "#3f9a8e"), (1, "#2a6d65")])
    out = []
    out.append(path("M190,236 l0,-34 q0,-7 7,-7 l40,0 q7,0 7,7 l0,34 z", cloth))  # back
    out.append(line([(204, 200), (204, 222)], stroke="#2a6d65", sw=0.8))
    out.append(line([(230, 200), (230, 222)], stroke="#2a6d65", sw=0.8))
    out.append(rect(195, 224, 239, 236, "#52ae9f", rx=3))  # seat cushion
    for a, b in ((184, 199), (235, 250)):
        out.append(path(f"M{a + 0.6},246 l0,-26 q0,-6 {(b - a) / 2 - 0.6},-6 "
                        f"q{(b - a) / 2 - 0.6},0 {(b - a) / 2 - 0.6},6 l0,26 z", cloth))
    out.append(rect(193, 235, 241, 246, "#2a6d65", sw=1.0))
    for x in (187, 244):
        out.append(rect(x, 246, x + 4, 252, WOOD_DD, sw=0.8))
    return group("armchair", out)


def floor_lamp():
    out = []
    out.append(ellipse(274, 250, 9, 2.6, "#3b3b3b"))
    out.append(rect(272.8, 201, 275.2, 249, "#5a5a5a", sw=0.7))
    shade = d.linear("shade", [(0, "#fbeab0"), (1, "#e8c56a")])
    out.append(path("M265,182.6 l18,0 l4.4,20 l-26.8,0 z", shade))
    out.append(line([(266, 186), (282, 186)], stroke="#d9a84a", sw=0.7))
    out.append(ellipse(274, 202.6, 6, 1.6, "#fff7cc", stroke=None))
    return group("floorLamp", out)


def mantel_clock():
    out = [path("M337,199 l0,-11 q0,-6 8,-6 q8,0 8,6 l0,11 z", WOOD_D, sw=1.0),
           circle(345, 190, 4.6, "#f6f0dc", sw=0.8),
           line([(345, 190), (345, 186.8)], stroke=OUT, sw=0.8),
           line([(345, 190), (347.4, 191)], stroke=OUT, sw=0.8),
           rect(335.5, 197, 354.5, 199.5, WOOD, sw=0.7)]
    return group("mantelClock", out)


def fireplace():
    out = []
    stone = d.linear("stone", [(0, "#c9b9a6"), (1, "#a8967f")])
    # Chimney breast rising to the ceiling behind the mantel.
    out.append(rect(322, 166, 387, 200, "#cdbfae", sw=1.0))
    for y in (174, 183, 192):
        out.append(line([(322.5, y), (386.5, y)], stroke="#a8967f", sw=0.6))
    # Body with the firebox.
    out.append(rect(316, 204, 393, 250, stone))
    for y in (212, 220, 228, 236, 244):
        out.append(line([(316.6, y), (392.4, y)], stroke="#92806b", sw=0.6))
    for y0, y1, xs in ((204, 212, (330, 364, 380)), (212, 220, (322, 347, 372, 386)),
                       (220, 228, (330, 380)), (228, 236, (322, 386)), (236, 244, (330, 380)),
                       (244, 250, (322, 386))):
        for x in xs:
            out.append(line([(x, y0), (x, y1)], stroke="#92806b", sw=0.6))
    out.append(path("M333,250 l0,-22 q0,-10 10,-10 l23,0 q10,0 10,10 l0,22 z", "#2a1c16"))
    # Fire and logs.
    out.append(path("M341,247 q-4,-12 4,-18 q0,7 4,8 q-1,-10 6,-15 q1,9 6,12 q3,-6 2,-10 "
                    "q9,8 3,23 z", "#f08a24", stroke="#c2531b", sw=0.8))
    out.append(path("M347,247 q-2,-8 3,-12 q1,5 4,6 q1,-6 4,-8 q3,8 1,14 z", "#ffd44a",
                    stroke=None))
    out.append(rect(338, 245, 372, 249.6, "#7a4a27", sw=0.8, rx=2))
    out.append(line([(344, 247), (366, 247)], stroke="#5a3419", sw=0.6))
    # Hearth and mantelpiece (its top at y 199).
    out.append(rect(313.6, 249, 395.4, 253, "#8f8273", sw=1.0))
    out.append(group("mantelpiece", rect(313, 199, 396, 205, WOOD_D)))
    out.append(line([(314, 200.5), (395, 200.5)], stroke=WOOD_L, sw=0.7))
    # A candle at the mantel's left end.
    out.append(rect(318, 189, 322, 199.5, "#f4efe0", sw=0.7))
    out.append(path("M320,189 q-2,-3 0,-5.5 q2,2.5 0,5.5 z", "#ffb52e", stroke=None))
    out.append(mantel_clock())
    return group("fireplace", out)


def living_extras():
    out = []
    # A window with curtains on the back wall.
    out.append(rect(432, 184, 504, 232, WOOD_L))
    out.append(rect(436, 188, 500, 228, d.linear("win2", [(0, "#8fcbef"), (1, "#dff1fb")]), sw=0.9))
    out.append(path("M440,228 q14,-6 22,-14 q10,6 26,10 l12,4 z", "#7fb860", stroke=None))
    out.append(line([(468, 188), (468, 228)], stroke=WOOD_L, sw=2.2))
    out.append(line([(436, 208), (500, 208)], stroke=WOOD_L, sw=2.2))
    out.append(rect(428, 180, 508, 183.5, WOOD_D, sw=0.8, rx=1.5))
    for a, b, s in ((427, 441, 1), (495, 509, -1)):
        out.append(path(f"M{a},182 L{b},182 q{-4 * s},20 {2 * s},48 L{a},230 z" if s > 0 else
                        f"M{b},182 L{a},182 q{-4 * s},20 {2 * s},48 L{b},230 z",
                        "#c0504a", sw=1.0))
    out.append(rect(432, 231, 504, 235, WOOD, sw=0.9))
    return out


def desk():
    out = []
    # Desk: top at y 214, a drawer pedestal at the right.
    out.append(rect(668, 213, 718, 218, WOOD_L))
    out.append(rect(696, 218, 716.5, 252, WOOD))
    for y0, y1 in ((221, 232), (234, 249)):
        out.append(rect(699, y0, 713.5, y1, WOOD_L, sw=0.8))
        out.append(ellipse(706.2, (y0 + y1) / 2, 2.2, 1.4, "#e6c067", sw=0.5))
    out.append(rect(670, 218, 674, 252, WOOD, sw=0.9))
    # Swivel chair in front of the desk.
    out.append(path("M671,228 l0,-22 q0,-4 4,-4 l5,0 q4,0 4,4 l0,22 z", "#3b4a6b", sw=1.0))
    out.append(rect(668, 226, 692, 231, "#4f6090", sw=1.0, rx=2))
    out.append(rect(678.6, 231, 681.4, 245, "#555555", sw=0.7))
    out.append(path("M669,249 l11,-4 l11,4", "none", sw=1.6))
    out.append(circle(669.5, 250, 1.8, "#333333", sw=0.5))
    out.append(circle(690.5, 250, 1.8, "#333333", sw=0.5))
    out.append(circle(680, 250.5, 1.6, "#333333", sw=0.5))
    return group("desk", out)


def computer():
    out = []
    out.append(rect(679, 204, 715, 213.5, "#d9d2bd", sw=1.0))  # flat desktop case
    out.append(rect(700, 207, 712, 209, "#4a4a4a", stroke=None))  # its floppy slot
    out.append(circle(683, 208.5, 1, "#4fc24a", stroke=None))
    out.append(rect(682, 183, 711, 204.5, "#e5dfcc"))  # monitor
    screen = d.linear("screen", [(0, "#3f6fd0"), (1, "#1d3f95")], x2=1, y2=1)
    out.append(rect(685.5, 186, 707.5, 200.5, screen, sw=0.8, rx=1.5))
    out.append(line([(688, 189), (698, 189)], stroke="#b9d2ff", sw=0.8))
    out.append(line([(688, 192), (703, 192)], stroke="#b9d2ff", sw=0.8))
    out.append(line([(688, 195), (695, 195)], stroke="#b9d2ff", sw=0.8))
    return group("computer", out)


# --------------------------------------------------------------------------- first floor

def kitchen_units():
    out = []
    floor = 362
    # Refrigerator.
    fridge = d.linear("fridge", [(0, "#ffffff"), (1, "#d5dde2")], x2=1, y2=0)
    out.append(rect(34, 279, 70, floor, fridge, rx=2))
    out.append(line([(34.6, 305), (69.4, 305)], stroke=OUT, sw=1.0))
    out.append(rect(63, 288, 66, 300, "#9aa5ad", sw=0.7, rx=1))
    out.append(rect(63, 311, 66, 331, "#9aa5ad", sw=0.7, rx=1))
    out.append(rect(45, 283, 56, 290, "#f2d35a", sw=0.6))  # a note on the door
    # Wall cupboards and the tiled splashback.
    out.append(rect(73, 306, 208, 321, "#f3f6f6", sw=0.8))
    for x in range(81, 208, 8):
        out.append(line([(x, 306.5), (x, 320.5)], stroke="#b9c8cf", sw=0.6))
    out.append(line([(73.5, 313.5), (207.5, 313.5)], stroke="#b9c8cf", sw=0.6))
    for a, b in ((73, 108), (108, 143), (143, 176), (176, 208)):
        out.append(rect(a, 276, b, 304, "#e9d6a8", sw=1.0))
        out.append(rect(a + 3, 279, b - 3, 301, "none", stroke="#c3ab77", sw=0.7))
        hx = b - 6 if (a // 35) % 2 == 0 else a + 5
        out.append(rect(hx, 293, hx + 1.8, 299, "#8a6a3a", sw=0.4))
    # Cooker hood over the oven.
    out.append(poly([(78, 304), (106, 304), (110, 310), (74, 310)], "#b5bec4", sw=1.0))
    # Worktop.
    out.append(rect(72, 320, 208, 325, "#8a6548"))
    # Oven with hob.
    out.append(rect(74, 325, 112, floor, "#f3f4f2"))
    out.append(rect(79, 336, 107, 355, "#3a3a3a", sw=0.9, rx=2))
    out.append(rect(82, 339, 104, 352, "#6b4a2e", stroke=None, rx=1))
    out.append(line([(84, 341), (90, 341)], stroke="#a07a4e", sw=0.8))
    for x in (80, 87, 94, 101):
        out.append(circle(x + 3, 330.5, 1.6, "#555555", sw=0.5))
    out.append(path("M80,320 l0,-5 l14,0 l0,5 z", "#6b6f75", sw=0.9))  # a saucepan
    out.append(line([(94, 316), (104, 316)], stroke=OUT, sw=1.4))
    # Base cupboards with a sink.
    out.append(rect(112, 325, 166, floor, "#e9d6a8"))
    out.append(line([(139, 325.6), (139, floor - 0.6)], stroke=OUT, sw=0.9))
    for a, b in ((112, 139), (139, 166)):
        out.append(rect(a + 3, 328, b - 3, floor - 3, "none", stroke="#c3ab77", sw=0.7))
    out.append(rect(134, 331, 135.8, 339, "#8a6a3a", sw=0.4))
    out.append(rect(142, 331, 143.8, 339, "#8a6a3a", sw=0.4))
    out.append(path("M120,320 l34,0 l-2,-2 l-30,0 z", "#cfd6da", sw=0.8))
    out.append(path("M149,318 l0,-9 q0,-3 -4,-3 l-5,0", "none", stroke="#8c969c", sw=1.8))
    # The right-hand base cupboard: a drawer, and a low open shelf below it.
    out.append(rect(166, 325, 208, floor, "#e9d6a8"))
    out.append(rect(169, 328, 205, 337, "#e9d6a8", sw=0.9))
    out.append(rect(183, 331.5, 191, 333.5, "#8a6a3a", sw=0.4))
    out.append(rect(169, 339, 205, 359.6, "#6e4a2a", sw=0.9))
    out.append(rect(169.5, 339.5, 204.5, 342, "#57391f", stroke=None))
    out.append(rect(170, 350, 180, 359.2, "#c24a3a", sw=0.7))  # a tin, clear of the lamp
    out.append(rect(170, 348.5, 180, 351, "#e2e2e2", sw=0.6))
    out.append(group("cupboardLowShelf", rect(166.6, 359, 207.4, floor, "#d7c190", stroke=None)))
    return group("kitchenUnits", out)


def chair(x0, x1, back_left, floor=363, seat=338, back_top=297):
    """A dining chair seen from the side, its back on the left or the right."""
    out = []
    if back_left:
        post, front = (x0, x0 + 5), (x1 - 5, x1 - 1)
        back = f"M{x0 + 0.6},{floor} L{x0 + 0.6},{back_top + 4} q0,-4 3,-4 l2,0 q3,0 2,4 l-1,{seat - back_top - 4} z"
    else:
        post, front = (x1 - 5, x1), (x0 + 1, x0 + 5)
        back = f"M{x1 - 0.6},{floor} L{x1 - 0.6},{back_top + 4} q0,-4 -3,-4 l-2,0 q-3,0 -2,4 l1,{seat - back_top - 4} z"
    out.append(rect(post[0] + 0.5, seat + 3, post[1] - 0.5, floor, WOOD_D, sw=0.9))
    out.append(path(back, WOOD, sw=1.0))
    out.append(line([(post[0] + 2.5, back_top + 4), (post[0] + 2.5, seat - 6)], stroke=WOOD_L, sw=0.8))
    out.append(rect(front[0], seat + 3, front[1], floor, WOOD_D, sw=0.9))
    out.append(rect(x0, seat, x1, seat + 4.5, WOOD_L, sw=1.0))
    out.append(line([(post[1], 352), (front[0], 352)], stroke=WOOD_D, sw=1.4))
    return out


def dining_table():
    out = []
    out.append(chair(227, 252, True))
    out.append(chair(324, 349, False))
    # Table: top surface at y 323.
    out.append(group("diningTableTop", rect(236, 323, 340, 328, WOOD_L)))
    out.append(line([(237, 324.5), (339, 324.5)], stroke="#dba879", sw=0.6))
    out.append(rect(240, 328, 336, 333, WOOD, sw=1.0))
    out.append(line([(250, 330), (326, 330)], stroke=WOOD_L, sw=0.7))
    out.append(rect(242, 333, 247, 363, WOOD_D, sw=0.9))
    out.append(rect(329, 333, 334, 363, WOOD_D, sw=0.9))
    return group("diningTable", out)


K = 112 / 157  # rise per run of the staircase


def tread_y(x):
    return 479 - (x - 226) * K


RAIL_UP = 54


def rail_y(x):
    return tread_y(x) - RAIL_UP


def stairwell():
    """The back wall seen through the gap the stairs leave in the first floor."""
    g = d.linear("stairwell", [(0, "#b7b3ab"), (1, "#d4d0c8")])
    return [rect(352, 358, 384, 379, g, stroke=None),
            line([(352.5, 359), (352.5, 378)], stroke=OUT, sw=1.0)]


def staircase_head():
    out = []
    # The handrail comes up through the floor and ends on a newel post at the stairwell.
    xs = 313.0  # where the rail comes out of the floor strip
    out.append(rect(377.6, 312, 384, 367.5, WOOD_D, sw=1.0))
    out.append(rect(376.4, 308.5, 384, 313, WOOD_L, sw=0.9, rx=1.5))
    for x in (338, 352, 366):
        yb = 367 if x < 352 else tread_y(x)
        out.append(rect(x - 1.4, rail_y(x), x + 1.4, min(yb, 367) + 0.2, WOOD_L, sw=0.7))
    out.append(line([(xs, rail_y(xs)), (377.6, rail_y(377.6))], stroke=OUT, sw=5.0, cap="butt"))
    out.append(line([(xs + 0.8, rail_y(xs + 0.8)), (377.6, rail_y(377.6))], stroke="#8f5a32", sw=3.0,
                    cap="butt"))
    return group("staircaseHead", out)


def single_chair():
    out = []
    seat = 345
    out.append(rect(665, 299, 670, 346, WOOD, sw=1.0, rx=1.5))
    out.append(rect(685, 299, 690, 346, WOOD, sw=1.0, rx=1.5))
    out.append(rect(668, 301, 687, 307, WOOD_L, sw=0.9))
    for x in (674, 680):
        out.append(rect(x, 307, x + 2.5, 330, WOOD_L, sw=0.7))
    out.append(rect(668, 328, 687, 331, WOOD_L, sw=0.8))
    out.append(group("chairSeat", rect(662, seat, 693, seat + 5, WOOD_L)))
    out.append(rect(663.5, 350, 667.5, 363, WOOD_D, sw=0.9))
    out.append(rect(687.5, 350, 691.5, 363, WOOD_D, sw=0.9))
    out.append(line([(667, 357), (688, 357)], stroke=WOOD_D, sw=1.6))
    return group("singleChair", out)


def kitchen_extras():
    out = []
    # A window with a roller blind and a pot plant on the sill.
    out.append(rect(430, 284, 506, 334, WOOD_L))
    out.append(rect(434, 288, 502, 330, d.linear("win1", [(0, "#8fcbef"), (1, "#dff1fb")]), sw=0.9))
    out.append(path("M434.5,330 q20,-10 34,-16 q16,8 33,12 l0,3.5 z", "#5c9c46", stroke=None))
    out.append(circle(490, 312, 8, "#3f8a3a", sw=0.8))
    out.append(rect(489, 318, 491, 329.5, "#6b4a2e", stroke=None))
    out.append(rect(434, 288, 502, 300, "#efe3b5", sw=0.8))
    out.append(line([(468, 300), (468, 305)], stroke=OUT, sw=0.7))
    out.append(circle(468, 306, 1.4, "#c0504a", sw=0.5))
    out.append(line([(468, 300), (468, 330)], stroke=WOOD_L, sw=2.0))
    out.append(rect(426, 333, 510, 337, WOOD, sw=0.9))
    out.append(path("M496,333 l0,-6 q0,-3 3,-3 l4,0 q3,0 3,3 l0,6 z", "#d27a48", sw=0.8))
    out.append(path("M501,324 q-4,-6 -1,-10 q3,4 1,10 z", "#c24a8a", stroke=None))
    return out


# --------------------------------------------------------------------------- ground floor

def front_door():
    out = []
    top, floor = 386, 472
    out.append(rect(70, top, 123, floor, "#8c5a34"))  # architrave
    out.append(rect(76, top + 6, 117, floor, "#f2f7e8", sw=1.0))  # the doorway, daylight
    out.append(path(f"M76.6,{floor - 12} q20,-8 40,-2 l0,12 l-40,0 z", "#7fb860", stroke=None))
    out.append(path(f"M96,{floor - 15} l3,-20 l3,20 z", "#3f8a3a", stroke=None))
    out.append(circle(84, top + 20, 5, "#bfe3f5", stroke=None))
    # The door leaf standing ajar: hinged on the right, swung into the hall.
    leaf = d.linear("doorLeaf", [(0, "#a4693b"), (1, "#7a4a27")], x2=1, y2=0)
    out.append(poly([(94, top + 3), (117, top + 6.5), (117, floor - 0.5), (94, floor + 3.5)], leaf))
    out.append(poly([(97.5, top + 10), (113.5, top + 12.5), (113.5, top + 38), (97.5, top + 37)],
                    "none", stroke=WOOD_DD, sw=0.9))
    out.append(poly([(97.5, top + 44), (113.5, top + 45), (113.5, floor - 8), (97.5, floor - 6)],
                    "none", stroke=WOOD_DD, sw=0.9))
    out.append(circle(99, top + 45, 1.8, "#e6c067", sw=0.6))
    # Doorstep.
    out.append(rect(70, 471, 123, 477, "#a9a59d"))
    out.append(line([(71, 472.5), (122, 472.5)], stroke="#d5d1c8", sw=0.8))
    return group("frontDoor", out)


def staircase():
    out = []
    steps = 8
    run = (383 - 226) / steps
    rise = (479 - 367) / steps
    # The side of the flight: a stringer under the steps, a cupboard under it.
    under = [(226, 479)]
    for i in range(steps):
        x = 226 + i * run
        y = 479 - (i + 1) * rise
        under += [(x, y), (x + run, y)]
    under += [(383, 378.5), (383, 479)]
    out.append(poly(under, "#b98956", sw=1.0))
    # Cupboard door under the stairs.
    out.append(poly([(300, 470), (300, 430), (352, 393), (352, 470)], "#a67646", sw=1.0))
    out.append(poly([(304, 466), (304, 432), (348, 401), (348, 466)], "none", stroke="#7a4a27", sw=0.8))
    out.append(circle(343, 438, 1.8, "#e6c067", sw=0.6))
    # Treads with their nosings.
    for i in range(steps):
        x = 226 + i * run
        y = 479 - (i + 1) * rise
        out.append(rect(x - (0 if i == 0 else 1.5), y - 0.8, x + run + 0.2, y + 3, "#d9b07a", sw=0.9))
    # Handrail from lower left to upper right, disappearing into the slab above.
    out.append(rect(226.6, 418, 233, 471, WOOD_D, sw=1.0))  # newel post at the foot
    out.append(rect(226, 414, 233.6, 419, WOOD_L, sw=0.9, rx=1.5))
    x = 226 + run * 0.5 + 6
    while x < 290:
        out.append(rect(x - 1.4, rail_y(x), x + 1.4, tread_y(x) - rise * 0.5, WOOD_L, sw=0.7))
        x += run
    x_end = 226 + (rail_y(226) - 378) / K  # where the rail meets the slab's underside
    out.append(line([(230, rail_y(230)), (x_end, 378)], stroke=OUT, sw=5.0, cap="butt"))
    out.append(line([(230, rail_y(230)), (x_end, 378)], stroke="#8f5a32", sw=3.0, cap="butt"))
    return group("staircase", out)


def bathroom():
    out = []
    top, floor = 378, 471
    # Tiles.
    out.append(rect(390, top, 544, floor, "#dcecf2", stroke=None))
    for y in range(top + 8, floor, 10):
        out.append(line([(390, y), (544, y)], stroke="#a9c8d6", sw=0.6))
    for x in range(398, 544, 10):
        out.append(line([(x, top), (x, floor)], stroke="#a9c8d6", sw=0.6))
    out.append(rect(390, 424, 544, 428, "#5f9fbf", stroke=None))  # a band of darker tiles
    tiles = [rect(390, floor, 544, 479, "#f4f6f7", stroke=None)]
    for i, x in enumerate(range(390, 544, 8)):
        tiles.append(poly([(x, floor), (x + 8, floor), (x + 7, 479), (x - 1, 479)],
                          "#6f9fb9" if i % 2 else "#f4f6f7", stroke=None))
    tiles.append(line([(390, 478.5), (544, 478.5)], stroke=OUT, sw=1.0))
    out += tiles
    # The empty light socket: the bulb is elsewhere in the house.
    out.append(line([(420, top), (420, top + 12)], stroke=OUT, sw=1.0))
    out.append(rect(416.5, top + 11, 423.5, top + 17, "#e8e0c8", sw=0.8, rx=1))
    # A towel on a rail.
    out.append(rect(431, 404, 444, 406.5, "#8a2f2f", sw=0.7, rx=1))
    out.append(path("M433,406 l9,0 l0,16 q-4.5,3 -9,0 z", "#9fd3ea", sw=0.8))
    out.append(line([(433.5, 418), (441.5, 418)], stroke="#ffffff", sw=0.8))

    toilet = [rect(398, 412, 420, 438, "#ffffff", rx=2),
              rect(396.5, 410, 421.5, 414, "#e7eef2", sw=0.9, rx=1.5),
              rect(413, 416, 417, 418.5, "#b5bec4", sw=0.5),
              rect(405, 438, 412, 447, "#f0f3f5", sw=0.9),
              path("M396,447 l34,0 q0,11 -10,14 l-2,10 l-13,0 l-2,-10 q-7,-4 -7,-14 z",
                   "#ffffff"),
              rect(395.6, 444, 430.4, 448.5, "#f0f3f5", sw=0.9, rx=1.5),
              ellipse(413, 471, 9, 1.5, "#c9d6dd", stroke=None)]
    out.append(group("toilet", toilet))

    curtain_col = d.linear("curtain", [(0, "#4f8fd9"), (1, "#2e62b0")], x2=1, y2=0)
    curtain = [rect(442, 386, 543, 389, "#b5bec4", sw=0.8, rx=1),
               path("M446,389 l26,0 q2,20 -2,38 q3,12 2,23 l-8,3 q-4,-2 -7,0 q-4,-2 -7,0 "
                    "q-2,-10 0,-22 q-4,-20 -4,-42 z", curtain_col)]
    for x in (452, 458, 465):
        curtain.append(line([(x, 390), (x + 1, 420), (x - 1, 448)], stroke="#2a5092", sw=0.8))
    for x in (448, 454, 460, 466, 471):
        curtain.append(circle(x, 388.5, 1.3, "#e7eef2", sw=0.5))
    out.append(group("showerCurtain", curtain))

    bath_col = d.linear("bathSide", [(0, "#ffffff"), (1, "#cfdfe7")])
    bath = [path("M470,441 l72,0 l0,5 q-2,20 -14,22 l-44,0 q-12,-2 -14,-22 z", bath_col),
            rect(468, 438, 543.4, 443, "#e7eef2", sw=1.0, rx=2),
            path("M482,468 l-3,4 l6,0 z", "#c9a83a", sw=0.6),
            path("M528,468 l3,4 l-6,0 z", "#c9a83a", sw=0.6),
            line([(534, 438), (534, 430), (540, 430)], stroke="#8c969c", sw=1.6),
            line([(538, 430), (538, 398), (532, 398)], stroke="#8c969c", sw=1.4),
            path("M528,396 l7,0 l-1,5 l-5,0 z", "#b5bec4", sw=0.7)]
    out.append(group("bath", bath))
    out.append(group("bathroomWallLeft", rect(384, 378, 390, 479.5, WALL_CUT, sw=1.0)))
    out.append(group("bathroomWallRight", rect(544, 378, 548, 479.5, WALL_CUT, sw=1.0)))
    return out


def chest_of_drawers():
    out = []
    out.append(group("chestTop", rect(660, 426, 714, 431, WOOD_L)))
    out.append(rect(663, 431, 711, 471, WOOD))
    for y0 in (433, 446, 459):
        out.append(rect(666, y0, 708, y0 + 11, WOOD_L, sw=0.9))
        out.append(line([(668, y0 + 2), (706, y0 + 2)], stroke="#dba879", sw=0.6))
        out.append(ellipse(678, y0 + 5.5, 2.2, 1.4, "#e6c067", sw=0.5))
        out.append(ellipse(696, y0 + 5.5, 2.2, 1.4, "#e6c067", sw=0.5))
    out.append(rect(665, 470, 670, 476, WOOD_DD, sw=0.8))
    out.append(rect(704, 470, 709, 476, WOOD_DD, sw=0.8))
    return group("chestOfDrawers", out)


def hall_extras():
    out = []
    # Coat hooks with a hat and a scarf, above where the hero comes in.
    out.append(rect(138, 396, 200, 401, WOOD_D, sw=0.9))
    for x in (150, 170, 190):
        out.append(line([(x, 401), (x, 406), (x + 3, 407)], stroke="#444444", sw=1.2))
    out.append(path("M160,407 l0,-6 q0,-4 8,-4 q8,0 8,4 l0,6 z", "#4a4a55", sw=0.9))
    out.append(ellipse(168, 407, 12, 2.2, "#4a4a55", sw=0.9))
    out.append(path("M187,406 l6,0 l1,26 l-3,3 l-3,-3 z", "#c0504a", sw=0.8))
    # A picture right of the bathroom: a small framed sailing boat.
    out.append(rect(622, 394, 648, 416, WOOD_D, sw=1.0))
    out.append(rect(625, 397, 645, 413, "#bfe3f5", sw=0.7))
    out.append(rect(625.4, 408, 644.6, 412.6, "#4f8fd9", stroke=None))
    out.append(poly([(635, 399), (635, 407), (629, 407)], "#ffffff", sw=0.5))
    out.append(path("M630,408 l10,0 l-2,2 l-6,0 z", "#8a2f2f", stroke=None))
    return out


def rugs():
    """Rugs lie on the floor strips, so they are drawn after them."""
    out = []
    # A rug on the bedroom floor.
    out.append(path("M410,148 l120,0 l4,6 l-128,0 z", "#b0483a", sw=0.9))
    out.append(line([(414, 151), (528, 151)], stroke="#e3b04b", sw=0.8))
    # A rug before the fireplace and the armchair.
    out.append(path("M196,250 l150,0 l5,6 l-160,0 z", "#6d4b8a", sw=0.9))
    out.append(line([(200, 253), (346, 253)], stroke="#e3b04b", sw=0.8))
    # A long runner on the hall floor, left of the stairs.
    out.append(path("M130,472 l80,0 l3,6 l-86,0 z", "#4f7fb0", sw=0.8))
    out.append(line([(132, 475), (209, 475)], stroke="#e3b04b", sw=0.7))
    return out


# --------------------------------------------------------------------------- whole

def build():
    body = [sky(), chimney(), roof(), garden(), storey_walls()]
    body += attic_extras() + living_extras() + kitchen_extras() + hall_extras()
    body += slabs_and_floors()
    body += rugs()
    body += [lift(n) for n in FEET]
    body += [bed(), dressing_table(), landscape(),
             bookcase(), plant(), armchair(), floor_lamp(), fireplace(), desk(), computer(),
             kitchen_units(), stairwell(), staircase(), dining_table(), staircase_head(), single_chair(),
             front_door()]
    body += bathroom()
    body += [chest_of_drawers(), outer_walls()]
    return document(W, H, "Dom", d, body)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "ImageDom.svg"), "w", encoding="utf-8") as out:
        out.write(build())
