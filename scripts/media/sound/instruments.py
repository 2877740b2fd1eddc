"""The instruments and noises that recipes are made of. Each gives a mono signal near full scale."""

import numpy as np

from .dsp import (
    at, chance, clock, curve, faded, glide, hertz, mix, noise, phase, struck, swelled, tone, wobble, RATE,
)


def ringing(pitch, seconds, partials, attack=0.003):
    """A struck body. Each partial is (frequency ratio, weight, share of `seconds` that it lasts)."""
    frequency = hertz(pitch)
    return mix(*(
        weight * struck(np.sin(2 * np.pi * frequency * ratio * clock(seconds * share)), attack)
        for ratio, weight, share in partials
        if frequency * ratio < 0.4 * RATE
    ))


def marimba(pitch, seconds=0.45):
    return ringing(pitch, seconds, [(1, 1, 1), (4, 0.25, 0.3), (9.9, 0.05, 0.1)])


def chime(pitch, seconds=0.9):
    """A celesta: the sound of everything that glitters."""
    return ringing(pitch, seconds, [(1, 1, 1), (2, 0.22, 0.6), (3, 0.07, 0.4), (5.4, 0.04, 0.15)])


def bell(pitch, seconds=3.0):
    """A cast bell, with its hum below and its minor third above."""
    partials = [(0.5, 0.4, 1), (1, 0.8, 0.8), (1.003, 0.3, 0.8), (1.19, 0.35, 0.6), (1.5, 0.15, 0.5),
                (2, 0.6, 0.5), (3.01, 0.25, 0.3), (4.1, 0.1, 0.2)]
    return 0.5 * ringing(pitch, seconds, partials)


def china(pitch, seconds=0.25):
    return ringing(pitch, seconds, [(1, 1, 1), (1.012, 0.4, 0.8), (2.32, 0.35, 0.5), (3.9, 0.1, 0.3)], 0.002)


def wood(pitch, seconds=0.09):
    return ringing(pitch, seconds, [(1, 1, 1), (1.58, 0.35, 0.6), (2.7, 0.2, 0.4)], 0.002)


def harp(pitch, seconds=1.2):
    return 0.7 * ringing(pitch, seconds, [(n, n**-1.7, n**-0.6) for n in range(1, 8)], 0.005)


def lute(pitch, seconds=1.0):
    return 0.5 * ringing(pitch, seconds, [(n, abs(np.sin(0.7 * n)) / n, n**-0.5) for n in range(1, 11)])


def _held(pitch, seconds, harmonics, attack, vibrato):
    frequency = hertz(pitch) * wobble(seconds, 5.5, vibrato * curve(seconds, 0, 1, 1))
    return faded(tone(frequency, harmonics), min(attack, 0.4 * seconds), 0.35 * seconds)


def flute(pitch, seconds=0.3):
    return _held(pitch, seconds, (1, 0.2, 0.1, 0.02), 0.03, 0.005)


def reed(pitch, seconds=0.3):
    """A concertina: two reeds a hair apart."""
    harmonics = (0.5, 0.2, 0.25, 0.08, 0.1, 0.03, 0.04)
    return sum(_held(hertz(pitch) * detune, seconds, harmonics, 0.03, 0) for detune in (0.997, 1.003)) * 0.7


def strings(pitch, seconds=1.0):
    harmonics = [0.3 * n**-1.3 for n in range(1, 10)]
    return sum(_held(hertz(pitch) * detune, seconds, harmonics, 0.25, 0.004) for detune in (0.996, 1, 1.005))


def organ(pitch, seconds=1.0):
    return _held(pitch, seconds, (0.6, 0.4, 0.15, 0.2, 0, 0.06, 0, 0.05), 0.12, 0)


def brass(pitch, seconds=0.25):
    """A cornet, which is brightest when it is loudest."""
    breath = faded(np.ones_like(clock(seconds)), 0.04, 0.4 * seconds)
    return _held(pitch, seconds, [0.6 * (0.72 * breath) ** n / (n + 1) ** 0.4 for n in range(10)], 0.015, 0.006)


def play(instrument, score, step, legato=None):
    """Plays a line such as "C5 E5 . G5+C6:3", one item every `step` seconds.

    "." is a rest, "+" joins a chord and ":3" holds for three steps. A struck instrument rings for its
    natural time; give a blown or bowed one `legato`, the share of its steps that each note lasts.
    """
    notes, time = [], 0
    for item in score.split():
        chord, _, steps = item.partition(":")
        seconds = step * float(steps or 1)
        pitches = [] if chord == "." else chord.split("+")
        for pitch in pitches:
            note = instrument(pitch, seconds * legato) if legato else instrument(pitch)
            notes.append(at(time, note / len(pitches) ** 0.5))
        time += seconds
    return mix(*notes)


def pop(start, end, seconds=0.09):
    """A bubble: a sine that slides while it dies away."""
    return struck(tone(glide(seconds, start, end, end), (1, 0.1)))


def thud(pitch=110, seconds=0.2):
    frequency = hertz(pitch)
    return struck(tone(glide(seconds, 2 * frequency, frequency, 0.8 * frequency, 0.7 * frequency), (1, 0.3, 0.1)))


def puff(seconds, low, high):
    return struck(noise(seconds, low, high))


def whoosh(seconds, *pitches, peak=0.4):
    """Moving air: a narrow band of noise carried along a glide."""
    centre = glide(seconds, *pitches)
    return swelled(noise(seconds, 1, 0.3 * centre.mean()) * np.sin(phase(centre)), peak)


def whistle(seconds, *pitches):
    """A slide whistle."""
    return faded(tone(glide(seconds, *pitches), (1, 0.12, 0.04)), 0.2 * seconds, 0.4 * seconds)


def boing(start, end, seconds=0.45):
    return struck(tone(glide(seconds, start, end, end) * wobble(seconds, 19, 0.09), (1, 0.4, 0.15)), 0.006)


def snare(seconds=0.14):
    return 0.6 * mix(puff(seconds, 900, 5000), 0.7 * thud(190, 0.08))


def scattered(count, seconds, make):
    """`count` results of `make()`, thinning out and fading over `seconds`: debris, coins, sparks."""
    moments = np.linspace(0, 1, count) + chance.uniform(0, 0.6 / count, count)
    return mix(*(at(seconds * moment**1.4, make() * (1 - 0.7 * moment)) for moment in moments))


def sparkle(count=7, seconds=0.5):
    """Glitter on the pentatonic scale of C, which suits every jingle."""
    return 0.25 * scattered(count, seconds, lambda: chime(str(chance.choice(["G6", "A6", "C7", "D7", "E7"])), 0.35))


def coins(count=7, seconds=0.45):
    return 0.35 * scattered(count, seconds, lambda: china(chance.uniform(1900, 3100), 0.16))


def rustle(seconds, low=900, high=4500):
    """Paper, cloth or leaves."""
    crinkle = curve(seconds, *chance.uniform(0.1, 1, int(seconds * 45) + 2)) ** 2
    return swelled(noise(seconds, low, high) * crinkle, 0.3)
