#!/usr/bin/env python3
"""Writes bg.svg, the symmetry pack's background (authoring helper; the SVG is the source).
854 x 602; content (0,0) lies at (27,61). The picture lies on a clipboard on a desk, the paint
pots in a paint box on the right; wallpaper and crayons come in mirrored pairs."""
import random

INK = "#2b2233"
OX, OY = 27, 61
rnd = random.Random(11)
# Pot centres in content units (unselected form), for the paint box wells.
POTS = [(688, 55.5), (685, 137.5), (685, 220.5), (684, 305), (683.5, 387),
        (755, 98.5), (753.5, 180), (751.5, 261.5), (756, 342.5), (751.5, 419.5)]
o = []
a = o.append
a('<svg xmlns="http://www.w3.org/2000/svg" width="854" height="602" viewBox="0 0 854 602">')
a('''<defs>
<linearGradient id="wall" x1="0" x2="0" y1="0" y2="1"><stop offset="0" stop-color="#ffe9c7"/><stop offset="1" stop-color="#fff6e6"/></linearGradient>
<linearGradient id="desk" x1="0" x2="0" y1="0" y2="1"><stop offset="0" stop-color="#f0b878"/><stop offset="1" stop-color="#d9965a"/></linearGradient>
<linearGradient id="box" x1="0" x2="1" y1="0" y2="0"><stop offset="0" stop-color="#e8f7ff"/><stop offset="1" stop-color="#cfeaf8"/></linearGradient>
</defs>''')
a('<rect width="854" height="602" fill="url(#wall)"/>')


def heart(x, y, s, c):
    return ('<path transform="translate(%d %d) scale(%.2f)" fill="%s" opacity="0.5" '
            'd="M0,6 C-10,-4 -20,6 0,20 C20,6 10,-4 0,6 Z"/>' % (x, y, s, c))


for y in range(20, 560, 70):
    for x in range(20, 860, 90):
        xx = x + (45 if (y // 70) % 2 else 0)
        a(heart(xx, y, 0.9, rnd.choice(["#ffb3c7", "#ffd27a", "#a9dcff", "#c9b6ff"])))
a('<path d="M0,500 L854,500 L854,602 L0,602 Z" fill="url(#desk)" stroke="%s" stroke-width="4"/>'
  % INK)
a('<path d="M0,522 L854,522" stroke="#c98646" stroke-width="3"/>')
bx0, by0, bx1, by1 = OX + 62, OY + 18, OX + 614, OY + 458
a('<rect x="%d" y="%d" width="%d" height="%d" rx="26" fill="#7fc7ff" stroke="%s" '
  'stroke-width="5"/>' % (bx0 - 14, by0 - 14, bx1 - bx0 + 28, by1 - by0 + 28, INK))
a('<rect x="%d" y="%d" width="%d" height="%d" rx="16" fill="#ffffff" stroke="%s" '
  'stroke-width="3"/>' % (bx0, by0, bx1 - bx0, by1 - by0, INK))
cx = (bx0 + bx1) // 2
a('<rect x="%d" y="%d" width="96" height="30" rx="10" fill="#ffd42d" stroke="%s" '
  'stroke-width="4"/>' % (cx - 48, by0 - 28, INK))
a('<circle cx="%d" cy="%d" r="6" fill="%s"/>' % (cx, by0 - 13, INK))
for i, (x, c) in enumerate([(132, "#ff5000"), (268, "#2a68cf"), (492, "#81da11"),
                            (628, "#9239e5")]):
    a('<g transform="translate(%d 556) rotate(%d)"><rect x="-34" y="-9" width="62" height="18" '
      'rx="4" fill="%s" stroke="%s" stroke-width="3"/><path d="M28,-9 L46,0 L28,9 Z" '
      'fill="#f1ebdd" stroke="%s" stroke-width="3" stroke-linejoin="round"/></g>'
      % (x, 180 if i % 2 else 0, c, INK, INK))
px0, py0 = OX + 636, OY + 6
a('<rect x="%d" y="%d" width="%d" height="%d" rx="22" fill="url(#box)" stroke="%s" '
  'stroke-width="5"/>' % (px0, py0, 854 - px0 + 30, 470, INK))
for (x, y) in POTS:
    a('<ellipse cx="%.1f" cy="%.1f" rx="33" ry="31" fill="#bfe2f5" stroke="#9ccbe4" '
      'stroke-width="3"/>' % (x + OX, y + OY))
a('<ellipse cx="%d" cy="%d" rx="34" ry="10" fill="#000" opacity="0.12"/>' % (OX + 26, OY + 468))
a('</svg>')
open('bg.svg', 'w').write("\n".join(o) + "\n")
