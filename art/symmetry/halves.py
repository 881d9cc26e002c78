#!/usr/bin/env python3
"""Writes the symmetry pictures art/symmetry/lNN/picture.svg from the drawings in pictures.py.

Each drawing is made of one side only: shapes are mirrored by <use> in the SVG itself, so both
halves match exactly. A shape that sits on the middle line is drawn whole and not mirrored.
The colour groups cK hold only the covered part; the rest of the finished picture is the group
"shown", which no cover ever hides. Every shape is masked by the shapes painted after it, so each
group holds exactly what shows of it and the ink outlines are hidden where something overlaps.

Run it after changing pictures.py: python3 art/symmetry/halves.py
"""

import os
import sys

# Group 0 is the paper: white shapes that belong to no colour and never carry a cover.
PALETTE = {
    0: "#ffffff", 1: "#ff0000", 2: "#ff5000", 3: "#ffd42d", 4: "#81da11", 5: "#59f3f1",
    6: "#2a68cf", 7: "#9239e5", 8: "#f1ebdd", 9: "#964100", 10: "#171427",
}
INK = "#2b2233"
# How far a mirrored copy's colour, and what shows from the start, reach under the other side:
# the same colours overlap, so no seam shows where they meet at any scale (the tile miniatures).
OVERLAP = 8
INK_CLIP = {"hL": "hLi", "hT": "hTi", "qBL": "qBLi", "qTR": "qTRi", "qTL": "qTLi"}
OUTLINE = 4.5


