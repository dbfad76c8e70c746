#!/usr/bin/env python3
"""Draws ImageBoss.svg: the hero's boss, from the waist up, holding out a large
sheet of paper. No background: the scene beneath shows round him.
Writes ../ImageBoss.svg."""

import os

import sys

sys.dont_write_bytecode = True  # keep the assets folder free of caches

from svgkit import Defs, circle, document, ellipse, group, line, path, rect

W, H = 745, 486
OUT = "#241c16"
S = 2.0
SKIN, SKIN_D, SKIN_L = "#f2c49b", "#cf9168", "#fde0c4"
BLUE, BLUE_D, BLUE_L = "#3560a8", "#243f78", "#5582cc"
d = Defs()


def body():
    out = []
    jacket = d.linear("bossJacket", [(0, BLUE_D), (0.45, BLUE), (0.8, BLUE_L), (1, BLUE)], x2=1, y2=0)
    out.append(path("M150,486 Q146,360 172,298 Q190,248 244,232 Q290,220 322,212 L422,212 "
                    "Q454,220 500,232 Q554,248 572,298 Q598,360 594,486 z", jacket, sw=S))
    # Shirt, tie and lapels.
    out.append(path("M320,212 L424,212 L400,330 L372,352 L344,330 z", "#ffffff", sw=S))
    out.append(path("M358,222 L386,222 L392,238 L382,246 L394,340 L372,368 L350,340 L362,246 "
                    "L352,238 z", "#6e1f2a", sw=S))
    out.append(path("M362,246 L382,246 L372,256 z", "#4e1420", stroke=None))
    for y in (268, 292, 316):
        out.append(line([(358, y + 8), (386, y - 4)], stroke="#8e2f3c", sw=3))
    out.append(path("M316,208 L352,250 L338,262 L372,380 L330,380 L296,262 L306,254 z",
                    BLUE_D, sw=S))
    out.append(path("M428,208 L392,250 L406,262 L372,380 L414,380 L448,262 L438,254 z",
                    BLUE_D, sw=S))
    out.append(path("M326,206 L350,222 L344,236 L318,220 z", "#ffffff", sw=1.6))
    out.append(path("M418,206 L394,222 L400,236 L426,220 z", "#ffffff", sw=1.6))
    # Seams and a pocket square.
    out.append(path("M206,300 Q200,380 206,486", "none", stroke=BLUE_D, sw=2.4))
    out.append(path("M538,300 Q544,380 538,486", "none", stroke=BLUE_D, sw=2.4))
    out.append(path("M460,282 l34,-4 l2,8 l-34,4 z", "#243f78", sw=1.6))
    out.append(path("M466,280 l6,-10 l6,8 l6,-9 l4,9 z", "#f2cf34", sw=1.2))
    return out


def head():
    out = []
    # Thick neck and ears.
    out.append(path("M318,214 Q314,180 330,170 L414,170 Q430,180 426,214 Q372,232 318,214 z",
                    SKIN, sw=S))
    out.append(path("M334,214 Q372,226 410,214", "none", stroke=SKIN_D, sw=2))
    for s in (-1, 1):
        out.append(ellipse(372 + s * 80, 142, 14, 22, SKIN, sw=S))
        out.append(path(f"M{372 + s * 84},{134} q{-s * 6},8 0,16", "none", stroke=SKIN_D, sw=2))
    face = d.radial("bossFace", [(0, SKIN_L), (0.6, SKIN), (1, SKIN_D)], cx=0.42, cy=0.32, r=0.62)
    out.append(path("M372,50 C430,50 458,92 456,146 C454,190 426,214 372,216 "
                    "C318,214 290,190 288,146 C286,92 314,50 372,50 z", face, sw=S))
    out.append(ellipse(340, 78, 22, 11, "#fff1e0", stroke=None, extra=' transform="rotate(-18 340 78)"'))
    out.append(path("M312,100 q14,-6 26,-2", "none", stroke=SKIN_D, sw=2))  # frown lines
    out.append(path("M350,92 q22,-6 44,0", "none", stroke=SKIN_D, sw=2))
    out.append(path("M406,98 q14,-4 26,2", "none", stroke=SKIN_D, sw=2))
    # Heavy brows pulled down over dark glasses.
    out.append(path("M318,118 L362,128 L360,120 L320,108 z", "#3a2618", sw=1.6))
    out.append(path("M426,118 L382,128 L384,120 L424,108 z", "#3a2618", sw=1.6))
    glass = d.linear("shades", [(0, "#3a4150"), (1, "#0f1218")])
    out.append(path("M314,128 L364,132 Q366,160 350,164 L326,164 Q310,160 314,128 z", glass, sw=S))
    out.append(path("M430,128 L380,132 Q378,160 394,164 L418,164 Q434,160 430,128 z", glass, sw=S))
    out.append(line([(364, 134), (380, 134)], stroke=OUT, sw=4))
    out.append(line([(314, 130), (294, 136)], stroke=OUT, sw=4))
    out.append(line([(430, 130), (450, 136)], stroke=OUT, sw=4))
    out.append(line([(322, 138), (334, 136)], stroke="#9fb0c8", sw=3))
    out.append(line([(388, 140), (398, 139)], stroke="#9fb0c8", sw=3))
    # Broad nose, grim mouth, heavy jowls.
    out.append(path("M362,140 Q356,164 348,172 Q356,184 372,182 Q388,184 396,172 Q388,164 382,140",
                    SKIN, sw=S))
    out.append(path("M356,176 q4,-4 8,0 M380,176 q4,-4 8,0", "none", stroke=SKIN_D, sw=2))
    out.append(path("M346,198 Q372,188 398,198", "none", stroke=OUT, sw=3.2))
    out.append(path("M342,200 l4,-2 M402,200 l-4,-2", "none", stroke=OUT, sw=2.4))
    out.append(path("M306,176 Q318,206 346,210", "none", stroke=SKIN_D, sw=2))
    out.append(path("M438,176 Q426,206 398,210", "none", stroke=SKIN_D, sw=2))
    out.append(path("M352,212 Q372,220 392,212", "none", stroke=SKIN_D, sw=2))
    return group("head", out)


