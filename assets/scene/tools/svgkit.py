"""Tiny helpers for writing the scene drawings as SVG Tiny 1.2 that Qt draws.

Coordinates are scene pixels. Rectangles are given by their outer edges, the
outline included, so a piece of furniture lands exactly on the x range it is
meant to occupy."""

OUT = "#2b211c"  # the outline colour of every drawing
SW = 1.2  # outline width in scene pixels


def f(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def _style(fill, stroke, sw, extra=""):
    s = f' fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round"'
    else:
        s += ' stroke="none"'
    return s + extra


def rect(x0, y0, x1, y1, fill, stroke=OUT, sw=SW, rx=0, extra=""):
    """A rectangle whose outline's outer edge runs along x0..x1, y0..y1."""
    h = sw / 2 if stroke else 0
    r = f' rx="{f(rx)}"' if rx else ""
    return (f'<rect x="{f(x0 + h)}" y="{f(y0 + h)}" width="{f(x1 - x0 - 2 * h)}" '
            f'height="{f(y1 - y0 - 2 * h)}"{r}{_style(fill, stroke, sw, extra)}/>')


def poly(points, fill, stroke=OUT, sw=SW, extra=""):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return f'<polygon points="{pts}"{_style(fill, stroke, sw, extra)}/>'


def line(points, stroke=OUT, sw=SW, cap="round", extra=""):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return (f'<polyline points="{pts}" fill="none" stroke="{stroke}" stroke-width="{f(sw)}" '
            f'stroke-linecap="{cap}" stroke-linejoin="round"{extra}/>')


def path(d, fill, stroke=OUT, sw=SW, extra=""):
    return f'<path d="{d}"{_style(fill, stroke, sw, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=SW, extra=""):
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}"'
            f'{_style(fill, stroke, sw, extra)}/>')


def circle(cx, cy, r, fill, stroke=OUT, sw=SW, extra=""):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{_style(fill, stroke, sw, extra)}/>'


def group(gid, *children, transform=None):
    a = f' id="{gid}"' if gid else ""
    if transform:
        a += f' transform="{transform}"'
    body = "\n".join(flatten(children))
    return f"<g{a}>\n{body}\n</g>"


def flatten(items):
    out = []
    for c in items:
        if c is None:
            continue
        if isinstance(c, (list, tuple)):
            out.extend(flatten(c))
        else:
            out.append(c)
    return out


class Defs:
    def __init__(self):
        self.items = []

    def linear(self, gid, stops, x1=0, y1=0, x2=0, y2=1):
        s = "".join(f'<stop offset="{f(o)}" stop-color="{c}"/>' for o, c in stops)
        self.items.append(f'<linearGradient id="{gid}" x1="{f(x1)}" y1="{f(y1)}" '
                          f'x2="{f(x2)}" y2="{f(y2)}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        s = "".join(f'<stop offset="{f(o)}" stop-color="{c}"/>' for o, c in stops)
        fxy = f' fx="{f(fx if fx is not None else cx)}" fy="{f(fy if fy is not None else cy)}"'
        self.items.append(f'<radialGradient id="{gid}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"'
                          f'{fxy}>{s}</radialGradient>')
        return f"url(#{gid})"

    def svg(self):
        return "<defs>\n" + "\n".join(self.items) + "\n</defs>"


def document(width, height, title, defs, *body, view=None):
    vb = view or (0, 0, width, height)
    head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{width}" height="{height}" viewBox="{" ".join(f(v) for v in vb)}">\n'
            f"<title>{title}</title>\n")
    return head + defs.svg() + "\n" + "\n".join(flatten(body)) + "\n</svg>\n"
