#!/usr/bin/env python3
"""Draws ImageWC.svg: the hero in the bathroom, arms spread, in his jacket,
tie and dotted shorts, before the shower curtain. Writes ../ImageWC.svg."""

import math
import os

import sys

sys.dont_write_bytecode = True  # keep the assets folder free of caches

from svgkit import Defs, circle, document, ellipse, group, line, path, poly, rect

W, H = 745, 486
OUT = "#241c16"
SKIN, SKIN_D, NOSE = "#f7cfa6", "#dc9f74", "#f08f7c"
HAIR = "#3a2618"
SUIT, SUIT_D, SUIT_L = "#2f62c0", "#234b98", "#4f82dc"
TIE, TIE_D = "#d8231f", "#9e1612"
S = 1.6  # outline width

d = Defs()


def wall():
    out = [rect(0, 0, W, 352, d.linear("wallTiles", [(0, "#e8f3f7"), (1, "#cfe4ee")]), stroke=None)]
    for y in range(30, 352, 32):
        out.append(line([(0, y), (W, y)], stroke="#a9c8d6", sw=1))
    for y0 in range(-2, 352, 32):
        for x in range(30, W, 32):
            out.append(line([(x, max(y0, 0)), (x, min(y0 + 32, 352))], stroke="#a9c8d6", sw=1))
    out.append(rect(0, 222, W, 254, "#5f9fbf", stroke=None))
    for x in range(30, W, 32):
        out.append(line([(x, 222), (x, 254)], stroke="#4a86a6", sw=1))
    out.append(line([(0, 222), (W, 222)], stroke="#4a86a6", sw=1))
    out.append(line([(0, 254), (W, 254)], stroke="#4a86a6", sw=1))
    # Shine on a few tiles.
    for x, y in ((44, 40), (300, 72), (620, 8), (140, 296)):
        out.append(line([(x, y), (x + 10, y)], stroke="#ffffff", sw=2))
    return out


def floor():
    top = 352
    vx, vy = 372, -260  # vanishing point of the floor's tile lines
    rows = [352, 366, 384, 408, 440, 486]
    out = [rect(0, top, W, H, "#f4f6f7", stroke=None)]
    cols = list(range(-1200, 1945, 70))
    for r in range(len(rows) - 1):
        y0, y1 = rows[r], rows[r + 1]
        for c in range(len(cols) - 1):
            if (r + c) % 2:
                continue

            def at(xb, y):
                t = (y - vy) / (H - vy)
                return vx + (xb - vx) * t

            a, b = cols[c], cols[c + 1]
            out.append(poly([(at(a, y0), y0), (at(b, y0), y0), (at(b, y1), y1), (at(a, y1), y1)],
                            "#7fa9c0", stroke=None))
    out.append(rect(0, 344, W, 354, "#b9cfd9", stroke=None))
    out.append(line([(0, 344), (W, 344)], stroke="#7f9faf", sw=1.2))
    out.append(line([(0, 353.5), (W, 353.5)], stroke="#7f9faf", sw=1.2))
    return out


def bulb():
    d.items.append('<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">'
                   '<stop offset="0" stop-color="#fff6b0" stop-opacity="0.9"/>'
                   '<stop offset="0.45" stop-color="#fff6b0" stop-opacity="0.45"/>'
                   '<stop offset="1" stop-color="#fff6b0" stop-opacity="0"/></radialGradient>')
    out = [circle(122, 92, 80, "url(#glow)", stroke=None),
           line([(122, 0), (122, 60)], stroke=OUT, sw=1.6),
           rect(114, 58, 130, 72, "#c9c2a8", sw=S, rx=2),
           path("M116,72 q-14,10 -12,24 q2,14 18,14 q16,0 18,-14 q2,-14 -12,-24 z", "#fff2a0",
                sw=S),
           path("M116,94 q3,-10 6,0 q3,-10 6,0", "none", stroke="#d99a2a", sw=1.2),
           line([(110, 86), (112, 80)], stroke="#ffffff", sw=2.4)]
    return group("bulb", out)


