"""The landmarks. A hub has no music, so each has something of its own to listen to, a little way off."""

from sound.creatures import (
    bark, bicycle_bell, creak, cricket, duck, engine, footsteps, gull, hooves, horn, pigeon, raven, songbird,
    sparrow, wings,
)
from sound.dsp import at, mix
from sound.instruments import (
    bell, brass, chime, coins, flute, harp, lute, marimba, organ, play, reed, rustle, snare, strings, thud, wood,
)
from sound.scenery import (
    applause, breeze, crockery, crowd, fountain, leaves, now_and_then, once, river, space, ticking, traffic,
)
from sound.voices import speak


def outdoors(layer):
    return space(layer, 1.3, wet=0.35)


def indoors(layer):
    return space(layer, 2.8, wet=0.8, brightness=3500)


def heard(tune, accompaniment, time, pan):
    """Somebody playing across the way."""
    return space(once(mix(tune, 0.55 * accompaniment), time, 0, pan), 1.8, wet=0.5, brightness=2800)


def kensington_palace():
    minuet = play(harp, "G4:2 B4 C5 D5:2 E5:2 D5 C5 B4:2 A4:2 C5 B4 A4 G4 F#4:2 A4:2 D4:2 "
                        "G4:2 B4 C5 D5:2 G5:2 E5 D5 C5:2 B4:2 A4 G4 F#4:2 G4:6", 0.3)
    bass = play(harp, "G3 C3 A3 D3 B2 C3 D3 G2", 1.8)
    return heard(minuet, bass, 3, -0.2) + fountain(-19) + outdoors(
        now_and_then(songbird, 9, -7) + once(duck(), 23, -9, 0.6)
    )


def royal_albert_hall():
    tune = play(strings, "A4:2 D5 E5 F#5:3 E5 D5:2 B4:2 A4:4 G4:2 B4 D5 C#5:2 E5:2 D5:4", 0.65, 1.25)
    chords = play(strings, "D3+A3+F#4 D3+A3+F#4 G3+B3+D4 F#3+A3+D4 E3+B3+G4 A2+G3+E4 D3+A3+F#4", 2.6, 1.25)
    return heard(tune, chords, 2, 0) + crowd(-19, 36) + breeze(-22) + indoors(once(applause(5), 21, -10))


def victoria_albert():
    box = play(chime, "E5 G5 C6 B5:2 G5 A5 F5 D5 G5:3 E5 G5 C6 D6:2 A5 B5 G5 D5 C6:3", 0.48)
    bass = play(chime, "C4 E4 F4 E4 C4 F4 G4 C4+E4", 1.44)
    return heard(box, bass, 4, 0.3) + crowd(-17, 30) + fountain(-24) + indoors(now_and_then(footsteps, 4, -14))


def shakespeare():
    air = play(flute, "D5:2 F5 G5:2 A5 C6:2 A5 G5:3 F5:2 D5 E5:2 C5 D5:2 E5 A4:3 "
                      "D5:2 F5 G5:2 A5 B5:2 G5 A5:3 F5 E5 D5 E5:2 C#5 D5:6", 0.27, 0.95)
    strum = play(lute, "D3 A3+F4 F3 C4+E4 D3 C4+G4 D3 A3+E4 D3 A3+F4 G3 A3+F4 D3 A3+E4 D3+A3+F#4", 0.81)
    return heard(air, strum, 3, -0.3) + crowd(-15, 44) + river(-22) + outdoors(
        once(applause(), 16.5, -9, 0.2) + now_and_then(sparrow, 5, -13)
    )


def tate_modern():
    pattern = play(marimba, "A4 E5 B4 E5 C#5 E5 " * 3 + "F#4 E5 A4 E5 B4 E5 " * 3 + "D4 A4 E5 A4 F#5 A4 " * 2 + "E5", 0.31)
    drone = play(strings, "A2+E3:3 F#2+C#3:3 D3+A3:3", 1.86, 1.2)
    return heard(pattern, drone, 3, 0.2) + traffic(-18) + crowd(-19, 28) + indoors(now_and_then(footsteps, 4, -13))


