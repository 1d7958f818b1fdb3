"""Plans every output, then writes those that changed and removes those that are no longer planned."""

import json
from pathlib import Path

from . import art, fonts, outputs, sounds, texts
from .tables import AssetError

TABLE_FOLDERS = ("Art", "Sounds", "Texts")


def build(source, target):
    record_file = target.with_suffix(".json")
    record = _read_record(record_file)
    stamp = _stamp(source)
    current = {path: digest for path, digest in record["outputs"].items() if (target / path).exists()}
    if stamp == record["stamp"] and current == record["outputs"]:
        return

    planned = _plan(source)
    for path in record["outputs"].keys() - planned.keys():
        (target / path).unlink(missing_ok=True)
    changed = [output for path, output in planned.items() if current.get(path) != output.digest]

    # Recorded as unknown first, so that an interrupted run leaves nothing that counts as up to date.
    digests = {path: output.digest for path, output in planned.items()}
    _write_record(record_file, "", digests | {output.path: "" for output in changed})
    _write_all(changed, target)
    _write_record(record_file, stamp, digests)


def _read_record(file):
    try:
        return json.loads(file.read_text())
    except (OSError, ValueError):
        return {"stamp": "", "outputs": {}}


def _write_record(file, stamp, digests):
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps({"stamp": stamp, "outputs": digests}))


def _stamp(source):
    files = sorted([*source.rglob("*"), *Path(__file__).parent.glob("*.py")])
    return outputs.digest_of(repr([(str(file), file.stat().st_mtime_ns) for file in files]).encode())


def _plan(source):
    studio = art.Studio(source / "Art" / "Templates")
    planned = {}
    for output in (
        *_loose_files(source, studio),
        *art.plan(source / "Art", studio),
        *texts.plan(source / "Texts"),
        *sounds.plan(source / "Sounds"),
        *fonts.plan(),
    ):
        earlier = planned.setdefault(output.path, output)
        if earlier.digest != output.digest:
            raise AssetError(output.place, f"{output.path} is already made by {earlier.place}")
    return planned


def _loose_files(source, studio):
    for file in sorted(source.rglob("*")):
        path = file.relative_to(source)
        if not file.is_file() or path.parts[0] in (*TABLE_FOLDERS, "CMakeLists.txt"):
            continue
        if file.suffix == ".svg":
            yield art.drawing(str(path.with_suffix(".png")), file, studio)
        else:
            yield outputs.plain(str(path), str(file), file.read_bytes())


def _write_all(changed, target):
    from concurrent.futures import ProcessPoolExecutor  # Slow to import, and most runs have nothing to do.

    with ProcessPoolExecutor() as pool:
        list(pool.map(_write, changed, [target] * len(changed)))


def _write(output, target):
    file = target / output.path
    file.parent.mkdir(parents=True, exist_ok=True)
    file.unlink(missing_ok=True)
    try:
        output.write(file)
    except (OSError, ValueError) as error:
        raise AssetError(output.place, error) from None
