"""Sound recipes: written notes, and music composed over a few chords."""

import random
import re

from errors import ContentError
from jobs import Job
from synthesizer import INSTRUMENTS, Note, write_sound

_VOICE = re.compile(r"\s*(\w+) ([1-9]\d*)(?: ([1-9]\d?|100)%)?:(.*)")
_MUSIC = re.compile(r"music (\w+) ([1-9]\d*) ([A-G][#b]?) (\w+):((?: [1-7])+)")
_REPEAT = re.compile(r"\(([^()]*)\)x(\d+)")
_SCALES = {
    "major": (0, 2, 4, 5, 7, 9, 11),
    "minor": (0, 2, 3, 5, 7, 8, 10),
    "dorian": (0, 2, 3, 5, 7, 9, 10),
    "lydian": (0, 2, 4, 6, 7, 9, 11),
    "mixolydian": (0, 2, 4, 5, 7, 9, 10),
    "hijaz": (0, 1, 4, 5, 7, 8, 10),
}
# The lengths, in beats, of a bar's notes.
_RHYTHMS = ((1, 0.5, 0.5, 1, 1), (1.5, 0.5, 1, 1), (0.5, 0.5, 1, 0.5, 0.5, 1), (0.5, 1, 0.5, 2), (1, 1, 0.5, 1.5))
_CADENCE = (1, 1, 2)


def _pitch(name):
    match = re.fullmatch(r"([A-G])([#b]?)([0-8])", name)
    if not match:
        raise ContentError(f'"{name}" is no note: write C5, F#4 or Bb3')
    semitone = "C D EF G A B".index(match[1]) + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * int(match[3])
    return 440 * 2 ** ((semitone - 57) / 12)


def _instrument(name):
    if name not in INSTRUMENTS:
        raise ContentError(f'unknown instrument "{name}": use one of {", ".join(INSTRUMENTS)}')
    return name


def _read_voice(text):
    """The notes of "bell 240 50%: C5 E5+G5 - C5>C6*2", and the time at which they end."""
    match = _VOICE.fullmatch(text)
    if not match:
        raise ContentError(f'"{text}" is no voice: write "bell 240: C5 E5 G5*2"')
    instrument, beat, volume, words = _instrument(match[1]), 60 / int(match[2]), int(match[3] or 100) / 100, match[4]
    while _REPEAT.search(words):
        words = _REPEAT.sub(lambda group: f" {group[1]} " * int(group[2]), words)
    notes, time = [], 0
    for word in words.split():
        chord, _, beats = word.partition("*")
        length = beat * float(beats or 1)
        for glide in (name.split(">") for name in chord.split("+") if name != "-"):
            notes.append(Note(instrument, time, length, _pitch(glide[0]), _pitch(glide[-1]), volume))
        time += length
    if not notes:
        raise ContentError(f'"{text}" has no notes')
    return notes, time


def _compose(recipe):
    """Twice through the chords, a bar each: bass, pad, arpeggio, percussion, and a tune that the recipe seeds."""
    match = _MUSIC.fullmatch(recipe)
    if not match or match[4] not in _SCALES:
        raise ContentError(f'write "music harp 96 A minor: 1 6 3 7", with a scale of {", ".join(_SCALES)}')
    lead, beat, tonic, scale = _instrument(match[1]), 60 / int(match[2]), _pitch(match[3] + "4"), _SCALES[match[4]]
    chords = [(int(degree) + 2) % 7 - 3 for degree in match[5].split()] * 2  # each root near the tonic
    notes, chance = [], random.Random(recipe)

    def play(instrument, start, beats, degree, volume):
        pitch = tonic * 2 ** (degree // 7 + scale[degree % 7] / 12)
        notes.append(Note(instrument, start * beat, beats * beat, pitch, pitch, volume))

    motifs = [[(beats, chance.choice((0, 2, 4, 7))) for beats in chance.choice(_RHYTHMS)] for _ in range(3)]
    for bar, root in enumerate(chords):
        start = 4 * bar
        for step in (0, 2, 4):
            play("pad", start, 4, root + step - 7, 0.13)
        for offset, beats, step in ((0, 1.5, 0), (1.5, 0.5, 4), (2, 2, 0)):
            play("bass", start + offset, beats, root + step - 14, 0.6)
        for eighth, step in enumerate((0, 4, 7, 4, 2, 4, 7, 4)):
            play("harp", start + eighth / 2, 0.5, root + step - 7, 0.22)
            if beat < 0.6:  # from a tempo above 100
                play("shaker", start + eighth / 2, 0.2, 21, 0.16 if eighth % 2 else 0.07)
        ends_phrase = (bar + 1) % (len(chords) // 2) == 0
        for beats, step in zip(_CADENCE, (4, 2, 0)) if ends_phrase else motifs[0 if bar % 2 == 0 else 1 + bar // 4 % 2]:
            play(lead, start, beats, root + step, 1)
            start += beats
    return notes, 4 * beat * len(chords)


def read_score(recipe):
    """The notes, and the length of the loop in seconds (0 for an effect)."""
    if recipe.startswith("music "):
        return _compose(recipe)
    voices = [_read_voice(text) for text in recipe.removeprefix("loop ").split("|")]
    length = max(end for _, end in voices) if recipe.startswith("loop ") else 0
    return [note for notes, _ in voices for note in notes], length


def sound_job(recipe, origin):
    score = read_score(recipe)
    return Job(write_sound, score, ".ogg" if recipe.startswith("music ") else ".wav", origin)
