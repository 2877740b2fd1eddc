#!/usr/bin/env bash
# Damages each file of a played data folder in turn, in each way a disk or a crash can, and checks that the game
# starts, says which file it could not read, and keeps what the other files hold.
#   damage.sh TUMBO_DRIVE WORK_FOLDER
set -u
drive=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"

played=$work/played
if ! "$drive" --data-dir "$played" "$here/play.steps" >"$work/play.log" 2>&1; then
    cat "$work/play.log"
    echo "The play that makes the data folder failed."
    exit 1
fi

# What a file holds that the check below looks for, and so may lose with it: "said" for one whose damage is named but
# costs nothing, because the game has its own copy; "nothing" for flags and stamps that only fall back to their default.
holds() {
    case $1 in
    VTPlugin.cache.player) echo progress ;;
    preferences.json) echo settings ;;
    VTPlugin.cache.* | VTPlugin.events.log.*) echo said ;;
    *) echo nothing ;;
    esac
}

damage() { # FILE HOW
    local size
    size=$(stat -c %s "$1")
    case $2 in
    truncated) truncate -s $((size / 2)) "$1" ;;
    rubbish) head -c $((size > 0 ? size : 1)) /dev/zero | tr '\0' '\377' >"$1" ;;
    removed) rm "$1" ;;
    esac
}

check_journey() { # FILE HOW
    local lost
    lost=$(holds "$1")
    echo "wait scene WorldMapScene"
    echo "wait idle"
    if [ "$lost" != progress ]; then
        echo "expect 3 levels complete"
        echo "expect player /vp 320"
        echo "expect player /teaTable/tableItems/0/itemId '37'"
    fi
    [ "$lost" != settings ] && echo "expect preference SoundManager.MusicMuted 1"
    # A file that is gone is as on a new device; one that is there and cannot be read is named.
    [ "$lost" != nothing ] && [ "$2" != removed ] && echo "expect log \"Could not read\""
    echo "skip help pages"
    echo "start level Garden_Wall"
    echo "restart"
    echo "wait scene WorldMapScene"
}

run_case() { # FILE HOW; writes a line of the table in the case's folder
    local name=$1 how=$2 case=$work/$1.$2 result said aside
    mkdir -p "$case"
    cp -a "$played" "$case/data"
    damage "$case/data/$name" "$how"
    check_journey "$name" "$how" >"$case/check.journey"
    if "$drive" --data-dir "$case/data" "$case/check.journey" >"$case/log" 2>&1; then
        result=kept
    else
        result="FAILED: $(grep -m1 -i 'fail\|reported' "$case/log")"
    fi
    said=$(grep -c "Could not read" "$case/log")
    aside=$(cd "$case/data" && ls -- *.unreadable* 2>/dev/null | tr '\n' ' ')
    printf '%-40s %-10s %s, %s lines say so%s\n' "$name" "$how" "$result" "$said" "${aside:+, kept aside: $aside}" \
        >"$case/result"
}

# The cases run four at a time.
cases=()
for file in "$played"/* "$played"/.[!.]*; do
    [ -f "$file" ] || continue
    for how in truncated rubbish removed; do
        cases+=("$(basename "$file").$how")
        run_case "$(basename "$file")" $how &
        while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n; done
    done
done
wait

printf '%-40s %-10s %s\n' FILE DAMAGE RESULT
failed=0
for case in "${cases[@]}"; do
    cat "$work/$case/result"
    grep -q "^[^ ]* *[a-z]* *kept," "$work/$case/result" || failed=$((failed + 1))
done
echo "$((${#cases[@]} - failed)) passed, $failed failed"
[ $failed -eq 0 ]
