"""Links the font names that the app asks for to an installed family that covers both languages."""

import subprocess

from . import outputs
from .tables import SKIN, AssetError

FAMILY = "Noto Sans CJK SC"
STYLES = {"fonts/LanTing_Bold.ttf": "Bold", "fonts/LanTing_Regular.ttf": "Regular", "fonts/fzlth.TTF": "Regular"}


def find(family, style="Regular"):
    found = subprocess.run(["fc-list", "-f", "%{file}\n", f"{family}:style={style}"], capture_output=True, text=True)
    files = sorted(file for file in found.stdout.splitlines() if file.endswith((".ttf", ".ttc", ".otf")))
    if not files:
        raise AssetError("fonts", f'"{family} {style}" is not installed; run scripts/install')
    return files[0]


def plan():
    for path, style in STYLES.items():
        original = find(FAMILY, style)
        yield outputs.link(path, "fonts", original)
        yield outputs.link(f"{SKIN}/{path}", "fonts", original)
