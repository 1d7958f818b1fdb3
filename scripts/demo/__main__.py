"""Usage: python3 -m demo PAGES TARGET. Fills TARGET anew, with the web pages from the folder PAGES."""

import io
import json
import shutil
import sys
import tempfile
import zipfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from assets.outputs import cached
from assets.raster import rasterise

from . import firmware, pages
from .models import KITS

# Pages are finer than the screen, so that they can be zoomed.
PAGE_ZOOM = 1.5
KIT_PICTURE, MANUAL_PICTURE, CHAPTER_PICTURE = 320, 520, 180


class Content:
    def __init__(self, folder):
        self.folder = folder

    def add(self, path, data):
        """Returns the address as the catalogue spells it."""
        file = self.folder / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(data)
        return f"./{path}"

    def add_archive(self, path, files):
        data = io.BytesIO()
        with zipfile.ZipFile(data, "w") as archive:
            for name, content in files.items():
                archive.writestr(zipfile.ZipInfo(name), content, zipfile.ZIP_DEFLATED)
        return self.add(path, data.getvalue())


def png(svg, zoom=1.0):
    with tempfile.NamedTemporaryFile() as file:
        cached(file.name, __name__, rasterise, svg, zoom).write(Path(file.name))
        return file.read()


def names(name):
    return {"en_Name": name[0], "ch_Name": name[1]}


def manual_files(model):
    last = len(model.steps)
    drawings = {"Cover_000.png": pages.cover(model), "Bottom_000.png": pages.finished(model)}
    drawings |= {f"{number:03}.png": pages.step(model, number) for number in range(1, last + 1)}
    with ThreadPoolExecutor(4) as pool:
        files = dict(zip(drawings, pool.map(png, drawings.values(), [PAGE_ZOOM] * len(drawings))))

    chapters = model.chapters | {last + 1: ("Finished!", "完成！")}
    entries = []
    for (first, (en, ch)), following in zip(chapters.items(), [*list(chapters)[1:], last + 1]):
        picture = f"chapter_{first}.png"
        files[picture] = png(pages.picture(model.parts(following - 1), CHAPTER_PICTURE))
        entries.append({"page": first, "groupName": ch, "groupEnName": en, "picture": picture})
    contents = {"name": f"manual_{model.id}", "totalSubDir": len(entries), "subDirect": entries}
    files["manualDirector.json"] = json.dumps(contents, ensure_ascii=False).encode()
    return files | {"thumbnail.png": png(pages.picture(model.parts(), MANUAL_PICTURE))}


def manual(content, model):
    files = manual_files(model)
    return {
        "manual_id": str(model.id),
        "version": "1.2.0",
        "lang": names(model.name),
        "thumbnail_address": content.add(f"upload/manuals/{model.id}.png", files["thumbnail.png"]),
        "down_address": content.add_archive(f"upload/manuals/{model.id}.zip", files),
    }


def kit(content, id, name, models):
    return {
        "suit_id": str(id),
        "lang": names(name),
        "thumbnail": content.add(f"upload/kits/{id}.png", png(pages.picture(models[0].parts(), KIT_PICTURE))),
        "manuals": [manual(content, model) for model in models],
    }


def main(web_pages, target):
    shutil.rmtree(target, ignore_errors=True)
    shutil.copytree(web_pages, target / "pages")
    content = Content(target)
    catalogue = {"kits": [kit(content, id, *entry) for id, entry in KITS.items()], **firmware.catalogue(content)}
    content.add("catalogue.json", json.dumps(catalogue, ensure_ascii=False, indent=2).encode())


if len(sys.argv) != 3:
    sys.exit(__doc__)
main(*map(Path, sys.argv[1:]))
