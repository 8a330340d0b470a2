"""JSON sources: variables, and the directives $for, $if, $let, $include and $value."""

import json
import re
from functools import cache

from errors import ContentError, inside
from expressions import Record, evaluate, repeat, substitute, to_text

_COMMENT = re.compile(r"^[ \t]*//.*$", re.MULTILINE)
_DIRECTIVES = {"$for", "$in", "$if", "$let", "$include", "$value", "$name"}


@cache
def _parse(text):
    return json.loads(_COMMENT.sub("", text), object_hook=Record)


def read_json(path):
    """The file as written. A line that starts with // is a comment."""
    with inside(path):
        return _parse(path.read_text(encoding="utf-8"))


def _merged(base, changes):
    if not (isinstance(base, dict) and isinstance(changes, dict)):
        return changes
    return Record({**base, **{key: _merged(base.get(key), changes[key]) for key in changes}})


class JsonExpander:
    """Turns a source value into plain JSON. `find_part` gives the path of a file that is included by name."""

    def __init__(self, find_part):
        self._find_part = find_part

    def one(self, source, scope):
        values = [value for _, value in self.each(source, scope)]
        if len(values) != 1:
            raise ContentError("$for and $if can stand only in a list's item, an object's member or a whole file")
        return values[0]

    def each(self, source, scope):
        """Yields (scope, value): several times under $for, not at all under a false $if."""
        if isinstance(source, str):
            yield scope, substitute(source, scope)
        elif isinstance(source, list):
            yield scope, [value for item in source for _, value in self.each(item, scope)]
        elif not isinstance(source, dict):
            yield scope, source
        else:
            for turn in self._turns(source, scope):
                if "$if" not in source or evaluate(source["$if"].removeprefix("${").removesuffix("}"), turn):
                    for name in source.get("$let", ()):
                        turn = turn.new_child({name: self.one(source["$let"][name], turn)})
                    yield turn, self._body(source, turn)

    def _turns(self, source, scope):
        if "$for" not in source:
            return [scope]
        return repeat(source["$for"], self.one(source.get("$in"), scope), scope)

    def _body(self, source, scope):
        if "$value" in source:
            return self.one(source["$value"], scope)
        members = Record()
        for key in source:
            if key in _DIRECTIVES:
                continue
            if re.fullmatch(r"\$\w+", key):
                raise ContentError(f'unknown directive "{key}"')
            for turn, value in self.each(source[key], scope):
                members[to_text(substitute(key, turn))] = value
        if "$include" not in source:
            return members
        path = self._find_part(substitute(source["$include"], scope) + ".json")
        part = read_json(path)
        with inside(path):
            included = self.one(part, scope)
        return _merged(included, members) if members else included
