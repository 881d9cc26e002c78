"""Small helpers for writing the right pack's drawings: pieces in exactly their palette colour,
each followed by its ink outline, and free decoration in between."""

INK = "#2b2233"
PAL = {1: "#ff0000", 2: "#ff5000", 3: "#ffd42d", 4: "#81da11", 5: "#59f3f1",
       6: "#2a68cf", 7: "#9239e5", 8: "#f1ebdd", 9: "#964100", 10: "#171427"}


def attrs(d):
    return " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in d.items())


def circle(cx, cy, r):
    return ("circle", {"cx": cx, "cy": cy, "r": r})


def ellipse(cx, cy, rx, ry, rot=0):
    a = {"cx": cx, "cy": cy, "rx": rx, "ry": ry}
    if rot:
        a["transform"] = f"rotate({rot} {cx} {cy})"
    return ("ellipse", a)


def rect(x, y, w, h, r=0):
    return ("rect", {"x": x, "y": y, "width": w, "height": h, "rx": r})


def path(d, **extra):
    a = {"d": d}
    a.update(extra)
    return ("path", a)


def el(shape, **extra):
    tag, a = shape
    a = dict(a)
    a.update(extra)
    return f"<{tag} {attrs(a)}/>"


class Layer:
    def __init__(self, lid):
        self.lid = lid
        self.out = []

    def piece(self, pid, shape, ink=5):
        k = int(pid[1:].split("-")[0])
        self.out.append(f'<g fill="{PAL[k]}">{el(shape, id=pid)}</g>')
        if ink:
            self.out.append(f'<use href="#{pid}" fill="none" stroke="{INK}" stroke-width="{ink}" '
                            'stroke-linejoin="round"/>')

    def band(self, pid, d, width, ink=5):
        """A piece that is a thick stroked line (a stem, a rope, a runner)."""
        k = int(pid[1:].split("-")[0])
        if ink:
            self.out.append(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{width + 2 * ink}" '
                            'stroke-linecap="round" stroke-linejoin="round"/>')
        self.out.append(f'<path id="{pid}" d="{d}" fill="none" stroke="{PAL[k]}" stroke-width="{width}" '
                        'stroke-linecap="round" stroke-linejoin="round"/>')

    def fill(self, shape, color, ink=0, **extra):
        s = el(shape, fill=color, **extra)
        self.out.append(s)
        if ink:
            self.out.append(el(shape, fill="none", stroke=INK, stroke_width=ink,
                               stroke_linejoin="round"))

    def line(self, d, w=4, color=INK, **extra):
        self.out.append(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{w}" '
                        f'stroke-linecap="round" stroke-linejoin="round" {attrs(extra)}/>')

    def raw(self, s):
        self.out.append(s)

    def shine(self, d, w=6, op=0.5):
        self.line(d, w, "#ffffff", stroke_opacity=op)

    def svg(self):
        hidden = ' display="none"' if self.lid == "end" else ""
        return f'<g id="{self.lid}"{hidden}>\n' + "\n".join(self.out) + "\n</g>"


def document(box, layers, defs=""):
    x, y, w, h = box
    body = "\n".join(l.svg() for l in layers)
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="{x} {y} {w} {h}">\n'
            f'<defs>{defs}</defs>\n{body}\n</svg>\n')
