"""Signals and what can be done to them.

A signal is a numpy array of samples at RATE: one row for mono, two for stereo. Times are seconds,
frequencies hertz and levels decibels. Filters work on the whole spectrum at once, so they treat a
signal as a loop: filter first and shape with an envelope afterwards.
"""

import re
import zlib

import numpy as np

RATE = 32000

# The one source of chance. It is seeded with the sound's name, so every build sounds the same.
chance = np.random.RandomState()


def seed(name):
    chance.seed(zlib.crc32(name.encode()))


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def hertz(pitch):
    """The frequency of a note such as "C4", "F#5" or "Bb3". A number stands for itself."""
    if not isinstance(pitch, str):
        return pitch
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch)
    if not match:
        raise ValueError(f"{pitch!r} is not a note")
    letter, accidental, octave = match.groups()
    semitone = "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental]
    return 440 * 2 ** ((semitone - 9) / 12 + int(octave) - 4)


def curve(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(np.linspace(0, 1, samples(seconds)), np.linspace(0, 1, len(values)), values)


def glide(seconds, *pitches):
    """A frequency that slides through evenly spaced pitches."""
    return np.exp(curve(seconds, *(np.log(hertz(pitch)) for pitch in pitches)))


def wobble(seconds, rate, depth):
    """A factor that swings round 1, for vibrato and tremolo."""
    return 1 + depth * np.sin(2 * np.pi * rate * clock(seconds))


def phase(frequency):
    return 2 * np.pi * np.cumsum(frequency) / RATE


def tone(frequency, harmonics=(1,)):
    """An oscillator that follows a frequency signal. A harmonic's weight may be a signal too."""
    angle = phase(frequency)
    audible = harmonics[: int(0.45 * RATE / frequency.max())]
    return sum(weight * np.sin(number * angle) for number, weight in enumerate(audible, 1))


def _filtered(signal, response):
    length = signal.shape[-1]
    frequencies = np.maximum(np.fft.rfftfreq(length, 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(signal) * response(frequencies), length)


def band(signal, low, high):
    """Keeps what lies between two frequencies, falling by 12 dB an octave outside them."""
    return _filtered(signal, lambda f: ((1 + (low / f) ** 4) * (1 + (f / high) ** 4)) ** -0.5)


def noise(seconds, low, high):
    """A band of noise, about as strong as a full sine."""
    signal = band(chance.standard_normal(samples(seconds)), low, high)
    return 0.5 * signal / signal.std()


def faded(signal, attack, release):
    """Rounds off the start and the end."""
    shaped = signal.copy()
    for seconds, view in ((attack, shaped), (release, shaped[..., ::-1])):
        count = min(samples(seconds), signal.shape[-1])
        view[..., :count] *= np.sin(np.linspace(0, np.pi / 2, count)) ** 2
    return shaped


def struck(signal, attack=0.003):
    """Lets a signal die away over its length, as something hit or plucked does."""
    return faded(signal * np.exp(-np.linspace(0, 6, len(signal))), attack, 0.01)


def swelled(signal, peak=0.5):
    """Lets a signal rise until the given fraction of its length, and fall from there."""
    seconds = len(signal) / RATE
    return faded(signal, seconds * peak, seconds * (1 - peak))


def at(seconds, signal):
    """Starts a mono signal later."""
    return np.concatenate([np.zeros(samples(seconds)), signal])


def mix(*signals):
    """Adds mono signals of any lengths."""
    total = np.zeros(max(len(signal) for signal in signals))
    for signal in signals:
        total[: len(signal)] += signal
    return total


def faster(signal, factor):
    """Plays a mono signal faster and higher."""
    return np.interp(np.arange(0, len(signal) - 1, factor), np.arange(len(signal)), signal)


def looped(signal, length):
    """Makes a loop of `length` samples: what rings on past the end is heard over the start."""
    loop = np.zeros(signal.shape[:-1] + (length,))
    for start in range(0, signal.shape[-1], length):
        lap = signal[..., start : start + length]
        loop[..., : lap.shape[-1]] += lap
    return loop


def echoes(loop, seconds):
    """The reverberation alone of a looping mono signal, in a room that rings for `seconds`."""
    response = at(0.012, struck(noise(seconds, 200, 4000), attack=0.01))
    response /= np.sqrt(np.sum(response**2))
    return np.fft.irfft(np.fft.rfft(loop) * np.fft.rfft(response, len(loop)), len(loop))


def room(signal, seconds=0.6, wet=0.12):
    """Puts a mono signal that is played once into a room."""
    length = 1 << (len(signal) + samples(seconds + 0.02)).bit_length()
    padded = np.pad(signal, (0, length - len(signal)))
    return trimmed(padded + wet * echoes(padded, seconds))


def trimmed(signal):
    """Drops a tail that is too quiet to hear."""
    envelope = np.abs(np.atleast_2d(signal)).max(axis=0)
    last = np.flatnonzero(envelope > envelope.max() * gain(-54))[-1]
    return faded(signal[..., : last + 1], 0, 0.015)


def loudness(signal, window=None):
    """Perceived loudness, close to LUFS: of the whole signal, or of its loudest `window` seconds.

    A mono signal counts twice, since it comes out of both speakers.
    """
    channels = np.atleast_2d(signal)
    length = channels.shape[1]
    padded = np.pad(channels, ((0, 0), (0, (1 << length.bit_length()) - length)))
    weighted = _filtered(
        padded, lambda f: np.sqrt((1 + 2.5 * (f / 1650) ** 4) / (1 + (f / 1650) ** 4)) / (1 + (38 / f) ** 2)
    )
    energy = np.cumsum(2 * np.mean(weighted[:, :length] ** 2, axis=0))
    count = samples(window) if window else length
    loudest = (energy[count:] - energy[:-count]).max() if count < length else energy[-1]
    return 10 * np.log10(loudest / count + 1e-12) - 0.7
