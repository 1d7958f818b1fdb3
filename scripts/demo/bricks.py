"""Isometric drawings of bricks. Lengths are in studs; the eye looks from +x (right), +y (left) and above."""

import math
from dataclasses import dataclass, replace

from assets.palette import COLORS, mix

PLATE = 0.4
STUD_RADIUS = 0.3
STUD_HEIGHT = 0.2
SLANT = math.cos(math.pi / 6)
PLASTIC = {
    "red": "#E5484D",
    "yellow": COLORS["yellow"],
    "blue": "#3B82F6",
    "green": "#34B36B",
    "orange": "#FB8B3C",
    "white": "#F8FAFD",
    "grey": "#AEB8CA",
    "dark": "#4A566E",
    "glass": "#A5E6FA",
}


@dataclass(frozen=True)
class Part:
    """A `shape` is brick, tile, round, wheel, or a slope that falls toward +x, -x, +y or -y."""

    shape: str
    color: str
    x: float
    y: float
    level: float
    length: float
    width: float
    plates: float
    # On the side that faces +x: face, lamps or grille. On the side that faces +y: eye or windows.
    print: str = ""

    @property
    def low(self):
        return self.x, self.y, self.level * PLATE

    @property
    def high(self):
        return self.x + self.length, self.y + self.width, (self.level + self.plates) * PLATE

    def loose(self):
        """The part as it comes out of the box: the same however it is placed."""
        part = replace(self, x=0, y=0, level=0)
        if part.shape in ("-x", "-y"):
            part = replace(part, shape="+" + part.shape[1])
        if part.shape == "+y" or (part.shape in ("brick", "tile") and part.width > part.length and not part.print):
            part = replace(part, shape=part.shape.replace("+y", "+x"), length=part.width, width=part.length)
        return part


def project(x, y, z):
    return (x - y) * SLANT, (x + y) / 2 - z


def extent(parts):
    """The left, top, right and bottom of the parts' drawing."""
    corners = [
        project(x, y, z)
        for part in parts
        for x in (part.low[0], part.high[0])
        for y in (part.low[1], part.high[1])
        for z in (part.low[2], part.high[2])
    ]
    xs, ys = zip(*corners)
    return min(xs), min(ys), max(xs), max(ys)


def draw(parts, box, frame=None, fresh=None, largest=999):
    """The parts, placed as `frame` (by default themselves) would fill the box. With `fresh`, the others are pale."""
    left, top, right, bottom = extent(frame or parts)
    x, y, width, height = box
    scale = min(width / (right - left), height / (bottom - top), largest)
    shift = f"{x + (width - scale * (left + right)) / 2:.1f} {y + (height - scale * (top + bottom)) / 2:.1f}"
    shapes = "".join(_part(part, fresh is not None and part not in fresh) for part in _back_to_front(parts))
    style = 'stroke-width="0.04" stroke-linejoin="round"'
    return f'<g transform="translate({shift}) scale({scale:.2f})" {style}>{shapes}</g>'


def _hides(front, back):
    def spans(part):
        (x0, y0, z0), (x1, y1, z1) = part.low, part.high
        z1 += STUD_HEIGHT
        return (x0 - y1, x1 - y0), (x0 - z1, x1 - z0), (y0 - z1, y1 - z0)

    def is_before(first, second):
        return any(high <= low + 1e-6 for high, low in zip(first.high, second.low))

    overlap = all(a[0] < b[1] and b[0] < a[1] for a, b in zip(spans(front), spans(back)))
    return overlap and is_before(back, front) and not is_before(front, back)


def _back_to_front(parts):
    order, seen = [], set()

    def visit(part):
        if part not in seen:
            seen.add(part)
            for other in parts:
                if _hides(part, other):
                    visit(other)
            order.append(part)

    for part in parts:
        visit(part)
    return order


def _polygon(points, fill, stroke="inherit"):
    return _flat([project(*point) for point in points], fill, stroke)


def _flat(points, fill, stroke="inherit"):
    return f'<polygon points="{" ".join(f"{x:.3f},{y:.3f}" for x, y in points)}" fill="{fill}" stroke="{stroke}"/>'


def _circle(centre, radius, axis):
    first, second = (other for other in range(3) if other != axis)
    count = 20 if radius < 0.4 else 48
    points = [list(centre) for _ in range(count)]
    for index, point in enumerate(points):
        point[first] += radius * math.cos(index * math.tau / count)
        point[second] += radius * math.sin(index * math.tau / count)
    return points


def _hull(points):
    def half(ordered):
        kept = []
        for x, y in ordered:
            while len(kept) > 1:
                (ax, ay), (bx, by) = kept[-2:]
                if (bx - ax) * (y - ay) > (by - ay) * (x - ax):
                    break
                kept.pop()
            kept.append((x, y))
        return kept[:-1]

    return half(sorted(points)) + half(sorted(points, reverse=True))


def _cylinder(base, radius, length, axis, side, cap):
    end = [value + length * (index == axis) for index, value in enumerate(base)]
    near = _circle(end, radius, axis)
    return _flat(_hull([project(*point) for point in _circle(base, radius, axis) + near]), side) + _polygon(near, cap)