def fmt(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


class Pic:
    """axis "x": mirrored about the vertical middle, the right part covered from x = cut.
    axis "y": mirrored about the horizontal middle, the bottom part covered from y = cut.
    axis "xy": mirrored about both; all but the top-left quarter covered (cut = (x, y))."""

    def __init__(self, level, w, h, axis, cut):
        self.level, self.w, self.h, self.axis, self.cut = level, w, h, axis, cut
        self.shapes = []  # (group, geometry, pieces, mirror, outline)
        self.lines = []  # ink strokes: (d, width, mirror)
        self.blots = []  # ink fills: (geometry, mirror)
        self.shades = []  # soft highlights of the finished picture: (geometry, opacity, mirror)

    # Drawing ---------------------------------------------------------------------------------
    def add(self, group, geom, piece=None, mirror=True, outline=True, clip=None, inside=None):
        """piece: the name of the piece this shape belongs to on the covered side; in "xy" a
        tuple (bottom-left, top-right, bottom-right) for the three covered quarters.
        clip: (x0, y0, x1, y1), the part of the shape that is drawn (to split one area).
        inside: the index of an unmirrored shape that this one is cut to."""
        self.shapes.append((group, geom, piece, mirror, outline, clip, inside))
        return len(self.shapes) - 1

    def line(self, d, width=3.5, mirror=True, inside=None):
        """inside: the index of a shape (from add) that the line stays within."""
        self.lines.append((d, width, mirror, inside))

    def blot(self, geom, mirror=True):
        self.blots.append((geom, mirror))

    def shade(self, geom, opacity=0.4, mirror=True):
        self.shades.append((geom, opacity, mirror))

    # Output ----------------------------------------------------------------------------------
    def mid(self):
        return self.w / 2.0, self.h / 2.0

    def instances(self, mirror):
        """(transform, clip ids) of each copy of a shape: a mirrored shape is cut at the middle
        line, so the copies meet there and never overlap."""
        W, H = self.w, self.h
        mx = "matrix(-1 0 0 1 %s 0)" % fmt(W)
        my = "matrix(1 0 0 -1 0 %s)" % fmt(H)
        mxy = "matrix(-1 0 0 -1 %s %s)" % (fmt(W), fmt(H))
        if not mirror:
            return [("", [])]
        if self.axis == "x":
            return [("", ["hR"]), (mx, ["hL"])]
        if self.axis == "y":
            return [("", ["hB"]), (my, ["hT"])]
        # Drawn in the bottom-right quarter.
        return [("", ["qBR"]), (mx, ["qBL"]), (my, ["qTR"]), (mxy, ["qTL"])]

    def clips(self):
        W, H, c = self.w, self.h, self.cut
        # The copies meet on whole units, so no antialiased seam shows where they join.
        mx, my = [float(int(v)) for v in self.mid()]
        b = 20
        R = lambda x0, y0, x1, y1: (x0, y0, x1 - x0, y1 - y0)
        o = OVERLAP
        cl = {"hR": R(mx, -b, W + b, H + b), "hL": R(-b, -b, mx + o, H + b),
              "hB": R(-b, my, W + b, H + b), "hT": R(-b, -b, W + b, my + o),
              "qBR": R(mx, my, W + b, H + b), "qBL": R(-b, my, mx + o, H + b),
              "qTR": R(mx, -b, W + b, my + o), "qTL": R(-b, -b, mx + o, my + o)}
        # Lines stop at the middle: a mirrored outline past it would not follow the drawn one.
        cl.update({"hLi": R(-b, -b, mx, H + b), "hTi": R(-b, -b, W + b, my),
                   "qBLi": R(-b, my, mx, H + b), "qTRi": R(mx, -b, W + b, my),
                   "qTLi": R(-b, -b, mx, my)})
        if self.axis == "x":
            cl["cov"] = R(c, -b, W + b, H + b)
            cl["shw"] = R(-b, -b, c + o, H + b)
        elif self.axis == "y":
            cl["cov"] = R(-b, c, W + b, H + b)
            cl["shw"] = R(-b, -b, W + b, c + o)
        else:
            cx, cy = c
            cl["shw"] = R(-b, -b, cx + o, cy + o)
            # The three covered quarters; the top-right one ends at the cut, the bottom ones
            # meet at the vertical middle.
            cl["rTR"] = R(cx, -b, W + b, cy + 1)
            cl["rBL"] = R(-b, cy, mx + 1, H + b)
            cl["rBR"] = R(mx, cy, W + b, H + b)
        for n, (k, box) in enumerate(self.extra_clips):
            cl[k] = box
        return cl

    def svg(self, first=False):
        """first: the picture as first seen, the covered groups in paper white (for review)."""
        out = []
        W, H = self.w, self.h
        self.extra_clips = []
        shape_clip = {}
        for i, s in enumerate(self.shapes):
            if s[5]:
                x0, y0, x1, y1 = s[5]
                k = "x%d" % i
                self.extra_clips.append((k, (x0, y0, x1 - x0, y1 - y0)))
                shape_clip[i] = k
        out.append('<?xml version="1.0" encoding="UTF-8"?>')
        out.append('<svg xmlns="http://www.w3.org/2000/svg" '
                   'xmlns:xlink="http://www.w3.org/1999/xlink" version="1.1" '
                   'width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H))
        out.append("<!-- Written by art/symmetry/halves.py from pictures.py: one side is drawn, "
                   "the other mirrored. -->")
        out.append("<defs>")
        for name, r in self.clips().items():
            out.append('<clipPath id="%s" clipPathUnits="userSpaceOnUse"><rect x="%s" y="%s" '
                       'width="%s" height="%s"/></clipPath>' % ((name,) + tuple(fmt(v) for v in r)))
        inst = []  # (shape index, transform, clip ids)
        for i, s in enumerate(self.shapes):
            geom = s[1]
            out.append(geom.replace("/>", ' id="g%d"/>' % i, 1))
            for tr, clips in self.instances(s[3]):
                extra = [shape_clip[i]] if i in shape_clip else []
                if s[6] is not None:
                    extra.append("in%d" % s[6])
                inst.append((i, tr, clips + extra))

        def use(n, attrs, extra=(), masked=None, ink=False):
            # Masks and clips sit on groups around the mirrored copy, in picture units.
            i, tr, clips = inst[n]
            if ink:
                clips = [INK_CLIP.get(c, c) for c in clips]
            t = ' transform="%s"' % tr if tr else ""
            el = '<use xlink:href="#g%d"%s %s/>' % (i, t, attrs)
            if masked is not None and masked + 1 < len(inst):
                el = '<g mask="url(#m%d)">%s</g>' % (masked, el)
            for c in list(clips) + list(extra):
                el = '<g clip-path="url(#%s)">%s</g>' % (c, el)
            return el

        # A shape shows where no other shape painted after it lies (its own mirrored copies
        # have its colour and may overlap it).
        for n in range(len(inst) - 1):
            out.append('<mask id="m%d" maskUnits="userSpaceOnUse" x="-20" y="-20" '
                       'width="%d" height="%d"><rect x="-20" y="-20" width="%d" height="%d" '
                       'fill="#fff"/>' % (n, W + 40, H + 40, W + 40, H + 40) +
                       "".join(use(j, 'fill="#000"') for j in range(n + 1, len(inst))
                               if inst[j][0] != inst[n][0]) +
                       "</mask>")
        for i in sorted({l[3] for l in self.lines if l[3] is not None} |
                        {s[6] for s in self.shapes if s[6] is not None}):
            out.append('<clipPath id="in%d" clipPathUnits="userSpaceOnUse">'
                       '<use xlink:href="#g%d"/></clipPath>' % (i, i))
        out.append("</defs>")

        out.append('<g id="shown">')
        for n, (i, tr, clips) in enumerate(inst):
            g = self.shapes[i][0]
            out.append(use(n, 'fill="%s"' % PALETTE[g], ["shw"], n))
        out.append("</g>")

        regions = ["cov"] if self.axis != "xy" else ["rBL", "rTR", "rBR"]
        groups = sorted({s[0] for s in self.shapes})
        for g in groups:
            out.append('<g id="%s">' % ("paper" if g == 0 else "c%d" % g))
            pinned = {}
            for n, (i, tr, clips) in enumerate(inst):
                grp, geom, piece = self.shapes[i][:3]
                if grp != g:
                    continue
                for reg in regions:
                    el = use(n, 'fill="%s"' % ("#ffffff" if first else PALETTE[g]), [reg], n)
                    name = piece
                    if self.axis == "xy" and piece:
                        name = piece[{"rBL": 0, "rTR": 1, "rBR": 2}[reg]]
                    if name and g:
                        pinned.setdefault(name, []).append(el)
                    else:
                        out.append(el)
            for name, els in pinned.items():
                if not name.startswith("c%d-" % g):
                    raise SystemExit("%s: piece %s drawn in group c%d" % (self.level, name, g))
                out.append('<g id="%s">' % name + "".join(els) + "</g>")
            out.append("</g>")

        def copies(el, mirror):
            for tr, clips in self.instances(mirror):
                clips = [INK_CLIP.get(c, c) for c in clips]
                t = ' transform="%s"' % tr if tr else ""
                e = "<g%s>%s</g>" % (t, el)
                for c in clips:
                    e = '<g clip-path="url(#%s)">%s</g>' % (c, e)
                yield e

        if self.shades and not first:
            out.append('<g id="shade" fill="#ffffff">')
            for geom, op, mirror in self.shades:
                for e in copies('<g fill-opacity="%s">%s</g>' % (fmt(op), geom), mirror):
                    out.append(e)
            out.append("</g>")

        out.append('<g id="ink" stroke="%s" stroke-linejoin="round" stroke-linecap="round">'
                   % INK)
        for n, (i, tr, clips) in enumerate(inst):
            if self.shapes[i][4]:
                out.append(use(n, 'fill="none" stroke-width="%s"' % fmt(OUTLINE), (), n, ink=True))
        for d, width, mirror, inside in self.lines:
            el = '<path fill="none" stroke-width="%s" d="%s"/>' % (fmt(width), d)
            if inside is not None:
                # Within the shape, and hidden where later shapes lie over it.
                el = '<g clip-path="url(#in%d)">%s</g>' % (inside, el)
                n = next(k for k, v in enumerate(inst) if v[0] == inside)
                if n + 1 < len(inst):
                    el = '<g mask="url(#m%d)">%s</g>' % (n, el)
            for e in copies(el, mirror):
                out.append(e)
        for geom, mirror in self.blots:
            for e in copies('<g fill="%s" stroke="none">%s</g>' % (INK, geom), mirror):
                out.append(e)
        out.append("</g>")
        out.append("</svg>")
        return "\n".join(out) + "\n"


# Geometry helpers ----------------------------------------------------------------------------
def circle(cx, cy, r):
    return '<circle cx="%s" cy="%s" r="%s"/>' % (fmt(cx), fmt(cy), fmt(r))


def ellipse(cx, cy, rx, ry, rot=0):
    t = ' transform="rotate(%s %s %s)"' % (fmt(rot), fmt(cx), fmt(cy)) if rot else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), t)


