#!/usr/bin/env bash
# The real game in a real X window on a 3840 x 2160 desktop (Xvfb, no window
# manager): the window opens at 3x, carries the game's icon and takes any
# size the player gives it (a minimum, no maximum); set into full screen from outside, as a window manager's own
# key does, the game switches to its full-screen mode and back, the window
# returning where it was; SIGTERM then ends the game cleanly, its options and
# the window's place kept. Skips (77) only when Xvfb or the X utilities are
# not installed.
#   window_under_x.sh GAME
set -u
game=$1
for tool in Xvfb xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

scratch=$(mktemp -d /tmp/brenmoor-x-window-XXXXXX)
xvfb='' running=''
cleanup() {
  [ -n "$running" ] && kill -KILL "$running" 2>/dev/null && wait "$running" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  [ -f "$scratch/out" ] && sed 's/^/game: /' "$scratch/out"
  exit 1
}

Xvfb -displayfd 3 -screen 0 3840x2160x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -s "$scratch/display" ] && break; sleep 0.05; done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$scratch/display")"

# Window mode, English, the default volumes.
config=$scratch/home/.config/brenmoor
mkdir -p "$config"
printf '\x00\x00\x00\x3f\x9a\x99\x99\x3e\x00\x00\x00\x00ENG' >"$config/options.dat"
env -u SDL_VIDEODRIVER HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" \
  XDG_DATA_HOME="$scratch/home/.local/share" SDL_AUDIODRIVER=dummy "$game" >"$scratch/out" 2>&1 &
running=$!

geometry() { xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                                           /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}'; }
# Waits up to a minute (the title's opening plays first) for the window's
# geometry to match the pattern.
await() {
  for _ in $(seq 600); do
    [[ "$(geometry)" == $1 ]] && return 0
    kill -0 "$running" 2>/dev/null || fail "the game ended"
    sleep 0.1
  done
  fail "the window is $(geometry), not $1 ($2)"
}

window=''
for _ in $(seq 300); do
  window=$(xwininfo -root -children | awk '/"Brenmoor - / {print $1; exit}')
  [ -n "$window" ] && xwininfo -id "$window" | grep -q IsViewable && break
  sleep 0.1
done
[ -n "$window" ] || fail "no game window"

xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (64 x 64)' || fail "no 64 x 64 icon: $(xprop -id "$window" _NET_WM_ICON | head -2)"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q 'program specified minimum size: 208 by 158' <<<"$hints" || fail "no minimum size: $hints"
grep -q 'maximum size' <<<"$hints" && fail "the window's size is capped: $hints"

await "2496x1902+672+129" "the first window on a 3840 x 2160 desktop at 3x, centred"
sleep 1  # the game takes what the window manager says within half a second of its own switch as the echo of it
xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_FULLSCREEN
await "3840x2160+0+0" "full screen asked from outside"
sleep 1
xprop -id "$window" -remove _NET_WM_STATE
await "2496x1902+672+129" "full screen left from outside"

kill -TERM "$running"
wait "$running"
status=$?
running=''
[ "$status" = 0 ] || fail "SIGTERM ended the game with status $status"
[ "$(od -An -tx1 -j8 -N4 "$config/options.dat" | tr -d ' ')" = 00000000 ] || fail "options.dat does not keep window mode"
[ "$(cat "$config/window.dat")" = "672 129 2496 1902 0" ] || fail "window.dat holds $(cat "$config/window.dat")"
[ "$(ls "$config" | tr '\n' ' ')" = "options.dat window.dat " ] || fail "left in the folder: $(ls "$config")"
echo "passed"
