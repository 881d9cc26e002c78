"""The sixteen symmetry pictures, one side each; halves.py mirrors them and writes the SVGs.

Coordinates are picture units (0, 0 at the picture's top-left). The covered side is drawn: the
right half, the bottom half, or the bottom-right quarter of l16. Piece names pin the pieces whose
records the game fixes, and every piece where the drawing's own lines should make the cut.
"""

from halves import Pic, circle, ellipse, rect, path, sym_path


def l01():
    # Ladybird, seen from above.
    p = Pic("l01", 388, 348, "x", 193)
    m = 194
    for (cx, cy), rot, piece in [((312, 160), -30, "c10-4"), ((336, 226), 4, "c10-3"),
                                 ((316, 300), 38, "c10-3")]:
        p.add(10, ellipse(cx, cy, 30, 10, rot), piece)
    p.add(10, ellipse(m, 198, 134, 134), "c10-4", mirror=False, clip=(0, 0, 388, 177))
    p.add(10, ellipse(m, 198, 134, 134), "c10-3", mirror=False, clip=(0, 177, 388, 348))
    p.add(10, path("M204,22 C226,6 266,0 312,10 L310,22 C266,13 232,18 214,32 Z"), "c10-4")
    p.add(10, circle(321, 19, 17), "c10-4")
    p.add(10, circle(m, 52, 46), "c10-4", mirror=False)
    p.add(1, path("M186,76 C262,74 318,126 318,198 C318,272 268,323 186,323 Z"), "c1-1")
    p.add(10, circle(256, 142, 27), "c10-1")
    p.add(10, circle(264, 254, 31), "c10-2")
    p.line("M%d,78 L%d,321" % (m, m), 4.5, mirror=False)
    p.shade(circle(214, 40, 13), 1.0)
    p.blot(circle(217, 42, 6.5))
    p.shade('<path d="M180,62 C188,72 200,72 208,62" fill="none" stroke="#fff" '
            'stroke-width="5" stroke-linecap="round"/>', 1.0, mirror=False)
    p.shade(path("M232,96 C268,104 296,130 304,164 C292,140 268,116 232,108 Z"), 0.45)
    p.shade(circle(248, 132, 6), 0.5)
    p.shade(circle(255, 243, 7), 0.5)
    return p


def l02():
    # Three scoops of ice cream in a waffle cone.
    p = Pic("l02", 318, 367, "x", 159)
    m = 159
    cone = p.add(9, sym_path([("M", m, 226), ("L", 244, 226),
                              ("C", 222, 286, 196, 330, 170, 356), ("Q", 164, 364, m, 364)],
                             "x", m), mirror=False)

    def scoop(top, half, depth, drips):
        # A round scoop whose lower edge melts into drips.
        cmds = [("M", m, top), ("C", m + half * 0.45, top, m + half, top + depth * 0.3,
                                 m + half, top + depth * 0.75)]
        x = m + half
        y0 = top + depth * 0.75
        step = half / drips
        for k in range(drips):
            nx = x - step
            dip = top + depth + (8 if k % 2 == 0 else 0)
            cmds.append(("C", x, y0 + 18, nx + step * 0.3, dip, nx, dip - 10))
            x, y0 = nx, dip - 10
        cmds[-1] = cmds[-1][:5] + (m, cmds[-1][6])
        return sym_path(cmds, "x", m)

    p.add(4, scoop(146, 120, 112, 4), mirror=False)
    p.add(8, scoop(78, 106, 104, 3), mirror=False)
    p.add(4, scoop(12, 86, 96, 3), mirror=False)
    # Waffle lines, each from the cone's edge to the middle.
    for y0 in (236, 276, 316, 356):
        p.line("M260,%s L%s,%s" % (y0, m, y0 + 101 * 0.62), 3, inside=cone)
        p.line("M260,%s L%s,%s" % (y0 + 40, m, y0 + 40 - 101 * 0.62), 3, inside=cone)
    for x, y in ((196, 40), (222, 72), (178, 82), (214, 186), (250, 206), (186, 214)):
        p.blot(ellipse(x, y, 5, 7, 30))
    p.blot(circle(186, 126, 8))
    p.shade(circle(189, 123, 3), 1.0)
    p.line("M%s,150 C%s,166 %s,166 %s,150" % (m - 22, m - 12, m + 12, m + 22), 4, mirror=False)
    p.shade(path("M100,36 C112,26 128,22 140,22 C128,30 116,38 108,48 Z"), 0.5)
    p.shade(path("M86,110 C100,98 118,92 132,92 C118,102 104,110 96,122 Z"), 0.5)
    p.shade(path("M68,178 C84,164 104,158 122,158 C104,170 90,180 80,192 Z"), 0.5)
    return p


