"""The end of a level, and the wheel of fortune."""

from sound.dsp import at, mix, room
from sound.instruments import (
    boing, brass, chime, coins, flute, harp, lute, marimba, play, pop, reed, sparkle, thud, whistle, whoosh, wood,
)


def star(chord, sparks):
    return room(mix(
        0.6 * thud("C3", 0.18), 0.3 * whoosh(0.2, 900, 2600, peak=0.2), play(chime, chord, 0.03),
        at(0.1, sparkle(sparks, 0.09 * sparks)),
    ), 1.0, 0.2)


def prize(instrument, score, step, legato=None):
    """A little tune that ends in a shower of glitter."""
    end = step * (len(score.split()) - 1)
    return room(mix(
        play(instrument, score, step, legato), at(end, 0.5 * play(harp, "C3 G3 E4", 0.03)), at(end, sparkle(8, 0.6)),
    ), 1.0, 0.2)


RECIPES = {
    "Star1": lambda: star("C5 G5 C6", 2),
    "Star2": lambda: star("E5 C6 E6", 4),
    "Star3": lambda: star("G5 C6 E6 G6", 9),
    "ScoreCounting": lambda: mix(marimba("C5", 0.14), 0.3 * chime("C6", 0.12)),
    "VoucherPoints": lambda: room(mix(coins(10, 0.6), 0.7 * play(marimba, "C5 D5 E5 G5 A5 C6", 0.07))),

    "Tick": lambda: mix(wood(1050, 0.07), 0.5 * wood(430, 0.09)),
    "BuyWithDiamond": lambda: room(mix(play(chime, "G6 E6 C6 G6+C7", 0.06), at(0.2, sparkle())), 1.0, 0.25),
    "Claim": lambda: room(mix(pop(350, 800), at(0.05, play(chime, "G5 C6+E6", 0.09)), at(0.12, coins(5)))),
    "ExtraSpin": lambda: room(mix(
        0.6 * whistle(0.5, "C5", "G5", "E5", "C6"), at(0.45, 0.7 * boing("C4", "G4")), at(0.5, play(chime, "C6 G6", 0.1)),
    ), 0.8, 0.2),
    "WinSfx01": lambda: prize(brass, "G4 C5 D5 C5+E5:5", 0.11, 0.9),
    "WinSfx02": lambda: prize(marimba, "C5 E5 D5 G5 E5 A5 G5 E5+C6", 0.075),
    "WinSfx03": lambda: prize(chime, "E5 G5 A5 . G5 C6+E6", 0.1),
    "WinSfx04": lambda: prize(harp, "C4 E4 G4 A4 C5 E5 G5 A5 G5+C6", 0.055),
    "WinSfx05": lambda: prize(flute, "G5 A5 G5 E5 G5 C6:5", 0.09, 1),
    "WinSfx06": lambda: prize(reed, "E4+G4 . F4+A4 G4+B4 G4+C5+E5:5", 0.11, 0.9),
    "WinSfx07": lambda: prize(lute, "G4 G4 A4 B4 . D5 E4+G4+C5", 0.09),
    "WinSfx08": lambda: prize(brass, "E4+C5 E4+C5 . F4+D5 . G4+C5+E5:6", 0.09, 0.9),
}
