#!/usr/bin/env python3
"""Writes bg.svg, the simple pack's background (authoring helper; the SVG is the source).
854 x 602; content (0,0) lies at (27,61). A sunny playroom: the picture lies on a big sheet of
drawing paper taped to the wall, the paint pots stand in a wooden box on the right and the flask
on a little rug at the left."""
import random

INK = "#2b2233"
OX, OY = 27, 61
rnd = random.Random(11)
out = []
add = out.append

# Pot centres in content units (unselected form), for the paint box wells.
POTS = [(688, 55.5), (685, 137.5), (685, 220.5), (684, 305), (683.5, 387),
        (755, 98.5), (753.5, 180), (751.5, 261.5), (756, 342.5), (751.5, 419.5)]

add('''<svg xmlns="http://www.w3.org/2000/svg" width="854" height="602" viewBox="0 0 854 602">
  <defs>
    <linearGradient id="wall" x1="0" x2="0" y1="0" y2="1">
      <stop offset="0" stop-color="#ffe9b8"/><stop offset="1" stop-color="#fff4d9"/>
    </linearGradient>
    <linearGradient id="floor" x1="0" x2="0" y1="0" y2="1">
      <stop offset="0" stop-color="#e8b27a"/><stop offset="1" stop-color="#d49a5e"/>
    </linearGradient>
    <linearGradient id="box" x1="0" x2="1" y1="0" y2="0">
      <stop offset="0" stop-color="#fff1d8"/><stop offset="1" stop-color="#f6dcb0"/>
    </linearGradient>
    <radialGradient id="well" cx="50%" cy="45%" r="50%">
      <stop offset="0" stop-color="#e9cfa4"/><stop offset="0.8" stop-color="#f0d9b3"/><stop offset="1" stop-color="#f7e6c8"/>
    </radialGradient>
  </defs>
  <rect width="854" height="602" fill="url(#wall)"/>''')

# Wallpaper: soft stripes and little stars.
for x in range(-20, 880, 56):
    add(f'  <rect x="{x}" y="0" width="26" height="520" fill="#ffdca0" opacity="0.45"/>')
star_colours = ["#ff9f9f", "#9fd7ff", "#b7e98f", "#d7b8ff", "#ffc98a"]
for _ in range(40):
    x, y = rnd.uniform(8, 846), rnd.uniform(8, 500)
    c = rnd.choice(star_colours)
    r = rnd.uniform(5, 9)
    pts = []
    import math
    for i in range(10):
        a = math.radians(-90 + 36 * i)
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{x + rr * math.cos(a):.1f},{y + rr * math.sin(a):.1f}")
    add(f'  <polygon points="{" ".join(pts)}" fill="{c}" opacity="0.8"/>')

# Skirting board and floor.
add('  <rect x="0" y="508" width="854" height="94" fill="url(#floor)"/>')
for x in range(0, 854, 120):
    add(f'  <path d="M{x},522 L{x - 40},602" stroke="#c0844a" stroke-width="3" opacity="0.6"/>')
add(f'  <rect x="-4" y="496" width="862" height="18" fill="#ffffff" stroke="{INK}" stroke-width="4"/>')

# The drawing paper behind the picture (content 78..592 x 28..448), taped at its corners.
x0, y0, x1, y1 = 78 + OX, 28 + OY, 592 + OX, 448 + OY
add(f'  <rect x="{x0 + 7}" y="{y0 + 9}" width="{x1 - x0}" height="{y1 - y0}" rx="14" fill="{INK}" opacity="0.14"/>')
add(f'  <rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="14" fill="#fffdf7" stroke="{INK}" stroke-width="4"/>')
for cx, cy, rot in ((x0 + 14, y0 + 10, -35), (x1 - 14, y0 + 10, 35), (x0 + 14, y1 - 10, 35), (x1 - 14, y1 - 10, -35)):
    add(f'  <rect x="{cx - 26}" y="{cy - 10}" width="52" height="20" rx="3" fill="#bfe8ff" opacity="0.85" '
        f'stroke="#8cc8ea" stroke-width="2" transform="rotate({rot} {cx} {cy})"/>')

# Crayons left on the floor, away from the flask.
for i, c in enumerate(["#ff5a4e", "#ffd42d", "#2a68cf", "#81da11", "#9239e5"]):
    x = 300 + i * 34
    add(f'  <g transform="rotate({-12 + i * 7} {x} 560)"><rect x="{x - 8}" y="540" width="16" height="46" rx="4" '
        f'fill="{c}" stroke="{INK}" stroke-width="3"/><path d="M{x - 8},540 L{x},526 L{x + 8},540 Z" fill="{c}" '
        f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/></g>')

# Wooden paint box behind the pots (content x 630.., bleeding off the right edge).
bx0, by0, bx1, by1 = 630 + OX, 6 + OY, 880, 470 + OY
add(f'  <rect x="{bx0 + 6}" y="{by0 + 8}" width="{bx1 - bx0}" height="{by1 - by0}" rx="30" fill="{INK}" opacity="0.18"/>')
add(f'  <rect x="{bx0}" y="{by0}" width="{bx1 - bx0}" height="{by1 - by0}" rx="30" fill="#e0a666" stroke="{INK}" stroke-width="5"/>')
add(f'  <rect x="{bx0 + 10}" y="{by0 + 10}" width="{bx1 - bx0 - 20}" height="{by1 - by0 - 20}" rx="22" fill="url(#box)" stroke="{INK}" stroke-width="3"/>')
for cx, cy in POTS:
    add(f'  <ellipse cx="{cx + OX}" cy="{cy + OY + 4}" rx="33" ry="31" fill="url(#well)" stroke="#d8b584" stroke-width="2.5"/>')

# A little round rug for the flask to stand on.
add(f'  <ellipse cx="{32 + OX}" cy="{455 + OY}" rx="50" ry="14" fill="#ff9fb4" stroke="{INK}" stroke-width="3"/>')
add(f'  <ellipse cx="{32 + OX}" cy="{455 + OY}" rx="34" ry="8" fill="none" stroke="#ffd1dc" stroke-width="4"/>')
add('</svg>')

with open("bg.svg", "w") as f:
    f.write("\n".join(out) + "\n")
