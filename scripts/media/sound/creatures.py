"""The animals and vehicles of the city, shared by effects and ambiences."""

import numpy as np

from .dsp import at, chance, faded, glide, mix, noise, struck, swelled, tone, wobble
from .instruments import china, puff, whistle, wood
from .voices import syllable


def _repeated(count, gap, make):
    return mix(*(at(index * gap * chance.uniform(0.97, 1.03), make(index)) for index in range(count)))


def songbird():
    """A few fluting notes and a trill; no two calls are alike."""
    pitch = chance.uniform(2100, 3200)
    notes = _repeated(chance.randint(2, 5), 0.17, lambda _: whistle(0.12, *(pitch * chance.uniform(0.8, 1.25, 3))))
    trill = _repeated(chance.randint(3, 8), 0.06, lambda _: whistle(0.045, pitch * 1.35, pitch))
    return np.concatenate([notes, at(0.06, 0.5 * trill)])


def sparrow():
    pitch = chance.uniform(3000, 3900)
    return _repeated(chance.randint(1, 4), 0.21, lambda _: whistle(0.07, 0.8 * pitch, pitch, 0.75 * pitch))


def gull():
    pitch = chance.uniform(950, 1200)

    def cry(index):
        slide = glide(0.3, 0.8 * pitch, 1.25 * pitch, 1.1 * pitch, pitch, 0.8 * pitch) * 0.97**index
        return swelled(tone(slide, (0.6, 1, 0.4, 0.15)), 0.2) * 0.8**index

    return _repeated(chance.randint(2, 5), 0.36, cry)


def pigeon():
    pitch = chance.uniform(340, 420)
    purr = tone(glide(0.5, pitch, 1.25 * pitch, 1.15 * pitch, 0.9 * pitch), (1, 0.15)) * wobble(0.5, 24, 0.5)
    return mix(whistle(0.16, pitch, 1.1 * pitch), at(0.2, swelled(purr, 0.3)))


def raven():
    pitch = chance.uniform(290, 340)
    caw = syllable("aao", (pitch, 1.1 * pitch, 0.8 * pitch), 0.24, 0.6) * wobble(0.24, 68, 0.7)
    return _repeated(2, 0.32, lambda index: caw * 0.8**index)


def duck():
    quack = syllable("wea", (300, 330, 240), 0.14, 1) * wobble(0.14, 85, 0.6)
    return _repeated(chance.randint(2, 5), 0.2, lambda index: quack * 0.75**index)


def cricket():
    return _repeated(4, 0.42, lambda _: _repeated(3, 0.04, lambda _: whistle(0.03, 3900, 3800)))


def bark(pitch=520):
    return mix(syllable("wau", (0.8 * pitch, 1.2 * pitch, 0.6 * pitch), 0.13, 0.5), 0.2 * puff(0.1, 600, 2200))


def wings(beats=7):
    return _repeated(beats, 0.095, lambda index: swelled(noise(0.08, 250, 1500), 0.3) * 0.85**index)


def hooves():
    """A horse that walks by."""
    return swelled(_repeated(20, 0.27, lambda index: wood((620, 470, 580, 440)[index % 4])))


def footsteps():
    pitch = chance.uniform(230, 340)
    step = mix(wood(pitch, 0.07), 0.3 * puff(0.06, 500, 2000))
    return swelled(_repeated(9, chance.uniform(0.48, 0.58), lambda index: step * (1 - 0.25 * (index % 2))))


def bicycle_bell():
    ring = _repeated(4, 0.04, lambda _: china(2350, 0.6))
    return 0.4 * mix(ring, at(0.3, ring))


def horn(pitches, seconds):
    """A motor or boat horn, sounding all its pitches together."""
    blasts = (tone(glide(seconds, pitch, pitch), (0.6, 0.5, 0.3, 0.15, 0.08, 0.04)) for pitch in pitches)
    return faded(sum(blasts) / len(pitches), 0.12 * seconds, 0.3 * seconds)


def engine(seconds, *pitches):
    """A friendly motor whose pitch and chugging follow its speed."""
    speed = glide(seconds, *pitches)
    return swelled(tone(speed, (0.6, 0.6, 0.4, 0.3, 0.15, 0.1)) * (0.6 + 0.4 * tone(speed / 5)), 0.35)


def creak():
    """A rope or a plank under strain."""
    rate = chance.uniform(22, 34)
    grain = struck(tone(glide(0.02, 520, 480), (1, 0.5, 0.3)))
    return swelled(mix(*(at(index**0.9 / rate, grain) for index in range(22))))
