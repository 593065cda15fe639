#!/usr/bin/env python3
"""Writes the three alarm tones of the ventilator screen as 16-bit mono WAV files under content/sounds/.

Each tone is a pattern of pulses in the usual medical alarm manner: high priority two bursts of five
pulses, medium priority three pulses, low priority two. A pulse is a fundamental between 150 and 1000 Hz
with four harmonics above it, shaped by short rises and falls so that it starts and ends without a click.
The repeat period of each tone is set where the tones are played, not here.

Run from anywhere: python3 tools/alarm-tones.py
"""

import math
import struct
import wave
from pathlib import Path

RATE = 22050
HARMONICS = (1.0, 0.55, 0.38, 0.26, 0.18)  # the fundamental and four harmonics
RISE = 0.02  # seconds of rise and fall of every pulse


def pulse(frequency, seconds):
    count = int(seconds * RATE)
    rise = int(RISE * RATE)
    norm = sum(HARMONICS)
    samples = []
    for i in range(count):
        t = i / RATE
        value = sum(a * math.sin(2 * math.pi * frequency * (k + 1) * t) for k, a in enumerate(HARMONICS))
        envelope = min(1.0, i / rise, (count - 1 - i) / rise)
        samples.append(value / norm * envelope)
    return samples


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def burst(frequencies, length, gap):
    samples = []
    for index, frequency in enumerate(frequencies):
        if index:
            samples += silence(gap)
        samples += pulse(frequency, length)
    return samples


def high_tone():
    # Two bursts of five, the pitch stepping as the common pattern does.
    pitches = (880.0, 988.0, 784.0, 880.0, 988.0)
    return burst(pitches, 0.12, 0.06) + silence(0.35) + burst(pitches, 0.12, 0.06)


def medium_tone():
    return burst((660.0, 740.0, 588.0), 0.18, 0.1)


def low_tone():
    return burst((440.0, 392.0), 0.25, 0.15)


def write(path, samples, volume):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(round(s * volume * 32767))) for s in samples))


def main():
    folder = Path(__file__).resolve().parent.parent / "content" / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    write(folder / "alarm-high.wav", high_tone(), 0.8)
    write(folder / "alarm-medium.wav", medium_tone(), 0.7)
    write(folder / "alarm-low.wav", low_tone(), 0.6)


if __name__ == "__main__":
    main()
