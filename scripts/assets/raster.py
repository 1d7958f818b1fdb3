"""SVG to PNG."""

import struct
import subprocess
import zlib

HEADER_END = 33
# Tells the engine that a picture has one pixel a unit instead of two.
SINGLE_DENSITY = b"pHYs" + struct.pack(">IIB", 1000, 1000, 1)


def rasterise(svg, density):
    result = subprocess.run(["rsvg-convert", "--zoom", str(density)], input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        raise ValueError(result.stderr.decode().strip())
    png = result.stdout
    if density != 1:
        return png
    chunk = struct.pack(">I", len(SINGLE_DENSITY) - 4) + SINGLE_DENSITY + struct.pack(">I", zlib.crc32(SINGLE_DENSITY))
    return png[:HEADER_END] + chunk + png[HEADER_END:]
