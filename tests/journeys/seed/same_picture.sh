#!/usr/bin/env bash
# Plays one journey twice with one seed, in two folders, and checks that both runs took the same pictures and saw the
# same screen: what a run shows must follow from its seed and its input alone.
#   same_picture.sh TUMBO_DRIVE WORK_FOLDER
set -u
drive=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"

# Under the sanitizers the leak check at the end of a run that took pictures now and then crashes its own tracer while it
# stops the software GL's threads. This test is about the pictures; the other journeys check for leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

for run in first second; do
    mkdir -p "$work/$run"
    if ! (cd "$work/$run" && "$drive" --seed 7 "$here/one_level.steps" >screen.txt 2>log.txt); then
        cat "$work/$run/log.txt"
        echo "The $run run failed."
        exit 1
    fi
done

status=0
for picture in "$work"/first/*.png; do
    name=$(basename "$picture")
    if ! cmp -s "$picture" "$work/second/$name"; then
        echo "The two runs took different pictures of $name: $work/first/$name and $work/second/$name"
        status=1
    fi
done
[ -n "$(ls "$work"/first/*.png 2>/dev/null)" ] || { echo "The runs took no pictures."; status=1; }
if ! diff -u "$work/first/screen.txt" "$work/second/screen.txt"; then
    echo "The two runs saw different screens."
    status=1
fi
exit $status
