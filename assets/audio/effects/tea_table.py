"""Laying the tea table, and its drawer of things to buy."""

from sound.dsp import at, mix, noise, room, swelled, wobble
from sound.instruments import chime, china, coins, marimba, play, pop, rustle, sparkle, thud, whoosh, wood
from sound.voices import trumpet


def set_down():
    return mix(0.8 * thud(170, 0.1), 0.5 * china(1750), at(0.06, 0.25 * china(2100)))


def served(remark):
    return room(mix(0.6 * set_down(), at(0.15, trumpet(remark))))


def drawer(peak):
    return 0.4 * swelled(noise(0.28, 220, 900) * wobble(0.28, 38, 0.5), peak)


def footsteps(count, seconds_apart):
    return mix(*(at(step * seconds_apart, thud(135 if step % 2 else 160, 0.12)) for step in range(count)))


RECIPES = {
    "TumboWalk": lambda: footsteps(4, 0.4),
    "TumboRun": lambda: footsteps(6, 0.22),
    "PutOnTable": lambda: room(set_down(), 0.4),
    "PutOnTable_Yes": lambda: served("iee:G4>D5>C5:.32"),
    "PutOnTable_Mmm": lambda: served("mum:E4>A4>G4>D4:.7"),
    "PutOnTable_Yummie": lambda: served("iam:G4>C5:.22 mi:E5>C5:.34"),
    "BuyWithDiamond_TT": lambda: room(mix(play(chime, "E6 C6 G6", 0.07), 0.4 * china(2093), at(0.15, sparkle(5))), 0.9, 0.2),
    "Claim_TT": lambda: room(mix(play(marimba, "G5 C6", 0.08), at(0.08, coins(3, 0.2)))),
    "TrashCanSfx": lambda: room(mix(
        0.4 * rustle(0.18), at(0.14, thud(130)), at(0.15, 0.4 * china(610, 0.3)), at(0.27, 0.2 * china(660, 0.2)),
    ), 0.4),
    "CategorySelected": lambda: mix(marimba("A5", 0.16), 0.25 * rustle(0.08)),
    "OpenShop": lambda: room(mix(drawer(0.7), at(0.24, 0.6 * wood(390)), at(0.26, 0.45 * play(chime, "E6 G6", 0.08)))),
    "CloseShop": lambda: room(mix(drawer(0.5), at(0.24, thud(150, 0.14)), at(0.26, 0.15 * china(1900))), 0.4),
    "BackIntoShop": lambda: mix(0.5 * whoosh(0.2, 1400, 500), at(0.12, pop("E5", "G4", 0.14))),
    "CancelBuy": lambda: play(marimba, "G4 E4", 0.09),
    "PutClothOnTable": lambda: mix(
        whoosh(0.45, 500, 1300, 400), 0.25 * rustle(0.5, 600, 2800), at(0.38, 0.4 * thud(120, 0.14)),
    ),
}