def london_eye():
    waltz = play(flute, "E5:2 G5 C6:2 G5 A5 G5 E5 D5:3 F5:2 A5 D6:2 A5 B5 A5 F5 E5:3 "
                        "E5:2 G5 C6:2 E6 D6 C6 A5 F5:3 E5 G5 C6 D5 G5 B5 C6:5", 0.36, 0.9)
    bars = ("C3 E4+G4", "C3 E4+G4", "C3 E4+A4", "G2 D4+G4", "D3 F4+A4", "D3 F4+A4", "G2 D4+F4", "C3 E4+G4",
            "C3 E4+G4", "C3 E4+G4", "F3 F4+A4", "D3 F4+A4", "G2 E4+G4", "G2 D4+F4", "C3 E4+G4")
    oompah = play(organ, " ".join(f"{bar} {bar.split()[1]}" for bar in bars), 0.36, 0.7)
    return heard(waltz, oompah, 2, 0.25) + river(-18) + crowd(-17, 44) + outdoors(
        once(gull(), 22, -8, -0.6) + once(gull(), 28, -12, 0.5) + once(bicycle_bell(), 25.5, -13, 0.6)
    )


def big_ben():
    quarters = play(bell, "C4 E4 G4 D4:2.5 E4 A4 G4 C4:2.5", 0.95)
    hours = at(10.5, mix(bell("C3", 7), at(3.2, bell("C3", 7))))
    return heard(quarters, 2 * hours, 3, 0) + traffic(-17) + outdoors(
        ticking(wood(420), wood(340), -20) + now_and_then(pigeon, 3, -11) + once(wings(), 4, -11, 0.5)
        + once(engine(5, 60, 80, 66), 24, -13, -0.5)
    )


def buckingham_palace():
    march = play(brass, "F4:3 G4 A4:2 F4:2 Bb4:2 D5:2 C5:4 A4:3 Bb4 C5:2 A4:2 G4:2 A4:2 G4:4 "
                        "F4:3 G4 A4:2 C5:2 D5:2 F5:2 C5:4 Bb4:3 A4 G4:2 C5:2 F4:6", 0.15, 0.85)
    tuba = play(brass, "F2 C3 Bb2 F2 F2 A2 C3 C2 F2 A2 Bb2 A2 G2 C3 F2", 0.6, 0.5)
    drums = play(lambda _: snare(), "x:2 x x x:2 x:2 " * 9 + "x", 0.15)
    return heard(at(2.4, march), mix(at(2.4, tuba), 0.6 * drums), 2, -0.3) + crowd(-18, 40) + fountain(-24) + outdoors(
        once(hooves(), 17, -8, 0.4) + once(mix(bark(), at(0.22, bark(580))), 26, -10, -0.5) + now_and_then(songbird, 4, -12)
    )


def westminster_abbey():
    hymn = play(organ, "G4 A4 B4 D5 C5 B4 A4:2 B4 G4 E4 F#4 G4:3", 1.05, 1.15)
    chords = play(organ, "G2+D3+B3 G2+D3+G3 C3+G3+E4 D3+A3+F#4 E3+B3 C3+A3 G2+D3+B3:1.5", 2.1, 1.15)
    peal = play(bell, "G5 E5 D5 B4 A4 G4 . G5 D5 E5 A4 B4 G4", 0.36)
    return heard(hymn, chords, 2, 0) + breeze(-20) + indoors(once(peal, 21, -7, 0.4) + now_and_then(pigeon, 3, -14))