def l03():
    # A giraffe looking straight at us.
    p = Pic("l03", 232, 379, "x", 115)
    m = 116
    p.add(9, rect(132, 6, 16, 56, 8), "c9-1")
    p.add(9, circle(140, 21, 19), "c9-1")
    p.add(2, sym_path([("M", m, 146), ("L", 178, 146), ("C", 172, 250, 178, 320, 190, 379),
                       ("L", m, 379)], "x", m), mirror=False)
    p.add(2, ellipse(190, 84, 34, 14, -22))
    p.add(2, ellipse(m, 112, 80, 68), mirror=False)
    p.add(9, ellipse(m, 158, 54, 34), mirror=False)
    p.add(9, path("M136,208 C150,196 168,204 166,222 C166,238 146,244 136,234 C126,224 126,214 136,208 Z"))
    p.add(9, ellipse(m, 280, 41, 24), mirror=False)
    p.add(9, path("M148,320 C164,312 178,322 176,340 C174,356 156,360 146,350 C136,340 136,328 148,320 Z"))
    p.line("M190,84 L168,92", 3)
    p.shade(circle(146, 104, 13), 1.0)
    p.blot(circle(147, 106, 6.5))
    p.blot(ellipse(134, 152, 5, 7))
    p.line("M%s,170 C%s,180 %s,180 %s,170" % (m - 16, m - 8, m + 8, m + 16), 3.5, mirror=False)
    p.shade(path("M70,66 C84,54 100,48 116,48 C100,58 86,68 78,80 Z"), 0.45)
    return p


def l04():
    # A penguin.
    p = Pic("l04", 279, 385, "x", 138)
    m = 139.5
    p.add(2, ellipse(190, 352, 46, 26), "c2-2")
    p.add(6, ellipse(m, 200, 112, 135), "c6-1", mirror=False)
    p.add(6, circle(m, 104, 86), "c6-1", mirror=False)
    p.add(6, ellipse(252, 228, 22, 72, -10), "c6-2")
    p.add(8, circle(170, 108, 44), "c8-1")
    p.add(8, ellipse(m, 248, 72, 76), "c8-2", mirror=False)
    p.add(2, sym_path([("M", m, 116), ("L", 180, 124), ("Q", 160, 152, m, 160)], "x", m),
          "c2-1", mirror=False)
    p.shade(circle(172, 96, 14), 1.0)
    p.blot(circle(174, 98, 7))
    p.shade(path("M70,56 C86,40 106,32 126,30 C108,42 92,54 82,68 Z"), 0.4)
    p.shade(path("M86,200 C92,182 104,172 118,168 C108,182 100,196 96,212 Z"), 0.5)
    p.line("M206,260 C214,280 214,300 206,320", 3)
    return p


