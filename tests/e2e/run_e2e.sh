#!/usr/bin/env bash
# A player's journey with the real executable on a virtual display: the first start without
# settings, the quit question refused, a picture chosen in the real file dialog, tiles slid
# with the arrow keys and a click, quit confirmed; then a second start that deals the stored
# picture at once, the dialogs opened, numbers switched on, and quit again; a third start
# that resets all settings and comes back on the defaults.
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

start_app() {
  (cd "$work" && SDL_AUDIODRIVER=dummy exec ./tessarin) &
  app_pid=$!
  win=$(wait_window "Tessarin V1.2.6" 20) || fail "main window did not appear"
  xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
  sleep 0.5
  # Window origin and menu bar height: the client area is 453 x 371 below the menu.
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$WIDTH" -eq 453 ] || fail "window is $WIDTH pixels wide, expected a 453-pixel client area"
  board_x=$((X + 18))
  board_y=$((Y + HEIGHT - 371 + 29))
}

focus_main() { xdotool windowactivate --sync "$win" >/dev/null 2>&1 || xdotool windowfocus "$win"; sleep 0.2; }

close_request() {
  focus_main
  xdotool key --clearmodifiers alt+F4
}

answer_quit() {  # y or n
  local box
  box=$(wait_window "退出" 10) || fail "quit question did not appear"
  xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
  xdotool key "$1"
  wait_gone "退出" 10 || fail "quit question did not close"
}

wait_exit_zero() {
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after Yes"
  set +e
  wait "$app_pid"
  local code=$?
  set -e
  app_pid=""
  [ "$code" -eq 0 ] || fail "exit code $code"
}

menu() {  # popup mnemonic, then item mnemonics
  focus_main
  xdotool key --clearmodifiers "alt+$1"
  sleep 0.3
  shift
  for k in "$@"; do xdotool key "$k"; sleep 0.2; done
}

differs() {  # two screenshots differ in at least N pixels
  local n
  n=$(compare -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1 || true)
  [ "${n%%.*}" -ge "$3" ]
}

ini_value() { grep -E "^$1 ?=" "$work/Puzzle.ini" | head -1 | sed -E 's/^[^=]*= ?//'; }

# ---- first run: no settings file -------------------------------------------------------
start_app
shot e2e_start

close_request
answer_quit n
sleep 0.3
kill -0 "$app_pid" 2>/dev/null || fail "the program ended after No"

# Choose a picture through the real file dialog, which opens in Pics.
menu g o
dlg=$(wait_window "(打开|Open).*" 10) || fail "file dialog did not appear"
sleep 0.5
shot e2e_file_dialog
xdotool type --delay 20 "valley.bmp"
xdotool key Return
wait_gone "(打开|Open).*" 10 || fail "file dialog did not close"
sleep 0.5
shot e2e_dealt

# Push the gap to the bottom-right corner with the arrow keys, then click the tile to its left.
focus_main
for _ in 1 2 3 4; do xdotool key Up; sleep 0.05; done
for _ in 1 2 3; do xdotool key Left; sleep 0.05; done
sleep 0.3
shot e2e_after_keys
xdotool mousemove $((board_x + 120)) $((board_y + 280)) click 1
sleep 0.4
shot e2e_after_click
differs e2e_after_keys e2e_after_click 500 || fail "the click moved no tile"
xdotool mousemove $((board_x + 40)) $((board_y + 40))
sleep 0.2

close_request
answer_quit y
wait_exit_zero
[ -f "$work/Puzzle.ini" ] || fail "no Puzzle.ini written at close"
[ "$(ini_value PicPath)" = "$work/Pics/valley.bmp" ] || fail "PicPath is '$(ini_value PicPath)'"
[ "$(ini_value RunTimes)" = "1" ] || fail "RunTimes is '$(ini_value RunTimes)' after the first run"

# ---- second run: the stored picture comes back --------------------------------------------
start_app
shot e2e_restored
differs e2e_start e2e_restored 20000 || fail "the stored picture was not dealt at start"

menu h a
about=$(wait_window "关于 Tessarin" 10) || fail "About box did not appear"
sleep 0.3
shot e2e_about
xdotool key Return
wait_gone "关于 Tessarin" 10 || fail "About box did not close"

menu s s
sounds=$(wait_window "设置音效文件" 10) || fail "sound files dialog did not appear"
sleep 0.3
shot e2e_sounds
xdotool key Escape
wait_gone "设置音效文件" 10 || fail "sound files dialog did not close"

menu s l u
custom=$(wait_window "设置自定义级别" 10) || fail "custom level dialog did not appear"
sleep 0.3
shot e2e_custom_level
xdotool key Escape
wait_gone "设置自定义级别" 10 || fail "custom level dialog did not close"

menu g n
sleep 0.3
shot e2e_numbers
differs e2e_restored e2e_numbers 30 || fail "numbers did not appear"

close_request
answer_quit y
wait_exit_zero
[ "$(ini_value RunTimes)" = "2" ] || fail "RunTimes is '$(ini_value RunTimes)' after two runs"
[ "$(ini_value ShowNum)" = "1" ] || fail "ShowNum was not stored"
# ---- third run: reset all settings restarts the game on the defaults -----------------------
start_app
menu s Up Return
warn=$(wait_window "警告" 10) || fail "reset question did not appear"
xdotool windowactivate --sync "$warn" >/dev/null 2>&1 || true
xdotool key y
done_box=$(wait_window "已重置所有设置" 10) || fail "reset notice did not appear"
xdotool windowactivate --sync "$done_box" >/dev/null 2>&1 || true
xdotool key Return
wait_exit_zero
[ -f "$work/Puzzle.ini" ] && fail "Puzzle.ini survived the reset"
# The game started itself again, detached from us.
win=$(wait_window "Tessarin V1.2.6" 20) || fail "the game did not start again after the reset"
app_pid=$(xdotool getwindowpid "$win")
sleep 0.5
shot e2e_after_reset
close_request
answer_quit y
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the restarted game did not end after Yes"
app_pid=""
[ "$(ini_value RunTimes)" = "1" ] || fail "RunTimes is '$(ini_value RunTimes)' after the reset run"
[ "$(ini_value PicPath)" = "" ] || fail "the reset run kept the picture '$(ini_value PicPath)'"
echo "e2e journey passed"
