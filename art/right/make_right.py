"""Writes the right pack's drawings: art/right/lNN/picture.svg (content coordinates, the viewBox
is the picture's rectangle), with what each end picture adds hidden in it, and the images
of the end animations art/right/anim/<name>.svg. Run it after changing a drawing:
    python3 art/right/make_right.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import INK, PAL, Layer, circle, document, el, ellipse, path, rect  # noqa: E402,F401

HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = {}


def level(name, box, end_box=None):
    def wrap(fn):
        LEVELS[name] = (box, end_box, fn)
        return fn
    return wrap


def write(rel, text):
    p = os.path.join(HERE, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as f:
        f.write(text)


def grass_tufts(L, xs, y, color="#5fae1e"):
    for x in xs:
        L.line(f"M{x},{y} q-4,-12 -10,-16 M{x},{y} q1,-14 2,-20 M{x},{y} q5,-10 12,-13", 3, color)


# ---------------------------------------------------------------- l01: the watermelon
@level("l01", (92, 48, 327, 354))
def l01():
    p = Layer("paint")
    p.fill(ellipse(255, 398, 150, 8), "#000000", fill_opacity=0.12)
    p.piece("c4-2", circle(255.5, 239.5, 162))
    clip = '<clipPath id="melon"><circle cx="255.5" cy="239.5" r="160"/></clipPath>'
    p.raw(clip)
    stripes = []
    for dx in (-132, -66, 0, 66, 132):
        x = 255.5 + dx
        stripes.append(f'<path d="M{x},70 C{x + dx * 0.5 - 14},130 {x + dx * 0.5 + 14},180 {x + dx * 0.55},240 '
                       f'C{x + dx * 0.5 - 14},300 {x + dx * 0.5 + 14},350 {x},410" fill="none" '
                       f'stroke="#4f9a12" stroke-width="18" stroke-linecap="round"/>')
    p.raw(f'<g clip-path="url(#melon)">{"".join(stripes)}</g>')
    p.fill(circle(255.5, 239.5, 162), "none", 5)
    p.shine("M140,170 C150,135 175,110 205,98", 12, 0.45)
    # The cut: a pale rind around the red flesh.
    p.fill(path("M208,119 L374,119 L374,228 C374,290 335,320 291,320 C247,320 208,290 208,228 Z"),
           "#eaffc8", 5)
    p.piece("c1-2", path("M218,124 L364,124 L364,228 C364,282 330,311 291,311 "
                         "C252,311 218,282 218,228 Z"), 0)
    p.line("M218,124 L364,124", 3, "#ffffff", stroke_opacity=0.0)
    p.piece("c9-4", ellipse(325, 208, 17, 14, 20), 4)
    p.piece("c9-2", ellipse(323.5, 255, 19, 13, -15), 4)
    for cx, cy in ((245, 160), (262, 212), (240, 262), (290, 285), (300, 150)):
        p.fill(ellipse(cx, cy, 6, 9), "#3b1f0b")
    p.shine("M230,150 C232,140 238,134 246,132", 5, 0.55)
    p.band("c9-5", "M228,134 C226,108 218,84 208,70 C200,60 194,66 198,72", 13, 4)
    p.fill(path("M214,92 C236,66 268,64 286,80 C266,98 240,104 214,92 Z"), "#5fae1e", 4)
    p.line("M220,90 C240,82 260,80 280,80", 3)

    a = Layer("o-arbuz")
    a.fill(ellipse(452, 410, 100, 7), "#000000", fill_opacity=0.12)
    a.piece("c4-1", path("M347,356 C392,378 508,378 553,356 C550,388 515,415 450,415 "
                         "C385,415 350,388 347,356 Z"), 5)
    a.fill(path("M352,352 C395,372 505,372 548,352 L546,364 C505,382 395,382 354,364 Z"),
           "#eaffc8")
    a.piece("c1-1", path("M450,203 C456,203 460,207 463,212 L545,352 C505,374 395,374 356,352 "
                         "L437,212 C440,207 444,203 450,203 Z"), 5)
    a.piece("c9-1", ellipse(414, 306.5, 15, 23.5, -12), 4)
    a.piece("c9-3", ellipse(470, 333.5, 16, 24.5, 14), 4)
    for cx, cy in ((450, 250), (430, 345), (505, 335), (462, 290), (395, 345)):
        a.fill(ellipse(cx, cy, 5, 8), "#3b1f0b")
    a.shine("M440,222 L405,285", 6, 0.5)
    return [p, a]


# ---------------------------------------------------------------- l02: the hot-air balloon
@level("l02", (91, 57, 497, 361))
def l02():
    p = Layer("paint")
    cx, top, bot, half = 340, 74, 296, 136
    # Envelope: a rounded top and a narrowing bottom, cut into seven gores.
    def gore_edge(t):
        # t in -1..1 across the envelope: the curve from the crown to the mouth.
        x0 = cx + t * half
        return (f"M{cx + t * 18},{top + 4} C{cx + t * half * 1.15},{top + 10} {x0 + t * 18},{top + 150} "
                f"{cx + t * 40},{bot}")
    edges = [-1, -0.72, -0.42, -0.14, 0.14, 0.42, 0.72, 1]
    cols = ["c4-1", "c1-1", "c4-2", "c3-1", "c4-3", "c1-2", "c4-4"]
    env = (f"M{cx},{top} C{cx + half * 1.45},{top} {cx + half * 1.2},{top + 170} {cx + 40},{bot} "
           f"L{cx - 40},{bot} C{cx - half * 1.2},{top + 170} {cx - half * 1.45},{top} {cx},{top} Z")
    p.raw(f'<clipPath id="env"><path d="{env}"/></clipPath>')

    def pt(t, s):
        # Point at parameter s (0 crown .. 1 mouth) on the edge at t.
        P0 = (cx + t * 4, top)
        P1 = (cx + t * half * 1.42, top + 2)
        P2 = (cx + t * half * 1.2, top + 170)
        P3 = (cx + t * 40, bot)
        u = 1 - s
        x = u ** 3 * P0[0] + 3 * u * u * s * P1[0] + 3 * u * s * s * P2[0] + s ** 3 * P3[0]
        y = u ** 3 * P0[1] + 3 * u * u * s * P1[1] + 3 * u * s * s * P2[1] + s ** 3 * P3[1]
        return x, y

    for i, pid in enumerate(cols):
        a, b = edges[i], edges[i + 1]
        left = [pt(a, s / 24) for s in range(25)]
        right = [pt(b, s / 24) for s in range(25)][::-1]
        d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in left + right) + " Z"
        p.raw(f'<g clip-path="url(#env)"><g fill="{PAL[int(pid[1:].split("-")[0])]}">'
              f'<path id="{pid}" d="{d}"/></g></g>')
        p.raw(f'<use href="#{pid}" fill="none" stroke="{INK}" stroke-width="3.5" clip-path="url(#env)"/>')
    p.raw(f'<path d="{env}" fill="none" stroke="{INK}" stroke-width="5"/>')
    p.shine(f"M{cx - 95},{top + 80} C{cx - 90},{top + 45} {cx - 60},{top + 22} {cx - 30},{top + 16}", 10, 0.5)
    p.piece("c8-1", path(f"M{cx},{top - 10} C{cx + 24},{top - 10} {cx + 34},{top + 4} {cx + 34},{top + 22} "
                         f"L{cx - 34},{top + 22} C{cx - 34},{top + 4} {cx - 24},{top - 10} {cx},{top - 10} Z"), 4)
    p.piece("c8-2", path(f"M{cx - 44},{bot - 6} L{cx + 44},{bot - 6} L{cx + 34},{bot + 26} "
                         f"L{cx - 34},{bot + 26} Z"), 4)
    for dx in (-30, -10, 10, 30):
        p.line(f"M{cx + dx},{bot + 26} L{cx + dx * 0.8},{bot + 62}", 3)
    p.piece("c8-3", path(f"M{cx - 36},{bot + 58} L{cx + 36},{bot + 58} L{cx + 30},{bot + 98} "
                         f"C{cx + 30},{bot + 100} {cx - 30},{bot + 100} {cx - 30},{bot + 98} Z"), 5)
    for yy in (bot + 70, bot + 84):
        p.line(f"M{cx - 33},{yy} L{cx + 33},{yy}", 2.5, "#b59f7a")
    for dx in (-20, 0, 20):
        p.line(f"M{cx + dx},{bot + 60} L{cx + dx * 0.9},{bot + 97}", 2.5, "#b59f7a")
    p.line(f"M{cx - 34},{bot + 64} C{cx - 50},{bot + 70} {cx - 56},{bot + 78} {cx - 58},{bot + 84}", 3)
    p.line(f"M{cx + 34},{bot + 64} C{cx + 50},{bot + 70} {cx + 56},{bot + 78} {cx + 58},{bot + 84}", 3)
    p.piece("c8-4", path(f"M{cx - 58},{bot + 82} C{cx - 42},{bot + 82} {cx - 40},{bot + 98} {cx - 42},{bot + 108} "
                         f"C{cx - 46},{bot + 116} {cx - 72},{bot + 116} {cx - 75},{bot + 108} "
                         f"C{cx - 78},{bot + 96} {cx - 72},{bot + 82} {cx - 58},{bot + 82} Z"), 4)
    p.piece("c8-5", path(f"M{cx + 58},{bot + 82} C{cx + 72},{bot + 82} {cx + 78},{bot + 96} {cx + 75},{bot + 108} "
                         f"C{cx + 72},{bot + 116} {cx + 46},{bot + 116} {cx + 42},{bot + 108} "
                         f"C{cx + 40},{bot + 98} {cx + 42},{bot + 82} {cx + 58},{bot + 82} Z"), 4)
    return [p]


# ---------------------------------------------------------------- l03: the apple
@level("l03", (88, 77, 513, 349))
def l03():
    p = Layer("paint")
    p.raw('<linearGradient id="sky3" x1="0" x2="0" y1="0" y2="1"><stop offset="0" stop-color="#8fd0ff"/>'
          '<stop offset="1" stop-color="#d4efff"/></linearGradient>')
    p.fill(rect(88, 77, 513, 200), "url(#sky3)")
    for cx, cy, s in ((190, 130, 1), (470, 200, 0.8)):
        p.raw(f'<g transform="translate({cx},{cy}) scale({s})" fill="#ffffff">'
              '<ellipse cx="0" cy="0" rx="40" ry="16"/><circle cx="-16" cy="-8" r="16"/>'
              '<circle cx="10" cy="-14" r="20"/></g>')
    p.piece("c2-1", circle(158, 138, 30), 5)
    for i in range(10):
        a = i * math.pi / 5
        p.line(f"M{158 + 40 * math.cos(a):.1f},{138 + 40 * math.sin(a):.1f} "
               f"L{158 + 52 * math.cos(a):.1f},{138 + 52 * math.sin(a):.1f}", 5, "#ff5000")
    p.line("M146,134 q5,-5 10,0 M162,134 q5,-5 10,0", 3)
    p.line("M148,146 q10,9 20,0", 3)
    p.piece("c4-1", path("M88,262 C160,226 260,224 345,250 L345,426 L88,426 Z"), 0)
    p.piece("c4-2", path("M345,250 C430,224 530,226 601,250 L601,426 L345,426 Z"), 0)
    p.line("M88,262 C160,226 260,224 345,250 C430,224 530,226 601,250", 5)
    grass_tufts(p, (120, 200, 300, 420, 520, 580), 410)
    p.piece("c4-3", path("M98,262 C92,230 110,206 136,210 C146,186 186,184 198,208 C222,204 240,222 236,248 "
                         "C200,236 140,240 98,262 Z"), 5)
    p.piece("c2-2", path("M178,330 C170,312 186,300 196,312 C200,296 220,296 222,312 C234,302 248,316 238,330 "
                         "C250,340 240,358 224,352 C222,368 200,370 196,354 C184,364 166,350 178,338 Z"), 4)
    p.fill(circle(208, 333, 9), "#ffd42d", 3)
    p.line("M208,354 C208,370 206,390 204,410", 4, "#3f8a10")
    for i, (fx, fy) in enumerate(((112, 352), (262, 372), (150, 300))):
        p.line(f"M{fx},{fy + 14} C{fx},{fy + 30} {fx - 2},{fy + 44} {fx - 4},{fy + 56}", 4, "#3f8a10")
        petals = []
        for k in range(8):
            a = k * math.pi / 4
            petals.append(f"{fx + 21 * math.cos(a):.1f},{fy + 21 * math.sin(a):.1f}")
            b = a + math.pi / 8
            petals.append(f"{fx + 10 * math.cos(b):.1f},{fy + 10 * math.sin(b):.1f}")
        p.piece(f"c6-{i + 1}", path("M" + " L".join(petals) + " Z"), 4)
        p.fill(circle(fx, fy, 6), "#ffffff", 3)
    a = Layer("o-yabl")
    a.fill(ellipse(440, 372, 120, 9), "#000000", fill_opacity=0.14)
    a.piece("c1-1", path("M440,118 C400,92 330,100 310,170 C294,230 320,330 382,360 C408,372 432,366 442,356 "
                         "C430,300 428,200 440,118 Z"), 5)
    a.piece("c1-2", path("M440,118 C480,92 552,100 572,170 C588,230 560,330 500,360 C474,372 452,366 442,356 "
                         "C430,300 428,200 440,118 Z"), 5)
    a.shine("M340,170 C344,145 360,128 382,124", 12, 0.6)
    a.fill(ellipse(352, 210, 6, 10), "#ffffff", fill_opacity=0.6)
    a.band("c9-1", "M440,124 C440,100 446,80 458,62", 12, 4)
    a.piece("c4-4", path("M462,92 C480,62 520,52 566,64 C548,98 508,112 462,92 Z"), 4)
    a.line("M470,90 C500,78 530,70 556,68", 3)
    a.piece("c4-5", path("M436,100 C420,80 392,70 352,76 C364,102 398,114 436,100 Z"), 4)
    a.line("M428,98 C410,90 388,84 364,80", 3)
    # A friendly face.
    a.fill(ellipse(410, 250, 9, 12), INK)
    a.fill(ellipse(478, 250, 9, 12), INK)
    a.fill(circle(413, 246, 3.5), "#ffffff")
    a.fill(circle(481, 246, 3.5), "#ffffff")
    a.line("M418,290 C432,306 458,306 472,290", 5)
    a.fill(ellipse(392, 282, 12, 7), "#ff8a8a", fill_opacity=0.8)
    a.fill(ellipse(498, 282, 12, 7), "#ff8a8a", fill_opacity=0.8)
    return [p, a]


# ---------------------------------------------------------------- l04: the snail on a toadstool
@level("l04", (83, 42, 468, 397))
def l04():
    p = Layer("paint")
    p.raw('<linearGradient id="sky4" x1="0" x2="0" y1="0" y2="1"><stop offset="0" stop-color="#aee0ff"/>'
          '<stop offset="1" stop-color="#e8f7ff"/></linearGradient>')
    p.fill(rect(83, 42, 468, 397, 18), "url(#sky4)")
    p.raw('<g transform="translate(150,86)" fill="#ffffff"><ellipse cx="0" cy="0" rx="46" ry="17"/>'
          '<circle cx="-18" cy="-8" r="17"/><circle cx="12" cy="-15" r="22"/></g>')
    p.piece("c4-1", path("M96,372 C150,342 230,336 300,346 C380,332 470,336 538,366 L538,410 L96,410 Z"), 5)
    grass_tufts(p, (120, 180, 250, 420, 480, 520), 378)
    p.piece("c9-1", path("M100,392 C180,378 260,380 318,388 C400,378 480,380 534,392 "
                         "C536,424 530,436 520,436 L114,436 C104,436 98,424 100,404 Z"), 5)
    for x, y in ((160, 420), (250, 424), (380, 418), (470, 424)):
        p.fill(ellipse(x, y, 8, 4), "#6e3000")
    p.piece("c8-7", path("M262,288 C258,330 250,370 240,392 C290,404 350,404 392,392 "
                         "C380,370 372,330 370,288 Z"), 5)
    p.line("M282,300 C280,330 276,360 268,386", 4, "#d8cdb4")
    p.piece("c1-1", path("M112,292 C100,210 190,118 318,118 C446,118 536,210 524,292 "
                         "C470,308 380,312 318,312 C256,312 166,308 112,292 Z"), 5)
    p.shine("M160,230 C170,190 200,160 240,146", 14, 0.45)
    spots = [(200, 200, 30, 24), (300, 160, 34, 22), (395, 195, 28, 22), (160, 268, 22, 17),
             (265, 252, 30, 20), (370, 262, 24, 18)]
    for i, (x, y, rx, ry) in enumerate(spots):
        p.piece(f"c8-{i + 1}", ellipse(x, y, rx, ry), 4)
    p.fill(path("M120,296 C200,318 440,318 516,296"), "none")
    p.line("M130,298 C220,320 420,320 508,298", 3)
    # A ladybird and a flower on the grass: scenery.
    p.fill(circle(140, 362, 10), "#ffc02d", 3)
    p.line("M140,372 L140,392", 3, "#3f8a10")
    b = Layer("o-ulit")
    b.piece("c8-8", path("M436,214 C428,190 430,150 450,140 C468,132 480,148 484,170 "
                         "C500,190 540,196 572,204 C576,210 572,216 566,216 L444,218 C440,218 437,216 436,214 Z"), 5)
    b.line("M446,146 C442,128 438,110 440,96", 4)
    b.line("M462,144 C462,126 466,110 472,100", 4)
    b.fill(circle(440, 94, 8), INK)
    b.fill(circle(472, 98, 8), INK)
    b.fill(circle(442, 91, 3), "#ffffff")
    b.fill(circle(474, 95, 3), "#ffffff")
    b.line("M446,176 C452,184 462,184 468,176", 3.5)
    b.fill(ellipse(442, 166, 7, 5), "#ff9a9a", fill_opacity=0.8)
    r = Layer("o-rakovina")
    r.piece("c2-1", circle(545, 128, 62), 5)
    r.piece("c2-2", circle(548, 130, 38), 4)
    r.piece("c2-3", circle(550, 131, 17), 4)
    r.line("M550,131 m-10,0 a10,10 0 1,1 10,10", 3)
    r.shine("M500,110 C504,92 518,80 536,76", 8, 0.5)
    return [p, b, r]


def star_path(cx, cy, r, inner=0.45, points=5, rot=-90):
    pts = []
    for k in range(points * 2):
        a = math.radians(rot + k * 180 / points)
        rr = r if k % 2 == 0 else r * inner
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def round_star(L, pid, cx, cy, r, ink=4):
    L.piece(pid, path(star_path(cx, cy, r), stroke_linejoin="round"), ink)


def face(L, cx, cy, s=1.0, cheeks="#ff9a9a"):
    L.fill(ellipse(cx - 14 * s, cy - 4 * s, 4.5 * s, 6 * s), INK)
    L.fill(ellipse(cx + 14 * s, cy - 4 * s, 4.5 * s, 6 * s), INK)
    L.fill(circle(cx - 12.5 * s, cy - 6 * s, 1.8 * s), "#ffffff")
    L.fill(circle(cx + 15.5 * s, cy - 6 * s, 1.8 * s), "#ffffff")
    L.line(f"M{cx - 9 * s},{cy + 8 * s} C{cx - 4 * s},{cy + 14 * s} {cx + 4 * s},{cy + 14 * s} {cx + 9 * s},{cy + 8 * s}",
           3 * s)
    if cheeks:
        L.fill(ellipse(cx - 24 * s, cy + 6 * s, 6 * s, 4 * s), cheeks, fill_opacity=0.7)
        L.fill(ellipse(cx + 24 * s, cy + 6 * s, 6 * s, 4 * s), cheeks, fill_opacity=0.7)


# ---------------------------------------------------------------- l05: space
@level("l05", (50, 56, 537, 372))
def l05():
    p = Layer("paint")
    sky = ["M50,56 L236,56 C226,110 246,180 232,246 L50,246 Z",
           "M236,56 L414,56 C402,120 424,190 410,240 C350,252 290,250 232,246 C246,180 226,110 236,56 Z",
           "M414,56 L587,56 L587,250 C530,250 470,238 410,240 C424,190 402,120 414,56 Z",
           "M50,246 L232,246 C290,250 318,248 322,250 C312,310 330,380 318,428 L50,428 Z",
           "M322,250 C350,250 370,240 410,240 C470,238 530,250 587,250 L587,428 L318,428 "
           "C330,380 312,310 322,250 Z"]
    p.raw('<clipPath id="sky5"><rect x="50" y="56" width="537" height="372" rx="16"/></clipPath>')
    p.fill(rect(50, 56, 537, 372, 16), PAL[10])
    for i, d in enumerate(sky):
        p.raw(f'<g clip-path="url(#sky5)"><g fill="{PAL[10]}"><path id="c10-{i + 1}" d="{d}"/></g></g>')
    import random
    rnd = random.Random(5)
    for _ in range(60):
        x, y = rnd.uniform(58, 580), rnd.uniform(62, 422)
        p.fill(circle(round(x, 1), round(y, 1), round(rnd.uniform(1.2, 2.6), 1)), "#ffffff",
               fill_opacity=round(rnd.uniform(0.5, 1), 2))
    for x, y in ((380, 60 + 40), (60 + 520, 100), (300, 400), (560, 300), (80, 170)):
        p.fill(path(star_path(x, y, 8, 0.35, 4, 0)), "#fff6c0")
    p.piece("c6-3", circle(540, 392, 24), 4)
    p.line("M524,384 C530,378 540,376 548,378", 4, "#ffffff", stroke_opacity=0.6)
    p.piece("c6-4", circle(335, 86, 17), 4)
    p.piece("c7-2", circle(84, 236, 17), 4)
    p.fill(circle(78, 232, 4), "#b77cf0")
    # The comet.
    k = Layer("o-km1")
    k.piece("c6-2", path("M108,52 C150,80 210,150 236,180 C244,196 236,214 220,220 "
                         "C200,226 186,214 184,204 C160,160 130,110 108,52 Z"), 5)
    k.line("M140,100 C170,140 190,170 204,190", 5, "#ffffff", stroke_opacity=0.5)
    k.piece("c3-4", circle(216, 198, 29), 5)
    face(k, 216, 198, 0.75)
    # The sun and its crown of rays.
    c = Layer("o-suncrown")
    cx, cy = 314.5, 233.5
    for side, pid in ((-1, "c2-1"), (1, "c2-2")):
        pts = []
        n = 6
        for j in range(n + 1):
            a = math.radians(-90 + side * (j * 180 / n))
            pts.append((cx + 72 * math.cos(a), cy + 72 * math.sin(a)))
        d = f"M{cx:.1f},{cy - 70:.1f}"
        for j in range(n):
            a0 = math.radians(-90 + side * (j * 180 / n))
            a1 = math.radians(-90 + side * ((j + 1) * 180 / n))
            am = (a0 + a1) / 2
            d += (f" L{cx + 76 * math.cos(a0 + side * 0.08):.1f},{cy + 76 * math.sin(a0 + side * 0.08):.1f}"
                  f" L{cx + 108 * math.cos(am):.1f},{cy + 108 * math.sin(am):.1f}"
                  f" L{cx + 76 * math.cos(a1 - side * 0.08):.1f},{cy + 76 * math.sin(a1 - side * 0.08):.1f}")
        d += f" L{cx:.1f},{cy + 70:.1f} L{cx:.1f},{cy + 58:.1f}"
        for j in range(n, -1, -1):
            a = math.radians(-90 + side * (j * 180 / n))
            d += f" L{cx + 58 * math.cos(a):.1f},{cy + 58 * math.sin(a):.1f}"
        d += " Z"
        c.piece(pid, path(d, stroke_linejoin="round"), 4)
    c.piece("c3-1", circle(cx, cy, 64), 5)
    c.shine(f"M{cx - 44},{cy - 20} C{cx - 40},{cy - 40} {cx - 26},{cy - 52} {cx - 8},{cy - 56}", 9, 0.6)
    face(c, cx, cy + 6, 1.4)
    m = Layer("o-mars")
    m.piece("c1-1", circle(448, 334.5, 43), 5)
    for x, y, r in ((432, 318, 9), (462, 346, 12), (440, 356, 6), (466, 314, 5)):
        m.fill(circle(x, y, r), "#c80000", 2.5)
    sa = Layer("o-saturn")
    sx, sy = 482.5, 138
    sa.band("c5-1", f"M{sx - 80},{sy + 14} C{sx - 70},{sy - 22} {sx + 70},{sy - 40} {sx + 80},{sy - 14}", 12, 4)
    sa.piece("c7-1", circle(sx, sy, 42), 5)
    sa.line(f"M{sx - 36},{sy - 12} C{sx - 10},{sy - 20} {sx + 14},{sy - 22} {sx + 38},{sy - 16}", 5, "#b77cf0")
    sa.line(f"M{sx - 40},{sy + 12} C{sx - 10},{sy + 6} {sx + 20},{sy + 4} {sx + 40},{sy + 8}", 5, "#b77cf0")
    sa.band("c5-2", f"M{sx - 80},{sy + 14} C{sx - 70},{sy + 44} {sx + 70},{sy + 26} {sx + 80},{sy - 14}", 12, 4)
    s1 = Layer("o-star1")
    round_star(s1, "c3-2", 261, 402, 26)
    s2 = Layer("o-star2")
    round_star(s2, "c3-3", 522, 244.5, 31)
    e = Layer("o-zaml")
    e.piece("c6-1", circle(146.5, 326.5, 52), 5)
    e.piece("c4-1", path("M112,300 C124,286 146,288 150,302 C158,316 176,312 184,326 C190,342 176,358 160,356 "
                         "C150,354 146,342 136,342 C120,342 106,330 104,318 C102,310 106,304 112,300 Z"), 4)
    e.shine("M108,306 C112,294 120,286 130,282", 6, 0.5)
    return [p, k, c, m, sa, s1, s2, e]


def duckling(L, pid, x, y, s=1.0, flip=False):
    f = -1 if flip else 1
    d = (f"M{x - 26 * s * f},{y + 4 * s} C{x - 30 * s * f},{y - 10 * s} {x - 14 * s * f},{y - 12 * s} {x - 4 * s * f},{y - 8 * s} "
         f"C{x - 6 * s * f},{y - 30 * s} {x + 22 * s * f},{y - 34 * s} {x + 22 * s * f},{y - 14 * s} "
         f"C{x + 22 * s * f},{y - 4 * s} {x + 16 * s * f},{y} {x + 16 * s * f},{y + 4 * s} "
         f"C{x + 12 * s * f},{y + 16 * s} {x - 20 * s * f},{y + 16 * s} {x - 26 * s * f},{y + 4 * s} Z")
    L.piece(pid, path(d), 4)
    L.fill(path(f"M{x + 21 * s * f},{y - 18 * s} l{11 * s * f},{3 * s} l{-11 * s * f},{5 * s} Z"), "#ff8c1a", 2.5)
    L.fill(circle(x + 10 * s * f, y - 20 * s, 3 * s), INK)
    L.line(f"M{x - 12 * s * f},{y - 2 * s} C{x - 6 * s * f},{y + 4 * s} {x + 2 * s * f},{y + 4 * s} {x + 6 * s * f},{y - 2 * s}", 3 * s)


# ---------------------------------------------------------------- l06: ducks on the pond
@level("l06", (67, 65, 539, 359))
def l06():
    p = Layer("paint")
    p.raw('<clipPath id="pic6"><rect x="67" y="65" width="539" height="359" rx="16"/></clipPath>')
    p.raw('<linearGradient id="sky6" x1="0" x2="0" y1="0" y2="1"><stop offset="0" stop-color="#8fd0ff"/>'
          '<stop offset="1" stop-color="#d8f1ff"/></linearGradient>')
    p.fill(rect(67, 65, 539, 200, 16), "url(#sky6)")
    p.piece("c3-5", circle(548, 118, 32), 5)
    for k in range(12):
        a = k * math.pi / 6
        p.line(f"M{548 + 40 * math.cos(a):.1f},{118 + 40 * math.sin(a):.1f} L{548 + 50 * math.cos(a):.1f},"
               f"{118 + 50 * math.sin(a):.1f}", 5, PAL[3])
    p.piece("c8-1", path("M206,140 C196,140 188,130 194,120 C192,104 210,96 222,104 C228,88 256,86 264,102 "
                         "C278,96 296,106 292,120 C302,124 300,140 288,140 Z"), 4)
    # Banks and the pond.
    p.fill(rect(67, 230, 539, 194), "#81da11")
    p.raw(f'<g clip-path="url(#pic6)"><g fill="{PAL[4]}"><path id="c4-1" d="M67,232 C120,228 180,228 236,230 '
          f'C226,300 250,360 236,424 L67,424 Z"/></g></g>')
    p.raw(f'<g clip-path="url(#pic6)"><g fill="{PAL[4]}"><path id="c4-2" d="M470,424 C480,390 500,360 540,340 '
          f'C570,330 590,330 606,332 L606,424 Z"/></g></g>')
    p.line("M67,232 C140,224 250,226 340,236 C430,224 530,222 606,230", 5)
    p.fill(ellipse(404, 332, 186, 72), PAL[6])
    p.raw(f'<clipPath id="pond6"><ellipse cx="404" cy="332" rx="186" ry="72"/></clipPath>')
    for i, d in enumerate(("M210,250 L290,250 C280,300 300,360 286,420 L210,420 Z",
                           "M290,250 L370,250 C360,300 380,360 366,420 L286,420 C300,360 280,300 290,250 Z",
                           "M370,250 L450,250 C440,300 460,360 446,420 L366,420 C380,360 360,300 370,250 Z",
                           "M450,250 L525,250 C515,300 535,360 521,420 L446,420 C460,360 440,300 450,250 Z",
                           "M525,250 L600,250 L600,420 L521,420 C535,360 515,300 525,250 Z")):
        p.raw(f'<g clip-path="url(#pond6)"><g fill="{PAL[6]}"><path id="c6-{i + 1}" d="{d}"/></g></g>')
    p.fill(ellipse(404, 332, 186, 72), "none", 5)
    for x, y, w in ((300, 300, 40), (440, 372, 50), (520, 310, 30), (360, 386, 34)):
        p.line(f"M{x},{y} q{w / 2},-6 {w},0", 4, "#ffffff", stroke_opacity=0.6)
    # A tree and a log.
    p.piece("c9-1", path("M122,320 C128,280 126,220 130,180 L156,180 C158,220 158,280 166,320 "
                         "C154,326 134,326 122,320 Z"), 5)
    p.piece("c4-3", path("M143,84 C190,84 214,118 210,150 C208,178 184,196 143,196 Z"), 0)
    p.piece("c4-4", path("M143,84 C96,84 72,118 76,150 C78,178 102,196 143,196 Z"), 0)
    p.fill(path("M143,84 C190,84 214,118 210,150 C208,178 184,196 143,196 C102,196 78,178 76,150 "
                "C72,118 96,84 143,84 Z"), "none", 5)
    for x, y in ((118, 120), (168, 130), (140, 160), (104, 166), (186, 168)):
        p.fill(circle(x, y, 7), "#ff4d6d", 2.5)
    p.piece("c9-2", path("M520,262 L586,256 C596,256 600,266 600,276 C600,286 596,294 586,294 L522,298 "
                         "C512,298 508,288 508,280 C508,270 512,262 520,262 Z"), 5)
    p.fill(ellipse(588, 275, 8, 14), "#c7772e", 3)
    # Reeds.
    p.piece("c4-5", path("M220,300 C214,270 214,240 222,214 C228,246 230,270 232,296 C238,262 246,240 258,226 "
                         "C252,256 248,280 246,306 Z"), 4)
    p.piece("c4-6", path("M560,392 C556,362 558,336 566,314 C572,340 572,364 574,388 C582,356 592,340 600,332 "
                         "C596,360 592,380 590,398 Z"), 4)
    p.fill(rect(226, 196, 10, 34, 5), "#8a4a12", 2.5)
    p.fill(rect(564, 296, 9, 30, 4.5), "#8a4a12", 2.5)
    # The duck and her two ducklings.
    p.piece("c3-1", path("M290,334 C278,316 290,296 314,300 C340,304 370,304 394,296 C410,292 420,304 414,320 "
                         "C406,346 372,358 334,356 C312,354 296,346 290,334 Z"), 5)
    p.line("M320,318 C336,332 360,332 378,318", 4)
    p.piece("c3-2", circle(398, 268, 28), 5)
    p.fill(path("M422,266 C436,262 446,266 448,272 C440,280 430,280 422,276 Z"), "#ff8c1a", 3)
    p.fill(circle(404, 260, 4.5), INK)
    p.fill(circle(405.5, 258.5, 1.6), "#ffffff")
    duckling(p, "c3-3", 470, 350, 1.15)
    duckling(p, "c3-4", 530, 372, 1.0)
    return [p]


def wheel(L, tyre, hub, cx, cy):
    L.piece(tyre, circle(cx, cy, 38), 5)
    L.piece(hub, circle(cx, cy, 15.5), 4)
    L.fill(circle(cx, cy, 5), INK)


def tipper_box(L, pieces=True):
    """The dump truck's body: the box and its visor over the cab."""
    def part(pid, shape, color):
        if pieces:
            L.piece(pid, shape, 5)
        else:
            L.fill(shape, color, 5)
    part("c2-2", path("M214,60 C214,54 218,52 224,52 L262,56 C268,57 270,60 270,66 L270,224 L214,224 Z"), PAL[2])
    part("c2-1", path("M262,112 L572,112 C575,112 576,114 576,118 L576,222 C576,225 574,226 570,226 "
                      "L262,226 Z"), PAL[2])
    for x in (330, 400, 470, 540):
        L.line(f"M{x},120 L{x},218", 4, "#c93d00")
    L.line("M266,124 L570,124", 5, "#ff8a4d")
    L.shine("M222,70 L222,210", 5, 0.45)


