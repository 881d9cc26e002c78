#!/usr/bin/env python3
"""Writes bg.svg, the colour pack's background (authoring helper; the SVG is the source).
854 x 602; content (0,0) lies at (27,61). The picture sits on an easel in a spring meadow,
the paint pots in a wooden paint box on the right, the flask on the grass at the left."""
import random

INK = "#2b2233"
OX, OY = 27, 61
rnd = random.Random(7)
out = []
add = out.append

# Pot centres in content units (unselected form), for the paint box wells.
POTS = [(688, 55.5), (685, 137.5), (685, 220.5), (684, 305), (683.5, 387),
        (755, 98.5), (753.5, 180), (751.5, 261.5), (756, 342.5), (751.5, 419.5)]

add('''<svg xmlns="http://www.w3.org/2000/svg" width="854" height="602" viewBox="0 0 854 602">
  <defs>
    <linearGradient id="sky" x1="0" x2="0" y1="0" y2="1">
      <stop offset="0" stop-color="#a9dcff"/><stop offset="0.7" stop-color="#dff3ff"/><stop offset="1" stop-color="#f1faff"/>
    </linearGradient>
    <linearGradient id="meadow" x1="0" x2="0" y1="0" y2="1">
      <stop offset="0" stop-color="#b4e38e"/><stop offset="1" stop-color="#8ccb66"/>
    </linearGradient>
    <linearGradient id="wood" x1="0" x2="1" y1="0" y2="0">
      <stop offset="0" stop-color="#f2c48e"/><stop offset="1" stop-color="#e0a666"/>
    </linearGradient>
    <linearGradient id="box" x1="0" x2="1" y1="0" y2="0">
      <stop offset="0" stop-color="#fff1d8"/><stop offset="1" stop-color="#f6dcb0"/>
    </linearGradient>
    <radialGradient id="well" cx="50%" cy="45%" r="50%">
      <stop offset="0" stop-color="#e9cfa4"/><stop offset="0.8" stop-color="#f0d9b3"/><stop offset="1" stop-color="#f7e6c8"/>
    </radialGradient>
  </defs>
  <rect width="854" height="602" fill="url(#sky)"/>''')

# A faint rainbow far behind everything.
for i, c in enumerate(["#ffb3b3", "#ffd9a8", "#fff2a8", "#c9f0b0", "#b8e2ff", "#d6c8ff"]):
    r = 470 - i * 14
    add(f'  <circle cx="350" cy="640" r="{r}" fill="none" stroke="{c}" stroke-width="14" opacity="0.55"/>')

def cloud(x, y, s):
    add(f'  <g transform="translate({x},{y}) scale({s})" fill="#ffffff" opacity="0.95">'
        '<ellipse cx="0" cy="0" rx="46" ry="22"/><circle cx="-22" cy="-10" r="20"/>'
        '<circle cx="10" cy="-18" r="26"/><circle cx="34" cy="-4" r="18"/></g>')

for x, y, s in [(120, 40, 1.0), (420, 28, 0.8), (640, 46, 0.9), (30, 300, 0.6), (300, 60, 0.55)]:
    cloud(x, y, s)

# Rolling hills, far to near.
add('  <path d="M0,380 Q120,320 240,360 Q380,300 520,350 Q680,300 854,350 L854,602 L0,602 Z" fill="#cdeab0"/>')
add('  <path d="M0,430 Q160,380 320,420 Q500,370 680,420 Q780,400 854,410 L854,602 L0,602 Z" fill="#b9e196"/>')
add('  <path d="M0,500 Q200,470 427,490 Q640,470 854,495 L854,602 L0,602 Z" fill="url(#meadow)"/>')

# Round trees on the far edges (seen only on wide screens, and peeking on 5:3).
for x, y, s in [(6, 560, 0.9), (845, 560, 0.9)]:
    add(f'  <g transform="translate({x},{y}) scale({s})"><rect x="-9" y="0" width="18" height="70" rx="6" fill="#b9804a" stroke="{INK}" stroke-width="4"/>'
        f'<circle cx="0" cy="-30" r="48" fill="#84cc5a" stroke="{INK}" stroke-width="4"/>'
        f'<circle cx="-16" cy="-46" r="12" fill="#a6e07c"/></g>')

