"""Buttons, windows and rewards. Everything tuned is in C major, so sounds that overlap agree."""

from sound.creatures import bicycle_bell
from sound.dsp import at, mix, room
from sound.instruments import (
    brass, chime, china, coins, harp, marimba, play, pop, puff, rustle, sparkle, thud, whoosh, wood,
)

RECIPES = {
    "Menu_Click": lambda: mix(pop(420, 700, 0.08), 0.4 * wood("C6", 0.05)),
    "Menu_Toggle": lambda: mix(wood("G5", 0.06), at(0.06, wood("C6", 0.08))),
    "Menu_Open": lambda: room(mix(0.5 * whoosh(0.22, 450, 1500, peak=0.6), at(0.12, pop("G4", "E5", 0.16)))),
    "Menu_Hide": lambda: room(mix(0.5 * whoosh(0.2, 1300, 400, peak=0.3), at(0.03, pop("C5", "E4", 0.15)))),
    "Reward": lambda: room(mix(
        play(harp, "C4 G4 C5 E5 G5", 0.06), at(0.3, play(chime, "C6 . G5 C6+E6", 0.085)), at(0.55, sparkle()),
    ), 1.0, 0.2),
    "Purchase": lambda: room(mix(
        0.6 * wood(330), 0.3 * puff(0.08, 800, 3000), at(0.08, play(chime, "G5+E6 C6+G6", 0.1)), at(0.2, coins()),
    )),
    "Notification": lambda: room(play(marimba, "E5 G5 . C6", 0.075), 0.7, 0.2),
    "Gift": lambda: room(mix(
        0.4 * rustle(0.28), at(0.25, pop(300, 800, 0.12)), at(0.32, play(chime, "E5 A5 G5 C6+E6", 0.08)),
        at(0.55, sparkle(5)),
    ), 0.9, 0.2),
    "Ding": lambda: room(mix(chime("G6", 1.2), 0.5 * chime("G5", 0.8))),

    "UnlockLevel": lambda: room(mix(
        0.6 * play(wood, "E5 A5", 0.07), at(0.07, 0.3 * china(1500)),
        at(0.2, play(harp, "G4 C5 D5 E5 G5", 0.05)), at(0.45, chime("C6")), at(0.5, sparkle(5)),
    ), 0.9, 0.2),
    "StartYourJourney": lambda: room(mix(
        0.5 * bicycle_bell(), at(0.6, play(brass, "G4 A4 C5:2 A4 C5 G4+C5+E5:6", 0.1, 0.9)), at(1.2, 0.6 * thud("C3")),
    ), 0.9, 0.2),
}