def rect(x, y, w, h, r=0):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s"/>' % (
        fmt(x), fmt(y), fmt(w), fmt(h), fmt(r))


def path(d):
    return '<path d="%s"/>' % d


def sym_path(half, axis, mid):
    """A closed shape symmetric about the middle: `half` is a list of commands from a point on
    the middle line round one side back to another point on it, e.g.
    [("M", 200, 10), ("C", 260, 10, 300, 80, 300, 120), ("L", 200, 200)]."""
    pts = []  # absolute segments
    cur = None
    for cmd in half:
        if cmd[0] == "M":
            cur = (cmd[1], cmd[2])
            start = cur
        elif cmd[0] == "L":
            pts.append(("L", cur, (cmd[1], cmd[2])))
            cur = (cmd[1], cmd[2])
        elif cmd[0] == "C":
            pts.append(("C", cur, (cmd[1], cmd[2]), (cmd[3], cmd[4]), (cmd[5], cmd[6])))
            cur = (cmd[5], cmd[6])
        elif cmd[0] == "Q":
            pts.append(("Q", cur, (cmd[1], cmd[2]), (cmd[3], cmd[4])))
            cur = (cmd[3], cmd[4])

    def m(p):
        return (2 * mid - p[0], p[1]) if axis == "x" else (p[0], 2 * mid - p[1])

    def P(p):
        return "%s,%s" % (fmt(p[0]), fmt(p[1]))

    d = "M" + P(start)
    for s in pts:
        if s[0] == "L":
            d += " L" + P(s[2])
        elif s[0] == "C":
            d += " C" + P(s[2]) + " " + P(s[3]) + " " + P(s[4])
        else:
            d += " Q" + P(s[2]) + " " + P(s[3])
    for s in reversed(pts):
        if s[0] == "L":
            d += " L" + P(m(s[1]))
        elif s[0] == "C":
            d += " C" + P(m(s[3])) + " " + P(m(s[2])) + " " + P(m(s[1]))
        else:
            d += " Q" + P(m(s[2])) + " " + P(m(s[1]))
    return path(d + " Z")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    sys.dont_write_bytecode = True
    sys.path.insert(0, here)
    import pictures
    only = set(sys.argv[1:])
    for pic in pictures.all_pictures():
        if only and pic.level not in only:
            continue
        d = os.path.join(here, pic.level)
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, "picture.svg"), "w") as f:
            f.write(pic.svg())
        if os.environ.get("HALVES_FIRST"):
            with open(os.path.join(os.environ["HALVES_FIRST"], pic.level + "_first.svg"), "w") as f:
                f.write(pic.svg(first=True))


if __name__ == "__main__":
    main()
