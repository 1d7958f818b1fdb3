import os
import struct
import tempfile
import unittest
import wave
import zlib
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

from assets.build import build
from assets.tables import AssetError


class AssetBuild(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.skin = self.root / "out" / "skin001"
        os.environ["XDG_CACHE_HOME"] = str(self.root / "cache")
        self.write("Art/Templates/box.svg", '<!-- Options: color=blue --><rect width="{w}" height="9" fill="{color}"/>')

    def write(self, path, text):
        file = self.root / "in" / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text, encoding="utf-8")

    def build(self):
        build(self.root / "in", self.root / "out")

    def test_pictures_have_twice_their_size_unless_marked(self):
        self.write("Art/a.txt", "[T]\nsharp.png box 30x20 pressed=down.png\nsmooth.png box 30x20 density=1")
        self.build()
        sharp, down, smooth = ((self.skin / f"T/{name}.png").read_bytes() for name in ("sharp", "down", "smooth"))
        mark = b"pHYs" + struct.pack(">II", 1000, 1000)
        self.assertEqual((struct.unpack(">II", sharp[16:24]), mark in sharp), ((60, 40), False))
        self.assertEqual((struct.unpack(">II", smooth[16:24]), mark in smooth), ((30, 20), True))
        self.assertNotEqual(sharp, down)

    def test_opaque_pictures_take_a_palette_and_flat_ones_unfiltered_rows(self):
        self.write("Art/Templates/solid.svg", '<rect width="{w}" height="{h}" fill="#123456"/>')
        self.write("Art/Templates/glass.svg", '<rect width="{w}" height="{h}" fill="#123456" fill-opacity="0.5"/>')
        self.write("Art/a.txt", "[T]\nsolid.png solid 30x20\nglass.png glass 30x20")
        self.build()
        colour_type = {name: (self.skin / f"T/{name}.png").read_bytes()[25] for name in ("solid", "glass")}
        self.assertEqual(colour_type, {"solid": 3, "glass": 6})
        solid = Image.open(self.skin / "T/solid.png").convert("RGB")
        self.assertEqual(solid.getcolors(), [(60 * 40, (0x12, 0x34, 0x56))])

        # The translucent one, being flat, comes out smaller with its rows unfiltered.
        glass = (self.skin / "T/glass.png").read_bytes()
        rows = zlib.decompress(glass[glass.index(b"IDAT") + 4 :])
        self.assertEqual({rows[row * (1 + 60 * 4)] for row in range(40)}, {0})
        self.assertEqual(Image.open(self.skin / "T/glass.png").getcolors(), [(60 * 40, (0x12, 0x34, 0x56, 128))])

    def test_only_what_changed_is_written_and_what_is_gone_is_removed(self):
        self.write("Art/a.txt", "[T]\nsame.png box 9\nchanged.png box 9\ngone.png box 9\nlost.png box 9")
        self.build()
        os.utime(self.skin / "T/same.png", (1, 1))
        (self.skin / "T/lost.png").unlink()
        self.write("Art/a.txt", "[T]\nsame.png box 9\nchanged.png box 9 color=red\nlost.png box 9")
        self.build()
        self.assertEqual(sorted(os.listdir(self.skin / "T")), ["changed.png", "lost.png", "same.png"])
        self.assertEqual((self.skin / "T/same.png").stat().st_mtime, 1)
        self.assertNotEqual((self.skin / "T/changed.png").read_bytes(), (self.skin / "T/same.png").read_bytes())

    def test_texts_keep_blanks_breaks_and_markup(self):
        self.write("Texts/a.txt", 'two words | " a<b\\n&\\|c " | 中\nblank | " " | ""')
        self.write("Texts/b.txt", 'blank | " " | ""')
        self.build()
        for language, texts in {"en": [" ", " a<b\n&|c "], "ch": [None, "中"]}.items():
            root = ElementTree.parse(self.skin / f"Language/{language}/data.xml").getroot()
            self.assertEqual([(e.get("name"), e.text) for e in root], list(zip(["blank", "two words"], texts)))

    def test_a_scale_rises_by_semitones(self):
        self.write("Sounds/a.txt", "n#.wav chime 1 69 semitones=13")
        self.build()
        for name, hertz in ("n1", 440), ("n13", 880):
            with wave.open(str(self.skin / f"Music/{name}.wav")) as file:
                count = file.getframerate() // 2
                samples = struct.unpack(f"<{count}h", file.readframes(count))
            self.assertAlmostEqual(2 * sum(a < 0 <= b for a, b in zip(samples, samples[1:])), hertz, delta=4)

    def test_a_faulty_row_is_named(self):
        for table, rows, message in (
            ("Texts/a.txt", "k | a | b\nk | a | c", "other texts"),
            ("Texts/a.txt", "\nk | English only |", "key | English | Chinese"),
            ("Art/a.txt", "a.png box 9\na.png box 8", "already made"),
            ("Art/a.txt", "\na.png box 9 colour=red", "no option colour"),
            ("Art/a.txt", "\na.png crate 9", 'no template "crate"'),
        ):
            with self.subTest(message):
                self.write(table, rows)
                with self.assertRaises(AssetError) as raised:
                    self.build()
                self.assertIn(f"{table}:2: error:", str(raised.exception))
                self.assertIn(message, str(raised.exception))
                self.write(table, "")


if __name__ == "__main__":
    unittest.main()
