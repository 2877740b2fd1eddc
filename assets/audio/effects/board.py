"""The board. These are heard most of all, so they are short, round and low enough to be pitched up."""

from sound.dsp import at, chance, mix, noise, room, struck
from sound.instruments import (
    boing, chime, china, marimba, play, pop, puff, scattered, sparkle, thud, whistle, whoosh, wood,
)


def swap(low, high):
    return mix(0.6 * whoosh(0.14, 2 * low, 2.5 * high), at(0.02, 0.5 * pop(low, high, 0.12)))


def match(score, glitter):
    bubbles = mix(pop(260, 520), at(0.04, 0.6 * pop(330, 660)))
    return room(mix(0.6 * bubbles, play(marimba, score, 0.045), at(0.1, glitter)), 0.5, 0.1)


def tile_fly(low, high):
    return mix(0.6 * whoosh(0.26, 700, 2000, peak=0.6), 0.35 * whistle(0.24, low, high))


def explosion(pitch, seconds, sparks):
    """More firework than bomb: a round thump, a puff of smoke and falling sparks."""
    return room(mix(
        thud(pitch, seconds), 0.7 * struck(noise(seconds, 90, 7 * pitch), 0.006), 0.3 * puff(0.16, 600, 2600),
        0.5 * pop(6 * pitch, 2 * pitch, 0.14),
        at(0.1, 0.14 * scattered(sparks, 0.4, lambda: wood(chance.uniform(1200, 2600), 0.04))),
    ), 0.7, 0.15)


RECIPES = {
    "Swap1": lambda: swap(330, 520),
    "Swap2": lambda: swap(370, 590),
    "SwapFailed": lambda: mix(0.5 * swap(330, 480), at(0.14, play(marimba, "E4 C4", 0.12))),
    "Match3": lambda: match("C4 G4 C5", 0.15 * chime("C5", 0.4)),
    "Match4": lambda: match("C4 G4 C5 E5", 0.35 * play(chime, "C5 G5", 0.06)),
    "Match5": lambda: match("C4 E4 G4 C5 E5 G5", 0.45 * play(chime, "C5 E5 G5 C6", 0.07)),
    "TileLand": lambda: mix(thud(190, 0.09), 0.35 * wood(520, 0.05)),
    "JellyRemoved": lambda: mix(
        boing(240, 430, 0.26), 0.2 * puff(0.1, 700, 2400), at(0.05, 0.6 * pop(500, 1100)), at(0.11, 0.4 * pop(700, 1400)),
    ),
    "GravityArrow": lambda: room(mix(
        0.7 * whoosh(0.5, 400, 1400, 600), 0.4 * whistle(0.45, "C5", "G4", "G5"), at(0.42, 0.7 * wood("C5")),
    )),
    "Countdown": lambda: mix(wood("C5", 0.12), 0.5 * marimba("C5", 0.25)),
    "BlockerLayerPorcelainRemoved": lambda: room(mix(
        china(1320), 0.3 * puff(0.06, 1200, 4500),
        at(0.03, 0.55 * scattered(7, 0.25, lambda: china(chance.uniform(1500, 3000), 0.14))),
    ), 0.4),
    "BlockerLayerRemoved": lambda: mix(
        thud(150, 0.16), 0.5 * puff(0.2, 300, 1800),
        at(0.03, 0.5 * scattered(7, 0.25, lambda: wood(chance.uniform(380, 900), 0.06))),
    ),
    "BombTap1": lambda: mix(boing("G3", "C4", 0.25), 0.5 * wood("C5")),
    "BombTap2": lambda: mix(boing("C4", "G4", 0.25), 0.5 * wood("G5"), 0.15 * puff(0.3, 2000, 5000)),
    "TileFly1": lambda: tile_fly("C5", "G5"),
    "TileFly2": lambda: tile_fly("D5", "A5"),
    "TileFly3": lambda: tile_fly("E5", "C6"),
    "ObjectiveGet": lambda: mix(chime("G5", 0.3), 0.4 * pop("G4", "G5", 0.06)),
    "Explosion1": lambda: explosion(98, 0.5, 6),
    "Explosion2": lambda: explosion(110, 0.42, 9),
    "Explosion3": lambda: explosion(87, 0.6, 5),
    "Explosion4": lambda: explosion(124, 0.4, 11),
    "Explosion5": lambda: mix(explosion(104, 0.5, 4), at(0.12, 0.4 * sparkle(4, 0.3))),
}
