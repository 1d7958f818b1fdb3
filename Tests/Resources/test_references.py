"""What the code and the layouts ask for by a literal name is there, also on screens that no other test opens."""
import os
import re
import unittest
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parents[2]
SKIN = Path(os.environ["TUMBIX_SKIN"])


def literals(folder, suffixes, pattern):
    """Each match's first group, with the file that it stands in."""
    return {(match, file.name) for file in (ROOT / folder).rglob("*") if file.suffix in suffixes
            for match in re.findall(pattern, file.read_text(encoding="utf-8"))}


class References(unittest.TestCase):
    def test_every_key_has_a_text_in_both_languages(self):
        asked = literals("Classes", (".h", ".cpp"), r'\b(?:tr|notice|question)\("([^"]+)"[,)]')
        asked |= literals("Resources", (".xml",), r' key="([^"]+)"')
        self.assertTrue(asked)
        for language in ("en", "ch"):
            keys = {text.get("name") for text in ElementTree.parse(SKIN / "Language" / language / "data.xml").getroot()}
            self.assertEqual([], sorted(entry for entry in asked if entry[0] not in keys), language)

    def test_every_picture_layout_and_shader_exists(self):
        path = r'"((?:Texture|Scene|Shader)/[^"%<]+\.(?:png|xml|vert|frag))"'
        asked = literals("Classes", (".h", ".cpp"), path) | literals("Resources", (".xml",), path)
        self.assertTrue(asked)
        self.assertEqual([], sorted(entry for entry in asked if not (SKIN / entry[0]).exists()))
