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
    png = _smallest(result.stdout)
    if density != 1:
        return png
    return png[:HEADER_END] + _chunk(SINGLE_DENSITY[:4], SINGLE_DENSITY[4:]) + png[HEADER_END:]


def _smallest(png):
    """The picture with a palette where one keeps every pixel; else the smaller of it as it came and with its rows
    unfiltered. Flat pictures, with their long runs, mostly come out smaller unfiltered, which also decodes faster."""
    palette = _as_palette(png)
    return palette if palette is not png else min(png, _unfiltered(png), key=len)


def _chunk(kind, content):
    return struct.pack(">I", len(content)) + kind + content + struct.pack(">I", zlib.crc32(kind + content))


def _unfiltered(png):
    picture = Image.open(io.BytesIO(png))
    if picture.mode not in ("RGB", "RGBA"):
        return png
    width, height = picture.size
    stride = width * len(picture.mode)
    pixels = picture.tobytes()
    rows = b"".join(b"\0" + pixels[row * stride : (row + 1) * stride] for row in range(height))
    colour_type = 2 if picture.mode == "RGB" else 6
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    chunks = _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(rows, 9)) + _chunk(b"IEND", b"")
    return b"\x89PNG\r\n\x1a\n" + chunks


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
