"""The kits and their models. A model faces +x; levels and heights count plates, three to a brick."""

from dataclasses import dataclass

from .bricks import Part


@dataclass(frozen=True)
class Model:
    id: int
    name: tuple
    # The first step of each chapter, counted from 1, and the chapter's name.
    chapters: dict
    steps: list

    def parts(self, steps=None):
        return [part for step in self.steps[:steps] for part in step]


def brick(color, x, y, level, length, width, plates=3, print=""):
    return Part("brick", color, x, y, level, length, width, plates, print)


def plate(color, x, y, level, length, width):
    return brick(color, x, y, level, length, width, 1)


def tile(color, x, y, level, length, width):
    return Part("tile", color, x, y, level, length, width, 1)


def slope(color, toward, x, y, level, length, width):
    return Part(toward, color, x, y, level, length, width, 3)


def post(color, x, y, level, size=1, plates=3):
    return Part("round", color, x, y, level, size, size, plates)


def wheels(color, xs, ys, size=3):
    return [Part("wheel", color, x, y, -size, size, 1, size * 2.5) for x in xs for y in ys]


# fmt: off
ROVER = Model(11, ("Moon Rover", "月球车"), {1: ("Chassis", "底盘"), 4: ("Body", "车身"), 7: ("Antenna", "天线")}, [
    [plate("dark", 0, 0, 0, 10, 4)],
    [brick("grey", 0, 0, 1, 2, 4), brick("grey", 2, 0, 1, 6, 1), brick("grey", 2, 3, 1, 6, 1), brick("white", 8, 0, 1, 2, 4, print="lamps")],
    wheels("yellow", (0.2, 3.5, 6.8), (-1, 4)),
    [plate("white", 0, 0, 4, 6, 4), plate("orange", 6, 0, 4, 4, 4)],
    [brick("white", 3, 0, 5, 4, 4, print="windows"), slope("glass", "+x", 7, 0, 5, 2, 4), tile("orange", 9, 0, 5, 1, 4)],
    [plate("orange", 3, 0, 8, 5, 4), brick("blue", 0, 0, 5, 3, 2), post("grey", 0, 2, 5, 2)],
    [post("grey", 3, 0, 9), post("grey", 3, 0, 12), post("red", 3, 0, 15, 1, 1)],
    [post("dark", 5, 1, 9, 2, 2), brick("yellow", 5, 0.5, 11, 2, 3, print="lamps")],
])

TUMBI = Model(12, ("Little Robot", "小机器人"), {1: ("Wheels", "车轮"), 3: ("Body", "身体"), 6: ("Head", "头部")}, [
    [plate("dark", 0, 0, 0, 4, 4), brick("grey", 0, 0, 1, 2, 4), brick("grey", 2, 0, 1, 2, 4)],
    wheels("white", (0.5,), (-1, 4)),
    [brick("blue", 0, 0, 4, 2, 4), brick("blue", 2, 0, 4, 2, 4, print="grille")],
    [plate("white", 0, 0, 7, 4, 4), plate("grey", 1, -1, 8, 2, 6)],
    [slope("red", "+x", 2, y, 9, 3, 1) for y in (-1, 4)] + [post("grey", 1, y, 9) for y in (-1, 4)],
    [post("dark", 1, 1, 9, 2), post("grey", 1, 1, 12, 2, 1)],
    [brick("yellow", 0, 0, 13, 3, 4, 6, "face")],
    [post("yellow", 1, y, 19, 1, 2) for y in (0, 3)] + [post("red", 1, y, 21, 1, 1) for y in (0, 3)],
])

DUCK = Model(13, ("Rolling Duck", "小鸭车"), {1: ("Cart", "小车"), 3: ("Body", "身体"), 6: ("Head", "头部")}, [
    [plate("blue", 0, 0, 0, 8, 4)],
    wheels("red", (0.5, 5.5), (-1, 4), 2),
    [brick("yellow", 1, 0, 1, 2, 4), brick("yellow", 3, 0, 1, 4, 2), brick("yellow", 3, 2, 1, 4, 2)],
    [brick("yellow", 1, 1, 4, 4, 2), slope("yellow", "+x", 5, 1, 4, 2, 2), slope("white", "-y", 2, -1, 4, 3, 2), slope("white", "+y", 2, 3, 4, 3, 2)],
    [slope("yellow", "+x", 0, 1, 7, 3, 2)],
    [post("yellow", 4, 1, 7, 2)],
    [plate("orange", 4, 1, 10, 5, 2), brick("yellow", 4, 1, 11, 3, 2, print="eye")],
    [slope("yellow", "+x", 5, 1, 14, 2, 2), brick("yellow", 4, 1, 14, 1, 2), tile("orange", 7, 1, 11, 2, 2)],
])

