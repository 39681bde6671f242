#!/usr/bin/env bash
# End to end: the real windowed game under a virtual X server, clicked with real X input.
# A click on the gallery's counter button must change what the window shows.
set -euo pipefail
game=$1
work=$(mktemp -d)
cleanup() {
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  exec 3>&- 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The server takes a free display itself and names it once it accepts connections: picking a
# number here could race another run's server for the same one, and its clicks.
mkfifo "$work/display"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r display_number <"$work/display" || true
[ -n "${display_number:-}" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display_number"

mkfifo "$work/in"
SDL_AUDIODRIVER=dummy "$game" --automation --scene EngineGallery --size 540x960 \
  --data-dir "$work/data" <"$work/in" >"$work/out" 2>"$work/game.log" &
game_pid=$!
exec 3>"$work/in"

send() {  # send one command, wait for its reply line
  local before
  before=$(wc -l <"$work/out")
  echo "$1" >&3
  for _ in $(seq 600); do
    [ "$(wc -l <"$work/out")" -gt "$before" ] && { tail -n 1 "$work/out"; return 0; }
    sleep 0.05
  done
  echo "no reply to $1" >&2; cat "$work/game.log" >&2; return 1
}

# A loaded machine (CI on two cores) may take a while to start the game. A click is only seen
# once the window is mapped, so wait for a visible one.
window=$(timeout 60 xdotool search --sync --onlyvisible --name "Double Take" 2>/dev/null |
  head -n 1 || true)
[ -n "$window" ] || { echo "the game window never appeared" >&2; cat "$work/game.log" >&2; exit 1; }

# Where the button is, in window pixels, from the game's own UI tree.
ui=$(send '{"cmd":"ui"}')
read -r bx by < <(jq -r '[.elements[] | select(.name == "CounterButton")][0].rect
  | select(. != null) | "\((.[0] + .[2] / 2) | floor) \((.[1] + .[3] / 2) | floor)"' <<<"$ui") || true
[ -n "${bx:-}" ] || { echo "no CounterButton in the UI tree: $ui" >&2; exit 1; }

send "{\"cmd\":\"screenshot\",\"path\":\"$work/before.png\"}" >/dev/null
xdotool mousemove --window "$window" "$bx" "$by" click 1
# The game logs the click in the frame it handles it; that frame is drawn before the next
# command is read, so the screenshot after the line shows the result.
for _ in $(seq 600); do grep -q "Counter clicked 1" "$work/game.log" && break; sleep 0.05; done
send "{\"cmd\":\"screenshot\",\"path\":\"$work/after.png\"}" >/dev/null
send '{"cmd":"quit"}' >/dev/null || true
wait "$game_pid" || true
game_pid=""

if cmp -s "$work/before.png" "$work/after.png"; then
  echo "the click on the counter button changed nothing on screen" >&2
  exit 1
fi
grep -q "Counter clicked 1" "$work/game.log" || { echo "the game did not see the click" >&2; cat "$work/game.log" >&2; exit 1; }
echo "e2e: real X click changed the window"
