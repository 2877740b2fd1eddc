"""What the characters say. Mr Tumbo trumpets the tune of the words that name each sound."""

import numpy as np

from sound.dsp import room, samples
from sound.voices import babble, trumpet

LINES = {
    "NeedParcel": "ai:E4:.13 i:A4:.2 a:G4:.1 .03 a:C5>D5:.22 o:G4>E4:.26",
    "Parcel": "wa:G4>D5:.24 .02 o:C5>A4:.3",
    "MoreLike": "a:G4:.15 .03 mo:C5>D5:.24 ai:A4>G4:.2 i:E4:.16",
    "OhMy": "ou:A4>G4:.24 .05 maai:G4>E5>C5>G4:.55",
    "OkByeBye": "o:G4:.12 ei:C5:.2 .12 wai:E5:.22 wai:C5>C5:.38",
    "Perfect": "we:C5>E5:.24 .04 e:G4>C5:.26",
    "ErmAhem": "eem:D4>C4:.4 .16 a:E4:.08 .03 em:G4>D4:.2",
    "Rubbish": "wa:A4>Bb4:.17 i:E4>C4:.26",
    "TaDaaaah": "a:G4:.13 .04 waaa:C5>C5>C5:.85",
    "Tosh": "oow:G4>A4>C4:.32",
    "Smile": "maai:E4>A4>C5>D5:.5",
    "Excellent": "e:E5:.17 .04 e:C5:.11 we:G4>C5:.32",
    "Phew": "iuu:E5>A4>D4:.6",
    "OhNo": "o:C5>B4:.22 .04 mou:A4>Bb4>E4>D4:.62",
    "Yours": "i:G4:.1 o:A4:.14 ioo:C5>E5>C5:.4",
    "Yes": "iee:G4>E5>C5:.3",
    "Waste": "wo:A4:.15 a:G4:.1 wei:A4>F4>C4:.45",
    "Weather": "a:C5:.17 i:A4:.12 we:G4>A4:.2 a:E4>G4:.34",
    "Ridiculous": "wi:F4:.11 i:D5:.15 .02 u:A4:.11 a:F4>D4:.28",
    "LetsGo": "e:G4:.15 .06 wou:C5>E5>E5:.42",
    "Giggle": "i:E5:.08 .03 i:G5:.08 .03 i:E5:.08 .03 e:D5:.08 .03 e:C5:.14",
}


def mumble(scale, pace, brassiness):
    """Sentences with a breath between them. The loop begins and ends in silence."""
    breath = np.zeros(samples(0.2))
    return np.concatenate([np.append(babble(scale, count, pace, brassiness), breath) for count in (6, 4, 8, 5)])


RECIPES = {
    **{name: lambda line=line: room(trumpet(line), 0.4, 0.1) for name, line in LINES.items()},
    "Mumble1": lambda: mumble("C4 D4 E4 G4 A4", 0.14, 0.8),
    "Mumble2": lambda: mumble("D4 E4 G4 A4 C5", 0.125, 0.8),
    "Mumble3": lambda: mumble("A3 C4 D4 E4 G4", 0.155, 0.8),
    "GuardMumble": lambda: mumble("A2 C3 D3 E3 G3", 0.14, 0.15),
}
