"""Picture recipes. Each comes down to an SVG source and its variables."""

from functools import cached_property

from errors import ContentError, inside
from jobs import Job
from rasterizer import draw_svg
from svg_source import Drawing

# A recipe that names no "svg" is drawn by the shared part named after the first of these that it has.
_SHORTHANDS = ("cut", "tile", "emoji", "text")
# Pictures up to this area get two pixels for each design pixel, to stay sharp when they pulse or the window grows.
_SMALL_AREA = 300 * 300


def source_of(recipe, folder):
    name = recipe["svg"] if "svg" in recipe else next((key for key in _SHORTHANDS if key in recipe), None)
    if not name:
        raise ContentError(f'a recipe needs "svg" or one of {", ".join(_SHORTHANDS)}')
    return folder.find_part(f"{name}.svg")


class Picture:
    """Expanded on first use, since a picture may show others that are listed after it."""

    def __init__(self, origin, source, recipe, folder, find_picture):
        self._origin, self._recipe = origin, dict(recipe)
        self._draw = lambda: Drawing(source, self._recipe, folder, find_picture)
        self._is_drawing = False

    @cached_property
    def _drawing(self):
        with inside(self._origin):
            if self._is_drawing:
                raise ContentError("shows itself")
            self._is_drawing = True
            return self._draw()

    @property
    def width(self):
        return self._drawing.attributes["width"]

    @property
    def height(self):
        return self._drawing.attributes["height"]

    def _setting(self, name, default):
        return self._recipe.get(name, self._drawing.attributes.get(name, default))

    @cached_property
    def meta(self):
        border = self._setting("border", 0)
        border = border if isinstance(border, list) else [border] * 4
        if len(border) != 4 or border[0] + border[2] > self.width or border[1] + border[3] > self.height:
            raise ContentError(f"{self._origin}: the border is a number or [left, bottom, right, top], and must fit")
        return {"border": border, "scale": self._setting("scale", 2 if self.width * self.height <= _SMALL_AREA else 1)}

    @cached_property
    def job(self):
        return Job(draw_svg, (self._drawing.svg, self.meta["scale"]), ".png", self._origin, self._drawing.inputs)