def _shade(color, normal):
    x, y, z = (value / math.hypot(*normal) for value in normal)
    light = 0.16 * z - 0.2 * x - 0.04 * y
    return mix(color, "white", light) if light > 0 else mix(color, "ink", -light)


def _block(part, color):
    """A box, or a slope: one outline in the plane of its fall, drawn out sideways."""
    along, across = (1, 0) if part.shape.endswith("y") else (0, 1)
    start, end, bottom, top = part.low[along], part.high[along], part.low[2], part.high[2]
    lip = bottom + 0.2
    upper = {
        "+": [(end, lip), (start + 1, top), (start, top)],
        "-": [(end, top), (end - 1, top), (start, lip)],
    }.get(part.shape[0], [(end, top), (start, top)])
    outline = [(start, bottom), (end, bottom), *upper]

    def point(run, side, z):
        return (side, run, z) if along else (run, side, z)

    far, near = part.low[across], part.high[across]
    svg = _polygon([point(run, near, z) for run, z in outline], _shade(color, point(0, 1, 0)))
    for (run0, z0), (run1, z1) in zip(outline, outline[1:]):
        normal = point(z1 - z0, 0, run0 - run1)
        if sum(normal) > 0:
            face = [point(run0, far, z0), point(run1, far, z1), point(run1, near, z1), point(run0, near, z0)]
            svg += _polygon(face, _shade(color, normal))
    return svg


def _studs(part, color):
    columns = [part.x + index + 0.5 for index in range(int(part.length))]
    rows = [part.y + index + 0.5 for index in range(int(part.width))]
    columns = {"+x": columns[:1], "-x": columns[-1:], "tile": []}.get(part.shape, columns)
    rows = {"+y": rows[:1], "-y": rows[-1:]}.get(part.shape, rows)
    side, cap = _shade(color, (1, 1, 0)), mix(color, "white", 0.3)
    return "".join(_cylinder((x, y, part.high[2]), STUD_RADIUS, STUD_HEIGHT, 2, side, cap) for x in columns for y in rows)


def _wheel(part, color, tint):
    radius = part.length / 2
    x, y, z = part.x + radius, part.high[1], part.low[2] + radius
    svg = _cylinder((x, part.y, z), radius, part.width, 1, tint("#2B3448"), tint("#414C63"))
    svg += _polygon(_circle((x, y, z), radius * 0.62, 1), color)
    for hole in _circle((x, y, z), max(radius * 0.38, 0.4), 1)[::8]:
        svg += _polygon(_circle(hole, radius * 0.09, 1), mix(color, "ink", 0.45), "none")
    return svg + _polygon(_circle((x, y, z), radius * 0.16, 1), tint(PLASTIC["white"]))


def _print(part, tint):
    """Drawn flat, x to the right and y down from the top left of its side."""
    on_front = part.print in ("face", "lamps", "grille")
    w, h = part.width if on_front else part.length, part.plates * PLATE
    ink, white, glow = tint("ink"), tint("white"), tint("cyan")

    def dots(places, radius, color):
        return "".join(f'<circle cx="{x}" cy="{h / 2}" r="{radius}" fill="{color}"/>' for x in places)

    def panel(x, y, width, height, color, radius=0.12):
        return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{color}"/>'

    drawing = {
        "face": panel(0.4, 0.4, w - 0.8, h - 0.8, ink, 0.45) + dots((w * 0.33, w * 0.67), 0.3, glow),
        "lamps": dots((0.6, w - 0.6), 0.42, ink) + dots((0.6, w - 0.6), 0.28, glow),
        "grille": "".join(panel(0.3, y, w - 0.6, 0.12, ink, 0.06) for y in (0.26, 0.54, 0.82)),
        "eye": dots((w - 0.65,), 0.4, white) + dots((w - 0.57,), 0.22, ink),
        "windows": "".join(panel(x + 0.2, 0.25, 0.6, h - 0.5, tint("#3D7DD8")) for x in range(int(w))),
    }[part.print]
    x, y = project(part.high[0] if on_front else part.x, part.high[1], part.high[2])
    return f'<g stroke="none" transform="matrix({SLANT} {-0.5 if on_front else 0.5} 0 1 {x} {y})">{drawing}</g>'


def _part(part, pale):
    def tint(color):
        return mix(color, "white", 0.42 if pale else 0)

    color = tint(PLASTIC[part.color])
    if part.shape == "wheel":
        svg = _wheel(part, color, tint)
    elif part.shape == "round":
        base = (part.x + part.length / 2, part.y + part.width / 2, part.low[2])
        sides = _shade(color, (1, 1, 0)), _shade(color, (0, 0, 1))
        svg = _cylinder(base, part.length / 2, part.plates * PLATE, 2, *sides) + _studs(part, color)
    else:
        svg = _block(part, color) + _studs(part, color) + (_print(part, tint) if part.print else "")
    return f'<g stroke="{tint(mix(PLASTIC[part.color], "ink", 0.72))}">{svg}</g>'