def l05():
    # A clownfish swimming to the right; its top half mirrors the bottom.
    p = Pic("l05", 447, 340, "y", 169)
    m = 170
    p.add(1, path("M98,166 L98,196 C74,236 44,280 14,306 C6,256 14,206 34,166 Z"), "c1-1")
    p.add(1, path("M318,262 C326,294 350,318 378,322 C382,298 372,276 360,254 Z"), "c1-2")
    p.add(3, path("M150,268 C150,302 170,326 200,330 C206,306 202,286 196,266 Z"), "c3-1")
    body = sym_path([("M", 434, m), ("C", 430, 240, 352, 291, 250, 291),
                     ("C", 164, 291, 112, 250, 84, 204), ("L", 84, m)], "y", m)
    i = p.add(2, body, "c2-5", mirror=False, clip=(0, 0, 190, 340))
    p.add(2, body, "c2-3", mirror=False, clip=(190, 0, 293, 340))
    p.add(2, body, "c2-1", mirror=False, clip=(293, 0, 447, 340))
    p.add(0, path("M179,160 C174,220 176,262 170,310 L204,310 C206,262 200,220 197,160 Z"),
          inside=i)
    p.add(0, path("M286,160 C284,220 282,262 278,310 L304,310 C308,262 306,220 304,160 Z"),
          inside=i)
    p.add(0, path("M80,160 L104,160 C104,200 102,230 96,260 L80,260 Z"), inside=i)
    p.add(3, ellipse(346, 226, 28, 16, 28), "c3-2")
    p.line("M100,%s L372,%s" % (m, m), 3, mirror=False)
    p.add(0, circle(392, m, 21), mirror=False)
    p.add(5, circle(408, 300, 24), "c5-1")
    p.blot(circle(396, m, 10), mirror=False)
    p.shade(circle(400, 164, 3.5), 1.0, mirror=False)
    p.line("M430,182 C422,186 414,186 408,180", 3.5)
    p.shade(path("M230,70 C260,62 300,64 330,76 C300,72 262,74 236,82 Z"), 0.45, mirror=False)
    p.shade(circle(400, 290, 6), 0.7)
    return p


def l06():
    # An apple tree with a basket of apples beside it.
    p = Pic("l06", 296, 385, "x", 153)
    m = 148
    p.add(9, sym_path([("M", m, 200), ("L", 190, 200), ("C", 188, 280, 196, 330, 222, 362),
                       ("L", m, 362)], "x", m), "c9-1", mirror=False)
    p.add(4, circle(m, 112, 104), "c4-1", mirror=False)
    p.add(4, circle(226, 92, 62), "c4-2")
    p.add(4, circle(222, 188, 62), "c4-2")
    p.add(1, circle(214, 76, 23), "c1-1")
    p.add(1, circle(228, 300, 23), "c1-2")
    p.add(1, circle(186, 184, 23), "c1-3")
    p.add(9, path("M196,314 L286,314 C286,350 270,372 241,372 C212,372 196,350 196,314 Z"),
          "c9-2")
    p.line("M206,330 L276,330", 3)
    p.line("M210,348 L272,348", 3)
    p.line("M%s,250 C%s,276 %s,296 %s,310" % (m + 10, m + 14, m + 20, m + 28), 3)
    p.line("M214,60 C216,54 220,50 226,48", 3.5)
    p.shade(path("M70,56 C84,36 104,24 124,20 C110,34 96,48 86,64 Z"), 0.4)
    for x, y in ((214, 76), (228, 300), (186, 184)):
        p.shade(circle(x - 8, y - 8, 5), 0.8)
    return p


def l07():
    # A turtle seen from above, walking to the right.
    p = Pic("l07", 504, 360, "y", 180)
    m = 180
    p.add(9, circle(440, m, 50), "c9-1", mirror=False)
    p.add(9, ellipse(366, 300, 40, 30, 20), "c9-2")
    p.add(9, ellipse(124, 300, 40, 30, -20), "c9-3")
    p.add(9, ellipse(240, m, 168, 140), "c9-4", mirror=False)
    p.add(2, sym_path([("M", 90, m), ("C", 90, 215, 110, 240, 140, 240),
                       ("C", 170, 240, 184, 215, 184, m)], "y", m), "c2-1", mirror=False)
    p.add(3, sym_path([("M", 196, m), ("C", 196, 225, 214, 246, 240, 246),
                       ("C", 266, 246, 284, 225, 284, m)], "y", m), "c3-1", mirror=False)
    p.add(2, sym_path([("M", 296, m), ("C", 296, 215, 310, 240, 340, 240),
                       ("C", 370, 240, 390, 215, 390, m)], "y", m), "c2-2", mirror=False)
    p.add(3, path("M126,262 C150,250 200,252 226,262 C232,284 220,304 190,308 C160,306 130,296 126,262 Z"), "c3-2")
    p.add(3, path("M254,262 C280,252 330,250 354,262 C350,296 320,306 290,308 C260,304 248,284 254,262 Z"), "c3-3")
    p.shade(circle(460, 150, 13), 1.0)
    p.blot(circle(463, 148, 6.5))
    p.line("M486,164 C492,172 492,188 486,196", 3.5, mirror=False)
    p.shade(path("M150,70 C190,52 250,48 300,56 C250,58 196,66 160,82 Z"), 0.4, mirror=False)
    return p


