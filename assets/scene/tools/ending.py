#!/usr/bin/env python3
"""Draws ImageKoniec.svg, the end screen: the house from outside on a sunny
morning, a neighbour cheering by the big tree, the cat asleep on a sill. The
hero walks along the lawn over it, so the strip he walks on is kept calm.
Writes ../ImageKoniec.svg."""

import math
import os
import random

import sys

sys.dont_write_bytecode = True  # keep the assets folder free of caches

from svgkit import Defs, circle, document, ellipse, group, line, path, poly, rect

W, H = 745, 486
OUT = "#241c16"
S = 1.4
GROUND = 479  # the hero's feet walk along this line
d = Defs()
rng = random.Random(11)

YELLOW, YELLOW_D = "#f4d35e", "#d9b23f"
SHUTTER, SHUTTER_D = "#3c3f52", "#2a2c3b"


def sky():
    g = d.linear("skyEnd", [(0, "#7fc3ee"), (0.7, "#cdeafa"), (1, "#eaf7fd")])
    out = [rect(0, 0, W, H, g, stroke=None)]
    out.append(circle(640, 46, 26, "#ffe066", stroke="#f2b733", sw=1.6))
    for i in range(12):
        a = math.radians(i * 30)
        out.append(line([(640 + 33 * math.cos(a), 46 + 33 * math.sin(a)),
                         (640 + 43 * math.cos(a), 46 + 43 * math.sin(a))], stroke="#f2b733", sw=3))
    for cx, cy, s in ((530, 40, 1.2), (60, 30, 1.0), (300, 14, 0.8)):
        out.append(path(f"M{cx - 30 * s},{cy + 10 * s} q0,-14 16,-13 q6,-14 22,-8 q16,-6 22,8 "
                        f"q14,0 12,13 z", "#ffffff", stroke="#b9d8ea", sw=1.2))
    return out


def hills():
    out = [path("M0,440 Q120,400 260,420 Q420,440 560,404 Q660,380 745,410 L745,486 L0,486 z",
                "#9fcf78", stroke=None)]
    return out


def window(x0, y0, w=48, h=64, sill=True):
    x1, y1 = x0 + w, y0 + h
    out = []
    sw = 16
    for sx in (x0 - sw, x1):
        out.append(rect(sx, y0 - 2, sx + sw, y1 + 2, SHUTTER, sw=S))
        for y in range(int(y0 + 6), int(y1 - 2), 7):
            out.append(line([(sx + 3, y), (sx + sw - 3, y)], stroke=SHUTTER_D, sw=1.6))
    glass = d.linear(f"glass{x0}{y0}", [(0, "#b9e0f5"), (1, "#e9f6fc")], x2=1, y2=1)
    out.append(rect(x0, y0, x1, y1, "#ffffff", sw=S))
    out.append(rect(x0 + 4, y0 + 4, x1 - 4, y1 - 4, glass, sw=1.0))
    out.append(path(f"M{x0 + 4.5},{y0 + 4.5} L{x0 + 16},{y0 + 4.5} Q{x0 + 10},{y0 + h * 0.5} "
                    f"{x0 + 4.5},{y1 - 6} z", "#e98f8f", sw=0.8))
    out.append(path(f"M{x1 - 4.5},{y0 + 4.5} L{x1 - 16},{y0 + 4.5} Q{x1 - 10},{y0 + h * 0.5} "
                    f"{x1 - 4.5},{y1 - 6} z", "#e98f8f", sw=0.8))
    out.append(line([((x0 + x1) / 2, y0 + 4), ((x0 + x1) / 2, y1 - 4)], stroke="#ffffff", sw=3))
    out.append(line([(x0 + 4, y0 + h * 0.45), (x1 - 4, y0 + h * 0.45)], stroke="#ffffff", sw=3))
    out.append(line([(x0 + 9, y0 + 12), (x0 + 15, y0 + 8)], stroke="#ffffff", sw=1.6))
    if sill:
        out.append(rect(x0 - 6, y1, x1 + 6, y1 + 6, "#e8e2d0", sw=S))
    return out


