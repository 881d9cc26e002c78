#!/usr/bin/env python3
"""Writes the paint-pot drawings kras<N>.svg and v-kras<N>.svg (authoring helper; the SVGs
are the committed sources). Each pot is an open jar brimming with its paint, a drip running
over the glass rim. The selected form is the same pot, a little larger, lifted, glowing."""

INK = "#2b2233"
PALETTE = ["#ff0000", "#ff5000", "#ffd42d", "#81da11", "#59f3f1",
           "#2a68cf", "#9239e5", "#f1ebdd", "#964100", "#171427"]
PLAIN = [(68, 67), (72, 65), (66, 71), (70, 70), (71, 66), (68, 67), (69, 68), (69, 69), (66, 65), (67, 67)]
SELECTED = [(81, 79), (84, 77), (77, 83), (82, 81), (83, 78), (79, 78), (80, 79), (80, 81), (77, 77), (79, 79)]
# Drips sit at different places so the row of pots does not look stamped.
DRIP_X = [0.64, 0.36, 0.58, 0.70, 0.42, 0.62, 0.33, 0.66, 0.40, 0.60]


def mix(hex_colour, other, t):
    a = [int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def pot(n, w, h, ident):
    c = PALETTE[n - 1]
    dark = mix(c, "#000000", 0.28)
    light = mix(c, "#ffffff", 0.55)
    rim_fill = "#f4f1fa" if n != 8 else "#ffffff"
    m = 2.5
    xl, xr = m + 0.07 * w, w - m - 0.07 * w
    yt, yb = 0.38 * h, h - m
    r = 0.24 * (xr - xl)
    body = (f"M{xl:.1f},{yt:.1f} L{xl:.1f},{yb - r:.1f} Q{xl:.1f},{yb:.1f} {xl + r:.1f},{yb:.1f} "
            f"L{xr - r:.1f},{yb:.1f} Q{xr:.1f},{yb:.1f} {xr:.1f},{yb - r:.1f} L{xr:.1f},{yt:.1f} Z")
    rim_y, rim_h = 0.25 * h, 0.15 * h
    dome_cx, dome_cy, dome_rx, dome_ry = w / 2, rim_y + 0.01 * h, 0.38 * w, 0.19 * h
    dx = DRIP_X[n - 1] * w
    dw = 0.09 * w
    drip_end = rim_y + rim_h + 0.24 * h
    drip = (f"M{dx - dw:.1f},{rim_y:.1f} L{dx - dw:.1f},{drip_end - dw:.1f} "
            f"A{dw:.1f},{dw:.1f} 0 0 0 {dx + dw:.1f},{drip_end - dw:.1f} L{dx + dw:.1f},{rim_y:.1f} Z")
    return f"""
  <clipPath id="{ident}body"><path d="{body}"/></clipPath>
  <path d="{body}" fill="{c}"/>
  <g clip-path="url(#{ident}body)">
    <path d="M{xr - 0.26 * w:.1f},{yt:.1f} Q{xr - 0.12 * w:.1f},{(yt + yb) / 2:.1f} {xr - 0.30 * w:.1f},{yb + 2:.1f} L{w:.1f},{h:.1f} L{w:.1f},0 Z" fill="{dark}" opacity="0.45"/>
    <rect x="{xl + 0.09 * w:.1f}" y="{yt + 0.12 * h:.1f}" width="{0.09 * w:.1f}" height="{(yb - yt) * 0.5:.1f}" rx="{0.045 * w:.1f}" fill="#ffffff" opacity="0.6"/>
    <circle cx="{xl + 0.135 * w:.1f}" cy="{yt + 0.12 * h + (yb - yt) * 0.5 + 0.09 * h:.1f}" r="{0.045 * w:.1f}" fill="#ffffff" opacity="0.6"/>
  </g>
  <path d="{body}" fill="none" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>
  <ellipse cx="{dome_cx:.1f}" cy="{dome_cy:.1f}" rx="{dome_rx:.1f}" ry="{dome_ry:.1f}" fill="{c}" stroke="{INK}" stroke-width="3"/>
  <ellipse cx="{dome_cx - 0.12 * w:.1f}" cy="{dome_cy - 0.055 * h:.1f}" rx="{0.13 * w:.1f}" ry="{0.045 * h:.1f}" fill="#ffffff" opacity="0.7"/>
  <rect x="{m:.1f}" y="{rim_y:.1f}" width="{w - 2 * m:.1f}" height="{rim_h:.1f}" rx="{rim_h / 2:.1f}" fill="{rim_fill}" stroke="{INK}" stroke-width="3"/>
  <rect x="{m + 0.1 * w:.1f}" y="{rim_y + rim_h * 0.28:.1f}" width="{0.22 * w:.1f}" height="{rim_h * 0.28:.1f}" rx="{rim_h * 0.14:.1f}" fill="#ffffff"/>
  <path d="{drip}" fill="{c}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M{dx - dw - 1.2:.1f},{rim_y + 1.6:.1f} L{dx + dw + 1.2:.1f},{rim_y + 1.6:.1f}" stroke="{c}" stroke-width="3"/>
  <ellipse cx="{dx - dw * 0.35:.1f}" cy="{drip_end - dw * 1.2:.1f}" rx="{dw * 0.3:.1f}" ry="{dw * 0.55:.1f}" fill="{light}" opacity="0.9"/>
"""


def write(path, w, h, inner, defs=""):
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        if defs:
            f.write(f"  <defs>{defs}</defs>\n")
        f.write(inner)
        f.write("</svg>\n")


for n in range(1, 11):
    w, h = PLAIN[n - 1]
    write(f"kras{n}.svg", w, h, pot(n, w, h, "p"))
    W, H = SELECTED[n - 1]
    # Raised: lifted a little above the centre over a soft shadow, in a warm glow.
    s = 1.04
    tx, ty = (W - w * s) / 2, (H - h * s) / 2 - 2.5
    glow = ('<radialGradient id="glow" cx="50%" cy="50%" r="50%">'
            '<stop offset="0.5" stop-color="#fff6b0" stop-opacity="1"/>'
            '<stop offset="0.8" stop-color="#ffe45c" stop-opacity="0.8"/>'
            '<stop offset="1" stop-color="#ffd42d" stop-opacity="0"/></radialGradient>')
    inner = (f'  <ellipse cx="{W / 2}" cy="{H / 2}" rx="{W / 2}" ry="{H / 2}" fill="url(#glow)"/>\n'
             f'  <ellipse cx="{W / 2 + 1.5:.1f}" cy="{H - 7:.1f}" rx="{w * 0.40:.1f}" ry="4.5" fill="{INK}" opacity="0.28"/>\n'
             f'  <g transform="translate({tx:.2f},{ty:.2f}) scale({s})">{pot(n, w, h, "s")}  </g>\n')
    write(f"v-kras{n}.svg", W, H, inner, glow)
