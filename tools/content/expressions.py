"""Build-time variables: ${...} holds a Python expression over the variables in scope."""

import ast
import math
import random
import re
from functools import cache

import colors
import fonts
from errors import ContentError

_EXPRESSION = re.compile(r"\$\{([^}]*)\}")


def _polygon(corners, *radii):
    """SVG points around the origin, the first one straight up. Several radii take turns, which makes a star."""
    angles = (math.tau * index / (corners * len(radii)) for index in range(corners * len(radii)))
    return " ".join(f"{r * math.sin(a):.2f},{-r * math.cos(a):.2f}" for a, r in zip(angles, radii * corners))


_FUNCTIONS = {
    **{f.__name__: f for f in (abs, all, any, dict, enumerate, float, format, int, len, list, max, min)},
    **{f.__name__: f for f in (range, reversed, round, sorted, str, sum, zip, math.sqrt, math.ceil, math.floor)},
    **colors.FUNCTIONS,
    "family": fonts.family,
    "text_width": fonts.text_width,
    "centered": lambda width, height: f"{-width / 2} {-height / 2} {width} {height}",
    "polygon": _polygon,
    "sin": lambda degrees: round(math.sin(math.radians(degrees)), 6),
    "cos": lambda degrees: round(math.cos(math.radians(degrees)), 6),
    "scatter": lambda seed, low, high: round(low + random.Random(str(seed)).random() * (high - low), 3),
    "true": True,
    "false": False,
    "null": None,
}


class Record(dict):
    """A JSON object whose members read as attributes: rules.icons."""

    def __getattr__(self, name):
        if name not in self:
            raise AttributeError(f'no member "{name}" among {list(self)}')
        return self[name]


@cache
def _compile(expression):
    tree = ast.parse(expression.strip(), mode="eval")
    called = {id(node.func) for node in ast.walk(tree) if isinstance(node, ast.Call)}
    names = {node.id for node in ast.walk(tree) if isinstance(node, ast.Name) and id(node) not in called}
    return compile(tree, "expression", "eval"), names


def evaluate(expression, scope):
    try:
        code, names = _compile(expression)
        return eval(code, {"__builtins__": _FUNCTIONS, **{name: scope[name] for name in names if name in scope}})
    except Exception as error:
        raise ContentError(f"${{{expression}}}: {error}") from None


def to_text(value):
    return f"{value:.4f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def substitute(text, scope):
    """A text that is one expression gives that value, of whatever type; any other gives a text."""
    if "${" not in text:
        return text
    if whole := _EXPRESSION.fullmatch(text):
        return evaluate(whole[1], scope)
    return _EXPRESSION.sub(lambda match: to_text(evaluate(match[1], scope)), text)


def repeat(names, values, scope):
    """A scope for each turn of a loop over a count or a list. Names are "item" or "index, item"."""
    if not isinstance(values, (int, list, tuple, range, dict, zip)):
        raise ContentError(f'cannot repeat "{names}" over {values!r}: give a count or a list')
    *index_name, item_name = (name.strip() for name in names.split(","))
    for index, item in enumerate(range(values) if isinstance(values, int) else values):
        yield scope.new_child({item_name: item, **dict.fromkeys(index_name, index)})