def leadenhall_market():
    busker = play(lute, "E4 G4 A4:2 C5 A4 G4:2 E4 G4 A4 G4 D4:4 E4 G4 A4:2 C5 D5 E5:2 D5 C5 A4 B4 C5:4", 0.29)
    bass = play(lute, "C3 E3 A2 G2 C3 A2 G2 C3", 1.16)
    return heard(busker, bass, 4, 0.4) + crowd(-10) + indoors(
        crockery(-15, 8) + now_and_then(footsteps, 3, -15) + once(mix(chime("G6"), at(0.1, coins())), 21, -12, -0.5)
    )


def tower_bridge():
    horns = mix(horn(("C3", "G3"), 1.8), at(3.5, 0.5 * horn(("E3", "C4"), 0.6)), at(4.3, 0.5 * horn(("E3", "C4"), 1.2)))
    winding = play(wood, "A3 E4 " * 14, 0.16)
    return river(-11) + traffic(-18) + outdoors(
        once(horns, 4, -2, -0.4) + once(play(bell, "G5 G5 . G5 G5", 0.35), 12, -7, 0.3) + once(winding, 15, -14)
        + now_and_then(gull, 4, -6) + once(engine(8, 48, 56, 46), 21, -10, 0.4)
    )


def tower_of_london():
    fife = play(flute, "A4:2 E5:2 D5 C5 D5:2 E5:2 G5:2 E5:4 D5:2 C5 B4 C5:2 A4:2 G4:2 B4:2 A4:4 "
                       "C5:2 E5:2 G5 F#5 E5:2 D5:2 B4:2 A4:4", 0.24, 0.9)
    tabor = play(thud, "A2:2 E3 E3 " * 11 + "A2", 0.24)
    return heard(fife, tabor, 3, 0.3) + breeze(-15) + outdoors(
        now_and_then(raven, 4, -7) + once(wings(), 19, -10, -0.5) + once(coins(9, 0.8), 24, -15, 0.5)
        + once(footsteps(), 22, -11, 0.4)
    )


def cutty_sark():
    shanty = play(reed, "D4:2 F#4 A4:2 A4 B4 A4 G4 A4:3 D5:2 A4 B4:2 F#4 G4 F#4 E4 E4:3 "
                        "D4:2 F#4 A4:2 D5 E5 D5 B4 A4:3 B4 A4 F#4 E4:2 A4 D4:5", 0.26, 0.9)
    bass = play(reed, "D3 D3 G3 D3 D3 B2 A2 A2 D3 D3 G3 D3 D3 A2 D3", 0.78, 0.6)
    return heard(shanty, bass, 3, -0.3) + river(-16) + breeze(-18) + outdoors(
        now_and_then(creak, 6, -11) + now_and_then(gull, 3, -8) + once(play(bell, "D5 D5 . . D5 D5", 0.32), 22, -6, 0.4)
    )


def royal_observatory():
    stars = play(chime, "E5 B5 F#6:2 E6 B5:3 C#5 G#5 E6:2 D#6 B5:3 A4 E5 C#6:2 B5 F#5:2 G#5 E5", 0.62)
    sky = play(strings, "E3+B3 C#3+G#3 A2+E3 E3+B3:.6", 4.96, 1.2)
    return heard(stars, sky, 2, 0) + breeze(-19) + outdoors(
        now_and_then(cricket, 7, -19) + ticking(wood(1100, 0.04), wood(900, 0.04), -23)
    )


def greenwich_market():
    jig = play(flute, "G5 E5 D5 B4:2 D5 E5 G5 A5 B5:3 A5 G5 E5 G5:2 D5 E5 D5 B4 A4:3 "
                      "G5 E5 D5 B4:2 D5 E5 G5 A5 B5:2 D6 B5 A5 G5 A5:2 F#5 G5:5", 0.21, 0.9)
    bass = play(lute, "G3 D4 C3 G3 C3 G3 E3 D3 G3 D4 C3 G3 G3 D3 G3", 0.63)
    return heard(jig, bass, 5, 0.4) + crowd(-10) + outdoors(
        now_and_then(lambda: rustle(0.5), 4, -17) + now_and_then(coins, 3, -14) + once(gull(), 20, -11, -0.6)
        + once(bark(430), 26, -11, 0.5)
    )


