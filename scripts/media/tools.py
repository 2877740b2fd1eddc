"""Runs the outside programs that do the rendering."""

import subprocess


class MediaError(Exception):
    """A fault in a source or a failed tool, with a message fit to show as it is."""


def run(*command, stdin=b""):
    """Runs a program to its end and gives its output."""
    words = [str(word) for word in command]
    try:
        result = subprocess.run(words, input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise MediaError(f"{words[0]} is not installed; run scripts/install-packages") from None
    if result.returncode != 0:
        raise MediaError(f"{' '.join(words)} failed:\n{(result.stderr or result.stdout).decode(errors='replace')}")
    return result.stdout


def ffmpeg(*arguments, stdin=b""):
    return run("ffmpeg", "-v", "error", "-y", *arguments, stdin=stdin)
