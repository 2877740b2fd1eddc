"""Finds the source of each sound, and brings every sound to the standard loudness of its kind."""

import json
import runpy
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Optional

import numpy as np

from tools import MediaError, ffmpeg
from . import dsp, tunes

PEAK = dsp.gain(-2)


@dataclass(frozen=True)
class Kind:
    """How a sort of sound is finished: its loudness is that of its loudest `window`, or of the whole."""

    stereo: bool
    loops: bool
    loudness: float
    window: Optional[float] = None


EFFECT = Kind(stereo=False, loops=False, loudness=-11, window=0.2)
LOOPING_EFFECT = Kind(stereo=False, loops=True, loudness=-11, window=0.2)
MUSIC = Kind(stereo=True, loops=True, loudness=-17)
AMBIENCE = Kind(stereo=True, loops=True, loudness=-22, window=3)


@dataclass(frozen=True)
class Source:
    """An ABC file, or one recipe of a recipe file."""

    path: Path
    recipe: Optional[Callable] = None


def read_catalogue(audio_folder):
    """The kind of every file that the game's banks name, by resource path."""
    kinds = {}
    for bank in json.loads((audio_folder / "catalogue.json").read_text())["banks"]:
        for entry in bank["entries"]:
            effect = LOOPING_EFFECT if entry.get("audioType") == "Looping" else EFFECT
            kinds[entry["clip"]] = {"audio": effect, "music": MUSIC, "ambience": AMBIENCE}[bank["list"]]
    return kinds


class Library:
    """All the sounds that have a source: the tunes by file name, and the `RECIPES` of each recipe file."""

    def __init__(self, audio_folder):
        found = [(path.stem, Source(path)) for path in sorted(audio_folder.rglob("*.abc"))]
        for path in sorted(audio_folder.rglob("*.py")):
            found += [(name, Source(path, recipe)) for name, recipe in runpy.run_path(path)["RECIPES"].items()]
        self._sources = {}
        for name, source in found:
            if self._sources.setdefault(name, source) is not source:
                raise MediaError(f"{source.path}: {name} is also in {self._sources[name].path}")

    def source(self, name):
        if name not in self._sources:
            raise MediaError(f"the sound {name} has neither a recipe nor a tune")
        return self._sources[name]

    def render(self, name, kind):
        source = self.source(name)
        dsp.seed(name)
        signal = source.recipe() if source.recipe else tunes.perform(source.path, kind.loops)
        if not kind.stereo:
            signal = np.atleast_2d(signal).mean(axis=0)
        if not kind.loops:
            signal = dsp.faded(dsp.trimmed(signal), 0.002, 0)
        wanted = dsp.gain(kind.loudness - dsp.loudness(signal, kind.window))
        # A sound too spiky for its loudness stays quieter: nothing is ever clipped or squashed.
        return signal * min(wanted, PEAK / np.abs(signal).max())


def write(signal, path):
    """Writes a WAV or an Ogg Vorbis file, as the path's suffix says."""
    channels = np.atleast_2d(signal)
    codec = {".wav": ("-c:a", "pcm_s16le"), ".ogg": ("-c:a", "libvorbis", "-q:a", 4)}[path.suffix]
    ffmpeg("-f", "f32le", "-ar", dsp.RATE, "-ac", len(channels), "-i", "-", *codec, "-bitexact", path,
           stdin=channels.T.astype("<f4").tobytes())
