#!/usr/bin/env bash
# The board's tools and the records with the real executable on a virtual display: the Menu key
# after a menu of the menu bar and a right-click on a 3 x 3 board open its menu, a hint flashes, a
# move is undone, auto-complete plays the board to the congratulation box and sets no record; then
# a board finished by the player's own moves sets one, shown in the records box and kept in
# Records.ini, and a second, slower and longer game with the slide animation on leaves it. To play
# a board by its own moves the journey reads it: the picture has one flat colour per cell, and the
# build's solver finds the moves.
set -euo pipefail
build="$1"
out="$2"
work=$(mktemp -d)
ini="$work/Puzzle.ini"
records="$work/Records.ini"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/flat_board.sh"
trap e2e_cleanup EXIT
started=$SECONDS

start_flat_game '[Basic]' 'Level=0'

record_value() { ini_value "$1" "$records"; }
# The strip above the board (the menu bar, the frames' titles) of a shot, where a popup of the
# window's own would show.
top_strip() { convert "$out/$1.png" -crop "${WIDTH}x$((board_y - Y))+$X+$Y" +repage "$out/$1_top.png"; }

# ---- the board's menu, a hint, a move undone ---------------------------------------------
board_shot e2e_tools_dealt
# A menu of the menu bar opened and closed leaves the focus on the menu bar; with the pointer
# over the preview, the Menu key still opens the board's menu, and no other popup.
menu g Escape Escape
xdotool mousemove $((board_x + 340)) $((board_y + 200))
sleep 0.3
board_shot e2e_tools_before_menu_key
top_strip e2e_tools_before_menu_key
xdotool key Menu
sleep 0.5
board_shot e2e_tools_menu_key
top_strip e2e_tools_menu_key
[ "$(board_diff e2e_tools_dealt e2e_tools_menu_key)" -ge 2000 ] || fail "the Menu key opened no menu over the board"
[ "$(pixels_differing "$out/e2e_tools_before_menu_key_top.png" "$out/e2e_tools_menu_key_top.png")" -eq 0 ] ||
  fail "the Menu key opened a popup above the board"
xdotool key Escape
sleep 0.3
board_shot e2e_tools_menu_closed
[ "$(board_diff e2e_tools_dealt e2e_tools_menu_closed)" -eq 0 ] || fail "the board's menu did not close"
right_click_board
board_shot e2e_tools_menu
[ "$(board_diff e2e_tools_dealt e2e_tools_menu)" -ge 2000 ] || fail "no menu opened over the board"
xdotool key h
sleep 0.3
board_shot e2e_tools_hint
flashed=$(board_diff e2e_tools_dealt e2e_tools_hint)
[ "$flashed" -ge 1000 ] || fail "no hint flashed ($flashed pixels changed)"
sleep 1.2
board_shot e2e_tools_before_move
[ "$(board_diff e2e_tools_dealt e2e_tools_before_move)" -eq 0 ] || fail "the hint's flash stayed"
read_board e2e_tools_before_move
legal_pair
focus_main
xdotool key "$there"
sleep 0.3
board_shot e2e_tools_moved
[ "$(board_diff e2e_tools_before_move e2e_tools_moved)" -ge 1000 ] || fail "the arrow key moved no tile"
xdotool key ctrl+z
sleep 0.3
board_shot e2e_tools_undone
[ "$(board_diff e2e_tools_before_move e2e_tools_undone)" -eq 0 ] || fail "undo did not bring the board back"

# ---- auto-complete to the congratulation box, and no record ------------------------------------
right_click_board
xdotool key a
wait_window "恭喜" 25 >/dev/null || fail "auto-complete did not finish the board"
shot e2e_tools_autocompleted
answer_box "恭喜" Return "the congratulation box"
sleep 1
wait_window "最佳成绩" 1 >/dev/null && fail "a game finished by auto-complete opened the records box"
[ -f "$records" ] && fail "a game finished by auto-complete was recorded"

# ---- the player's own game sets a record ----------------------------------------------------
menu g r
sleep 0.5
board_shot e2e_tools_second_deal
read_board e2e_tools_second_deal
solve_board
first_length=$length
focus_main
xdotool key --delay 80 "${keys[@]}"
wait_window "恭喜" 10 >/dev/null || fail "the solver's moves did not finish the board ($tiles)"
answer_box "恭喜" Return "the congratulation box"
wait_window "最佳成绩" 10 >/dev/null || fail "a new record did not open the records box"
sleep 0.5
shot e2e_tools_record
[ -f "$records" ] || fail "no Records.ini after a record"
[ "$(record_value Finished)" = 1 ] || fail "Records.ini counts '$(record_value Finished)' games"
[ "$(record_value FewestSteps)" = "$first_length" ] ||
  fail "fewest steps '$(record_value FewestSteps)', the game took $first_length"
first_time=$(record_value BestTime)
[ -n "$first_time" ] || fail "no best time in Records.ini"
answer_box "最佳成绩" Return "the records box"

# ---- a second game, slower and longer, with the slide animation on, leaves the record --------
menu g r
sleep 0.5
right_click_board
xdotool key s
sleep 0.3
board_shot e2e_tools_third_deal
read_board e2e_tools_third_deal
solve_board
legal_pair
focus_main
# Away and back until the game is longer than the record (the first attempt starts the clock),
# then the clock runs past the record.
extra=("$there" "$back")
while [ $((length + ${#extra[@]})) -le "$first_length" ]; do extra+=("$there" "$back"); done
xdotool key --delay 150 "${extra[@]}"
sleep $((first_time + 2))
xdotool key --delay 150 "${keys[@]}"
wait_window "恭喜" 10 >/dev/null || fail "the second game did not finish ($tiles)"
answer_box "恭喜" Return "the congratulation box"
sleep 1
wait_window "最佳成绩" 1 >/dev/null && fail "a slower, longer game opened the records box"
[ "$(record_value Finished)" = 2 ] || fail "Records.ini counts '$(record_value Finished)' games after two"
[ "$(record_value BestTime)" = "$first_time" ] || fail "the slower game changed the best time"
[ "$(record_value FewestSteps)" = "$first_length" ] || fail "the longer game changed the fewest steps"

# The records box from the board's menu, at any time.
right_click_board
xdotool key b
wait_window "最佳成绩" 10 >/dev/null || fail "the board's menu did not open the records box"
answer_box "最佳成绩" Return "the records box" e2e_tools_records_box

quit_confirmed
[ "$(grep -A1 '^\[Board\]' "$ini" | tail -1)" = "SlideAnimation=1" ] ||
  fail "the slide animation switch was not kept in its own section"
[ "$(tail -1 "$ini")" = "SlideAnimation=1" ] || fail "the board's section is not the last one"
echo "e2e tools journey passed in $((SECONDS - started)) s"