def house():
    out = []
    # Walls.
    wall = d.linear("facade", [(0, YELLOW), (1, YELLOW_D)], x2=1, y2=0)
    out.append(rect(30, 120, 470, 462, wall, sw=1.6))
    for y in (236, 348):
        out.append(rect(30, y, 470, y + 6, "#e6c252", sw=1.0))
    out.append(rect(28, 446, 472, 464, "#b9a98f", sw=1.4))  # plinth
    for x in range(60, 470, 42):
        out.append(line([(x, 447), (x, 463)], stroke="#9a8b73", sw=1))
    # Roof with a chimney and a dormer.
    out.append(rect(360, 8, 392, 70, "#a4553d", sw=1.4))
    out.append(rect(354, 2, 398, 10, "#8a4432", sw=1.4))
    red = d.linear("roofEnd", [(0, "#d9503a"), (1, "#b63a26")])
    out.append(poly([(8, 128), (96, 26), (404, 26), (492, 128)], red, sw=1.6))
    for y in range(38, 126, 11):
        t = (y - 26) / 102
        a, b = 96 - 88 * t + 3, 404 + 88 * t - 3
        out.append(line([(a, y), (b, y)], stroke="#8f2a1a", sw=1.1))
        x = a + 8 + (7 if (y // 11) % 2 else 0)
        while x < b - 6:
            out.append(line([(x, y - 10), (x, y)], stroke="#9b3020", sw=0.9))
            x += 15
    out.append(rect(90, 20, 410, 30, "#8f2a1a", sw=1.4, rx=3))
    out.append(rect(6, 124, 494, 132, "#6b3b22", sw=1.4))
    out.append(poly([(214, 110), (250, 62), (286, 110)], "#c8402e", sw=1.4))
    out.append(rect(222, 84, 278, 116, "#f4d35e", sw=1.4))
    out.append(rect(230, 90, 270, 114, "#cfeaf8", sw=1.2))
    out.append(line([(250, 90), (250, 114)], stroke="#ffffff", sw=3))
    # Two rows of windows with shutters; the cat sleeps on the right-hand sill.
    for x in (88, 212, 336):
        out.append(window(x, 152))
        out.append(window(x, 264))
    out.append(window(212, 366, h=56))
    out.append(window(336, 366, h=56))
    # Front door with two steps, at the lower left.
    out.append(rect(60, 352, 136, 446, "#f0ead8", sw=1.4))
    out.append(path("M66,446 L66,384 Q66,358 98,358 Q130,358 130,384 L130,446 z", "#ffffff", sw=1.4))
    door = d.linear("doorEnd", [(0, "#7a4a27"), (1, "#a4693b")], x2=1, y2=0)
    out.append(path("M72,446 L72,386 Q72,364 98,364 Q124,364 124,386 L124,446 z", door, sw=1.4))
    out.append(path("M79,404 L79,388 Q79,372 98,372 Q117,372 117,388 L117,404 z", "#cfeaf8", sw=1.2))
    out.append(line([(98, 372), (98, 404)], stroke="#7a4a27", sw=2))
    out.append(rect(80, 412, 116, 440, "none", stroke="#5a3419", sw=1.2))
    out.append(line([(98, 412), (98, 440)], stroke="#5a3419", sw=1.2))
    out.append(circle(118, 420, 2.6, "#e6c067", sw=1))
    out.append(rect(50, 446, 146, 460, "#c9c3b4", sw=1.4))
    out.append(rect(42, 458, 154, 472, "#d8d2c3", sw=1.4))
    out.append(line([(52, 449), (144, 449)], stroke="#ecE7da", sw=1.2))
    out.append(line([(44, 461), (152, 461)], stroke="#ece7da", sw=1.2))
    # A lamp beside the door.
    out.append(path("M146,378 l10,0 l-2,16 l-6,0 z", "#3c3f52", sw=1.2))
    out.append(rect(148, 380, 154, 392, "#ffe9a0", stroke=None))
    return out


def cat():
    """A grey cat curled up asleep on the sill of the right-hand window."""
    sill = 264 + 64
    out = []
    body = d.linear("catFur", [(0, "#a3a6ad"), (1, "#7b7e86")])
    out.append(path(f"M342,{sill} Q338,{sill - 24} 364,{sill - 26} Q392,{sill - 28} 398,{sill - 10} "
                    f"Q400,{sill} 394,{sill} z", body, sw=S))
    for x in (356, 368, 380):
        out.append(path(f"M{x},{sill - 25} q3,8 0,14", "none", stroke="#5d6068", sw=1.6))
    # Tail curled round the front.
    out.append(path(f"M394,{sill - 2} Q404,{sill + 2} 396,{sill + 8} Q370,{sill + 12} 350,{sill + 4}",
                    "none", stroke=OUT, sw=7.4))
    out.append(path(f"M394,{sill - 2} Q404,{sill + 2} 396,{sill + 8} Q370,{sill + 12} 350,{sill + 4}",
                    "none", stroke="#8d9098", sw=4.6))
    # Head tucked down on its paws, eyes shut.
    out.append(ellipse(346, sill - 10, 13, 10, "#9a9da5", sw=S))
    out.append(poly([(336, sill - 16), (334, sill - 28), (343, sill - 19)], "#9a9da5", sw=1.2))
    out.append(poly([(348, sill - 19), (355, sill - 27), (356, sill - 15)], "#9a9da5", sw=1.2))
    out.append(poly([(337, sill - 18), (336, sill - 25), (341, sill - 19)], "#f2b5c0", stroke=None))
    out.append(path(f"M339,{sill - 11} q3,2 6,0", "none", stroke=OUT, sw=1.3))
    out.append(path(f"M348,{sill - 11} q3,2 6,0", "none", stroke=OUT, sw=1.3))
    out.append(circle(346.5, sill - 7, 1.4, "#e38aa0", stroke=None))
    out.append(line([(336, sill - 6), (328, sill - 8)], stroke="#5d6068", sw=0.9))
    out.append(line([(336, sill - 5), (328, sill - 3)], stroke="#5d6068", sw=0.9))
    out.append(ellipse(352, sill - 1.5, 7, 3, "#b8bbc2", sw=1.1))  # paw
    # Sleep marks drawn as little zigzags.
    for i, (x, y, s) in enumerate(((330, sill - 34, 5), (322, sill - 46, 6.5), (312, sill - 60, 8))):
        out.append(line([(x, y), (x + s, y), (x, y + s), (x + s, y + s)], stroke="#4a5a8a",
                        sw=1.6))
    return group("cat", out)


def tree():
    out = []
    bark = d.linear("bark", [(0, "#6e4a2e"), (1, "#94653f")], x2=1, y2=0)
    out.append(path("M566,476 Q580,440 578,330 L574,250 L612,250 L606,330 Q604,440 622,476 z",
                    bark, sw=1.6))
    out.append(path("M578,300 Q560,270 540,262", "none", stroke=OUT, sw=9))
    out.append(path("M578,300 Q560,270 540,262", "none", stroke="#7e5634", sw=6))
    out.append(path("M604,290 Q626,262 650,256", "none", stroke=OUT, sw=9))
    out.append(path("M604,290 Q626,262 650,256", "none", stroke="#7e5634", sw=6))
    for y in (320, 360, 400, 440):
        out.append(path(f"M586,{y} q4,8 0,16", "none", stroke="#5a3a22", sw=1.4))
    out.append(ellipse(596, 310, 5, 7, "#4a2e1a", sw=1.2))  # a knot hole
    blobs = [(520, 200, 52), (580, 150, 66), (660, 160, 60), (700, 220, 46), (540, 110, 46),
             (620, 80, 56), (690, 110, 44), (600, 220, 56), (650, 240, 44), (500, 150, 38)]
    for cx, cy, r in blobs:
        out.append(circle(cx, cy, r + 1.4, OUT, stroke=None))
    for cx, cy, r in blobs:
        out.append(circle(cx, cy, r, "#3f8a3a", stroke=None))
    for cx, cy, r in blobs:
        out.append(circle(cx - r * 0.2, cy - r * 0.25, r * 0.7, "#54a548", stroke=None))
    for cx, cy, r in blobs[:6]:
        out.append(circle(cx - r * 0.35, cy - r * 0.4, r * 0.3, "#6fbf5a", stroke=None))
    for x, y in ((560, 130), (640, 110), (600, 190), (680, 180), (530, 210), (650, 60)):
        out.append(path(f"M{x},{y} q6,-6 12,0", "none", stroke="#2f6b2c", sw=1.6))
    return group("tree", out)


def neighbour():
    """A man in a purple jacket on the lawn, both arms raised, cheering."""
    out = []
    cx, feet = 508, 472
    skin, skin_d = "#f7cfa6", "#dc9f74"
    purple, purple_d = "#7b3fa6", "#5a2a80"
    # Legs and shoes.
    for x, s in ((cx - 9, -1), (cx + 9, 1)):
        out.append(line([(cx + s * 4, feet - 54), (x + s * 3, feet - 6)], stroke=OUT, sw=14))
        out.append(line([(cx + s * 4, feet - 54), (x + s * 3, feet - 6)], stroke="#3b3f4a", sw=11))
        out.append(path(f"M{x + s * 3 - 7},{feet - 8} L{x + s * 3 + 7},{feet - 8} "
                        f"Q{x + s * 18},{feet - 6} {x + s * 18},{feet} L{x - s * 6},{feet} z",
                        "#16141a", sw=1.2))
    # Arms up in a V.
    for s in (-1, 1):
        sx, sy = cx + s * 15, feet - 96
        ex, ey = cx + s * 30, feet - 122
        hx, hy = cx + s * 36, feet - 146
        out.append(line([(sx, sy), (ex, ey), (hx, hy + 6)], stroke=OUT, sw=13))
        out.append(line([(sx, sy), (ex, ey), (hx, hy + 6)], stroke=purple, sw=10))
        out.append(circle(hx, hy, 6.6, skin, sw=1.2))
        for a in (-120, -90, -60):
            r = math.radians(a + s * 10)
            out.append(line([(hx + 3 * math.cos(r), hy + 3 * math.sin(r)),
                             (hx + 10 * math.cos(r), hy + 10 * math.sin(r))], stroke=OUT, sw=4.6))
            out.append(line([(hx + 3 * math.cos(r), hy + 3 * math.sin(r)),
                             (hx + 10 * math.cos(r), hy + 10 * math.sin(r))], stroke=skin, sw=2.6))
    # Jacket with shirt and collar.
    jacket = d.linear("purple", [(0, purple_d), (0.5, purple), (1, "#9a62c4")], x2=1, y2=0)
    out.append(path(f"M{cx - 18},{feet - 100} Q{cx},{feet - 106} {cx + 18},{feet - 100} "
                    f"L{cx + 20},{feet - 50} Q{cx},{feet - 46} {cx - 20},{feet - 50} z", jacket,
                    sw=S))
    out.append(path(f"M{cx - 6},{feet - 102} L{cx + 6},{feet - 102} L{cx},{feet - 78} z", "#ffffff",
                    sw=1.1))
    out.append(line([(cx, feet - 78), (cx, feet - 50)], stroke=purple_d, sw=1.2))
    out.append(circle(cx + 3, feet - 66, 1.6, "#3a1d55", stroke=None))
    # Head: short brown hair, cheering open mouth.
    out.append(rect(cx - 5, feet - 112, cx + 5, feet - 101, skin, sw=1.2))
    out.append(ellipse(cx, feet - 126, 15, 17, skin, sw=S))
    out.append(path(f"M{cx - 15},{feet - 128} Q{cx - 16},{feet - 146} {cx},{feet - 144} "
                    f"Q{cx + 16},{feet - 146} {cx + 15},{feet - 128} Q{cx + 8},{feet - 138} "
                    f"{cx - 4},{feet - 136} Q{cx - 10},{feet - 134} {cx - 15},{feet - 128} z",
                    "#7a4a27", sw=1.2))
    out.append(ellipse(cx - 15, feet - 124, 3, 4.5, skin, sw=1.1))
    out.append(ellipse(cx + 15, feet - 124, 3, 4.5, skin, sw=1.1))
    for x in (cx - 6, cx + 6):
        out.append(path(f"M{x - 3},{feet - 128} q3,-4 6,0", "none", stroke=OUT, sw=1.6))
    out.append(ellipse(cx, feet - 121, 3.6, 3, "#f08f7c", sw=1.0))
    out.append(path(f"M{cx - 7},{feet - 116} Q{cx},{feet - 104} {cx + 7},{feet - 116} z", "#7a2a24",
                    sw=1.2))
    out.append(circle(cx - 10, feet - 119, 2, "#f2a98a", stroke=None))
    out.append(circle(cx + 10, feet - 119, 2, "#f2a98a", stroke=None))
    # Little lines of joy.
    for a in (-150, -125, -55, -30):
        r = math.radians(a)
        out.append(line([(cx + 40 * math.cos(r), feet - 128 + 40 * math.sin(r)),
                         (cx + 50 * math.cos(r), feet - 128 + 50 * math.sin(r))], stroke="#e8812a",
                        sw=2.2))
    return group("neighbour", out)


def garden():
    out = []
    lawn = d.linear("lawn", [(0, "#6fbf4f"), (1, "#4f9a3c")])
    out.append(path("M0,460 Q200,454 372,458 Q560,462 745,454 L745,486 L0,486 z", lawn, sw=1.4))
    for i in range(70):
        x = rng.uniform(4, 740)
        y = rng.uniform(466, 484)
        if 66 < x < 404 and y < 480:
            continue  # keep the hero's path calm
        out.append(path(f"M{x:.1f},{y:.1f} l2,-6 l2,6 l2,-5 l1,5", "none", stroke="#3f8a2d", sw=1.1))
    # Low hedge and flowers where the hero does not walk.
    for cx in (14, 430, 456):
        out.append(ellipse(cx, 452, 20, 14, "#4f9a3c", sw=1.4))
        out.append(ellipse(cx - 5, 447, 10, 7, "#6fbf5a", stroke=None))
    for x, y, c in ((8, 446, "#e8504a"), (20, 452, "#f2cf34"), (426, 444, "#e86aa0"),
                    (444, 452, "#f2cf34"), (462, 446, "#e8504a")):
        out.append(circle(x, y, 3, c, sw=0.8))
    # A garden fence behind the tree, on the right.
    for x in range(626, 746, 14):
        out.append(path(f"M{x},462 L{x},420 l5,-6 l5,6 L{x + 10},462 z", "#f2efe6", sw=1.2))
    out.append(rect(620, 428, 746, 434, "#e2ddd0", sw=1.2))
    out.append(rect(620, 448, 746, 454, "#e2ddd0", sw=1.2))
    return out


def build():
    body = [sky(), hills(), house(), cat()]
    body += garden()
    body += [tree(), neighbour()]
    return document(W, H, "Koniec", d, body)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "ImageKoniec.svg"), "w", encoding="utf-8") as out:
        out.write(build())
