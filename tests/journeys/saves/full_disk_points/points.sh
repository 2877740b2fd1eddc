#!/usr/bin/env bash
# Plays a new player's first minutes on a disk that fills up, once for each write of the play in turn: with no room
# left at all, and with room only for a short append, as a disk of blocks has. Each run must play on to its end with no
# error reaching the engine's catch; then, with room again, the game must start, read every save and reach a level.
#   points.sh TUMBO_DRIVE WORK_FOLDER [EVERY]   tries every EVERY-th write, from the first
set -u
drive=$1
work=$2
every=${3:-1}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"

# The count of the play's writes: a disk that never fills says how many it had left.
plenty=1000000
printf 'disk full after %s writes\ninclude %s\nexpect disk filled\n' $plenty "$here/play.steps" >"$work/count.journey"
"$drive" "$work/count.journey" >"$work/count.log" 2>&1
left=$(sed -n 's/.*the disk never filled: \([0-9]*\) writes were left.*/\1/p' "$work/count.log")
if [ -z "$left" ]; then
    cat "$work/count.log"
    echo "The play on a disk with room failed."
    exit 1
fi
writes=$((plenty - left))

check_journey() { # FILL COUNT
    echo "$1 $2 writes"
    echo "include $here/play.steps"
    echo "expect disk filled"
    echo "restart"
    echo "wait scene WorldMapScene"
    echo "wait idle"
    echo "expect no log \"Could not read\""
    echo "skip help pages"
    echo "start level Garden_Wall"
}

run_point() { # NAME FILL COUNT; writes a line of the table in the point's folder
    local point=$work/$1 result
    mkdir -p "$point"
    check_journey "$2" "$3" >"$point/check.journey"
    if "$drive" "$point/check.journey" >"$point/log" 2>&1; then
        result=held
    else
        result="FAILED: $(grep -m1 -B1 'failed:' "$point/log" | tr '\n' ' ')"
    fi
    printf '%-34s %5s  %s\n' "$2" "$3" "$result" >"$point/result"
}

# The points run four at a time.
points=()
for mode in full:"disk full after" appends:"disk full but for appends after"; do
    for ((count = 0; count < writes; count += every)); do
        name=${mode%%:*}.$count
        points+=("$name")
        run_point "$name" "${mode#*:}" $count &
        while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n; done
    done
done
wait

printf '%-34s %5s  %s\n' FILLED AFTER RESULT
failed=0
for point in "${points[@]}"; do
    grep -q " held$" "$work/$point/result" || { cat "$work/$point/result"; failed=$((failed + 1)); }
done
echo "The play writes $writes times. ${#points[@]} full-disk points tried: $((${#points[@]} - failed)) held, $failed failed."
[ $failed -eq 0 ]
