"""SVG to PNG."""

import io
import struct
import subprocess
import zlib

from PIL import Image, ImageChops

HEADER_END = 33
# Tells the engine that a picture has one pixel a unit instead of two.
SINGLE_DENSITY = b"pHYs" + struct.pack(">IIB", 1000, 1000, 1)


def rasterise(svg, density):
    result = subprocess.run(["rsvg-convert", "--zoom", str(density)], input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        raise ValueError(result.stderr.decode().strip())
    png = _as_palette(result.stdout)
    if density != 1:
        return png
    chunk = struct.pack(">I", len(SINGLE_DENSITY) - 4) + SINGLE_DENSITY + struct.pack(">I", zlib.crc32(SINGLE_DENSITY))
    return png[:HEADER_END] + chunk + png[HEADER_END:]


def _as_palette(png):
    """An opaque picture of 256 colours or fewer, such as a ground, as a palette PNG: the same pixels, in a third of
    the data, which decodes several times faster."""
    picture = Image.open(io.BytesIO(png))
    if picture.mode not in ("RGB", "RGBA") or picture.convert("RGBA").getextrema()[3][0] != 255:
        return png
    colours = picture.convert("RGB")
    if colours.getcolors(256) is None:
        return png
    indexed = colours.quantize(256, dither=Image.Dither.NONE)
    if ImageChops.difference(indexed.convert("RGB"), colours).getbbox() is not None:
        return png
    out = io.BytesIO()
    indexed.save(out, "PNG", optimize=True)
    return out.getvalue()
