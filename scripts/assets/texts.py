"""Merges the text tables into one data.xml for each language."""

import re
from xml.sax.saxutils import escape, quoteattr

from . import outputs
from .tables import SKIN, AssetError, rows

LANGUAGES = ("en", "ch")
ESCAPES = {"n": "\n", "t": "\t"}


def _cells(line):
    cells = []
    for cell in re.split(r"(?<!\\)\|", line):
        cell = cell.strip()
        if not cell:
            return None
        if len(cell) > 1 and cell[0] == cell[-1] == '"':
            cell = cell[1:-1]
        cells.append(re.sub(r"\\(.)", lambda match: ESCAPES.get(match[1], match[1]), cell))
    return cells


def _read(folder):
    texts, places = {}, {}
    for place, line in rows(folder):
        cells = _cells(line)
        if not cells or len(cells) != 1 + len(LANGUAGES):
            raise AssetError(place, "a row is: key | English | Chinese")
        key, *translations = cells
        places.setdefault(key, place)
        if texts.setdefault(key, translations) != translations:
            raise AssetError(place, f'the key "{key}" has other texts at {places[key]}')
    return texts


def _content(text):
    # An XML parser drops a text of nothing but blanks unless they are spelt as references.
    return "".join(f"&#{ord(blank)};" for blank in text) if text.isspace() else escape(text)


def plan(folder):
    texts = sorted(_read(folder).items())
    for index, language in enumerate(LANGUAGES):
        lines = "".join(f"  <text name={quoteattr(key)}>{_content(row[index])}</text>\n" for key, row in texts)
        document = f'<?xml version="1.0" encoding="UTF-8"?>\n<texts>\n{lines}</texts>\n'
        yield outputs.plain(f"{SKIN}/Language/{language}/data.xml", str(folder), document.encode())
