"""The check that lets ./test run again a test whose only fault was LeakSanitizer's tracer, on small CTest logs: it
excuses that crash alone, and counts every way in which a test or a journey fails of itself, with the tracer's crash
or without it."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "only-tracer-crashed"

TRACER = """==4711==LeakSanitizer has encountered a fatal error.
Tracer caught signal 11: addr=0x0 pc=0x7f00 sp=0x7f10
==4711==HINT: LeakSanitizer does not work under ptrace (strace, gdb, etc)"""
GTEST_PASSED = """[==========] Running 1 test from 1 test suite.
[ RUN      ] Suite.Case
[       OK ] Suite.Case (12 ms)
[==========] 1 test from 1 test suite ran. (12 ms total)
[  PASSED  ] 1 test."""
GTEST_FAILED = """[==========] Running 1 test from 1 test suite.
[ RUN      ] Suite.Case
tests/engine/CaseTest.cpp:12: Failure
Expected equality of these values:
[  FAILED  ] Suite.Case (12 ms)
[==========] 1 test from 1 test suite ran. (12 ms total)
[  PASSED  ] 0 tests.
[  FAILED  ] 1 test, listed below:"""
GTEST_CUT_SHORT = """[==========] Running 1 test from 1 test suite.
[ RUN      ] Suite.Case"""
JOURNEY_FAILED = """tests/journeys/level/win.journey:14: expect text TopBar/Moves "3"
  failed: the text is "4"
screenshot: build/dev/failures/win.png"""
JOURNEY_CRASHED = """tests/journeys/level/win.journey:14: swipe 2 3 3 3
  the game crashed"""
ASAN_SIGNAL = """AddressSanitizer:DEADLYSIGNAL
=================================================================
==4711==ERROR: AddressSanitizer: SEGV on unknown address 0x000000000000"""
UBSAN = "src/board/Grid.cpp:40:12: runtime error: index 9 out of bounds for type 'int [9]'"
LEAK = "==4711==ERROR: LeakSanitizer: detected memory leaks"

# name: (output, how CTest says it ended)
TESTS = {
    "engine.Suite.Case": (GTEST_PASSED + "\n" + TRACER, "Failed"),
    "journey.level/win": ("file changes: 3\n" + TRACER, "Failed"),
    "journey.failed": (JOURNEY_FAILED + "\n" + TRACER, "Failed"),
    "journey.crashed": (JOURNEY_CRASHED + "\n" + TRACER, "Failed"),
    "engine.Gtest.Failed": (GTEST_FAILED + "\n" + TRACER, "Failed"),
    "engine.Gtest.CutShort": (GTEST_CUT_SHORT + "\n" + TRACER, "Failed"),
    "engine.Timeout": (GTEST_PASSED + "\n" + TRACER, "Timeout"),
    "engine.Signal": (GTEST_CUT_SHORT, "SEGFAULT"),
    "engine.Killed": (GTEST_PASSED + "\n" + TRACER, "Subprocess killed"),
    "engine.AsanSignal": (GTEST_CUT_SHORT + "\n" + ASAN_SIGNAL + "\n" + TRACER, "Failed"),
    "engine.Ubsan": (UBSAN + "\n" + GTEST_PASSED + "\n" + TRACER, "Failed"),
    "engine.Leak": (GTEST_PASSED + "\n" + LEAK, "Failed"),
    "engine.PlainFailure": (GTEST_FAILED, "Failed"),
}


def block(index, name, output, ending):
    verdict = "Passed" if ending is None else "Failed"
    return f"""{index}/{len(TESTS)} Testing: {name}
{index}/{len(TESTS)} Test: {name}
Command: "/build/bin/tests" "--gtest_filter={name}"
Directory: /build
"{name}" start time: Dec 31 12:00 UTC
Output:
----------------------------------------------------------
{output}
<end of output>
Test time =   1.00 sec
----------------------------------------------------------
Test {verdict}.
"{name}" end time: Dec 31 12:00 UTC
"{name}" time elapsed: 00:00:01
----------------------------------------------------------
"""


def verdict(failed, console=True):
    """The script's exit status and what it printed, for a run in which the tests named failed."""
    with tempfile.TemporaryDirectory() as folder:
        temporary = Path(folder) / "Testing" / "Temporary"
        temporary.mkdir(parents=True)
        names = list(TESTS)
        (temporary / "LastTest.log").write_text(
            "Start testing: Dec 31 12:00 UTC\n----------------------------------------------------------\n"
            + "\n".join(
                block(i + 1, name, TESTS[name][0], TESTS[name][1] if name in failed else None)
                for i, name in enumerate(names)
            )
        )
        (temporary / "LastTestsFailed.log").write_text("".join(f"{names.index(n) + 1}:{n}\n" for n in failed))
        if console:
            summary = "".join(f"\t{names.index(n) + 1:3} - {n} ({TESTS[n][1]})\n" for n in failed)
            (temporary / "LastConsole.log").write_text(
                f"    Start  1: {names[0]}\n\n80% tests passed, {len(failed)} tests failed out of {len(names)}\n\n"
                f"The following tests FAILED:\n{summary}Errors while running CTest\n"
            )
        run = subprocess.run([sys.executable, "-B", str(SCRIPT), folder], capture_output=True, text=True, check=False)
        return run.returncode, run.stdout + run.stderr


class OnlyTracerCrashedTest(unittest.TestCase):
    def test_a_test_or_journey_that_passed_before_the_tracer_crashed_is_excused(self):
        status, said = verdict(["engine.Suite.Case", "journey.level/win"])
        self.assertEqual(status, 0, said)
        self.assertIn("journey.level/win: only LeakSanitizer's tracer crashed", said)

    def test_each_failure_of_a_tests_own_counts_even_with_the_tracers_crash(self):
        cases = [
            ("journey.failed", "reported 'failed:'"),
            ("journey.crashed", "reported 'the game crashed'"),
            ("engine.Gtest.Failed", "reported '[  FAILED  ]'"),
            ("engine.Gtest.CutShort", "GoogleTest never reached its closing lines"),
            ("engine.Timeout", "ended as Timeout"),
            ("engine.Signal", "ended as SEGFAULT"),
            ("engine.Killed", "ended as Subprocess killed"),
            ("engine.AsanSignal", "reported 'AddressSanitizer:DEADLYSIGNAL'"),
            ("engine.Ubsan", "reported 'runtime error:'"),
            ("engine.Leak", "the tracer did not crash"),
            ("engine.PlainFailure", "the tracer did not crash"),
        ]
        for name, why in cases:
            with self.subTest(name):
                # Beside a test that only the tracer failed, which must not excuse it.
                status, said = verdict(["engine.Suite.Case", name])
                self.assertEqual(status, 1, said)
                self.assertIn(f"{name}: failed of itself: {why}", said)

    def test_without_the_console_log_or_any_failure_it_cannot_excuse_anything(self):
        status, said = verdict(["engine.Suite.Case"], console=False)
        self.assertEqual(status, 1)
        self.assertIn("LastConsole.log is not there", said)
        self.assertEqual(verdict([])[0], 1)


if __name__ == "__main__":
    unittest.main()
