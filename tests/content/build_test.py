"""The content build, run on small source trees."""

import hashlib
import json
import shutil
import struct
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools" / "content"))

from build import build
from errors import ContentError
from scores import read_score
from synthesizer import RATE, render


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.out = self.root / "source", self.root / "out"
        shutil.copytree(PROJECT / "content" / "parts", self.source / "parts")
        self.write({"a/bundle.json": {"prefix": "A/"}})

    def write(self, files):
        for name, value in files.items():
            (self.source / name).parent.mkdir(parents=True, exist_ok=True)
            (self.source / name).write_text(value if isinstance(value, str) else json.dumps(value))

    def build(self, files={}, cache="cache"):
        self.write(files)
        return build(self.source, self.out, self.root / cache)

    def catalog(self, section, name_field):
        return {row[name_field]: row for row in json.loads((self.out / "content/catalog.json").read_text())[section]}

    def read(self, key):
        asset = self.catalog("assets", "key")[key]
        bundle = self.catalog("bundles", "name")[asset["bundle"]]
        path = self.out / ("content" if bundle["shipped"] else "served") / bundle["file"]
        self.assertEqual(hashlib.sha256(path.read_bytes()).hexdigest(), bundle["sha256"])
        with zipfile.ZipFile(path) as archive:
            return archive.read(asset["entry"])

    def test_json_directives(self):
        source = {
            "$for": "n", "$in": [2, 3], "$name": "Row${n}", "$let": {"gap": "${n * 10}"},
            "items": [{"$for": "i", "$in": "${n}", "$if": "i != 1", "$value": "${i * gap}"}, "last of ${n}"],
            "key${name}": {"$for": "i, name", "$in": ["A", "B"], "$include": "cell", "look": {"own": True}},
        }
        self.build({"a/Rows.config.json": source, "a/parts/cell.json": {"look": {"index": "${i}"}}})
        self.assertEqual(json.loads(self.read("A/Row3")), {
            "items": [0, 60, "last of 3"],
            "keyA": {"look": {"index": 0, "own": True}},
            "keyB": {"look": {"index": 1, "own": True}},
        })
        self.assertEqual(json.loads(self.read("A/Row2"))["items"], [0, "last of 2"])

    def test_a_bundle_lays_its_files_and_variables_over_its_base(self):
        self.build({
            "a/Shared.config.json": {},
            "base/base.json": {
                "prefix": "${title}/", "shipped": False, "variables": {"cells": "${rules.rows * reels}", "reels": 5},
                "folders": {"tile": {"name": "a", "prefix": "A/${title}", "shipped": True}},
            },
            "base/Size.config.json": {"cells": "${cells}", "uses": "A/Shared"},
            "base/Own.config.json": {"from": "base"},
            "base/tile/Tile.config.json": {},
            "one/bundle.json": {"bases": ["base"], "variables": {"title": "One", "reels": 6}},
            "one/rules.json": {"rows": 3},
            "one/Own.config.json": {"from": "one"},
        })
        self.assertEqual(json.loads(self.read("One/Size"))["cells"], 18)
        self.assertEqual(json.loads(self.read("One/Own")), {"from": "one"})
        self.assertEqual(self.catalog("assets", "key")["A/OneTile"]["bundle"], "a")
        self.assertEqual(self.catalog("bundles", "name")["one"]["dependencies"], ["a"])
        self.assertEqual(json.loads((self.out / "rules/one.json").read_text()), {"rows": 3})

    def test_only_changes_are_made_anew_and_any_cache_gives_the_same_bytes(self):
        pictures = {"Whole": {"tile": "red", "emoji": "🦁"}, "Piece": {"cut": "Whole", "area": [0, 0, 40, 30]}}
        self.build({
            "a/pictures.json": pictures,
            "a/served/pictures.json": {"Banner": {"text": "HI"}},
            "a/sounds.json": {"Tune": "music harp 200 A minor: 1 5"},
        })
        self.assertEqual(struct.unpack(">II", self.read("A/Piece")[16:24]), (80, 60))
        self.assertIsNone(self.build())

        first = self.catalog("bundles", "name")
        shutil.rmtree(self.out / "content")
        self.build(cache="empty cache")
        self.assertEqual(self.catalog("bundles", "name"), first)

        self.assertTrue((self.out / "served/pictures/a/Banner.png").exists())
        pictures["Whole"]["tile"] = "blue"
        self.assertIn(" 2 pictures", self.build({"a/pictures.json": pictures, "a/served/pictures.json": {}}))
        self.assertFalse((self.out / "served/pictures/a/Banner.png").exists())

    def test_errors_name_the_file(self):
        for name, source, complaint in [
            ("X.config.json", "{", "line 1"),
            ("X.config.json", {"a": "${nobody}"}, "nobody"),
            ("X.config.json", {"a": [{"$fro": "i"}]}, "unknown directive"),
            ("X.config.json", {"a": "Far/Away"}, "downloaded"),
            ("Taken.template.json", {}, "also made by"),
            ("X.svg", '<svg width="4" height="4"><rect fill="url(#nowhere)"/></svg>', "nowhere"),
            ("pictures.json", {"Loop": {"cut": "Loop", "area": [0, 0, 1, 1]}}, "shows itself"),
            ("sounds.json", {"Beep": "bell 100: H4"}, "no note"),
        ]:
            with self.subTest(complaint), self.assertRaisesRegex(ContentError, f"a/{name}.*{complaint}"):
                self.setUp()
                self.write({"far/bundle.json": {"prefix": "Far/", "shipped": False}, "far/Away.config.json": {}})
                self.build({"a/Taken.config.json": {}, f"a/{name}": source})


class SoundTest(unittest.TestCase):
    def test_a_loop_has_its_written_length_and_nothing_clips(self):
        samples = render(*read_score("loop bell 240: (C5+E5+G5 -)x2 | bass 120: C2*2"))
        self.assertEqual(len(samples), RATE)
        self.assertTrue(0.05 < max(map(abs, samples)) < 1)


if __name__ == "__main__":
    unittest.main()
