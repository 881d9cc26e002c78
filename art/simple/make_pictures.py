#!/usr/bin/env python3
"""Writes lNN/picture.svg, the simple pack's sixteen pictures (authoring helper; the SVGs are the
sources). Big, friendly objects in few pieces; each piece is drawn as its own element, so every cut
runs along a line of the drawing. `--check` prints each piece's visible box as a quick look
before the pipeline's own checks.

    python3 make_pictures.py [--check]
"""
import math
import os
import subprocess
import sys
import tempfile

from drawkit import (Picture, circle, clip, ellipse, ellipse_pts, heart, left_of, mirror, poly,
                     right_of, rounded, rounded_pts, rrect, smooth, smooth_pts, star_pts)

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = {}


def picture(level, w, h):
    def wrap(fn):
        PICTURES[level] = (w, h, fn)
        return fn
    return wrap


@picture("l01", 381, 163)
def candy(p):
    p.comment = "A wrapped sweet: the red sweet and its two orange wrapper ends."
    left = [(104, 72), (70, 47), (40, 27), (22, 11), (16, 30), (11, 47), (16, 64), (8, 81.5),
            (16, 99), (11, 116), (16, 133), (22, 150), (40, 136), (70, 116), (104, 92)]
    p.piece("c2-1", poly(left))
    right = [(389 - x, y + 1) for x, y in reversed(left)]
    p.piece("c2-2", poly(right))
    p.piece("c1-1", ellipse(194.5, 81.5, 103.5, 81.5))
    # The swirl on the sweet and the pleats of the wrapper.
    for dx in (-52, 0, 52):
        p.line(f"M{150 + dx},2 C{118 + dx},50 {232 + dx},105 {196 + dx},162", 5, inside="c1-1")
    for y0, y1 in ((76, 36), (82, 82), (88, 128)):
        p.line(f"M92,{y0} Q60,{(y0 + y1) / 2} 24,{y1}", 3.5)
        p.line(f"M297,{y0 + 1} Q329,{(y0 + y1) / 2 + 1} 365,{y1 + 1}", 3.5)
    p.glint(ellipse(150, 38, 30, 13, rot=-20), 0.6)
    p.glint(ellipse(118, 62, 8, 6), 0.6)


@picture("l02", 299, 312)
def fish(p):
    p.comment = "A round goldfish swimming left: orange head and tail, red body and fins."

    def hh(x):
        if x <= 150:
            return 68 * math.sqrt(max(0.0, 1 - ((x - 150) / 150) ** 2))
        return 18 + 50 * (math.cos(math.pi * (x - 150) / 112) + 1) / 2

    xs = [i * 262 / 120 for i in range(121)]
    outline = [(x, 155 - hh(x)) for x in xs] + [(x, 155 + hh(x)) for x in reversed(xs)]
    # Fins lie under the body, so the body takes the lower number.
    p.piece("c1-1", poly(outline))
    p.piece("c1-2", smooth([(72, 104), (96, 44), (150, 4), (210, 22), (246, 70), (232, 118)]))
    p.piece("c1-3", smooth([(112, 206), (122, 262), (168, 309), (204, 276), (214, 204)]))

    def gill(y):
        return 155 - 22 * math.sin(math.pi * (y - 87) / 136)

    top = [(x, 155 - hh(x)) for x in xs if x <= 155]
    head = top[::-1] + [(x, 155 + hh(x)) for x in xs if x <= 155]
    y_top, y_bot = 155 - hh(155), 155 + hh(155)
    head += [(gill(y), y) for y in [y_bot - (y_bot - y_top) * k / 40 for k in range(41)]]
    p.piece("c2-2", poly(head))
    p.piece("c2-1", smooth([(238, 140), (262, 118), (299, 92), (286, 155), (299, 218),
                            (262, 192), (238, 170)]))
    p.fill(circle(58, 136, 14))
    p.glint(circle(53, 131, 5), 0.9)
    p.line("M14,172 Q26,184 42,176", 4.5)
    for x in (182, 208):
        p.line(f"M{x},122 Q{x + 14},155 {x},188", 4)
    p.line("M112,90 L138,24 M148,88 L178,16 M186,96 L220,40", 3.5)
    p.line("M140,222 L158,286 M172,222 L186,280", 3.5)
    p.line("M262,142 L290,112 M264,155 L290,155 M262,168 L290,198", 3.5)
    p.glint(ellipse(92, 110, 28, 9, rot=-12), 0.45)


