#!/usr/bin/env bash
# A player's session with the real executable on a virtual display:
#   start without settings, look at the window, refuse and then confirm the quit question.
set -euo pipefail
build="$1"
out="$2"
work=$(mktemp -d)
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "E2E FAILED: $*" >&2; exit 1; }

cp "$build/tessarin" "$work/"
cp -r "$build/Pics" "$build/Sounds" "$work/"

# A free display number.
for n in $(seq 90 130); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { disp=":$n"; break; }
done
Xvfb "$disp" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$disp"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 0.5

wait_window() {  # name, seconds
  local id=""
  for _ in $(seq $(( $2 * 10 ))); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
wait_gone() {  # name, seconds
  for _ in $(seq $(( $2 * 10 ))); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
shot() { import -window root "$out/$1.png"; }

(cd "$work" && SDL_AUDIODRIVER=dummy exec ./tessarin) &
app_pid=$!
win=$(wait_window "Tessarin V1.2.6" 20) || fail "main window did not appear"
sleep 0.5
shot e2e_start
geom=$(xdotool getwindowgeometry "$win" | awk '/Geometry/ {print $2}')
echo "main window geometry: $geom"

close_request() {
  xdotool windowactivate --sync "$win" >/dev/null 2>&1 || xdotool windowfocus "$win"
  xdotool key --clearmodifiers alt+F4
}

# First close request: the question appears; No keeps the game.
close_request
box=$(wait_window "退出" 10) || fail "quit question did not appear"
shot e2e_quit_question
xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
xdotool key n
wait_gone "退出" 10 || fail "quit question did not close on No"
sleep 0.5
kill -0 "$app_pid" 2>/dev/null || fail "the program ended after No"

# Second close request: Yes ends the program with exit code 0.
close_request
box=$(wait_window "退出" 10) || fail "quit question did not appear the second time"
xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
xdotool key y
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after Yes"
set +e
wait "$app_pid"
code=$?
set -e
app_pid=""
[ "$code" -eq 0 ] || fail "exit code $code"
[ -f "$work/Puzzle.ini" ] || fail "no Puzzle.ini written at close"
echo "1 passed, 0 failed"
