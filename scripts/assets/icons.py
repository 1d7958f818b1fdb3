"""Outlines from the Material Icons font, by the names that the font's ligatures spell."""

from functools import cache

from . import fonts


@cache
def _font():
    from fontTools.ttLib import TTFont  # Slow to import, and most runs have nothing to do.

    font = TTFont(fonts.find("Material Icons"))
    letters = {glyph: chr(code).lower() for code, glyph in font.getBestCmap().items() if code < 128}
    glyphs = {}
    for lookup in font["GSUB"].table.LookupList.Lookup:
        for table in lookup.SubTable:
            for first, ligatures in getattr(table, "ExtSubTable", table).ligatures.items():
                for ligature in ligatures:
                    glyphs["".join(letters[glyph] for glyph in (first, *ligature.Component))] = ligature.LigGlyph
    return font.getGlyphSet(), glyphs, font["head"].unitsPerEm


@cache
def _outline(name):
    from fontTools.pens.svgPathPen import SVGPathPen

    shapes, glyphs, _ = _font()
    if name not in glyphs:
        alike = ", ".join(sorted(other for other in glyphs if any(word in other for word in name.split("_")))[:12])
        raise ValueError(f'there is no icon "{name}"' + (f"; there are {alike}" if alike else ""))
    pen = SVGPathPen(shapes)
    shapes[glyphs[name]].draw(pen)
    return pen.getCommands()


def glyph(name, x, y, size, color="ink", turn=0):
    """An SVG path of the icon, centred on (x, y) and turned clockwise by `turn` degrees."""
    em = _font()[2]
    place = f"translate({x} {y}) rotate({turn}) scale({size / em} {-size / em}) translate({-em / 2} {-em / 2})"
    return f'<path fill="{color}" transform="{place}" d="{_outline(str(name))}"/>'
