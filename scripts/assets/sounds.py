"""Synthesises the sound tables into WAV files."""

import io
import math
import struct
import wave

from . import outputs
from .tables import SKIN, AssetError, rows, split_row

RATE = 22050
ATTACK_SECONDS = 0.004
RELEASE_SECONDS = 0.05
PEAK = 0.6 * 32767

# For each voice its partials: multiple of the pitch, loudness, and decay per second.
VOICES = {
    "piano": ((1, 1, 2.2), (2.002, 0.5, 3), (3.005, 0.28, 4.2), (4.01, 0.14, 5.5), (5.02, 0.07, 7), (6.03, 0.04, 9)),
    "chime": ((1, 1, 9), (2, 0.2, 14), (4, 0.08, 24)),
    "silence": (),
}


def _note(partials, note, seconds):
    pitch = 2 * math.pi * 440 * 2 ** ((note - 69) / 12)
    total = sum(loudness for _, loudness, _ in partials) or 1
    for index in range(round(seconds * RATE)):
        time = index / RATE
        level = min(1, time / ATTACK_SECONDS, (seconds - time) / RELEASE_SECONDS) / total
        yield level * sum(
            loudness * math.exp(-decay * time) * math.sin(pitch * multiple * time)
            for multiple, loudness, decay in partials
        )


def synthesise(voice, seconds, notes):
    samples = [round(PEAK * sample) for note in notes for sample in _note(VOICES[voice], note, seconds)]
    content = io.BytesIO()
    with wave.open(content, "wb") as file:
        file.setparams((1, 2, RATE, len(samples), "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *samples))
    return content.getvalue()


def plan(folder):
    for place, line in rows(folder):
        words, options = split_row(place, line)
        if len(words) < 4 or words[1] not in VOICES:
            raise AssetError(place, f"a row is: file, voice ({', '.join(VOICES)}), seconds a note, MIDI notes")
        name, voice, seconds, *notes = words
        for step in range(options.get("semitones", 1)):
            path = f"{SKIN}/Music/{name.replace('#', str(step + 1))}"
            yield outputs.cached(path, place, synthesise, voice, float(seconds), [int(note) + step for note in notes])