def curtain():
    out = [rect(196, 26, 748, 34, "#c9d2d8", sw=S, rx=4)]
    col = d.linear("curtainBlue", [(0, "#2e62b0"), (0.25, "#4f8fd9"), (0.5, "#2e62b0"),
                                   (0.75, "#4f8fd9"), (1, "#2e62b0")], x2=1, y2=0)
    out.append(path("M214,34 L560,34 Q566,200 556,372 Q540,384 524,372 Q506,386 488,372 "
                    "Q470,386 452,372 Q434,386 416,372 Q398,386 380,372 Q362,386 344,372 "
                    "Q326,386 308,372 Q290,386 272,372 Q254,386 236,372 Q222,380 210,368 "
                    "Q204,200 214,34 z", col, sw=S))
    for x in range(242, 560, 36):
        out.append(path(f"M{x},38 Q{x + 6},200 {x - 2},370", "none", stroke="#24508f", sw=1.4))
        out.append(path(f"M{x + 12},40 Q{x + 18},200 {x + 12},364", "none", stroke="#7fb0ea", sw=1.2))
    for x in range(222, 560, 24):
        out.append(ellipse(x, 32, 5, 7, "none", stroke="#e7eef2", sw=2.2))
    return group("curtain", out)


def toilet():
    out = []
    white = d.linear("porcelain", [(0, "#ffffff"), (1, "#d6e2e8")], x2=1, y2=0)
    out.append(rect(58, 150, 178, 250, white, sw=S, rx=8))  # cistern
    out.append(rect(50, 140, 186, 158, "#eef3f6", sw=S, rx=5))
    out.append(rect(140, 166, 162, 174, "#b5bec4", sw=1.2, rx=2))
    out.append(rect(104, 250, 132, 272, white, sw=S))
    # The bowl seen from the front, its seat up.
    out.append(path("M40,272 L196,272 Q196,318 156,330 L150,398 Q150,408 140,408 L96,408 "
                    "Q86,408 86,398 L80,330 Q40,318 40,272 z", white, sw=S))
    out.append(rect(34, 264, 202, 282, "#f2f6f8", sw=S, rx=7))
    out.append(path("M60,282 Q118,304 176,282", "none", stroke="#b5c6cf", sw=1.4))
    out.append(ellipse(118, 408, 44, 5, "#b9cfd9", stroke=None))
    out.append(line([(96, 330), (100, 396)], stroke="#ffffff", sw=3))
    # Paper on the wall.
    out.append(rect(208, 196, 236, 201, "#9aa5ad", sw=1.2))
    out.append(rect(210, 200, 234, 226, "#ffffff", sw=1.2, rx=3))
    out.append(path("M214,226 l0,22 l6,-4 l6,4 l0,-22", "#ffffff", sw=1.2))
    return group("toilet", out)


def bath():
    out = []
    side = d.linear("bathSideWC", [(0, "#ffffff"), (1, "#c8dbe4")])
    out.append(path("M548,288 L752,288 L752,392 Q740,408 712,408 L598,408 Q560,406 552,360 z",
                    side, sw=S))
    out.append(rect(536, 274, 752, 292, "#eef3f6", sw=S, rx=7))
    out.append(line([(560, 300), (566, 350)], stroke="#ffffff", sw=4))
    for x in (590, 706):
        out.append(path(f"M{x - 10},404 q-4,18 -12,20 l26,0 q-2,-8 -4,-20 z", "#d9b13a", sw=1.4))
    # Taps and the shower on its hose.
    out.append(rect(690, 254, 702, 276, "#b5bec4", sw=1.4, rx=2))
    out.append(line([(696, 258), (670, 258), (664, 266)], stroke=OUT, sw=5.6))
    out.append(line([(696, 258), (670, 258), (664, 266)], stroke="#c9d2d8", sw=3))
    out.append(path("M698,256 Q730,200 722,120", "none", stroke=OUT, sw=5))
    out.append(path("M698,256 Q730,200 722,120", "none", stroke="#9aa5ad", sw=3))
    out.append(rect(716, 96, 728, 122, "#9aa5ad", sw=1.4, rx=2))
    out.append(path("M708,90 l28,0 l-4,-10 l-20,0 z", "#c9d2d8", sw=1.4))
    # A rubber duck on the rim.
    out.append(path("M612,274 q-2,-12 10,-14 q12,0 14,8 q8,-2 8,6 z", "#f2cf34", sw=1.4))
    out.append(circle(624, 256, 7, "#f2cf34", sw=1.4))
    out.append(path("M630,255 l8,2 l-8,3 z", "#e8812a", sw=1))
    out.append(circle(625, 254, 1.4, OUT, stroke=None))
    return group("bath", out)


