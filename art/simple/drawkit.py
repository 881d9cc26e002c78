"""Drawing kit for the simple pack's pictures (authoring helper; the SVGs it writes are the sources).

A picture is a list of pieces, each a shape filled with its group's palette colour. Groups are
painted in the order they are first used and a later group hides an earlier one; inside a group a
piece with a lower number wins where two overlap, so a piece that lies on top of another of its
own colour gets the lower number. Every piece gets a dark outline drawn inside its own edge and
hidden wherever a piece painted later lies over it, so neighbours share one clean line.
"""
import math

INK = "#2b2233"
PALETTE = {1: "#ff0000", 2: "#ff5000", 3: "#ffd42d", 4: "#81da11", 5: "#59f3f1",
           6: "#2a68cf", 7: "#9239e5", 8: "#f1ebdd", 9: "#964100", 10: "#171427"}


def f(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def poly(pts, closed=True):
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts)
    return d + (" Z" if closed else "")


def smooth(pts, closed=True, tension=1.0):
    """A Catmull-Rom curve through the points, as cubic Beziers."""
    n = len(pts)
    d = f"M{f(pts[0][0])},{f(pts[0][1])}"
    last = n if closed else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d += f" C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}"
    return d + (" Z" if closed else "")


def ellipse_pts(cx, cy, rx, ry, a0=0, a1=360, n=72, rot=0):
    pts = []
    r = math.radians(rot)
    for i in range(n + 1 if a1 - a0 < 360 else n):
        a = math.radians(a0 + (a1 - a0) * i / n)
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * math.cos(r) - y * math.sin(r), cy + x * math.sin(r) + y * math.cos(r)))
    return pts


def ellipse(cx, cy, rx, ry, rot=0):
    if rot == 0:
        return (f"M{f(cx - rx)},{f(cy)} A{f(rx)},{f(ry)} 0 1 0 {f(cx + rx)},{f(cy)} "
                f"A{f(rx)},{f(ry)} 0 1 0 {f(cx - rx)},{f(cy)} Z")
    return poly(ellipse_pts(cx, cy, rx, ry, n=96, rot=rot))


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{f(x + r)},{f(y)} L{f(x + w - r)},{f(y)} Q{f(x + w)},{f(y)} {f(x + w)},{f(y + r)} "
            f"L{f(x + w)},{f(y + h - r)} Q{f(x + w)},{f(y + h)} {f(x + w - r)},{f(y + h)} "
            f"L{f(x + r)},{f(y + h)} Q{f(x)},{f(y + h)} {f(x)},{f(y + h - r)} "
            f"L{f(x)},{f(y + r)} Q{f(x)},{f(y)} {f(x + r)},{f(y)} Z")


def rounded(pts, r):
    """A polygon with its corners rounded off by up to r."""
    n = len(pts)
    d = ""
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        l0 = math.hypot(p1[0] - p0[0], p1[1] - p0[1])
        l2 = math.hypot(p2[0] - p1[0], p2[1] - p1[1])
        rr = min(r, l0 / 2, l2 / 2)
        a = (p1[0] + (p0[0] - p1[0]) * rr / l0, p1[1] + (p0[1] - p1[1]) * rr / l0)
        b = (p1[0] + (p2[0] - p1[0]) * rr / l2, p1[1] + (p2[1] - p1[1]) * rr / l2)
        d += ("M" if i == 0 else " L") + f"{f(a[0])},{f(a[1])} Q{f(p1[0])},{f(p1[1])} {f(b[0])},{f(b[1])}"
    return d + " Z"


def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart(cx, cy, w, h):
    """A heart whose box is w x h around (cx, cy)."""
    x0, y0 = cx - w / 2, cy - h / 2
    return (f"M{f(cx)},{f(y0 + h * 0.28)} C{f(cx - w * 0.08)},{f(y0 - h * 0.02)} {f(x0)},{f(y0)} "
            f"{f(x0)},{f(y0 + h * 0.32)} C{f(x0)},{f(y0 + h * 0.62)} {f(cx - w * 0.2)},{f(y0 + h * 0.8)} "
            f"{f(cx)},{f(y0 + h)} C{f(cx + w * 0.2)},{f(y0 + h * 0.8)} {f(x0 + w)},{f(y0 + h * 0.62)} "
            f"{f(x0 + w)},{f(y0 + h * 0.32)} C{f(x0 + w)},{f(y0)} {f(cx + w * 0.08)},{f(y0 - h * 0.02)} "
            f"{f(cx)},{f(y0 + h * 0.28)} Z")


