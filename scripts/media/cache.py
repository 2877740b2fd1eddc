"""Keeps rendered files by the content of their sources, in a folder that the build names."""

import fcntl
import hashlib
import shutil
import tempfile
import time
from pathlib import Path

KEEP_UNUSED_SECONDS = 30 * 24 * 3600


def fingerprint(description, sources):
    """Names a result by what it is made of. Paths play no part, so other checkouts find it too."""
    digest = hashlib.sha256(description.encode())
    for content in sorted(hashlib.sha256(path.read_bytes()).digest() for path in sources):
        digest.update(content)
    return digest.hexdigest()[:32]


class Cache:
    """A folder of finished files that any number of builds may use at once."""

    def __init__(self, folder):
        """Keeps the files in `folder`, which builds that share it may use at the same time."""
        self._folder = Path(folder)
        self._folder.mkdir(parents=True, exist_ok=True)

    def fetch(self, key, destination, render):
        """Copies the file of `key` to `destination`, after `render(path)` if need be. True if it rendered."""
        entry = self._folder / (key + destination.suffix)
        # Under the lock, a second build waits for the first one's result and does not repeat its work.
        with open(self._folder / (key + ".lock"), "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            missing = not entry.exists()
            if missing:
                with tempfile.TemporaryDirectory(dir=self._folder) as scratch:
                    draft = Path(scratch, entry.name)
                    render(draft)
                    draft.replace(entry)
            entry.touch()
            # Renamed into place, since a running game may be streaming the old file.
            destination.parent.mkdir(parents=True, exist_ok=True)
            copy = destination.with_name(destination.name + ".new")
            shutil.copyfile(entry, copy)
            copy.replace(destination)
        return missing

    def prune(self):
        """Forgets what no build has asked for in a month."""
        for path in self._folder.iterdir():
            try:
                if path.is_file() and path.stat().st_mtime < time.time() - KEEP_UNUSED_SECONDS:
                    path.unlink()
            except FileNotFoundError:
                pass  # Another build was quicker.
