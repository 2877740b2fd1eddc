#!/usr/bin/env bash
# The driver's own traps, which would let a check of kills or uploads pass without trying anything: kills counted
# against a data folder however it is spelt, and identifiers that no two runs share, even on one seed.
#   harness.sh TUMBO_DRIVE WORK_FOLDER
set -u
drive=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work/link-target" && cd "$work" || exit 1
ln -s link-target linked
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
status=0

changes() { # DATA_DIR: prints the count of changes that a run to the end made there
    "$drive" --seed 7 --kill-at-change 0 --data-dir "$1" "$here/play.steps" 2>"$work/log.txt" |
        sed -n 's/^file changes: //p'
}

# One count, however the folder is named.
whole=$(changes "$work/whole")
if ! [ "${whole:-0}" -gt 0 ]; then
    cat "$work/log.txt"
    echo "A run counted no change to its data folder, given as a whole path."
    exit 1
fi
for spelling in relative ./dotted/ linked; do
    counted=$(changes "$spelling")
    if [ "$counted" != "$whole" ]; then
        echo "With --data-dir $spelling the run counted ${counted:-nothing}, with a whole path $whole."
        status=1
    fi
done

# And the kill comes at the change asked for, the last of them included.
for change in 1 "$whole"; do
    "$drive" --seed 7 --kill-at-change "$change" --data-dir "killed-$change" "$here/play.steps" >/dev/null 2>&1
    code=$?
    if [ $code -ne 137 ]; then
        echo "Asked to die at change $change of $whole, the run ended with status $code."
        status=1
    fi
done

# Two runs on one seed deal each their own identifiers: a service that saw the first run's log would otherwise take the
# second's for a file that it has applied already.
for run in first second; do
    "$drive" --seed 7 --data-dir "$run" "$here/play.steps" >/dev/null 2>&1 || { echo "The $run run failed."; exit 1; }
done
for key in VTPlugin.events.id.1 VTPlugin.settings.vtInstallID; do
    if ! [ -s "first/$key" ]; then
        echo "The run wrote no $key."
        status=1
    elif cmp -s "first/$key" "second/$key"; then
        echo "Two runs on one seed wrote the same $key: $(cat "first/$key")"
        status=1
    fi
done
exit $status
