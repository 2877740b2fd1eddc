"""Renders the game's sounds, music and clips from their text sources. assets/README.md describes those."""

import argparse
import fnmatch
import functools
import os
import sys
import time
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from cache import Cache, fingerprint
from sound import library
from tools import MediaError
from video import encode
from video.script import Clip

SCRIPTS = Path(__file__).resolve().parent
ASSETS = SCRIPTS.parent.parent / "assets"
FONT = ASSETS / "fonts" / "Nunito-ExtraBold.ttf"


@dataclass(frozen=True)
class Job:
    """One file to render: everything that decides its content, and the function that writes it."""

    settings: str
    sources: list
    render: Callable


def sound_job(sounds, name, kind):
    sources = [sounds.source(name).path, *SCRIPTS.glob("sound/*.py")]
    return Job(repr(kind), sources, lambda path: library.write(sounds.render(name, kind), path))


def clip_job(sounds, clip):
    sources = [*clip.files, FONT, *SCRIPTS.glob("video/*.py")]
    if clip.cues:
        sources += [*{sounds.source(cue.sound).path for cue in clip.cues}, *SCRIPTS.glob("sound/*.py")]
    return Job("", sources, lambda path: encode.write(clip, sounds, FONT, path))


def clips():
    """Every clip by its resource path."""
    return {f"video/{clip.file_name}": clip for clip in map(Clip, sorted(ASSETS.glob("video/*.clip")))}


@functools.cache
def jobs():
    """Every job by its resource path, the slowest sorts first so that the cores finish together."""
    sounds = library.Library(ASSETS / "audio")
    found = {resource: clip_job(sounds, clip) for resource, clip in clips().items()}
    catalogue = library.read_catalogue(ASSETS / "audio")
    for resource in sorted(catalogue, key=lambda resource: resource.endswith(".wav")):
        found[resource] = sound_job(sounds, Path(resource).stem, catalogue[resource])
    return found


def deliver(cache, output, resource):
    job = jobs()[resource]
    return cache.fetch(fingerprint(resource + job.settings, job.sources), output / resource, job.render)


def remove_leftovers(output):
    """Removes files whose source has gone, or the game would find here what a new build lacks."""
    for path in [*output.glob("audio/*"), *output.glob("video/*")]:
        if path.relative_to(output).as_posix() not in jobs():
            path.unlink()


def write_stamp(stamp):
    """Marks the render as done, beside a list of what it read, from which the build knows when to repeat it."""
    sources = sorted({str(path).replace(" ", "\\ ") for job in jobs().values() for path in job.sources})
    target = str(stamp).replace(" ", "\\ ")
    stamp.with_suffix(".d").write_text(f"{target}: {' '.join(sources)}\n")
    stamp.touch()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the folder that receives audio/ and video/")
    parser.add_argument("--only", default="*", metavar="PATTERN", help="render only these, such as 'audio/Match*'")
    parser.add_argument("--stamp", type=Path, help="for the build: a file to touch, with a depfile beside it")
    parser.add_argument(
        "--cache", type=Path, help="keep finished files here to reuse (default: media-cache beside the output)"
    )
    arguments = parser.parse_args()

    started = time.monotonic()
    cache = Cache(arguments.cache or arguments.output.parent / "media-cache")
    wanted = fnmatch.filter(jobs(), arguments.only)
    with ProcessPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        rendered = sum(pool.map(functools.partial(deliver, cache, arguments.output), wanted))
    remove_leftovers(arguments.output)
    cache.prune()
    if arguments.stamp:
        write_stamp(arguments.stamp)
    print(f"Media: {rendered} rendered, {len(wanted) - rendered} from the cache, {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    try:
        main()
    except MediaError as error:
        sys.exit(f"error: {error}")
