"""The pictures of a manual, as SVG. Pages show numbers and no words, so one manual serves every language."""

from collections import Counter

from assets.icons import glyph
from assets.palette import paint

from . import bricks

WIDTH, HEIGHT = 1334, 750


def _document(width, height, *content):
    return paint(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{"".join(content)}</svg>')


def _text(words, x, y, size, color, anchor="middle"):
    style = f'font-family="Noto Sans CJK SC" font-weight="bold" font-size="{size}" text-anchor="{anchor}"'
    return f'<text x="{x}" y="{y + size * 0.37}" fill="{color}" {style}>{words}</text>'


def _card(x, y, width, height, color, radius=32):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{color}"/>'


def _disc(x, y, radius, color):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{color}"/>'


def _page(*content):
    return _document(WIDTH, HEIGHT, _card(0, 0, WIDTH, HEIGHT, "ground", 0), *content)


def _sheet(color):
    return _card(36, 36, WIDTH - 72, HEIGHT - 72, color)


def picture(parts, size):
    margin = size * 0.05
    return _document(size, size, bricks.draw(parts, (margin, margin, size - 2 * margin, size - 2 * margin)))


def cover(model):
    facts = (("extension", len(model.parts())), ("format_list_numbered", len(model.steps)))
    return _page(
        _sheet("blue"),
        _disc(900, 375, 305, "sky"),
        bricks.draw(model.parts(), (655, 140, 490, 470)),
        _text("TUMBIX", 110, 140, 30, "yellow", "start"),
        _text(model.name[0], 106, 300, 72, "white", "start"),
        _text(model.name[1], 108, 388, 48, "sky", "start"),
        *(
            _card(x, 570, 150, 64, "white") + glyph(icon, x + 44, 602, 34, "blue") + _text(count, x + 98, 602, 32, "ink")
            for x, (icon, count) in zip((110, 280), facts)
        ),
    )


def _needed(parts):
    """The column that shows what to take from the box."""
    counts = Counter(part.loose() for part in parts)
    row = min(470 / len(counts), 170)
    svg = _card(66, 190, 290, row * len(counts) + 24, "sky", 24)
    for index, (part, count) in enumerate(counts.items()):
        top = 202 + index * row
        svg += bricks.draw([part], (86, top + 12, 176, row - 24), largest=34)
        svg += _text(f"{count}×", 310, top + row / 2, 32, "ink")
    return svg


def step(model, number):
    built = model.parts(number)
    fresh = model.steps[number - 1]
    dots = range(1, len(model.steps) + 1)
    return _page(
        _sheet("white"),
        _disc(116, 114, 50, "blue"),
        _text(number, 116, 114, 60, "white"),
        *(_disc(174 + dot * 22, 114, 7, "blue" if dot <= number else "line") for dot in dots),
        _needed(fresh),
        bricks.draw(built, (420, 76, 820, 598), frame=model.parts(), fresh=fresh),
    )


def finished(model):
    stars = ((210, 190, 84, -14), (300, 520, 56, 12), (1080, 170, 60, 10), (1150, 400, 44, -8), (150, 390, 40, 20))
    return _page(
        _sheet("sky"),
        _disc(667, 375, 310, "white"),
        *(glyph("star", x, y, size, "yellow", turn) for x, y, size, turn in stars),
        bricks.draw(model.parts(), (397, 115, 540, 520)),
        _disc(1150, 590, 64, "green"),
        glyph("check", 1150, 590, 84, "white"),
    )
