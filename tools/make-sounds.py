#!/usr/bin/env python3
"""Synthesises the game's five sounds into assets/sounds. The same script always gives the same files."""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 44100
FOLDER = Path(__file__).resolve().parent.parent / "assets" / "sounds"

# A timbre is a list of partials: (multiple of the pitch, loudness, seconds in which it falls to 1/e).
MARIMBA = [(1, 1, 0.20), (3.93, 0.28, 0.05), (9.2, 0.06, 0.015)]
BELL = [(1, 1, 0.32), (2, 0.35, 0.2), (3.01, 0.14, 0.11), (4.2, 0.05, 0.06)]
WOOD = [(1, 1, 0.014), (2.3, 0.4, 0.007)]
IVORY = [(1, 1, 0.011), (1.47, 0.7, 0.008), (2.21, 0.45, 0.005), (3.1, 0.25, 0.003)]
TABLE = [(1, 1, 0.03), (1.6, 0.4, 0.018)]


def pitch(note):
    """The frequency of a note such as "C5"."""
    semitone = "C D EF G A B".index(note[0]) + 12 * (int(note[1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


class Track:
    def __init__(self, seconds):
        self.samples = [0.0] * int(seconds * RATE)

    def add(self, start, signal):
        first = int(start * RATE)
        for index in range(first, len(self.samples)):
            self.samples[index] += signal((index - first) / RATE)

    def strike(self, start, frequency, timbre, loudness=1.0):
        def signal(t):
            attack = min(1, t / 0.0015)
            return loudness * attack * sum(
                level * math.exp(-t / decay) * math.sin(2 * math.pi * frequency * multiple * t)
                for multiple, level, decay in timbre)

        self.add(start, signal)

    def noise(self, start, decay, loudness):
        chance = random.Random(1)
        self.add(start, lambda t: loudness * math.exp(-t / decay) * (2 * chance.random() - 1))

    def add_room(self):
        dry = list(self.samples)
        for delay, level in [(0.043, 0.2), (0.079, 0.14), (0.131, 0.09), (0.197, 0.05)]:
            offset = int(delay * RATE)
            for index in range(offset, len(dry)):
                self.samples[index] += level * dry[index - offset]

    def save(self, name, peak):
        gain = peak * 32767 / max(map(abs, self.samples))
        count = len(self.samples)
        fade_out = count / 5
        values = [round(sample * gain * min(1, (count - index) / fade_out))
                  for index, sample in enumerate(self.samples)]
        with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
            file.setnchannels(1)
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(struct.pack(f"<{count}h", *values))


def click():
    track = Track(0.09)
    track.strike(0, 880, WOOD)
    track.noise(0, 0.0012, 0.15)
    track.save("click", peak=0.35)


def enter_tile():
    track = Track(0.2)
    track.strike(0, 190, TABLE, 0.8)
    for start, loudness in [(0, 1), (0.032, 0.3)]:
        track.strike(start, 1650, IVORY, loudness)
        track.noise(start, 0.002, 0.5 * loudness)
    track.save("enter_tile", peak=0.6)


def melody(name, seconds, timbre, notes, peak):
    track = Track(seconds)
    for start, chord in notes:
        for note in chord.split():
            track.strike(start, pitch(note), timbre, 1 / math.sqrt(len(chord.split())))
    track.add_room()
    track.save(name, peak)


if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    click()
    enter_tile()
    melody("scored", 0.9, BELL, [(0, "G5"), (0.07, "C6"), (0.14, "E6")], peak=0.45)
    melody("end_round", 1.2, MARIMBA, [(0, "E5"), (0.13, "G5"), (0.26, "D5"), (0.42, "C4 G4 C5")], peak=0.55)
    melody("victory", 2.1, BELL, [(0, "C5"), (0.11, "E5"), (0.22, "G5"), (0.33, "C6"), (0.55, "F4 A5 C6"),
                                  (0.72, "G4 B5 D6"), (0.92, "C4 G5 C6 E6")], peak=0.65)
