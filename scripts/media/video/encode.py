"""Draws the frames of a clip, mixes its sound, and has ffmpeg make a VP9 video of them."""

import math
import tempfile
from pathlib import Path
from xml.sax.saxutils import escape

import numpy as np

from sound import dsp, library
from tools import ffmpeg

# The game seeks by decoding on from the key frame before, so they must be frequent.
KEY_FRAME_SECONDS = 0.5

# Opus starts this much before zero, and would push the pictures off their times to make room.
OPUS_LEAD_IN_SECONDS = 0.007


def frame_count(clip):
    return math.ceil(round(clip.seconds * clip.fps, 6))


def _chapter_frames(clip):
    """The frame that is on screen as each chapter starts."""
    return [math.floor(round(time * clip.fps, 6)) for time in clip.chapters]


def _soundtrack(clip, sounds):
    length = dsp.samples(frame_count(clip) / clip.fps)
    cues = (dsp.at(cue.time, cue.volume * sounds.render(cue.sound, library.EFFECT)) for cue in clip.cues)
    track = dsp.faded(dsp.mix(np.zeros(length), *cues)[:length], 0, 0.1)
    return track / max(1, np.abs(track).max() / library.PEAK)


def _font_settings(folder, font):
    """An environment in which lettering finds the game's font and no other."""
    settings = folder / "fonts.conf"
    settings.write_text(
        f"<fontconfig><dir>{escape(str(font.parent))}</dir><cachedir>{escape(str(folder))}</cachedir></fontconfig>")
    return {"FONTCONFIG_FILE": str(settings)}


def write(clip, sounds, font, path):
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        for frame in range(frame_count(clip)):
            picture = clip.rig.draw(clip.timeline.pose(frame / clip.fps), clip.width, clip.height)
            (folder / f"{frame}.svg").write_text(picture)
        inputs = ["-framerate", clip.fps, "-i", folder / "%d.svg"]
        if clip.cues:
            library.write(_soundtrack(clip, sounds), folder / "sound.wav")
            inputs += ["-itsoffset", OPUS_LEAD_IN_SECONDS, "-i", folder / "sound.wav"]
            inputs += ["-c:a", "libopus", "-ar", 48000, "-b:a", "64k"]
        # ffmpeg hands on the SVG library's premultiplied pixels as if they were straight.
        pixels = "format=yuv420p" if clip.opaque else "format=gbrap,unpremultiply=inplace=1,format=yuva420p"
        key_frames = "+".join(f"eq(n,{frame})" for frame in [0, *_chapter_frames(clip)])
        ffmpeg(*inputs, "-vf", pixels, "-c:v", "libvpx-vp9", "-crf", 26, "-b:v", 0, "-deadline", "realtime",
               "-cpu-used", 6, "-threads", 2, "-auto-alt-ref", 0, "-lag-in-frames", 0,
               "-g", int(KEY_FRAME_SECONDS * clip.fps), "-force_key_frames", f"expr:{key_frames}", "-bitexact", path,
               environment=_font_settings(folder, font))
