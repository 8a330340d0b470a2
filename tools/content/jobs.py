"""Slow work, and the cache that keeps its results under the hash of what they were made from."""

import hashlib
import os
import subprocess
import tempfile
from concurrent.futures import ProcessPoolExecutor
from functools import cache
from pathlib import Path

from errors import ContentError, inside


@cache
def _module_hash(file):
    return hashlib.sha256(Path(file).read_bytes()).hexdigest()


class Job:
    """`make(recipe, output)` writes one file. It runs after `inputs`, whose files lie in the output's folder."""

    def __init__(self, make, recipe, suffix, origin, inputs=()):
        self.make, self.recipe, self.origin, self.inputs = make, recipe, origin, inputs
        identity = f"{_module_hash(make.__code__.co_filename)} {make.__name__} {recipe!r}"
        self.file = hashlib.sha256(identity.encode()).hexdigest()[:40] + suffix
        self.depth = 1 + max((job.depth for job in inputs), default=0)


def run_tool(*command, stdin=None):
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise ContentError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise ContentError(f"{command[0]} failed: {result.stderr.decode().strip()}")


def _run(job, folder):
    # Made aside and renamed, so that builds that share the cache never see half a file.
    with inside(job.origin), tempfile.TemporaryDirectory(dir=folder) as scratch:
        for needed in job.inputs:
            Path(scratch, needed.file).write_bytes((folder / needed.file).read_bytes())
        job.make(job.recipe, Path(scratch, job.file))
        os.replace(Path(scratch, job.file), folder / job.file)


def run_jobs(jobs, folder):
    """Makes, in parallel, what the cache in `folder` lacks. Returns how many files that were."""
    folder.mkdir(parents=True, exist_ok=True)
    missing, pending = {}, list(jobs)
    while pending:
        job = pending.pop()
        if job.file not in missing and not (folder / job.file).exists():
            missing[job.file] = job
            pending.extend(job.inputs)
    with ProcessPoolExecutor() as pool:
        for depth in sorted({job.depth for job in missing.values()}):
            for result in [pool.submit(_run, job, folder) for job in missing.values() if job.depth == depth]:
                result.result()
    return len(missing)