def l08():
    # An aeroplane seen from above, flying to the right.
    p = Pic("l08", 469, 280, "y", 140)
    m = 140
    p.add(1, path("M52,150 L104,150 L122,208 C122,218 114,222 104,222 L62,222 C52,222 48,214 50,206 Z"), "c1-3")
    p.add(1, path("M196,150 L300,150 L318,240 C318,256 306,266 290,266 L226,266 C210,266 200,256 200,240 Z"), "c1-2")
    p.add(4, path("M200,222 L318,222 L318,240 C318,256 306,266 290,266 L226,266 C210,266 200,256 200,240 Z"), "c4-2")
    fus = sym_path([("M", 18, m), ("C", 18, 156, 40, 166, 80, 166),
                    ("L", 360, 178), ("C", 400, 178, 424, 164, 430, m)], "y", m)
    p.add(4, fus, "c4-1", mirror=False, clip=(0, 0, 80, 280))
    p.add(8, fus, "c8-1", mirror=False, clip=(80, 0, 122, 280))
    p.add(1, fus, "c1-1", mirror=False, clip=(122, 0, 392, 280))
    p.add(2, fus, "c2-1", mirror=False, clip=(392, 0, 469, 280))
    p.add(9, ellipse(436, 190, 20, 50, 25), "c9-1")
    p.add(7, ellipse(312, m, 46, 28), "c7-1", mirror=False)
    p.add(3, circle(258, 208, 22), "c3-1")
    for x in (80, 122, 392):
        p.line("M%s,190 L%s,%s" % (x, x, m), 4.5)
    p.blot(circle(432, m, 10), mirror=False)
    for x in (160, 196, 230):
        p.shade(circle(x, 154, 7), 0.9)
    p.shade(path("M290,128 C300,118 316,116 330,118 C316,122 304,128 298,136 Z"), 0.7,
            mirror=False)
    p.shade(path("M130,126 C180,118 250,118 290,122 C250,124 190,126 136,134 Z"), 0.35,
            mirror=False)
    return p


def l09():
    # A frog with a big smile.
    p = Pic("l09", 424, 338, "x", 212)
    m = 212
    p.add(4, ellipse(346, 314, 62, 20), "c4-3")
    p.add(4, ellipse(m, 250, 150, 84), "c4-1", mirror=False)
    p.add(4, ellipse(m, 152, 172, 96), "c4-1", mirror=False)
    p.add(4, circle(302, 70, 52), "c4-2")
    p.add(8, circle(302, 70, 33), "c8-1")
    p.add(3, ellipse(m, 274, 92, 54), "c3-1", mirror=False)
    p.add(1, sym_path([("M", m, 160), ("L", 306, 150), ("C", 298, 200, 256, 222, m, 222)],
                      "x", m), "c1-1", mirror=False)
    p.blot(circle(308, 74, 14))
    p.shade(circle(314, 67, 5), 1.0)
    p.blot(ellipse(236, 122, 5, 3))
    p.line("M284,300 L290,334 M318,302 L322,334", 3)
    p.line("M240,206 C232,196 226,186 224,176", 3.5)
    p.shade(path("M90,110 C110,82 150,66 190,64 C160,78 124,94 104,122 Z"), 0.45)
    return p


