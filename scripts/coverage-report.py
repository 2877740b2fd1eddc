"""Turns the counts that scripts/coverage gathered into its two text reports.

Usage: coverage-report.py COVERAGE.json OUT_DIR
Writes OUT_DIR/summary.txt (per room, then per file) and OUT_DIR/unrun.txt (every function never run).
"""

import collections
import json
import pathlib
import sys


class Tally:
    def __init__(self):
        self.lines = [0, 0]
        self.functions = [0, 0]
        self.branches = [0, 0]

    def add(self, other):
        for mine, theirs in ((self.lines, other.lines), (self.functions, other.functions),
                             (self.branches, other.branches)):
            mine[0] += theirs[0]
            mine[1] += theirs[1]

    def row(self, name):
        def cell(pair):
            run, total = pair
            share = f"{100 * run / total:5.1f}%" if total else "    - "
            return f"{run:>6}/{total:<6} {share}"

        return f"{name:<58} {cell(self.lines)}  {cell(self.functions)}  {cell(self.branches)}"


def room_of(path):
    parts = pathlib.PurePosixPath(path).parts
    return parts[1] if len(parts) > 2 and parts[0] == "src" else "(top)"


def main():
    report, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    data = json.loads(report.read_text())

    per_file = {}
    unrun = collections.defaultdict(list)
    for entry in data["files"]:
        path = entry["file"]
        tally = Tally()
        for line in entry.get("lines", []):
            if line.get("gcovr/noncode"):
                continue
            tally.lines[1] += 1
            tally.lines[0] += line["count"] > 0
            for branch in line.get("branches", []):
                tally.branches[1] += 1
                tally.branches[0] += branch["count"] > 0
        # A function that is inlined or instantiated in several places is listed once per copy; it ran if any ran.
        functions = {}
        for function in entry.get("functions", []):
            key = (function["lineno"], function["name"])
            functions[key] = functions.get(key, 0) + function["execution_count"]
        by_line = collections.defaultdict(int)
        names = {}
        for (lineno, name), count in functions.items():
            by_line[lineno] += count
            names.setdefault(lineno, name)
        for lineno, count in sorted(by_line.items()):
            tally.functions[1] += 1
            tally.functions[0] += count > 0
            if count == 0:
                unrun[path].append((lineno, names[lineno]))
        per_file[path] = tally

    rooms = collections.defaultdict(Tally)
    whole = Tally()
    for path, tally in per_file.items():
        rooms[room_of(path)].add(tally)
        whole.add(tally)

    header = f"{'':<58} {'lines run':^20}  {'functions run':^20}  {'branches run':^20}"
    summary = [header, whole.row("all of src/"), ""]
    summary += [header] + [rooms[room].row(room) for room in sorted(rooms)] + [""]
    summary += [header] + [per_file[path].row(path) for path in sorted(per_file)]
    (out / "summary.txt").write_text("\n".join(summary) + "\n")

    listing = [f"{sum(map(len, unrun.values()))} functions in src/ that no test runs", ""]
    for path in sorted(unrun):
        listing.append(path)
        listing += [f"  {lineno:>5}  {name}" for lineno, name in unrun[path]]
    (out / "unrun.txt").write_text("\n".join(listing) + "\n")


if __name__ == "__main__":
    main()
