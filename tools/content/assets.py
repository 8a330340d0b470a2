"""Finds the assets that the source folders describe."""

import json
from dataclasses import dataclass, field
from pathlib import Path

from errors import ContentError, inside
from expressions import substitute
from folders import Destination
from fonts import font_file
from jobs import Job
from json_source import read_json
from pictures import Picture, source_of
from scores import sound_job

_JSON_KINDS = ("template", "config", "animator", "skeleton")


@dataclass
class Asset:
    name: str
    kind: str
    destination: Destination
    origin: Path
    suffix: str
    content: bytes | Job | None = None
    meta: dict = field(default_factory=dict)
    texts: frozenset = frozenset()  # every text in a JSON asset: those that are keys are its references

    @property
    def key(self):
        place = self.destination
        return f"pictures/{place.name}/{self.name}" if place.served else place.prefix + self.name


def _texts(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, (list, tuple, dict)):
        for item in value.values() if isinstance(value, dict) else value:
            yield from _texts(item)


class _Collector:
    def __init__(self):
        self.assets, self.pictures = {}, {}

    def add_file(self, path, destination, folder):
        name, *endings = path.name.split(".")
        kind = [name, *endings][-2] if endings[-1:] == ["json"] else None
        source = read_json(path) if kind else None

        def add(name, kind, suffix, **details):
            asset = Asset(name, kind, destination, path, suffix, **details)
            if asset.key in self.assets:
                raise ContentError(f'the key "{asset.key}" is also made by {self.assets[asset.key].origin}')
            if destination.served and kind != "sprite":
                raise ContentError("only pictures can be served")
            self.assets[asset.key] = asset
            return asset

        def add_picture(name, origin, svg, recipe):
            recipe = {"scale": 1, **recipe} if destination.served else recipe
            picture = Picture(origin, svg, recipe, folder, lambda other: self._find_picture(other, destination))
            self.pictures[add(name, "sprite", ".png").key] = picture

        with inside(path):
            if endings == ["svg"]:
                add_picture(name, f'"{name}"', path, {})
            elif kind in _JSON_KINDS:
                for scope, value in folder.json.each(source, folder.scope):
                    data = json.dumps(value, ensure_ascii=False, separators=(",", ":"), default=list).encode()
                    own_name = substitute(source["$name"], scope) if "$name" in source else name
                    add(own_name, kind, ".json", content=data, texts=frozenset(_texts(value)))
            elif kind in ("pictures", "sounds", "fonts"):
                for _, recipes in folder.json.each(source, folder.scope):
                    for entry, recipe in recipes.items():
                        with inside(f'"{entry}"'):
                            if kind == "pictures":
                                add_picture(entry, f'{path}: "{entry}"', source_of(recipe, folder), recipe)
                            elif kind == "sounds":
                                job = sound_job(recipe, f'{path}: "{entry}"')
                                add(entry, "sound", Path(job.file).suffix, content=job)
                            else:
                                add(entry, "font", font_file(recipe).suffix, content=font_file(recipe).read_bytes())
            else:
                kinds = ", ".join(f"X.{kind}.json" for kind in _JSON_KINDS)
                raise ContentError(f"name it X.svg, {kinds}, pictures.json or sounds.json, or move it to parts/")

    def _find_picture(self, name, destination):
        for key in (f"pictures/{destination.name}/{name}", destination.prefix + name, name):
            if key in self.pictures:
                return self.pictures[key]
        raise ContentError(f'there is no picture "{name}"')


def collect_assets(folders):
    """Every asset of the folders, by key."""
    collector = _Collector()
    for folder in folders:
        for path, destination in folder.sources():
            collector.add_file(path, destination, folder)
    for key, picture in collector.pictures.items():
        collector.assets[key].content, collector.assets[key].meta = picture.job, picture.meta
    return dict(sorted(collector.assets.items()))


def collect_rules(places):
    """The definitions shared with the backend, by file name: a folder's rules.json is named after the folder."""
    rules = {}
    for path in sorted(path for place in places for path in place.rglob("rules.json")):
        name = f"{path.parent.name}.json"
        if name in rules:
            raise ContentError(f'{path}: another folder named "{path.parent.name}" has rules too')
        rules[name] = json.dumps(read_json(path), ensure_ascii=False).encode()
    return rules
