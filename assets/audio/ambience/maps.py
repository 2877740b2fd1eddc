"""The maps and the tea table. Music plays over these, so they hold no tunes of their own."""

from sound.creatures import bicycle_bell, creak, duck, engine, footsteps, gull, hooves, horn, pigeon, songbird, sparrow
from sound.instruments import bell, play, wood
from sound.scenery import (
    applause, breeze, crockery, crowd, fountain, leaves, now_and_then, once, river, space, ticking, traffic,
)


def outdoors(layer):
    return space(layer, 1.2, wet=0.3)


RECIPES = {
    "worldAreaMap": lambda: breeze(-12) + traffic(-18) + outdoors(
        now_and_then(songbird, 5, -6) + now_and_then(gull, 2, -8) + once(bicycle_bell(), 19, -12, 0.5)
    ),
    "areamapKensington": lambda: breeze(-16) + leaves(-22) + outdoors(
        now_and_then(songbird, 10, -3) + now_and_then(duck, 2, -7) + once(hooves(), 14, -9, -0.4)
    ),
    "areamapCity": lambda: traffic(-10) + crowd(-12, 50) + outdoors(
        now_and_then(footsteps, 4, -10) + now_and_then(pigeon, 3, -7) + once(engine(5, 70, 95, 75), 9, -8, 0.5)
        + once(bicycle_bell(), 24, -9, -0.5)
    ),
    "areamapSouthbank": lambda: river(-11) + crowd(-15, 40) + outdoors(
        now_and_then(gull, 4, -4) + once(engine(7, 50, 56, 48), 16, -10, -0.5)
    ),
    "areamapWestminister": lambda: traffic(-13) + breeze(-17) + outdoors(
        once(play(bell, "G3 G3 G3", 2.2), 11, -7, 0.3) + once(hooves(), 22, -7, -0.4) + now_and_then(pigeon, 3, -7)
        + now_and_then(sparrow, 6, -10)
    ),
    "areamapGreenwich": lambda: breeze(-13) + river(-15) + outdoors(
        now_and_then(gull, 4, -5) + now_and_then(songbird, 3, -8) + now_and_then(creak, 3, -11)
        + once(horn(("D3", "A3"), 1.6), 20, -9, 0.6)
    ),
    "areamapCoventGarden": lambda: crowd(-7) + fountain(-21) + outdoors(
        crockery(-14, 6) + once(applause(), 17, -8, 0.4) + now_and_then(sparrow, 6, -10)
    ),
    "TeaTableAmbience": lambda: crowd(-14, 36) + breeze(-24) + space(
        crockery(-7, 11) + ticking(wood(900, 0.04), wood(720, 0.04), -19) + now_and_then(songbird, 4, -13), 0.6, 0.25
    ),
    "SpinningWheel": lambda: crowd(-7) + breeze(-18) + outdoors(
        once(applause(), 6, -8, -0.4) + once(applause(2.5), 23, -11, 0.5) + once(bicycle_bell(), 14, -11)
    ),
}
