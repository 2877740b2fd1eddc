"""Measures the rendered media for the faults that an ear or an eye would catch."""

import argparse
import json
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np

from render import ASSETS, clips
from sound import dsp, library
from tools import MediaError, ffmpeg, run

SHORTEST_TUNE_SECONDS = 45
# Vorbis encodes the two ends of a loop apart, so they never meet exactly.
CODEC_ERROR = 0.015
# A click of a few milliseconds meets the peak limit long before it reaches the standard loudness.
QUIETEST_DECIBELS = {library.EFFECT: 10, library.LOOPING_EFFECT: 3, library.MUSIC: 3, library.AMBIENCE: 4}


def decoded(path, channels):
    raw = ffmpeg("-i", path, "-f", "f32le", "-ar", dsp.RATE, "-ac", channels, "-")
    return np.frombuffer(raw, "<f4").reshape(-1, channels).T


def clicks_at_seam(signal):
    """Whether the waveform bends far more sharply where the loop closes than it does around there."""
    # Narrow, or the attack of a tune's first beat would hide any step.
    near = dsp.samples(0.001)
    bends = np.abs(np.diff(np.hstack([signal[:, -near:], signal[:, :near]]), 2)).max(axis=0)
    seam = [near - 2, near - 1]
    return bends[seam].max() > max(2 * np.delete(bends, seam).max(), CODEC_ERROR)


def sound_faults(path, kind):
    signal = decoded(path, 2 if kind.stereo else 1)
    seconds = signal.shape[1] / dsp.RATE
    level = dsp.loudness(signal, kind.window)
    if np.abs(signal).max() > dsp.gain(-0.5):
        yield "clips"
    if not -QUIETEST_DECIBELS[kind] < level - kind.loudness < 1:
        yield f"has a loudness of {level:.1f}, not {kind.loudness}"
    if kind.loops and clicks_at_seam(signal):
        yield "clicks where it loops"
    if not kind.loops and np.abs(signal[:, [0, -1]]).max() > 0.005:
        yield "starts or ends with a click"
    if kind == library.MUSIC:
        if seconds < SHORTEST_TUNE_SECONDS:
            yield f"repeats after only {seconds:.0f} s"
        if dsp.loudness(signal[:, -dsp.samples(1) :]) < level - 20:
            yield "falls silent before it loops"


def clip_faults(path, clip):
    listing = run("ffprobe", "-v", "error", "-select_streams", "v", "-show_packets", "-of", "json", path)
    frames = json.loads(listing)["packets"]
    key_times = [float(frame["pts_time"]) for frame in frames if frame["flags"].startswith("K")]
    if not 0 <= len(frames) - clip.seconds * clip.fps + 1e-6 < 1:
        yield f"has {len(frames)} frames for {clip.seconds} s"
    for start in clip.chapters:
        if not any(0 <= start - time < 1 / clip.fps for time in key_times):
            yield f"has no key frame for the chapter at {start} s"
    # Only this decoder reads the transparency.
    alpha = ffmpeg("-c:v", "libvpx-vp9", "-i", path, "-frames:v", 1, "-f", "rawvideo", "-pix_fmt", "rgba", "-")[3::4]
    if (alpha[0] > 250) != clip.opaque or max(alpha) < 250:
        yield "has the wrong transparency"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the folder that render.py filled")
    output = parser.parse_args().output

    checks = {name: sound_faults(output / name, kind) for name, kind in library.read_catalogue(ASSETS / "audio").items()}
    checks |= {name: clip_faults(output / name, clip) for name, clip in clips().items()}
    with ThreadPoolExecutor(4) as pool:
        faults = [f"{name} {fault}" for name, found in zip(checks, pool.map(list, checks.values())) for fault in found]
    print("\n".join([*faults, f"{len(checks)} files measured, {len(faults)} faults"]))
    return 1 if faults else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except MediaError as error:
        sys.exit(f"error: {error}")
