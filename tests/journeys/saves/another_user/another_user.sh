#!/usr/bin/env bash
# A saved player that belongs to another user, as the system itself refuses it, which the file layer's injected
# refusals only imitate. Run by the administrator, the game is started as the unprivileged user "nobody" on a folder
# whose player file stays the administrator's alone; run by anyone else, the player file's mode lets nobody read it.
# The game must name the file, neither set it aside nor replace it, and the owner must find the progress whole.
#   another_user.sh TUMBO_DRIVE WORK_FOLDER
set -u
drive=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"
data=$work/data
player=$data/VTPlugin.cache.player

run() { # LOG STEPS [AS...]
    local log=$work/$1 steps=$2
    shift 2
    if ! "$@" "$drive" --data-dir "$data" "$here/$steps" >"$log" 2>&1; then
        cat "$log"
        echo "The journey $steps failed."
        exit 1
    fi
}

run play.log play.steps
saved=$(sha256sum <"$player")

if [ "$(id -u)" -eq 0 ]; then
    # Everything the other user's; the player its owner's alone. The run's own folders must be the user's too.
    mkdir -p "$work/home" && chown -R nobody:nogroup "$data" "$work/home" && chown root:root "$player" &&
        chmod 600 "$player"
    chmod a+x "$work"
    as=(env HOME="$work/home" XDG_CACHE_HOME="$work/home/cache" XDG_CONFIG_HOME="$work/home/config"
        setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all)
    who=nobody
else
    chmod 000 "$player"
    as=()
    who=$(id -un)
fi
# Make sure that the system refuses it, or the check would pass without one.
if "${as[@]}" cat "$player" >/dev/null 2>&1; then
    echo "$who may read the player file, so nothing here is refused."
    exit 1
fi
run refused.log refused.steps "${as[@]}"

[ "$(sha256sum <"$player")" = "$saved" ] || { echo "The refused player file was changed."; exit 1; }
[ -z "$(find "$data" -name '*.unreadable')" ] || { echo "A file was set aside:"; ls -l "$data"; exit 1; }

if [ "$(id -u)" -eq 0 ]; then
    chown -R root:root "$data"
else
    chmod 600 "$player"
fi
run allowed.log allowed.steps
echo "refused as $who by the system; the progress kept and whole"
