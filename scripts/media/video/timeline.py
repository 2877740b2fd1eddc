"""How each property of a rig changes over time."""

import math
from collections import defaultdict

# From wherever the property is to the target, where it stays.
EASES = {
    "linear": lambda t: t,
    "smooth": lambda t: t * t * (3 - 2 * t),
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t) ** 2,
    "back": lambda t: 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2,
    "spring": lambda t: 1 - (1 - t) ** 3 * math.cos(4.5 * math.pi * t),
}

# Added on top of the eased value for a while, a given number of times; they leave nothing behind.
ACCENTS = {
    "wave": lambda t, times: math.sin(2 * math.pi * times * t) * min(1, 6 * t, 6 * (1 - t)),
    "pulse": lambda t, times: math.sin(math.pi * times * t) ** 2,
    "hop": lambda t, times: abs(math.sin(math.pi * times * t)),
}

FOLLOW_LAG_SECONDS = 0.08


class Timeline:
    """The moves of one clip. Each property's moves and switches must be added in order of time."""

    def __init__(self, rest):
        self._rest = rest
        self._moves = defaultdict(list)
        self._accents = defaultdict(list)
        self._glimpses = defaultdict(list)
        self._leaders = defaultdict(list)

    def move(self, key, start, seconds, ease, target):
        """Eases a number to `target`. A choice, or anything given no time, switches at once."""
        seconds = 0 if isinstance(target, str) else seconds
        self._moves[key].append((start, seconds, EASES[ease], self._eased(key, start), target))

    def accent(self, key, start, seconds, shape, times, amount):
        self._accents[key].append((start, seconds, ACCENTS[shape], times, amount))

    def glimpse(self, key, start, seconds, value):
        """Shows a value for a moment, then goes back to what was there: a blink."""
        self._glimpses[key].append((start, seconds, value))

    def follow(self, key, leader, amount):
        """Makes a loose part trail behind the movement of another."""
        self._leaders[key].append((leader, amount))

    def pose(self, time):
        pose = {key: self._value(key, time) for key in self._rest}
        for key, leaders in self._leaders.items():
            for leader, amount in leaders:
                pose[key] += amount * (self._value(leader, time - FOLLOW_LAG_SECONDS) - self._value(leader, time))
        return pose

    def _eased(self, key, time):
        for start, seconds, ease, origin, target in reversed(self._moves.get(key, ())):
            if time >= start + seconds:
                return target
            if time >= start:
                return origin + (target - origin) * ease((time - start) / seconds)
        return self._rest[key]

    def _value(self, key, time):
        for start, seconds, value in self._glimpses.get(key, ()):
            if start <= time < start + seconds:
                return value
        value = self._eased(key, time)
        for start, seconds, shape, times, amount in self._accents.get(key, ()):
            if start <= time < start + seconds:
                value += amount * shape((time - start) / seconds, times)
        return value