# ---------------------------------------------------------------- l07: the dump truck
@level("l07", (65, 81, 537, 338), (65, 51, 537, 368))
def l07():
    p = Layer("paint")
    p.raw('<linearGradient id="sky7" x1="0" x2="0" y1="0" y2="1"><stop offset="0" stop-color="#90d2ff"/>'
          '<stop offset="1" stop-color="#e2f5ff"/></linearGradient>')
    p.raw('<clipPath id="pic7"><rect x="65" y="81" width="537" height="338" rx="16"/></clipPath>')
    p.fill(rect(65, 81, 537, 338, 16), "url(#sky7)")
    p.fill(circle(560, 122, 24), "#ffe066", 4)
    p.piece("c8-2", path("M100,150 C90,150 84,140 90,130 C88,114 106,106 118,114 C124,98 152,96 160,112 "
                         "C174,106 192,116 188,130 C198,134 196,150 184,150 Z"), 4)
    p.raw(f'<g clip-path="url(#pic7)"><g fill="{PAL[9]}"><path id="c9-3" d="M60,352 C90,290 150,256 220,262 '
          f'C270,266 300,300 318,352 Z"/></g></g>')
    p.raw(f'<use href="#c9-3" fill="none" stroke="{INK}" stroke-width="5" clip-path="url(#pic7)"/>')
    p.raw(f'<g clip-path="url(#pic7)"><g fill="{PAL[9]}"><path id="c9-4" d="M300,352 C340,300 420,270 500,276 '
          f'C560,280 600,310 610,352 Z"/></g></g>')
    p.raw(f'<use href="#c9-4" fill="none" stroke="{INK}" stroke-width="5" clip-path="url(#pic7)"/>')
    for x, y in ((170, 300), (230, 320), (430, 320), (520, 306)):
        p.fill(ellipse(x, y, 12, 6), "#b5651d")
    p.fill(rect(65, 350, 537, 69), "#8a8a8a")
    p.raw(f'<g clip-path="url(#pic7)"><g fill="{PAL[9]}"><path id="c9-1" d="M60,350 L334,350 L330,430 L60,430 Z"/></g></g>')
    p.raw(f'<g clip-path="url(#pic7)"><g fill="{PAL[9]}"><path id="c9-2" d="M334,350 L610,350 L610,430 L330,430 Z"/></g></g>')
    p.line("M65,350 L602,350", 5)
    for x in (100, 220, 360, 480):
        p.line(f"M{x},392 l46,0", 6, "#ffd42d")
    p.fill(rect(65, 81, 537, 338, 16), "none", 5)
    # Chassis, wheels and the ram that tips the body.
    p.piece("c10-4", rect(122, 294, 448, 32, 8), 5)
    p.piece("c6-1", rect(282, 206, 34, 92, 8), 5)
    p.fill(rect(292, 186, 14, 30, 4), "#b8c4d6", 3)
    p.piece("c10-6", rect(540, 232, 34, 62, 6), 5)
    wheel(p, "c10-1", "c3-3", 166, 334)
    wheel(p, "c10-2", "c3-4", 420, 334)
    wheel(p, "c10-3", "c3-5", 508, 334)
    # The cab.
    p.piece("c1-2", path("M84,244 C84,236 90,230 98,230 L150,230 L150,300 L88,300 C86,300 84,298 84,294 Z"), 5)
    p.piece("c1-1", path("M140,300 L140,176 C140,166 146,160 156,160 L222,160 C232,160 238,166 238,176 "
                         "L238,300 Z"), 5)
    p.piece("c5-1", path("M156,176 L222,176 L222,226 L150,226 Z"), 4)
    p.shine("M164,186 L190,186", 5, 0.7)
    p.piece("c6-2", rect(168, 236, 56, 58, 6), 4)
    p.line("M206,256 l10,0", 5)
    p.piece("c1-3", path("M174,162 C174,140 181,128 191,128 C201,128 208,140 208,162 Z"), 4)
    p.piece("c8-1", ellipse(100, 256, 15, 17), 4)
    p.piece("c10-5", rect(74, 292, 42, 30, 8), 5)
    k = Layer("o-kuz")
    tipper_box(k)
    s_ = Layer("o-pesok1")
    s_.piece("c3-1", path("M322,122 C330,104 350,92 372,84 C392,70 410,62 424,62 L424,131 L332,131 "
                          "C324,131 320,128 322,122 Z"), 0)
    s_.piece("c3-2", path("M424,62 C444,62 460,76 480,86 C500,96 518,108 526,122 C528,128 524,131 518,131 "
                          "L424,131 Z"), 0)
    s_.fill(path("M322,122 C330,104 350,92 372,84 C392,70 410,62 424,62 C444,62 460,76 480,86 "
                 "C500,96 518,108 526,122 C528,128 524,131 518,131 L332,131 C324,131 320,128 322,122 Z"),
            "none", 5)
    for x, y in ((370, 100), (410, 84), (450, 96), (490, 112), (400, 116)):
        s_.fill(circle(x, y, 4), "#d9a800")
    end = Layer("end")
    tipper_box(end, pieces=False)
    end.fill(path("M520,352 C528,318 552,296 578,292 C592,292 600,300 602,306 L602,352 Z"), PAL[3], 5)
    for x, y in ((560, 320), (585, 310), (545, 340)):
        end.fill(circle(x, y, 4), "#d9a800")
    return [p, k, s_], [end]