LIGHTHOUSE = Model(14, ("Lighthouse", "灯塔"), {1: ("Island", "小岛"), 3: ("Cottage", "小屋"), 5: ("Tower", "塔身")}, [
    [plate("blue", 0, 0, 0, 10, 8)],
    [plate("green", 1, 1, 1, 8, 6), slope("grey", "+y", 1, 5, 2, 2, 2), post("yellow", 4, 6, 2, 1, 1)],
    [brick("white", 5, 1, 2, 4, 2), brick("white", 5, 3, 2, 4, 2, print="windows")],
    [slope("red", "-y", 5, 1, 5, 4, 2), slope("red", "+y", 5, 3, 5, 4, 2), tile("red", 5, 2, 8, 4, 2)],
    [brick("grey", 1, 1, 2, 4, 4), post("red", 2, 2, 5, 2), post("white", 2, 2, 8, 2)],
    [post("red", 2, 2, 11, 2), post("white", 2, 2, 14, 2)],
    [plate("dark", 1, 1, 17, 4, 4), post("yellow", 2, 2, 18, 2)],
    [post("red", 2, 2, 21, 2, 1), post("red", 2.5, 2.5, 22, 1, 2)],
])

TRUCK = Model(21, ("Cargo Truck", "货运卡车"), {1: ("Chassis", "底盘"), 4: ("Cab", "驾驶室"), 7: ("Cargo", "货物")}, [
    [plate("dark", 0, 0, 0, 12, 4)],
    [brick("grey", 0, 0, 1, 4, 4), brick("grey", 4, 0, 1, 4, 4), brick("red", 8, 0, 1, 4, 4, print="lamps")],
    wheels("white", (0.3, 3.5, 8.4), (-1, 4)),
    [brick("red", 8, 0, 4, 4, 4, print="grille"), plate("yellow", 0, 0, 4, 7, 4)],
    [brick("white", 8, 0, 7, 2, 4, print="windows"), slope("glass", "+x", 10, 0, 7, 2, 4)],
    [plate("red", 8, 0, 10, 3, 4)] + [post("orange", 9, y, 11, 1, 1) for y in (0, 3)],
    [brick("blue", 0, 0, 5, 3, 4), brick("green", 3, 0, 5, 4, 2), post("orange", 4, 2, 5, 2)],
    [brick("white", 0, 1, 8, 2, 2)] + [post("grey", 7, 3, level) for level in (4, 7, 10)],
])

PLANE = Model(22, ("Jet Plane", "喷气飞机"), {1: ("Wings", "机翼"), 4: ("Cabin", "机舱"), 7: ("Tail", "机尾")}, [
    [plate("grey", 0, 0, 0, 12, 2)],
    [plate("blue", 5, -5, 1, 3, 12), plate("grey", 0, 0, 1, 5, 2), plate("grey", 8, 0, 1, 4, 2)],
    wheels("red", (8.5,), (-1, 2), 2),
    [brick("white", 0, 0, 2, 3, 2), brick("white", 3, 0, 2, 7, 2, print="windows"), slope("red", "+x", 10, 0, 2, 3, 2)],
    [slope("glass", "+x", 8, 0, 5, 2, 2), slope("white", "-x", 5, 0, 5, 3, 2), tile("red", 7, 0, 8, 2, 2)],
    [slope("yellow", "-x", 5, y, 2, 3, 1) for y in (-3, 4)] + [tile("red", 5, y, 2, 3, 1) for y in (-5, 6)],
    [plate("blue", 0, -2, 5, 2, 6)],
    [slope("red", "+x", 0, 0.5, 6, 3, 1), post("yellow", 0, 0.5, 9, 1, 1)],
])
# fmt: on

KITS = {
    1: (("Starter Kit", "入门套装"), [TUMBI, ROVER, DUCK, LIGHTHOUSE]),
    2: (("Transport Kit", "交通套装"), [TRUCK, PLANE]),
}
