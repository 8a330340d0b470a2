"""The job that turns a score into a sound file. Every sound leaves at the same loudness."""

import math
import random
import struct
import wave
from functools import cache
from operator import add
from typing import NamedTuple

from jobs import run_tool

RATE = 22050
_EFFECT_LEVEL, _MUSIC_LEVEL, _PEAK = 0.16, 0.085, 0.85
_SEAM_FADE = 0.004  # seconds
_ECHOES = ((0.083, 0.16), (0.149, 0.11), (0.271, 0.07))


class Instrument(NamedTuple):
    partials: tuple  # (multiple of the pitch, strength); none makes noise, coloured by the pitch
    attack: float  # seconds
    decay: float  # per second; higher partials fade faster
    release: float  # seconds that a note rings on after its length


INSTRUMENTS = {
    "bell": Instrument(((1, 1), (2, 0.35), (3.01, 0.16), (4.2, 0.08)), 0.003, 4, 0.6),
    "chime": Instrument(((1, 1), (2.76, 0.22), (5.4, 0.06)), 0.002, 9, 0.35),
    "marimba": Instrument(((1, 1), (4, 0.28), (9.2, 0.04)), 0.003, 8, 0.25),
    "harp": Instrument(((1, 1), (2, 0.45), (3, 0.2), (4, 0.08)), 0.004, 3.5, 0.45),
    "pluck": Instrument(((1, 1), (2, 0.6), (3, 0.45), (4, 0.25), (5, 0.16), (6, 0.08)), 0.002, 6, 0.15),
    "flute": Instrument(((1, 1), (2, 0.22), (3, 0.07)), 0.045, 0.6, 0.12),
    "brass": Instrument(((1, 1), (2, 0.7), (3, 0.45), (4, 0.25), (5, 0.12)), 0.025, 0.8, 0.12),
    "pad": Instrument(((1, 1), (1.004, 0.7), (2, 0.2)), 0.3, 0.2, 0.5),
    "bass": Instrument(((1, 1), (2, 0.4), (3, 0.12)), 0.008, 2.5, 0.08),
    "pop": Instrument(((1, 1), (2, 0.1)), 0.002, 24, 0.04),
    "drum": Instrument(((1, 1), (1.6, 0.3)), 0.002, 14, 0.1),
    "shaker": Instrument((), 0.004, 40, 0.03),
    "wind": Instrument((), 0.12, 1.5, 0.2),
}


class Note(NamedTuple):
    instrument: str
    start: float  # seconds
    length: float
    pitch: float  # hertz
    end_pitch: float
    volume: float


@cache
def _tone(name, length, pitch, end_pitch):
    instrument = INSTRUMENTS[name]
    times = [index / RATE for index in range(int((length + instrument.release) * RATE))]
    pitches = [pitch * (end_pitch / pitch) ** min(time / length, 1) for time in times]
    samples, phase, noise, level = [], 0, random.Random(0), 0
    partials = [(ratio, part) for ratio, part in instrument.partials if ratio * max(pitch, end_pitch) < RATE / 2]
    for time, hertz in zip(times, pitches):
        step, fade = math.tau * hertz / RATE, -instrument.decay * time
        phase += step
        if instrument.partials:
            value = sum(part * math.sin(phase * ratio) * math.exp(fade * ratio**0.5) for ratio, part in partials)
        else:
            level += (noise.random() * 2 - 1 - level) * min(step, 1)
            value = 2 * level * math.exp(fade)
        samples.append(value * min(time / instrument.attack, 1, 1 - (time - length) / instrument.release))
    return samples


def _add(track, start, samples, volume):
    first = round(start * RATE)
    last = first + len(samples)
    track.extend([0] * (last - len(track)))
    track[first:last] = map(add, track[first:last], (sample * volume for sample in samples))


def render(notes, loop_length):
    """Samples between -1 and 1. A loop's tail is folded onto its start, so that it repeats without a seam."""
    dry = []
    for note in notes:
        _add(dry, note.start, _tone(note.instrument, note.length, note.pitch, note.end_pitch), note.volume)
    track = list(dry)
    if len(dry) > 0.25 * RATE:  # clicks and ticks stay dry
        for delay, volume in _ECHOES:
            _add(track, delay, dry, volume)
    if loop_length:
        size = round(loop_length * RATE)
        track, tail = track[:size] + [0] * (size - len(track)), track[size:]
        for start in range(0, len(tail), size):
            _add(track, 0, tail[start : start + size], 1)
    window = RATE // 5
    energy = max(sum(x * x for x in track[start : start + window]) for start in range(0, len(track), window // 2))
    level = _MUSIC_LEVEL if loop_length else _EFFECT_LEVEL
    gain = min(level / math.sqrt(energy / window), _PEAK / max(map(abs, track))) * max(note.volume for note in notes)
    return [sample * gain for sample in track]


def write_sound(score, output):
    samples = render(*score)
    with wave.open(str(output.with_suffix(".wav")), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * 32767) for sample in samples)))
    if output.suffix != ".wav":
        # The codec moves a file's two ends apart, which would tick at every repeat, unless both are at rest.
        fade = ["fade", "h", _SEAM_FADE, "-0", _SEAM_FADE]
        run_tool("sox", "-R", output.with_suffix(".wav"), "--compression", 3, output, *fade)