BALLS = {  # name: (x, y, size, piece, lit colour)
    "blueball": (475, 321, 52, "c6-1", "#6fa8ff"),
    "greenball": (127, 326, 51, "c4-6", "#c4ff6a"),
    "lightblueball": (183, 89, 52, "c5-1", "#b8fffd"),
    "orangeball": (403, 87, 51, "c2-1", "#ffa060"),
    "redball": (296, 349, 51, "c1-1", "#ff7070"),
    "yellowball": (282, 140, 72, "c3-1", "#fff08a"),
}


def bauble(L, x, y, size, pid=None, color=None, lit=False):
    cx, r = x + size / 2, size * 0.4
    cy = y + size - r - 2
    L.fill(rect(cx - size * 0.12, cy - r - size * 0.14, size * 0.24, size * 0.16, 2), "#c9ccd6", 3)
    L.line(f"M{cx - 4},{cy - r - size * 0.14} C{cx - 4},{y + 1} {cx + 4},{y + 1} {cx + 4},{cy - r - size * 0.14}",
           2.5)
    if pid:
        L.piece(pid, circle(cx, cy, r), 4)
    else:
        L.fill(circle(cx, cy, r), color, 4)
    L.fill(ellipse(cx - r * 0.38, cy - r * 0.38, r * 0.22, r * 0.3, 35), "#ffffff", fill_opacity=0.85 if lit else 0.55)
    L.line(f"M{cx - r * 0.8},{cy + r * 0.1} C{cx - r * 0.3},{cy + r * 0.35} {cx + r * 0.3},{cy + r * 0.35} "
           f"{cx + r * 0.8},{cy + r * 0.1}", 2.5, "#ffffff", stroke_opacity=0.5)


