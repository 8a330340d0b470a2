"""The one error of the content build."""

from contextlib import contextmanager


class ContentError(Exception):
    """A mistake in the sources, worded for their author."""


@contextmanager
def inside(place):
    """Puts a file's or an entry's name in front of the errors raised within."""
    try:
        yield
    except Exception as error:  # of any kind: a source of the wrong shape can trip up whatever reads it
        raise ContentError(f"{place}: {error}") from None
