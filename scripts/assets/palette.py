"""The app's colours by name."""

import re

COLORS = {
    "ink": "#1B2437",
    "soft": "#566179",
    "ground": "#EEF2F9",
    "line": "#D5DCEA",
    "sky": "#DCE8FF",
    "white": "#FFFFFF",
    "blue": "#1D5FD1",
    "teal": "#0B7285",
    "orange": "#B45309",
    "purple": "#7C3AED",
    "green": "#15803D",
    "pink": "#BE185D",
    "slate": "#334155",
    "red": "#C62828",
    "yellow": "#FFC53D",
    "cyan": "#7DE8FF",
}


def mix(first, second, share):
    """`first` with a share (0 to 1) of `second` in it."""
    channels = zip(*(bytes.fromhex(COLORS.get(color, color)[1:7]) for color in (first, second)))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def on(color):
    """Ink or white, whichever stands out on the colour."""
    if color == "none":
        return "ink"
    red, green, blue = bytes.fromhex(COLORS.get(color, color)[1:7])
    return "ink" if 0.3 * red + 0.59 * green + 0.11 * blue > 150 else "white"


def paint(svg):
    """Replaces the palette's names in an SVG's colour attributes."""
    return re.sub(r'(fill|stroke|color)="([a-z]+)"', lambda m: f'{m[1]}="{COLORS.get(m[2], m[2])}"', svg)