def piazza_market():
    juggler = play(marimba, "C5 . E5 G5 F#5 G5 A5 G5 F5 . D5 F5 E5 . C5 . A4 C5 F5 A5 G5 E5 C5 E5 D5 . B4 G4 C5 . C6", 0.24)
    bass = play(lute, "C3 G3 C3 G3 G2 G3 C3 G3 F3 A3 C3 G3 G2 G3 C3", 0.48)
    roll = mix(*(at(0.05 * stroke, snare() * (0.2 + stroke / 40)) for stroke in range(32)))
    return heard(juggler, bass, 3, -0.3) + crowd(-11) + outdoors(
        once(roll, 16, -11, -0.3) + once(play(brass, "G4 E4+G4+C5:5", 0.14, 0.9), 17.8, -5, -0.3)
        + once(applause(4), 18.4, -8, 0.2) + now_and_then(pigeon, 2, -11)
    )


def royal_opera_house():
    aria = speak("ma:F4:.7 a:A4:.7 o:C5:1.4 a:D5:.7 o:C5:.35 a:Bb4:.35 o:A4:1.4 "
                 "ma:G4:.7 a:Bb4:.7 o:E5:.7 a:D5:.7 o:C5:.7 a:E5:.7 ao:F5:2.2", brassiness=0)
    arpeggios = play(harp, "F3 C4 F4 A4 F3 C4 F4 A4 Bb2 F3 Bb3 D4 F3 C4 F4 A4 G3 D4 G4 Bb4 C3 G3 C4 E4 "
                           "C3 G3 Bb3 E4 F3 C4 F4 A4 C5", 0.35)
    return heard(aria, 1.3 * arpeggios, 3, 0) + crowd(-16, 44) + indoors(once(applause(5), 15.5, -10) + crockery(-20, 5))


def lyceum_theatre():
    number = play(reed, "G4:2 A4 C5:2 E5:4 D5:2 C5 A4:2 C5:4 . G4:2 A4 C5:2 E5:2 G5 .:2 E5:2 D5 Eb5:2 D5 C5:6", 0.19, 0.85)
    walk = play(harp, "C3 E3 G3 A3 F3 A3 C3 E3 A2 A3 D3 G2 C3 G2 C3", 0.57)
    taps = play(wood, "C6:2 G5 C6:2 G5 C6 G5 G5 C6:3 " * 2, 0.19)
    return heard(number, 1.4 * walk, 3, 0.2) + crowd(-13, 60) + traffic(-20) + outdoors(
        once(taps, 12, -13, 0.2) + once(applause(), 16.8, -9) + once(engine(4, 70, 100, 80), 24, -13, -0.6)
    )


RECIPES = {
    "Hub_KensingtonPalace": kensington_palace,
    "Hub_RoyalAlbertHall": royal_albert_hall,
    "Hub_VictoriaAlbert": victoria_albert,
    "Hub_Shakespeare": shakespeare,
    "Hub_TateModern": tate_modern,
    "Hub_LondonEye": london_eye,
    "Hub_BigBen": big_ben,
    "Hub_BuckinghamPalace": buckingham_palace,
    "Hub_WestministerAbbey": westminster_abbey,
    "Hub_LeadenhallMarket": leadenhall_market,
    "Hub_TowerBridge": tower_bridge,
    "Hub_TowerOfLondon": tower_of_london,
    "Hub_CuttySark": cutty_sark,
    "Hub_RoyalObservatory": royal_observatory,
    "Hub_GreenwichMarket": greenwich_market,
    "Hub_PiazzaMarket": piazza_market,
    "Hub_RoyalOperaHouse": royal_opera_house,
    "Hub_LyceumTheatre": lyceum_theatre,
}
