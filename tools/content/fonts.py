"""The installed fonts that the art is made with, and how wide a text is in them."""

import struct
import subprocess
from functools import cache
from pathlib import Path

from errors import ContentError

# Family, and the Debian package that holds it.
FONTS = {
    "display": ("League Spartan", "fonts-league-spartan"),
    "script": ("Lobster Two", "fonts-lobster"),
    "emoji": ("Noto Color Emoji", "fonts-noto-color-emoji"),
}


def family(font):
    if font not in FONTS:
        raise ContentError(f'unknown font "{font}": use one of {", ".join(FONTS)}')
    return FONTS[font][0]


@cache
def font_file(font):
    command = ["fc-match", "--format=%{family}\n%{file}", f"{family(font)}:bold"]
    found, _, path = subprocess.run(command, capture_output=True, text=True).stdout.partition("\n")
    if family(font) not in found:
        raise ContentError(f"the font {family(font)} is missing: install {FONTS[font][1]}")
    return Path(path)


@cache
def _advances(font):
    """Each character's advance in ems, from the font's cmap (format 4) and hmtx tables."""
    data = font_file(font).read_bytes()

    def word(offset):
        return struct.unpack_from(">H", data, offset)[0]

    tables = dict(struct.unpack_from(">4s4xI", data, 12 + 16 * index) for index in range(word(4)))
    cmap = tables[b"cmap"]
    maps = (cmap + struct.unpack_from(">I", data, cmap + 8 + 8 * index)[0] for index in range(word(cmap + 2)))
    segments = next(offset for offset in maps if word(offset) == 4)
    stride, last_metric, em = word(segments + 6), word(tables[b"hhea"] + 34) - 1, word(tables[b"head"] + 18)
    advances = {}
    for column in range(segments + 16, segments + 14 + stride, 2):
        start, delta, jump = (word(column + stride * row) for row in (1, 2, 3))
        for code in range(start, word(column - 2) + 1):
            glyph = word(column + 3 * stride + jump + 2 * (code - start)) if jump else code
            advances[chr(code)] = word(tables[b"hmtx"] + 4 * min((glyph + delta) & 0xFFFF, last_metric)) / em
    return advances


def text_width(text, font, size):
    """The width of the longest line, without kerning."""
    advances = _advances(font)
    return size * max(sum(advances.get(letter, 0.6) for letter in line) for line in str(text).split("\n"))