@picture("l03", 325, 320)
def beach_ball(p):
    p.comment = "A beach ball of six stripes, red, orange and yellow twice round."
    cx, cy, r = 162.5, 160, 157
    pole = (146, 96)
    keys = ["c1-1", "c2-1", "c3-1", "c1-2", "c2-2", "c3-2"]
    angles = [-60 + 60 * i for i in range(7)]

    def meridian(a):
        rim = (cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
        mid = ((pole[0] + rim[0]) / 2, (pole[1] + rim[1]) / 2)
        ctrl = (mid[0] + (mid[0] - cx) * 0.35, mid[1] + (mid[1] - cy) * 0.35)
        return [((1 - t) ** 2 * pole[0] + 2 * t * (1 - t) * ctrl[0] + t * t * rim[0],
                 (1 - t) ** 2 * pole[1] + 2 * t * (1 - t) * ctrl[1] + t * t * rim[1])
                for t in [k / 30 for k in range(31)]]

    for i, key in enumerate(keys):
        a0, a1 = angles[i], angles[i + 1]
        rim = ellipse_pts(cx, cy, r, r, a0, a1, n=30)
        p.piece(key, poly(meridian(a0) + rim + meridian(a1)[::-1]))
    p.fill(circle(pole[0], pole[1], 13))
    p.glint(f"M{cx - 118},{cy - 40} A128,128 0 0 1 {cx - 50},{cy - 120}", 0.55, 13)
    p.glint(circle(cx - 96, cy + 2, 7), 0.5)


@picture("l04", 379, 325)
def house(p):
    p.comment = "A little house: red roof, orange walls and chimney, lit windows, green door."
    p.piece("c2-2", rrect(250, 16, 62, 104, 6))
    p.piece("c2-1", rrect(48, 130, 283, 166, 8))
    p.piece("c1-1", rounded([(12, 154), (189.5, 4), (367, 154)], 16))
    p.piece("c3-1", rrect(72, 176, 74, 72, 10))
    p.piece("c3-2", rrect(233, 176, 74, 72, 10))
    p.piece("c4-1", "M158,292 L158,216 Q158,184 189.5,184 Q221,184 221,216 L221,292 Z")
    top = smooth_pts([(14, 292), (42, 276), (74, 284), (104, 272), (142, 282), (182, 274),
                      (222, 283), (262, 273), (300, 282), (336, 274), (365, 290)], closed=False)
    p.piece("c4-2", poly(top + rounded_pts([(365, 325), (14, 325)], 0)))
    for x in (72, 233):
        p.line(f"M{x + 37},178 L{x + 37},246 M{x + 2},212 L{x + 72},212", 4.5)
    p.fill(circle(208, 246, 5.5))
    p.line("M189.5,70 m-23,0 a23,23 0 1 0 46,0 a23,23 0 1 0 -46,0 M166.5,70 L212.5,70 M189.5,47 L189.5,93", 4)
    p.line("M252,30 L310,30", 4)
    p.line("M70,150 L100,150 M300,270 L326,270 M60,262 L84,262", 3.5)
    for y, (x0, x1) in ((120, (74, 305)),):
        p.line(f"M{x0},{y} Q{(x0 + x1) / 2},{y + 10} {x1},{y}", 3.5)
    p.glint("M52,140 L52,280", 0.3, 7)
    p.glint(rrect(80, 184, 14, 30, 6), 0.6)
    p.glint(rrect(241, 184, 14, 30, 6), 0.6)


@picture("l05", 300, 339)
def balloon(p):
    p.comment = "A hot-air balloon in cyan, red and yellow stripes, green band, orange basket."

    def hw(y):
        if y <= 138:
            return 148 * math.sqrt(max(0.0, 1 - ((138 - y) / 136) ** 2))
        if y <= 262:
            return 52 + 96 * (math.cos(math.pi * (y - 138) / 124) + 1) / 2
        return 52 - 10 * (y - 262) / 22

    ys = [2 + (200 - 2) * k / 80 for k in range(81)]
    bounds = [-1, -0.6, -0.2, 0.2, 0.6, 1]
    keys = ["c5-1", "c1-1", "c3-1", "c1-2", "c5-2"]
    for i, key in enumerate(keys):
        a, b = bounds[i], bounds[i + 1]
        left = [(150 + a * hw(y), y) for y in reversed(ys)]
        right = [(150 + b * hw(y), y) for y in ys]
        p.piece(key, poly(left + right))
    skirt_ys = [226 + (284 - 226) * k / 30 for k in range(31)]
    skirt = [(150 - hw(y), y) for y in reversed(skirt_ys)] + [(150 + hw(y), y) for y in skirt_ys]
    p.piece("c5-3", poly(skirt))
    band_top, band_bot = 184, 232

    def sag(x, y, w):
        u = (x - 150) / w
        return y + 10 * (1 - u * u)

    wt, wb = hw(band_top), hw(band_bot)
    top = [(150 - wt + 2 * wt * k / 30, sag(150 - wt + 2 * wt * k / 30, band_top, wt)) for k in range(31)]
    bot = [(150 + wb - 2 * wb * k / 30, sag(150 + wb - 2 * wb * k / 30, band_bot, wb)) for k in range(31)]
    side_r = [(150 + hw(y), y) for y in [band_top + (band_bot - band_top) * k / 10 for k in range(11)]]
    side_l = [(150 - hw(y), y) for y in [band_bot - (band_bot - band_top) * k / 10 for k in range(11)]]
    p.piece("c4-1", poly(top + side_r + bot + side_l))
    p.piece("c2-1", rounded([(104, 290), (196, 290), (188, 339), (112, 339)], 9))
    for x0, x1 in ((110, 112), (134, 136), (166, 164), (190, 188)):
        p.line(f"M{x0},282 L{x1},292", 4)
    p.line("M108,306 L192,306 M110,322 L190,322 M130,291 L132,337 M150,291 L150,337 M170,291 L168,337", 3)
    for k in range(7):
        x = 92 + k * 19.5
        p.line(f"M{x},{sag(x, 208, wt)} l6,-6 l6,6", 3)
    p.glint(f"M44,108 Q52,52 100,26", 0.55, 12)
    p.glint(circle(40, 140, 6), 0.5)


@picture("l06", 466, 280)
def airplane(p):
    p.comment = "A propeller aeroplane flying left: blue body, yellow wing, cyan canopy."

    def X(pts):
        return [(466 - x, y) for x, y in pts]

    p.piece("c5-1", ellipse(161, 105, 54, 45))
    body = X(smooth_pts([(434, 160), (420, 128), (380, 115), (300, 112), (200, 113), (120, 117),
                         (52, 108), (30, 116), (34, 140), (70, 166), (130, 196), (220, 204),
                         (320, 204), (392, 198), (424, 184)], n=16))
    # The front lies on the back half, so the panel line is the front's own edge.
    p.piece("c6-1", poly(left_of(body, 230)))
    p.piece("c6-2", poly(right_of(body, 224)))
    p.piece("c6-3", rounded(X([(36, 128), (40, 20), (82, 16), (146, 120)]), 14))
    p.piece("c3-1", rounded(X([(166, 150), (332, 146), (304, 204), (192, 208)]), 18))
    p.piece("c4-1", rounded(X([(30, 146), (122, 144), (106, 196), (26, 194)]), 12))
    p.piece("c2-1", ellipse(35, 160, 16, 117, rot=-12))
    p.piece("c2-2", circle(326, 240, 30))
    p.fill(circle(35, 160, 11))
    p.line("M326,199 L326,212", 6)
    p.fill(circle(326, 240, 10))
    for x in (316, 274):
        p.line(f"M{x - 11},140 a11,11 0 1 0 22,0 a11,11 0 1 0 -22,0", 4)
    p.line("M124,104 L198,104 M161,64 L161,114", 4)
    p.line("M136,174 Q96,176 56,168", 4)
    p.line("M444,132 L462,132 M446,152 L466,152 M440,172 L458,172", 4)
    p.glint(ellipse(184, 88, 16, 9, rot=25), 0.6)
    p.glint("M216,126 Q136,120 70,128", 0.4, 7)


@picture("l07", 265, 357)
def owl(p):
    p.comment = "A violet owl on a green branch, big blue eyes, orange beak, red feet."

    def Y(pts, top=46, k=0.8):
        return [(x, top + (y - 8) * k) for x, y in pts]

    p.piece("c4-1", [rrect(0, 294, 265, 52, 26),
                     smooth([(212, 300), (226, 274), (254, 262), (262, 270), (250, 294), (228, 306)])])
    p.piece("c7-3", smooth(Y([(132, 314), (72, 302), (36, 244), (30, 162), (42, 92), (48, 44), (56, 8),
                              (96, 44), (132, 38), (169, 44), (209, 8), (217, 44), (223, 92),
                              (235, 162), (229, 244), (193, 302)])))
    wing = Y([(52, 150), (24, 200), (18, 248), (38, 280), (70, 256), (76, 198)])
    p.piece("c7-1", smooth(wing))
    p.piece("c7-2", smooth(mirror(wing, 132.5)))
    p.piece("c3-1", ellipse(132.5, 218, 44, 52))
    p.piece("c6-1", circle(90, 128, 36))
    p.piece("c6-2", circle(175, 128, 36))
    p.piece("c2-1", rounded([(100, 158), (165, 158), (132.5, 214)], 9))
    p.piece("c1-1", ellipse(104, 300, 33, 26))
    p.piece("c1-2", ellipse(161, 300, 33, 26))
    for cx in (104, 161):
        p.line(f"M{cx - 11},286 L{cx - 13},320 M{cx + 11},286 L{cx + 13},320", 3.5)
    p.fill(circle(93, 131, 15))
    p.fill(circle(172, 131, 15))
    p.glint(circle(88, 125, 5.5), 0.95)
    p.glint(circle(167, 125, 5.5), 0.95)
    for y in (206, 230, 254):
        for x in (112, 132.5, 153):
            if y == 254 and x != 132.5:
                continue
            p.line(f"M{x - 10},{y} q10,10 20,0", 3.5)
    p.line("M56,70 L72,88 M209,70 L193,88", 3.5)
    p.line("M30,320 L72,320 M196,322 L240,322", 3.5)
    p.glint("M72,86 Q100,72 130,74", 0.4, 8)


@picture("l08", 455, 353)
def train(p):
    p.comment = "A steam engine puffing to the right: violet cab and boiler, yellow wheels."
    p.piece("c8-1", [circle(306, 42, 30), circle(346, 34, 29), circle(330, 58, 22)])
    p.piece("c8-2", [circle(216, 44, 24), circle(244, 38, 22), circle(236, 58, 17)])
    p.piece("c6-1", rrect(22, 62, 166, 50, 14))
    p.piece("c7-1", rrect(40, 96, 136, 180, 10))
    p.piece("c7-2", [rrect(160, 150, 250, 126, 42), ellipse(266, 150, 30, 18)])
    p.piece("c4-1", rounded([(316, 68), (384, 68), (368, 110), (362, 162), (338, 162), (332, 110)], 6))
    p.piece("c4-2", rrect(350, 148, 72, 130, 30))
    p.piece("c5-1", rrect(68, 120, 80, 68, 12))
    p.piece("c3-1", circle(105, 285, 52))
    p.piece("c3-2", circle(245, 295, 42))
    p.piece("c3-3", circle(345, 295, 42))
    for cx, cy, r in ((105, 285, 52), (245, 295, 42), (345, 295, 42)):
        p.fill(circle(cx, cy, 11))
        for a in range(0, 360, 60):
            x = cx + (r - 14) * math.cos(math.radians(a))
            y = cy + (r - 14) * math.sin(math.radians(a))
            p.line(f"M{cx},{cy} L{x:.1f},{y:.1f}", 3.5)
    p.line("M105,300 L345,310", 9)
    p.line("M0,341 L455,341", 6)
    for x in range(12, 455, 36):
        p.fill(rrect(x, 344, 18, 9, 3))
    p.line("M232,152 L232,272 M300,152 L300,272", 4)
    p.line("M386,196 m-16,0 a16,16 0 1 0 32,0 a16,16 0 1 0 -32,0 M372,240 L400,240", 4)
    p.line("M58,206 L158,206", 4)
    p.glint("M184,166 Q280,160 380,166", 0.4, 8)
    p.glint(rrect(78, 128, 12, 28, 5), 0.6)


@picture("l09", 300, 351)
def teddy(p):
    p.comment = "A brown teddy bear sitting with a cream tummy, green bow tie, violet paws."
    p.piece("c9-6", ellipse(150, 240, 96, 92))
    p.piece("c9-2", ellipse(62, 215, 30, 52, rot=25))
    p.piece("c9-3", ellipse(238, 215, 30, 52, rot=-25))
    p.piece("c9-4", ellipse(92, 304, 52, 44))
    p.piece("c9-5", ellipse(208, 304, 52, 44))
    p.piece("c9-1", [circle(150, 92, 78), circle(82, 40, 31), circle(218, 40, 31)])
    p.piece("c8-1", ellipse(150, 236, 46, 30))
    p.piece("c7-1", ellipse(88, 312, 30, 28))
    p.piece("c7-2", ellipse(212, 312, 30, 28))
    p.piece("c4-1", [rounded([(162, 171), (100, 142), (100, 200)], 10),
                     rounded([(138, 171), (200, 142), (200, 200)], 10), circle(150, 171, 16)])
    p.line("M68,50 A16,16 0 0 1 92,26 M232,50 A16,16 0 0 0 208,26", 4)
    p.fill(ellipse(122, 82, 9, 12))
    p.fill(ellipse(178, 82, 9, 12))
    p.glint(circle(119, 77, 3.5), 0.95)
    p.glint(circle(175, 77, 3.5), 0.95)
    p.line(ellipse(150, 124, 38, 28), 4)
    p.fill(rounded([(134, 106), (166, 106), (150, 124)], 6))
    p.line("M150,124 L150,134 M136,138 Q150,148 164,138", 4)
    for cx, cy in ((88, 312), (212, 312)):
        p.line(ellipse(cx, cy + 7, 12, 9), 3)
        for dx in (-13, 0, 13):
            p.line(circle(cx + dx, cy - 12 + abs(dx) * 0.3, 4), 3)
    p.glint(ellipse(118, 40, 22, 8, rot=-30), 0.35)


@picture("l10", 288, 376)
def ship(p):
    p.comment = "A little pirate ship with cream sails, black hull and flag, blue waves."

    def sail(x0, y0, x1, y1):
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        return (f"M{x0},{y0} Q{mx},{y0 - 8} {x1},{y0} Q{x1 + 10},{my} {x1},{y1} "
                f"Q{mx},{y1 + 6} {x0},{y1} Q{x0 + 10},{my} {x0},{y0} Z")

    p.piece("c8-1", sail(118, 170, 222, 240))
    p.piece("c8-2", sail(128, 94, 212, 156))
    p.piece("c8-3", sail(34, 180, 128, 240))
    p.piece("c8-4", sail(44, 118, 124, 168))
    p.piece("c8-5", rounded([(230, 88), (288, 242), (228, 242)], 8))
    p.piece("c10-1", rounded([(8, 236), (286, 236), (274, 290), (244, 312), (44, 312), (20, 290)], 14))
    p.piece("c10-2", "M172,30 Q202,22 232,32 L232,80 Q202,70 172,80 Z")
    p.piece("c1-1", circle(230, 276, 29))
    p.piece("c7-1", rounded([(89, 50), (156, 80), (89, 110)], 6))
    waves = []
    for k, (x0, x1) in enumerate(((0, 92), (64, 164), (136, 234), (206, 288))):
        mx = (x0 + x1) / 2
        waves.append(f"M{x0},376 L{x0},330 Q{x0 + 6},300 {mx},300 Q{x1 - 4},300 {x1},330 "
                     f"Q{x1 - 14},322 {mx + 6},334 L{x1},376 Z")
    for k, d in enumerate(waves):
        p.piece(f"c6-{k + 1}", d)
    p.line("M170,24 L170,238", 8)
    p.line("M87,44 L87,238", 8)
    p.line("M262,238 L288,226", 6)
    for x in (60, 112, 164):
        p.line(f"M{x - 11},268 a11,11 0 1 0 22,0 a11,11 0 1 0 -22,0", 4)
    p.line("M14,250 L280,250", 4)
    p.fill(circle(230, 276, 13))
    p.line("M206,260 L214,266 M254,260 L246,266 M206,292 L214,286 M254,292 L246,286", 5)
    p.line("M196,44 m-8,0 a8,8 0 1 0 16,0 a8,8 0 1 0 -16,0 M190,60 L214,70 M214,60 L190,70", 3)
    p.shade.append('<circle cx="202" cy="44" r="8" fill="#ffffff" fill-opacity="0.9"/>')
    p.shade.append('<path d="M190,60 L214,70 M214,60 L190,70" stroke="#ffffff" stroke-opacity="0.9" '
                   'stroke-width="4" stroke-linecap="round"/>')
    p.glint("M130,110 Q170,104 200,110", 0.5, 6)
    p.glint("M24,260 L20,290", 0.25, 7)


@picture("l11", 292, 353)
def stacker(p):
    p.comment = "A baby's stacking rings: six colours on a brown base, a smiling top."
    p.piece("c9-1", rrect(20, 300, 252, 53, 18))
    rings = [("c1-1", 250, 278), ("c2-1", 222, 233), ("c3-1", 194, 188), ("c4-1", 166, 143),
             ("c6-1", 138, 98)]
    for key, w, cy in rings:
        p.piece(key, rrect(146 - w / 2, cy - 30, w, 60, 30))
        p.glint(rrect(146 - w / 2 + 22, cy - 20, w * 0.35, 9, 4.5), 0.55)
    p.piece("c7-1", circle(146, 42, 40))
    p.fill(ellipse(133, 36, 5, 7))
    p.fill(ellipse(159, 36, 5, 7))
    p.line("M130,54 Q146,66 162,54", 4)
    p.glint(circle(128, 20, 7), 0.7)
    p.line("M40,326 L252,326", 3.5)


@picture("l12", 430, 342)
def car(p):
    p.comment = "A round yellow car driving right: blue windows, cream hubcaps, red bumpers."
    T = 6
    body = rounded_pts([(10, 152), (392, 152), (420, 190), (420, 290), (10, 290)], 28)
    # Each panel runs a line width under its right-hand neighbour, which lies on top.
    p.piece("c3-1", poly(right_of(body, 322)))
    p.piece("c3-2", poly(left_of(right_of(body, 216), 322 + T)))
    p.piece("c3-3", poly(left_of(right_of(body, 110), 216 + T)))
    p.piece("c3-4", poly(left_of(body, 110 + T)))
    p.piece("c3-5", rounded([(94, 158), (130, 44), (162, 30), (300, 30), (332, 44), (372, 158)], 28))
    p.piece("c6-1", rounded([(128, 140), (150, 62), (170, 50), (222, 50), (222, 140)], 12))
    p.piece("c6-2", rounded([(240, 50), (292, 50), (314, 62), (342, 140), (240, 140)], 12))
    p.piece("c8-1", circle(110, 288, 31))
    p.piece("c8-2", circle(325, 288, 31))
    p.piece("c1-2", rrect(0, 238, 58, 56, 16))
    p.piece("c1-1", rrect(322, 238, 108, 56, 16))
    for cx in (110, 325):
        p.fill(circle(cx, 288, 52) + " " + circle(cx, 288, 29), evenodd=True)
        p.fill(circle(cx, 288, 8))
        p.line(f"M{cx - 16},288 L{cx + 16},288 M{cx},272 L{cx},304", 3.5)
    p.line("M178,176 L204,176 M284,176 L310,176", 7)
    p.line("M405,196 m-13,0 a13,13 0 1 0 26,0 a13,13 0 1 0 -26,0", 4)
    p.line("M26,188 L26,208", 6)
    p.glint("M150,122 L186,70 M168,128 L196,88", 0.6, 8)
    p.glint("M262,122 L298,70", 0.6, 8)
    p.glint("M40,170 Q200,160 380,168", 0.35, 8)


@picture("l13", 369, 374)
def sunflower(p):
    p.comment = "A smiling sunflower with green leaves in a brown pot with a red heart."
    cx, cy = 184.5, 110
    p.piece("c4-1", [rrect(176, 196, 17, 100, 8),
                     smooth([(182, 254), (150, 234), (110, 222), (90, 226), (110, 250), (150, 264)]),
                     smooth([(188, 266), (222, 246), (262, 236), (282, 240), (260, 264), (222, 276)])])

    def rad(a):
        return 72 + 33 * abs(math.cos(math.radians(6 * a))) ** 0.7

    def sector(a0, a1):
        pts = [(cx, cy)]
        steps = int(abs(a1 - a0) * 2)
        for k in range(steps + 1):
            a = a0 + (a1 - a0) * k / steps
            pts.append((cx + rad(a) * math.cos(math.radians(a)), cy + rad(a) * math.sin(math.radians(a))))
        return poly(pts)

    # The valleys between petals part the four bunches; two bunches run a little under the
    # other two, so each valley shows one line.
    spread = 6
    p.piece("c3-1", sector(-75, 15))
    p.piece("c3-2", sector(105, 195))
    p.piece("c3-3", sector(15 - spread, 105 + spread))
    p.piece("c3-4", sector(195 - spread, 285 + spread))
    p.piece("c9-1", circle(cx, cy, 56))
    p.piece("c9-2", rrect(108, 262, 153, 50, 14))
    p.piece("c9-3", rounded([(121, 300), (248, 300), (236, 374), (133, 374)], 10))
    p.piece("c1-1", heart(cx, 341, 66, 56))
    for k in range(12):
        a = math.radians(15 + 30 * k)
        r0, r1 = 56, rad(15 + 30 * k) - 2
        p.line(f"M{cx + r0 * math.cos(a):.1f},{cy + r0 * math.sin(a):.1f} "
               f"L{cx + r1 * math.cos(a):.1f},{cy + r1 * math.sin(a):.1f}", 3.5)
    p.fill(ellipse(cx - 18, cy - 10, 6, 9))
    p.fill(ellipse(cx + 18, cy - 10, 6, 9))
    p.line(f"M{cx - 24},{cy + 14} Q{cx},{cy + 36} {cx + 24},{cy + 14}", 4.5)
    p.line("M110,238 Q140,240 176,256 M192,268 Q230,252 270,242", 3)
    p.glint(circle(cx - 22, cy - 30, 6), 0.6)
    p.glint("M120,274 L160,274", 0.5, 6)


@picture("l14", 327, 381)
def penguin(p):
    p.comment = "A penguin in a red bobble hat with a yellow cuff, bow tie and beak."
    p.piece("c10-3", ellipse(163.5, 200, 120, 150))
    p.piece("c10-1", ellipse(46, 222, 30, 74, rot=18))
    p.piece("c10-2", ellipse(281, 222, 30, 74, rot=-18))
    p.piece("c8-1", smooth([(163.5, 132), (130, 118), (98, 124), (80, 152), (88, 190), (76, 242),
                            (82, 292), (112, 330), (163.5, 344), (215, 330), (245, 292), (251, 242),
                            (239, 190), (247, 152), (229, 124), (197, 118)]))
    p.piece("c2-1", ellipse(126, 352, 42, 27))
    p.piece("c2-2", ellipse(201, 352, 42, 27))
    p.piece("c1-1", "M80,80 C90,30 140,4 190,4 C230,4 255,14 262,30 L250,80 Z")
    p.piece("c3-1", circle(266, 32, 29))
    p.piece("c3-2", rrect(66, 52, 195, 52, 26))
    p.piece("c3-3", rounded([(129, 156), (198, 156), (163.5, 216)], 10))
    p.piece("c3-4", [rounded([(175.5, 250), (110, 220), (110, 280)], 10),
                     rounded([(151.5, 250), (217, 220), (217, 280)], 10), circle(163.5, 250, 16)])
    p.fill(ellipse(130, 140, 10, 14))
    p.fill(ellipse(197, 140, 10, 14))
    p.glint(circle(127, 134, 4), 0.95)
    p.glint(circle(194, 134, 4), 0.95)
    p.line("M148,184 L179,184", 3.5)
    for x in (96, 132, 168, 204, 240):
        p.line(f"M{x},58 L{x},98", 3.5)
    p.line("M108,346 L112,364 M126,344 L126,366 M144,346 L140,364", 3)
    p.line("M183,346 L187,364 M201,344 L201,366 M219,346 L215,364", 3)
    p.glint(ellipse(60, 190, 7, 26, rot=18), 0.3)
    p.glint(ellipse(255, 24, 8, 6), 0.6)


@picture("l15", 361, 362)
def spinning_top(p):
    p.comment = "A spinning top: orange handle, yellow cap, rim and tip, blue top, violet base."
    p.piece("c6-1", smooth([(40, 180), (60, 112), (112, 62), (180.5, 44), (249, 62), (301, 112),
                            (321, 180)]))
    p.piece("c7-1", smooth([(58, 190), (303, 190), (262, 276), (214, 320), (147, 320), (99, 276)]))
    p.piece("c3-1", ellipse(180.5, 172.5, 180.5, 69.5))
    p.piece("c3-2", ellipse(180.5, 54, 62, 30))
    p.piece("c3-3", rounded([(146, 298), (215, 298), (180.5, 361)], 10))
    p.piece("c2-1", [circle(180.5, 30, 29), rrect(170, 40, 21, 34, 5)])
    for k in range(9):
        a = math.radians(200 + k * 17.5)
        x, y = 180.5 + 150 * math.cos(a) * -1, 172.5 + 50 * math.sin(a) * -1
        p.line(f"M{x - 9:.1f},{y:.1f} a9,9 0 1 0 18,0 a9,9 0 1 0 -18,0", 3.5)
    p.line("M84,118 Q130,88 180.5,86 Q231,88 277,118", 4)
    p.line("M122,262 Q180.5,290 239,262", 4)
    p.line("M118,346 Q142,356 156,350 M205,350 Q219,356 243,346", 4)
    p.glint(ellipse(120, 142, 34, 9, rot=-10), 0.4)
    p.glint(circle(170, 18, 7), 0.7)


@picture("l16", 267, 370)
def cake(p):
    p.comment = "A two-tier birthday cake with chocolate icing, stars, leaves and cherries."
    p.piece("c8-1", rounded([(0, 102), (267, 102), (267, 352), (0, 352)], 24))
    p.piece("c8-2", "M55,108 L55,36 Q55,20 71,20 L196,20 Q212,20 212,36 L212,108 Z")

    def drip(x0, x1, y0, base, depth, period, under=None):
        bottom = []
        for k in range(81):
            x = x1 - (x1 - x0) * k / 80
            # Round drops, half a period wide, hanging from the icing's edge.
            u = ((x - x0) / period) % 1.0
            y = base + depth * math.sqrt(max(0.0, 1 - ((u - 0.5) / 0.27) ** 2))
            if under:
                # Runs deep under a cherry so the icing stays one piece.
                cx, reach, half = under
                y = max(y, base + reach * max(0.0, 1 - ((x - cx) / half) ** 2))
            bottom.append((x, y))
        return poly([(x0, y0), (x1, y0)] + bottom)

    top = drip(50, 217, 14, 40, 26, 167 / 5, under=(133.5, 46, 42))
    p.piece("c10-1", top)
    p.piece("c10-2", drip(24, 243, 102, 132, 34, 219 / 6))
    p.piece("c3-1", rounded(star_pts(62, 206, 32, 15), 4))
    p.piece("c3-2", rounded(star_pts(133.5, 218, 32, 15), 4))
    p.piece("c3-3", rounded(star_pts(205, 206, 32, 15), 4))
    p.piece("c4-1", "M61,252 Q3,291.5 61,331 Q119,291.5 61,252 Z")
    p.piece("c4-2", "M206,252 Q148,291.5 206,331 Q264,291.5 206,252 Z")
    p.piece("c1-1", circle(133.5, 30, 29))
    p.piece("c1-2", circle(30, 75, 29))
    p.piece("c1-3", circle(237, 75, 29))
    p.line("M136,4 Q141,-1 152,-2", 4)
    p.line("M61,262 L61,322 M206,262 L206,322", 3)
    for x, y in ((110, 290), (133, 312), (157, 290), (22, 196), (245, 196), (100, 250), (167, 250)):
        p.fill(circle(x, y, 4))
    # A piped cream border round the foot of the cake.
    p.line(" ".join(f"M{x},344 a10,8 0 0 1 20,0" for x in range(6, 250, 20)), 3.5, inside="c8-1")
    p.line("M6,360 L261,360", 6)
    for cx, cy in ((133.5, 30), (30, 75), (237, 75)):
        p.glint(circle(cx - 10, cy - 10, 6), 0.8)
    # Glossy chocolate.
    p.glint("M62,24 L104,24", 0.45, 5)
    p.glint("M36,112 L96,112 M172,112 L230,112", 0.4, 5)
    p.glint("M12,140 L12,320", 0.35, 7)


def count_parts(rows, w, h, ignore=30):
    solid = [[row[4 * x + 3] >= 128 and row[4 * x] < 128 for x in range(w)] for row in rows]
    seen = [[False] * w for _ in range(h)]
    parts = 0
    for sy in range(h):
        for sx in range(w):
            if not solid[sy][sx] or seen[sy][sx]:
                continue
            stack, n = [(sx, sy)], 0
            seen[sy][sx] = True
            while stack:
                x, y = stack.pop()
                n += 1
                for dx in (-1, 0, 1):
                    for dy in (-1, 0, 1):
                        nx, ny = x + dx, y + dy
                        if 0 <= nx < w and 0 <= ny < h and solid[ny][nx] and not seen[ny][nx]:
                            seen[ny][nx] = True
                            stack.append((nx, ny))
            if n >= ignore:
                parts += 1
    return parts


def check(level, pic):
    """Each piece's visible box, rendered the way the pipeline will see it (1x)."""
    import pngread
    groups, _ = pic.paint_order()
    for piece in pic.pieces:
        hide = pic.above(piece)
        def el(q, colour):
            return q.elements(f' fill="{colour}"')

        body = [el(piece, "#000000")]
        body += [el(q, "#ffffff") for q in sorted(hide, key=lambda q: (groups.index(q.group), -q.number))]
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{pic.w}" height="{pic.h}" '
               f'viewBox="0 0 {pic.w} {pic.h}">' + "".join(body) + "</svg>")
        with tempfile.TemporaryDirectory() as tmp:
            src, out = os.path.join(tmp, "p.svg"), os.path.join(tmp, "p.png")
            open(src, "w").write(svg)
            subprocess.run(["rsvg-convert", "-o", out, src], check=True)
            if "--keep" in sys.argv:
                subprocess.run(["cp", out, f"/tmp/vis_{level}_{piece.name}.png"], check=True)
            w, h, rows = pngread.read_rgba(out)
        x0, y0, x1, y1 = w, h, -1, -1
        for y, row in enumerate(rows):
            for x in range(w):
                if row[4 * x + 3] >= 128 and row[4 * x] < 128:
                    x0, y0, x1, y1 = min(x0, x), min(y0, y), max(x1, x), max(y1, y)
        bw, bh = x1 - x0 + 1, y1 - y0 + 1
        flag = "" if 57 <= bw <= 361 and 49 <= bh <= 250 else "   <-- size"
        parts = count_parts(rows, w, h)
        if parts != 1:
            flag += f"   <-- {parts} parts"
        print(f"{level} {piece.name:6} at {x0},{y0}  {bw} x {bh}{flag}")


def main():
    levels = [a for a in sys.argv[1:] if not a.startswith("--")] or sorted(PICTURES)
    for level in levels:
        w, h, fn = PICTURES[level]
        pic = Picture(w, h)
        fn(pic)
        os.makedirs(os.path.join(HERE, level), exist_ok=True)
        with open(os.path.join(HERE, level, "picture.svg"), "w") as out:
            out.write(pic.svg())
        if "--check" in sys.argv:
            check(level, pic)


if __name__ == "__main__":
    main()
