#!/usr/bin/env bash
# The game in a real window on a virtual X display: the menu is drawn, a mouse click on the first act
# button launches that act, F12 keeps pictures of both, and closing the window ends the program cleanly.
#   window_test.sh NOOKFINDER OUTPUT_DIR
# Exits 77 (skipped) without Xvfb, xdotool or xprop.
set -uo pipefail
program=$1
out=$2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xprop >/dev/null || exit 77

data=$(mktemp -d)
mkdir -p "$out"
# Xvfb picks a display number no other server holds and writes it once it listens: with a number of our
# own choosing, a display already taken by another run would be the one the test talks to.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$data/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$data"' EXIT
for _ in $(seq 50); do [ -s "$data/display" ] && break; sleep 0.1; done
[ -s "$data/display" ] || { echo "window test: the virtual display did not start"; exit 77; }
export DISPLAY=:$(head -1 "$data/display")

SDL_AUDIODRIVER=dummy "$program" play --data-dir "$data" >"$data/log" 2>&1 &
game=$!

wait_for() { # text, seconds
    for _ in $(seq $(($2 * 10))); do grep -q "$1" "$data/log" && return 0; sleep 0.1; done
    echo "window test: no '$1' after $2 s"; cat "$data/log"; return 1
}
window() { xdotool search --sync --name Nookfinder | head -1; }

wait_for "scene Main_Menu loaded" 20 || exit 1
sleep 2.5 # the menu's transition opens and the stories show their progress
id=$(window)
xdotool windowactivate --sync "$id" 2>/dev/null; xdotool windowfocus --sync "$id" 2>/dev/null
# The window carries the game's icon and the class its menu entry names.
xprop -id "$id" _NET_WM_ICON | grep -q "Icon (64 x 64)" || { echo "window test: the window has no icon"; exit 1; }
xprop -id "$id" WM_CLASS | grep -q '"nookfinder"' || { echo "window test: the window's class is not nookfinder"; exit 1; }
xdotool key --window "$id" F12
wait_for "screenshot-1.png" 5 || exit 1
# The first story's first act button, in the window's own coordinates (the menu at 1280 x 720).
xdotool mousemove --window "$id" 440 440 click 1
wait_for "scene Forest_Act_1 loaded" 15 || exit 1
sleep 3.5 # the intro, then the tabs appear
xdotool key --window "$id" F12
wait_for "screenshot-2.png" 5 || exit 1
cp "$data/screenshot-1.png" "$out/window-menu.png"
cp "$data/screenshot-2.png" "$out/window-act.png"

# Without a window manager there is no close button: the quit request comes as the system would send it.
kill -TERM $game
for _ in $(seq 50); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
wait $game
code=$?
[ $code -eq 0 ] || { echo "window test: the program ended with $code"; cat "$data/log"; exit 1; }
echo "window test: menu drawn, act launched by a click, closed cleanly"
