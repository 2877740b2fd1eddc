"""Reads a .clip file: the settings of a video and the keyframes of its rig. See assets/README.md."""

import fnmatch
from contextlib import contextmanager
from dataclasses import dataclass

from tools import MediaError
from .rig import Rig
from .timeline import ACCENTS, Timeline


@dataclass(frozen=True)
class Line:
    place: str
    words: list


@dataclass(frozen=True)
class Cue:
    time: float
    sound: str
    volume: float


@contextmanager
def _blaming(line):
    try:
        yield
    except (ValueError, KeyError, IndexError, OSError, RecursionError) as error:
        raise MediaError(f"{line.place}: cannot use '{' '.join(line.words)}': {error}") from None


class Clip:
    """Everything that one .clip file says."""

    def __init__(self, path):
        self.path = path
        self.files = []
        self.chapters = []
        self.cues = []
        self._settings = {"file": [path.stem + ".webm"], "fps": ["30"]}
        self._acts = {"": []}
        self._follows = []
        self._read(path)

        with _blaming(Line(str(path), ["rig, size, length and fps"])):
            self.rig = Rig((path.parent / self._settings["rig"][0]).resolve())
            self.width, self.height = map(int, self._settings["size"])
            self.seconds = float(self._settings["length"][0])
            self.fps = int(self._settings["fps"][0])
        self.file_name = self._settings["file"][0]
        self.opaque = "opaque" in self._settings
        self.files += self.rig.files

        self.timeline = Timeline(self.rig.rest)
        for line in self._follows:
            with _blaming(line):
                _, follower, leader, amount = line.words
                for key in self._keys(follower):
                    self.timeline.follow(key, self._keys(leader)[0], float(amount))
        for time, line in sorted(self._unfold("", 0), key=lambda timed: timed[0]):
            with _blaming(line):
                self._perform(time, *line.words[1:])

    def _read(self, path):
        self.files.append(path)
        act = ""
        for number, text in enumerate(path.read_text().splitlines(), 1):
            line = Line(f"{path}:{number}", text.partition("#")[0].split())
            if not line.words:
                continue
            first, *rest = line.words
            with _blaming(line):
                if first[0].isdigit():
                    self._acts[act if text[0] == " " else ""].append(line)
                elif first == "act":
                    (act,) = rest
                    self._acts[act] = []
                elif first == "use":
                    self._read(path.parent / rest[0])
                elif first == "follow":
                    self._follows.append(line)
                elif first in ("rig", "size", "length", "fps", "file", "opaque"):
                    self._settings[first] = rest
                else:
                    raise ValueError("no such setting")

    def _unfold(self, act, start):
        """The lines of an act, and of the acts that it does, each with its time in the clip."""
        timed = []
        for line in self._acts[act]:
            with _blaming(line):
                time = start + float(line.words[0])
                if line.words[1] == "chapter":
                    self.chapters.append(time)
                is_act = line.words[1] in ("do", "chapter")
                timed += self._unfold(line.words[2], time) if is_act else [(time, line)]
        return timed

    def _perform(self, time, *words):
        if words[0] == "sound":
            self.cues.append(Cue(time, words[1], float(words[2])))
            return
        seconds, manner, *changes = words if words[0][0].isdigit() else ("0", "linear", *words)
        manner, _, times = manner.partition(":")
        for key, value in self._targets(changes):
            if manner in ACCENTS:
                self.timeline.accent(key, time, float(seconds), manner, float(times or 1), float(value))
            elif manner == "glimpse":
                self.timeline.glimpse(key, time, float(seconds), value)
            else:
                self.timeline.move(key, time, float(seconds), manner, value)

    def _targets(self, changes):
        for change in changes:
            pattern, text = change.split("=")
            for key in self._keys(pattern):
                if text == "rest":
                    yield key, self.rig.rest[key]
                elif key not in self.rig.choices:
                    yield key, float(text)
                elif text in self.rig.choices[key]:
                    yield key, text
                else:
                    raise ValueError(f"{key} is one of {', '.join(self.rig.choices[key])}")

    def _keys(self, pattern):
        keys = fnmatch.filter(self.rig.rest, pattern)
        if not keys:
            raise ValueError(f"the rig has no {pattern}")
        return keys