def l10():
    # A lion's face in its mane.
    p = Pic("l10", 445, 406, "x", 222)
    import math
    m = 222.5
    pts = []
    for k in range(0, 181, 2):
        phi = math.radians(k)
        r = 0.88 + 0.12 * abs(math.cos(8 * phi))
        pts.append((m + 220 * r * math.sin(phi), 203 - 201 * r * math.cos(phi)))
    mane = [("M", m, pts[0][1])] + [("L", x, y) for x, y in pts[1:-1]] + [("L", m, pts[-1][1])]
    p.add(2, sym_path(mane, "x", m), "c2-1", mirror=False)
    p.add(3, circle(318, 102, 38), "c3-2")
    p.add(8, circle(318, 102, 20), "c8-2")
    p.add(3, ellipse(m, 218, 136, 126), "c3-1", mirror=False)
    p.add(8, circle(276, 196, 24), "c8-3")
    p.add(8, ellipse(m, 276, 74, 50), "c8-1", mirror=False)
    p.add(3, ellipse(326, 372, 48, 28), "c3-3")
    p.blot(circle(280, 200, 11))
    p.shade(circle(284, 195, 4), 1.0)
    p.blot(sym_path([("M", m, 234), ("L", 248, 234), ("Q", 244, 256, m, 262)], "x", m),
           mirror=False)
    p.line("M%s,262 L%s,280 C%s,298 %s,300 %s,292" % (m, m, m + 10, m + 30, m + 40), 3.5)
    for x, y in ((262, 272), (274, 288), (256, 290)):
        p.blot(circle(x, y, 3.5))
    p.line("M310,362 L310,382 M330,360 L330,384", 3)
    p.shade(path("M140,130 C160,112 190,102 214,100 C190,114 168,128 152,146 Z"), 0.45)
    return p


def l11():
    # A butterfly.
    p = Pic("l11", 462, 335, "x", 231)
    m = 231
    p.add(6, ellipse(338, 250, 118, 84, 10), "c6-1")
    p.add(5, ellipse(338, 248, 96, 64, 10), "c5-1")
    p.add(7, path("M236,150 C250,80 320,8 404,12 C452,16 464,74 446,120 C430,160 360,186 236,184 Z"), "c7-1")
    p.add(3, path("M258,146 C272,98 324,36 396,36 C428,38 440,82 426,114 C412,146 350,164 258,164 Z"), "c3-1")
    p.add(2, circle(318, 104, 30), "c2-1")
    p.add(1, circle(318, 104, 19), "c1-1")
    p.add(6, circle(392, 72, 19), "c6-2")
    p.add(4, circle(340, 248, 28), "c4-1")
    p.add(1, circle(340, 248, 19), "c1-2")
    p.add(3, circle(398, 224, 19), "c3-2")
    p.add(4, circle(396, 276, 19), "c4-2")
    p.add(7, circle(298, 216, 19), "c7-2")
    p.add(2, circle(300, 282, 19), "c2-2")
    p.add(9, ellipse(m, 200, 38, 108), "c9-1", mirror=False)
    p.add(9, circle(m, 76, 40), "c9-2", mirror=False)
    p.add(7, circle(300, 24, 20), "c7-3")
    p.line("M246,42 C258,22 272,16 284,20", 4)
    p.shade(circle(248, 68, 11), 1.0)
    p.blot(circle(250, 70, 5.5))
    p.line("M%s,92 C%s,100 %s,100 %s,92" % (m - 12, m - 6, m + 6, m + 12), 3.5, mirror=False)
    for y in (150, 190, 230, 270):
        p.line("M%s,%s C%s,%s %s,%s %s,%s" % (m - 30, y, m - 10, y + 8, m + 10, y + 8,
                                               m + 30, y), 3, mirror=False)
    for x, y in ((310, 96), (332, 240), (392, 218)):
        p.shade(circle(x, y, 5), 0.7)
    return p


