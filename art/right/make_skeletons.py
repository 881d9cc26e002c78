"""Writes the end animations of the right pack, art/right/lNN/skeleton.json. Positions are given
in content units as the picture lays them out (y down); the files keep the skeleton format's own
(root at the scene's point, y up). Run it after changing a story:
    python3 art/right/make_skeletons.py"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# Image sizes of "res.right.anim.anim" that the stories use, and where the scenes place theirs.
PLACED = {
    "arbuz": (345, 201, 210, 216), "yabl": (300, 48, 282, 328), "ulit": (433, 85, 141, 133),
    "rakovina": (475, 63, 140, 131), "suncrown": (205, 120, 219, 227), "mars": (402, 290, 92, 89),
    "saturn": (397, 78, 171, 120), "star1": (233, 373, 56, 56), "star2": (488, 211, 68, 65),
    "zaml": (91, 273, 111, 107), "km1": (102, 45, 150, 188), "kuz": (210, 51, 368, 178),
    "pesok1": (318, 58, 211, 75), "sn1": (209, 105, 76, 44), "sn2": (346, 100, 79, 50),
    "sn3": (178, 188, 80, 47), "sn4": (275, 215, 87, 63), "sn5": (366, 181, 99, 49),
    "sn6": (123, 280, 125, 63), "sn7": (272, 294, 95, 87), "sn8": (412, 278, 110, 59),
    "blueball_off": (475, 321, 52, 52), "greenball_off": (127, 326, 51, 51),
    "lightblueball_off": (183, 89, 52, 52), "orangeball_off": (403, 87, 51, 51),
    "redball_off": (296, 349, 51, 51), "yellowball_off": (282, 140, 72, 72),
    "chainik": (93, 122, 257, 271), "cup": (236, 312, 157, 80), "xvost": (80, 151, 63, 74),
    "sani": (109, 159, 371, 273), "telo": (96, 71, 108, 108), "krilo": (76, 101, 69, 102),
    "flowers": (108, 36, 236, 148), "vaza": (113, 158, 136, 78), "book1": (398, 116, 52, 230),
}
SIZES = {
    "book": (320, 332), "dym": (90, 70), "flow": (60, 60), "hand": (120, 90), "insect": (21, 8),
    "lang": (90, 16), "list": (50, 40), "lyag": (130, 110), "pesok2": (70, 120), "rope": (49, 301),
    "s1": (40, 40), "s2": (30, 30), "sem1": (14, 20), "sem2": (16, 22), "stebel": (20, 120),
    "tube": (40, 70), "wing": (90, 70), "ya2": (70, 76), "yag1": (36, 36), "zvezd": (80, 80),
    "paint_l02": (497, 361),
}
for _name in ("blue", "green", "lightblue", "orange", "red", "yellow"):
    x, y, w, h = PLACED[_name + "ball_off"]
    SIZES[_name + "ball"] = (w, h)
for _name, (x, y, w, h) in PLACED.items():
    SIZES[_name] = (w, h)


def r(v):
    return round(v, 2)


class Story:
    def __init__(self, level, rx, ry, length, anim="animation"):
        self.level, self.rx, self.ry, self.length, self.anim = level, rx, ry, length, anim
        self.bones = [{"name": "root"}]
        self.pivots = {"root": (rx, ry)}
        self.slots, self.skin, self.events = [], {}, []
        self.bone_tl, self.slot_tl = {}, {}
        self.event_names = set()

    def bone(self, name, px, py, parent="root"):
        ppx, ppy = self.pivots[parent]
        self.bones.append({"name": name, "parent": parent, "x": r(px - ppx), "y": r(ppy - py)})
        self.pivots[name] = (px, py)
        return name

    def part(self, slot, image, cx, cy, bone="root", scale=1.0, rot=0.0, shown=True, blend=None,
             size_of=None):
        w, h = SIZES[size_of or image]
        px, py = self.pivots[bone]
        # A second image for a slot joins it; the slot shows what its timeline says.
        if not any(x["name"] == slot for x in self.slots):
            s = {"name": slot, "bone": bone}
            if shown:
                s["attachment"] = image
            if blend:
                s["blend"] = blend
            self.slots.append(s)
        att = {"x": r(cx - px), "y": r(py - cy), "width": w, "height": h}
        if scale != 1:
            att["scaleX"] = att["scaleY"] = scale
        if rot:
            att["rotation"] = rot
        self.skin.setdefault(slot, {})[image] = att
        return slot

    def placed(self, name, bone="root", **kw):
        x, y, w, h = PLACED[name]
        return self.part(name, name, x + w / 2, y + h / 2, bone, **kw)

    def _tl(self, bone, kind):
        return self.bone_tl.setdefault(bone, {}).setdefault(kind, [])

    def rot(self, bone, keys):
        self._tl(bone, "rotate").extend({"time": r(t), "value": r(-a)} for t, a in keys)

    def move(self, bone, keys):
        self._tl(bone, "translate").extend({"time": r(t), "x": r(x), "y": r(-y)} for t, x, y in keys)

    def scale(self, bone, keys):
        out = self._tl(bone, "scale")
        for k in keys:
            t, sx = k[0], k[1]
            sy = k[2] if len(k) > 2 else sx
            out.append({"time": r(t), "x": r(sx), "y": r(sy)})

    def alpha(self, slot, keys):
        self.slot_tl.setdefault(slot, {}).setdefault("rgba", []).extend(
            {"time": r(t), "color": "ffffff%02x" % round(a * 255)} for t, a in keys)

    def show(self, slot, keys):
        self.slot_tl.setdefault(slot, {}).setdefault("attachment", []).extend(
            {"time": r(t), "name": n} for t, n in keys)

    def event(self, t, name):
        self.events.append({"time": r(t), "name": name})
        self.event_names.add(name)

    def write(self):
        anim = {"bones": self.bone_tl, "slots": self.slot_tl}
        if self.events:
            anim["events"] = sorted(self.events, key=lambda e: e["time"])
        # Every story lasts exactly its length, whatever its last key.
        self._tl("root", "translate").extend([{"time": 0, "x": 0, "y": 0},
                                              {"time": self.length, "x": 0, "y": 0}])
        doc = {"skeleton": {"spine": "4.1", "fps": 30}, "bones": self.bones, "slots": self.slots,
               "skins": [{"name": "default", "attachments": self.skin}],
               "events": {n: {} for n in sorted(self.event_names)},
               "animations": {self.anim: anim}}
        with open(os.path.join(HERE, self.level, "skeleton.json"), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


def bounce(s, bone, t0, t1, height, squash=0.12, hops=2):
    """Hops in place: up and down, squashed on each landing."""
    keys_m, keys_s = [(t0, 0, 0)], [(t0, 1, 1)]
    step = (t1 - t0) / hops
    for k in range(hops):
        a = t0 + k * step
        keys_s += [(a + step * 0.1, 1 + squash, 1 - squash), (a + step * 0.25, 1 - squash / 2, 1 + squash / 2)]
        keys_m += [(a + step * 0.15, 0, 0), (a + step * 0.55, 0, -height), (a + step * 0.95, 0, 0)]
        keys_s += [(a + step * 0.9, 1, 1), (a + step, 1 + squash / 2, 1 - squash / 2)]
    keys_s.append((t1 + 0.15, 1, 1))
    s.move(bone, keys_m)
    s.scale(bone, keys_s)


def wobble(s, bone, t0, t1, deg, n):
    keys = [(t0, 0)]
    for k in range(n):
        keys.append((t0 + (t1 - t0) * (k + 0.5) / n, deg if k % 2 == 0 else -deg))
    keys.append((t1, 0))
    s.rot(bone, keys)


def twinkle(s, slot, x, y, t0, t1, size=1.0, image="s1"):
    b = s.bone(slot, x, y)
    s.part(slot, image, x, y, b)
    s.alpha(slot, [(0, 0), (t0, 0), ((t0 + t1) / 2, 1), (t1, 0)])
    s.scale(b, [(t0, 0.3 * size), ((t0 + t1) / 2, 1.1 * size), (t1, 0.4 * size)])
    s.rot(b, [(t0, 0), (t1, 90)])


def l01():
    s = Story("l01", 375, 240, 3.6)
    b = s.bone("slice", 450, 417)
    s.placed("arbuz", b)
    bounce(s, b, 0.2, 2.4, 26, 0.1, 2)
    wobble(s, b, 2.4, 3.2, 4, 3)
    for k, (img, x, y, dx, dy, t) in enumerate((("sem1", 420, 300, -120, -90, 0.5),
                                                ("sem2", 470, 330, 90, -120, 0.9),
                                                ("sem1", 440, 270, -40, -150, 1.5),
                                                ("sem2", 490, 290, 130, -60, 1.9))):
        n = f"seed{k}"
        sb = s.bone(n, x, y)
        s.part(n, img, x, y, sb)
        s.alpha(n, [(0, 0), (t, 0), (t + 0.05, 1), (t + 0.7, 1), (t + 0.9, 0)])
        s.move(sb, [(t, 0, 0), (t + 0.45, dx * 0.6, dy), (t + 0.9, dx, dy * 0.3)])
        s.rot(sb, [(t, 0), (t + 0.9, 360 if dx > 0 else -360)])
    for k, (x, y, t) in enumerate(((360, 190, 0.6), (560, 240, 1.2), (300, 110, 1.8), (520, 380, 2.5),
                                   (130, 120, 2.9))):
        twinkle(s, f"spark{k}", x, y, t, t + 0.6)
    s.write()


def l02():
    s = Story("l02", 377, 237, 3.8)
    b = s.bone("balloon", 340, 416)
    rope = s.bone("rope", 340, 416, b)
    s.part("rope", "rope", 340, 416 + 60, rope, scale=0.4)
    s.alpha("rope", [(0, 0), (0.4, 1)])
    s.part("paint", "paint", 91 + 497 / 2, 57 + 361 / 2, b, size_of="paint_l02")
    s.move(b, [(0, 0, 0), (1.0, 8, -34), (1.9, -6, -46), (2.8, 6, -30), (3.6, 0, 0)])
    s.rot(b, [(0, 0), (0.8, 3), (1.6, -3), (2.4, 2.5), (3.2, -1.5), (3.6, 0)])
    s.rot(rope, [(0, 0), (0.7, -8), (1.4, 7), (2.1, -6), (2.8, 5), (3.6, 0)])
    for k, (x, y, t) in enumerate(((170, 120, 0.3), (520, 90, 0.9), (560, 300, 1.5), (140, 300, 2.1),
                                   (400, 60, 2.7))):
        twinkle(s, f"spark{k}", x, y, t, t + 0.7)
    s.write()


def l03():
    s = Story("l03", 358, 235, 3.6)
    b = s.bone("apple", 441, 368)
    s.placed("yabl", b)
    bounce(s, b, 0.9, 2.5, 18, 0.08, 2)
    lb = s.bone("leaf", 540, 40)
    s.part("leaf", "list", 540, 40, lb)
    s.alpha("leaf", [(0, 0), (0.1, 1), (3.2, 1), (3.5, 0)])
    s.move(lb, [(0.1, 0, 0), (0.9, -60, 110), (1.7, 20, 220), (2.5, -50, 320), (3.2, -30, 360)])
    s.rot(lb, [(0.1, 0), (0.9, 40), (1.7, -30), (2.5, 35), (3.2, 10)])
    ab = s.bone("small", 250, 60)
    s.part("small", "ya2", 250, 60, ab)
    s.alpha("small", [(0, 0), (0.3, 0), (0.4, 1)])
    s.move(ab, [(0.3, 0, 0), (0.9, 0, 300), (1.15, 0, 262), (1.4, 0, 300), (1.55, 0, 290), (1.7, 0, 300)])
    s.scale(ab, [(0.85, 1, 1), (0.92, 1.15, 0.85), (1.0, 1, 1), (1.4, 1.08, 0.92), (1.5, 1, 1)])
    ib = s.bone("bug", 110, 390)
    s.part("bug", "insect", 110, 390, ib, scale=1.6)
    s.move(ib, [(0, -40, 0), (1.0, 60, -30), (2.0, 150, 0), (3.0, 220, -40)])
    s.alpha("bug", [(0, 0), (0.3, 1), (3.0, 1), (3.4, 0)])
    for k, (x, y, t) in enumerate(((330, 90, 1.0), (570, 180, 1.6), (380, 300, 2.3))):
        twinkle(s, f"spark{k}", x, y, t, t + 0.6)
    s.write()


def l04():
    s = Story("l04", 375, 237, 2.6)
    b = s.bone("snail", 504, 216)
    s.placed("ulit", b)
    sh = s.bone("shell", 545, 170, b)
    s.placed("rakovina", sh)
    s.move(b, [(0, 0, 0), (0.6, -14, -4), (1.2, -30, -9), (1.8, -44, -14), (2.4, -56, -18)])
    s.rot(b, [(0, 0), (0.6, 2), (1.2, 4), (2.4, 6)])
    s.scale(b, [(0, 1, 1), (0.3, 1.05, 0.96), (0.6, 1, 1), (0.9, 1.05, 0.96), (1.2, 1, 1), (1.5, 1.05, 0.96),
                (1.8, 1, 1), (2.1, 1.05, 0.96), (2.4, 1, 1)])
    wobble(s, sh, 0, 2.4, 3, 6)
    for k, (x, y, t) in enumerate(((200, 90, 0.4), (470, 60, 1.0), (140, 330, 1.6))):
        twinkle(s, f"spark{k}", x, y, t, t + 0.5)
    s.write()


def l05():
    s = Story("l05", 400, 240, 2.8)
    for name, dx, dy, spin in (("zaml", 0, -6, 40), ("mars", 4, -8, -20), ("saturn", -6, 6, 12)):
        x, y, w, h = PLACED[name]
        b = s.bone(name, x + w / 2, y + h / 2)
        s.placed(name, b)
        s.move(b, [(0, 0, 0), (0.7, dx, dy), (1.4, -dx, -dy), (2.1, dx, dy), (2.8, 0, 0)])
        s.rot(b, [(0, 0), (1.4, spin), (2.8, 0)])
    x, y, w, h = PLACED["km1"]
    kb = s.bone("comet", x + w * 0.75, y + h * 0.8)
    s.placed("km1", kb)
    s.move(kb, [(0, 0, 0), (0.7, 26, 20), (1.4, 0, 0), (2.1, 26, 20), (2.8, 0, 0)])
    x, y, w, h = PLACED["suncrown"]
    sb = s.bone("sun", x + w / 2, y + h / 2)
    s.placed("suncrown", sb)
    wobble(s, sb, 0, 2.8, 8, 4)
    s.scale(sb, [(0, 1), (0.35, 1.06), (0.7, 1), (1.05, 1.06), (1.4, 1), (1.75, 1.06), (2.1, 1), (2.45, 1.06),
                 (2.8, 1)])
    for k, name in enumerate(("star1", "star2")):
        x, y, w, h = PLACED[name]
        b = s.bone(name, x + w / 2, y + h / 2)
        s.placed(name, b)
        t = 0.3 + 0.4 * k
        s.scale(b, [(0, 1), (t, 1), (t + 0.3, 1.3), (t + 0.6, 1), (t + 1.2, 1), (t + 1.5, 1.3), (t + 1.8, 1)])
        s.rot(b, [(0, 0), (2.8, 72 if k else -72)])
    zb = s.bone("shooting", 600, 60)
    s.part("shooting", "zvezd", 600, 60, zb, scale=0.6)
    s.alpha("shooting", [(0, 0), (0.9, 0), (1.0, 1), (1.9, 1), (2.1, 0)])
    s.move(zb, [(0.9, 0, 0), (2.1, -420, 180)])
    s.rot(zb, [(0.9, 0), (2.1, -180)])
    for k, (x, y, t) in enumerate(((120, 400, 0.5), (540, 380, 1.2), (360, 70, 1.9))):
        twinkle(s, f"spark{k}", x, y, t, t + 0.5)
    s.write()


def l06():
    s = Story("l06", 400, 240, 2.8)
    for k, (x, y, dx, t) in enumerate(((120, 120, -30, 0.1), (170, 150, 40, 0.6), (100, 170, 20, 1.1))):
        n = f"leaf{k}"
        b = s.bone(n, x, y)
        s.part(n, "list", x, y, b, scale=0.7)
        s.alpha(n, [(0, 0), (t, 0), (t + 0.1, 1)])
        s.move(b, [(t, 0, 0), (t + 0.5, dx, 70), (t + 1.0, -dx / 2, 140), (t + 1.4, dx / 3, 190)])
        s.rot(b, [(t, 0), (t + 0.5, 40), (t + 1.0, -30), (t + 1.4, 15)])
    for k, (x, y, t) in enumerate(((96, 370, 0.4), (160, 400, 0.8), (300, 410, 1.2), (560, 410, 1.6))):
        n = f"flower{k}"
        b = s.bone(n, x, y)
        s.part(n + "stem", "stebel", x, y - 18, b, scale=0.35)
        s.part(n, "flow", x, y - 40, b, scale=0.55)
        s.scale(b, [(0, 0), (t, 0), (t + 0.3, 1.15), (t + 0.45, 1)])
    bb = s.bone("bee", 240, 150)
    s.part("bee", "insect", 240, 150, bb, scale=1.8)
    s.move(bb, [(0, 0, 0), (0.7, 120, -40), (1.4, 220, 30), (2.1, 120, 80), (2.8, 330, 20)])
    s.alpha("bee", [(0, 0), (0.2, 1), (2.5, 1), (2.8, 0)])
    for k, (x, y, t) in enumerate(((330, 300, 0.3), (450, 360, 0.9), (270, 360, 1.5), (500, 290, 2.0))):
        twinkle(s, f"spark{k}", x, y, t, t + 0.5, 0.8, "s2")
    s.write()


def l07():
    s = Story("l07", 400, 240, 3.0)
    tb = s.bone("pipe", 248, 160)
    s.part("pipe", "tube", 248, 160, tb)
    for k in range(3):
        n = f"smoke{k}"
        t = 0.2 + k * 0.8
        b = s.bone(n, 250, 118)
        s.part(n, "dym", 250, 118, b, scale=0.5)
        s.alpha(n, [(0, 0), (t, 0), (t + 0.15, 0.9), (t + 0.9, 0)])
        s.move(b, [(t, 0, 0), (t + 0.9, -30, -50)])
        s.scale(b, [(t, 0.4), (t + 0.9, 1.1)])
    body = s.bone("body", 574, 224)
    s.placed("kuz", body)
    sand = s.bone("sand", 424, 130, body)
    s.placed("pesok1", sand)
    s.rot(body, [(0, 0), (0.3, 0), (1.0, 24), (1.9, 24), (2.6, 0)])
    # The load slides off the back and lands behind the truck as a heap.
    s.move(sand, [(0, 0, 0), (0.8, 0, 0), (1.3, 130, 110), (1.6, 137, 224), (1.7, 137, 218)])
    s.rot(sand, [(0.8, 0), (1.3, 20), (1.6, 24)])
    s.scale(sand, [(0.8, 1, 1), (1.6, 0.42, 0.78), (1.7, 0.44, 0.74)])
    pb = s.bone("stream", 596, 250)
    s.part("stream", "pesok2", 596, 250 + 50, pb, scale=0.7)
    s.alpha("stream", [(0, 0), (1.05, 0), (1.15, 1), (1.6, 1), (1.75, 0)])
    s.scale(pb, [(1.05, 1, 0.2), (1.3, 1, 1)])
    s.write()


def l08():
    s = Story("l08", 400, 240, 3.2, "1")
    for k in range(8):
        name = f"sn{k + 1}"
        x, y, w, h = PLACED[name]
        b = s.bone(name, x + w / 2, y + h)
        s.placed(name, b)
        t = 0.15 + 0.12 * k
        s.rot(b, [(0, 0), (t, 0), (t + 0.15, 6 if k % 2 else -6), (t + 0.3, 0), (t + 0.7, 25 if k % 2 else -25)])
        s.move(b, [(0, 0, 0), (t + 0.3, 0, 0), (t + 0.75, 10 if k % 2 else -10, 90)])
        s.alpha(name, [(0, 1), (t + 0.4, 1), (t + 0.75, 0)])
    for k, name in enumerate(("redball", "lightblueball", "yellowball", "orangeball", "greenball", "blueball")):
        x, y, w, h = PLACED[name + "_off"]
        b = s.bone(name, x + w / 2, y + h / 2)
        s.part(name, name, x + w / 2, y + h / 2, b)
        t = 1.2 + 0.2 * k
        s.alpha(name, [(0, 0), (t, 0), (t + 0.2, 1)])
        s.scale(b, [(t, 1), (t + 0.15, 1.2), (t + 0.35, 1)])
    zb = s.bone("star", 316, 76)
    s.part("star", "zvezd", 316, 76, zb, scale=0.95)
    s.alpha("star", [(0, 0), (2.3, 0), (2.5, 1)])
    s.scale(zb, [(2.3, 0.6), (2.55, 1.15), (2.8, 1), (3.0, 1.08), (3.2, 1)])
    s.rot(zb, [(2.3, -30), (2.8, 0)])
    for k, (x, y, t) in enumerate(((150, 120, 1.4), (480, 110, 1.9), (130, 240, 2.4), (510, 230, 2.7))):
        twinkle(s, f"spark{k}", x, y, t, t + 0.45)
    s.write()


def l09():
    s = Story("l09", 400, 240, 3.0)
    fb = s.bone("frog", 392, 348)
    s.part("frog", "lyag", 392, 348 - 48, fb, scale=0.8)
    s.alpha("frog", [(0, 0), (0.2, 0), (0.3, 1)])
    s.move(fb, [(0, 0, 40), (0.2, 0, 40), (0.5, 0, -50), (0.8, 0, 0), (0.9, 0, 0)])
    s.scale(fb, [(0.2, 0.5), (0.5, 1.05), (0.8, 1.1, 0.9), (0.95, 1, 1)])
    tg = s.bone("tongue", 392, 322, fb)
    s.part("tongue", "lang", 392 - 40, 322, tg)
    s.scale(tg, [(0, 0, 1), (1.5, 0, 1), (1.65, 2.1, 1), (1.9, 0, 1)])
    s.rot(tg, [(0, 29), (1.5, 29)])
    s.alpha("tongue", [(0, 0), (1.5, 0), (1.52, 1), (1.88, 1), (1.9, 0)])
    ib = s.bone("bug", 220, 200)
    s.part("bug", "insect", 220, 200, ib, scale=1.8)
    s.move(ib, [(0, 0, 0), (0.6, 40, -40), (1.1, 10, 30), (1.55, 0, 20), (1.85, 120, 100)])
    s.alpha("bug", [(0, 1), (1.6, 1), (1.65, 0)])
    s.scale(ib, [(1.6, 1), (1.7, 0)])
    for k, (x, y, t) in enumerate(((240, 330, 0.2), (470, 300, 0.8), (330, 380, 1.9), (200, 290, 2.3))):
        n = f"bubble{k}"
        b = s.bone(n, x, y)
        s.part(n, "s2", x, y, b)
        s.alpha(n, [(0, 0), (t, 0), (t + 0.1, 0.9), (t + 0.6, 0)])
        s.move(b, [(t, 0, 0), (t + 0.6, 0, -40)])
        s.scale(b, [(t, 0.3), (t + 0.6, 0.9)])
    for k, (x, y, t) in enumerate(((392, 250, 1.95), (430, 240, 2.1))):
        twinkle(s, f"spark{k}", x, y, t, t + 0.5)
    s.write()


def l10():
    s = Story("l10", 400, 240, 2.5)
    pot = s.bone("teapot", 220, 300)
    s.placed("chainik", pot)
    hb = s.bone("hand", 222, 112, pot)
    s.part("hand", "hand", 222 + 30, 112, hb, rot=0)
    s.alpha("hand", [(0, 0), (0.05, 1), (2.3, 1), (2.45, 0)])
    s.move(hb, [(0, 60, -200), (0.3, 0, 0), (2.2, 0, 0), (2.45, 60, -200)])
    # Lifted, turned and held so the spout's tip pours where the water starts.
    s.move(pot, [(0, 0, 0), (0.3, 0, 0), (0.75, -88, -151), (1.85, -88, -151), (2.25, 0, 0)])
    s.rot(pot, [(0, 0), (0.3, 0), (0.75, 40), (1.85, 40), (2.25, 0)])
    s.event(0.8, "startwater")
    s.event(1.8, "stopwater")
    for k, (x, y, t) in enumerate(((470, 120, 0.4), (130, 360, 1.2), (560, 300, 2.0))):
        twinkle(s, f"spark{k}", x, y, t, t + 0.4)
    s.write()


def l11():
    s = Story("l11", 400, 240, 3.8)
    sl = s.bone("sledge", 294, 420)
    bird = s.bone("bird", 150, 170, sl)
    tail = s.bone("tail", 124, 160, bird)
    s.placed("xvost", tail)
    s.placed("sani", sl)
    s.placed("telo", bird)
    wing = s.bone("wing", 136, 112, bird)
    s.placed("krilo", wing)
    s.part("krilo", "wing", 136 - 40, 112 - 20, wing, shown=False)
    s.move(sl, [(0, 0, 0), (0.4, 10, 0), (0.8, -6, 0), (1.2, 0, 0)])
    wobble(s, tail, 0, 1.2, 14, 4)
    # Two hops on the backrest, then off into the air, wings open.
    s.move(bird, [(0, 0, 0), (0.3, 0, -14), (0.5, 0, 0), (0.8, 0, -14), (1.0, 0, 0), (1.5, 0, -50), (2.2, 0, -36),
                  (2.9, 0, -46), (3.6, 0, -42)])
    s.show("krilo", [(0, "krilo"), (1.1, "wing")])
    s.rot(wing, [(0, 0), (0.25, 16), (0.5, 0), (0.75, 16), (1.0, 0), (1.1, 0), (1.3, 40), (1.5, -10),
                 (1.7, 40), (1.9, -10), (2.1, 40), (2.3, -10), (2.5, 40), (2.7, -10), (2.9, 40), (3.1, -10),
                 (3.3, 30), (3.6, 10)])
    s.rot(tail, [(1.2, 0), (2.0, 12), (2.8, -8), (3.6, 6)])
    for k, (x, y, t) in enumerate(((260, 90, 1.3), (420, 150, 2.0), (120, 60, 2.7))):
        twinkle(s, f"spark{k}", x, y, t, t + 0.6)
    s.write()


def l12():
    s = Story("l12", 400, 240, 3.0)
    s.placed("vaza")
    fl = s.bone("bouquet", 181, 170)
    s.placed("flowers", fl)
    wobble(s, fl, 0, 3.0, 4, 5)
    bk = s.bone("book", 424, 346)
    s.placed("book1", bk)
    s.part("open", "book", 450, 223, bk, scale=0.77, shown=False)
    s.rot(bk, [(0, 0), (0.4, -12), (0.7, 0)])
    s.show("book1", [(0, "book1"), (0.7, None)])
    s.show("open", [(0, None), (0.7, "book")])
    s.scale(bk, [(0.7, 0.2), (1.05, 1.06), (1.2, 1)])
    pop = s.bone("pop", 450, 205)
    s.part("popstem", "stebel", 450, 160, pop, scale=0.75)
    s.part("popflower", "flow", 450, 108, pop, scale=0.75)
    s.scale(pop, [(0, 0), (1.2, 0), (1.6, 1.1), (1.8, 1)])
    for k, (x, y, t) in enumerate(((350, 150, 1.4), (560, 160, 1.8), (300, 60, 2.2), (470, 80, 2.5))):
        twinkle(s, f"spark{k}", x, y, t, t + 0.5)
    s.write()


if __name__ == "__main__":
    for fn in (l01, l02, l03, l04, l05, l06, l07, l08, l09, l10, l11, l12):
        fn()