def mat():
    pink = d.radial("matPink", [(0, "#f7c6d4"), (0.7, "#eea3ba"), (1, "#d9869f")])
    out = []
    n = 40
    pts = []
    for i in range(n * 2):
        a = math.pi * 2 * i / (n * 2)
        r = 1.0 if i % 2 == 0 else 0.94
        pts.append((372 + 150 * r * math.cos(a), 438 + 34 * r * math.sin(a)))
    out.append(poly(pts, pink, sw=S))
    out.append(ellipse(372, 438, 112, 24, "none", stroke="#ffffff", sw=2))
    out.append(ellipse(372, 438, 70, 15, "none", stroke="#fbe1e9", sw=2))
    return group("mat", out)


# --------------------------------------------------------------------------- hero

def arm(side):
    """An arm thrown out sideways, the hand open, palm forward."""
    s = 1 if side > 0 else -1
    sx, sy = 372 + s * 58, 222
    ex, ey = 372 + s * 118, 218
    hx, hy = 372 + s * 164, 188
    out = [line([(sx, sy), (ex, ey), (hx - s * 6, hy + 4)], stroke=OUT, sw=34),
           line([(sx, sy), (ex, ey), (hx - s * 6, hy + 4)], stroke=SUIT, sw=30),
           line([(sx, sy + 8), (ex, ey + 10)], stroke=SUIT_D, sw=5)]
    # White cuff.
    cx, cy = hx - s * 10, hy + 6
    out.append(f'<g transform="translate({cx},{cy}) rotate({-35 * s})">'
               + rect(-7, -15, 7, 15, "#ffffff", stroke=OUT, sw=S, rx=3) + "</g>")
    # Hand: palm and spread fingers.
    hand = [f"M{hx},{hy + 14}"]
    fingers = []
    for i, ang in enumerate((-160, -125, -100, -75, -50)):
        a = math.radians(ang if s > 0 else -180 - ang)
        length = 20 if i in (2, 3) else (16 if i != 0 else 14)
        bx, by = hx + s * 4 + math.cos(a) * 8, hy - 2 + math.sin(a) * 8
        tx, ty = bx + math.cos(a) * length, by + math.sin(a) * length
        fingers.append(line([(bx, by), (tx, ty)], stroke=OUT, sw=9.6))
        fingers.append(line([(bx, by), (tx, ty)], stroke=SKIN, sw=6.4))
    out += fingers
    out.append(ellipse(hx + s * 4, hy, 13, 14, SKIN, stroke=OUT, sw=S))
    out.append(path(f"M{hx + s * 4 - 6},{hy + 4} q6,5 12,0", "none", stroke=SKIN_D, sw=1.2))
    return out