# Easel: legs, board, ledge. The picture covers content 58..590 x 54..427.
px0, py0, px1, py1 = 58 + OX, 54 + OY, 590 + OX, 427 + OY
add(f'  <path d="M{px0 + 70},{py1} L{px0 + 20},600 M{px1 - 70},{py1} L{px1 - 20},600" stroke="{INK}" stroke-width="22" stroke-linecap="round"/>')
add(f'  <path d="M{px0 + 70},{py1} L{px0 + 20},600 M{px1 - 70},{py1} L{px1 - 20},600" stroke="#d89a5c" stroke-width="13" stroke-linecap="round"/>')
add(f'  <path d="M{(px0 + px1) / 2},{py0 - 30} L{(px0 + px1) / 2},{py0}" stroke="{INK}" stroke-width="20" stroke-linecap="round"/>')
add(f'  <path d="M{(px0 + px1) / 2},{py0 - 30} L{(px0 + px1) / 2},{py0}" stroke="#d89a5c" stroke-width="11" stroke-linecap="round"/>')
add(f'  <rect x="{px0 - 8}" y="{py0 - 9}" width="{px1 - px0 + 16}" height="{py1 - py0 + 18}" rx="9" fill="url(#wood)" stroke="{INK}" stroke-width="5"/>')
add(f'  <rect x="{px0 - 3}" y="{py0 - 3}" width="{px1 - px0 + 6}" height="{py1 - py0 + 6}" rx="4" fill="#ffffff" stroke="{INK}" stroke-width="3"/>')
add(f'  <rect x="{px0 + 4}" y="{py1 + 10}" width="{px1 - px0 + 24}" height="16" rx="8" fill="#c98748" stroke="{INK}" stroke-width="4"/>')
for i, c in enumerate(["#ff5a4e", "#ffd42d", "#2a68cf", "#81da11"]):
    x = px0 + 30 + i * 30
    add(f'  <rect x="{x}" y="{py1 + 2}" width="24" height="10" rx="4" fill="{c}" stroke="{INK}" stroke-width="3" transform="rotate({-6 + i * 4} {x + 12} {py1 + 7})"/>')

# Grass tufts and flowers on the meadow, away from the easel legs.
flowers = ["#ff8fb1", "#ffd42d", "#ffffff", "#b59cff", "#ff9f5a"]
spots = []
while len(spots) < 26:
    x, y = rnd.uniform(0, 854), rnd.uniform(520, 598)
    if 80 < x < 660 and y < 560: continue
    spots.append((x, y))
for x, y in spots:
    add(f'  <path d="M{x - 8:.0f},{y:.0f} Q{x - 6:.0f},{y - 14:.0f} {x - 2:.0f},{y - 18:.0f} M{x:.0f},{y:.0f} Q{x + 1:.0f},{y - 16:.0f} {x + 6:.0f},{y - 20:.0f}" stroke="#5fa83d" stroke-width="3" fill="none" stroke-linecap="round"/>')
    if rnd.random() < 0.6:
        c = rnd.choice(flowers)
        add(f'  <g transform="translate({x + 2:.0f},{y - 22:.0f})"><circle r="6" cx="-5" fill="{c}"/><circle r="6" cx="5" fill="{c}"/>'
            f'<circle r="6" cy="-5" fill="{c}"/><circle r="6" cy="5" fill="{c}"/><circle r="4" fill="#ffb020"/></g>')

# Wooden paint box behind the pots (content x 632.. , bleeding off the right edge).
bx0, by0, bx1, by1 = 630 + OX, 6 + OY, 880, 470 + OY
add(f'  <rect x="{bx0 + 6}" y="{by0 + 8}" width="{bx1 - bx0}" height="{by1 - by0}" rx="30" fill="{INK}" opacity="0.18"/>')
add(f'  <rect x="{bx0}" y="{by0}" width="{bx1 - bx0}" height="{by1 - by0}" rx="30" fill="#e0a666" stroke="{INK}" stroke-width="5"/>')
add(f'  <rect x="{bx0 + 10}" y="{by0 + 10}" width="{bx1 - bx0 - 20}" height="{by1 - by0 - 20}" rx="22" fill="url(#box)" stroke="{INK}" stroke-width="3"/>')
for cx, cy in POTS:
    add(f'  <ellipse cx="{cx + OX}" cy="{cy + OY + 4}" rx="33" ry="31" fill="url(#well)" stroke="#d8b584" stroke-width="2.5"/>')

# Flask corner: a little mound of grass for it to stand on.
add(f'  <ellipse cx="{32 + OX}" cy="{452 + OY}" rx="44" ry="12" fill="#7fbf5a"/>')
add('</svg>')

with open("bg.svg", "w") as f:
    f.write("\n".join(out) + "\n")
