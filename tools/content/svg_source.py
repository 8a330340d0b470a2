"""SVG sources: variables, shared definitions, and the elements for, if, let, defaults, part, emoji and picture."""

import json
import re
from functools import cache
from xml.etree import ElementTree
from xml.sax.saxutils import escape, quoteattr

import colors
import fonts
from errors import ContentError, inside
from expressions import evaluate, repeat, substitute, to_text
from jobs import Job
from rasterizer import draw_emoji

_REFERENCE = re.compile(r'(?:url\(|href=")#([\w-]+)')
_ID = re.compile(r'\bid="([\w-]+)"')


@cache
def _read(path):
    root = ElementTree.parse(path).getroot()
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    return root


def _value(text, scope):
    """An attribute as a variable: "12" is a number, "[1, 2]" a list."""
    if "${" in text:
        return substitute(text, scope)
    try:
        return json.loads(text)
    except ValueError:
        return text


def _tag(name, attributes, body=""):
    written = "".join(f" {key}={quoteattr(to_text(value))}" for key, value in attributes.items())
    return f"<{name}{written}>{body}</{name}>"


class Drawing:
    """One source, expanded to plain SVG: `svg`, its root's `attributes`, and the jobs of the images in it, `inputs`.

    `arguments` are variables that also hold over the source's <defaults>; the folder's own variables do not.
    """

    def __init__(self, path, arguments, folder, find_picture):
        self._folder, self._find_picture, self._origin, self.inputs = folder, find_picture, path, []
        with inside(path):
            root = _read(path)
            scope = self._enter(root, arguments)
            self.attributes = {key: _value(text, scope) for key, text in root.attrib.items()}
            if not all(isinstance(self.attributes.get(side), (int, float)) for side in ("width", "height")):
                raise ContentError("the <svg> needs a width and a height, as plain numbers")
            body = self._children(root, scope)
            shown = {key: self.attributes[key] for key in ("width", "height", "viewBox") if key in self.attributes}
            self.svg = _tag("svg", {"xmlns": "http://www.w3.org/2000/svg", **shown}, self._definitions(body) + body)

    def _enter(self, root, arguments):
        scope = self._folder.scope.new_child(dict(arguments))
        for defaults in root.findall("defaults"):
            for name, text in defaults.attrib.items():
                if name not in arguments:
                    scope[name] = _value(text, scope)
        return scope

    def _definitions(self, body):
        """Only what is used, so that a new shared definition redraws nothing."""
        shared = {element.get("id"): element for element in _read(self._folder.find_part("definitions.svg"))}
        definitions = ""
        while missing := set(_REFERENCE.findall(body + definitions)) - set(_ID.findall(body + definitions)):
            name = min(missing)
            found = self._element(shared[name], self._folder.scope) if name in shared else colors.define_gradient(name)
            if not found:
                raise ContentError(f'"#{name}" is defined neither here nor in definitions.svg')
            definitions += found
        # Filters work in linear light by default, where eight bits turn dark gradients into bands.
        return _tag("defs", {"color-interpolation-filters": "sRGB"}, definitions)

    def _children(self, parent, scope):
        def text(source):
            return escape(to_text(substitute((source or "").strip(), scope)))

        written = [text(parent.text)]
        for child in parent:
            if child.tag == "let":
                for name, source in child.attrib.items():
                    scope = scope.new_child({name: _value(source, scope)})
            elif child.tag != "defaults":
                written += [self._element(child, scope), text(child.tail)]
        return "".join(written)

    def _element(self, element, scope):
        if element.tag == "for":
            turns = repeat(element.get("each", "i"), _value(element.get("in", ""), scope), scope)
            return "".join(self._children(element, turn) for turn in turns)
        if element.tag == "if":
            return self._children(element, scope) if evaluate(element.get("test", ""), scope) else ""
        if own := {"part": self._part, "emoji": self._emoji, "picture": self._picture}.get(element.tag):
            values = {key: _value(text, scope) for key, text in element.attrib.items()}
            if "of" not in values:
                raise ContentError(f'<{element.tag}> needs "of"')
            group = {key: values.pop(key) for key in ("transform", "opacity", "filter", "clip-path") if key in values}
            return _tag("g", group, own(values.pop("of"), values))
        attributes = {key.rpartition("}")[2]: substitute(text, scope) for key, text in element.attrib.items()}
        return _tag(element.tag, attributes, self._children(element, scope))

    def _part(self, name, arguments):
        place = f"translate({arguments.pop('x', 0)} {arguments.pop('y', 0)})"
        path = self._folder.find_part(f"{name}.svg")
        with inside(path):
            root = _read(path)
            return _tag("g", {"transform": place}, self._children(root, self._enter(root, arguments)))

    def _emoji(self, emoji, values):
        fonts.font_file("emoji")
        size = values.get("size", 128)
        job = Job(draw_emoji, (emoji, fonts.family("emoji")), ".png", self._origin)
        return self._image(job, values, size * 136 / 128, size)

    def _picture(self, name, values):
        picture = self._find_picture(name)
        width = values.get("width", picture.width)
        return self._image(picture.job, values, width, values.get("height", width * picture.height / picture.width))

    def _image(self, job, values, width, height):
        self.inputs.append(job)
        pivot = 0 if values.get("corner") else 0.5
        corner = {"x": values.get("x", 0) - width * pivot, "y": values.get("y", 0) - height * pivot}
        size = {"width": width, "height": height, "preserveAspectRatio": "none"}
        return _tag("image", {"href": job.file, **corner, **size})