def l12():
    # A smiling octopus with a bow.
    p = Pic("l12", 341, 368, "x", 169)
    m = 170.5
    p.add(6, path("M182,250 C196,290 190,330 206,352 C222,370 246,356 236,340 C226,328 218,300 218,250 Z"), "c6-2")
    p.add(6, path("M236,240 C262,280 272,320 298,336 C322,348 336,322 318,312 C298,302 286,268 276,230 Z"), "c6-3")
    p.add(6, path("M280,212 C300,232 318,250 328,262 C340,278 320,298 306,282 C292,266 276,250 262,236 Z"), "c6-4")
    p.add(6, sym_path([("M", m, 40), ("C", 250, 40, 302, 100, 302, 170),
                       ("C", 302, 222, 272, 256, 230, 262), ("L", m, 264)], "x", m),
          "c6-1", mirror=False)
    p.add(5, circle(250, 104, 24), "c5-1")
    p.add(5, ellipse(266, 196, 22, 16), "c5-2")
    p.add(7, sym_path([("M", m, 30), ("C", 196, 4, 236, 2, 236, 30), ("C", 236, 58, 196, 56, m, 40)],
                      "x", m), "c7-1", mirror=False)
    p.shade(circle(208, 170, 16), 1.0)
    p.blot(circle(210, 173, 8))
    p.line("M%s,216 C%s,232 %s,232 %s,216" % (m - 26, m - 12, m + 12, m + 26), 4, mirror=False)
    p.line("M190,38 C198,30 208,28 216,30", 3)
    p.shade(path("M96,80 C112,62 134,52 154,50 C136,64 118,78 106,96 Z"), 0.45)
    for x, y in ((214, 318), (300, 318), (312, 268)):
        p.shade(circle(x, y, 5), 0.7)
    return p


def l13():
    # A king's crown with jewels.
    p = Pic("l13", 453, 290, "x", 225)
    m = 226.5
    body = sym_path([("M", m, 24), ("L", 268, 140), ("L", 330, 62), ("L", 360, 150),
                     ("L", 424, 78), ("L", 406, 214), ("L", m, 214)], "x", m)
    p.add(3, body, "c3-1", mirror=False)
    p.add(3, circle(424, 70, 22), "c3-3")
    p.add(4, circle(330, 54, 22), "c4-3")
    p.add(1, ellipse(m, 156, 40, 30), "c1-1", mirror=False)
    p.add(4, circle(346, 176, 19.5), "c4-2")
    p.add(3, sym_path([("M", m, 204), ("L", 412, 204), ("C", 424, 204, 428, 212, 428, 224),
                       ("L", 428, 256), ("C", 428, 270, 420, 276, 408, 276), ("L", m, 276)],
                      "x", m), "c3-2", mirror=False)
    p.add(4, ellipse(m, 240, 40, 24), "c4-1", mirror=False)
    p.add(1, ellipse(344, 240, 28, 20), "c1-2")
    p.shade(circle(m - 14, 146, 7), 0.8, mirror=False)
    p.shade(circle(418, 62, 6), 0.8)
    p.shade(circle(324, 46, 6), 0.8)
    p.shade(path("M260,210 L400,210 L398,218 L262,218 Z"), 0.4)
    return p


def l14():
    # A rainbow flower.
    p = Pic("l14", 406, 381, "y", 189)
    import math
    cx, m = 203, 190.5
    for a in (38.6, 90, 141.4):
        t = math.radians(a)
        p.add(4, ellipse(cx + 150 * math.cos(t), m + 150 * math.sin(t), 44, 20, a))
    colours = [6, 7, 2, 5, 6, 7, 2, 5]
    for k in range(8):
        a = k * 180 / 7
        t = math.radians(a)
        p.add(colours[k], ellipse(cx + 118 * math.cos(t), m + 118 * math.sin(t), 66, 30, a),
              mirror=True)
    p.add(3, circle(cx, m, 56), "c3-1", mirror=False)
    p.blot(ellipse(cx - 20, m - 12, 7, 10), mirror=False)
    p.blot(ellipse(cx + 20, m - 12, 7, 10), mirror=False)
    p.line("M%s,%s C%s,%s %s,%s %s,%s" % (cx - 24, m + 14, cx - 10, m + 28, cx + 10, m + 28,
                                           cx + 24, m + 14), 4, mirror=False)
    p.shade(circle(cx - 26, m - 30, 9), 0.6, mirror=False)
    return p