def hero():
    out = []
    # Legs and shoes.
    for x in (346, 398):
        out.append(line([(x, 352), (x + (x - 372) * 0.15, 420)], stroke=OUT, sw=22))
        out.append(line([(x, 352), (x + (x - 372) * 0.15, 420)], stroke=SKIN, sw=18))
        kx = x + (x - 372) * 0.07
        out.append(path(f"M{kx - 5},388 q5,4 10,0", "none", stroke=SKIN_D, sw=1.4))
    for x, s in ((342, -1), (402, 1)):
        out.append(rect(x - 11, 412, x + 11, 428, "#2a2a35", sw=S, rx=2))  # socks
        out.append(path(f"M{x - 14},426 L{x + 14},426 Q{x + s * 40},428 {x + s * 40},440 "
                        f"L{x + s * 40 - s * 6},446 L{x - s * 16},446 Q{x - s * 18},436 {x - 14 if s > 0 else x + 14},426 z",
                        "#16141a", sw=S))
        out.append(path(f"M{x + s * 14},432 q{s * 12},1 {s * 20},6", "none", stroke="#5d5b68", sw=2))
    # Shorts, white with red dots.
    out.append(path("M316,300 L428,300 L440,356 Q410,364 380,356 L376,336 L368,336 L364,356 "
                    "Q334,364 304,356 z", "#ffffff", sw=S))
    for x, y in ((326, 318), (348, 330), (334, 346), (360, 314), (392, 322), (414, 316),
                 (404, 342), (426, 340), (318, 340), (382, 306), (346, 306), (420, 354),
                 (316, 354), (390, 350)):
        out.append(circle(x, y, 3.6, "#e0302a", stroke=None))
    out.append(line([(372, 302), (372, 334)], stroke="#c9c9c9", sw=1.2))
    # Arms go behind the jacket's shoulders.
    out += arm(-1) + arm(1)
    # Jacket, open over the shirt and tie.
    jacket = d.linear("jacketWC", [(0, SUIT_D), (0.5, SUIT), (1, SUIT_L)], x2=1, y2=0)
    out.append(path("M318,212 Q372,196 426,212 Q440,220 438,246 L436,314 Q404,324 372,320 "
                    "Q340,324 308,314 L306,246 Q304,220 318,212 z", jacket, sw=S))
    out.append(path("M352,208 L392,208 L380,300 L372,306 L364,300 z", "#ffffff", sw=S))
    out.append(path("M366,214 L378,214 L382,222 L377,226 L386,282 L372,298 L358,282 L367,226 "
                    "L362,222 z", TIE, sw=S))
    out.append(path("M367,226 L377,226 L372,232 z", TIE_D, stroke=None))
    out.append(line([(372, 240), (372, 290)], stroke=TIE_D, sw=1.4))
    # Lapels and collar points.
    out.append(path("M350,206 L364,226 L358,234 L372,300 L352,300 L340,242 L346,236 z",
                    SUIT_D, sw=S))
    out.append(path("M394,206 L380,226 L386,234 L372,300 L392,300 L404,242 L398,236 z",
                    SUIT_D, sw=S))
    out.append(path("M356,206 L366,214 L362,222 L352,214 z", "#ffffff", sw=1.2))
    out.append(path("M388,206 L378,214 L382,222 L392,214 z", "#ffffff", sw=1.2))
    for y in (262, 284):
        out.append(circle(396, y, 3, "#16306a", sw=1))
    out.append(path("M412,250 l16,0 l-2,4 l-14,0 z", "#ffffff", sw=1))  # handkerchief
    # Neck and head.
    out.append(rect(356, 186, 388, 212, SKIN, sw=S))
    out.append(path("M358,200 q14,6 28,0", "none", stroke=SKIN_D, sw=1.4))
    head = d.radial("headWC", [(0, "#fde3c6"), (0.65, SKIN), (1, SKIN_D)], cx=0.42, cy=0.35, r=0.6)
    out.append(ellipse(318, 146, 10, 15, SKIN, sw=S))
    out.append(ellipse(426, 146, 10, 15, SKIN, sw=S))
    out.append(path("M318,146 q2,-4 6,0", "none", stroke=SKIN_D, sw=1.2))
    out.append(path("M420,146 q4,-4 6,0", "none", stroke=SKIN_D, sw=1.2))
    out.append(ellipse(372, 136, 52, 60, head, sw=S))
    # The fringe of dark hair round the back of the bald head.
    for s in (-1, 1):
        x = 372 + s * 46
        out.append(path(f"M{x},{108} q{s * 14},10 {s * 8},{36} q{-s * 4},-6 {-s * 10},-8 "
                        f"q{s * 4},-14 {-s * 2},{-26} z", HAIR, sw=1.2))
    out.append(ellipse(352, 92, 14, 8, "#fff3e4", stroke=None))  # shine on the pate
    # Face: raised brows, round eyes, the big nose, an open grin.
    for x in (352, 394):
        out.append(path(f"M{x - 11},{110} q11,-9 22,0", "none", stroke=HAIR, sw=3))
        out.append(ellipse(x, 128, 9, 12, "#ffffff", sw=S))
        out.append(circle(x + 2, 130, 4.4, OUT, stroke=None))
        out.append(circle(x + 3.4, 128.4, 1.3, "#ffffff", stroke=None))
    nose = d.radial("noseWC", [(0, "#fbc9b0"), (1, NOSE)], cx=0.4, cy=0.35)
    out.append(path("M350,177 Q373,203 398,175 Q374,183 350,177 z", "#7a2a24", sw=S))
    out.append(path("M355,179.5 Q374,184 393,178 L391,182 Q374,188 357,183 z", "#ffffff",
                    stroke=None))
    out.append(path("M364,190 q10,4 20,-1 q-10,-4 -20,1 z", "#d9534f", stroke=None))
    out.append(ellipse(374, 156, 22, 19, nose, sw=S))
    out.append(ellipse(367, 150, 6, 4, "#fde0d4", stroke=None))
    out.append(path("M336,170 q4,4 8,2", "none", stroke=SKIN_D, sw=1.2))
    out.append(path("M404,170 q4,2 8,-2", "none", stroke=SKIN_D, sw=1.2))
    return group("hero", out)


def build():
    body = [wall(), floor(), bulb(), curtain(), toilet(), bath(), mat(), hero()]
    return document(W, H, "WC", d, body)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "ImageWC.svg"), "w", encoding="utf-8") as out:
        out.write(build())
