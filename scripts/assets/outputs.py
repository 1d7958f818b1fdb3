"""The files of a build, each with a digest of all that it is made from."""

import hashlib
import os
import shutil
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from typing import Callable


@dataclass(frozen=True)
class Output:
    path: str
    place: str
    digest: str
    write: Callable[[Path], None]


def digest_of(content):
    return hashlib.sha256(content).hexdigest()


def plain(path, place, content):
    return Output(path, place, digest_of(content), partial(Path.write_bytes, data=content))


def link(path, place, original):
    return Output(path, place, original, partial(Path.symlink_to, target=original))


def cached(path, place, make, *arguments):
    """A slow output: the bytes of `make(*arguments)`, shared among all build folders of this user."""
    digest = digest_of(Path(make.__code__.co_filename).read_bytes() + repr(arguments).encode())
    return Output(path, place, digest, partial(_write_cached, digest, make, arguments))


def _write_cached(digest, make, arguments, target):
    entry = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "tumbix" / digest
    if entry.is_file():
        shutil.copyfile(entry, target)
        return
    target.write_bytes(make(*arguments))
    try:
        entry.parent.mkdir(parents=True, exist_ok=True)
        draft = entry.with_suffix(f".{os.getpid()}")
        shutil.copyfile(target, draft)
        draft.replace(entry)
    except OSError:
        pass  # A cache that cannot be written only costs time.
