"""Wordless speech. The characters say everything with its tune, its rhythm and its vowels."""

import numpy as np

from .dsp import at, chance, curve, faded, glide, hertz, mix, tone, wobble

# The two lowest resonances of the mouth. "m" is a closed mouth and "w" one about to open.
FORMANTS = {
    "a": (820, 1250), "e": (560, 1850), "i": (330, 2300), "o": (500, 880), "u": (340, 760),
    "m": (250, 420), "w": (300, 620),
}


def syllable(vowels, pitches, seconds, brassiness):
    """One syllable that slides through `vowels` and `pitches`. Brassiness 0 is a throat, 1 a trumpet."""
    scoop = 1 - 0.07 * np.exp(-curve(seconds, 0, seconds) / 0.025)
    vibrato = wobble(seconds, 6.5, curve(seconds, 0, 0.3, 1) * min(0.035 * seconds, 0.022))
    frequency = glide(seconds, *pitches) * scoop * vibrato
    first, second = (curve(seconds, *(FORMANTS[vowel][n] for vowel in vowels)) for n in (0, 1))
    openness = np.clip(second / 1100, 0, 1) ** 2

    def weight(number):
        partial = number * frequency
        mouth = 1 / (1 + ((partial - first) / 190) ** 2) + 0.7 / (1 + ((partial - second) / 260) ** 2)
        horn = brassiness * openness * 0.5 / (1 + (partial / 2100) ** 4)
        return (mouth + horn) / number**0.7

    sound = tone(frequency, [weight(number) for number in range(1, int(4800 / frequency.mean()) + 1)])
    return faded(0.4 * sound / sound.std(), min(0.022, 0.3 * seconds), 0.35 * seconds)


def speak(line, brassiness):
    """Says a line such as "o:G4:.2 .1 wa:C5>E5:.4": syllables as vowels:pitches:seconds, and pauses."""
    said, time = [], 0
    for item in line.split():
        *sound, seconds = item.split(":")
        if sound:
            vowels, pitches = sound
            said.append(at(time, syllable(vowels, pitches.split(">"), float(seconds), brassiness)))
        time += float(seconds)
    return mix(*said)


def trumpet(line):
    """Mr Tumbo, who talks through his trunk."""
    return speak(line, brassiness=1)


def babble(scale, count, pace, brassiness):
    """A made-up sentence of `count` syllables that wanders over `scale` and comes to rest."""
    pitches = [hertz(note) for note in scale.split()]
    said, time, degree = [], 0, len(pitches) // 2
    for remaining in reversed(range(count)):
        degree = int(np.clip(degree + chance.choice([-2, -1, 1, 1, 2]), 0, len(pitches) - 1))
        seconds = pace * (chance.choice([0.75, 0.75, 1, 1.5]) if remaining else 2)
        bend = chance.uniform(0.96, 1.05) if remaining else 0.84
        vowels = chance.choice(["ma", "wo", "o", "mum", "we", "am", "u", "wa"])
        sound = syllable(vowels, (pitches[degree], pitches[degree] * bend), seconds, brassiness)
        said.append(at(time, sound * chance.uniform(0.7, 1)))
        time += seconds
    return mix(*said)
