"""Pictures: rows of the art tables drawn with templates, and hand-drawn SVG files."""

import math
import posixpath
import re
from functools import cache
from xml.sax.saxutils import escape

from . import fonts, icons, outputs, palette, raster
from .tables import SKIN, AssetError, rows, split_row

# An expression may hold one more level of braces, which is enough for an f-string.
EXPRESSION = re.compile(r"\{((?:[^{}]|\{[^{}]*\})+)\}")
COMMENT = re.compile(r"<!--.*?-->", re.S)
DEFAULTS = re.compile(r"(?:^|<!--)\s*Options:(.*?)(?:-->|$)", re.M)

# Colour matrices that derive a button's other looks from its normal one.
LOOKS = {
    "pressed": ".8 0 0 0 0  0 .82 0 0 0  0 0 .87 0 0  0 0 0 1 0",
    "disabled": ".12 .24 .04 0 .5  .12 .24 .04 0 .52  .12 .24 .04 0 .56  0 0 0 1 0",
}


class Studio:
    """Expands templates: pieces of SVG in which {braces} hold Python expressions."""

    def __init__(self, folder):
        self._folder = folder
        self._names = {"draw": self.draw, "glyph": self.glyph, "caption": caption, "math": math}
        self._names |= {"mix": palette.mix, "on": palette.on}

    def draw(self, template, x, y, w, h, /, **options):
        """The template, filling the box whose top left corner is (x, y)."""
        body, defaults = self._template(template)
        if unknown := options.keys() - defaults.keys():
            raise ValueError(f'"{template}" has no option {", ".join(unknown)}; it has {", ".join(defaults)}')
        return f'<g transform="translate({x} {y})">{self.expand(body, defaults | options | {"w": w, "h": h})}</g>'

    def glyph(self, name, x, y, size, color="ink", turn=0):
        """An icon centred on (x, y): one of the font's, or "@template" drawn in its place. None for no name."""
        if str(name).startswith("@"):
            tint = {"color": color} if "color" in self._template(name[1:])[1] else {}
            piece = self.draw(name[1:], -size / 2, -size / 2, size, size, **tint)
            return f'<g transform="translate({x} {y}) rotate({turn})">{piece}</g>'
        return icons.glyph(name, x, y, size, color, turn) if name else ""

    def expand(self, svg, options):
        names = self._names | options
        return EXPRESSION.sub(lambda match: _to_svg(eval(_compile(match[1]), names)), COMMENT.sub("", svg))

    @cache
    def _template(self, name):
        file = self._folder / f"{name}.svg"
        if not file.is_file():
            raise ValueError(f'there is no template "{name}"')
        body = file.read_text(encoding="utf-8")
        return body, split_row(str(file), " ".join(DEFAULTS.findall(body)))[1]


@cache
def _compile(expression):
    return compile(f"({expression})", f"{{{expression}}}", "eval")


def _to_svg(value):
    if isinstance(value, (list, tuple)):
        return "".join(map(_to_svg, value))
    return f"{value:g}" if isinstance(value, float) else str(value)


def caption(text, x, y, size, color="ink"):
    """Bold text centred on (x, y). Only for what reads the same in every language."""
    font = f'font-family="{fonts.FAMILY}" font-weight="bold" font-size="{size}"'
    return f'<text x="{x}" y="{y + size * 0.37}" text-anchor="middle" fill="{color}" {font}>{escape(str(text))}</text>'


def drawing(path, file, studio):
    try:
        svg = studio.expand(file.read_text(encoding="utf-8"), {})
    except Exception as error:
        raise AssetError(str(file), error) from None
    return outputs.cached(path, str(file), raster.rasterise, palette.paint(svg), 2)


class Picture:
    """A row of an art table, with the "+" rows that draw on top of it."""

    def __init__(self, place, folder, name, size, options):
        self._place = place
        self._size = size
        self._density = options.pop("density", 2)
        names = {None: name} | {look: options.pop(look) for look in LOOKS if look in options}
        self._paths = {look: posixpath.normpath(f"{SKIN}/{folder}/{file}") for look, file in names.items()}
        self._layers = []

    def add(self, studio, template, size, options):
        (w, h), (whole_w, whole_h) = size, self._size
        x, y = map(float, options.pop("at", f"{whole_w / 2},{whole_h / 2}").split(","))
        opacity = options.pop("opacity", 1)
        layer = studio.draw(template, x - w / 2, y - h / 2, w, h, **options)
        self._layers.append(f'<g opacity="{opacity}">{layer}</g>')

    def outputs(self):
        w, h = self._size
        for look, path in self._paths.items():
            body = "".join(self._layers)
            if look:
                matrix = f'<feColorMatrix values="{LOOKS[look]}" color-interpolation-filters="sRGB"/>'
                body = f'<filter id="look">{matrix}</filter><g filter="url(#look)">{body}</g>'
            svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">{palette.paint(body)}</svg>'
            yield outputs.cached(path, self._place, raster.rasterise, svg, self._density)


def plan(tables, studio):
    pictures = []
    folder = ""
    for place, line in rows(tables):
        if line.startswith("["):
            folder = line.strip("[]")
            continue
        words, options = split_row(place, line)
        if len(words) != 3:
            raise AssetError(place, "a row is: file, template, size, name=value ...")
        name, template, size = words
        try:
            sides = [int(side) for side in size.split("x")]
            box = sides[0], sides[-1]
            if name != "+":
                pictures.append(Picture(place, folder, name, box, options))
            pictures[-1].add(studio, template, box, options)
        except Exception as error:
            raise AssetError(place, error) from None
    return [output for picture in pictures for output in picture.outputs()]
