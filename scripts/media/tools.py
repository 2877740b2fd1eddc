"""Runs the outside programs that do the rendering."""

import os
import subprocess


class MediaError(Exception):
    """A fault in a source or a failed tool, with a message fit to show as it is."""


def run(*command, stdin=b"", environment=None):
    """Runs a program to its end, with `environment` added to ours, and gives its output."""
    words = [str(word) for word in command]
    try:
        result = subprocess.run(words, input=stdin, capture_output=True, check=False,
                                env=os.environ | (environment or {}))
    except FileNotFoundError:
        raise MediaError(f"{words[0]} is not installed; run scripts/install-packages") from None
    if result.returncode != 0:
        raise MediaError(f"{' '.join(words)} failed:\n{(result.stderr or result.stdout).decode(errors='replace')}")
    return result.stdout


def ffmpeg(*arguments, **options):
    return run("ffmpeg", "-v", "error", "-y", *arguments, **options)
