"""The layers of an ambience. Each is a stereo loop of SECONDS, so a place is the sum of its layers.

Levels are relative, as the finished ambience is brought to a standard loudness: 0 is the thing that
the place is about, and -20 is barely there.
"""

import numpy as np

from .dsp import at, band, chance, clock, echoes, faster, gain, mix, noise, samples, swelled
from .instruments import china, pop, puff, scattered
from .voices import babble

SECONDS = 32
LENGTH = samples(SECONDS)


def _drift(cycles, depth):
    """A slow, uneven swell that ends where it began, with about `cycles` crests."""
    angle = 2 * np.pi * clock(SECONDS) / SECONDS
    waves = sum(np.sin(count * angle + chance.uniform(0, 7)) for count in (cycles, cycles + 1, 2 * cycles + 1))
    return np.exp(depth * waves / 3)


def _bed(level, low, high, cycles, depth):
    # The same noise, half a loop apart, is as wide as two different ones.
    left = band(noise(SECONDS, low, high), low, high)
    bed = np.stack([left, np.roll(left, LENGTH // 2)]) * _drift(cycles, depth)
    return gain(level) * bed / bed.std()


def _add(layer, signal, time, level, pan):
    """Adds an event, measured by its loudest tenth of a second, and wraps it round the loop's end."""
    energy = np.cumsum(np.pad(signal, (1, samples(0.1))) ** 2)
    strength = np.sqrt((energy[samples(0.1) :] - energy[: -samples(0.1)]).max() / samples(0.1))
    positions = (samples(time) + np.arange(len(signal))) % LENGTH
    angle = (pan + 1) * np.pi / 4
    for channel, share in zip(layer, (np.cos(angle), np.sin(angle))):
        np.add.at(channel, positions, signal * (gain(level) * share * 2**0.5 / strength))


def once(signal, time, level, pan=0.0):
    """One event at a chosen time; `pan` runs from -1, left, to 1, right."""
    layer = np.zeros((2, LENGTH))
    _add(layer, signal, time, level, pan)
    return layer


def now_and_then(make, count, level):
    """`count` results of `make()`, spread unevenly over the loop, near and far, left and right."""
    layer = np.zeros((2, LENGTH))
    start = chance.uniform(0, SECONDS)
    for index in range(count):
        time = start + (index + chance.uniform(0, 0.7)) * SECONDS / count
        _add(layer, make(), time, level - chance.uniform(0, 7), chance.uniform(-0.8, 0.8))
    return layer


def space(layer, seconds, wet, brightness=6000):
    """Puts a layer in a space that rings for `seconds`. A low brightness moves it far off or behind a wall."""
    dry = band(layer, 40, brightness)
    return dry + wet * np.stack([echoes(dry.mean(axis=0), seconds) for _ in range(2)])


def breeze(level):
    return _bed(level, 180, 700, cycles=3, depth=0.9)


def leaves(level):
    return _bed(level, 1200, 3500, cycles=4, depth=1.2)


def traffic(level):
    return _bed(level, 70, 260, cycles=4, depth=0.6)


def river(level):
    """Water that laps against a wall, with the odd plop."""
    def plop():
        pitch = chance.uniform(350, 900)
        return pop(pitch, 1.7 * pitch, chance.uniform(0.05, 0.12))

    return _bed(level, 280, 1200, cycles=10, depth=1.3) + now_and_then(plop, 60, level - 1)


def fountain(level):
    def drop():
        pitch = chance.uniform(800, 2200)
        return pop(pitch, 1.5 * pitch, 0.04)

    return _bed(level - 3, 700, 3000, cycles=13, depth=0.2) + now_and_then(drop, 420, level - 1)


def crowd(level, sentences=80):
    """People chatting, too far off to follow."""
    scales = ("A2 B2 C3 D3 E3", "D3 E3 F3 G3 A3", "G3 A3 B3 C4 D4")
    said = [babble(scales[index % 3], chance.randint(4, 9), 0.15, 0) for index in range(9)]
    talk = now_and_then(lambda: faster(said[chance.randint(9)], chance.uniform(0.88, 1.2)), sentences, level)
    return space(talk, 0.9, wet=1.2, brightness=1300) * 0.7


def crockery(level, count=10):
    return now_and_then(lambda: scattered(chance.randint(1, 5), 0.4, lambda: china(chance.uniform(1700, 2500))),
                        count, level)


def applause(seconds=3.5):
    """A mono event, for `once`."""
    return swelled(mix(*(at(time, puff(0.03, 700, 2400)) for time in chance.uniform(0, seconds, 160))), 0.3)


def ticking(tick, tock, level):
    """A pendulum that swings once a second."""
    layer = np.zeros((2, LENGTH))
    for second in range(SECONDS):
        _add(layer, tock if second % 2 else tick, second + 0.5, level, 0.3)
    return layer
