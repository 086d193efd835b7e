# Helpers shared by the end-to-end journeys: a virtual display with a window manager, waiting
# for windows by name, screenshots, menus by mnemonic and the quit question.
#
# The sourcing script sets `out` (screenshot folder) and `ini` (the Puzzle.ini it inspects),
# keeps the game's pid in `app_pid` and its main window in `win`, and may set `work` to a
# folder that cleanup removes.
app_pid=""

e2e_cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "${work:-}" ] && rm -rf "$work"
}

fail() { echo "E2E FAILED: $*" >&2; exit 1; }

# Xvfb on a free display number, with openbox so windows get focus and decorations.
start_display() {
  local disp="" n
  for n in $(seq 90 130); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { disp=":$n"; break; }
  done
  [ -n "$disp" ] || fail "no free display number"
  Xvfb "$disp" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY="$disp"
  for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  wm_pid=$!
  sleep 0.5
}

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

# After the game was launched in the background: finds its main window and the board's
# screen position (board_x, board_y).
attach_main_window() {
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

wait_exit_zero() {  # [seconds it may take, what ended it]
  local what="${2:-Yes}"
  for _ in $(seq $(( ${1:-10} * 10 ))); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end within ${1:-10} s of $what"
  set +e
  wait "$app_pid"
  local code=$?
  set -e
  app_pid=""
  [ "$code" -eq 0 ] || fail "exit code $code after $what"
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

ini_value() { grep -E "^$1 ?=" "$ini" | head -1 | sed -E 's/^[^=]*= ?//'; }

# Installs the built game into `prefix` the way a user would.
install_into() {  # build, prefix
  cmake --install "$1" --prefix "$2" >/dev/null || fail "cmake --install into $2 failed"
}
