#!/usr/bin/env bash
# A player's journey with the real executable on a virtual display: the first start without
# settings, the quit question refused, a picture chosen in the real file dialog, tiles slid
# with the arrow keys and a click, quit confirmed; then a second start that deals the stored
# picture at once, the dialogs opened, numbers switched on, a picture with a transparent
# background chosen and dealt three times, and quit again; a third start
# with a few moves and their sounds (the first sound loads the audio library), ended by
# SIGTERM; a fourth ended by SIGTERM while the quit question waits; a fifth that resets all
# settings and comes back on the defaults.
set -euo pipefail
build="$1"
out="$2"
work=$(mktemp -d)
ini="$work/Puzzle.ini"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/flat_board.sh"
trap e2e_cleanup EXIT

cp "$build/tessarin" "$work/"
cp -r "$build/Pics" "$build/Sounds" "$work/"

start_display

start_app() {
  (cd "$work" && SDL_AUDIODRIVER=dummy exec ./tessarin) &
  app_pid=$!
  attach_main_window
}

# ---- first run: no settings file -------------------------------------------------------
start_app
shot e2e_start
# Shells match an X11 window to its launcher by the window's class, which the entry names.
class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../dist/org.tessarin.Tessarin.desktop")
[ "$(xprop -id "$win" WM_CLASS)" = "WM_CLASS(STRING) = \"tessarin\", \"$class\"" ] ||
  fail "the window's $(xprop -id "$win" WM_CLASS) is not the desktop entry's class '$class'"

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

quit_confirmed
[ -f "$work/Puzzle.ini" ] || fail "no Puzzle.ini written at close"
[ "$(ini_value PicPath)" = "$work/Pics/valley.bmp" ] || fail "PicPath is '$(ini_value PicPath)'"
[ "$(ini_value RunTimes)" = "1" ] || fail "RunTimes is '$(ini_value RunTimes)' after the first run"
ls "$XDG_CACHE_HOME/tessarin/"*.picture >/dev/null 2>&1 || fail "no copy of the chosen picture was kept"

# ---- second run: the stored picture comes back, from its copy ---------------------------------
start_app
shot e2e_restored
differs e2e_start e2e_restored 20000 || fail "the stored picture was not dealt at start"
# Nothing was decoded: no image reader plugin is loaded (only mapped ones have code mapped).
grep imageformats "/proc/$app_pid/maps" | grep -q ' r-xp ' &&
  fail "the start loaded image plugins: $(grep -o '[^/]*imageformats/[^ ]*' "/proc/$app_pid/maps" | sort -u)"

menu h a
answer_box "关于 Tessarin" Return "About box" e2e_about
menu s s
answer_box "设置音效文件" Escape "sound files dialog" e2e_sounds
menu s l u
answer_box "设置自定义级别" Escape "custom level dialog" e2e_custom_level

menu g n
sleep 0.3
shot e2e_numbers
differs e2e_restored e2e_numbers 30 || fail "numbers did not appear"

