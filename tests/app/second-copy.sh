#!/bin/sh
# The game started on a data folder that another copy holds: it says so in the player's language, opens no window and
# leaves every file of the folder as it was. Then, the holder killed, nothing of it is left to stop a start.
set -eu
game=$1
folder=$(mktemp -d)
trap 'kill "$holder" 2>/dev/null || true; rm -rf "$folder"' EXIT
mkdir "$folder/data"
printf '{"Localizer:SelectedLanguage": 1}' >"$folder/data/preferences.json"
printf 'not a player' >"$folder/data/VTPlugin.cache.player"
before=$(cd "$folder/data" && ls -lA --time-style=full-iso . && cat ./*)

# The holder: a process with the system's lock on the folder, as a running copy takes it.
(exec 9<"$folder/data" && flock 9 && exec sleep 600) &
holder=$!
while flock -n "$folder/data" true; do sleep 0.05; done

runs=0
for language in da en; do
  if [ $language = en ]; then printf '{}' >"$folder/data/preferences.json"; before=$(cd "$folder/data" && ls -lA --time-style=full-iso . && cat ./*); fi
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE=en SDL_VIDEODRIVER=offscreen timeout 60 "$game" --data-dir "$folder/data" \
    2>"$folder/said" || status=$?
  runs=$((runs + 1))
  [ "$status" -eq 1 ] || { echo "the second copy ended with $status"; cat "$folder/said"; exit 1; }
  case $language in
    da) grep -q "Mr Tumbo er allerede på tur i et andet vindue" "$folder/said" ;;
    en) grep -q "Mr Tumbo is already touring in another window" "$folder/said" ;;
  esac || { echo "the second copy did not say that the game is open, in $language:"; cat "$folder/said"; exit 1; }
  after=$(cd "$folder/data" && ls -lA --time-style=full-iso . && cat ./*)
  [ "$before" = "$after" ] || { echo "the second copy changed the folder"; echo "$before"; echo "$after"; exit 1; }
done

kill -9 "$holder"
wait "$holder" 2>/dev/null || true
# Nothing but the lock said that the folder was taken, and that went with its holder.
flock -n "$folder/data" true || { echo "the folder is still held"; exit 1; }

# Two real copies: the first plays on, the second refuses, and once the first is killed a third starts.
rm -rf "$folder/data"
for copy in first third; do
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --data-dir "$folder/data" >"$folder/$copy.log" 2>&1 &
  holder=$!
  tries=0
  # Read from the system's list, as a probe that took the lock itself could turn the copy away.
  while ! grep -q "FLOCK  ADVISORY  WRITE $holder " /proc/locks; do
    tries=$((tries + 1))
    [ $tries -lt 1200 ] || { echo "the $copy copy never held the folder"; cat "$folder/$copy.log"; exit 1; }
    kill -0 "$holder" || { echo "the $copy copy ended"; cat "$folder/$copy.log"; exit 1; }
    sleep 0.05
  done
  if [ $copy = first ]; then
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen timeout 60 "$game" --data-dir "$folder/data" \
      2>"$folder/said" || status=$?
    runs=$((runs + 1))
    [ "$status" -eq 1 ] && grep -q "already touring" "$folder/said" ||
      { echo "a second copy beside a running one ended with $status"; cat "$folder/said"; exit 1; }
  fi
  kill -9 "$holder"
  wait "$holder" 2>/dev/null || true
done
echo "second copies started: $runs, each refused; a copy started after a killed one holds the folder"
