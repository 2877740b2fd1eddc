"""The layering check on small trees of rooms: a sound tree passes, and each way of breaking the order is named."""

import importlib.machinery
import importlib.util
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-layers"
loader = importlib.machinery.SourceFileLoader("check_layers", str(SCRIPT))
check_layers = importlib.util.module_from_spec(importlib.util.spec_from_loader("check_layers", loader))
loader.exec_module(check_layers)

# Three rooms, lowest first: each uses the one below and includes it.
SOUND = {
    "engine/CMakeLists.txt": "tumbo_room(engine)",
    "engine/Clock.h": "#include <chrono>",
    "state/CMakeLists.txt": "tumbo_room(state USES engine)",
    "state/Lives.h": '#include "engine/Clock.h"',
    "game/CMakeLists.txt": "tumbo_room(game USES state)",
    "game/Board.cpp": '#include "state/Lives.h"\n#include "engine/Clock.h"',
    "platform/CMakeLists.txt": "tumbo_room(platform USES engine NO_PCH)",
    "platform/Window.cpp": '#include "engine/Clock.h"\n#include <X11/Xlib.h>\n#include <SDL.h>',
}


def faults(changes):
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder) / "src"
        for name, text in (SOUND | changes).items():
            if text is not None:
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text + "\n")
        return list(check_layers.faults(root))


class CheckLayersTest(unittest.TestCase):
    def test_a_sound_tree_passes(self):
        self.assertEqual(faults({}), [])

    def test_each_break_of_the_order_is_named(self):
        cases = [
            (
                "two rooms that use each other",
                {"state/CMakeLists.txt": "tumbo_room(state USES engine game)", "state/Up.h": '#include "game/Board.h"'},
                "the rooms use each other in a circle: game -> state -> game",
            ),
            (
                "an include above the room",
                {"state/Up.h": '#include "game/Board.h"'},
                "src/state/Up.h: state/ may not include game/Board.h",
            ),
            (
                "a use that nothing includes",
                {"game/CMakeLists.txt": "tumbo_room(game USES state platform)"},
                "src/game/CMakeLists.txt: game/ uses platform/ but includes none of it",
            ),
            (
                "a window system header outside platform/",
                {"game/Board.cpp": '#include "state/Lives.h"\n#include <X11/Xutil.h>'},
                "src/game/Board.cpp: only platform/ may include X11/Xutil.h",
            ),
            (
                "a path that climbs out",
                {"game/Board.cpp": '#include "state/../platform/Window.h"'},
                "src/game/Board.cpp: game/ may not include state/../platform/Window.h",
            ),
        ]
        for name, changes, fault in cases:
            with self.subTest(name):
                self.assertIn(fault, faults(changes))


if __name__ == "__main__":
    sys.exit(unittest.main())
