"""Performs ABC tunes: abc2midi arranges them, and FluidSynth plays the result."""

import re
import tempfile
from fractions import Fraction
from pathlib import Path

import numpy as np

from tools import MediaError, run
from .dsp import RATE, looped, samples

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
SYNTH_SETTINGS = {
    "synth.reverb.room-size": 0.55, "synth.reverb.damp": 0.4, "synth.reverb.width": 0.9,
    "synth.reverb.level": 0.6, "synth.chorus.active": 0,
}


def _field(text, pattern, path):
    match = re.search(pattern, text, re.MULTILINE)
    if not match:
        raise MediaError(f"{path}: a tune needs a metre and a tempo, such as M:4/4 and Q:1/4=96")
    return match.groups()


def _seconds(path, midi):
    """The length of the tune in whole bars, without the ringing of its last notes."""
    text = path.read_text()
    (bar,) = map(Fraction, _field(text, r"^M:\s*(\d+/\d+)", path))
    beat, beats_a_minute = map(Fraction, _field(text, r"^Q:\s*(\d+/\d+)=(\d+)", path))
    header, *notes = run("midi2abc", "-f", midi, "-midigram").decode().splitlines()
    ticks_a_bar = 4 * bar * int(header.split()[-1])
    last_start = max(int(note.split()[0]) for note in notes if len(note.split()) == 6)
    return float((last_start // ticks_a_bar + 1) * bar / beat * 60 / beats_a_minute)


def perform(path, loop):
    """The tune as a stereo signal. A loop must start a note in its last bar, and keep one tempo."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "tune.mid"), Path(folder, "tune.raw")
        # abc2midi carries on past a bar of the wrong length, which would put the voices out of step.
        complaints = re.findall(r"^(?:Error|Warning).*", run("abc2midi", path, "-o", midi).decode(), re.MULTILINE)
        if complaints:
            raise MediaError("\n".join(f"{path}: {complaint}" for complaint in complaints))
        settings = [word for name, value in SYNTH_SETTINGS.items() for word in ("-o", f"{name}={value}")]
        run("fluidsynth", "-niq", "-r", RATE, "-T", "raw", "-O", "float", *settings, "-F", raw, SOUND_FONT, midi)
        signal = np.fromfile(raw, np.float32).reshape(-1, 2).T.astype(float)
        return looped(signal, samples(_seconds(path, midi))) if loop else signal
