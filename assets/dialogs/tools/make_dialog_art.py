#!/usr/bin/env python3
"""Writes the pictures of the About box and the advertisement dialog.

    python3 assets/dialogs/tools/make_dialog_art.py

AboutStrip.svg is the About box's animation: 45 frames of 60 x 60 stacked
from top to bottom. Frames that show the same pose are written from the same
geometry, moved down by whole multiples of 60, so they rasterise to identical
pixels. Every coordinate of the strip is a multiple of 1/16 for the same
reason: moved by whole pixels it stays exact at any usual scale.

The other pictures (the buttons' glyphs and the television set) are small
hand-written drawings kept here so the whole set is made in one place.
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)

INK = "#241c16"  # the outline colour of all the game's pictures

FRAME = 60
FRAMES = 45


def q(v):
    """A coordinate rounded to 1/16 pixel, written short."""
    v = round(v * 16) / 16
    text = f"{v:.4f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def svg_head(width, height, comment):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f"<!-- {comment} -->\n"
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny"\n'
        f'     width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
    )


# ---------------------------------------------------------------- the strip

SHOULDER_L = (22.5, 32.0)
SHOULDER_R = (37.5, 32.0)
UPPER_ARM = 7.0
FOREARM = 6.5
REST = (30.0, 10.0)  # angles of upper arm and forearm, degrees from straight down
RAISED = (130.0, 175.0)


def limb(shoulder, upper, fore, mirror):
    """Elbow and hand of an arm whose parts point `upper` and `fore` degrees
    away from straight down, outwards (towards the viewer's right unless
    mirrored)."""
    side = -1.0 if mirror else 1.0
    sx, sy = shoulder
    ex = sx + side * UPPER_ARM * math.sin(math.radians(upper))
    ey = sy + UPPER_ARM * math.cos(math.radians(upper))
    hx = ex + side * FOREARM * math.sin(math.radians(fore))
    hy = ey + FOREARM * math.cos(math.radians(fore))
    return (ex, ey), (hx, hy)


def arm(shoulder, upper, fore, mirror):
    (ex, ey), (hx, hy) = limb(shoulder, upper, fore, mirror)
    sx, sy = shoulder
    d = f"M{q(sx)} {q(sy)} L{q(ex)} {q(ey)} L{q(hx)} {q(hy)}"
    return (
        f'<path fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round" '
        f'stroke-linejoin="round" d="{d}"/>'
        f'<path fill="none" stroke="#b4b4b4" stroke-width="1.25" stroke-linecap="round" '
        f'stroke-linejoin="round" d="{d}"/>'
        f'<circle cx="{q(hx)}" cy="{q(hy)}" r="1.75" fill="#b4b4b4" stroke="{INK}" '
        f'stroke-width="0.75"/>'
    )


TUFT = [  # tip of each lock of the tuft and its colour, outer locks first
    ((19.0, 9.0), "#e8322b"),
    ((41.0, 9.0), "#2f6fe0"),
    ((24.0, 4.5), "#f28c1b"),
    ((36.0, 4.5), "#3cb043"),
    ((30.0, 2.5), "#d63fb3"),
]


def tuft():
    base = (30.0, 21.0)
    parts = []
    for (tx, ty), colour in TUFT:
        # a teardrop from the top of the candle to the tip, bulging on both sides
        dx, dy = tx - base[0], ty - base[1]
        length = math.hypot(dx, dy)
        nx, ny = -dy / length, dx / length
        mx, my = base[0] + dx * 0.45, base[1] + dy * 0.45
        w = 3.6
        d = (
            f"M{q(base[0])} {q(base[1])} "
            f"Q{q(mx + nx * w)} {q(my + ny * w)} {q(tx)} {q(ty)} "
            f"Q{q(mx - nx * w)} {q(my - ny * w)} {q(base[0])} {q(base[1])} Z"
        )
        parts.append(
            f'<path fill="{colour}" stroke="{INK}" stroke-width="0.75" '
            f'stroke-linejoin="round" d="{d}"/>'
        )
    return "".join(parts)


def frame_body(pose):
    """One frame at the origin: background, floor and the figure in `pose`
    (angles of the right arm's parts and where the eyes look)."""
    upper, fore, gaze = pose
    p = []
    # purple wall, a little lighter towards the floor, and the grey floor
    p.append('<rect x="0" y="0" width="60" height="60" fill="#55267f"/>')
    p.append('<rect x="0" y="36" width="60" height="13" fill="#633190"/>')
    p.append('<rect x="0" y="49" width="60" height="11" fill="#9b9b9b"/>')
    p.append('<rect x="0" y="49" width="60" height="1" fill="#6a6a6a"/>')
    p.append('<rect x="0" y="55" width="60" height="1" fill="#8a8a8a"/>')
    p.append('<ellipse cx="30" cy="51.5" rx="12" ry="2" fill="#7c7c7c"/>')
    # the left arm (viewer's) hangs at rest, behind nothing
    p.append(arm(SHOULDER_L, REST[0], REST[1], True))
    # the tuft grows out of the candle's top, the candle covers its base
    p.append(tuft())
    p.append(
        f'<path fill="#f6d80c" stroke="{INK}" stroke-width="1" stroke-linejoin="round" '
        'd="M22.5 23 Q22.5 19.5 26 19.5 L34 19.5 Q37.5 19.5 37.5 23 L37.5 49 '
        'Q37.5 51.5 35 51.5 L25 51.5 Q22.5 51.5 22.5 49 Z"/>'
    )
    # shading on the right, a wax drip and a light edge on the left
    p.append('<path fill="#d9b400" d="M34 20 Q37 20 37 23 L37 49 Q37 51 35 51 L34 51 Z"/>')
    p.append('<rect x="24" y="23" width="1.5" height="25" fill="#fff27a"/>')
    p.append(
        f'<path fill="#fff4a0" stroke="{INK}" stroke-width="0.5" '
        'd="M27 19.5 L31 19.5 L31 22.5 Q30.25 24 29.5 22.5 Q29 21.5 28.5 22.5 Q27.75 24 27 22.5 Z"/>'
    )
    # large eyes, the pupils following the waving hand
    for cx in (26.75, 33.25):
        p.append(
            f'<ellipse cx="{q(cx)}" cy="27.5" rx="3" ry="3.75" fill="#ffffff" '
            f'stroke="{INK}" stroke-width="0.75"/>'
        )
        p.append(f'<circle cx="{q(cx + gaze)}" cy="28.25" r="1.5" fill="{INK}"/>')
        p.append(f'<circle cx="{q(cx + gaze - 0.5)}" cy="27.75" r="0.5" fill="#ffffff"/>')
    # the smile
    p.append(
        f'<path fill="#c8322a" stroke="{INK}" stroke-width="0.75" stroke-linejoin="round" '
        'd="M25.5 34.5 Q30 40.5 34.5 34.5 Q30 36.5 25.5 34.5 Z"/>'
    )
    # the right arm (viewer's) in front
    p.append(arm(SHOULDER_R, upper, fore, False))
    return "".join(p)


def strip_poses():
    """The pose shown by each of the 45 frames."""
    rest = (REST[0], REST[1], 0.0)
    raise_steps = []
    for k in range(1, 8):
        t = k / 7.0
        raise_steps.append(
            (
                REST[0] + t * (RAISED[0] - REST[0]),
                REST[1] + t * (RAISED[1] - REST[1]),
                0.75 * t,
            )
        )
    swing = []
    for i in range(8):
        swing.append(
            (RAISED[0], RAISED[1] + 30.0 * math.sin(2 * math.pi * (i + 0.25) / 8), 0.75)
        )
    poses = [rest] + raise_steps + swing * 3 + raise_steps[::-1] + [rest] * 6
    assert len(poses) == FRAMES
    return poses


def write_strip():
    out = [svg_head(FRAME, FRAME * FRAMES,
                    "The About box's animation: a candle-like figure raises its arm, "
                    "waves three times and lowers it again; 45 frames of 60 x 60.")]
    bodies = {}
    for k, pose in enumerate(strip_poses()):
        body = bodies.setdefault(pose, frame_body(pose))
        out.append(f'  <g transform="translate(0,{FRAME * k})">{body}</g>\n')
    out.append("</svg>\n")
    with open(os.path.join(OUT, "AboutStrip.svg"), "w", encoding="utf-8") as f:
        f.write("".join(out))


# ------------------------------------------------------------ small glyphs

ABOUT_OK = svg_head(18, 18, "The About box's OK button: a green check mark.") + f"""\
  <path fill="none" stroke="#0b4d12" stroke-width="4.5" stroke-linecap="round"
        stroke-linejoin="round" d="M3.5 9.5 L7.5 13.5 L14.5 4.5"/>
  <path fill="none" stroke="#2fb83a" stroke-width="2.5" stroke-linecap="round"
        stroke-linejoin="round" d="M3.5 9.5 L7.5 13.5 L14.5 4.5"/>
  <path fill="none" stroke="#9be89f" stroke-width="0.75" stroke-linecap="round"
        d="M4 9 L7.5 12.5 M9.5 10 L13.75 4.5"/>
</svg>
"""


def star(cx, cy, outer, inner, points, turn=-90.0):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        pts.append(f"{q(cx + r * math.cos(a))},{q(cy + r * math.sin(a))}")
    return " ".join(pts)


ABOUT_REKLAMA = svg_head(20, 20, "The About box's Reklama button: a white oval with a "
                         "yellow star-burst at its upper right.") + f"""\
  <ellipse cx="9" cy="12" rx="7.5" ry="5.5" fill="#ffffff" stroke="{INK}" stroke-width="1"/>
  <ellipse cx="9" cy="14" rx="5.5" ry="2.5" fill="#e6e6e6"/>
  <polygon fill="#ffd21a" stroke="#b86e00" stroke-width="0.75" stroke-linejoin="round"
           points="{star(14.5, 5.5, 5.25, 2.25, 8)}"/>
  <circle cx="14.5" cy="5.5" r="1.25" fill="#fff5b0"/>
</svg>
"""

REKLAMA_OK = svg_head(16, 16, "The advertisement's OK button: a green smiling face.") + f"""\
  <circle cx="8" cy="8" r="6.75" fill="#3cc23c" stroke="#13551a" stroke-width="1"/>
  <ellipse cx="6" cy="5.5" rx="2.5" ry="1.5" fill="#8fe88f"/>
  <ellipse cx="5.75" cy="6.5" rx="1" ry="1.25" fill="{INK}"/>
  <ellipse cx="10.25" cy="6.5" rx="1" ry="1.25" fill="{INK}"/>
  <path fill="none" stroke="{INK}" stroke-width="1.25" stroke-linecap="round"
        d="M4.5 9.5 Q8 13.5 11.5 9.5"/>
</svg>
"""

# ---------------------------------------------------------- the television

TV = svg_head(280, 377, "The advertisement's picture: an old television set on four "
              "splayed legs with a two-rod antenna.") + f"""\
  <defs>
    <linearGradient id="wood" x1="0" y1="118" x2="0" y2="306" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#b06a34"/>
      <stop offset="1" stop-color="#8a4c22"/>
    </linearGradient>
    <radialGradient id="tube" cx="100" cy="190" r="110" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#9fb8c2"/>
      <stop offset="0.6" stop-color="#6f8a96"/>
      <stop offset="1" stop-color="#3c4c54"/>
    </radialGradient>
    <linearGradient id="leg" x1="0" y1="0" x2="10" y2="0" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#7a421c"/>
      <stop offset="1" stop-color="#5a2f12"/>
    </linearGradient>
  </defs>
  <!-- antenna: two rods out of a dome on the cabinet -->
  <path fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"
        d="M136 112 L68 12 M144 112 L214 18"/>
  <path fill="none" stroke="#b9b9b9" stroke-width="3" stroke-linecap="round"
        d="M136 112 L68 12 M144 112 L214 18"/>
  <path fill="none" stroke="#ffffff" stroke-width="1" stroke-linecap="round"
        d="M120 86 L79 26 M160 86 L203 29"/>
  <circle cx="68" cy="12" r="5" fill="#d0d0d0" stroke="{INK}" stroke-width="1.5"/>
  <circle cx="214" cy="18" r="5" fill="#d0d0d0" stroke="{INK}" stroke-width="1.5"/>
  <path fill="#4a4a4a" stroke="{INK}" stroke-width="1.5"
        d="M118 120 Q118 102 140 102 Q162 102 162 120 Z"/>
  <path fill="none" stroke="#8a8a8a" stroke-width="2" stroke-linecap="round"
        d="M126 112 Q130 106 138 105"/>
  <!-- back legs, behind the cabinet -->
  <polygon fill="#4e2810" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"
           points="86,298 98,298 90,356 82,356"/>
  <polygon fill="#4e2810" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"
           points="182,298 194,298 198,356 190,356"/>
  <ellipse cx="86" cy="357" rx="6" ry="2.5" fill="#c9a23a" stroke="{INK}" stroke-width="1"/>
  <ellipse cx="194" cy="357" rx="6" ry="2.5" fill="#c9a23a" stroke="{INK}" stroke-width="1"/>
  <!-- front legs -->
  <polygon fill="url(#leg)" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"
           points="44,298 60,298 30,370 20,370"/>
  <polygon fill="url(#leg)" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"
           points="220,298 236,298 260,370 250,370"/>
  <ellipse cx="25" cy="371" rx="8" ry="3" fill="#d8b040" stroke="{INK}" stroke-width="1"/>
  <ellipse cx="255" cy="371" rx="8" ry="3" fill="#d8b040" stroke="{INK}" stroke-width="1"/>
  <!-- the cabinet, its base rail and its wood grain -->
  <rect x="34" y="294" width="212" height="14" rx="3" fill="#6e3a18" stroke="{INK}"
        stroke-width="1.5"/>
  <rect x="20" y="118" width="240" height="182" rx="14" fill="url(#wood)" stroke="{INK}"
        stroke-width="2"/>
  <path fill="none" stroke="#d08a50" stroke-width="2" stroke-linecap="round"
        d="M34 122 L246 122"/>
  <path fill="none" stroke="#7a4019" stroke-width="1" stroke-linecap="round"
        d="M26 150 Q30 200 26 260 M254 140 Q250 180 254 230"/>
  <!-- the screen in its bezel, bulging, with a white gleam -->
  <rect x="34" y="132" width="166" height="154" rx="20" fill="#3a2214" stroke="{INK}"
        stroke-width="1.5"/>
  <path fill="url(#tube)" stroke="{INK}" stroke-width="1.5"
        d="M62 142 L172 142 Q190 142 190 160 L190 258 Q190 276 172 276 L62 276 Q44 276 44 258 L44 160 Q44 142 62 142 Z"/>
  <path fill="#ffffff" d="M58 152 Q52 154 52 166 L52 196 Q56 168 68 156 Q72 152 58 152 Z"/>
  <circle cx="64" cy="210" r="3" fill="#ffffff"/>
  <path fill="none" stroke="#c6d8de" stroke-width="1.5" stroke-linecap="round"
        d="M176 240 Q180 252 172 264"/>
  <!-- side panel: two knobs and the loudspeaker grille -->
  <rect x="206" y="132" width="42" height="154" rx="6" fill="#7c431d" stroke="{INK}"
        stroke-width="1.5"/>
  <circle cx="227" cy="158" r="11" fill="#e4d6b4" stroke="{INK}" stroke-width="1.5"/>
  <circle cx="227" cy="158" r="6" fill="#c8b68e"/>
  <path fill="none" stroke="{INK}" stroke-width="2" stroke-linecap="round" d="M227 158 L233 150"/>
  <circle cx="227" cy="192" r="11" fill="#e4d6b4" stroke="{INK}" stroke-width="1.5"/>
  <circle cx="227" cy="192" r="6" fill="#c8b68e"/>
  <path fill="none" stroke="{INK}" stroke-width="2" stroke-linecap="round" d="M227 192 L219 187"/>
  <rect x="212" y="214" width="30" height="64" rx="4" fill="#4a2812" stroke="{INK}"
        stroke-width="1.5"/>
  <path fill="none" stroke="#9a6a40" stroke-width="2" stroke-linecap="round"
        d="M217 222 L237 222 M217 230 L237 230 M217 238 L237 238 M217 246 L237 246 M217 254 L237 254 M217 262 L237 262 M217 270 L237 270"/>
  <!-- a little maker's badge under the screen -->
  <rect x="100" y="290" width="34" height="6" rx="2" fill="#d8c27a" stroke="{INK}" stroke-width="1"/>
</svg>
"""


def write(name, text):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write(text)


def main():
    write_strip()
    write("AboutBitBtn1.svg", ABOUT_OK)
    write("AboutBitBtn2.svg", ABOUT_REKLAMA)
    write("ReklamaBitBtn1.svg", REKLAMA_OK)
    write("ReklamaImage1.svg", TV)


if __name__ == "__main__":
    main()