def glow(L, cx, cy, r, color="#fff6a0"):
    L.raw(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#glow)"/>')


GLOW_DEF = ('<radialGradient id="glow"><stop offset="0" stop-color="#fff6a0" stop-opacity="0.95"/>'
            '<stop offset="0.5" stop-color="#fff6a0" stop-opacity="0.45"/>'
            '<stop offset="1" stop-color="#fff6a0" stop-opacity="0"/></radialGradient>')

SNOW = [(209, 105, 76, 44), (346, 100, 79, 50), (178, 188, 80, 47), (275, 215, 87, 63),
        (366, 181, 99, 49), (123, 280, 125, 63), (272, 294, 95, 87), (412, 278, 110, 59)]


def snow_cap(L, pid, x, y, w, h):
    d = (f"M{x + 4},{y + h * 0.55} C{x + 2},{y + 8} {x + w * 0.3},{y + 2} {x + w * 0.5},{y + 3} "
         f"C{x + w * 0.75},{y + 2} {x + w - 2},{y + 8} {x + w - 4},{y + h * 0.5} "
         f"C{x + w - 6},{y + h - 4} {x + w * 0.78},{y + h - 2} {x + w * 0.7},{y + h * 0.62} "
         f"C{x + w * 0.6},{y + h - 2} {x + w * 0.42},{y + h - 2} {x + w * 0.36},{y + h * 0.66} "
         f"C{x + w * 0.26},{y + h - 3} {x + 8},{y + h - 6} {x + 4},{y + h * 0.55} Z")
    if pid:
        L.piece(pid, path(d), 4)
    else:
        L.fill(path(d), PAL[8], 4)
    L.line(f"M{x + w * 0.22},{y + 12} C{x + w * 0.35},{y + 8} {x + w * 0.5},{y + 8} {x + w * 0.62},{y + 11}", 4,
           "#ffffff", stroke_opacity=0.9)


# ---------------------------------------------------------------- l08: the fir tree
@level("l08", (137, 65, 365, 364), (99, 26, 442, 443))
def l08():
    p = Layer("paint")
    p.raw('<linearGradient id="sky8" x1="0" x2="0" y1="0" y2="1"><stop offset="0" stop-color="#3c5aa8"/>'
          '<stop offset="1" stop-color="#8fb3ff"/></linearGradient>')
    p.fill(rect(137, 65, 365, 364, 18), "url(#sky8)")
    import random
    rnd = random.Random(8)
    for _ in range(40):
        p.fill(circle(round(rnd.uniform(145, 495), 1), round(rnd.uniform(72, 380), 1),
                      round(rnd.uniform(1.5, 3.5), 1)), "#ffffff", fill_opacity=0.8)
    p.fill(path("M137,392 C220,376 420,376 502,392 L502,411 C502,421 494,429 484,429 L155,429 "
                "C145,429 137,421 137,411 Z"), "#ffffff", 4)
    p.piece("c9-1", rect(294, 352, 44, 50, 6), 5)
    p.fill(path("M316,232 L382,262 C412,290 452,320 492,354 C500,362 496,372 486,372 L146,372 "
                "C136,372 132,362 140,354 C180,320 220,290 250,262 Z"), PAL[4])
    p.piece("c4-4", path("M316,232 L316,372 L146,372 C136,372 132,362 140,354 C180,320 220,290 250,262 Z"), 0)
    p.piece("c4-5", path("M316,232 L316,372 L486,372 C496,372 500,362 492,354 C452,320 412,290 382,262 Z"), 0)
    p.fill(path("M316,232 L382,262 C412,290 452,320 492,354 C500,362 496,372 486,372 L146,372 "
                "C136,372 132,362 140,354 C180,320 220,290 250,262 Z"), "none", 5)
    p.fill(path("M316,140 L370,164 C392,186 422,214 454,248 C462,256 458,266 448,266 L184,266 "
                "C174,266 170,256 178,248 C210,214 240,186 262,164 Z"), PAL[4])
    p.piece("c4-2", path("M316,140 L316,266 L184,266 C174,266 170,256 178,248 C210,214 240,186 262,164 Z"), 0)
    p.piece("c4-3", path("M316,140 L316,266 L448,266 C458,266 462,256 454,248 C422,214 392,186 370,164 Z"), 0)
    p.fill(path("M316,140 L370,164 C392,186 422,214 454,248 C462,256 458,266 448,266 L184,266 "
                "C174,266 170,256 178,248 C210,214 240,186 262,164 Z"), "none", 5)
    p.piece("c4-1", path("M316,76 C340,100 380,130 428,156 C434,162 430,170 422,170 L210,170 "
                         "C202,170 198,162 204,156 C252,130 292,100 316,76 Z"), 5)
    p.line("M316,266 L316,232 M316,170 L316,140", 0.1)
    round_star(p, "c3-3", 316, 74, 30, 5)
    p.line("M190,300 C250,330 380,330 460,296", 4, "#ffd42d", stroke_dasharray="2 10")
    p.line("M214,210 C260,232 370,232 420,206", 4, "#ffd42d", stroke_dasharray="2 10")
    layers = [p]
    for n, (x, y, w, h) in enumerate(SNOW):
        L = Layer(f"o-sn{n + 1}")
        snow_cap(L, f"c8-{n + 1}", x, y, w, h)
        layers.append(L)
    for name, (x, y, size, pid, lit) in BALLS.items():
        L = Layer(f"o-{name}_off")
        bauble(L, x, y, size, pid)
        layers.append(L)
    bell = Layer("o-ig1")
    bell.line("M245,200 L245,228", 3)
    bell.piece("c1-3", path("M245,242 C230,216 204,216 206,236 C208,256 232,254 245,242 C258,254 282,256 284,236 "
                            "C286,216 260,216 245,242 Z"), 4)
    bell.piece("c1-2", path("M245,246 C276,246 282,270 284,300 C286,318 296,326 300,334 L190,334 "
                            "C194,326 204,318 206,300 C208,270 214,246 245,246 Z"), 5)
    bell.shine("M222,268 C220,284 218,302 212,318", 7, 0.5)
    bell.piece("c3-2", circle(245, 333, 15.5), 4)
    rocket = Layer("o-ig2")
    rocket.line("M416,204 L416,222", 3)
    rocket.piece("c7-1", path("M388,300 C370,312 366,336 368,362 L392,344 L440,344 L464,362 C466,336 462,312 444,300 Z"), 5)
    rocket.piece("c2-2", path("M392,262 L440,262 C448,290 448,320 440,348 L392,348 C384,320 384,290 392,262 Z"), 5)
    rocket.piece("c1-4", path("M416,222 C432,234 442,248 444,268 L388,268 C390,248 400,234 416,222 Z"), 5)
    rocket.fill(circle(416, 298, 13), "#bff6ff", 4)
    rocket.fill(path("M404,350 L428,350 L424,366 C420,372 412,372 408,366 Z"), "#ffd42d", 3)
    layers += [bell, rocket]
    end = Layer("end")
    glow(end, 316, 76, 64)
    for name, (x, y, size, pid, lit) in BALLS.items():
        glow(end, x + size / 2, y + size * 0.58, size * 0.85)
    for name, (x, y, size, pid, lit) in BALLS.items():
        bauble(end, x, y, size, color=lit, lit=True)
    end.fill(path(star_path(316, 74, 30), stroke_linejoin="round"), "#ffe94d", 5)
    for x, y in ((150, 120), (480, 110), (130, 240), (510, 230), (250, 420), (400, 430)):
        end.fill(path(star_path(x, y, 10, 0.3, 4, 0)), "#fff6c0")
    return layers, [end]


def tulip(L, pid, x, y, s=1.0):
    L.line(f"M{x},{y + 14 * s} C{x + 2},{y + 22 * s} {x - 2},{y + 30 * s} {x},{y + 40 * s}", 4, "#3f8a10")
    L.fill(path(f"M{x},{y + 34 * s} C{x - 14 * s},{y + 20 * s} {x - 20 * s},{y + 26 * s} {x - 22 * s},{y + 30 * s} "
                f"C{x - 14 * s},{y + 36 * s} {x - 6 * s},{y + 38 * s} {x},{y + 34 * s} Z"), "#5fae1e", 3)
    L.piece(pid, path(f"M{x - 16 * s},{y - 14 * s} L{x - 8 * s},{y - 6 * s} L{x},{y - 17 * s} L{x + 8 * s},{y - 6 * s} "
                      f"L{x + 16 * s},{y - 14 * s} C{x + 18 * s},{y + 4 * s} {x + 12 * s},{y + 16 * s} {x},{y + 16 * s} "
                      f"C{x - 12 * s},{y + 16 * s} {x - 18 * s},{y + 4 * s} {x - 16 * s},{y - 14 * s} Z"), 4)


def ladybird(L, pid, x, y, rot=0):
    g = f'<g transform="rotate({rot} {x} {y})">'
    L.raw(g)
    L.fill(circle(x, y - 14, 8), INK)
    L.piece(pid, ellipse(x, y, 17, 16), 4)
    L.line(f"M{x},{y - 16} L{x},{y + 16}", 3)
    for dx, dy in ((-8, -5), (8, -5), (-9, 7), (9, 7)):
        L.fill(circle(x + dx, y + dy, 3.6), INK)
    L.raw("</g>")


def butterfly(L, pid, x, y):
    d = (f"M{x},{y} C{x - 8},{y - 18} {x - 26},{y - 20} {x - 24},{y - 4} C{x - 24},{y + 4} {x - 14},{y + 6} {x - 6},{y + 4} "
         f"C{x - 18},{y + 8} {x - 20},{y + 18} {x - 10},{y + 18} C{x - 4},{y + 18} {x},{y + 10} {x},{y + 6} "
         f"C{x},{y + 10} {x + 4},{y + 18} {x + 10},{y + 18} C{x + 20},{y + 18} {x + 18},{y + 8} {x + 6},{y + 4} "
         f"C{x + 14},{y + 6} {x + 24},{y + 4} {x + 24},{y - 4} C{x + 26},{y - 20} {x + 8},{y - 18} {x},{y} Z")
    L.piece(pid, path(d), 3.5)
    L.line(f"M{x},{y - 4} L{x},{y + 14}", 4)
    L.line(f"M{x},{y - 4} C{x - 2},{y - 12} {x - 6},{y - 16} {x - 9},{y - 18} M{x},{y - 4} "
           f"C{x + 2},{y - 12} {x + 6},{y - 16} {x + 9},{y - 18}", 2)
    for dx in (-14, 14):
        L.fill(circle(x + dx, y - 5, 4), "#ffffff", fill_opacity=0.8)


def lily_pad(L, pid, x, y, rx, ry):
    d = (f"M{x},{y} L{x + rx * 0.7},{y - ry * 0.75} C{x + rx * 1.05},{y - ry * 0.4} {x + rx * 1.05},{y + ry * 0.6} "
         f"{x + rx * 0.4},{y + ry * 0.95} C{x},{y + ry * 1.1} {x - rx * 0.9},{y + ry * 0.9} {x - rx},{y} "
         f"C{x - rx * 0.9},{y - ry * 0.9} {x - rx * 0.1},{y - ry * 1.1} {x + rx * 0.25},{y - ry * 0.95} Z")
    L.piece(pid, path(d), 4)
    L.line(f"M{x},{y} L{x - rx * 0.6},{y + ry * 0.2} M{x},{y} L{x - rx * 0.2},{y - ry * 0.6}", 2.5, "#5fae1e")


def water_lily(L, pid, x, y):
    pts = []
    for k in range(5):
        a = math.radians(-90 + (k - 2) * 34)
        pts.append((x + 22 * math.cos(a), y + 4 + 26 * math.sin(a)))
    d = f"M{x - 22},{y + 8}"
    for px, py in pts:
        d += f" Q{(px + x) / 2 - 6:.1f},{(py + y) / 2:.1f} {px:.1f},{py:.1f}"
    d += f" Q{x + 10},{y + 4} {x + 22},{y + 8} C{x + 14},{y + 16} {x - 14},{y + 16} {x - 22},{y + 8} Z"
    L.piece(pid, path(d, stroke_linejoin="round"), 3.5)
    L.fill(circle(x, y + 2, 5), "#ffd42d", 2)


# ---------------------------------------------------------------- l09: the pond
@level("l09", (67, 66, 533, 354))
def l09():
    p = Layer("paint")
    p.raw('<linearGradient id="sky9" x1="0" x2="0" y1="0" y2="1"><stop offset="0" stop-color="#ffd0e6"/>'
          '<stop offset="1" stop-color="#fff3d6"/></linearGradient>')
    p.raw('<clipPath id="pic9"><rect x="67" y="66" width="533" height="354" rx="16"/></clipPath>')
    p.fill(rect(67, 66, 533, 354, 16), "url(#sky9)")
    p.fill(circle(330, 176, 54), "#ffe38a")
    p.piece("c8-1", path("M420,120 C410,120 404,110 410,100 C408,84 426,76 438,84 C444,68 472,66 480,82 "
                         "C494,76 512,86 508,100 C518,104 516,120 504,120 Z"), 4)
    p.piece("c4-3", path("M80,206 C70,180 86,150 112,156 C120,130 160,128 172,150 C196,146 214,170 204,196 Z"), 5)
    p.piece("c4-4", path("M470,206 C462,180 478,154 504,160 C514,134 556,134 566,156 C590,154 604,180 590,206 Z"), 5)
    p.fill(rect(67, 196, 533, 224), PAL[4])
    p.raw(f'<g clip-path="url(#pic9)"><g fill="{PAL[4]}"><path id="c4-1" d="M60,200 C150,190 250,188 334,196 L334,250 L60,250 Z"/></g></g>')
    p.raw(f'<g clip-path="url(#pic9)"><g fill="{PAL[4]}"><path id="c4-2" d="M334,196 C420,188 520,190 610,200 L610,250 L334,250 Z"/></g></g>')
    p.line("M67,200 C150,190 250,188 334,196 C420,188 520,190 600,200", 5)
    grass_tufts(p, (90, 600 - 20), 412)
    # The pond in four parts.
    p.fill(ellipse(340, 312, 228, 84), PAL[5])
    p.raw('<clipPath id="pond9"><ellipse cx="340" cy="312" rx="228" ry="84"/></clipPath>')
    for k, d in enumerate(("M100,220 L344,220 C334,260 350,280 340,312 L100,312 Z",
                           "M344,220 L580,220 L580,312 L340,312 C350,280 334,260 344,220 Z",
                           "M100,312 L340,312 C330,350 348,370 336,400 L100,400 Z",
                           "M340,312 L580,312 L580,400 L336,400 C348,370 330,350 340,312 Z")):
        p.raw(f'<g clip-path="url(#pond9)"><g fill="{PAL[5]}"><path id="c5-{k + 1}" d="{d}"/></g></g>')
    p.fill(ellipse(340, 312, 228, 84), "none", 5)
    for x, y, w in ((200, 268, 40), (460, 262, 50), (250, 360, 34), (430, 372, 40), (330, 300, 30)):
        p.line(f"M{x},{y} q{w / 2},-6 {w},0", 4, "#ffffff", stroke_opacity=0.7)
    for k, (x, y) in enumerate(((210, 316), (470, 330))):
        d = (f"M{x - 24},{y} C{x - 14},{y - 20} {x + 8},{y - 20} {x + 14},{y - 2} L{x + 28},{y - 16} "
             f"L{x + 26},{y + 16} L{x + 14},{y + 2} C{x + 8},{y + 20} {x - 14},{y + 20} {x - 24},{y} Z")
        p.piece(f"c2-{k + 1}", path(d), 4)
        p.fill(circle(x - 12, y - 2, 2.6), INK)
    # Stones, pads, lilies.
    p.piece("c10-1", path("M104,318 C104,300 120,292 138,294 C158,296 166,310 162,324 C158,334 114,336 104,318 Z"), 4)
    p.piece("c10-2", path("M540,300 C544,284 566,282 578,292 C590,302 584,320 568,322 C552,324 536,316 540,300 Z"), 4)
    p.fill(ellipse(126, 304, 10, 4), "#4a4560")
    p.fill(ellipse(560, 294, 8, 3), "#4a4560")
    lily_pad(p, "c4-5", 262, 282, 42, 17)
    lily_pad(p, "c4-6", 392, 340, 48, 19)
    lily_pad(p, "c4-7", 486, 282, 36, 16)
    lily_pad(p, "c4-8", 300, 370, 40, 18)
    water_lily(p, "c7-1", 262, 266)
    water_lily(p, "c7-2", 405, 322)
    water_lily(p, "c7-3", 486, 266)
    ladybird(p, "c1-6", 300, 365, 20)
    ladybird(p, "c1-7", 130, 172, -15)
    # Reeds with their brown tops.
    for k, (x, y) in enumerate(((150, 250), (186, 236), (520, 236), (556, 250))):
        d = (f"M{x - 12},{y + 50} C{x - 14},{y + 20} {x - 10},{y - 10} {x - 4},{y - 30} C{x - 2},{y - 6} {x},{y + 20} "
             f"{x + 2},{y + 46} C{x + 6},{y + 16} {x + 12},{y - 4} {x + 20},{y - 18} C{x + 16},{y + 8} {x + 14},{y + 30} "
             f"{x + 14},{y + 52} Z")
        p.piece(f"c4-{9 + k}", path(d), 4)
        p.fill(rect(x - 9, y - 54, 10, 30, 5), "#8a4a12", 2.5)
        p.line(f"M{x - 4},{y - 54} L{x - 4},{y - 62}", 3)
    p.piece("c9-1", path("M76,336 L128,336 L124,398 C112,404 88,404 78,398 Z"), 5)
    p.fill(ellipse(102, 336, 26, 8), "#d08a48", 4)
    p.line("M102,336 m-12,0 a12,4 0 1,0 24,0 a12,4 0 1,0 -24,0", 2.5, "#8a4a12")
    p.piece("c9-2", path("M440,388 L540,382 C550,382 554,392 554,402 C554,412 548,418 540,418 L442,420 "
                         "C432,420 428,410 428,404 C428,394 432,388 440,388 Z"), 5)
    p.fill(ellipse(544, 400, 7, 13), "#c7772e", 3)
    for k, x in enumerate((150, 196, 242, 362, 404)):
        tulip(p, f"c1-{k + 1}", x, 386 - (k % 2) * 6, 1.0)
    butterfly(p, "c6-1", 240, 130)
    butterfly(p, "c6-2", 420, 170)
    p.fill(rect(67, 66, 533, 354, 16), "none", 5)
    return [p]


def teapot(L, pieces=True, dots=True):
    """The blue teapot with its handle over the lid; the spout's tip is at (343, 236)."""
    def part(pid, shape, ink=5):
        if pieces:
            L.piece(pid, shape, ink)
        else:
            L.fill(shape, PAL[int(pid[1:].split("-")[0])], ink)
    part("c6-5", path("M122,236 C110,150 160,124 222,124 C284,124 334,150 322,236 L306,236 "
                      "C314,168 280,142 222,142 C164,142 130,168 138,236 Z"))
    part("c6-4", path("M288,300 C310,290 318,266 328,246 C332,238 338,232 346,230 L350,240 "
                      "C344,244 340,252 338,262 C330,296 318,330 292,344 Z"))
    L.fill(rect(150, 372, 140, 20, 8), "#1f4f9e", 5)
    part("c6-1", path("M124,300 C124,246 166,218 220,218 C274,218 316,246 316,300 C316,350 276,384 220,384 "
                      "C164,384 124,350 124,300 Z"))
    L.shine("M144,286 C146,260 162,240 186,232", 10, 0.5)
    if dots:
        part("c3-1", circle(178, 312, 17.5), 4)
        part("c3-2", circle(262, 266, 16), 4)
    L.fill(circle(218, 268, 7), "#ffd42d", 3)
    L.fill(circle(282, 312, 7), "#ffd42d", 3)
    L.fill(circle(212, 356, 6), "#ffd42d", 3)
    part("c6-2", path("M160,224 C164,196 190,184 220,184 C250,184 276,196 280,224 Z"))
    part("c6-3", circle(220, 178, 16), 4)


def cup(L, pieces=True):
    def part(pid, shape, ink=5):
        if pieces:
            L.piece(pid, shape, ink)
        else:
            L.fill(shape, PAL[int(pid[1:].split("-")[0])], ink)
    part("c8-1", ellipse(314, 376, 74, 15.5))
    L.fill(path("M358,330 C392,326 396,364 360,366"), "none")
    L.line("M356,332 C392,324 398,368 358,368", 11, INK)
    L.line("M356,332 C388,326 392,364 358,366", 5, PAL[1])
    part("c1-1", path("M256,318 L372,318 C370,348 354,374 314,374 C274,374 258,348 256,318 Z"))
    L.fill(ellipse(314, 319, 58, 8), "#ffd7d7", 4)
    L.shine("M270,332 C272,346 280,356 290,362", 6, 0.5)


# ---------------------------------------------------------------- l10: tea time
@level("l10", (57, 64, 550, 357), (57, 64, 550, 357))
def l10():
    p = Layer("paint")
    p.raw('<clipPath id="pic10"><rect x="57" y="64" width="550" height="357" rx="16"/></clipPath>')
    # A warm wall, so the water and steam of the end show against it.
    p.fill(rect(57, 64, 550, 357, 16), "#f2bf78")
    for x in range(80, 607, 48):
        p.line(f"M{x},64 L{x},330", 10, "#e8ad60", stroke_opacity=0.7)
    # The window with its four panes and the curtains.
    p.fill(rect(436, 84, 140, 152, 6), "#ffffff", 5)
    for k, (x, y) in enumerate(((444, 92), (510, 92), (444, 162), (510, 162))):
        p.piece(f"c5-{k + 1}", rect(x, y, 58, 64, 3), 4)
    p.shine("M452,104 L470,104", 5, 0.9)
    p.shine("M518,104 L536,104", 5, 0.9)
    p.fill(rect(428, 234, 156, 14, 4), "#ffffff", 4)
    p.piece("c2-1", path("M420,72 L458,72 C450,120 452,180 466,236 L420,240 Z"), 5)
    p.piece("c2-2", path("M554,72 L600,72 L600,240 L546,236 C560,180 562,120 554,72 Z"), 5)
    p.line("M412,72 L606,72", 6)
    # Plants on the sill.
    p.piece("c2-3", path("M446,200 L486,200 L480,234 L452,234 Z"), 4)
    p.piece("c4-1", path("M466,202 C440,190 440,160 452,150 C462,166 466,150 466,136 C474,150 476,166 480,154 "
                         "C494,166 492,192 466,202 Z"), 4)
    p.piece("c2-4", path("M530,200 L570,200 L564,234 L536,234 Z"), 4)
    p.piece("c4-2", path("M550,202 C526,196 520,172 532,160 C540,176 544,168 550,150 C556,168 560,176 568,160 "
                         "C580,172 574,196 550,202 Z"), 4)
    # A hanging plant and the lamp.
    p.line("M110,64 L110,92", 3)
    p.piece("c4-5", path("M66,120 C60,96 80,84 102,96 C100,120 90,140 74,150 C66,142 66,132 66,120 Z"), 4)
    p.piece("c4-6", path("M154,120 C160,96 140,84 118,96 C120,120 130,140 146,150 C154,142 154,132 154,120 Z"), 4)
    p.piece("c8-3", path("M84,92 L136,92 L130,124 C126,130 94,130 90,124 Z"), 4)
    p.line("M360,64 L360,84", 4)
    p.piece("c3-4", path("M334,116 C334,92 344,80 360,80 C376,80 386,92 386,116 Z"), 4)
    p.fill(circle(360, 120, 6), "#fff6b0", 3)
    # The table and its checked cloth.
    p.fill(rect(57, 300, 550, 121), PAL[7])
    edges = [57, 136, 214, 292, 370, 448, 528, 607]
    for k in range(7):
        x0, x1 = edges[k], edges[k + 1]
        d = f"M{x0},300 L{x1},300 L{x1},421 L{x0},421 Z"
        p.raw(f'<g clip-path="url(#pic10)"><g fill="{PAL[7]}"><path id="c7-{k + 1}" d="{d}"/></g></g>')
        if k % 2:
            p.fill(rect(x0, 300, x1 - x0, 121), "#ffffff", fill_opacity=0.18)
    for y in (330, 360, 390):
        p.line(f"M57,{y} L607,{y}", 8, "#ffffff", stroke_opacity=0.18)
    p.line("M57,300 L607,300", 5)
    # The fruit bowl.
    p.piece("c4-3", circle(486, 306, 24), 4)
    p.piece("c3-3", ellipse(530, 310, 24, 17, -20), 4)
    p.piece("c2-5", circle(454, 318, 22), 4)
    p.piece("c4-4", circle(512, 312, 22), 4)
    p.line("M486,282 C488,274 492,270 498,268", 3.5)
    p.piece("c8-2", path("M424,330 L576,330 C572,364 540,382 500,382 C460,382 428,364 424,330 Z"), 5)
    p.shine("M440,342 C446,356 458,366 472,370", 6, 0.7)
    p.fill(rect(57, 64, 550, 357, 16), "none", 5)
    t = Layer("o-chainik")
    teapot(t)
    c = Layer("o-cup")
    cup(c)
    end = Layer("end")
    teapot(end, pieces=False)
    end.fill(ellipse(314, 320, 54, 7), "#c86a1a")
    end.fill(ellipse(300, 318, 16, 2.5), "#ffffff", fill_opacity=0.5)
    for k, (x, y) in enumerate(((300, 296), (322, 272), (306, 248))):
        end.line(f"M{x},{y + 14} C{x - 10},{y + 4} {x + 10},{y - 4} {x},{y - 14}", 5, "#ffffff",
                 stroke_opacity=0.8)
    return [p, t, c], [end]


def snowflake(L, pid, x, y, r):
    pts = []
    for k in range(12):
        a = math.radians(k * 30)
        rr = r if k % 2 == 0 else r * 0.45
        pts.append(f"{x + rr * math.cos(a):.1f},{y + rr * math.sin(a):.1f}")
    L.piece(pid, path("M" + " L".join(pts) + " Z", stroke_linejoin="round"), 3)
    L.fill(circle(x, y, r * 0.2), "#ffffff")


def fir(L, pid, cap, x, y, h):
    w = h * 0.62
    L.fill(rect(x - 6, y + h - 4, 12, 16, 3), "#8a4a12", 3)
    d = (f"M{x},{y} L{x + w * 0.32},{y + h * 0.34} L{x + w * 0.2},{y + h * 0.34} L{x + w * 0.44},{y + h * 0.66} "
         f"L{x + w * 0.3},{y + h * 0.66} L{x + w * 0.5},{y + h} L{x - w * 0.5},{y + h} L{x - w * 0.3},{y + h * 0.66} "
         f"L{x - w * 0.44},{y + h * 0.66} L{x - w * 0.2},{y + h * 0.34} L{x - w * 0.32},{y + h * 0.34} Z")
    L.piece(pid, path(d, stroke_linejoin="round"), 4)
    if cap:
        L.piece(cap, path(f"M{x},{y - 2} L{x + w * 0.3},{y + h * 0.3} C{x + w * 0.1},{y + h * 0.38} "
                          f"{x - w * 0.1},{y + h * 0.26} {x - w * 0.3},{y + h * 0.32} Z"), 3)


def bird(L, cx, cy, pieces=True, flying=False):
    def part(pid, shape, ink=4):
        if pieces:
            L.piece(pid, shape, ink)
        else:
            L.fill(shape, PAL[int(pid[1:].split("-")[0])], ink)
    part("c6-1", circle(cx, cy, 50), 5)
    part("c1-1", path(f"M{cx - 30},{cy + 8} C{cx - 10},{cy + 4} {cx + 20},{cy - 10} {cx + 46},{cy - 16} "
                      f"C{cx + 52},{cy + 10} {cx + 40},{cy + 40} {cx + 10},{cy + 48} C{cx - 10},{cy + 50} "
                      f"{cx - 26},{cy + 34} {cx - 30},{cy + 8} Z"))
    part("c10-2", path(f"M{cx - 36},{cy - 14} C{cx - 34},{cy - 46} {cx + 26},{cy - 58} {cx + 40},{cy - 30} "
                       f"C{cx + 20},{cy - 34} {cx - 14},{cy - 24} {cx - 36},{cy - 14} Z"))
    part("c2-1", path(f"M{cx - 44},{cy + 6} C{cx - 10},{cy + 10} {cx + 24},{cy + 2} {cx + 48},{cy - 8} "
                      f"L{cx + 48},{cy + 6} C{cx + 30},{cy + 16} {cx},{cy + 24} {cx - 18},{cy + 24} "
                      f"L{cx - 12},{cy + 46} L{cx - 28},{cy + 46} L{cx - 32},{cy + 22} C{cx - 38},{cy + 20} "
                      f"{cx - 44},{cy + 16} {cx - 44},{cy + 6} Z"))
    L.fill(path(f"M{cx + 44},{cy - 30} L{cx + 62},{cy - 22} L{cx + 44},{cy - 14} Z"), "#ffd42d", 3)
    L.fill(circle(cx + 24, cy - 30, 8.5), "#ffffff", 2.5)
    L.fill(circle(cx + 26, cy - 30, 5), INK)
    L.fill(circle(cx + 27.5, cy - 32, 1.8), "#ffffff")
    L.fill(ellipse(cx + 20, cy - 14, 6, 4), "#ff9a9a", fill_opacity=0.8)


# ---------------------------------------------------------------- l11: the sledge and the bird
@level("l11", (64, 51, 543, 359), (64, 30, 543, 380))
def l11():
    p = Layer("paint")
    p.raw('<linearGradient id="sky11" x1="0" x2="0" y1="0" y2="1"><stop offset="0" stop-color="#b9c8ff"/>'
          '<stop offset="1" stop-color="#ffe6f2"/></linearGradient>')
    p.raw('<clipPath id="pic11"><rect x="64" y="51" width="543" height="359" rx="16"/></clipPath>')
    p.fill(rect(64, 51, 543, 359, 16), "url(#sky11)")
    for k, (x, y, r) in enumerate(((262, 84, 20), (380, 74, 19), (440, 120, 19))):
        round_star(p, f"c3-{k + 1}", x, y, r, 3)
    p.raw(f'<g clip-path="url(#pic11)"><g fill="{PAL[7]}"><path id="c7-3" d="M270,300 C300,252 340,240 372,246 '
          f'C396,250 410,270 418,300 Z"/></g></g>')
    p.raw(f'<use href="#c7-3" fill="none" stroke="{INK}" stroke-width="4" clip-path="url(#pic11)"/>')
    p.raw(f'<g clip-path="url(#pic11)"><g fill="{PAL[7]}"><path id="c7-4" d="M400,300 C432,248 470,232 504,238 '
          f'C530,244 548,268 556,300 Z"/></g></g>')
    p.raw(f'<use href="#c7-4" fill="none" stroke="{INK}" stroke-width="4" clip-path="url(#pic11)"/>')
    p.fill(path("M420,236 C450,226 470,222 490,226"), "none")
    fir(p, "c4-1", "c8-4", 470, 196, 110)
    fir(p, "c4-2", None, 526, 212, 96)
    fir(p, "c4-3", "c8-5", 576, 190, 114)
    # Snow on the ground in three drifts.
    p.fill(rect(64, 300, 543, 110), PAL[8])
    for k, d in enumerate(("M60,346 C120,336 180,334 240,340 L240,420 L60,420 Z",
                           "M240,340 C300,332 360,334 420,342 L420,420 L240,420 Z",
                           "M420,342 C480,332 560,330 612,338 L612,420 L420,420 Z")):
        p.raw(f'<g clip-path="url(#pic11)"><g fill="{PAL[8]}"><path id="c8-{k + 1}" d="{d}"/></g></g>')
    p.line("M64,318 C120,300 180,298 240,306 C300,296 360,298 420,310 C480,296 560,294 607,304", 5)
    p.line("M64,346 C120,336 180,334 240,340 C300,332 360,334 420,342 C480,332 560,330 607,338", 3, "#d8cdb4")
    for x, y in ((120, 350), (300, 372), (520, 356), (420, 392)):
        p.line(f"M{x},{y} q16,-6 32,0", 4, "#ffffff")
    # A rowan branch with its berries.
    p.line("M607,78 C570,86 540,96 500,118", 7, "#8a4a12")
    p.line("M560,92 C556,104 552,112 546,120", 4, "#8a4a12")
    for x, y, a in ((520, 100, -30), (580, 70, 20), (540, 80, 0)):
        p.fill(ellipse(x, y, 14, 6, a), "#5fae1e", 3)

    def berries(pid, x, y):
        d = " ".join(f"M{x + dx - 9},{y + dy} a9,9 0 1,0 18,0 a9,9 0 1,0 -18,0"
                     for dx, dy in ((0, 0), (14, 4), (6, 14), (-8, 12), (20, 16)))
        p.raw(f'<g fill="{PAL[1]}"><path id="{pid}" d="{d}"/></g>')
        p.raw(f'<use href="#{pid}" fill="none" stroke="{INK}" stroke-width="3"/>')
    berries("c1-2", 540, 124)
    berries("c1-3", 490, 128)
    for k, (x, y, r) in enumerate(((92, 82, 19), (204, 66, 19), (320, 140, 19), (240, 230, 19),
                                   (420, 180, 19), (556, 268, 19), (350, 268, 19), (92, 268, 19))):
        snowflake(p, f"c5-{k + 1}", x, y, r)
    p.fill(rect(64, 51, 543, 359, 16), "none", 5)
    t = Layer("o-xvost")
    t.piece("c7-2", path("M124,154 C108,168 92,190 82,220 C98,216 108,208 114,202 C114,212 118,220 126,224 "
                         "C130,206 136,188 142,170 Z"), 4)
    sl = Layer("o-sani")
    sledge(sl)
    body = Layer("o-telo")
    bird(body, 150, 128)
    w = Layer("o-krilo")
    w.piece("c7-1", path("M136,108 C120,106 100,118 90,140 C80,162 78,184 80,200 C96,192 112,180 124,164 "
                         "C134,150 142,132 136,108 Z"), 4)
    w.line("M118,130 C108,146 100,162 94,178", 3, "#b77cf0")
    end = Layer("end")
    sledge(end, pieces=False)
    end.fill(path("M120,88 C96,84 72,66 66,44 C86,44 104,52 118,64 Z"), PAL[7], 4)
    bird(end, 150, 86, pieces=False)
    end.fill(path("M146,70 C130,52 110,40 84,36 C90,60 110,80 140,92 Z"), PAL[7], 4)
    return [p, t, sl, body, w], [end]


def sledge(L, pieces=True):
    def part(pid, shape, ink=5):
        if pieces:
            L.piece(pid, shape, ink)
        else:
            L.fill(shape, PAL[int(pid[1:].split("-")[0])], ink)
    L.line("M226,336 L222,394 M336,336 L336,398 M440,336 L444,394", 10, INK)
    L.line("M226,336 L222,394 M336,336 L336,398 M440,336 L444,394", 5, "#b5651d")
    part("c9-3", rect(184, 344, 284, 34, 8))
    if pieces:
        L.band("c10-1", "M126,398 L428,398 C458,398 470,376 470,346", 14, 5)
    else:
        L.line("M126,398 L428,398 C458,398 470,376 470,346", 24, INK)
        L.line("M126,398 L428,398 C458,398 470,376 470,346", 14, PAL[10])
    part("c9-1", path("M112,180 C112,168 120,162 132,162 L176,162 C188,162 196,168 196,180 L196,340 L112,340 Z"))
    L.line("M130,190 L130,320 M154,190 L154,320 M178,190 L178,320", 3, "#6e3000")
    part("c9-2", path("M180,300 L466,300 C472,300 476,306 474,312 L468,336 L180,336 Z"))
    L.line("M190,318 L460,318", 3, "#6e3000")
    L.shine("M120,176 L120,330", 4, 0.35)


def flower(L, pid, x, y, r, petals=6, center="#ffd42d", pieces=True, color=None):
    d = ""
    for k in range(petals):
        a = 2 * math.pi * k / petals
        px, py = x + r * 0.55 * math.cos(a), y + r * 0.55 * math.sin(a)
        d += f"M{px - r * 0.45:.1f},{py:.1f} a{r * 0.45:.1f},{r * 0.45:.1f} 0 1,0 {r * 0.9:.1f},0 a{r * 0.45:.1f},{r * 0.45:.1f} 0 1,0 {-r * 0.9:.1f},0 "
    if pieces:
        L.piece(pid, path(d), 3.5)
    else:
        L.fill(path(d), color, 3.5)
    L.fill(circle(x, y, r * 0.3), center, 3)


def leaf(L, pid, x0, y0, x1, y1, wide=14):
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    nx, ny = -(y1 - y0), x1 - x0
    n = math.hypot(nx, ny)
    nx, ny = nx / n * wide, ny / n * wide
    L.piece(pid, path(f"M{x0},{y0} Q{mx + nx:.1f},{my + ny:.1f} {x1},{y1} Q{mx - nx:.1f},{my - ny:.1f} {x0},{y0} Z"), 3.5)
    L.line(f"M{x0},{y0} L{(x0 + x1 * 3) / 4:.1f},{(y0 + y1 * 3) / 4:.1f}", 2.5, "#5fae1e")


def open_book(L, x, y, w, h):
    """An open book standing on its pages, seen from the front."""
    cx = x + w / 2
    L.fill(path(f"M{x},{y + 20} C{x + w * 0.2},{y} {cx - 10},{y + 4} {cx},{y + 22} C{cx + 10},{y + 4} "
                f"{x + w * 0.8},{y} {x + w},{y + 20} L{x + w},{y + h} C{x + w * 0.8},{y + h - 16} {cx + 10},{y + h - 14} "
                f"{cx},{y + h} C{cx - 10},{y + h - 14} {x + w * 0.2},{y + h - 16} {x},{y + h} Z"), PAL[2], 5)
    ix, iw = x + 10, w - 20
    L.fill(path(f"M{ix},{y + 26} C{ix + iw * 0.2},{y + 8} {cx - 10},{y + 12} {cx},{y + 28} C{cx + 10},{y + 12} "
                f"{ix + iw * 0.8},{y + 8} {ix + iw},{y + 26} L{ix + iw},{y + h - 12} C{ix + iw * 0.8},{y + h - 26} "
                f"{cx + 10},{y + h - 24} {cx},{y + h - 10} C{cx - 10},{y + h - 24} {ix + iw * 0.2},{y + h - 26} "
                f"{ix},{y + h - 12} Z"), "#fffaf0", 4)
    L.line(f"M{cx},{y + 28} L{cx},{y + h - 10}", 4)
    for k in range(5):
        yy = y + 50 + k * (h - 90) / 4
        L.line(f"M{ix + 14},{yy} C{ix + iw * 0.25},{yy - 6} {cx - 24},{yy - 4} {cx - 12},{yy + 2}", 3, "#b9b0a0")
        L.line(f"M{cx + 12},{yy + 2} C{cx + 24},{yy - 4} {ix + iw * 0.75},{yy - 6} {ix + iw - 14},{yy}", 3, "#b9b0a0")
    L.fill(circle(x + w * 0.28, y + h * 0.42, w * 0.08), "#ff5000", 3)
    L.fill(path(star_path(x + w * 0.72, y + h * 0.45, w * 0.09)), "#ffd42d", 3)


# ---------------------------------------------------------------- l12: flowers and a book
@level("l12", (61, 57, 546, 368), (61, 36, 546, 389))
def l12():
    p = Layer("paint")
    p.raw('<clipPath id="pic12"><rect x="61" y="57" width="546" height="368" rx="16"/></clipPath>')
    p.fill(rect(61, 57, 546, 368, 16), "#fff0d0")
    for x in range(90, 607, 56):
        for y in range(80, 346, 56):
            p.fill(circle(x + (y // 56 % 2) * 28, y, 5), "#ffd9a0")
    # The window.
    p.fill(rect(470, 78, 116, 146, 6), "#ffffff", 5)
    p.piece("c6-2", rect(478, 86, 46, 130, 3), 4)
    p.piece("c6-3", rect(532, 86, 46, 130, 3), 4)
    p.piece("c8-2", path("M488,128 C480,128 476,120 480,112 C480,100 494,94 504,102 C510,90 530,90 534,104 "
                         "C546,100 558,110 552,122 C560,126 556,136 546,136 L492,136 Z"), 3.5)
    p.fill(rect(462, 220, 132, 12, 4), "#ffffff", 4)
    p.piece("c4-7", path("M452,64 L488,64 C478,110 480,170 494,222 L452,226 Z"), 4)
    p.piece("c4-8", path("M566,64 L604,64 L604,226 L556,222 C572,170 576,110 566,64 Z"), 4)
    p.line("M446,64 L607,64", 6)
    p.fill(path("M504,220 L540,220 L536,196 L508,196 Z"), "#ff8a4d", 3.5)
    p.piece("c4-6", path("M506,198 C500,180 504,160 522,148 C540,160 544,180 538,198 Z"), 3.5)
    p.line("M516,170 l-6,-3 M528,164 l6,-3 M518,184 l-6,-2 M528,180 l6,-2", 2)
    # The lamp.
    p.line("M420,57 L420,80", 4)
    p.piece("c3-2", path("M392,112 C392,90 404,80 420,80 C436,80 448,90 448,112 Z"), 4)
    p.fill(circle(420, 116, 6), "#fff6b0", 3)
    # The table.
    p.piece("c9-2", rect(102, 372, 34, 54, 6), 5)
    p.piece("c9-3", rect(478, 372, 34, 54, 6), 5)
    p.piece("c9-1", rect(80, 346, 452, 30, 8), 5)
    p.shine("M96,354 L520,354", 4, 0.35)
    # The books under the vase.
    p.piece("c2-3", rect(100, 310, 172, 36, 6), 5)
    p.fill(rect(108, 318, 158, 20, 3), "#fffaf0", 3)
    p.piece("c6-5", rect(110, 274, 152, 36, 6), 5)
    p.fill(rect(118, 282, 138, 20, 3), "#fffaf0", 3)
    p.piece("c4-5", rect(104, 238, 164, 36, 6), 5)
    p.fill(rect(112, 246, 150, 20, 3), "#fffaf0", 3)
    # A mug and the fish bowl.
    p.piece("c8-1", path("M300,300 L352,300 L348,346 L304,346 Z"), 4)
    p.line("M350,308 C372,308 372,334 348,334", 5)
    p.fill(path("M306,292 C312,282 304,276 310,266 M324,292 C330,282 322,276 328,266"), "none")
    p.line("M312,292 C318,282 310,276 316,266 M332,292 C338,282 330,276 336,266", 3, "#c9b8a0")
    p.fill(circle(520, 300, 48), "#e8fbff", 5)
    p.piece("c5-2", path("M474,296 C500,290 540,290 566,296 C566,324 546,346 520,346 C494,346 474,324 474,296 Z"), 0)
    p.fill(circle(520, 300, 48), "none", 5)
    p.fill(rect(492, 248, 56, 10, 4), "#e8fbff", 4)
    p.piece("c2-4", path("M498,320 C506,302 530,302 538,316 L554,302 L552,338 L538,324 C530,338 506,338 498,320 Z"), 3.5)
    p.fill(circle(510, 318, 2.5), INK)
    b = Layer("o-book1")
    b.piece("c2-2", rect(400, 118, 48, 228, 6), 5)
    b.fill(rect(412, 150, 24, 120, 4), "#ffd42d", 3)
    b.line("M400,136 L448,136 M400,328 L448,328", 4)
    v = Layer("o-vaza")
    v.piece("c6-1", path("M118,210 C118,186 150,176 181,176 C212,176 244,186 244,210 C244,226 232,234 222,236 "
                         "L140,236 C130,234 118,226 118,210 Z"), 5)
    v.fill(path("M140,206 C160,214 200,214 222,206"), "none")
    v.line("M136,210 C160,220 202,220 226,210", 4, "#ffd42d")
    v.piece("c5-1", path("M150,160 L212,160 C212,170 206,180 204,190 L158,190 C156,180 150,170 150,160 Z"), 4)
    v.shine("M130,200 C132,194 136,190 142,188", 5, 0.6)
    f = Layer("o-flowers")
    for x0, y0, x1, y1 in ((181, 168, 236, 66), (181, 168, 146, 90), (181, 168, 300, 120), (181, 168, 184, 62),
                           (181, 168, 268, 86), (181, 168, 134, 138), (181, 168, 318, 160)):
        f.line(f"M{x0},{y0} C{(x0 + x1) / 2},{(y0 + y1) / 2 + 10} {x1},{y1 + 20} {x1},{y1}", 4, "#3f8a10")
    leaf(f, "c4-1", 176, 160, 118, 128, 14)
    leaf(f, "c4-2", 186, 160, 246, 126, 14)
    leaf(f, "c4-3", 178, 152, 140, 102, 16)
    leaf(f, "c4-4", 190, 152, 230, 104, 16)
    flower(f, "c1-1", 237.0, 59.6, 24.5)
    flower(f, "c1-2", 146, 90, 22)
    flower(f, "c1-3", 300, 122, 22)
    flower(f, "c2-1", 184, 62, 22, 5)
    flower(f, "c3-1", 270, 88, 21, 5, "#ff5000")
    flower(f, "c7-1", 134, 140, 21)
    flower(f, "c6-4", 318, 160, 22, 5)
    end = Layer("end")
    end.raw('<use href="#o-vaza"/>')
    end.raw('<use href="#o-flowers"/>')
    # As the animation leaves them: the book open, a flower popped up from it.
    open_book(end, 330, 126.8, 240.2, 221.8)
    end.line("M450,205 C446,180 454,150 450,118", 7, INK)
    end.line("M450,205 C446,180 454,150 450,118", 4, "#5fae1e")
    flower(end, None, 450, 108, 20, 6, "#ffd42d", pieces=False, color="#ff7ac8")
    for x, y in ((350, 150), (560, 160), (300, 60)):
        end.fill(path(star_path(x, y, 11, 0.3, 4, 0)), "#ffe066", 2)
    return [p, b, v, f], [end]


# ---------------------------------------------------------------- the end animations' own images
ANIM = {}


def anim(name, w, h):
    def wrap(fn):
        ANIM[name] = (w, h, fn)
        return fn
    return wrap


def lit_ball(name):
    x, y, size, pid, lit = BALLS[name]

    def draw(L):
        glow(L, size / 2, size * 0.58, size * 0.5)
        bauble(L, 0, 0, size, color=lit, lit=True)
    anim(name, size, size)(draw)


for _n in BALLS:
    lit_ball(_n)


@anim("book", 320, 332)
def _book(L):
    open_book(L, 4, 40, 312, 288)


@anim("dym", 90, 70)
def _dym(L):
    L.fill(path("M18,58 C6,58 2,46 10,38 C6,24 22,14 34,20 C40,6 62,6 68,20 C80,16 90,28 84,40 "
                "C90,48 84,60 74,60 Z"), "#f4f1f8", 4)
    L.shine("M22,34 C26,28 32,26 38,26", 5, 0.9)


@anim("flow", 60, 60)
def _flow(L):
    flower(L, None, 30, 30, 27, 6, "#ffd42d", pieces=False, color="#ff7ac8")


@anim("hand", 120, 90)
def _hand(L):
    L.fill(path("M6,40 C6,28 16,22 30,24 L70,26 C76,18 88,14 98,18 C112,24 116,40 112,56 "
                "C108,72 94,82 76,82 L34,80 C18,80 6,62 6,40 Z"), "#ffd9b8", 4)
    for y in (40, 52, 64):
        L.line(f"M76,{y} C86,{y - 2} 96,{y - 2} 104,{y + 2}", 3)
    L.fill(rect(0, 30, 16, 44, 6), "#2a68cf", 4)


@anim("insect", 21, 8)
def _insect(L):
    L.fill(ellipse(8, 5, 4, 5, 0), "#d8f4ff", 0.8)
    L.fill(ellipse(13, 5, 4, 5, 0), "#d8f4ff", 0.8)
    L.fill(ellipse(11, 5.5, 7, 2.5), INK)
    L.fill(circle(18, 5, 2), INK)


@anim("lang", 90, 16)
def _lang(L):
    L.fill(path("M2,5 L76,4 C86,2 90,8 88,12 C86,16 78,14 76,12 L2,11 Z"), "#ff6f91", 2.5)


@anim("list", 50, 40)
def _list(L):
    L.fill(path("M4,36 C4,16 22,4 46,4 C46,26 30,38 4,36 Z"), "#81da11", 3.5)
    L.line("M6,34 C18,24 30,16 42,8", 2.5, "#3f8a10")


@anim("lyag", 130, 110)
def _lyag(L):
    L.fill(path("M14,100 C4,96 6,82 20,80 C26,66 40,58 52,58 L78,58 C92,58 104,66 110,80 C124,82 126,96 116,100 Z"),
           "#5fae1e", 4)
    L.fill(ellipse(65, 70, 50, 34), "#81da11", 4)
    L.fill(ellipse(65, 84, 30, 16), "#d9f7a8", 3)
    for x in (40, 90):
        L.fill(circle(x, 36, 20), "#81da11", 4)
        L.fill(circle(x, 34, 12), "#ffffff", 3)
        L.fill(circle(x + 2, 35, 6), INK)
        L.fill(circle(x + 4, 32, 2), "#ffffff")
    L.line("M44,72 C56,82 76,82 88,72", 4)
    L.fill(ellipse(34, 66, 7, 4), "#ff9a9a", fill_opacity=0.8)
    L.fill(ellipse(96, 66, 7, 4), "#ff9a9a", fill_opacity=0.8)


@anim("pesok2", 70, 120)
def _pesok2(L):
    L.fill(path("M20,4 C30,2 44,2 52,4 C56,40 62,80 66,116 L6,116 C10,80 16,40 20,4 Z"), PAL[3], 3.5)
    for x, y in ((28, 30), (42, 50), (30, 74), (48, 92), (22, 100), (38, 18)):
        L.fill(circle(x, y, 3), "#d9a800")


@anim("rope", 49, 301)
def _rope(L):
    L.line("M24,4 C30,60 18,120 26,180 C32,230 20,260 24,282", 12, INK)
    L.line("M24,4 C30,60 18,120 26,180 C32,230 20,260 24,282", 7, "#d9a45a")
    for y in range(14, 280, 14):
        L.line(f"M20,{y} l8,6", 2, "#8a5a20")
    L.fill(path("M10,276 C10,268 38,268 38,276 L42,296 C42,300 6,300 6,296 Z"), "#f1ebdd", 3.5)


@anim("s1", 40, 40)
def _s1(L):
    L.fill(path(star_path(20, 20, 18, 0.28, 4, 0)), "#fff4a0", 2.5)
    L.fill(circle(20, 20, 3), "#ffffff")


@anim("s2", 30, 30)
def _s2(L):
    L.raw('<radialGradient id="dot"><stop offset="0" stop-color="#ffffff"/><stop offset="0.5" stop-color="#fff6a0" '
          'stop-opacity="0.8"/><stop offset="1" stop-color="#fff6a0" stop-opacity="0"/></radialGradient>')
    L.raw('<circle cx="15" cy="15" r="15" fill="url(#dot)"/>')


@anim("sem1", 14, 20)
def _sem1(L):
    L.fill(path("M7,2 C12,6 12,14 7,18 C2,14 2,6 7,2 Z"), "#3b1f0b", 1.5)
    L.fill(ellipse(6, 8, 1.5, 3), "#ffffff", fill_opacity=0.5)


@anim("sem2", 16, 22)
def _sem2(L):
    L.fill(path("M8,2 C14,7 14,16 8,20 C2,16 2,7 8,2 Z"), "#964100", 1.5)
    L.fill(ellipse(7, 9, 1.5, 3), "#ffffff", fill_opacity=0.5)


@anim("stebel", 20, 120)
def _stebel(L):
    L.line("M10,118 C6,90 14,60 10,4", 9, INK)
    L.line("M10,118 C6,90 14,60 10,4", 5, "#5fae1e")


@anim("tube", 40, 70)
def _tube(L):
    L.fill(rect(10, 8, 20, 60, 5), "#9aa3b5", 4)
    L.fill(rect(4, 2, 32, 14, 5), "#6d7486", 4)
    L.shine("M16,20 L16,60", 3, 0.6)


@anim("wing", 90, 70)
def _wing(L):
    L.fill(path("M86,60 C70,66 40,64 20,52 C6,44 2,30 4,12 C20,20 34,20 44,16 C50,28 60,34 70,34 "
                "C76,44 82,50 86,60 Z"), PAL[7], 4)
    L.line("M30,34 C44,44 60,50 76,54 M20,24 C28,34 40,40 52,44", 3, "#b77cf0")


@anim("ya2", 70, 76)
def _ya2(L):
    L.fill(path("M35,24 C24,16 6,18 4,38 C2,58 18,72 30,72 C33,72 35,70 35,70 C35,70 37,72 40,72 "
                "C52,72 68,58 66,38 C64,18 46,16 35,24 Z"), PAL[1], 4)
    L.line("M35,24 C35,14 38,8 42,4", 5, "#8a4a12")
    L.fill(path("M40,12 C48,4 60,4 66,8 C58,16 48,18 40,12 Z"), PAL[4], 3)
    L.shine("M14,36 C16,30 20,26 26,24", 5, 0.6)


@anim("yag1", 36, 36)
def _yag1(L):
    for dx, dy in ((12, 14), (24, 14), (18, 24), (10, 24), (26, 24), (18, 14)):
        L.fill(circle(dx, dy, 7), "#e0204a", 2.5)
    L.fill(path("M12,6 C16,2 22,2 26,6 C22,10 16,10 12,6 Z"), PAL[4], 2.5)


@anim("zvezd", 80, 80)
def _zvezd(L):
    glow(L, 40, 42, 40)
    L.fill(path(star_path(40, 42, 32), stroke_linejoin="round"), "#ffe94d", 4)
    L.shine("M28,36 L36,28", 4, 0.8)


# ---------------------------------------------------------------- the pack's background, l10's particles
def background():
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" width="854" height="602" viewBox="0 0 854 602">',
           '<defs><linearGradient id="sky" x1="0" x2="0" y1="0" y2="1"><stop offset="0" stop-color="#ffd6e8"/>'
           '<stop offset="0.6" stop-color="#fff0dc"/><stop offset="1" stop-color="#fff8ec"/></linearGradient>'
           '<radialGradient id="sun" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#fff3b0"/>'
           '<stop offset="1" stop-color="#fff3b0" stop-opacity="0"/></radialGradient></defs>',
           '<rect width="854" height="602" fill="url(#sky)"/>',
           '<circle cx="700" cy="90" r="160" fill="url(#sun)"/>']
    for k in range(14):
        a = math.radians(k * 360 / 14)
        out.append(f'<path d="M700,90 L{700 + 900 * math.cos(a - 0.06):.1f},{90 + 900 * math.sin(a - 0.06):.1f} '
                   f'L{700 + 900 * math.cos(a + 0.06):.1f},{90 + 900 * math.sin(a + 0.06):.1f} Z" '
                   'fill="#ffffff" fill-opacity="0.18"/>')
    import random
    rnd = random.Random(12)
    colors = [PAL[k] for k in (1, 2, 3, 4, 5, 6, 7)]
    for k in range(22):
        x, y = rnd.uniform(10, 844), rnd.uniform(10, 592)
        r = rnd.uniform(10, 26)
        c = colors[k % len(colors)]
        blob = []
        for j in range(9):
            a = j * 2 * math.pi / 9
            rr = r * (1 + 0.35 * math.sin(3 * a + k))
            blob.append(f"{x + rr * math.cos(a):.1f},{y + rr * math.sin(a):.1f}")
        out.append(f'<path d="M{" L".join(blob)} Z" fill="{c}" fill-opacity="0.22" stroke-linejoin="round" '
                   f'stroke="{c}" stroke-opacity="0.22" stroke-width="8"/>')
        out.append(f'<circle cx="{x + r * 1.6:.1f}" cy="{y + r * 0.9:.1f}" r="{r * 0.25:.1f}" fill="{c}" fill-opacity="0.22"/>')
    out.append('<path d="M0,540 C200,510 420,520 600,540 C700,550 800,546 854,536 L854,602 L0,602 Z" '
               'fill="#ffe2c2"/>')
    out.append('</svg>')
    return "\n".join(out) + "\n"


def particle(kind):
    head = ('<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" '
            'viewBox="0 0 128 128"><defs><radialGradient id="g" cx="50%" cy="50%" r="50%">'
            '<stop offset="0" stop-color="#ffffff"/><stop offset="0.55" stop-color="#ffffff" stop-opacity="0.7"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>')
    if kind == "water1":
        body = ('<path d="M64,6 C80,40 100,62 100,86 C100,108 84,122 64,122 C44,122 28,108 28,86 C28,62 48,40 64,6 Z" '
                'fill="#8fd8ff"/><path d="M50,70 C46,82 46,94 52,104" stroke="#ffffff" stroke-width="8" fill="none" '
                'stroke-linecap="round" stroke-opacity="0.9"/>')
    elif kind == "water8":
        body = ('<circle cx="64" cy="64" r="40" fill="#a8e4ff"/><circle cx="50" cy="50" r="12" fill="#ffffff" '
                'fill-opacity="0.9"/>')
    else:
        body = ('<circle cx="64" cy="64" r="62" fill="url(#g)"/><circle cx="44" cy="70" r="26" fill="#ffffff" '
                'fill-opacity="0.35"/><circle cx="80" cy="56" r="30" fill="#ffffff" fill-opacity="0.35"/>')
    return head + body + "</svg>\n"


def main():
    only = set(sys.argv[1:])
    write("bg/bg.svg", background())
    for kind in ("water1", "water8", "smoke"):
        write(f"l10/{kind}.svg", particle(kind))
    for name, (box, end_box, fn) in sorted(LEVELS.items()):
        if only and name not in only:
            continue
        layers = fn()
        end = None
        if isinstance(layers, tuple):
            layers, end = layers
        if end is not None:
            # What the end animation leaves behind: hidden in the picture, shown in "paint_end".
            e = Layer("end")
            for part in end:
                e.out += part.out
            layers = layers + [e]
        write(f"{name}/picture.svg", document(box, layers, GLOW_DEF))
    for name, (w, h, fn) in sorted(ANIM.items()):
        if only and name not in only:
            continue
        L = Layer(name)
        fn(L)
        write(f"anim/{name}.svg", document((0, 0, w, h), [L], GLOW_DEF))


if __name__ == "__main__":
    main()