def l15():
    # A friendly robot.
    p = Pic("l15", 288, 381, "x", 141)
    m = 144
    p.add(2, rect(158, 334, 82, 36, 16), "c2-2")
    p.add(6, rect(m + 20, 300, 36, 44, 6), "c6-1")
    p.add(5, path("M220,206 L252,206 C262,206 268,214 268,224 L268,290 L242,290 L242,232 L220,232 Z"), "c5-2")
    p.add(2, circle(255, 300, 23), "c2-1")
    p.add(6, rect(m - 84, 182, 168, 130, 22), "c6-1", mirror=False)
    p.add(3, rect(m - 44, 214, 88, 60, 12), "c3-2", mirror=False)
    p.add(1, circle(206, 22, 20), "c1-1")
    p.add(5, rect(m - 90, 46, 180, 126, 30), "c5-1", mirror=False)
    p.add(3, circle(186, 102, 25), "c3-1")
    p.line("M%s,46 L200,36" % (m + 40), 4)
    p.blot(circle(189, 105, 11))
    p.shade(circle(193, 98, 4), 1.0)
    p.line("M%s,144 L%s,144 M%s,134 L%s,154 M%s,134 L%s,154 M%s,134 L%s,154" %
           (m - 30, m + 30, m - 15, m - 15, m, m, m + 15, m + 15), 3.5, mirror=False)
    p.blot(circle(m + 22, 244, 7))
    p.shade(path("M72,60 C90,52 110,50 126,50 C108,56 92,64 82,74 Z"), 0.45)
    return p


def l16():
    # A doughnut with sprinkles, seen from above.
    p = Pic("l16", 381, 378, "xy", (190, 189))
    cx, cy = 190.5, 189
    import math

    def ring(rx, ry, r):
        return ('<path fill-rule="evenodd" d="M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0 Z '
                'M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0 Z"/>' % (
                    cx - rx, cy, rx, ry, 2 * rx, rx, ry, -2 * rx,
                    cx - r, cy, r, r, 2 * r, r, r, -2 * r))

    # Whole shapes on both middle lines; the quarters split them into pieces.
    p.add(9, ring(188, 187, 104), ("c9-4", "c9-5", "c9-6"), mirror=False)
    p.add(9, ring(104, 104, 42), ("c9-1", "c9-2", "c9-3"), mirror=False)
    wave = []
    for k in range(0, 360, 3):
        t = math.radians(k)
        r = 152 + 9 * math.cos(8 * t)
        wave.append("%s%.2f,%.2f" % ("M" if k == 0 else "L", cx + r * math.cos(t),
                                     cy + r * math.sin(t)))
    p.add(6, '<path fill-rule="evenodd" d="%s Z M%s,%s a64,64 0 1,0 128,0 a64,64 0 1,0 -128,0 Z"/>'
          % (" ".join(wave), cx - 64, cy), ("c6-1", "c6-2", "c6-3"), mirror=False)
    for (a, r, rot, g) in ((14, 106, 30, 3), (40, 126, -40, 4), (64, 100, 24, 5),
                           (80, 130, -35, 8)):
        t = math.radians(a)
        x, y = cx + r * math.cos(t), cy + r * math.sin(t)
        p.add(g, rect(x - 22, y - 9, 44, 18, 9).replace(
            "/>", ' transform="rotate(%s %.2f %.2f)"/>' % (rot, x, y)),
            ("c%d-1" % g, "c%d-2" % g, "c%d-3" % g))
    # The quarters' own lines, drawn in the one that shows from the start as well.
    p.line("M%s,%s L%s,%s M%s,%s L%s,%s" % (cx, 0, cx, cy - 42, 0, cy, cx - 42, cy), 2.2,
           mirror=False)
    p.shade(path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        cx + 60, cy + 150, cx + 100, cy + 136, cx + 130, cy + 112, cx + 146, cy + 80,
        cx + 140, cy + 110, cx + 110, cy + 140, cx + 62, cy + 160)), 0.35)
    return p


def all_pictures():
    return [l01(), l02(), l03(), l04(), l05(), l06(), l07(), l08(), l09(), l10(), l11(),
            l12(), l13(), l14(), l15(), l16()]