class Piece:
    def __init__(self, name, paths, evenodd=False):
        self.name = name
        self.group = int(name[1:name.index("-")])
        self.number = int(name[name.index("-") + 1:])
        self.paths = paths if isinstance(paths, list) else [paths]
        self.evenodd = evenodd

    @property
    def d(self):
        return " ".join(self.paths)

    @property
    def shapes(self):
        """The piece as separate paths, so overlapping parts never cancel each other out."""
        return [self.d] if self.evenodd else self.paths

    def elements(self, attrs):
        rule = ' fill-rule="evenodd"' if self.evenodd else ""
        return "".join(f'<path d="{d}"{attrs}{rule}/>' for d in self.shapes)


class Picture:
    def __init__(self, w, h, outline=6.0):
        self.w, self.h = w, h
        self.outline = outline
        self.pieces = []
        self.ink = []
        self.shade = []
        self.comment = ""

    def piece(self, name, paths, evenodd=False):
        self.pieces.append(Piece(name, paths, evenodd))

    def line(self, d, width=4.0, inside=None):
        """An ink line; `inside` names a piece the line stays within."""
        self.ink.append((d, width, inside))

    def fill(self, d, evenodd=False):
        rule = ' fill-rule="evenodd"' if evenodd else ""
        self.ink.append(f'<path d="{d}" fill="{INK}" stroke="none"{rule}/>')

    def glint(self, d, opacity=0.55, width=None):
        if width:
            self.shade.append(f'<path d="{d}" fill="none" stroke="#ffffff" stroke-opacity="{opacity}" '
                              f'stroke-width="{f(width)}" stroke-linecap="round"/>')
        else:
            self.shade.append(f'<path d="{d}" fill="#ffffff" fill-opacity="{opacity}"/>')

    def paint_order(self):
        groups = []
        for p in self.pieces:
            if p.group not in groups:
                groups.append(p.group)
        return groups, [p for g in groups for p in self.pieces if p.group == g]

    def above(self, piece):
        """Pieces that hide part of this one: later groups, and lower numbers of its own."""
        groups, _ = self.paint_order()
        gi = groups.index(piece.group)
        return [p for p in self.pieces
                if groups.index(p.group) > gi or (p.group == piece.group and p.number < piece.number)]

    def svg(self):
        W, H = self.w, self.h
        out = [f'<?xml version="1.0" encoding="UTF-8"?>',
               f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{W}" height="{H}" '
               f'viewBox="0 0 {W} {H}">']
        if self.comment:
            out.append(f"<!-- {self.comment} -->")
        groups, _ = self.paint_order()
        for g in groups:
            out.append(f'<g id="c{g}">')
            for p in sorted([p for p in self.pieces if p.group == g], key=lambda p: -p.number):
                rule = ' fill-rule="evenodd"' if p.evenodd else ""
                if len(p.shapes) == 1:
                    out.append(f'  <path id="{p.name}" fill="{PALETTE[g]}" d="{p.d}"{rule}/>')
                else:
                    out.append(f'  <g id="{p.name}" fill="{PALETTE[g]}">{p.elements("")}</g>')
            out.append("</g>")
        out.append('<g id="shade">')
        out += ["  " + s for s in self.shade]
        out.append("</g>")
        out.append(f'<g id="ink" fill="none" stroke="{INK}" stroke-linejoin="round" stroke-linecap="round">')
        for i, p in enumerate(self.pieces):
            rule = ' clip-rule="evenodd"' if p.evenodd else ""
            paths = "".join(f'<path d="{d}"{rule}/>' for d in p.shapes)
            out.append(f'  <clipPath id="k{i}">{paths}</clipPath>')
            strokes = [p.d] if p.evenodd or len(p.paths) == 1 else p.paths
            for j, s in enumerate(strokes):
                hide = [q for q in self.above(p)]
                others = [o for k, o in enumerate(p.paths) if k != j] if len(strokes) > 1 else []
                if hide or others:
                    out.append(f'  <mask id="m{i}_{j}" maskUnits="userSpaceOnUse" x="-20" y="-20" '
                               f'width="{W + 40}" height="{H + 40}">')
                    out.append(f'    <rect x="-20" y="-20" width="{W + 40}" height="{H + 40}" fill="#ffffff"/>')
                    for q in hide:
                        out.append("    " + q.elements(' fill="#000000" stroke="none"'))
                    for d in others:
                        out.append(f'    <path d="{d}" fill="#000000" stroke="none"/>')
                    out.append("  </mask>")
                    out.append(f'  <g mask="url(#m{i}_{j})"><path d="{s}" stroke-width="{f(2 * self.outline)}" '
                               f'clip-path="url(#k{i})"/></g>')
                else:
                    out.append(f'  <path d="{s}" stroke-width="{f(2 * self.outline)}" clip-path="url(#k{i})"/>')
        index = {p.name: i for i, p in enumerate(self.pieces)}
        for item in self.ink:
            if isinstance(item, str):
                out.append("  " + item)
                continue
            d, width, inside = item
            clip = f' clip-path="url(#k{index[inside]})"' if inside else ""
            out.append(f'  <path d="{d}" stroke-width="{f(width)}"{clip}/>')
        out.append("</g>")
        out.append("</svg>")
        return "\n".join(out) + "\n"


