"""Packs assets into zip bundles and lists them in the catalog."""

import hashlib
import io
import json
import zipfile
from collections import defaultdict

from errors import ContentError


def _zip(entries):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data in entries.items():
            # A ZipInfo made by hand carries a fixed date, so equal content gives an equal hash.
            method = zipfile.ZIP_DEFLATED if name.endswith(".json") else zipfile.ZIP_STORED
            archive.writestr(zipfile.ZipInfo(name), data, method)
    return buffer.getvalue()


def _dependencies(name, members, assets):
    """Every other bundle that the bundle's assets lead to, however indirectly."""
    seen, pending = {asset.key for asset in members}, list(members)
    while pending:
        asset = pending.pop()
        for key in sorted((asset.texts & assets.keys()) - seen):
            if asset.destination.shipped and not assets[key].destination.shipped:
                raise ContentError(f'{asset.origin}: is shipped, and cannot refer to "{key}", which is downloaded')
            seen.add(key)
            pending.append(assets[key])
    return sorted({assets[key].destination.name for key in seen} - {name})


def pack(assets, read):
    """The files to write, by path under the output folder. `read` gives an asset's bytes."""
    files = {f"served/{key}{asset.suffix}": read(asset) for key, asset in assets.items() if asset.destination.served}
    assets = {key: asset for key, asset in assets.items() if not asset.destination.served}
    bundles = defaultdict(list)
    for asset in assets.values():
        bundles[asset.destination.name].append(asset)

    catalog = {"bundles": [], "assets": []}
    for name, members in sorted(bundles.items()):
        shipped, entries = members[0].destination.shipped, {}
        for asset in members:
            if asset.destination.shipped != shipped:
                raise ContentError(f'{asset.origin}: disagrees with {members[0].origin} on whether "{name}" ships')
            entry = asset.key + asset.suffix
            entries[entry] = read(asset)
            catalog["assets"].append(dict(key=asset.key, bundle=name, entry=entry, kind=asset.kind, meta=asset.meta))
        data = files[f"{'content' if shipped else 'served'}/{name}.zip"] = _zip(entries)
        summary = dict(name=name, file=f"{name}.zip", size=len(data), sha256=hashlib.sha256(data).hexdigest())
        catalog["bundles"].append(dict(summary, shipped=shipped, dependencies=_dependencies(name, members, assets)))
    files["content/catalog.json"] = json.dumps(catalog, separators=(",", ":")).encode()
    return files
