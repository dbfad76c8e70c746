#!/usr/bin/env python3
"""Draws Mr Kuz: his sixteen walking frames and the dead hero, as SVG files.

Run it from anywhere; it rewrites Image1.svg ... Image16.svg and ImageDead.svg
in the folder above this script.

The figure is a small puppet: a fixed head and torso, and arms and legs made of
two segments each. Every frame sets the joint angles (arms) or the ankle and
the tilt of the shoe (legs, solved for the knee). Image1..Image8 face right;
Image9..Image16 are the same drawings wrapped in one mirroring group, so each
left frame is the exact mirror image of the right frame of the same number.

The walking frames are shown stretched to 49 x 81 pixels, so one pixel is about
16 units of their 800 x 1310 canvas: outlines are 16 units wide.
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.dirname(HERE)

W, H = 800, 1310  # canvas of a walking frame
LINE = 16  # outline width, about one pixel at 49 x 81
GROUND = H - LINE / 2  # stroke centre of the soles; their outer edge is the canvas bottom
TOP = LINE / 2  # stroke centre of the top of the head

INK = "#241c16"
SKIN = "#f7cfa6"
SKIN_SHADE = "#dc9f74"
NOSE = "#f2a98a"
HAIR = "#3a2618"
SUIT = "#2f62c0"
SUIT_FAR = "#234b98"
SUIT_SHADE = "#1f4488"
SUIT_LIGHT = "#4f82dc"
SHIRT = "#ffffff"
SHIRT_SHADE = "#e2e8f0"
TIE = "#d8231f"
TIE_SHADE = "#9e1612"
SHOE = "#16141a"
SHOE_SHINE = "#5d5b68"
SOOT = "#2b2622"

# Skeleton of the right-facing figure, in canvas units.
HEAD_C = (395.0, TOP + 150.0)
HEAD_R = (128.0, 150.0)
SHOULDER = {"near": (388.0, 414.0), "far": (372.0, 404.0)}
HIP = {"near": (398.0, 725.0), "far": (374.0, 725.0)}
UPPER_ARM, FOREARM = 188.0, 172.0
THIGH, SHIN = 270.0, 262.0
SLEEVE_W, TROUSER_W = 76.0, 104.0
STRAIGHT = 0.96  # legs reaching further than this share of their length stand straight
HAND_SCALE, SHOE_SCALE = 1.35, 1.2
HAND_LINE = LINE / HAND_SCALE


def f(v):
    """A number as short SVG text."""
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def rot(p, deg, about=(0.0, 0.0)):
    a = math.radians(deg)
    x, y = p[0] - about[0], p[1] - about[1]
    return (about[0] + x * math.cos(a) - y * math.sin(a), about[1] + x * math.sin(a) + y * math.cos(a))


def down_dir(deg):
    """Unit vector of a limb turned `deg` forward from hanging straight down."""
    a = math.radians(deg)
    return (math.sin(a), math.cos(a))


def add(p, q, k=1.0):
    return (p[0] + k * q[0], p[1] + k * q[1])


def limb(points, width, colour):
    """A two-segment limb: a dark rounded band under a coloured one, so the
    joints melt together."""
    d = pts(points)
    return [
        '<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" '
        'stroke-linecap="round" stroke-linejoin="round"/>' % (d, INK, f(width + 2 * LINE)),
        '<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" '
        'stroke-linecap="round" stroke-linejoin="round"/>' % (d, colour, f(width)),
    ]


def outlined(tag, attrs, fill, width=LINE):
    return '<%s %s fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
        tag,
        attrs,
        fill,
        INK,
        f(width),
    )


def placed(x, y, deg, body, scale=1.0):
    t = "translate(%s %s) rotate(%s)" % (f(x), f(y), f(deg))
    if scale != 1.0:
        t += " scale(%s)" % f(scale)
    return ['<g transform="%s">' % t] + body + ["</g>"]


# ---------------------------------------------------------------- the shoe

# Cubic outline of a shoe pointing right, ankle at the origin, sole at y = 52.
SHOE_PATH = [
    ("M", [(-44, -26)]),
    ("C", [(-58, -6), (-58, 34), (-48, 52)]),
    ("L", [(104, 52)]),
    ("C", [(136, 52), (152, 42), (150, 26)]),
    ("C", [(148, 8), (122, -2), (88, -6)]),
    ("C", [(58, -10), (40, -24), (28, -30)]),
    ("Z", []),
]


def path_d(segments):
    out = []
    for cmd, ps in segments:
        out.append(cmd + (" " + " ".join("%s %s" % (f(x), f(y)) for x, y in ps) if ps else ""))
    return " ".join(out)


def sample_path(segments, n=16):
    """Points along a path of M, L, C and Z segments."""
    out, cur = [], None
    for cmd, ps in segments:
        if cmd in ("M", "L"):
            cur = ps[0]
            out.append(cur)
        elif cmd == "C":
            p0, (p1, p2, p3) = cur, ps
            for i in range(1, n + 1):
                t = i / n
                u = 1 - t
                out.append(
                    (
                        u**3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t**3 * p3[0],
                        u**3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t**3 * p3[1],
                    )
                )
            cur = p3
    return out


SHOE_POINTS = sample_path(SHOE_PATH)


def shoe(ankle, deg):
    body = [
        outlined("path", 'd="%s"' % path_d(SHOE_PATH), SHOE, LINE / SHOE_SCALE),
        '<path d="M 70 8 C 96 6 126 12 134 26" fill="none" stroke="%s" stroke-width="12" '
        'stroke-linecap="round"/>' % SHOE_SHINE,
    ]
    return placed(ankle[0], ankle[1], deg, body, SHOE_SCALE)


def grounded_ankle(x, deg, lift=0.0):
    """The ankle of a shoe tilted by `deg` (heel up when positive) whose lowest
    point rests `lift` units above the ground."""
    lowest = max(rot(p, deg)[1] for p in SHOE_POINTS) * SHOE_SCALE
    return (x, GROUND - lowest - lift)


# ---------------------------------------------------------------- the hands


def hand(wrist, deg, kind):
    """A hand at the wrist, pointing `deg` degrees (0 = to the right)."""
    if kind == "palm_up":
        # flat, fingers together and pointing forward, thumb raised
        body = [
            outlined(
                "path",
                'd="M -4 -12 L 40 -14 C 62 -15 80 -18 94 -26 C 104 -20 102 -6 90 0 '
                'C 70 8 30 12 -4 12 Z"',
                SKIN,
                HAND_LINE,
            ),
            outlined("ellipse", 'cx="30" cy="-22" rx="24" ry="10" transform="rotate(-34 30 -22)"', SKIN, HAND_LINE),
            '<path d="M 36 2 L 80 -4" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % SKIN_SHADE,
        ]
    elif kind == "spread":
        # fingers and thumb spread wide in fright: dark bands first, skin over them
        tips = [rot((80, 0), a) for a in (-48, -18, 10, 38)] + [rot((52, 0), -100)]
        body = []
        for colour, grow in ((INK, 2 * HAND_LINE), (SKIN, 0)):
            body += [
                '<line x1="20" y1="0" x2="%s" y2="%s" stroke="%s" stroke-width="%s" '
                'stroke-linecap="round"/>' % (f(x), f(y), colour, f(17 + grow))
                for x, y in tips
            ]
            body.append('<ellipse cx="22" cy="0" rx="%s" ry="%s" fill="%s"/>' % (f(28 + grow / 2), f(24 + grow / 2), colour))
    else:
        # open hand seen from the side, thumb on the forward edge
        body = [
            outlined("ellipse", 'cx="22" cy="-24" rx="24" ry="12" transform="rotate(-38 22 -24)"', SKIN, HAND_LINE),
            outlined(
                "path",
                'd="M -4 -22 C 28 -28 60 -24 80 -12 C 92 -4 92 8 80 14 C 60 22 28 26 -4 20 Z"',
                SKIN,
                HAND_LINE,
            ),
            '<path d="M 46 -2 L 80 0" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % SKIN_SHADE,
        ]
    return placed(wrist[0], wrist[1], deg, body, HAND_SCALE)


# ---------------------------------------------------------------- arms and legs


def arm(side, shoulder_deg, elbow_deg, hand_kind="open", hand_turn=0.0, foreshortened=1.0):
    s = SHOULDER[side]
    e = add(s, down_dir(shoulder_deg), UPPER_ARM)
    fore = down_dir(shoulder_deg + elbow_deg)
    w = add(e, fore, FOREARM * foreshortened)
    hand_deg = math.degrees(math.atan2(fore[1], fore[0])) + hand_turn
    colour = SUIT if side == "near" else SUIT_FAR
    out = hand(w, hand_deg, hand_kind)
    # the white shirt cuff shows between the sleeve and the hand
    out += limb([add(w, fore, -30), add(w, fore, 4)], 34, SHIRT)
    out += limb([s, e, add(w, fore, -52)], SLEEVE_W, colour)
    # a crease of light along the sleeve
    if side == "near":
        out.append(
            '<polyline points="%s" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round" '
            'stroke-linejoin="round"/>'
            % (pts([add(s, down_dir(shoulder_deg + 90), 20), add(e, down_dir(shoulder_deg + 90), 20)]), SUIT_LIGHT)
        )
    return out


def knee_of(hip, ankle):
    """Two-segment leg from hip to ankle; the knee bends forward (to +x)."""
    dx, dy = ankle[0] - hip[0], ankle[1] - hip[1]
    d = math.hypot(dx, dy)
    reach = THIGH + SHIN
    if d > reach - 0.5:
        raise ValueError("leg cannot reach: %.1f > %.1f" % (d, reach))
    if d > STRAIGHT * reach:
        # all but stretched: drawn straight rather than with a slight kink
        return add(hip, (dx, dy), THIGH / reach)
    a = math.degrees(math.acos((THIGH * THIGH + d * d - SHIN * SHIN) / (2 * THIGH * d)))
    u = (dx / d, dy / d)
    return add(hip, rot(u, -a), THIGH)


def leg(side, ankle, shoe_deg):
    hip = HIP[side]
    knee = knee_of(hip, ankle)
    colour = SUIT if side == "near" else SUIT_FAR
    out = shoe(ankle, shoe_deg)
    cuff = add(ankle, (0, -14))
    out += limb([hip, knee, cuff], TROUSER_W, colour)
    if side == "near":
        # front crease of the trousers
        n1 = rot(((knee[0] - hip[0]), (knee[1] - hip[1])), -90)
        l1 = math.hypot(*n1)
        n2 = rot(((cuff[0] - knee[0]), (cuff[1] - knee[1])), -90)
        l2 = math.hypot(*n2)
        out.append(
            '<polyline points="%s" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round" '
            'stroke-linejoin="round"/>'
            % (
                pts([add(hip, n1, 28 / l1), add(knee, n1, 28 / l1), add(cuff, n2, 28 / l2)]),
                SUIT_LIGHT,
            )
        )
    return out


# ---------------------------------------------------------------- torso and head

JACKET = (
    "M 328 372 C 350 352 380 346 404 346 L 470 350 C 496 360 508 392 508 432 "
    "C 524 500 536 580 526 650 C 518 720 504 772 496 802 C 430 816 352 816 298 804 "
    "C 292 700 288 560 296 470 C 302 420 310 388 328 372 Z"
)


def torso():
    return [
        # neck
        outlined("path", 'd="M 362 270 L 436 270 L 442 372 L 356 372 Z"', SKIN_SHADE),
        outlined("path", 'd="%s"' % JACKET, "url(#jacket)"),
        # shirt front between the lapels
        outlined("path", 'd="M 420 350 L 504 358 C 512 420 506 500 486 574 Z"', SHIRT),
        '<path d="M 420 350 L 486 574 L 468 566 Z" fill="%s"/>' % SHIRT_SHADE,
        # collar
        outlined("path", 'd="M 416 344 L 456 400 L 444 340 Z"', SHIRT, 10),
        outlined("path", 'd="M 480 346 L 468 400 L 510 362 Z"', SHIRT, 10),
        # tie: knot and blade
        outlined("path", 'd="M 450 362 L 494 364 L 486 398 L 460 398 Z"', TIE, 10),
        outlined("path", 'd="M 460 398 L 486 398 L 506 546 L 484 590 L 456 552 Z"', TIE, 10),
        '<path d="M 474 404 L 496 552 L 484 574 Z" fill="%s"/>' % TIE_SHADE,
        # lapel
        '<path d="M 420 350 L 486 574" stroke="%s" stroke-width="12"/>' % SUIT_SHADE,
        # front opening of the jacket, a button and a pocket
        '<path d="M 486 574 C 496 640 500 720 496 802" fill="none" stroke="%s" stroke-width="%s"/>' % (INK, f(LINE * 0.8)),
        '<circle cx="496" cy="640" r="11" fill="%s"/>' % INK,
        '<path d="M 330 690 L 414 696" stroke="%s" stroke-width="12" stroke-linecap="round"/>' % SUIT_SHADE,
    ]


def head_outline_point(deg, grow=0.0):
    a = math.radians(deg)
    return (HEAD_C[0] + (HEAD_R[0] + grow) * math.cos(a), HEAD_C[1] + (HEAD_R[1] + grow) * math.sin(a))


def fringe(frazzled=False):
    """The fringe of dark hair round the back of the bald head, from over the
    ear to the nape."""
    outer = [head_outline_point(a, 6) for a in range(202, 112, -6)]
    inner = [head_outline_point(a, -46) for a in range(114, 190, 8)]
    # over the ear the band runs forward a little
    front = [(330, 140), (362, 146), (382, 134), (372, 120), (320, 114)]
    top = []
    x0, y0 = front[-1]
    x1, y1 = outer[0]
    for i in range(1, 5):
        t = i / 5
        bump = (-44 if i % 2 else 2) if frazzled else (-10 if i % 2 else 4)
        top.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + bump))
    d = "M %s L %s Z" % (pts(outer[:1]), pts(outer[1:] + inner + front + top))
    return [outlined("path", 'd="%s"' % d, HAIR, LINE * 0.8)]


def head(dead=False):
    cx, cy = HEAD_C
    rx, ry = HEAD_R
    out = [
        outlined("ellipse", 'cx="%s" cy="%s" rx="%s" ry="%s"' % (f(cx), f(cy), f(rx), f(ry)), "url(#skin)"),
        # shine on the bald crown
        '<ellipse cx="430" cy="58" rx="40" ry="16" transform="rotate(-14 430 58)" fill="#ffffff" fill-opacity="0.6"/>',
    ]
    out += fringe(frazzled=dead)
    # ear
    out += [
        outlined("ellipse", 'cx="372" cy="182" rx="26" ry="38"', SKIN),
        '<path d="M 366 162 C 384 166 386 198 368 204" fill="none" stroke="%s" stroke-width="9" '
        'stroke-linecap="round"/>' % SKIN_SHADE,
    ]
    if dead:
        out += soot(FACE_SOOT)
        # crossed-out eye, eyebrow blown up, mouth open in an O
        out += [
            '<path d="M 448 100 L 488 140 M 488 100 L 448 140" stroke="%s" stroke-width="14" '
            'stroke-linecap="round"/>' % INK,
            '<path d="M 436 72 Q 466 48 500 62" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round"/>'
            % HAIR,
            outlined("ellipse", 'cx="492" cy="262" rx="22" ry="26"', "#5a1a14", 12),
        ]
    else:
        out += [
            '<ellipse cx="470" cy="122" rx="15" ry="21" fill="%s"/>' % INK,
            '<circle cx="475" cy="114" r="5" fill="#ffffff"/>',
            '<path d="M 444 84 Q 470 70 500 80" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round"/>'
            % HAIR,
            '<path d="M 466 252 Q 494 266 522 244" fill="none" stroke="%s" stroke-width="12" '
            'stroke-linecap="round"/>' % INK,
        ]
    # cheek and the big nose
    out += [
        '<ellipse cx="452" cy="214" rx="30" ry="18" fill="#f08f7c" fill-opacity="0.45"/>',
        outlined("ellipse", 'cx="530" cy="180" rx="66" ry="50" transform="rotate(14 530 180)"', "url(#nose)"),
        '<path d="M 508 206 Q 520 216 534 212" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round"/>'
        % SKIN_SHADE,
        '<ellipse cx="552" cy="158" rx="16" ry="9" transform="rotate(20 552 158)" fill="#ffffff" fill-opacity="0.55"/>',
    ]
    return out


def defs():
    return ["<defs>"] + ["  " + line for line in gradients()] + ["</defs>"]


def gradients():
    return [
        '<radialGradient id="skin" gradientUnits="userSpaceOnUse" cx="430" cy="120" r="190" fx="440" fy="100">',
        '<stop offset="0" stop-color="%s"/>' % "#fde3c6",
        '<stop offset="0.65" stop-color="%s"/>' % SKIN,
        '<stop offset="1" stop-color="%s"/>' % SKIN_SHADE,
        "</radialGradient>",
        '<radialGradient id="nose" gradientUnits="userSpaceOnUse" cx="544" cy="164" r="80">',
        '<stop offset="0" stop-color="#fbc9b0"/>',
        '<stop offset="1" stop-color="%s"/>' % NOSE,
        "</radialGradient>",
        '<linearGradient id="jacket" gradientUnits="userSpaceOnUse" x1="296" y1="0" x2="530" y2="0">',
        '<stop offset="0" stop-color="%s"/>' % SUIT_SHADE,
        '<stop offset="0.45" stop-color="%s"/>' % SUIT,
        '<stop offset="1" stop-color="%s"/>' % SUIT_LIGHT,
        "</linearGradient>",
    ]


# ---------------------------------------------------------------- poses


def figure(pose):
    """All shapes of the right-facing figure, back to front."""
    out = []
    out += arm("far", *pose["far_arm"])
    out += leg("far", *pose["far_leg"])
    out += leg("near", *pose["near_leg"])
    out += torso()
    tilt = pose.get("head_tilt", 0)
    if tilt:
        out += ['<g transform="rotate(%s 400 330)">' % f(tilt)] + head(pose.get("dead", False)) + ["</g>"]
    else:
        out += head(pose.get("dead", False))
    out += arm("near", *pose["near_arm"])
    return out


def standing():
    return {
        "far_arm": (22, 76, "palm_up", -10),
        # the forearm comes round towards the viewer, so it looks shorter
        "near_arm": (-30, 110, "open", 14, 0.62),
        "far_leg": (grounded_ankle(368, 0), 0),
        "near_leg": (grounded_ankle(408, 0), 0),
    }


FRONT, BACK, LIFT = 128.0, -222.0, 100.0
SWING = 35.0  # arm swing, degrees either side of hanging down
STANCE = 0.56  # share of the cycle a foot stays on the ground


def foot(t, hip_x):
    """Ankle and shoe tilt of a foot at phase t of the stride (0 = heel strike)."""
    t %= 1.0
    if t < STANCE:
        s = t / STANCE
        x = FRONT + (BACK - FRONT) * s
        if s < 0.15:
            deg = -22 * (1 - s / 0.15)
        elif s < 0.62:
            deg = 0
        else:
            deg = 38 * (s - 0.62) / 0.38
        return grounded_ankle(hip_x + x, deg), deg
    s = (t - STANCE) / (1 - STANCE)
    x = BACK + (FRONT - BACK) * (1 - math.cos(math.pi * s)) / 2
    deg = 38 + (-22 - 38) * s
    return grounded_ankle(hip_x + x, deg, LIFT * math.sin(math.pi * s)), deg


def walking(k):
    """Phase k (0..6) of the stride, seven to a cycle."""
    t = k / 7.0
    near = foot(t, HIP["near"][0])
    far = foot(t + 0.5, HIP["far"][0])
    swing = SWING * math.cos(2 * math.pi * t)  # the near arm is back when the near heel strikes
    # the near arm swings forward a little less, so the tie stays in sight
    near_arm = -swing if swing > 0 else -0.75 * swing
    far_arm = swing
    return {
        "near_leg": near,
        "far_leg": far,
        # the elbow bends more as the arm swings forward
        "near_arm": (near_arm, 10 + 16 * (near_arm + SWING) / (2 * SWING), "open", 0),
        "far_arm": (far_arm, 10 + 20 * (far_arm + SWING) / (2 * SWING), "open", 0),
    }


def svg(width, height, body, comment):
    return "\n".join(
        [
            '<?xml version="1.0" encoding="UTF-8"?>',
            "<!-- %s -->" % comment,
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny"',
            '     width="%s" height="%s" viewBox="0 0 %s %s">' % (width, height, width, height),
        ]
        + ["  " + line for line in body]
        + ["</svg>", ""]
    )


def walking_frame(pose, mirrored):
    body = defs()
    shapes = figure(pose)
    if mirrored:
        body += ['<g transform="matrix(-1 0 0 1 %s 0)">' % W] + ["  " + s for s in shapes] + ["</g>"]
    else:
        body += shapes
    return body


# The dead hero is designed as he is seen, in a box of 89 x 73 pixels, and the
# drawing is stretched upwards by the factor that the squeeze into that box
# takes away again.
DEAD_W, DEAD_H = 1885, 2364
DEAD_BOX = (89, 73)
DEAD_STRETCH = (DEAD_H / DEAD_BOX[1]) / (DEAD_W / DEAD_BOX[0])


def dead_pose():
    return {
        "dead": True,
        "head_tilt": 34,  # chin pulled in as he goes over
        "far_arm": (150, 16, "spread", 0),
        "near_arm": (66, 30, "spread", 0),
        "far_leg": (add(HIP["far"], (60, 500)), 10),
        "near_leg": (add(HIP["near"], (330, 330)), -40),
    }


def soot(marks):
    """Smudges of soot, each a small cluster of dark blots."""
    out = []
    for x, y, r in marks:
        for dx, dy, k, a in ((0, 0, 1.0, 20), (r * 0.8, r * 0.3, 0.6, -30), (-r * 0.6, r * 0.5, 0.5, 60)):
            out.append(
                '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" transform="rotate(%s %s %s)" fill="%s" fill-opacity="0.7"/>'
                % (f(x + dx), f(y + dy), f(r * k), f(r * k * 0.6), a, f(x + dx), f(y + dy), SOOT)
            )
    return out


FACE_SOOT = [(418, 74, 26), (446, 222, 22), (310, 200, 18)]
SUIT_SOOT = [(350, 560, 30), (470, 720, 26), (430, 470, 18)]


def dead_frame():
    # display pixels are 1885 / 89 units wide; the walking canvas has 800 / 49
    scale = (DEAD_W / DEAD_BOX[0]) / (W / 49.0)
    shapes = figure(dead_pose()) + soot(SUIT_SOOT)
    # facing left towards the blast, tipping over backwards round his feet
    inner = "translate(%s %s) rotate(%s) scale(%s) matrix(-1 0 0 1 %s 0) translate(0 %s)" % (
        f(360),
        f(1440),
        f(52),
        "%.4f" % scale,
        f(W / 2),
        f(-H),
    )
    return (
        defs()
        + ['<g transform="scale(1 %.5f)">' % DEAD_STRETCH, '  <g transform="%s">' % inner]
        + ["    " + s for s in shapes]
        + ["  </g>", "</g>"]
    )


def main():
    poses = [standing()] + [walking(k) for k in range(7)]
    for i, pose in enumerate(poses):
        for mirrored in (False, True):
            n = i + 1 + (8 if mirrored else 0)
            what = "standing" if i == 0 else "walking, phase %d of 7" % i
            side = "left" if mirrored else "right"
            comment = "Mr Kuz facing %s, %s. Made by tools/draw_hero.py." % (side, what)
            with open(os.path.join(OUT_DIR, "Image%d.svg" % n), "w", encoding="utf-8") as out:
                out.write(svg(W, H, walking_frame(pose, mirrored), comment))
    with open(os.path.join(OUT_DIR, "ImageDead.svg"), "w", encoding="utf-8") as out:
        out.write(
            svg(
                DEAD_W,
                DEAD_H,
                dead_frame(),
                "Mr Kuz blown over backwards by the bomb. Made by tools/draw_hero.py.",
            )
        )


if __name__ == "__main__":
    main()