# A picture with a transparent background: a square of its own colour in the middle of each
# cell of the 4 x 3 board, nothing elsewhere. It is blended over white at every deal: each deal
# shows one black blank, and in every tile only white, its square and its own number, exactly
# as the first deal showed that tile; nothing of the board before (the last picture, the last
# deal's numbers, frames or blank) shows through.
flat_rows=4 flat_columns=3
choose_colours
draw_clear_picture() {  # file
  local draw=() i x y w h
  w=$(cell_width) h=$(cell_height)
  for i in "${!colours[@]}"; do
    x=$((i % flat_columns * w + w / 4)) y=$((i / flat_columns * h + h / 4))
    draw+=(-fill "#${colours[$i]}" -draw "rectangle $x,$y $((x + w / 2 - 1)),$((y + h / 2 - 1))")
  done
  convert -size 240x320 xc:none +antialias "${draw[@]}" "PNG32:$1" || fail "could not draw the picture"
}
# A cell of a board shot a pixel in from every side (the shot's board may lie a pixel off),
# into a file; and the colours inside that cell's frame, one a line.
crop_cell() {  # shot name, cell, file
  local w h
  w=$(cell_width) h=$(cell_height)
  convert "$out/$1_board.png" \
    -crop "$((w - 2))x$((h - 2))+$(($2 % flat_columns * w + 1))+$(($2 / flat_columns * h + 1))" \
    +repage "$3"
}
colours_inside() { convert "$1" -shave 2x2 -alpha off -format %c histogram:info: | grep -oE ' #[0-9A-F]{6}' | tr -d ' #'; }
check_clear_deal() {  # deal number
  local name="e2e_clear_$1" i=0 t c allowed found cell
  board_shot "$name"
  read_board "$name"  # one blank, each tile once, told by its square's colour
  for t in $tiles; do
    cell="$out/${name}_tile$t.png"
    crop_cell "$name" "$i" "$cell"
    allowed=" FFFFFF FF0000 ${colours[$((t - 1))]} " found=""
    [ "$t" = 0 ] && allowed=" 000000 "
    for c in $(colours_inside "$cell"); do
      [[ "$allowed" == *" $c "* ]] || fail "deal $1 shows colour $c in cell $i (tile $t)"
      found+=" $c"
    done
    if [ "$t" != 0 ]; then
      [[ "$found" == *FF0000* ]] || fail "deal $1 shows tile $t without its number"
      [ "$1" = 1 ] || [ "$(pixels_differing "$cell" "$out/e2e_clear_1_tile$t.png")" = 0 ] ||
        fail "deal $1 shows tile $t otherwise than the first deal did"
    fi
    i=$((i + 1))
  done
}
draw_clear_picture "$work/Pics/clear.png"
menu g o
wait_window "(打开|Open).*" 10 >/dev/null || fail "file dialog did not appear"
sleep 0.5
xdotool type --delay 20 "clear.png"
xdotool key Return
wait_gone "(打开|Open).*" 10 || fail "file dialog did not close"
sleep 0.5
check_clear_deal 1
for deal in 2 3; do
  menu g r
  sleep 0.5
  check_clear_deal "$deal"
done

quit_confirmed
[ "$(ini_value RunTimes)" = "2" ] || fail "RunTimes is '$(ini_value RunTimes)' after two runs"
[ "$(ini_value ShowNum)" = "1" ] || fail "ShowNum was not stored"

# ---- a stop from the system after a few moves with sound: ends as a confirmed quit does ------
keys_before=$(grep -oE '^[A-Za-z]+ ?=' "$ini" | sort)
# Sends the signal; the game must end within a second, with code 0, its settings written whole
# with this run counted, and nothing left beside them.
stop_and_check() {  # signal, run count
  kill "-$1" "$app_pid"
  wait_exit_zero 1 "SIG$1"
  [ "$(ini_value RunTimes)" = "$2" ] || fail "RunTimes is '$(ini_value RunTimes)' after SIG$1"
  [ "$(ini_value ShowNum)" = "1" ] || fail "ShowNum is '$(ini_value ShowNum)' after SIG$1"
  [ "$(grep -oE '^[A-Za-z]+ ?=' "$ini" | sort)" = "$keys_before" ] ||
    fail "Puzzle.ini lost keys at SIG$1"
  ls "$work" | grep -v -E '^(tessarin|Pics|Sounds|Puzzle\.ini|env)$' && fail "files left at SIG$1"
  return 0
}
start_app
# The audio library is loaded by the first sound, not by the start.
grep -q libSDL2 "/proc/$app_pid/maps" && fail "SDL was loaded before any sound played"
focus_main
for key in Down Down Right Up; do xdotool key "$key"; sleep 0.1; done
grep -q libSDL2 "/proc/$app_pid/maps" || fail "the moves' sounds did not load SDL"
stop_and_check TERM 3

# ---- and while a box waits for an answer ----------------------------------------------------
start_app
close_request
wait_window "退出" 10 >/dev/null || fail "quit question did not appear"
stop_and_check TERM 4

# ---- fifth run: reset all settings restarts the game on the defaults -----------------------
start_app
menu s Up Return
answer_box "警告" y "reset question"
answer_box "已重置所有设置" Return "reset notice"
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
