"""The boosters and power-ups, each announced by its owner."""

from sound.creatures import bark, engine, horn, raven, wings
from sound.dsp import at, faded, glide, mix, room, tone, wobble
from sound.instruments import brass, chime, china, play, puff, snare, thud, whoosh


def pea_whistle(seconds):
    return faded(tone(glide(seconds, 1500, 1620, 1600) * wobble(seconds, 31, 0.035)) * wobble(seconds, 31, 0.4), 0.03, 0.06)


RECIPES = {
    "Cab": lambda: room(mix(
        horn(("E4", "G4"), 0.13), at(0.18, horn(("E4", "G4"), 0.24)), at(0.2, 0.5 * engine(1.3, 70, 120, 150, 110)),
    )),
    "Corgi": lambda: room(mix(
        bark(520), at(0.2, bark(580)), at(0.62, 0.9 * bark(640)), at(0.3, 0.12 * play(china, "E7 G7 E7 G7", 0.08)),
    )),
    "Bus": lambda: room(mix(
        0.8 * play(chime, "E6 E6", 0.17), at(0.15, 0.8 * engine(1.5, 55, 85, 110, 90)),
        at(0.5, 0.3 * whoosh(0.9, 400, 1000, 350)),
    )),
    "Pigeon": lambda: room(mix(raven(), at(0.1, 0.7 * wings(9)), at(0.5, 0.3 * whoosh(0.5, 1500, 500)))),
    "Salute": lambda: room(mix(
        0.45 * mix(*(at(0.045 * stroke, snare() * (0.4 + 0.1 * stroke)) for stroke in range(6))),
        at(0.3, play(brass, "C5 G4 C5 E5+C5:5", 0.1, 0.9)), at(0.6, 0.7 * thud("C3")), at(0.6, 0.5 * snare()),
    ), 0.8, 0.18),
    "Police": lambda: room(mix(
        0.4 * pea_whistle(0.12), at(0.18, 0.4 * pea_whistle(0.32)), at(0.55, thud(120, 0.3)),
        at(0.55, 0.4 * puff(0.2, 300, 1600)),
    )),
}