def smooth_pts(pts, closed=True, n=12, tension=1.0):
    """Points along the same Catmull-Rom curve that smooth() draws."""
    out = []
    m = len(pts)
    last = m if closed else m - 1
    for i in range(last):
        p0 = pts[(i - 1) % m] if closed or i > 0 else pts[0]
        p1, p2 = pts[i], pts[(i + 1) % m]
        p3 = pts[(i + 2) % m] if closed or i + 2 < m else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        for k in range(n):
            t = k / n
            a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
            out.append((a * p1[0] + b * c1[0] + c * c2[0] + d * p2[0],
                        a * p1[1] + b * c1[1] + c * c2[1] + d * p2[1]))
    if not closed:
        out.append(pts[-1])
    return out


def rounded_pts(pts, r, n=8):
    out = []
    m = len(pts)
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        l0 = math.hypot(p1[0] - p0[0], p1[1] - p0[1])
        l2 = math.hypot(p2[0] - p1[0], p2[1] - p1[1])
        rr = min(r, l0 / 2, l2 / 2)
        a = (p1[0] + (p0[0] - p1[0]) * rr / l0, p1[1] + (p0[1] - p1[1]) * rr / l0)
        b = (p1[0] + (p2[0] - p1[0]) * rr / l2, p1[1] + (p2[1] - p1[1]) * rr / l2)
        for k in range(n + 1):
            t = k / n
            out.append(((1 - t) ** 2 * a[0] + 2 * t * (1 - t) * p1[0] + t * t * b[0],
                        (1 - t) ** 2 * a[1] + 2 * t * (1 - t) * p1[1] + t * t * b[1]))
    return out


def clip(pts, a, b, c):
    """The part of a polygon where a*x + b*y + c >= 0."""
    out = []
    m = len(pts)
    for i in range(m):
        p, q = pts[i], pts[(i + 1) % m]
        fp, fq = a * p[0] + b * p[1] + c, a * q[0] + b * q[1] + c
        if fp >= 0:
            out.append(p)
        if (fp >= 0) != (fq >= 0):
            t = fp / (fp - fq)
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return out


def right_of(pts, x):
    return clip(pts, 1, 0, -x)


def left_of(pts, x):
    return clip(pts, -1, 0, x)


def mirror(pts, axis):
    return [(2 * axis - x, y) for x, y in reversed(pts)]
