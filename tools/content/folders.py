"""Source folders: their settings, their variables, and their files laid over those of their bases."""

from collections import ChainMap
from collections.abc import Mapping
from dataclasses import dataclass, replace
from pathlib import PurePath

from errors import ContentError, inside
from json_source import JsonExpander, read_json

PARTS = "parts"  # files under a folder of this name are used by others and are no assets themselves
_OWN_FILES = {"bundle.json", "base.json", "rules.json"}
_SETTINGS = {"name", "prefix", "shipped", "bases", "variables", "folders"}


@dataclass(frozen=True)
class Destination:
    """Where a file's assets go. Served pictures go to the backend under the bundle's name, not into the bundle."""

    name: str
    prefix: str
    shipped: bool
    served: bool = False


class _Variables(Mapping):
    """Worked out on first use, so that a base's variable can build on one that the bundle gives, and the reverse."""

    def __init__(self, sources, expand):
        self._sources, self._expand, self._values = sources, expand, {}

    def __getitem__(self, name):
        if name not in self._values:
            self._values[name] = self._expand(self._sources[name])
        return self._values[name]

    def __contains__(self, name):
        return name in self._sources

    def __iter__(self):
        return iter(self._sources)

    def __len__(self):
        return len(self._sources)


class Folder:
    """A folder that holds a bundle.json. A file of its own replaces a base's file of the same relative path."""

    def __init__(self, root, path):
        self._root, self._files = root, {}
        self._settings = {"name": path.name, "prefix": "", "shipped": True}
        self._variables, self._folders = {"folder": path.name}, {"served": {"served": True}}
        if (path / "rules.json").exists():
            self._variables["rules"] = read_json(path / "rules.json")
        self._add_layer(path / "bundle.json", ())
        self.json = JsonExpander(self.find_part)
        self.scope = ChainMap({}, _Variables(self._variables, lambda source: self.json.one(source, self.scope)))
        with inside(path / "bundle.json"):
            self._destination = Destination(**self.json.one(self._settings, self.scope))
            changes = self.json.one(self._folders, self.scope)
            self._destinations = {name: replace(self._destination, **changes[name]) for name in changes}

    def _add_layer(self, settings_file, users):
        settings = dict(read_json(settings_file))
        with inside(settings_file):
            if unknown := settings.keys() - _SETTINGS:
                raise ContentError(f"unknown settings {sorted(unknown)}: use {sorted(_SETTINGS)}")
            if settings_file in users:
                raise ContentError("is its own base")
            for base in settings.pop("bases", ()):
                self._add_layer(self._root / base / "base.json", (*users, settings_file))
        self._variables.update(settings.pop("variables", {}))
        self._folders.update(settings.pop("folders", {}))
        self._settings.update(settings)
        self._add_files(settings_file.parent, PurePath())

    def _add_files(self, directory, relative):
        for path in sorted(directory.iterdir()):
            if path.name in _OWN_FILES or path.name.startswith("."):
                continue
            if path.is_file():
                self._files[relative / path.name] = path
            elif not (path / "bundle.json").exists() and not (path / "base.json").exists():
                self._add_files(path, relative / path.name)

    def sources(self):
        """Yields (path, destination) for each file that makes assets."""
        for relative, path in self._files.items():
            if PARTS not in relative.parts:
                yield path, self._destinations.get(relative.parts[0], self._destination)

    def find_part(self, name):
        """A file in the folder's or its bases' parts/, or else in the shared one. "/a/b" starts at the root."""
        if name.startswith("/"):
            return self._root / name[1:]
        path = self._files.get(PurePath(PARTS, name), self._root / PARTS / name)
        if not path.exists():
            raise ContentError(f"there is no {PARTS}/{name} in this bundle, its bases or {self._root}")
        return path


def find_folders(root, places):
    """The bundle folders under `places`. Their bases and shared parts are under `root`."""
    return [Folder(root, path.parent) for place in places for path in sorted(place.rglob("bundle.json"))]
