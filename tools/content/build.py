#!/usr/bin/env python3
"""Builds the content sources into bundles, a catalog, and the backend's pictures and rules. See docs/content.md."""

import argparse
import hashlib
import os
import sys
from pathlib import Path

from assets import collect_assets, collect_rules
from bundles import pack
from errors import ContentError
from folders import find_folders
from jobs import Job, run_jobs

_OUTPUT_FOLDERS = ("content", "served", "rules")


def _files(folders):
    return sorted(os.path.join(path, name) for top in folders for path, _, names in os.walk(top) for name in names)


def _fingerprint(files):
    states = [(str(file), state.st_size, state.st_mtime_ns) for file in files for state in [os.stat(file)]]
    return hashlib.sha256(repr(states).encode()).hexdigest()


def _outputs(out):
    return _files(out / name for name in _OUTPUT_FOLDERS)


def _write(files, out):
    for stale in set(map(Path, _outputs(out))) - {out / name for name in files}:
        stale.unlink()
    for name in _OUTPUT_FOLDERS:
        (out / name).mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        path = out / name
        if not path.exists() or path.read_bytes() != data:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.with_suffix(".new").write_bytes(data)
            path.with_suffix(".new").replace(path)


def build(source, out, cache, places=None):
    """Returns a line that says what was done, or None when everything was up to date."""
    places = places or [source]
    stamp = out / "content.stamp"
    inputs = _fingerprint(_files({source, *places}) + sorted(Path(__file__).parent.glob("*.py")))
    if stamp.exists() and stamp.read_text() == inputs + _fingerprint(_outputs(out)):
        return None
    assets = collect_assets(find_folders(source, places))
    made = run_jobs([asset.content for asset in assets.values() if isinstance(asset.content, Job)], cache)

    def read(asset):
        return (cache / asset.content.file).read_bytes() if isinstance(asset.content, Job) else asset.content

    rules = {f"rules/{name}": data for name, data in collect_rules(places).items()}
    _write({**pack(assets, read), **rules}, out)
    stamp.write_text(inputs + _fingerprint(_outputs(out)))
    return f"{len(assets)} assets, {made} pictures and sounds made anew"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, required=True)
    parser.add_argument("--bundles", type=Path, nargs="+", help="folders to build in place of all under the source")
    parser.add_argument("--out", type=Path, required=True, help="gets content/, served/ and rules/")
    parser.add_argument("--cache", type=Path, required=True, help="may be shared; CASINO_CONTENT_CACHE holds over it")
    options = parser.parse_args()
    cache = Path(os.environ.get("CASINO_CONTENT_CACHE", options.cache))
    try:
        summary = build(options.source, options.out, cache, options.bundles)
    except ContentError as error:
        sys.exit(f"content: error: {error}")
    if summary:
        print(f"content: {summary}")


if __name__ == "__main__":
    main()