def arms():
    out = []
    sleeve = d.linear("bossSleeve", [(0, BLUE_D), (0.6, BLUE), (1, BLUE_L)], x2=1, y2=0)
    for s in (-1, 1):
        def p(x, y):
            return f"{372 + s * (x - 372):.1f},{y}"
        # Upper arm hanging down the side, the forearm raised in to the sheet.
        out.append(path(f"M{p(226, 240)} C{p(180, 252)} {p(156, 310)} {p(160, 372)} "
                        f"C{p(162, 420)} {p(184, 446)} {p(214, 440)} L{p(262, 400)} "
                        f"L{p(256, 334)} C{p(236, 350)} {p(218, 366)} {p(210, 378)} "
                        f"C{p(206, 330)} {p(212, 290)} {p(236, 258)} z",
                        sleeve if s < 0 else "url(#bossSleeveR)", sw=S))
        out.append(path(f"M{p(178, 300)} C{p(172, 340)} {p(174, 380)} {p(184, 410)}", "none",
                        stroke=BLUE_L if s < 0 else BLUE_D, sw=2.4))
        out.append(path(f"M{p(200, 420)} q{s * 12},-6 {s * 18},-16", "none", stroke=BLUE_D, sw=2.4))
        # White cuff at the wrist.
        out.append(path(f"M{p(250, 330)} L{p(268, 338)} L{p(274, 398)} L{p(258, 404)} z", "#ffffff",
                        sw=S))
    d.linear("bossSleeveR", [(0, BLUE), (0.4, BLUE_L), (1, BLUE_D)], x2=1, y2=0)
    return out


def sheet():
    out = []
    out.append(f'<g transform="rotate(-2.5 372 372)">')
    out.append(rect(252, 259, 492, 469, "#1b2a4a", stroke=None, extra=' fill-opacity="0.3"'))
    paper = d.linear("paper", [(0, "#ffffff"), (1, "#eceff2")], x2=1, y2=1)
    out.append(path("M248,254 L466,254 L488,276 L488,464 L248,464 z", paper, sw=S))
    out.append(path("M466,254 L466,276 L488,276 z", "#d9dde2", sw=1.6))
    out.append(rect(276, 274, 404, 284, "#3a3f4a", stroke=None, rx=2))  # heading
    for i, y in enumerate(range(304, 420, 14)):
        right = 460 if i % 3 != 2 else 402
        out.append(line([(276, y), (right, y)], stroke="#9aa2ad", sw=3))
    out.append(path("M382,440 q10,-18 18,-2 q8,14 16,-6 q6,-10 14,2 q6,8 20,-4", "none",
                    stroke="#2a3f8a", sw=2))
    out.append(circle(312, 438, 17, "none", stroke="#d8231f", sw=2.6))
    out.append(circle(312, 438, 11, "none", stroke="#d8231f", sw=1.6))
    out.append(line([(302, 438), (322, 438)], stroke="#d8231f", sw=2.4))
    out.append("</g>")
    return out


def hands():
    out = []
    for s in (-1, 1):
        hx, hy = 372 + s * 122, 360
        # Fingers behind the sheet show round its edge; the thumb lies in front.
        for i, dy in enumerate((-18, -4, 10, 23)):
            out.append(rect(hx - 12 if s < 0 else hx - 4, hy + dy - 6,
                            hx + 4 if s < 0 else hx + 12, hy + dy + 6, SKIN, sw=S, rx=6))
        out.append(path(f"M{hx + s * 4},{hy - 20} Q{hx - s * 34},{hy - 14} {hx - s * 36},{hy - 2} "
                        f"Q{hx - s * 30},{hy + 8} {hx - s * 6},{hy + 2} z", SKIN, sw=S))
        out.append(path(f"M{hx - s * 30},{hy - 6} q{s * 4},4 0,8", "none", stroke=SKIN_D, sw=1.6))
    return out


def build():
    body_parts = body() + arms()
    return document(W, H, "Boss", d, group("boss", body_parts, head(), sheet(), hands()))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "ImageBoss.svg"), "w", encoding="utf-8") as out:
        out.write(build())
